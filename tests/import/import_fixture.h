#pragma once
// An editor machine with an empty two-layer board, the import state as at
// program start and known aperture and pen tables, and the means to import
// a text through the real file services and look at what arrived.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/board_walk.h"
#include "board/module_record.h"
#include "files/file_services.h"
#include "import/board_import.h"
#include "import/import_file.h"
#include "import/import_state.h"
#include "plot/pen_tables.h"
#include "shell/cursor_view.h"
#include "shell/editor_fixture.h"

namespace import_test {

struct Point {
  int y, x, join, width;
  bool operator==(const Point&) const = default;
};
struct Pad {
  int y, x, type, vertical, horizontal;
  bool operator==(const Pad&) const = default;
};
inline void PrintTo(const Point& p, std::ostream* os) {
  *os << "(" << p.y << "," << p.x << " j" << p.join << " w" << p.width << ")";
}
inline void PrintTo(const Pad& p, std::ostream* os) {
  *os << "(" << p.y << "," << p.x << " t" << p.type << " " << p.vertical << "x" << p.horizontal
      << ")";
}

// The headless machine ends the process with status 0 when a key wait
// finds the script used up; a test that ends that way has failed.
inline bool& test_running() {
  static bool running = false;
  return running;
}
inline void fail_unfinished_test() {
  if (test_running()) std::_Exit(1);
}

class ImportTest : public testing::Test {
 public:
  static std::vector<Point> tracks_of_board(uint16_t from = 0) {
    std::vector<Point> out;
    for (uint16_t i = from; i < board::board_state().track_count; ++i) {
      const board::PointRecord r = board::point_record(board::kTrackBuffer, i);
      out.push_back({r.y(), r.x(), r.join_flag(), r.width()});
    }
    return out;
  }

 protected:
  void SetUp() override {
    static const bool registered = std::atexit(fail_unfinished_test) == 0;
    (void)registered;
    test_running() = true;
    start("");
  }

  // A fresh machine whose script is `keys` (the key waits of the messages).
  void start(const std::string& keys) {
    test_support::start_editor(keys);
    board::make_fresh_board_state();
    board::board_state().layer_count_code = 1;
    board::board_state().current_layer = 1;
    shell::cursor_view().layer_count = 2;
    shell::cursor_view().grid = 20;
    file_import::reset_import_state();
    plot::reset_pen_tables();
    plot::PenTables& t = plot::pen_tables();
    t.apertures[0] = {12, 12, plot::kCircleShape};
    t.apertures[1] = {20, 30, plot::kOvalShape};
    t.apertures[2] = {25, 25, plot::kLineShape};
    t.apertures[3] = {0, 0, plot::kOtherShape};  // a tool too large for the table
    t.aperture_count = 4;
    t.pens[0].width = 7;
    t.pens[1].width = 10;
    t.pens[2].width = 0;
  }

  void TearDown() override {
    if (!name_.empty()) std::remove(name_.c_str());
    test_running() = false;
  }

  // Imports `text` from a file in the workspace.
  file_import::ImportOutcome import_text(file_import::ImportKind kind, const std::string& text) {
    write_file(text);
    return import_file(kind);
  }
  file_import::ImportOutcome import_file(file_import::ImportKind kind) {
    const bool opened = files::open_named(name().c_str());
    return file_import::read_open_file(kind, opened);
  }
  void write_file(const std::string& text) {
    std::ofstream out(name(), std::ios::binary | std::ios::trunc);
    out << text;
  }
  const std::string& name() {
    if (name_.empty()) {
      char text[16];
      std::snprintf(text, sizeof text, "I%07d.TXT", int(getpid() % 10000000));
      name_ = text;
    }
    return name_;
  }

  static std::vector<Point> tracks(uint16_t from = 0) { return tracks_of_board(from); }
  // The pads of the module record at `module`.
  static std::vector<Pad> pads(uint16_t module) {
    std::vector<Pad> out;
    board::BoardState& s = board::board_state();
    const board::ModuleHeader h{{s.module_buffer.data(), module}};
    for (uint32_t at = module + h.name_text_end(); at < uint32_t(module) + h.pad_end(); at += 24) {
      const board::PadRecord p{{s.module_buffer.data(), at}};
      out.push_back({p.y(), p.x(), p.type(), p.vertical_size(), p.horizontal_size()});
    }
    return out;
  }

 private:
  std::string name_;
};

}  // namespace import_test

// Fuzz target of everything that consumes a loaded board: any bytes go
// through the board file check and, when they pass, through what the
// editor then does with the records: redraw (with a highlighted net), Zoom
// Auto, Find, the module and pad hit tests, Turn Board on and off, removal
// of a module, and a save whose bytes are loaded again.
//
// It runs on a started headless editor (the real configuration overlay and
// display driver of the build's workspace). Besides what the sanitizers
// see, it checks that no consumer writes past the filled part of any board
// buffer as loaded: those bytes are zero on a fresh board and must stay so
// (a write through a wild record would land there before it left the
// buffers).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "board/board_file.h"
#include "board/board_operations.h"
#include "board/board_walk.h"
#include "board/pad_hit_test.h"
#include "display/board_redraw.h"
#include "display/item_drawers.h"
#include "shell/cursor_view.h"
#include "shell/editor_fixture.h"
#include "shell/find_command.h"
#include "shell/turn_board.h"
#include "shell/view_commands.h"
#include "shell/view_settings.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

bool zero_from(const uint8_t* bytes, uint32_t from, uint32_t size) {
  for (uint32_t i = from; i < size; ++i)
    if (bytes[i] != 0) return false;
  return true;
}

// The fill states of the board as loaded. Nothing that runs after the load
// adds records, so every fill stays within these, and the bytes past them,
// zero on a fresh board, must stay zero.
struct Fill {
  uint32_t module_end, text_end, edge_bytes, zone_bytes, track_bytes;
};
Fill fill_now() {
  const board::BoardState& b = board::board_state();
  return {b.module_end, b.text_end, 8u * b.edge_count, 8u * b.zone_count, 8u * b.track_count};
}
Fill g_loaded;

void check_nothing_past_the_fill() {
  const board::BoardState& b = board::board_state();
  const Fill now = fill_now();
  check(now.module_end >= board::kFirstModuleOffset && now.module_end <= g_loaded.module_end);
  check(now.text_end <= g_loaded.text_end && now.edge_bytes <= g_loaded.edge_bytes &&
        now.zone_bytes <= g_loaded.zone_bytes && now.track_bytes <= g_loaded.track_bytes);
  check(zero_from(b.module_buffer.data(), g_loaded.module_end, board::kModuleBufferBytes));
  check(zero_from(b.text_buffer.data(), g_loaded.text_end, board::kTextBufferBytes));
  check(zero_from(b.edge_buffer.data(), g_loaded.edge_bytes, board::kEdgeBufferBytes));
  check(zero_from(b.zone_buffer.data(), g_loaded.zone_bytes, board::kZoneBufferBytes));
  check(zero_from(b.track_buffer.data(), g_loaded.track_bytes, board::kTrackBufferBytes));
}

std::vector<uint8_t> saved_image() {
  board::prepare_board_for_saving();
  std::vector<uint8_t> bytes;
  for (const auto& part : board::board_file_sections(board::board_state()))
    bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

// Find with the first name text of the first module as the key (so that
// something is found), then the empty answer's continuation after each
// hit, and a key that matches nothing.
void find_modules() {
  const uint16_t first = board::first_module();
  if (first == board::kNoRecord) return;
  char key[shell::kFindKeyChars] = {'?', '?', '?', '?', '?', '?', '?', '?'};
  const uint16_t text = board::first_name_text(first);
  if (text != board::kNoRecord) std::memcpy(key, board::name_text_at(text).text(), sizeof key);
  int hits = 0;
  for (uint16_t start = first; start != board::kNoRecord; ++hits) {
    const shell::FindHit hit = shell::search_module_name(key, sizeof key, start);
    if (hit.module == shell::kNoFind) break;
    check(board::module_starting_at(hit.module) == hit.module);
    start = board::next_module(hit.module);
    check(hits < int(board::kModuleBufferBytes / board::kModuleHeaderBytes));
  }
  const char nothing[] = "\x01\x02\x03\x04\x05\x06\x07\x08";
  shell::search_module_name(nothing, shell::kFindKeyChars, first);
}

void hit_tests() {
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m)) {
    const board::ModuleHeader h = board::module_at(m);
    board::module_at_point(h.anchor_y(), h.anchor_x());
    const uint16_t pad = board::first_pad(m);
    if (pad != board::kNoRecord) {
      const board::PadRecord p = board::pad_at(pad);
      const uint16_t hit = board::pad_hit_test(p.y(), p.x(), 0);
      check(hit == board::kNoRecord || board::module_containing(hit) != board::kNoRecord);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = [] {
    test_support::start_editor();
    return true;
  }();
  (void)started;
  // Every input starts from the same view and board, so a find replays.
  shell::CursorView& v = shell::cursor_view();
  v = shell::CursorView{};
  v.mouse_present = 0;
  shell::compute_screen_centre();
  v.cursor_y = v.centre_y;
  v.cursor_x = v.centre_x;
  shell::view_settings() = shell::ViewSettings{};
  board::make_fresh_board_state();
  board::board_state().layer_count_code = 1;
  display::drawing_state().highlighted_net = 0;

  const std::span<const uint8_t> file(data, size);
  g_loaded = fill_now();
  if (!board::load_board_image(file, board::board_state())) {
    check_nothing_past_the_fill();  // the board as it was: empty
    return 0;
  }
  g_loaded = fill_now();
  check(g_loaded.module_end <= board::kModuleBufferBytes &&
        g_loaded.text_end <= board::kTextBufferBytes);
  check(g_loaded.edge_bytes <= 8u * board::kEdgeCapacity &&
        g_loaded.zone_bytes <= 8u * board::kZoneCapacity &&
        g_loaded.track_bytes <= 8u * board::kTrackCapacity);

  // A highlighted net taken from the first track record, pad or not.
  if (board::board_state().track_count > 0)
    display::drawing_state().highlighted_net =
        board::point_record(board::kTrackBuffer, 0).reference_word();
  display::redraw();
  shell::zoom_auto_view();
  find_modules();
  hit_tests();
  check_nothing_past_the_fill();

  shell::turn_board_records(true);
  display::redraw();
  shell::turn_board_records(false);
  check_nothing_past_the_fill();

  // Removal of the module a size-derived choice lands on.
  uint16_t module = board::first_module();
  for (size_t n = size % 4; n > 0 && module != board::kNoRecord; --n)
    module = board::next_module(module);
  if (module != board::kNoRecord) check(board::remove_module(module));
  check_nothing_past_the_fill();

  // What a save writes loads again, byte for byte.
  const std::vector<uint8_t> image = saved_image();
  check_nothing_past_the_fill();
  check(board::check_board_file(image, nullptr));
  board::make_fresh_board_state();
  check(board::load_board_image(image, board::board_state()));
  size_t at = 0;
  for (const auto& part : board::board_file_sections(board::board_state())) {
    check(at + part.size() <= image.size() &&
          std::memcmp(part.data(), image.data() + at, part.size()) == 0);
    at += part.size();
  }
  check(at == image.size());
  return 0;
}

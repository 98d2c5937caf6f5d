// BIOS video: the two modes the system uses, the page, the text cursor and
// teletype output.
#include <cstdio>

#include "internal.h"
#include "platform/bios.h"
#include "platform/ega.h"
#include "text_screen.h"

namespace bios {
namespace {

struct VideoState {
  uint8_t mode = kTextMode;
  uint8_t page = 0;
};

VideoState& video() {
  static VideoState state;
  return state;
}

constexpr uint8_t kColumns = 80;

std::string mode_event(uint8_t mode) {
  char line[16];
  std::snprintf(line, sizeof line, "mode %X", mode);
  return line;
}

}  // namespace

namespace detail {
uint8_t video_mode() { return video().mode; }

// Power-on state of the adapter: text mode, page 0, nothing logged.
void reset_video() {
  video() = VideoState{};
  text_screen::clear();
}
}  // namespace detail

void set_video_mode(uint8_t mode) {
  video().mode = mode;
  video().page = 0;
  if (mode == kEgaMode) {
    ega::reset();
  } else {
    text_screen::clear();
  }
  machine::log_event(mode_event(mode));
}

void get_video_mode(uint8_t* mode, uint8_t* columns, uint8_t* page) {
  if (mode) *mode = video().mode;
  if (columns) *columns = kColumns;
  if (page) *page = video().page;
}

void set_active_page(uint8_t page) { video().page = page; }

void set_cursor_position(uint8_t /*page*/, uint8_t row, uint8_t column) {
  text_screen::set_cursor(row, column);
}

void write_teletype(uint8_t ch) {
  if (video().mode != kEgaMode) text_screen::teletype(ch);
  // Every character also goes to standard output as it is, so a run without
  // a window shows the whole dialogue.
  std::fputc(ch, stdout);
  std::fflush(stdout);
}

}  // namespace bios

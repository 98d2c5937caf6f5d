#include "import/hpgl_steps.h"

#include "import/piece_text.h"

namespace file_import {

namespace {

// Blanks and line breaks that other programs write between instructions;
// read as commands they would swallow the instruction after them.
bool is_blank(uint8_t c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

constexpr int32_t kPadSizeLimit = 32767;

}  // namespace

HpglStepReader::HpglStepReader(ImportState& state, const ImportTables& tables, ImportSink& sink)
    : state_(state), tables_(tables), sink_(sink) {
  state_.last_circle_y = 0;
  state_.last_circle_x = 0;
}

void HpglStepReader::read_piece(const uint8_t* piece, uint32_t length) {
  uint32_t pos = 0;
  for (;;) {
    while (pos < length && is_blank(piece[pos])) ++pos;
    if (pos >= length) return;
    if (piece[pos] == ';') {
      ++pos;
      while (pos < length && is_blank(piece[pos])) ++pos;
    }
    if (pos + 1 >= length) return;  // a command needs both its letters in the piece
    const uint8_t first = piece[pos], second = piece[pos + 1];
    ++pos;  // onto the command's second letter
    uint32_t number_at = pos + 1;
    if (first == 'S' && second == 'P') {
      select_pen(read_digits(piece, &number_at, length));
    } else if (first == 'P' && second == 'U') {
      state_.pen_state = 0;
    } else if (first == 'P' && second == 'D') {
      state_.pen_state = 1;
    } else if (first == 'C' && second == 'I') {
      circle(scale_plotter_units(read_digits(piece, &number_at, length)));
    } else {
      uint32_t at = pos;
      while (at < length && piece[at] != ';' && piece[at] != ',') ++at;
      if (at >= length) return;  // the scanned text is dropped with the piece
      if (piece[at] == ';') {
        pos = at;
        continue;
      }
      // A pair: the digits right before the comma (never before the piece)
      // and the digits right after it. The next pair of a list starts after
      // the second number, so PD1,2,3,4 gives (1, 2) and (3, 4).
      uint32_t back = at;
      while (back > 0 && is_digit(piece[back - 1])) --back;
      uint32_t front = back;
      const uint16_t a = read_digits(piece, &front, at);
      uint32_t after = at + 1;
      const uint16_t b = read_digits(piece, &after, length);
      pair(scale_plotter_units(a), scale_plotter_units(b));
      pos = after;
    }
  }
}

void HpglStepReader::select_pen(uint16_t pen) {
  // Pens 1 to 16 only (SP0 puts the pen away), and no pen without a width:
  // the aperture stays as it was.
  if (pen < 1 || pen > plot::kPenCount || tables_.pens == nullptr) return;
  const uint8_t width = tables_.pens[pen - 1].width;
  if (width == 0) return;
  state_.aperture = {width, width, 0};
}

void HpglStepReader::pair(uint16_t first, uint16_t second) {
  state_.pen_y = int16_t(first);
  state_.pen_x = int16_t(second);
  sink_.add_track_point({state_.pen_y, state_.pen_x, state_.pen_state, state_.aperture.vertical});
}

void HpglStepReader::circle(uint16_t radius) {
  if (state_.pen_y == state_.last_circle_y && state_.pen_x == state_.last_circle_x) return;
  const uint16_t grid = tables_.grid != 0 ? tables_.grid : 1;
  auto snap = [grid](int16_t c) { return int16_t((int32_t(c) + 10) / grid * grid); };
  // The size in 32 bits, held at what the record holds instead of wrapping
  // to a negative size.
  int32_t size = int32_t(state_.aperture.vertical) + 2 * int32_t(radius);
  if (size > kPadSizeLimit) size = kPadSizeLimit;
  ImportedPad pad;
  pad.y = snap(state_.pen_y);
  pad.x = snap(state_.pen_x);
  pad.type = 1;
  pad.vertical = pad.horizontal = int16_t(size);
  sink_.add_pad(pad);
  state_.last_circle_y = state_.pen_y;
  state_.last_circle_x = state_.pen_x;
}

}  // namespace file_import

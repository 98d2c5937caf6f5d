#include "import/gerber_blocks.h"

#include <cstring>

#include "import/piece_text.h"
#include "plot/d_codes.h"

namespace file_import {

uint8_t flash_pad_type(uint8_t shape) {
  switch (shape) {
    case 2:
    case 3:
    case 5:
      return 2;  // rectangle (a line aperture flashes as one too)
    case 4:
      return 3;  // oval
    default:
      return 1;  // circle
  }
}

bool GerberBlockReader::read_piece(const uint8_t* piece, uint32_t length) {
  uint32_t pos = 0;
  for (;;) {
    if (pos < length && piece[pos] == '*') ++pos;  // the end of the block before
    const void* star = std::memchr(piece + pos, '*', length - pos);
    if (star == nullptr) return true;  // the piece is used up; its tail is dropped
    const uint32_t end = uint32_t(static_cast<const uint8_t*>(star) - piece);
    if (!act(piece + pos, end - pos)) return false;
    pos = end;
  }
}

bool GerberBlockReader::select_aperture(uint16_t d_code) {
  for (int k = 0; k < plot::kListedDCodes; ++k) {
    if (plot::kDCodeList[k] != d_code) continue;
    // Only the filled part of the table, and no aperture without a size:
    // a zero width would give tracks that packing silently drops.
    if (k >= tables_.aperture_count || tables_.apertures == nullptr) return false;
    const plot::Aperture& a = tables_.apertures[k];
    if (a.vertical == 0 || a.horizontal == 0) return false;
    state_.aperture = {a.vertical, a.horizontal, a.shape};
    return true;
  }
  return false;
}

bool GerberBlockReader::act(const uint8_t* block, uint32_t length) {
  bool m_present = false;
  uint16_t m = 0;
  bool x_present = false, y_present = false, g_present = false, d_present = false;
  uint16_t x = 0, y = 0, g = 0, d = 0;
  uint32_t i = 0;
  while (i < length) {
    const uint8_t c = block[i++];
    switch (c) {
      case 'X':
        x_present = true, x = read_digits(block, &i, length);
        break;
      case 'Y':
        y_present = true, y = read_digits(block, &i, length);
        break;
      case 'G':
        g_present = true, g = uint16_t(read_digits(block, &i, length) & 0xFF);
        break;
      case 'D':
        d_present = true, d = uint16_t(read_digits(block, &i, length) & 0xFF);
        break;
      case 'M':
        m_present = true, m = read_digits(block, &i, length);
        break;
      default:
        break;
    }
  }
  // M02 ends the reading before anything else of its block is done.
  if (m_present && (m & 0xFF) == 2) return false;
  if (g_present && g == 54) {
    if (d_present) select_aperture(d);
    return true;
  }
  if (!x_present || !y_present || !d_present) return true;
  const int16_t board_y = int16_t(y), board_x = int16_t(x);
  const uint8_t width = state_.aperture.vertical;
  switch (d) {
    case 3: {
      ImportedPad pad;
      pad.y = board_y, pad.x = board_x;
      pad.type = flash_pad_type(state_.aperture.shape);
      pad.vertical = state_.aperture.vertical;
      pad.horizontal = state_.aperture.horizontal;
      sink_.add_pad(pad);
      flash_point_pending_ = true, flash_y_ = board_y, flash_x_ = board_x;
      break;
    }
    case 2:
      sink_.add_track_point({board_y, board_x, 0, width});
      flash_point_pending_ = false;
      break;
    case 1:
      if (flash_point_pending_) sink_.add_track_point({flash_y_, flash_x_, 0, width});
      sink_.add_track_point({board_y, board_x, 1, width});
      flash_point_pending_ = false;
      break;
    default:
      break;
  }
  return true;
}

}  // namespace file_import

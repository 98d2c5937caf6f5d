// Copies within video memory and out of it.
#include "areas.h"

#include <algorithm>
#include <utility>

#include "driver_state.h"
#include "pixels.h"

namespace grdrva {

namespace {
// Moves bytes between the visible page and off-screen video memory for the saved area and the text
// cursor, and reads the page out to the work buffer for a dump. The saved area and the cursor
// backup have one slot each: the geometry kept in DriverState when saving drives the copy back,
// and a flag beside it tells whether there is something to put back.
constexpr int kCursorRows = 15;
constexpr uint16_t kWorkBufferBytes = 16384;

int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return std::min(std::max(v, lo), hi); }
}  // namespace

void save_area(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Rounding down keeps the copy on whole bytes: x from 13 to 30 gives left 8 and width (30 - 8) /
  // 8 + 1 = 3 bytes, pixels 8 to 31.
  const int32_t left = clamp(x1, 0, kScreenMaxX) & ~7, right = clamp(x2, 0, kScreenMaxX);
  const int32_t top = clamp(y1, 0, kScreenMaxY), bottom = clamp(y2, 0, kScreenMaxY);
  SavedArea& area = state().saved_area;
  area.screen_offset = uint16_t(row_offset(top) + (left >> 3));
  area.width_bytes = uint16_t((right - left) / 8 + 1);
  area.height_rows = uint16_t(bottom - top + 1);
  const LatchCopy latches;
  // Rows are packed without gaps, and restore_area walks them in the same order. A full screen
  // takes 80 * 350 = 28000 bytes, so the offset stays within 16 bits.
  uint16_t to = kSavedAreaStart;
  for (int r = 0; r < area.height_rows; ++r) {
    const uint16_t from = uint16_t(area.screen_offset + r * kBytesPerRow);
    latches.copy_run(from, to, area.width_bytes);
    to = uint16_t(to + area.width_bytes);
  }
  area.saved = true;
}

void restore_area() {
  SavedArea& area = state().saved_area;
  if (!area.saved) return;
  const LatchCopy latches;
  uint16_t from = kSavedAreaStart;
  for (int r = 0; r < area.height_rows; ++r) {
    const uint16_t to = uint16_t(area.screen_offset + r * kBytesPerRow);
    latches.copy_run(from, to, area.width_bytes);
    from = uint16_t(from + area.width_bytes);
  }
  area.saved = false;
}

void text_cursor(bool show, int16_t x, int16_t y) {
  TextCursor& cursor = state().text_cursor;
  // The old block goes back first because the new one reuses the same backup bytes. A move to a
  // point off the screen therefore still hides the cursor.
  if (cursor.shown) {
    const LatchCopy latches;
    for (int r = 0; r < cursor.rows; ++r) {
      latches.copy(uint16_t(kTextCursorBackup + r),
                   uint16_t(cursor.screen_offset + r * kBytesPerRow));
    }
    cursor.shown = false;
  }
  if (!show) return;
  // A block one byte wide whose bottom row is (x, y), cut at the screen's top.
  const int32_t sx = screen_x(x), sy = screen_y(y);
  if (sx < 0 || sx > kScreenMaxX || sy < 0 || sy > kScreenMaxY) return;
  // sy = 100 gives rows 86 to 100; sy = 5 gives only rows 0 to 5.
  const int32_t top = std::max<int32_t>(0, sy - (kCursorRows - 1));
  cursor.screen_offset = uint16_t(row_offset(top) + (sx >> 3));
  cursor.rows = uint8_t(sy - top + 1);
  {
    const LatchCopy latches;
    for (int r = 0; r < cursor.rows; ++r) {
      latches.copy(uint16_t(cursor.screen_offset + r * kBytesPerRow),
                   uint16_t(kTextCursorBackup + r));
    }
  }
  const PlaneOp op = PlaneOp::invert();
  for (int r = 0; r < cursor.rows; ++r)
    op.put(uint16_t(cursor.screen_offset + r * kBytesPerRow), 0xFF);
  cursor.shown = true;
}

void screen_dump(dos::FarPtr result, int16_t first_row, int16_t row_count) {
  const DriverState& s = state();
  if (s.work_segment == 0) return;
  const int32_t first = clamp(first_row, 0, kScreenMaxY);
  // The buffer holds 16384 / 80 = 204 whole rows; from row 300 only the 50 rows left on the screen
  // count.
  const int32_t most = std::min<int32_t>(kScreenMaxY + 1 - first, kWorkBufferBytes / kBytesPerRow);
  const int32_t rows = clamp(row_count, 0, most);
  uint8_t* buffer = dos::linear(s.work_segment, 0, kWorkBufferBytes);
  uint8_t* out = dos::linear(result, 6);
  if (buffer == nullptr || out == nullptr) return;
  {
    const AnyPlaneReader reader;
    for (int32_t r = 0; r < rows; ++r) {
      const uint16_t row = row_offset(first + r);
      for (int b = 0; b < kBytesPerRow; ++b)
        buffer[r * kBytesPerRow + b] = reader.read(uint16_t(row + b));
    }
  }
  dos::poke16(out, 0);
  dos::poke16(out + 2, s.work_segment);
  dos::poke16(out + 4, kBytesPerRow);
}

}  // namespace grdrva

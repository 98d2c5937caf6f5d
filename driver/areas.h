#pragma once
// Video-memory copies: the saved area under list menus, the text cursor
// with its backup, and the one-bit screen dump.
#include <cstdint>

#include "platform/far.h"

namespace grdrva {

constexpr uint16_t kTextCursorBackup = 0x6D60;
constexpr uint16_t kSavedAreaStart = 0x6D80;

// Copies the screen rectangle (x1 rounded down to a whole byte) to the
// off-screen area and marks it saved.
void save_area(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Copies a saved area back and forgets it; nothing when none is saved.
void restore_area();

// Removes a shown text cursor; when `show` is set, saves what lies under
// (x, y) and shows the cursor there.
void text_cursor(bool show, int16_t x, int16_t y);

// Screen rows as one bit per pixel into the work buffer; writes its offset,
// segment and the row length 80 at `result`.
void screen_dump(dos::FarPtr result, int16_t first_row, int16_t row_count);

}  // namespace grdrva

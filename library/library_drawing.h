#pragma once
// The library workspace's picture of the work-buffer module: its outline
// in colour entry 5, its pads in their pad colours, its name texts in entry
// 7 and the anchor mark, the "+" glyph 30 by 30 pixels in entry 9, always
// drawn with exclusive-or so that drawing it again takes it away. The
// single-record drawers serve the commands that add or move one thing.
#include <cstdint>

namespace library {

constexpr int16_t kAnchorMarkPixels = 30;

// The whole module, then the status panel (the redraw's library hook).
void draw_library_module();

void draw_work_pad(uint16_t offset, uint8_t write_mode);
void draw_work_name_text(uint16_t offset, uint8_t write_mode);
// The one-pixel line from the outline point before `second` to `second`.
void draw_outline_segment(uint16_t second, uint8_t write_mode);
// Exclusive-or: a second call at the same anchor erases the first.
void draw_anchor_mark();

}  // namespace library

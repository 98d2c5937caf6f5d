#pragma once
// Which text lies under a point: the free texts of the text buffer and the
// name texts of the modules.
#include <cstdint>

namespace editing {

// The box of a text around its centre: half height h = V / 2, half length
// l = ((H + H / 2) x n) / 2; along X for rotation 0 and 2, along Y for 1
// and 3. The point hits when it lies in the box, edges included. The box
// is computed in 32 bits and compared signed, so a box that reaches across
// 0 (or past 32,767) holds what it covers and not its complement.
bool text_box_contains(int16_t centre_y, int16_t centre_x, int16_t vertical, int16_t horizontal,
                       uint8_t rotation, uint16_t characters, int16_t y, int16_t x);

// The first free text, in buffer order, whose box holds (y, x): a "Copper"
// text only when its layer is the current layer, a "Silk" text on any
// layer; a text of count 0 is taken as 8 characters. Its text-buffer
// offset, or board::kNoRecord.
uint16_t find_free_text_at(int16_t y, int16_t x);

// The first name text, module by module and then in name-text order, whose
// box (8 characters, its orientation) holds (y, x), on any layer. Its
// module-buffer offset, or board::kNoRecord.
uint16_t find_name_text_at(int16_t y, int16_t x);

}  // namespace editing

#pragma once
// Free texts on the board: making one from the text settings, and the
// changes the Text commands make to one, each erasing the text (drawing it
// again by exclusive-or), changing its record and drawing it anew.
#include <cstdint>

namespace editing {

// A new free text of `count` characters (1-60) centred on (y, x), with the
// settings' height, width, rotation, mirror and type, on the current layer,
// its 12 reserved bytes zero; appended to the text buffer (refused with the
// capacity message when 1,920 bytes or more are in use or the record does
// not fit the 2,000), made the current text and drawn. Its offset, or
// board::kNoRecord.
uint16_t create_free_text(const uint8_t* characters, uint8_t count, int16_t y, int16_t x);

// True when a free text starts at `text` (an offset kept from earlier).
bool is_free_text(uint16_t text);

void move_free_text(uint16_t text, int16_t y, int16_t x);
void rotate_free_text(uint16_t text);  // a quarter turn more
void mirror_free_text(uint16_t text);  // mirrored reading toggled
void set_free_text_height(uint16_t text, uint16_t height);
void set_free_text_width(uint16_t text, uint16_t width);
// The type ("Silk" 0, "Copper" 1); the layer stays.
void set_free_text_type(uint16_t text, uint8_t type);

// Erases a free text and removes it, the rest of the text buffer moving
// down; picks and the current text are forgotten.
bool delete_free_text(uint16_t text);

// Name texts of placed modules (module-buffer offsets).
void move_name_text(uint16_t text, int16_t y, int16_t x);
void rotate_name_text(uint16_t text);
void set_name_text_height(uint16_t text, uint16_t height);
void set_name_text_width(uint16_t text, uint16_t width);

}  // namespace editing

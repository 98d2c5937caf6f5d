#pragma once
// BIOS keyboard (interrupt 16 hex) and video (interrupt 10 hex).
#include <cstdint>

namespace bios {

// 16-bit key codes: scan code in the high byte, character in the low byte.
// check_key does not remove the key; read_key waits for one and removes it.
bool check_key(uint16_t* code);
uint16_t read_key();
// The look for a key that long work (the copper search, the route search,
// plotting) makes between its steps: a key typed on the keyboard is taken
// from the buffer and returned; true when there was one. Keys of the key
// script are not handed out here, only when the program waits for input,
// so a script can start long work and go on after it; a {@break}
// directive makes the script's next key arrive at this check instead.
bool check_interruption_key(uint16_t* code);
// The same look, but the key stays in the buffer for the program to read
// next (the route search stops on it and the menu then reads it).
bool interruption_key_waiting(uint16_t* code);

// Video. Mode 3: 80 x 25 colour text. Mode 10 hex: EGA 640 x 350, 16 colours.
constexpr uint8_t kTextMode = 0x03;
constexpr uint8_t kEgaMode = 0x10;
void set_video_mode(uint8_t mode);
void get_video_mode(uint8_t* mode, uint8_t* columns, uint8_t* page);
void set_active_page(uint8_t page);
void set_cursor_position(uint8_t page, uint8_t row, uint8_t column);
// Teletype output of one character in text mode (carriage return, line feed,
// backspace and bell understood; the screen scrolls at the bottom).
void write_teletype(uint8_t ch);

}  // namespace bios

#pragma once
// The stroke font every board text is drawn with, on the screen and on the
// plotter: one glyph for each character 0x21..0x7E, made of straight strokes
// on a grid 4 units wide and 6 units high.
//
// The character's reference point is the centre of its cell: X runs from -2
// to +2, Y from -3 (top of a capital) to +3 (base line), Y growing downwards.
// A glyph is a list of 3-byte steps (pen, dy, dx), dy and dx signed bytes in
// grid units relative to the pen; the pen starts at the reference point. A
// step with pen 0 moves without drawing, any other pen value draws a line.
// The list ends with kGlyphEnd in the pen position.
//
// Lower-case letters stand 3 units high on the base line; those with a
// descender (g j p q y) are drawn one unit higher so the tail fits the cell.
#include <cstdint>

namespace editing {

constexpr uint8_t kFirstGlyphCharacter = 0x21;
constexpr uint8_t kLastGlyphCharacter = 0x7E;
constexpr uint8_t kGlyphEnd = 0x50;
constexpr int kGlyphStepBytes = 3;
constexpr int8_t kGlyphHalfWidth = 2;  // grid units either side of the reference point
constexpr int8_t kGlyphHalfHeight = 3;
constexpr int kGlyphGridWidth = 2 * kGlyphHalfWidth;    // 4: width / 4 is one X unit
constexpr int kGlyphGridHeight = 2 * kGlyphHalfHeight;  // 6: height / 6 is one Y unit

// True for the characters that have a glyph (0x21..0x7E). Space and every
// other character draw nothing but still take their place in a text.
constexpr bool has_glyph(uint8_t character) {
  return character >= kFirstGlyphCharacter && character <= kLastGlyphCharacter;
}

// The steps of `character`'s glyph, ended by kGlyphEnd; nullptr when the
// character has no glyph.
const uint8_t* glyph_steps(uint8_t character);

}  // namespace editing

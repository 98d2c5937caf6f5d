#pragma once
// Text layout: from a text's centre, character size, rotation and mirroring
// to the reference point and glyph orientation of each of its characters,
// and from there to the steps of the stroke font (stroke_font.h). Pure
// geometry in 16-bit integers; the units are whatever the caller works in
// (board mils here, pixels for the screen, plotter units for a plot), and the
// caller draws the lines (text_drawing.h draws them on the screen).
#include <cstdint>
#include <type_traits>

namespace editing {

// Glyph orientation codes: how a glyph step (dy, dx) turns into a pen move.
enum GlyphCode : uint8_t {
  kGlyphUpright = 0,               // Y +dy, X +dx
  kGlyphQuarterTurn = 1,           // Y +dx, X -dy (a quarter clockwise)
  kGlyphUpsideDown = 2,            // Y -dy, X -dx
  kGlyphThreeQuarterTurn = 3,      // Y -dx, X +dy
  kGlyphMirrored = 4,              // Y +dy, X -dx (left and right exchanged)
  kGlyphMirroredQuarter = 5,       // Y +dx, X +dy
  kGlyphMirroredUpsideDown = 6,    // Y -dy, X +dx
  kGlyphMirroredThreeQuarter = 7,  // Y -dx, X -dy
};

struct PenMove {
  int16_t y, x;
};

// The pen move of one scaled glyph step (dy, dx) under glyph code `code`
// (taken AND 7).
PenMove orient_step(uint8_t code, int16_t dy, int16_t dx);

// One step of a glyph as the pen makes it: from (y1, x1) to (y2, x2),
// drawing a line when `draws` is set, else only moving.
struct GlyphStep {
  int16_t y1, x1, y2, x2;
  bool draws;
};
using GlyphStepSink = void (*)(void* context, const GlyphStep& step);

// Walks the glyph of `character` from its reference point (ref_y, ref_x)
// with glyph code `code`, passing every step to `sink`. One grid unit is
// height / 6 along the glyph's Y and width / 4 along its X (integer
// divisions, in the caller's units). A character without a glyph passes
// nothing.
void walk_glyph(uint8_t character, uint8_t code, int16_t ref_y, int16_t ref_x, int16_t height,
                int16_t width, GlyphStepSink sink, void* context);

// The same with any callable taking a const GlyphStep&.
template <class F>
void walk_glyph(uint8_t character, uint8_t code, int16_t ref_y, int16_t ref_x, int16_t height,
                int16_t width, F&& f) {
  using Fn = std::remove_reference_t<F>;
  walk_glyph(
      character, code, ref_y, ref_x, height, width,
      [](void* c, const GlyphStep& s) { (*static_cast<Fn*>(c))(s); },
      const_cast<void*>(static_cast<const void*>(&f)));
}

// What the layout needs of a text. The two rules differ only in the offset
// of the first character: a free text stands half a pitch before its centre,
// a name text is centred on it.
struct TextPlacement {
  const uint8_t* characters = nullptr;
  uint8_t count = 0;     // characters laid out
  int16_t height = 0;    // V: character height
  int16_t width = 0;     // H: character width
  uint8_t rotation = 0;  // 0..3 (taken AND 3): reads towards +X, +Y, -X, -Y
  uint8_t mirror = 1;    // 1 = normal reading, 0 = mirrored
  int16_t centre_y = 0, centre_x = 0;
  bool name_text = false;  // false: the free-text offset, true: the name-text offset
};

// Field offsets of the two text records (little-endian words).
constexpr int kTextCountOffset = 12;
constexpr int kTextHeightOffset = 13;
constexpr int kTextWidthOffset = 15;
constexpr int kTextRotationOffset = 17;
constexpr int kTextMirrorOffset = 18;
constexpr int kTextCentreYOffset = 20;
constexpr int kTextCentreXOffset = 22;
constexpr int kFreeTextCharactersOffset = 24;
constexpr int kNameTextCharactersOffset = 4;
constexpr int kNameTextMaxCharacters = 8;

// A free text record (24-byte head, then its characters): all its
// characters, its rotation as stored. The record must stay in place while
// the placement is used.
TextPlacement free_text_placement(const uint8_t* record);
// A name text record (24 bytes): the characters before its first space (at
// most 8), and its orientation AND 1, so that orientations 2 and 3 are drawn
// as 0 and 1 and a module name never stands upside down.
TextPlacement name_text_placement(const uint8_t* record);

// Pitch between reference points: width + width / 2.
int16_t text_pitch(int16_t width);

// Distance from the centre to the first reference point: (n x p) / 2 for a
// free text, ((n - 1) x p) / 2 for a name text (0 when n = 0), the product
// a 16-bit word that wraps, halved as unsigned.
int16_t text_offset(const TextPlacement& text);

struct CharacterPlace {
  uint8_t character;
  uint8_t glyph_code;
  int16_t y, x;  // reference point
};
constexpr int kMaxLaidOutCharacters = 255;

// The reference point and glyph code of every character of `text`, in text
// order, into `places` (room for text.count entries); returns text.count.
// Normal reading starts at the centre moved back by the offset along the
// reading direction and steps forward by the pitch, glyph code = rotation;
// mirrored reading starts moved forward and steps backward, glyph codes 4,
// 7, 6, 5 for rotations 0..3. Characters without a glyph keep their place.
int lay_out_text(const TextPlacement& text, CharacterPlace* places);

// Every glyph step of `text` in the text's own units (board mils for a
// record): each character walked at its reference point with grid units of
// height / 6 and width / 4.
void text_steps(const TextPlacement& text, GlyphStepSink sink, void* context);

template <class F>
void text_steps(const TextPlacement& text, F&& f) {
  using Fn = std::remove_reference_t<F>;
  text_steps(
      text, [](void* c, const GlyphStep& s) { (*static_cast<Fn*>(c))(s); },
      const_cast<void*>(static_cast<const void*>(&f)));
}

// Glyph code of the one-character name of a pad of type 6: its orientation
// (AND 3) on the component side, 4 + orientation on the solder side.
// `sides` is the pad's side field (1 component, 2 solder).
uint8_t pad_glyph_code(uint8_t orientation, uint8_t sides);

}  // namespace editing

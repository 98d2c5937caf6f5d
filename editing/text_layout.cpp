/*
 * Works out where each character of a text stands and how its glyph is turned, then walks the
 * glyph's steps from there. A text record is first read into a placement, the placement is laid
 * out into reference points and glyph codes, and each glyph is walked with its steps scaled,
 * oriented and handed to a callback. Nothing is kept between calls, and coordinates wrap at 16
 * bits throughout.
 */
#include "editing/text_layout.h"

#include "editing/stroke_font.h"

namespace editing {
namespace {

int16_t word_at(const uint8_t* p) { return int16_t(uint16_t(p[0] | (p[1] << 8))); }

// Keeps the low 16 bits, so 32,768 becomes -32,768. Going through unsigned types keeps the sum
// itself free of signed overflow.
constexpr int16_t wrap(int32_t v) { return int16_t(uint16_t(uint32_t(v) & 0xFFFFu)); }

// Glyph codes of mirrored texts, by rotation.
constexpr uint8_t kMirroredCodes[4] = {kGlyphMirrored, kGlyphMirroredThreeQuarter,
                                       kGlyphMirroredUpsideDown, kGlyphMirroredQuarter};

// Unit step along the reading direction of each rotation: +X, +Y, -X, -Y.
constexpr PenMove kReadingDirection[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

// Fills only what both record kinds store alike; the callers add count, characters, rotation and
// the offset rule, which differ.
void read_common(const uint8_t* record, TextPlacement* t) {
  t->height = word_at(record + kTextHeightOffset);
  t->width = word_at(record + kTextWidthOffset);
  t->mirror = record[kTextMirrorOffset];
  t->centre_y = word_at(record + kTextCentreYOffset);
  t->centre_x = word_at(record + kTextCentreXOffset);
}

}  // namespace

// Code 1 turns the step (10, 5) into (5, -10). The mask leaves 0 to 7, so the default case is
// exactly code 7.
PenMove orient_step(uint8_t code, int16_t dy, int16_t dx) {
  const int16_t ny = wrap(-dy), nx = wrap(-dx);
  switch (code & 7) {
    case kGlyphUpright:
      return {dy, dx};
    case kGlyphQuarterTurn:
      return {dx, ny};
    case kGlyphUpsideDown:
      return {ny, nx};
    case kGlyphThreeQuarterTurn:
      return {nx, dy};
    case kGlyphMirrored:
      return {dy, nx};
    case kGlyphMirroredQuarter:
      return {dx, dy};
    case kGlyphMirroredUpsideDown:
      return {ny, dx};
    default:
      return {nx, ny};
  }
}

void walk_glyph(uint8_t character, uint8_t code, int16_t ref_y, int16_t ref_x, int16_t height,
                int16_t width, GlyphStepSink sink, void* context) {
  const uint8_t* step = glyph_steps(character);
  if (step == nullptr) return;
  // Division comes before the multiplication by grid steps, so remainders are lost: height 100
  // gives unit 16 and width 50 gives unit 12.
  const int16_t unit_y = int16_t(height / kGlyphGridHeight);
  const int16_t unit_x = int16_t(width / kGlyphGridWidth);
  int16_t y = ref_y, x = ref_x;
  for (; step[0] != kGlyphEnd; step += kGlyphStepBytes) {
    // The step bytes are signed, so a glyph can move back past its reference point.
    const int16_t dy = wrap(int8_t(step[1]) * unit_y);
    const int16_t dx = wrap(int8_t(step[2]) * unit_x);
    const PenMove move = orient_step(code, dy, dx);
    // Steps are relative: each starts where the last ended, pen-up moves included, so none may be
    // skipped.
    GlyphStep s{y, x, wrap(y + move.y), wrap(x + move.x), step[0] != 0};
    sink(context, s);
    y = s.y2;
    x = s.x2;
  }
}

TextPlacement free_text_placement(const uint8_t* record) {
  TextPlacement t;
  read_common(record, &t);
  t.count = record[kTextCountOffset];
  t.characters = record + kFreeTextCharactersOffset;
  t.rotation = uint8_t(record[kTextRotationOffset] & 3);
  t.name_text = false;
  return t;
}

TextPlacement name_text_placement(const uint8_t* record) {
  TextPlacement t;
  read_common(record, &t);
  t.characters = record + kNameTextCharactersOffset;
  // A name that begins with a space gets count 0 and is laid out as nothing; one without a space
  // stops at 8.
  uint8_t n = 0;
  while (n < kNameTextMaxCharacters && t.characters[n] != ' ') ++n;
  t.count = n;
  t.rotation = uint8_t(record[kTextRotationOffset] & 1);
  t.name_text = true;
  return t;
}

int16_t text_pitch(int16_t width) { return wrap(width + width / 2); }

// With width 50 the pitch is 75. Four characters give 4 x 75 / 2 = 150 for a free text and 3 x 75
// / 2 = 112 for a name text.
int16_t text_offset(const TextPlacement& text) {
  const int16_t p = text_pitch(text.width);
  int steps = text.count;
  if (text.name_text) {
    if (steps == 0) return 0;
    --steps;
  }
  const uint16_t span = uint16_t(wrap(steps * p));
  return int16_t(span / 2);
}

int lay_out_text(const TextPlacement& text, CharacterPlace* places) {
  const uint8_t r = text.rotation & 3;
  const bool mirrored = text.mirror == 0;
  const PenMove dir = kReadingDirection[r];
  const int16_t p = text_pitch(text.width);
  const int16_t offset = text_offset(text);
  // Normal reading walks forward from centre - offset; mirrored reading
  // walks backward from centre + offset.
  const int sign = mirrored ? -1 : 1;
  // For the free text above, normal reading puts the characters at -150, -75, 0 and +75 from the
  // centre; mirrored reading puts them at +150, +75, 0 and -75.
  int16_t y = wrap(text.centre_y - sign * dir.y * offset);
  int16_t x = wrap(text.centre_x - sign * dir.x * offset);
  const uint8_t code = mirrored ? kMirroredCodes[r] : r;
  for (int i = 0; i < text.count; ++i) {
    places[i] = {text.characters[i], code, y, x};
    y = wrap(y + sign * dir.y * p);
    x = wrap(x + sign * dir.x * p);
  }
  return text.count;
}

// The local array holds 255 places, the most an 8-bit count can ask for.
void text_steps(const TextPlacement& text, GlyphStepSink sink, void* context) {
  CharacterPlace places[kMaxLaidOutCharacters];
  const int n = lay_out_text(text, places);
  for (int i = 0; i < n; ++i)
    walk_glyph(places[i].character, places[i].glyph_code, places[i].y, places[i].x, text.height,
               text.width, sink, context);
}

uint8_t pad_glyph_code(uint8_t orientation, uint8_t sides) {
  const uint8_t turn = orientation & 3;
  return (sides & 0x0F) == 2 ? uint8_t(kGlyphMirrored + turn) : turn;
}

}  // namespace editing

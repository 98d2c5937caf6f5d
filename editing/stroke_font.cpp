#include "editing/stroke_font.h"

#include <array>
#include <cstddef>
#include <stdexcept>

namespace editing {
namespace {

constexpr int kGlyphCount = kLastGlyphCharacter - kFirstGlyphCharacter + 1;

// The glyphs as drawn: absolute grid points "x,y" joined by strokes; "/"
// lifts the pen so that the next point is reached by a move. The first point
// of a glyph is always reached by a move from the reference point. The
// compile-time encoder below turns these into the step lists.
constexpr const char* kGlyphOutlines[kGlyphCount] = {
    /* ! */ "0,-3 0,1 / 0,2 0,3",
    /* " */ "-1,-3 -1,-2 / 1,-3 1,-2",
    /* # */ "-1,-3 -1,3 / 1,-3 1,3 / -2,-1 2,-1 / -2,1 2,1",
    /* $ */ "2,-2 -1,-2 -2,-1 -1,0 1,0 2,1 1,2 -2,2 / 0,-3 0,3",
    /* % */ "-2,3 2,-3 / -2,-3 -1,-3 -1,-2 -2,-2 -2,-3 / 1,2 2,2 2,3 1,3 1,2",
    /* & */ "2,3 -1,-1 -1,-2 0,-3 1,-2 1,-1 -2,1 -2,2 -1,3 0,3 2,1",
    /* ' */ "0,-3 0,-2",
    /* ( */ "1,-3 0,-2 0,2 1,3",
    /* ) */ "-1,-3 0,-2 0,2 -1,3",
    /* * */ "0,-2 0,2 / -2,-1 2,1 / -2,1 2,-1",
    /* + */ "0,-2 0,2 / -2,0 2,0",
    /* , */ "0,1 0,2 -1,3",
    /* - */ "-2,0 2,0",
    /* . */ "0,2 0,3",
    /* / */ "-2,3 2,-3",
    /* 0 */ "-1,-3 1,-3 2,-2 2,2 1,3 -1,3 -2,2 -2,-2 -1,-3 / -2,2 2,-2",
    /* 1 */ "-1,-2 0,-3 0,3 / -1,3 1,3",
    /* 2 */ "-2,-2 -1,-3 1,-3 2,-2 2,-1 -2,3 2,3",
    /* 3 */ "-2,-2 -1,-3 1,-3 2,-2 2,-1 1,0 2,1 2,2 1,3 -1,3 -2,2 / 0,0 1,0",
    /* 4 */ "1,3 1,-3 -2,1 2,1",
    /* 5 */ "2,-3 -2,-3 -2,0 1,0 2,1 2,2 1,3 -2,3",
    /* 6 */ "1,-3 0,-3 -2,-1 -2,2 -1,3 1,3 2,2 2,1 1,0 -2,0",
    /* 7 */ "-2,-3 2,-3 2,-2 -1,3",
    /* 8 */ "-1,0 -2,-1 -2,-2 -1,-3 1,-3 2,-2 2,-1 1,0 -1,0 -2,1 -2,2 -1,3 1,3 2,2 2,1 1,0",
    /* 9 */ "-1,3 0,3 2,1 2,-2 1,-3 -1,-3 -2,-2 -2,-1 -1,0 2,0",
    /* : */ "0,-2 0,-1 / 0,1 0,2",
    /* ; */ "0,-2 0,-1 / 0,1 0,2 -1,3",
    /* < */ "2,-2 -2,0 2,2",
    /* = */ "-2,-1 2,-1 / -2,1 2,1",
    /* > */ "-2,-2 2,0 -2,2",
    /* ? */ "-2,-2 -1,-3 1,-3 2,-2 2,-1 0,0 0,1 / 0,2 0,3",
    /* @ */ "1,1 1,-1 -1,-1 -1,1 2,1 2,-2 1,-3 -1,-3 -2,-2 -2,2 -1,3 2,3",
    /* A */ "-2,3 -2,-2 -1,-3 1,-3 2,-2 2,3 / 2,0 -2,0",
    /* B */ "-2,3 -2,-3 1,-3 2,-2 2,-1 1,0 2,1 2,2 1,3 -2,3 / -2,0 1,0",
    /* C */ "2,-2 1,-3 -1,-3 -2,-2 -2,2 -1,3 1,3 2,2",
    /* D */ "-2,-3 -2,3 1,3 2,2 2,-2 1,-3 -2,-3",
    /* E */ "2,-3 -2,-3 -2,3 2,3 / -2,0 1,0",
    /* F */ "2,-3 -2,-3 -2,3 / -2,0 1,0",
    /* G */ "2,-2 1,-3 -1,-3 -2,-2 -2,2 -1,3 1,3 2,2 2,0 0,0",
    /* H */ "-2,-3 -2,3 / 2,-3 2,3 / -2,0 2,0",
    /* I */ "-1,-3 1,-3 / 0,-3 0,3 / -1,3 1,3",
    /* J */ "2,-3 2,2 1,3 -1,3 -2,2",
    /* K */ "-2,-3 -2,3 / 2,-3 -2,1 / -1,0 2,3",
    /* L */ "-2,-3 -2,3 2,3",
    /* M */ "-2,3 -2,-3 0,0 2,-3 2,3",
    /* N */ "-2,3 -2,-3 2,3 2,-3",
    /* O */ "-1,-3 1,-3 2,-2 2,2 1,3 -1,3 -2,2 -2,-2 -1,-3",
    /* P */ "-2,3 -2,-3 1,-3 2,-2 2,-1 1,0 -2,0",
    /* Q */ "-1,-3 1,-3 2,-2 2,2 1,3 -1,3 -2,2 -2,-2 -1,-3 / 0,1 2,3",
    /* R */ "-2,3 -2,-3 1,-3 2,-2 2,-1 1,0 -2,0 / 0,0 2,3",
    /* S */ "2,-2 1,-3 -1,-3 -2,-2 -2,-1 -1,0 1,0 2,1 2,2 1,3 -1,3 -2,2",
    /* T */ "-2,-3 2,-3 / 0,-3 0,3",
    /* U */ "-2,-3 -2,2 -1,3 1,3 2,2 2,-3",
    /* V */ "-2,-3 0,3 2,-3",
    /* W */ "-2,-3 -1,3 0,0 1,3 2,-3",
    /* X */ "-2,-3 2,3 / 2,-3 -2,3",
    /* Y */ "-2,-3 0,0 2,-3 / 0,0 0,3",
    /* Z */ "-2,-3 2,-3 -2,3 2,3",
    /* [ */ "1,-3 -1,-3 -1,3 1,3",
    /* \ */ "-2,-3 2,3",
    /* ] */ "-1,-3 1,-3 1,3 -1,3",
    /* ^ */ "-2,-1 0,-3 2,-1",
    /* _ */ "-2,3 2,3",
    /* ` */ "-1,-3 0,-2",
    /* a */ "2,0 2,3 / 2,1 1,0 -1,0 -2,1 -2,2 -1,3 1,3 2,2",
    /* b */ "-2,-3 -2,3 / -2,1 -1,0 1,0 2,1 2,2 1,3 -1,3 -2,2",
    /* c */ "2,0 -1,0 -2,1 -2,2 -1,3 2,3",
    /* d */ "2,-3 2,3 / 2,1 1,0 -1,0 -2,1 -2,2 -1,3 1,3 2,2",
    /* e */ "-2,1 2,1 1,0 -1,0 -2,1 -2,2 -1,3 2,3",
    /* f */ "2,-2 1,-3 0,-3 -1,-2 -1,3 / -2,0 1,0",
    /* g */ "2,2 -1,2 -2,1 -2,0 -1,-1 2,-1 2,2 1,3 -2,3",
    /* h */ "-2,-3 -2,3 / -2,1 -1,0 1,0 2,1 2,3",
    /* i */ "0,0 0,3 / 0,-2 0,-1",
    /* j */ "1,-1 1,2 0,3 -2,3 / 1,-3 1,-2",
    /* k */ "-2,-3 -2,3 / 2,0 -2,2 / 0,1 2,3",
    /* l */ "0,-3 0,2 1,3",
    /* m */ "-2,0 -2,3 / -2,1 -1,0 0,1 0,3 / 0,1 1,0 2,1 2,3",
    /* n */ "-2,0 -2,3 / -2,1 -1,0 1,0 2,1 2,3",
    /* o */ "-1,0 1,0 2,1 2,2 1,3 -1,3 -2,2 -2,1 -1,0",
    /* p */ "-2,-1 -2,3 / -2,0 -1,-1 1,-1 2,0 2,1 1,2 -1,2 -2,1",
    /* q */ "2,-1 2,3 / 2,0 1,-1 -1,-1 -2,0 -2,1 -1,2 1,2 2,1",
    /* r */ "-2,0 -2,3 / -2,1 -1,0 1,0 2,1",
    /* s */ "2,0 -1,0 -2,1 1,1 2,2 1,3 -2,3",
    /* t */ "-1,-2 -1,2 0,3 1,3 / -2,0 1,0",
    /* u */ "-2,0 -2,2 -1,3 1,3 2,2 / 2,0 2,3",
    /* v */ "-2,0 0,3 2,0",
    /* w */ "-2,0 -1,3 0,1 1,3 2,0",
    /* x */ "-2,0 2,3 / 2,0 -2,3",
    /* y */ "-2,-1 -2,1 -1,2 2,2 / 2,-1 2,2 1,3 -2,3",
    /* z */ "-2,0 2,0 -2,3 2,3",
    /* { */ "1,-3 0,-2 0,-1 -1,0 0,1 0,2 1,3",
    /* | */ "0,-3 0,3",
    /* } */ "-1,-3 0,-2 0,-1 1,0 0,1 0,2 -1,3",
    /* ~ */ "-2,0 -1,-1 1,0 2,-1",
};

// Reads the outline notation one point at a time.
struct OutlineReader {
  const char* p;
  bool pen_up = true;

  static constexpr int number(const char*& s) {
    bool negative = false;
    if (*s == '-' || *s == '+') negative = *s++ == '-';
    if (*s < '0' || *s > '9') throw std::logic_error("glyph outline: digit expected");
    const int v = *s++ - '0';
    return negative ? -v : v;
  }

  // The next point, or false at the end of the outline. `draws` is false
  // for the first point of each stroke.
  constexpr bool next(int* x, int* y, bool* draws) {
    for (;;) {
      while (*p == ' ') ++p;
      if (*p != '/') break;
      pen_up = true;
      ++p;
    }
    if (*p == 0) return false;
    *x = number(p);
    if (*p++ != ',') throw std::logic_error("glyph outline: comma expected");
    *y = number(p);
    if (*x < -kGlyphHalfWidth || *x > kGlyphHalfWidth || *y < -kGlyphHalfHeight ||
        *y > kGlyphHalfHeight)
      throw std::logic_error("glyph outline: point outside the cell");
    *draws = !pen_up;
    pen_up = false;
    return true;
  }
};

constexpr int point_count(const char* outline) {
  OutlineReader r{outline};
  int x = 0, y = 0, n = 0;
  bool draws = false;
  while (r.next(&x, &y, &draws)) ++n;
  return n;
}

constexpr std::size_t font_bytes() {
  std::size_t total = 0;
  for (const char* outline : kGlyphOutlines) total += point_count(outline) * kGlyphStepBytes + 1;
  return total;
}

struct FontImage {
  std::array<uint8_t, font_bytes()> steps{};
  std::array<uint16_t, kGlyphCount> start{};
};

constexpr FontImage encode_font() {
  FontImage font;
  std::size_t at = 0;
  for (int g = 0; g < kGlyphCount; ++g) {
    font.start[g] = uint16_t(at);
    OutlineReader r{kGlyphOutlines[g]};
    int pen_x = 0, pen_y = 0, x = 0, y = 0;
    bool draws = false;
    while (r.next(&x, &y, &draws)) {
      font.steps[at++] = draws ? 1 : 0;
      font.steps[at++] = uint8_t(int8_t(y - pen_y));
      font.steps[at++] = uint8_t(int8_t(x - pen_x));
      pen_x = x;
      pen_y = y;
    }
    font.steps[at++] = kGlyphEnd;
  }
  return font;
}

constexpr FontImage kFont = encode_font();

}  // namespace

const uint8_t* glyph_steps(uint8_t character) {
  if (!has_glyph(character)) return nullptr;
  return kFont.steps.data() + kFont.start[character - kFirstGlyphCharacter];
}

}  // namespace editing

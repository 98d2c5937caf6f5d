// The logo data and service 17, which draws it: the bitmaps through driver
// function 52 and the figure through relative moves (40) and lines (44), all
// in colour 4 with or-drawing.
#include "display/logo.h"

#include <array>
#include <cstring>

#include "display/display_driver.h"
#include "display/screen_services.h"

namespace display {
namespace {

// A 5 x 7 letter face for the texts of the logo.
struct Glyph {
  char character;
  const char* rows[7];
};

constexpr Glyph kGlyphs[] = {
    {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
};

constexpr const Glyph& glyph_for(char c) {
  for (const Glyph& g : kGlyphs) {
    if (g.character == c) return g;
  }
  return kGlyphs[0];
}

constexpr int kGlyphColumns = 5;
constexpr int kGlyphRows = 7;
constexpr int kGlyphAdvance = 6;

// A text set in the face, each dot a `scale` x `scale` cell of which the top
// left `dot` x `dot` pixels are set (a dot smaller than the cell leaves the
// letters looking like rows of pads).
template <size_t Chars, int Scale>
struct TextBitmap {
  static constexpr uint16_t kWidthBytes = uint16_t((Chars * kGlyphAdvance * Scale + 7) / 8);
  static constexpr uint16_t kRows = uint16_t(kGlyphRows * Scale);
  std::array<uint8_t, kWidthBytes * kRows> bits{};
};

template <int Scale, size_t N>
constexpr TextBitmap<N - 1, Scale> render_text(const char (&text)[N], int dot) {
  TextBitmap<N - 1, Scale> out{};
  for (size_t i = 0; i + 1 < N; ++i) {
    const Glyph& g = glyph_for(text[i]);
    for (int r = 0; r < kGlyphRows; ++r) {
      for (int c = 0; c < kGlyphColumns; ++c) {
        if (g.rows[r][c] != '#') continue;
        for (int py = 0; py < dot; ++py) {
          for (int px = 0; px < dot; ++px) {
            const int x = int(i) * kGlyphAdvance * Scale + c * Scale + px;
            const int y = r * Scale + py;
            out.bits[size_t(y * out.kWidthBytes + x / 8)] |= uint8_t(0x80 >> (x % 8));
          }
        }
      }
    }
  }
  return out;
}

// A picture drawn as rows of "#" and ".", 8 characters per byte.
template <size_t Rows, size_t Columns>
constexpr std::array<uint8_t, Rows*((Columns + 7) / 8)> render_picture(
    const char* const (&rows)[Rows]) {
  std::array<uint8_t, Rows*((Columns + 7) / 8)> bits{};
  for (size_t r = 0; r < Rows; ++r) {
    for (size_t c = 0; c < Columns; ++c) {
      if (rows[r][c] == '#') bits[r * ((Columns + 7) / 8) + c / 8] |= uint8_t(0x80 >> (c % 8));
    }
  }
  return bits;
}

constexpr auto kTitle = render_text<4>("TARVO/PCB", 3);
constexpr auto kSubtitle = render_text<1>("PRINTED CIRCUIT BOARD LAYOUT", 1);

// An eight-pin chip seen from above: pads above and below the body, the
// notch at its left end.
constexpr int kChipColumns = 48;
constexpr const char* kChipRows[] = {
    "....####........####........####........####....",
    "....####........####........####........####....",
    "....####........####........####........####....",
    "################################################",
    "#..............................................#",
    "###............................................#",
    "..#............................................#",
    "###............................................#",
    "#..............................................#",
    "################################################",
    "....####........####........####........####....",
    "....####........####........####........####....",
    "....####........####........####........####....",
};
constexpr size_t kChipRowCount = sizeof(kChipRows) / sizeof(kChipRows[0]);
constexpr auto kChip = render_picture<kChipRowCount, kChipColumns>(kChipRows);

}  // namespace

const LogoBitmap kLogoBitmaps[] = {
    {kTitle.bits.data(), kTitle.kRows, kTitle.kWidthBytes, 56, 7},
    {kSubtitle.bits.data(), kSubtitle.kRows, kSubtitle.kWidthBytes, 80, 39},
    {kChip.data(), uint16_t(kChipRowCount), kChipColumns / 8, 136, 54},
};
const int kLogoBitmapCount = int(sizeof(kLogoBitmaps) / sizeof(kLogoBitmaps[0]));

// From the box's top-left corner, one shape per line.
const LogoStep kLogoFigure[] = {
    {true, 319, 0},    {true, 0, 71},  {true, -319, 0}, {true, 0, -71},  // outer frame
    {false, 3, 3},     {true, 313, 0}, {true, 0, 65},   {true, -313, 0},
    {true, 0, -65},  // inner frame
    {false, 11, 49},   {true, 6, 0},   {true, 3, 3},    {true, 0, 6},
    {true, -3, 3},     {true, -6, 0},  {true, -3, -3},  {true, 0, -6},
    {true, 3, -3},  // pad A
    {false, 9, 6},     {true, 101, 0}, {true, 6, -6},   {true, 60, 0},
    {true, 6, 6},      {true, 100, 0},  // track over the chip
    {true, 0, -3},     {true, 3, -3},  {true, 6, 0},    {true, 3, 3},
    {true, 0, 6},      {true, -3, 3},  {true, -6, 0},   {true, -3, -3},
    {true, 0, -3},  // pad B
    {false, -279, -1}, {true, 1, 0},   {true, 0, 1},    {true, -1, 0},
    {true, 0, -1},  // drill of pad A
    {false, 285, 0},   {true, 1, 0},   {true, 0, 1},    {true, -1, 0},
    {true, 0, -1},  // drill of pad B
};
const int kLogoFigureSteps = int(sizeof(kLogoFigure) / sizeof(kLogoFigure[0]));

static_assert(sizeof(kTitle.bits) <= kBitmapBytes && sizeof(kSubtitle.bits) <= kBitmapBytes &&
                  sizeof(kChip) <= kBitmapBytes,
              "a logo bitmap does not fit the scratch block");

}  // namespace display

namespace screen {

void draw_logo() {
  using display::call_driver;
  const int16_t left = logo_left();
  const int16_t top = logo_top();
  call_driver(display::kDriverOrMode, {});
  call_driver(display::kDriverSetColour, {kLogoColour});
  call_driver(display::kDriverMoveTo, {uint16_t(left), uint16_t(top)});

  // The pen's place inside the box, kept in step with the driver's current
  // position so that every placement is a relative one.
  int16_t pen_x = 0, pen_y = 0;
  const dos::FarPtr bitmap = display::scratch(display::kBitmapOffset);
  for (int i = 0; i < display::kLogoBitmapCount; ++i) {
    const display::LogoBitmap& b = display::kLogoBitmaps[i];
    const uint32_t bytes = uint32_t(b.rows) * b.width_bytes;
    uint8_t* place = display::scratch_bytes(display::kBitmapOffset, bytes);
    if (place == nullptr) return;
    std::memcpy(place, b.bits, bytes);
    call_driver(display::kDriverBitmap, {bitmap.segment, bitmap.offset, b.rows, b.width_bytes,
                                         uint16_t(b.x - pen_x), uint16_t(b.y - pen_y), 0, 0, 0});
    pen_x = b.x;
    pen_y = b.y;
  }
  call_driver(display::kDriverMoveBy, {uint16_t(-pen_x), uint16_t(-pen_y)});
  for (int i = 0; i < display::kLogoFigureSteps; ++i) {
    const display::LogoStep& s = display::kLogoFigure[i];
    call_driver(s.draw ? display::kDriverLineBy : display::kDriverMoveBy,
                {uint16_t(s.dx), uint16_t(s.dy)});
  }
}

}  // namespace screen

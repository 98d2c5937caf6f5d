#pragma once
// The pen table of a pen plotter and the aperture table of a photo-plotter.
// A pen file (pen_file.h) fills both; Report > Gerber Tool (tool_list.h)
// fills the aperture table.
#include <array>
#include <cstdint>

namespace plot {

constexpr int kPenCount = 16;
constexpr int kApertureCount = 128;
constexpr uint8_t kInitialPenWidth = 10;

// Shape codes of the aperture table, which are also the object classes of
// the pen choice.
enum ApertureShape : uint8_t {
  kOtherShape = 0,
  kCircleShape = 1,
  kRectangleShape = 2,
  kLineShape = 3,
  kOvalShape = 4,
};

struct Pen {
  uint8_t width = kInitialPenWidth;  // plot units (mils on the paper)
  uint8_t speed = 0;
  uint8_t third_value = 0;  // sent to the driver as a word
};
struct Aperture {
  uint8_t vertical = 0;  // mils
  uint8_t horizontal = 0;
  uint8_t shape = kOtherShape;
};

struct PenTables {
  std::array<Pen, kPenCount> pens{};  // pens 1..16 at 0..15
  std::array<Aperture, kApertureCount> apertures{};
  uint8_t aperture_count = 0;  // entries filled from the start of the table
  bool pen_file_loaded = false;
};
PenTables& pen_tables();
void reset_pen_tables();

// True when the aperture table holds no aperture a flash could use.
bool aperture_table_empty();

}  // namespace plot

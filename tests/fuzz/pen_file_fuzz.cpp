// Fuzz target of the pen-file reader: any bytes are read as a pen file. A
// refused file names a line within it and leaves the tables exactly as they
// were; an accepted one leaves every value in range.
#include <cstdint>
#include <cstdlib>

#include "plot/pen_file.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size >= plot::kPenFileBufferBytes) return 0;  // refused before it is read
  plot::PenTables tables;
  tables.pens[3].width = 77;
  tables.apertures[5] = {1, 2, plot::kOvalShape};
  const plot::PenTables before = tables;
  const uint32_t bad_line = plot::parse_pen_file(data, uint32_t(size), &tables);
  if (bad_line != 0) {
    uint32_t lines = 1;
    for (size_t i = 0; i < size; ++i) lines += data[i] == '\n';
    check(bad_line <= lines);
    for (int i = 0; i < plot::kPenCount; ++i) {
      const plot::Pen &a = tables.pens[size_t(i)], &b = before.pens[size_t(i)];
      check(a.width == b.width && a.speed == b.speed && a.third_value == b.third_value);
    }
    for (int i = 0; i < plot::kApertureCount; ++i) {
      const plot::Aperture &a = tables.apertures[size_t(i)], &b = before.apertures[size_t(i)];
      check(a.vertical == b.vertical && a.horizontal == b.horizontal && a.shape == b.shape);
    }
    check(tables.aperture_count == before.aperture_count && !tables.pen_file_loaded);
    return 0;
  }
  check(tables.pen_file_loaded);
  for (const plot::Aperture& a : tables.apertures) check(a.shape <= plot::kOvalShape);
  check(tables.aperture_count <= plot::kApertureCount);
  return 0;
}

// Every file of a fabrication set drawn by gerbv, where it is installed: it
// must read each file without complaint (beyond the X2 attributes it does
// not know) and draw as much area as the board's own rasterisation of the
// layer, within a small tolerance.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fab/fab_set.h"
#include "fab_fixture.h"

namespace {

namespace fs = std::filesystem;

#if defined(PCB_GERBV)

uint32_t be32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

int paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The pixels of an 8-bit RGB or RGBA PNG whose red channel is above half,
// counted; -1 for a file this reader does not take.
long bright_pixels(const std::vector<uint8_t>& png, int* width, int* height) {
  if (png.size() < 33 || png[1] != 'P') return -1;
  size_t at = 8;
  int channels = 0;
  std::vector<uint8_t> packed;
  while (at + 12 <= png.size()) {
    const uint32_t length = be32(&png[at]);
    const std::string type(png.begin() + long(at + 4), png.begin() + long(at + 8));
    const uint8_t* data = &png[at + 8];
    if (type == "IHDR") {
      *width = int(be32(data)), *height = int(be32(data + 4));
      if (data[8] != 8 || data[12] != 0) return -1;
      channels = data[9] == 2 ? 3 : data[9] == 6 ? 4 : 0;
      if (channels == 0) return -1;
    } else if (type == "IDAT") {
      packed.insert(packed.end(), data, data + length);
    }
    at += 12 + length;
  }
  const size_t stride = size_t(*width) * size_t(channels);
  std::vector<uint8_t> raw((stride + 1) * size_t(*height));
  uLongf raw_size = uLongf(raw.size());
  if (uncompress(raw.data(), &raw_size, packed.data(), uLong(packed.size())) != Z_OK) return -1;
  std::vector<uint8_t> previous(stride, 0), row(stride);
  long bright = 0;
  for (int y = 0; y < *height; ++y) {
    const uint8_t filter = raw[size_t(y) * (stride + 1)];
    const uint8_t* in = &raw[size_t(y) * (stride + 1) + 1];
    for (size_t i = 0; i < stride; ++i) {
      const int a = i >= size_t(channels) ? row[i - size_t(channels)] : 0, b = previous[i],
                c = i >= size_t(channels) ? previous[i - size_t(channels)] : 0;
      int v = in[i];
      switch (filter) {
        case 1:
          v += a;
          break;
        case 2:
          v += b;
          break;
        case 3:
          v += (a + b) / 2;
          break;
        case 4:
          v += paeth(a, b, c);
          break;
        default:
          break;
      }
      row[i] = uint8_t(v);
    }
    for (int x = 0; x < *width; ++x) bright += row[size_t(x) * size_t(channels)] > 127;
    previous = row;
  }
  return bright;
}

// What gerbv says that is not about the X2 attributes it does not know, or
// about a layer with nothing on it.
std::string complaints(const std::string& log) {
  std::stringstream lines(log);
  std::string line, rest;
  while (std::getline(lines, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (line.find("Unknown RS-274X extension found %T") != std::string::npos) continue;
    if (line.find("Most likely found a RS-274D file") != std::string::npos) continue;
    rest += line + "\n";
  }
  return rest;
}

std::string inches(double mils) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", mils / 1000.0);
  return text;
}

struct Drawn {
  long pixels = -1;
  std::string complaints;
};

// gerbv's picture of `file` over the frame: lower left corner, window and
// resolution chosen so that its pixels are the frame's.
Drawn draw_with_gerbv(const fs::path& file, const fab::RasterFrame& f, const fs::path& scratch) {
  const fs::path png = scratch / (file.filename().string() + ".png"), log = scratch / "gerbv.log";
  // The frame's samples lie kSampleOffset past the pixel centres: so do gerbv's.
  const double left = f.x_min + fab::kSampleOffset,
               bottom = f.y_min + fab::kSampleOffset + f.height * f.mils_per_pixel;
  const std::string command =
      std::string(PCB_GERBV) + " -x png -B 0 -b '#000000' -f '#FFFFFFFF' -D " +
      std::to_string(1000 / f.mils_per_pixel) + " -O " + inches(left) + "x" + inches(-bottom) +
      " -W " + inches(f.width * f.mils_per_pixel) + "x" + inches(f.height * f.mils_per_pixel) +
      " -o " + png.string() + " " + file.string() + " >" + log.string() + " 2>&1";
  Drawn d;
  if (std::system(command.c_str()) != 0) {
    d.complaints = "gerbv failed: " + command;
    return d;
  }
  d.complaints = complaints(test_support::read_text(log.string()));
  int width = 0, height = 0;
  d.pixels = bright_pixels(test_support::read_bytes(png.string()), &width, &height);
  if (width != f.width || height != f.height)
    d.complaints += "picture " + std::to_string(width) + " x " + std::to_string(height) +
                    ", frame " + std::to_string(f.width) + " x " + std::to_string(f.height) + "\n";
  return d;
}

long ours(const fab::LayerImage& image, const fab::RasterFrame& frame) {
  const std::vector<uint8_t> pixels = fab::rasterise(image, frame);
  return long(std::count(pixels.begin(), pixels.end(), 1));
}

struct SetCase {
  const char* name;
  std::vector<uint8_t> (*board)();
};
class GerbvDrawsTheSet : public ::testing::TestWithParam<SetCase> {};

TEST_P(GerbvDrawsTheSet, AsTheBoardsOwnRasterisation) {
  fab::FabOptions options;
  options.base_name = "SET";
  fab::FabSet set;
  std::string error;
  ASSERT_TRUE(fab::make_fab_set(GetParam().board(), options, &set, &error)) << error;
  // In the build folder: other builds on the machine share the system's temporary folder.
  const fs::path scratch =
      fs::path(PCB_BINARY_DIR) / "scratch" / (std::string("gerbv_") + GetParam().name);
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  for (const fab::FabFile& f : set.files)
    std::ofstream(scratch / f.name, std::ios::binary)
        .write(reinterpret_cast<const char*>(f.bytes.data()), std::streamsize(f.bytes.size()));
  fab::Bounds all;
  for (const fab::FabLayer& l : set.layers) {
    const fab::Bounds b = fab::object_bounds(l.image);
    if (!b.empty) all.add(b.y_min, b.x_min), all.add(b.y_max, b.x_max);
  }
  // A mil a pixel: gerbv's resolution, 1,000 dots an inch, is then whole.
  fab::RasterFrame frame;
  frame.mils_per_pixel = 1;
  frame.y_min = all.y_min - 100, frame.x_min = all.x_min - 100;
  frame.height = all.y_max - all.y_min + 200, frame.width = all.x_max - all.x_min + 200;
  for (const fab::FabLayer& l : set.layers) {
    SCOPED_TRACE(l.file_name);
    const Drawn d = draw_with_gerbv(scratch / l.file_name, frame, scratch);
    EXPECT_EQ(d.complaints, "");
    const long mine = ours(l.image, frame);
    // At a mil a pixel the two agree within a per cent: gerbv draws circles
    // as polygons a little inside them.
    const double tolerance = 0.01;
    EXPECT_NEAR(double(d.pixels), double(mine), tolerance * double(mine) + 20);
  }
  // The drill file: its holes' area (small circles, so a little more room).
  const Drawn d = draw_with_gerbv(scratch / set.drill_file_name, frame, scratch);
  EXPECT_EQ(d.complaints, "");
  const long mine = ours(set.holes, frame);
  EXPECT_NEAR(double(d.pixels), double(mine), 0.02 * double(mine) + 20);
  fs::remove_all(scratch);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, GerbvDrawsTheSet,
    ::testing::Values(SetCase{"Demo", test_support::demo_board_file},
                      SetCase{"Dense", [] { return test_support::dense_board_file(4, 3); }}),
    [](const ::testing::TestParamInfo<SetCase>& row) { return std::string(row.param.name); });

#else

TEST(GerbvDrawsTheSet, SkippedWithoutGerbv) {
  GTEST_SKIP() << "gerbv (Debian package gerbv) is not installed: the fabrication files are "
                  "not drawn by gerbv";
}

#endif

}  // namespace

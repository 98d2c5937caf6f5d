// The pen-file reader: records, units, separators, and refusals that leave
// the tables as they were.
#include "plot/pen_file.h"

#include <gtest/gtest.h>

#include <string>

#include "plot/pen_tables.h"

namespace {

// Gives 0 for a good file, otherwise the number of the refused line, counted from 1 with comment
// lines included.
uint32_t parse(const std::string& text, plot::PenTables* t) {
  return plot::parse_pen_file(reinterpret_cast<const uint8_t*>(text.data()), uint32_t(text.size()),
                              t);
}

// Catches records read into the wrong fields or units.
TEST(PenFile, RecordsFillPensAndApertures) {
  plot::PenTables t;
  // Each record uses another separator, and the last line has no line end. The vertical tabs stand
  // in literals of their own because a hex escape takes in all hex digits that follow: "\x0b128"
  // would be read as one escape.
  const std::string text =
      "; pens\r\n"
      "1,1,8,40,3\r\n"
      "2/2/25/30/0\r\n"
      "3:16:5:0:0\r\n"
      "4, 1, 60, 40, 2\r\n"
      "5\x0b"
      "128\x0b"
      "254\x0b"
      "127\x0b"
      "4\r\n"
      "\r\n"
      "6,3,10,20,1";
  ASSERT_EQ(parse(text, &t), 0u);
  EXPECT_EQ(t.pens[0].width, 8);
  EXPECT_EQ(t.pens[0].speed, 40);
  EXPECT_EQ(t.pens[0].third_value, 3);
  // Conversion to mils drops the fraction: 25,000 / 2,540 is 9.84 and gives 9.
  EXPECT_EQ(t.pens[1].width, 9);                       // 0.25 mm: 25 x 1,000 / 2,540
  EXPECT_EQ(t.pens[15].width, 19);                     // 0.5 mm: 5 x 1,000 / 254
  EXPECT_EQ(t.pens[2].width, plot::kInitialPenWidth);  // untouched
  EXPECT_EQ(t.apertures[0].vertical, 60);
  EXPECT_EQ(t.apertures[0].shape, plot::kRectangleShape);
  EXPECT_EQ(t.apertures[127].vertical, 100);  // 2.54 mm
  EXPECT_EQ(t.apertures[127].horizontal, 50);
  EXPECT_EQ(t.apertures[2].vertical, 39);
  // The count follows the highest aperture number, not the number of records: only 1, 3 and 128
  // are given here.
  EXPECT_EQ(t.aperture_count, 128);
  EXPECT_TRUE(t.pen_file_loaded);
}

struct BadCase {
  const char* name;
  const char* text;
  uint32_t line;
};
class PenFileRefusalTest : public ::testing::TestWithParam<BadCase> {};

// Catches a bad file that changes the tables or is taken as good.
TEST_P(PenFileRefusalTest, BadLineIsNamedAndNothingChanges) {
  plot::PenTables t;
  t.pens[0].width = 33;
  const plot::PenTables before = t;
  EXPECT_EQ(parse(GetParam().text, &t), GetParam().line);
  EXPECT_EQ(t.pens[0].width, 33);
  EXPECT_FALSE(t.pen_file_loaded);
  EXPECT_EQ(t.apertures[0].vertical, before.apertures[0].vertical);
}

const std::string k81Digits = "1," + std::string(81, '1') + ",1,1,1";
const std::string k80Zeros = "1,1," + std::string(79, '0') + "9,1,1\r\n1,1,1,1";

// In WidthAbove255Mils, 66 tenths of a millimetre become 66,000 / 254 = 259 mils, while 65 would
// still give 255.
INSTANTIATE_TEST_SUITE_P(
    Lines, PenFileRefusalTest,
    ::testing::Values(BadCase{"TooFewNumbers", "1,1,8,40\r\n", 1},
                      BadCase{"TooManyNumbers", "1,1,8,40,0,0\r\n", 1},
                      BadCase{"UnknownKind", "; ok\r\n7,1,8,40,0\r\n", 2},
                      BadCase{"PenZero", "1,0,8,40,0\r\n", 1},
                      BadCase{"PenSeventeen", "1,17,8,40,0\r\n", 1},
                      BadCase{"ApertureBeyondTable", "4,129,8,8,1\r\n", 1},
                      BadCase{"ShapeFive", "4,1,8,8,5\r\n", 1},
                      BadCase{"WidthAbove255Mils", "1,1,8,0,0\r\n3,2,66,0,0\r\n", 2},
                      BadCase{"NumberAbove65535", "1,1,65536,0,0\r\n", 1},
                      BadCase{"Letters", "1,1,8a,0,0\r\n", 1},
                      BadCase{"EmptyField", "1,,8,0,0\r\n", 1},
                      BadCase{"EightyOneDigits", k81Digits.c_str(), 1},
                      BadCase{"EightyDigitsButTooBigLater", k80Zeros.c_str(), 2}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace

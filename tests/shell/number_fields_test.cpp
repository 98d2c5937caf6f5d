// Number fields: digits, truncating conversions and leading-blank rules.
#include "shell/number_fields.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Format = void (*)(char*, int, uint16_t);

// One row of the table: the formatter under test, the text its field holds beforehand, the number
// to write and the field afterwards. templ and expected must be equally long, since the formatter
// overwrites characters in place and the string never changes size.
struct FieldCase {
  const char* name;
  Format format;
  const char* templ;
  uint16_t value;
  const char* expected;
};

class NumberField : public testing::TestWithParam<FieldCase> {};

// Catches wrong place values, wrong blanking of inner zeros and conversions
// that round instead of truncating.
TEST_P(NumberField, WritesTheTemplate) {
  const FieldCase& c = GetParam();
  // The brackets stand guard on both sides of the field, so a formatter that writes one character
  // too far left or right spoils the comparison.
  std::string text = std::string("[") + c.templ + "]";
  // Position 1 is the field's first character, just after the opening bracket.
  c.format(text.data(), 1, c.value);
  EXPECT_EQ(text, std::string("[") + c.expected + "]") << c.name << " " << c.value;
}

// Values are in mils for the inch and mm rows. 65535, the largest uint16_t, is 1664.589 mm and
// must give 1664.5; 25 is 0.635 mm and must give .63. Zero keeps a digit before the point in the
// inch and mm fields, but not in the grid field.
INSTANTIATE_TEST_SUITE_P(
    Fields, NumberField,
    testing::Values(
        FieldCase{"inch", shell::format_inch_field, "00.000", 1000, " 1.000"},
        FieldCase{"inch", shell::format_inch_field, "00.000", 0, " 0.000"},
        FieldCase{"inch", shell::format_inch_field, "00.000", 65535, "65.535"},
        FieldCase{"inch", shell::format_inch_field, "00.000", 10005, "10.005"},
        FieldCase{"mm", shell::format_mm_field, "0000.0", 1000, "  25.4"},
        FieldCase{"mm", shell::format_mm_field, "0000.0", 0, "   0.0"},
        FieldCase{"mm", shell::format_mm_field, "0000.0", 65535, "1664.5"},
        FieldCase{"mm", shell::format_mm_field, "0000.0", 4000, " 101.6"},
        FieldCase{"grid mm", shell::format_grid_mm_field, "000.00", 25, "   .63"},
        FieldCase{"grid mm", shell::format_grid_mm_field, "000.00", 0, "   .00"},
        FieldCase{"grid mm", shell::format_grid_mm_field, "000.00", 1000, " 25.40"},
        FieldCase{"count", shell::format_count_field, "00000", 0, "    0"},
        FieldCase{"count", shell::format_count_field, "00000", 4000, " 4000"},
        FieldCase{"count", shell::format_count_field, "00000", 10203, "10203"},
        FieldCase{"small", shell::format_small_number, "000", 2, "  2"},
        FieldCase{"small", shell::format_small_number, "000", 105, "105"},
        FieldCase{"two", shell::format_two_digits, "00", 7, " 7"},
        FieldCase{"two", shell::format_two_digits, "00", 40, "40"}),
    [](const testing::TestParamInfo<FieldCase>& param_info) {
      std::string name = param_info.param.name;
      // Googletest accepts no spaces in parameter names, so "grid mm" becomes grid_mm.
      for (char& c : name)
        if (c == ' ') c = '_';
      // The value keeps names unique, as in grid_mm_25 and grid_mm_0; two rows sharing both name
      // and value would clash.
      return name + "_" + std::to_string(param_info.param.value);
    });

}  // namespace

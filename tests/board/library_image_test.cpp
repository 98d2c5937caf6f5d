// The one check of a library module image, as every reader of library
// files asks it: valid and damaged headers side by side, and the work
// buffer's section capacities.
#include "board/library_image.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "board_builder.h"

namespace {

using board::ModuleHeader;

// 2 outline points, 1 name text, 3 pads: 156 bytes.
std::vector<uint8_t> valid_image() {
  return test_support::module_image({0, 100, 0, 100, 2, 1, 3, 1});
}

struct ImageRow {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> damage;
  bool valid;
};
void PrintTo(const ImageRow& r, std::ostream* os) { *os << r.name; }

void put_word(std::vector<uint8_t>& image, uint32_t at, uint16_t v) {
  board::put_le16(&image[at], v);
}

class LibraryImage : public testing::TestWithParam<ImageRow> {};

// Catches a header that is trusted: a foreign magic, sections out of order
// or cut into partial entries, and a record length that is 0 or disagrees
// with the file (which would send the module walks round forever or past
// the records).
TEST_P(LibraryImage, IsAcceptedOnlyWhenEveryRuleHolds) {
  std::vector<uint8_t> image = valid_image();
  GetParam().damage(image);
  board::LibraryImageLayout layout{};
  EXPECT_EQ(board::validate_library_image(image, &layout), GetParam().valid);
  if (GetParam().valid) {
    EXPECT_EQ(layout.length, image.size());
    EXPECT_EQ(layout.outline_bytes + layout.name_text_bytes + layout.pad_bytes + 48, image.size());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LibraryImage,
    testing::Values(ImageRow{"as_written", [](auto&) {}, true},
                    ImageRow{"magic_AF", [](auto& i) { i[8] = 0xAF; }, true},
                    ImageRow{"magic_board", [](auto& i) { i[8] = 0xAC; }, false},
                    ImageRow{"magic_import", [](auto& i) { i[8] = 0xA9; }, false},
                    ImageRow{"header_only_47", [](auto& i) { i.resize(47); }, false},
                    ImageRow{"file_cut_short", [](auto& i) { i.resize(150); }, false},
                    ImageRow{"bytes_after_record", [](auto& i) { i.push_back(0); }, false},
                    ImageRow{"outline_start_54", [](auto& i) { put_word(i, 28, 54); }, false},
                    ImageRow{"outline_end_below_48", [](auto& i) { put_word(i, 30, 42); }, false},
                    ImageRow{"names_before_outline", [](auto& i) { put_word(i, 32, 54); }, false},
                    ImageRow{"pads_before_names", [](auto& i) { put_word(i, 34, 80); }, false},
                    ImageRow{"outline_partial_entry",
                             [](auto& i) {
                               put_word(i, 30, 62);
                               put_word(i, 32, 86);
                               put_word(i, 34, 158);
                               put_word(i, 46, 158);
                               i.resize(158);
                             },
                             false},
                    ImageRow{"name_partial_entry", [](auto& i) { put_word(i, 32, 90); }, false},
                    ImageRow{"record_length_zero", [](auto& i) { put_word(i, 46, 0); }, false},
                    ImageRow{"record_length_differs", [](auto& i) { put_word(i, 46, 132); }, false},
                    ImageRow{"no_sections",
                             [](auto& i) {
                               for (uint32_t w : {30u, 32u, 34u, 36u, 46u}) put_word(i, w, 48);
                               i.resize(48);
                             },
                             true}),
    [](const auto& row) { return std::string(row.param.name); });

struct FitRow {
  const char* name;
  uint16_t outline_points, name_texts, pads;
  bool fits;
};
void PrintTo(const FitRow& r, std::ostream* os) { *os << r.name; }
class WorkBufferFit : public testing::TestWithParam<FitRow> {};

// Catches a section that would overrun its place in the work buffer (the
// pads would run into the name texts, the names past the buffer's end).
TEST_P(WorkBufferFit, SectionsWithinTheirCapacities) {
  const FitRow& r = GetParam();
  const std::vector<uint8_t> image =
      test_support::module_image({0, 0, 0, 0, r.outline_points, r.name_texts, r.pads, 1});
  board::LibraryImageLayout layout{};
  ASSERT_TRUE(board::validate_library_image(image, &layout));
  EXPECT_EQ(board::library_image_fits_work_buffer(layout), r.fits);
}

INSTANTIATE_TEST_SUITE_P(Rows, WorkBufferFit,
                         testing::Values(FitRow{"full", 200, 32, 512, true},
                                         FitRow{"outline_201", 201, 0, 0, false},
                                         FitRow{"names_33", 0, 33, 0, false},
                                         FitRow{"pads_513", 0, 0, 513, false}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace

// The copper search's index of the board against the plain hit tests: on a
// board of pads of every size and orientation, and segments along the axes,
// at 45 degrees, at other angles (taken as 45-degree diagonals) and vias,
// every query gives the very pad and segments the hit tests give.
#include "netlist/board_index.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "board/pad_hit_test.h"
#include "board/segment_hit_test.h"
#include "netlist_boards.h"
#include "netlist_fixture.h"

namespace {

using netlist_test::NetlistTest;

// The seed is fixed, so every run draws from the same number sequence. The board is filled first,
// the index is built from it once, and only then are random points put to both the index and the
// hit tests.
TEST_F(NetlistTest, IndexAnswersAsTheHitTests) {
  std::mt19937 random(11);
  // A spread of 4000 gives 1000 to 4999 and one of 5000 gives 500 to 5499, so the queries below
  // also fall outside the area where pads and tracks start.
  const auto coordinate = [&](int spread) {
    return int16_t(3000 + int(random() % unsigned(spread)) - spread / 2);
  };
  for (int m = 0; m < 20; ++m) {
    std::vector<uint8_t> image =
        netlist_test::pads_module_image({{"1", "N", coordinate(4000), coordinate(4000)},
                                         {"2", "N", coordinate(4000), coordinate(4000)}});
    // This record views the last kPadRecordBytes of the image, so the setters change the image in
    // place and have to run before it is appended.
    board::PadRecord second{{image.data(), uint32_t(image.size()) - board::kPadRecordBytes}};
    second.set_size(int16_t(random() % 300), int16_t(random() % 100));
    second.set_orientation(uint8_t(random() % 4));
    second.set_sides_byte(uint8_t(1 + random() % 3));
    ASSERT_TRUE(board::append_module_image(image.data(), uint16_t(image.size())));
  }
  for (int t = 0; t < 300; ++t) {
    const int16_t y = coordinate(4000), x = coordinate(4000);
    const int16_t dy = int16_t(int(random() % 800) - 400), dx = int16_t(int(random() % 800) - 400);
    const uint8_t layer = uint8_t(random() % 2);
    switch (t % 5) {
      case 0:
        netlist_test::add_track({{y, x}, {y, int16_t(x + dx)}}, layer);
        break;
      case 1:
        netlist_test::add_track({{y, x}, {int16_t(y + dy), x}}, layer);
        break;
      case 2:
        // Using dy on both axes makes the diagonal exact; the next case shifts x by only -80 to
        // 79.
        netlist_test::add_track({{y, x}, {int16_t(y + dy), int16_t(x + dy)}}, layer);
        break;
      case 3:
        netlist_test::add_track({{y, x}, {int16_t(y + dy), int16_t(x + dx / 5)}}, layer, 0, 30);
        break;
      default:
        ASSERT_TRUE(board::append_point(
            board::kTrackBuffer, {board::track_flags(0, board::kThroughVia, 0), 50, y, x, 0}));
        ASSERT_TRUE(board::append_point(
            board::kTrackBuffer, {board::track_flags(1, board::kTrackPoint, 1), 50, y, x, 0}));
    }
  }
  netlist::BoardIndex index;
  index.build();
  for (int q = 0; q < 20000; ++q) {
    const int16_t y = coordinate(5000), x = coordinate(5000);
    const uint8_t layer = uint8_t(random() % 2);
    ASSERT_EQ(index.pad_at(y, x, layer), board::pad_hit_test(y, x, layer)) << y << " " << x;
    const uint16_t mask = uint16_t(1u << layer);
    std::vector<uint16_t> plain, indexed;
    // Each search resumes one past the last hit; resuming at the hit itself would find it again
    // without end.
    for (board::SegmentHit hit = board::segment_hit_test(y, x, mask, 0);
         hit.index != board::kNoSegment;
         hit = board::segment_hit_test(y, x, mask, uint16_t(hit.index + 1)))
      plain.push_back(hit.index);
    index.for_each_segment(y, x, mask, [&](uint16_t segment) { indexed.push_back(segment); });
    // Comparing the vectors checks order and repeats too, not just which segments were found.
    ASSERT_EQ(indexed, plain) << y << " " << x;
  }
}

}  // namespace

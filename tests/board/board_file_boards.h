#pragma once
// Boards for the board file tests, made with the record writers: a board
// with something in every buffer, the file image of the board in memory,
// and a snapshot of every buffer's used part to compare boards by.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "board/board_file.h"
#include "board/board_walk.h"
#include "board_builder.h"

namespace test_support {

using board::PointValue;
using board::track_flags;

inline std::vector<uint8_t> file_image() {
  std::vector<uint8_t> bytes;
  for (const auto& part : board::board_file_sections(board::board_state()))
    bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

inline void add_points(board::PointBuffer which, const std::vector<PointValue>& points) {
  for (const PointValue& p : points) ASSERT_TRUE(board::append_point(which, p));
}

inline std::vector<PointValue> points_of(board::PointBuffer which) {
  std::vector<PointValue> out;
  for (uint16_t i = 0; i < board::point_count(which); ++i) {
    const board::PointRecord r = board::point_record(which, i);
    out.push_back({r.flags(), r.width(), r.y(), r.x(), r.reference_word()});
  }
  return out;
}

// The used part of every buffer with the fill states.
struct Snapshot {
  std::vector<uint8_t> modules, texts, edges, tracks, zones;
  uint16_t module_end, text_end, edge_count, track_count, zone_count;
  uint8_t layer_count_code;
  bool operator==(const Snapshot&) const = default;
};
inline Snapshot snapshot() {
  const board::BoardState& s = board::board_state();
  const auto used = [](const auto& buffer, size_t bytes) {
    return std::vector<uint8_t>(buffer.begin(), buffer.begin() + bytes);
  };
  return {used(s.module_buffer, s.module_end),
          used(s.text_buffer, s.text_end),
          used(s.edge_buffer, 8u * s.edge_count),
          used(s.track_buffer, 8u * s.track_count),
          used(s.zone_buffer, 8u * s.zone_count),
          s.module_end,
          s.text_end,
          s.edge_count,
          s.track_count,
          s.zone_count,
          s.layer_count_code};
}

// A board with something in every buffer, tidy already, and a track tied
// to a pad of its second module across a via. Returns that pad.
inline uint16_t build_board() {
  board::make_fresh_board_state();
  board::BoardState& s = board::board_state();
  s.layer_count_code = 3;
  std::memcpy(s.module_buffer.data(), "RESERVED", 8);  // carried along
  s.module_buffer[40] = 0x5A;
  add_module({0, 100, 0, 100, 2, 1, 2, 1});
  const uint16_t second = add_module({0, 50, 0, 50, 1, 1, 1, 2});
  const uint16_t pad = board::first_pad(second);
  for (uint8_t n : {5, 12}) {
    const auto text = free_text_image(n, 300, int16_t(400 + n));
    EXPECT_TRUE(board::append_free_text(text.data()));
  }
  add_points(board::kEdgeBuffer, {{0, 0, 0, 0, 0}, {1, 0, 0, 9000, 0}, {1, 0, 6000, 9000, 0}});
  const board::PadRecord p = board::pad_at(pad);
  add_points(board::kTrackBuffer, {{track_flags(0, board::kTrackPoint, 0), 12, p.y(), p.x(), pad},
                                   {track_flags(1, board::kThroughVia, 0), 40, p.y(), 5000, pad},
                                   {track_flags(1, board::kTrackPoint, 3), 1, p.y(), 5000, pad},
                                   {track_flags(1, board::kTrackPoint, 3), 12, 7000, 5000, pad},
                                   {track_flags(0, board::kCopperFill, 1), 20, 100, 100, 2},
                                   {track_flags(1, board::kCopperFill, 1), 20, 100, 900, 2}});
  add_points(board::kZoneBuffer,
             {{0x20, 0, 10, 10, 0}, {0x21, 0, 10, 500, 0}, {0x21, 0, 500, 500, 0}});
  return pad;
}

}  // namespace test_support

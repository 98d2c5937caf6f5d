#pragma once
// The byte of one routing-grid cell: the high four bits are the mask class,
// which stands for the set of directions by which a route may enter the
// cell; the low four bits are the cell state (how a search reached it, or
// what obstacle lies there when the class is 0).
#include <array>
#include <cstdint>

namespace autorouter {

// Move masks of the sixteen classes: bit d set means a move in direction d
// may enter the cell. Class 0 carries bits above 9 only, so OR-ing it with
// a mask never gives a class back.
constexpr std::array<uint16_t, 16> kClassMasks{0xF800, 0x0400, 0x0000, 0x00AA, 0x00AE, 0x00BA,
                                               0x00EA, 0x01AA, 0x00EE, 0x01BA, 0x00FA, 0x00BE,
                                               0x01AE, 0x01EA, 0x01FE, 0x03FF};

// Masks the drawing operations use.
constexpr uint16_t kMaskBlocked = 0x0000;
constexpr uint16_t kMaskOrthogonal = 0x00AA;  // class 3: entry corridors
constexpr uint16_t kMaskNoVia = 0x01FE;       // class 14: every planar move
constexpr uint16_t kMaskAll = 0x03FF;         // class 15: a via may stand here
constexpr uint16_t kMaskViaBits = 0x0201;     // the two via moves
// Corner masks: each side of a rectangle loses the two diagonal entries
// that would cut a corner of it.
constexpr uint16_t kMaskLowYSide = 0x00FA;   // loses 2 and 8
constexpr uint16_t kMaskHighXSide = 0x01EA;  // loses 2 and 4
constexpr uint16_t kMaskHighYSide = 0x01AE;  // loses 4 and 6
constexpr uint16_t kMaskLowXSide = 0x00BE;   // loses 6 and 8
// Beside a diagonal track only moves parallel to it remain.
constexpr uint16_t kMaskAlongFalling = 0x00EE;  // kind 4: X falls as Y rises
constexpr uint16_t kMaskAlongRising = 0x01BA;   // kind 5: X rises as Y rises

// The class of every 10-bit mask: the one whose mask it is exactly
// (classes 3 to 15), 0 for any other. Masks with bits above 9 (class 0's
// own) encode to 0 as well.
constexpr std::array<uint8_t, 1024> kEncodeTable = [] {
  std::array<uint8_t, 1024> table{};
  for (uint8_t c = 3; c < 16; ++c) table[kClassMasks[c]] = c;
  return table;
}();
constexpr uint8_t encode_mask(uint16_t mask) { return mask > 0x3FF ? 0 : kEncodeTable[mask]; }

constexpr uint8_t cell_class(uint8_t cell) { return uint8_t(cell >> 4); }
constexpr uint8_t cell_state(uint8_t cell) { return uint8_t(cell & 0x0F); }
constexpr uint16_t cell_mask(uint8_t cell) { return kClassMasks[cell >> 4]; }
constexpr uint8_t make_cell(uint8_t cls, uint8_t state) { return uint8_t((cls << 4) | (state & 0x0F)); }

// Cell states. In a cell of class 3-15, 0-9 is the direction of the move
// that reached it in the current search; in a class-0 cell the low bits
// name the obstacle.
enum CellState : uint8_t {
  kStateBlocked = 0x0,
  kStatePad = 0x1,
  kStateTrackConstantY = 0x2,
  kStateTrackConstantX = 0x3,
  kStateTrackFalling = 0x4,  // diagonal, X falling as Y rises
  kStateTrackRising = 0x5,   // diagonal, X rising as Y rises
  kStateVia = 0x6,
  kStateFixed = 0x7,          // board edge, never changed by later drawing
  kStateOutline = 0x8,        // centre line without clearance (zone outlines)
  kStateFilled = 0xA,         // reached by the zone fill
  kStateSource = 0xC,
  kStateJoinable = 0xD,
  kStateTarget = 0xE,
  kStateFree = 0xF,
};

constexpr uint8_t kCellOpen = 0xFF;       // class 15, not yet reached
constexpr uint8_t kCellFixed = 0x07;      // the board edge
constexpr uint8_t kCellFillMark = 0x0A;   // reached by the zone fill
constexpr uint8_t kCellJoinable = 0x0D;   // centre line of a joinable run

// Pad drawing leaves the board edge alone; track, via and edge drawing also
// spare pad, diagonal and via copper and the two end marks.
constexpr bool pad_protected(uint8_t cell) { return cell == kCellFixed; }
constexpr bool track_protected(uint8_t cell) {
  return cell == 0x01 || cell == 0x04 || cell == 0x05 || cell == 0x06 || cell == 0x07 ||
         cell == 0x0C || cell == 0x0E;
}

// The ten directions: 0 and 9 are via moves to the other layer of the pair,
// odd numbers orthogonal moves, 2-8 even diagonal moves.
constexpr int kDirections = 10;
constexpr std::array<int8_t, kDirections> kStepY{0, -1, -1, 0, 1, 1, 1, 0, -1, 0};
constexpr std::array<int8_t, kDirections> kStepX{0, 0, 1, 1, 1, 0, -1, -1, -1, 0};
constexpr bool is_via_move(int d) { return d == 0 || d == 9; }
constexpr bool is_diagonal_move(int d) { return d >= 2 && d <= 8 && d % 2 == 0; }
// The direction that undoes a planar move (1<->5, 3<->7, 2<->6, 4<->8).
constexpr int reverse_direction(int d) { return is_via_move(d) ? d : (d + 3) % 8 + 1; }

}  // namespace autorouter

#pragma once
// Strategies: the cost model of the route search, loaded from a strategy
// file of the strategy directory. The table holds a move's cost by layer,
// by the direction the cell was entered (0-9, 12 for a start cell, 14 for
// the check of a target entry) and by the direction of the move; 0 forbids
// the move. Six strategies are known by number.
#include <array>
#include <cstdint>

namespace autorouter {

constexpr int kStrategyCount = 6;
constexpr uint8_t kNoStrategy = 0xFF;
constexpr uint32_t kStrategyFileLimitBytes = 12000;  // a file this long or longer is ignored
constexpr uint8_t kStrategyMark = '@';
constexpr int kStrategyNameChars = 8;
constexpr uint8_t kStartRow = 12;   // "<": the from-row of a seed
constexpr uint8_t kTargetRow = 14;  // ">": the directions a target may be entered by

// File names of the strategies 0..5 (Normal, Flexible, Extensive, Power,
// 90 Degree, no Via).
extern const char* const kStrategyFileNames[kStrategyCount];

struct Strategy {
  std::array<uint8_t, 16 * 16 * 16> table{};  // [layer][from][to]
  int16_t toward = 0;    // GT, stored negated
  int16_t away = 0;      // GA
  uint16_t damping = 30;  // TR x 10
  uint16_t loose = 0;     // MX x 10
  uint8_t target_mode = 2;  // EQ
  char name[kStrategyNameChars] = {'N', 'o', 'r', ' ', ' ', ' ', ' ', ' '};
  // Where the following D keys write; kept from file to file.
  uint8_t layer = 0;
  uint8_t from = 0;

  uint8_t cost(uint8_t layer_code, uint8_t from_direction, uint8_t to_direction) const {
    return table[(layer_code & 15) * 256 + (from_direction & 15) * 16 + (to_direction & 15)];
  }
};

struct StrategyState {
  Strategy strategy;
  uint8_t loaded = kNoStrategy;        // number of the strategy loaded
  const char* loaded_name = nullptr;   // file name loaded last
};
StrategyState& strategy_state();

// Applies the keys of a strategy file's bytes (the first byte "@"): the
// table is cleared, then the scan visits at most as many positions as the
// file has bytes, never past its end; a key whose value would lie past the
// end is ignored, and a name cut short by the end is padded with blanks.
void parse_strategy(const uint8_t* bytes, uint32_t size, Strategy* strategy);

// Loads strategy `number` unless the manual Routing menu is active, the
// number is 6 or more, or it is the one loaded. A file that is missing, not
// a strategy file ("Not a Strategy File ... ") or of 12,000 bytes or more
// leaves the table as it was. The file is closed on every path.
void load_strategy(uint8_t number);

}  // namespace autorouter

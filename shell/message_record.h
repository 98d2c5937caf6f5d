#pragma once
// Message records: every fixed screen text of the program with its place and
// colour. The text ends with "$" (not drawn). Some records are edited in
// place before printing (number fields, the readout's colour, a layer number),
// so records are mutable static data.
#include <cstdint>

namespace shell {

constexpr int kMessageTextBytes = 84;  // at most 80 characters, the "$" and slack

struct MessageRecord {
  int8_t row;         // text row; negative rows count from the bottom (-1 = last)
  uint8_t column;     // text column 0..79
  uint8_t colour;     // 0..15; 7 is drawn as 15
  uint8_t highlight;  // read only when the record is drawn as a menu item
  char text[kMessageTextBytes];
};

// Number of characters before the "$" (at most 80).
int message_length(const MessageRecord& record);

}  // namespace shell

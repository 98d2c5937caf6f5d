#pragma once
// The rules of the pad template: the pad-name advance after a pad is
// written, and what choosing a type, sides or a size does to the other
// fields. Pure record work; the commands show the results.
#include <cstdint>

#include "board/pad_record.h"

namespace library {

// Sizes are never below 3 mils; a drill is one byte, 1 to 255 mils.
constexpr int16_t kSmallestPadSize = 3;
constexpr uint16_t kSmallestDrill = 1;
constexpr uint16_t kLargestDrill = 255;

// The name of the next pad: the run of digits that begins at the name's
// first digit is read whole and counted up by one, and the name is rebuilt
// as the characters before the run, the new number and the characters after
// it (trailing blanks are padding), blank padded to 4 characters. "9"
// becomes "10", "A9" "A10", "9A" "10A", "1234" "1235". A name without a
// digit, or one whose next number would not fit in 4 characters ("  99",
// "9999"), stays as it is; false then.
bool advance_pad_name(uint8_t* name);

// "Circle" (1) and "Rectangle" (2) make the horizontal size equal to the
// vertical one; "Smd" (4) and "coNnector" (5) turn sides "Both" into
// "Component"; "Oval" (3) changes nothing else.
void choose_pad_type(board::PadRecord pad, uint8_t type);
// "Component" 1, "Solder" 2, "Both" 3; "Both" is refused (false, nothing
// changes) for the single-sided types 4, 5 and 6.
bool choose_pad_sides(board::PadRecord pad, uint8_t sides);
// A size as it is stored after an entry: at least 3 mils.
int16_t pad_size_from_entry(uint16_t value);
// The drill byte of an entry: 1 to 255 mils.
uint8_t drill_from_entry(uint16_t value);
// At the end of a size entry: a "Circle" pad is as wide as it is high.
void finish_pad_size_entry(board::PadRecord pad);

}  // namespace library

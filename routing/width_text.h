#pragma once
// A width or clearance as the panels show it: the readout format of the
// current units, "00.000" followed by the inch sign, or "0000.0mm".
#include <cstdint>

namespace routing {

constexpr int kWidthTextChars = 8;  // the longer of the two forms

// Writes the value into `text` (at least kWidthTextChars + 1 bytes) and
// ends it with "$"; the inch form is padded with a blank to the same width.
void format_width_text(char* text, uint16_t mils);

}  // namespace routing

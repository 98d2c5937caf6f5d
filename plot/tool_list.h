#pragma once
// The photo-plotter tool list (Quit > Report > Gerber Tool): every distinct
// flash and line aperture the board needs, written as a tool file with its
// D-codes and left, in the same order, in the aperture table.
#include <cstdint>

namespace plot {

constexpr int kToolListCapacity = 99;

struct Tool {
  uint16_t vertical = 0;  // mils
  uint16_t horizontal = 0;
  char letter = 0;  // 'C' circle, 'R' rectangle, 'O' oval, 'L' line
};
struct ToolList {
  Tool tools[kToolListCapacity];
  int count = 0;
};
ToolList& tool_list();

// The shape code of the aperture table for a tool letter.
uint8_t shape_code_of(char letter);

// Adds a tool unless an identical one is listed; a full list drops it. A new
// tool also goes into the aperture table while it has room; a size above
// 255 mils does not fit its byte fields, so such an aperture is kept as a
// zero-sized "other" entry that no object matches and the pen choice never
// takes (its place, and so the D-codes after it, stay those of the list).
void add_tool(uint16_t vertical, uint16_t horizontal, char letter);

// Empties the list and the aperture table, adds the 8-mil line, then the
// tools of every pad and every track segment in board order (enlarged by
// twice the solder-mask guard when the plot item is the solder mask).
void build_tool_list();

// The tool file's text after the time stamp line: the heading, then one
// line per tool. Sizes of 1,000 mils or more are written in full. Returns
// the number of bytes written into `out` (room for kToolTextBytes).
constexpr int kToolTextBytes = 25 + kToolListCapacity * 32;
int format_tool_list(char* out);

// "Write Photo Plotter Tool File? ": the file in the current directory;
// nothing is built when the name is empty or the file cannot be created.
// True when the file was written.
bool write_tool_file();

}  // namespace plot

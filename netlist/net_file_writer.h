#pragma once
// Quit > Report > Netlist: the board's modules and the net names of their
// pads written as a net file.
#include <cstdint>
#include <string>

#include "platform/dos.h"

namespace netlist {

// "Write Net File? ", a name in the NET directory (the overwrite question
// and a free-space check for 100 bytes), and the file: the time-stamp
// header, one module entry per module in board order, the closing line,
// every line ended by CR LF. False when nothing was written.
bool write_net_file();

// The text the file holds, stamped with `date` and `time`.
std::string net_file_text(const dos::Date& date, const dos::Time& time);

// The 44-byte header line, "({ Time Stamp - 30-DEC-2026     6:05:09 }" and CR LF.
std::string time_stamp_line(const dos::Date& date, const dos::Time& time);

}  // namespace netlist

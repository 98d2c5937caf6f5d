#pragma once
// The 44-byte time stamp line that begins the files the editor writes as
// text (the net file, the photo-plotter tool file):
// "({ Time Stamp - ", the day (3 places, leading zeros blanked), "-", the
// month ("JAN" .. "DEC"), "-", the year, four spaces, the hour (2 places,
// leading zero blanked), ":", minutes, ":", seconds, " }", CR LF.
#include <cstdint>

#include "platform/dos.h"

namespace files {

constexpr int kTimeStampLineBytes = 44;

// The line for a date and time, into `line` (44 bytes, not zero-ended).
void format_time_stamp_line(const dos::Date& date, const dos::Time& time,
                            char line[kTimeStampLineBytes]);
// The line for the system's date and time now.
void time_stamp_line_now(char line[kTimeStampLineBytes]);

}  // namespace files

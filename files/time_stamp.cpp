/*
 * Fills 44 bytes at fixed offsets from a date and a time; no zero is added, so the line must be
 * handled by its length.
 */
#include "files/time_stamp.h"

#include <cstring>

namespace files {
namespace {

constexpr char kMonths[12][4] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// `places` decimal digits of `value` at `out`; the first `blanked` leading
// zeros become blanks (the last digit always stays).
void put_number(char* out, unsigned value, int places, int blanked) {
  // Digits come from the right, so a value too wide for its field loses its high digits and leaves
  // the neighbours intact.
  for (int i = places - 1; i >= 0; --i) {
    out[i] = char('0' + value % 10);
    value /= 10;
  }
  // Day 5 in three places is first 005, then two blanks and 5; hour 0 becomes a blank and 0.
  for (int i = 0; i < blanked && i < places - 1 && out[i] == '0'; ++i) out[i] = ' ';
}

}  // namespace

void format_time_stamp_line(const dos::Date& date, const dos::Time& time,
                            char line[kTimeStampLineBytes]) {
  std::memcpy(line, "({ Time Stamp - ", 16);
  put_number(line + 16, date.day, 3, 2);
  line[19] = '-';
  // A month outside 1 to 12 shows as JAN, keeping the index inside the table.
  const int month = date.month >= 1 && date.month <= 12 ? date.month - 1 : 0;
  std::memcpy(line + 20, kMonths[month], 3);
  line[23] = '-';
  put_number(line + 24, date.year % 10000u, 4, 0);
  std::memcpy(line + 28, "    ", 4);
  put_number(line + 32, time.hour, 2, 1);
  line[34] = ':';
  put_number(line + 35, time.minute, 2, 0);
  line[37] = ':';
  put_number(line + 38, time.second, 2, 0);
  std::memcpy(line + 40, " }\r\n", 4);
}

void time_stamp_line_now(char line[kTimeStampLineBytes]) {
  format_time_stamp_line(dos::get_date(), dos::get_time(), line);
}

}  // namespace files

// The pen-file text reader: pure, so that the fuzzer and the tests call it
// on bytes.
#include <cstring>

#include "plot/pen_file.h"

namespace plot {
namespace {

// A record is a kind, a table number counted from 1 and three values, as in
// "kind,number,value,value,value".
constexpr int kRecordNumbers = 5;
constexpr uint32_t kMaxNumber = 0xFFFF;
constexpr uint8_t kVerticalTab = 0x0B;

bool is_separator(uint8_t c) { return c == ',' || c == '/' || c == ':' || c == kVerticalTab; }
bool is_blank(uint8_t c) { return c == ' ' || c == '\t'; }
bool is_digit(uint8_t c) { return c >= '0' && c <= '9'; }

// One line (without its end): false when it is not a good record.
bool parse_numbers(const uint8_t* p, const uint8_t* end, uint32_t numbers[kRecordNumbers]) {
  int count = 0;
  for (;;) {
    while (p < end && is_blank(*p)) ++p;
    if (p == end || !is_digit(*p)) return false;
    uint32_t value = 0;
    int digits = 0;
    while (p < end && is_digit(*p)) {
      // Leading zeros count towards the digit limit too.
      if (++digits > kPenFileNumberDigits) return false;
      value = value * 10 + uint32_t(*p - '0');
      // Testing after each digit keeps value at 65535 or less, so the next step makes at most
      // 655359 and cannot wrap in 32 bits.
      if (value > kMaxNumber) return false;
      ++p;
    }
    // A sixth number is refused here, before it could be written past the end of the array.
    if (count == kRecordNumbers) return false;
    numbers[count++] = value;
    while (p < end && is_blank(*p)) ++p;
    // A line may end only after a number: a trailing separator goes round the loop again and fails
    // for want of a digit.
    if (p == end) return count == kRecordNumbers;
    // Blanks may surround a separator but do not replace it, so "1 2" is refused.
    if (!is_separator(*p)) return false;
    ++p;
  }
}

// The unit is the kind's distance from the first kind of its group: 0 leaves the value in mils, 1
// and 2 convert it from hundredths and tenths of a millimetre. The limit applies to the converted
// size, which must fit a byte; on failure *out is left alone.
bool size_in_mils(uint32_t kind_unit, uint32_t value, uint8_t* out) {
  uint32_t mils = value;
  if (kind_unit == 1) mils = hundredths_mm_to_mils(value);
  if (kind_unit == 2) mils = tenths_mm_to_mils(value);
  if (mils > 255) return false;
  *out = uint8_t(mils);
  return true;
}

bool apply_record(const uint32_t n[kRecordNumbers], PenTables* t) {
  const uint32_t kind = n[0];
  if (kind >= kPenMils && kind <= kPenTenthsMm) {
    if (n[1] < 1 || n[1] > kPenCount || n[3] > 255 || n[4] > 255) return false;
    Pen& pen = t->pens[n[1] - 1];
    if (!size_in_mils(kind - kPenMils, n[2], &pen.width)) return false;
    pen.speed = uint8_t(n[3]);
    pen.third_value = uint8_t(n[4]);
    return true;
  }
  if (kind >= kApertureMils && kind <= kApertureTenthsMm) {
    if (n[1] < 1 || n[1] > kApertureCount || n[4] > kOvalShape) return false;
    Aperture& a = t->apertures[n[1] - 1];
    if (!size_in_mils(kind - kApertureMils, n[2], &a.vertical)) return false;
    // A failure here leaves the vertical size already stored, which does no harm because t is the
    // working copy of parse_pen_file.
    if (!size_in_mils(kind - kApertureMils, n[3], &a.horizontal)) return false;
    a.shape = uint8_t(n[4]);
    return true;
  }
  return false;
}

}  // namespace

// Returns 0 on success, or the number, counted from 1, of the first bad line. Blank lines and
// lines starting with ";" are skipped but still counted.
uint32_t parse_pen_file(const uint8_t* text, uint32_t size, PenTables* tables) {
  // All records go into a copy, so a bad line leaves the caller's tables untouched, and entries
  // the file does not name keep their earlier values.
  PenTables result = *tables;
  const uint8_t* p = text;
  const uint8_t* const end = text + size;
  uint32_t line = 0;
  while (p < end) {
    ++line;
    const uint8_t* line_end = p;
    while (line_end < end && *line_end != '\n') ++line_end;
    const uint8_t* next = line_end < end ? line_end + 1 : end;
    if (line_end > p && line_end[-1] == '\r') --line_end;
    const uint8_t* first = p;
    while (first < line_end && is_blank(*first)) ++first;
    if (first != line_end && *first != ';') {
      uint32_t numbers[kRecordNumbers] = {};
      if (!parse_numbers(p, line_end, numbers) || !apply_record(numbers, &result)) return line;
    }
    p = next;
  }
  // The count is the number of the last entry with a size, gaps included: with only entries 2 and
  // 5 filled it is 5.
  result.aperture_count = 0;
  for (int i = kApertureCount; i > 0; --i) {
    const Aperture& a = result.apertures[size_t(i - 1)];
    if (a.vertical != 0 || a.horizontal != 0) {
      result.aperture_count = uint8_t(i);
      break;
    }
  }
  result.pen_file_loaded = true;
  *tables = result;
  return 0;
}

}  // namespace plot

/*
 * Reads a drill file as a stream and places one pad for a hit. feed gathers characters into line_
 * across calls and passes each finished line to line, which updates units, tools and position or
 * adds an object to the output. That state carries over from line to line, so units must be set
 * before the tools and coordinates that depend on them. finish must follow the last feed, or a
 * final line without a line end is lost.
 */
#include "import/excellon_reader.h"

#include <algorithm>

#include "import/fixed_point.h"

namespace file_import {

namespace {

constexpr size_t kLineLimit = 4096;

bool starts_with(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

bool is_excellon_header(const uint8_t* text, uint32_t length) {
  uint32_t i = 0;
  while (i < length && (text[i] == ' ' || text[i] == '\r' || text[i] == '\n' || text[i] == '\t'))
    ++i;
  return i + 3 <= length && text[i] == 'M' && text[i + 1] == '4' && text[i + 2] == '8';
}

// CR LF ends a line twice, but the second time line_ is empty and is skipped, so line can rely on
// text[0]. Blanks are removed everywhere, and characters beyond the limit are dropped while the
// line goes on.
bool ExcellonReader::feed(const uint8_t* data, uint32_t length) {
  for (uint32_t k = 0; k < length && !ended_; ++k) {
    const char c = char(data[k]);
    if (c == '\n' || c == '\r') {
      if (!line_.empty()) line(line_);
      line_.clear();
    } else if (c != ' ' && c != '\t' && line_.size() < kLineLimit) {
      line_ += c;
    }
  }
  return !ended_;
}

void ExcellonReader::finish() {
  if (!ended_ && !line_.empty()) line(line_);
  line_.clear();
}

// A coordinate: with a decimal point as it stands; otherwise in the
// format's digits (inch 2.4, metric 3.3), leading or trailing zeros omitted.
int64_t ExcellonReader::coordinate(const std::string& text) const {
  int64_t value = 0;
  int decimals = 0;
  if (text.find('.') != std::string::npos) {
    if (!parse_decimal(text, &value, &decimals)) return 0;
    return fine_from_scaled(value, decimals, metric_);
  }
  const int integers = metric_ ? 3 : 2;
  decimals = metric_ ? 3 : 4;
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (digits < 18) value = value * 10 + (text[i] - '0');
    ++digits;
  }
  digits = std::min(digits, 18);
  // This comes to digits - integers. In inches, 0125 with leading zeros kept has 4 digits, so 2
  // decimals: 1.25 inches. Without that flag it is 125 with 4 decimals, 0.0125 inches.
  if (leading_zeros_kept_) decimals -= integers + decimals - digits;
  // A short number leaves decimals negative, which fine_from_scaled would treat as 0, so the value
  // is scaled up here: 1 becomes 10 with 0 decimals. The bound keeps the multiplication within 64
  // bits.
  for (; decimals < 0; ++decimals)
    if (value < (int64_t(1) << 55)) value *= 10;
  return fine_from_scaled(negative ? -value : value, decimals, metric_);
}

void ExcellonReader::line(const std::string& text) {
  if (text[0] == ';') return;  // a comment
  if (starts_with(text, "M30") || starts_with(text, "M00")) {
    ended_ = true;
    return;
  }
  if (starts_with(text, "INCH") || starts_with(text, "METRIC")) {
    metric_ = text[0] == 'M';
    leading_zeros_kept_ = text.find("LZ") != std::string::npos;
    return;
  }
  if (starts_with(text, "M71")) metric_ = true;
  if (starts_with(text, "M72")) metric_ = false;
  if (text[0] == 'T') {
    size_t k = 1;
    int number = 0;
    while (k < text.size() && text[k] >= '0' && text[k] <= '9')
      number = std::min(number * 10 + (text[k++] - '0'), 9999);
    // With a C the line defines a tool and does not select it; without one it selects. T1C0.035 in
    // inches stores 35,000 fine units for tool 1, converted at once, so a later change of units
    // leaves it alone.
    const size_t c = text.find('C', k);
    if (c != std::string::npos) {
      int64_t value = 0;
      int decimals = 0;
      if (parse_decimal(text.substr(c + 1), &value, &decimals))
        tools_[number] = std::abs(fine_from_scaled(value, decimals, metric_));
    } else {
      tool_ = number;
    }
    return;
  }
  if (text[0] != 'X' && text[0] != 'Y') return;  // G-codes, routing and the rest
  bool hit = false;
  for (size_t k = 0; k < text.size();) {
    const char letter = text[k++];
    const size_t begin = k;
    while (k < text.size() && ((text[k] >= '0' && text[k] <= '9') || text[k] == '.' ||
                               text[k] == '-' || text[k] == '+'))
      ++k;
    // An axis that is not named keeps its last value, so X alone moves along the same Y.
    if (letter == 'X') x_ = coordinate(text.substr(begin, k - begin)), hit = true;
    if (letter == 'Y') y_ = coordinate(text.substr(begin, k - begin)), hit = true;
    if (letter != 'X' && letter != 'Y') break;  // a slot (G85) or another code: no hole
  }
  const auto tool = tools_.find(tool_);
  // The position above is already updated, so a line without a known tool still moves the point
  // that later lines start from.
  if (!hit || tool == tools_.end()) return;
  const int32_t diameter = mils_from_fine(tool->second);
  PlacedObject o{};
  o.y = -mils_from_fine(y_);
  o.x = mils_from_fine(x_);
  // The pad has at least 1 mil. The drill is a single byte, so a tool of 300 mils gives a pad of
  // 300 with a drill of 255.
  o.vertical = o.horizontal = uint16_t(std::clamp<int32_t>(diameter, 1, 32767));
  o.is_pad = 1;
  o.type_or_join = 1;  // circle
  o.drill = uint8_t(std::clamp<int32_t>(diameter, 0, 255));
  o.sides = 3;  // both
  out_.add(o);
}

}  // namespace file_import

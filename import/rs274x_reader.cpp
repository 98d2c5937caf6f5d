/*
 * Turns the text of a Gerber file with a declared format into pads and track points in mils,
 * collected in out_. feed() assembles blocks across pieces and sends those between percent signs
 * to parameter_block() and the others to word_block(). Parameters set the format, unit, apertures
 * and polarity that later words depend on, so the pieces must come in file order. word_block()
 * passes moves, draws and flashes to operate(), which follows the current point at_. finish() must
 * come after the last piece, to complete an open repeat and settle the region width.
 */
#include "import/rs274x_reader.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

#include "import/fixed_point.h"

namespace file_import {

namespace {

constexpr size_t kBlockLimit = 65536;   // longer blocks are not read
constexpr int64_t kRepeatLimit = 4096;  // copies of one step-and-repeat block

// The characters that end a run of block text.
constexpr auto kSpecial = [] {
  std::array<bool, 256> t{};
  for (unsigned char c : {'*', '%', '\r', '\n', '\t', '\0'}) t[c] = true;
  return t;
}();

bool is_letter(char c) { return c >= 'A' && c <= 'Z'; }
bool is_number_char(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.'; }

// Held to 0 to 65,535, so an oversized value does not wrap round to a small one.
uint16_t clamp_mils(int64_t fine) {
  return uint16_t(std::clamp<int64_t>(mils_from_fine(fine), 0, 65535));
}

// Reads the leading digits only and holds the value at 1,000,000, so a long run of digits cannot
// overflow the int.
int small_number(std::string_view text) {
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    v = std::min(v * 10 + (c - '0'), 1'000'000);
  }
  return v;
}

}  // namespace

// Looks for "%FS" in the given text only; a text under three bytes gives false.
bool declares_gerber_format(const uint8_t* text, uint32_t length) {
  for (uint32_t i = 0; i + 2 < length; ++i)
    if (text[i] == '%' && text[i + 1] == 'F' && text[i + 2] == 'S') return true;
  return false;
}

bool Rs274xReader::feed(const uint8_t* data, uint32_t length) {
  uint32_t k = 0;
  while (k < length && !ended_) {
    // A run of ordinary characters goes into the block at once.
    uint32_t run = k;
    while (run < length && !kSpecial[data[run]]) ++run;
    if (run > k) {
      // A block over the limit is cut here and marked, then skipped whole at its "*", so no half
      // command is acted on.
      const uint32_t room = uint32_t(kBlockLimit - std::min(block_.size(), kBlockLimit));
      if (run - k > room) block_too_long_ = true;
      block_.append(reinterpret_cast<const char*>(data + k), std::min(run - k, room));
      k = run;
      continue;
    }
    const char c = char(data[k++]);
    if (c == '%') {
      // The closing percent sign is what ends a macro; until then each block belongs to it.
      if (in_parameter_) open_macro_ = nullptr;
      in_parameter_ = !in_parameter_;
      // Text without a "*" before the percent sign is dropped, so it cannot run into the next
      // block.
      block_.clear();
      block_too_long_ = false;
    } else if (c == '*') {
      if (!block_too_long_) {
        if (in_parameter_) {
          parameter_block(block_);
        } else {
          word_block(block_);
        }
      }
      block_.clear();
      block_too_long_ = false;
    }  // line breaks, tabs and zero bytes are left out
  }
  return !ended_;
}

void Rs274xReader::finish() {
  if (repeating_) close_step_and_repeat();
  uint16_t width = smallest_used_;
  // No flash or plain draw used a sized aperture, so the smallest one defined serves; with none,
  // the width stays 0.
  if (width == 0) {
    for (const auto& [code, a] : apertures_) {
      const uint16_t w = std::min(a.vertical, a.horizontal);
      if (w != 0 && (width == 0 || w < width)) width = w;
    }
  }
  out_.region_width = width;
}

int64_t Rs274xReader::unit_value(int64_t value, int decimals) const {
  return fine_from_scaled(value, decimals, metric_);
}

// A coordinate as the format gives it: integer digits with leading or
// trailing zeros omitted; a number with a decimal point is taken as it is.
int64_t Rs274xReader::coordinate(std::string_view text, bool is_x) const {
  const int integers = is_x ? x_integers_ : y_integers_;
  const int decimals = is_x ? x_decimals_ : y_decimals_;
  if (text.find('.') != std::string_view::npos) {
    int64_t value = 0;
    int d = 0;
    if (!parse_decimal(text, &value, &d)) return 0;
    return unit_value(value, d);
  }
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t value = 0;
  int digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Eighteen digits fit 64 bits; further ones are dropped from the value.
    if (digits < 18) value = value * 10 + (text[i] - '0');
    ++digits;
  }
  digits = std::min(digits, 18);
  int scale = decimals;
  // Here the digits count from the left, so the scale is digits minus integer digits. In a 2.4
  // format "015" has scale 1 and reads 1.5, and "1" has scale -1 and reads 10. With leading zeros
  // omitted the scale stays 4, and "15000" reads 1.5.
  if (trailing_zeros_omitted_) scale = decimals - (integers + decimals - digits);
  if (scale < 0) {  // more digits than the format gives
    for (int k = 0; k < -scale && value < (int64_t(1) << 55); ++k) value *= 10;
    scale = 0;
  }
  return unit_value(negative ? -value : value, scale);
}

void Rs274xReader::word_block(std::string_view block) {
  if (block.starts_with("G04") || block.starts_with("G4")) return;  // a comment
  bool have_x = false, have_y = false, have_i = false, have_j = false;
  // Kept as text until the whole block is read, so a unit or format word anywhere in the block
  // applies to its coordinates.
  std::string_view x_text, y_text, i_text, j_text;
  int op = 0;
  size_t k = 0;
  while (k < block.size()) {
    const char letter = block[k++];
    if (!is_letter(letter)) continue;
    const size_t begin = k;
    while (k < block.size() && is_number_char(block[k])) ++k;
    // A word ends at the first character that cannot belong to a number: G54D10 gives G 54, which
    // changes nothing, and D 10, which selects the aperture.
    const std::string_view number = block.substr(begin, k - begin);
    switch (letter) {
      case 'G': {
        const int g = small_number(number);
        if (g == 1 || g == 2 || g == 3) interpolation_ = g;
        if (g == 74) multi_quadrant_ = false;
        if (g == 75) multi_quadrant_ = true;
        // Closing the stroke at both ends of a region makes the next outline start with its own
        // unjoined point.
        if (g == 36) region_ = true, stroke_open_ = false;
        if (g == 37) region_ = false, stroke_open_ = false;
        if (g == 70) metric_ = false;
        if (g == 71) metric_ = true;
        if (g == 90) incremental_ = false;
        if (g == 91) incremental_ = true;
        break;
      }
      case 'D': {
        const int d = small_number(number);
        // Codes from 10 up select an aperture and 1 to 3 are operations. A new aperture starts a
        // new stroke, since the width may change.
        if (d >= 10) {
          aperture_ = d;
          stroke_open_ = false;
        } else if (d >= 1 && d <= 3) {
          op = d;
        }
        break;
      }
      case 'M': {
        const int m = small_number(number);
        if (m == 0 || m == 2 || m == 30) ended_ = true;
        break;
      }
      case 'X':
        have_x = true, x_text = number;
        break;
      case 'Y':
        have_y = true, y_text = number;
        break;
      case 'I':
        have_i = true, i_text = number;
        break;
      case 'J':
        have_j = true, j_text = number;
        break;
      default:
        break;
    }
  }
  // An end word cancels its whole block, coordinates included.
  if (ended_) return;
  const bool has_coordinates = have_x || have_y || have_i || have_j;
  // Coordinates without a D-code repeat the last operation, so X100D01* followed by X200* draws
  // twice.
  if (op == 0 && has_coordinates) op = last_op_;
  if (op == 0) return;
  last_op_ = op;
  operate(op, have_x, have_y, have_x ? coordinate(x_text, true) : 0,
          have_y ? coordinate(y_text, false) : 0, have_i ? coordinate(i_text, true) : 0,
          have_j ? coordinate(j_text, false) : 0);
}

void Rs274xReader::add_point(FinePoint p, uint8_t join, uint16_t width, bool region) {
  PlacedObject o{};
  // The file's Y runs upwards and the board's downwards, hence the sign.
  o.y = -mils_from_fine(p.y);
  o.x = mils_from_fine(p.x);
  o.vertical = o.horizontal = width;
  o.is_pad = 0;
  o.type_or_join = join;
  o.region_stroke = region ? 1 : 0;
  out_.add(o);
}

void Rs274xReader::stroke_to(FinePoint to, uint16_t width, bool region) {
  // The first segment of a stroke also places its start, unjoined; later ones add only their end.
  // Three connected draws thus give four points.
  if (!stroke_open_) add_point(at_, 0, width, region);
  add_point(to, 1, width, region);
  stroke_open_ = true;
}

void Rs274xReader::operate(int op, bool have_x, bool have_y, int64_t x, int64_t y, int64_t i,
                           int64_t j) {
  FinePoint to = at_;
  if (incremental_) {
    // An axis missing from the block comes in as 0 and adds nothing; in the absolute case below it
    // keeps its old value.
    to.x = clamp_fine(at_.x + x), to.y = clamp_fine(at_.y + y);
  } else {
    if (have_x) to.x = x;
    if (have_y) to.y = y;
  }
  const auto found = apertures_.find(aperture_);
  const ApertureDefinition* a = found != apertures_.end() ? &found->second : nullptr;
  if (op == 2 || (op != 1 && op != 3)) {
    at_ = to;
    stroke_open_ = false;
    return;
  }
  // Clear polarity, a flash inside a region and an unknown aperture outside one draw nothing, but
  // the current point still moves so that later coordinates stay right. A region needs no
  // aperture.
  if (clear_ || (op == 3 && (region_ || a == nullptr)) || (op == 1 && !region_ && a == nullptr)) {
    at_ = to;
    stroke_open_ = false;  // nothing drawn: the board has no negative copper
    return;
  }
  if (op == 3) {
    PlacedObject o{};
    o.y = -mils_from_fine(to.y);
    o.x = mils_from_fine(to.x);
    o.vertical = a->vertical, o.horizontal = a->horizontal;
    o.is_pad = 1;
    o.type_or_join = a->pad_type;
    out_.add(o);
    const uint16_t w = std::min(a->vertical, a->horizontal);
    // Flashes count towards the smallest aperture as draws do; size 0 is left out because 0 here
    // means none yet.
    if (w != 0 && (smallest_used_ == 0 || w < smallest_used_)) smallest_used_ = w;
    at_ = to;
    stroke_open_ = false;
    return;
  }
  // A draw: width of a round or square aperture its size, other shapes
  // their smaller side; region outlines get theirs at the end.
  const uint16_t width = a != nullptr ? std::min(a->vertical, a->horizontal) : 0;
  // Region outlines do not count, since their own width is derived from this value.
  if (!region_ && width != 0 && (smallest_used_ == 0 || width < smallest_used_))
    smallest_used_ = width;
  if (interpolation_ == 1) {
    stroke_to(to, width, region_);
  } else {
    // With signed offsets this is the centre; it also stays in force if no candidate below fits.
    FinePoint centre{at_.x + i, at_.y + j};
    if (!multi_quadrant_) {
      // Single quadrant: the offsets are unsigned; the centre is the one of
      // the four that lies as far from both ends.
      int64_t best = -1;
      // A candidate must turn the right way and span at most 90 degrees (a dot product not below
      // 0). From (10, 0) to (0, 10) with G03 and I 10, J 0, the centres tried are (0, 0) and (20,
      // 0). The first has cross product 100 and dot product 0 and is taken; the second has -100
      // and is passed over.
      for (int sx = -1; sx <= 1; sx += 2) {
        for (int sy = -1; sy <= 1; sy += 2) {
          const FinePoint c{at_.x + sx * std::abs(i), at_.y + sy * std::abs(j)};
          const int64_t ax = at_.x - c.x, ay = at_.y - c.y, bx = to.x - c.x, by = to.y - c.y;
          const int64_t cross = ax * by - ay * bx;
          const bool turns_right = interpolation_ == 2 ? cross <= 0 : cross >= 0;
          if (!turns_right || ax * bx + ay * by < 0) continue;
          const int64_t miss =
              std::abs(integer_sqrt(ax * ax + ay * ay) - integer_sqrt(bx * bx + by * by));
          if (best < 0 || miss < best) best = miss, centre = c;
        }
      }
    }
    arc_points_.clear();
    if (!multi_quadrant_ && at_.x == to.x && at_.y == to.y) {
      arc_points_.push_back(to);  // a single-quadrant arc is never a full circle
    } else {
      flatten_arc(at_, to, centre, interpolation_ == 2, &arc_points_);
    }
    for (const FinePoint& p : arc_points_) stroke_to(p, width, region_);
  }
  // Moved last, because the stroke and the arc above take the old point as their start.
  at_ = to;
}

void Rs274xReader::parameter_block(const std::string& block) {
  // While a macro is open its blocks are stored unread, even those that look like parameters; they
  // are evaluated when an aperture uses the macro.
  if (open_macro_ != nullptr) {
    open_macro_->primitives.push_back(block);
    return;
  }
  if (block.size() < 2) return;
  const std::string code = block.substr(0, 2);
  if (code == "FS") {
    // FSLAX24Y24 reads L and A up to the first axis letter, then two integer digits and four
    // decimals for each axis.
    size_t k = 2;
    for (; k < block.size() && block[k] != 'X' && block[k] != 'Y'; ++k) {
      if (block[k] == 'T') trailing_zeros_omitted_ = true;
      if (block[k] == 'L') trailing_zeros_omitted_ = false;
      if (block[k] == 'I') incremental_ = true;
      if (block[k] == 'A') incremental_ = false;
    }
    for (; k + 2 < block.size(); ++k) {
      const char c = block[k];
      if ((c != 'X' && c != 'Y') || block[k + 1] < '0' || block[k + 1] > '9' ||
          block[k + 2] < '0' || block[k + 2] > '9')
        continue;
      (c == 'X' ? x_integers_ : y_integers_) = block[k + 1] - '0';
      (c == 'X' ? x_decimals_ : y_decimals_) = block[k + 2] - '0';
    }
  } else if (code == "MO") {
    if (block.compare(2, 2, "MM") == 0) metric_ = true;
    if (block.compare(2, 2, "IN") == 0) metric_ = false;
  } else if (code == "AD") {
    define_aperture(block);
  } else if (code == "AM") {
    // Defining a name again replaces its primitives. open_macro_ points at this entry, so the
    // entry must stay in place until the percent sign.
    ApertureMacro& m = macros_[block.substr(2)];
    m.name = block.substr(2);
    m.primitives.clear();
    open_macro_ = &m;
  } else if (code == "LP") {
    // Whatever is not C counts as dark.
    clear_ = block.size() > 2 && block[2] == 'C';
    stroke_open_ = false;
  } else if (code == "SR") {
    // A new SR ends the one before it, so its copies are made before the start mark and counts
    // change. A bare SR has counts of 1 and only ends the repeat.
    if (repeating_) close_step_and_repeat();
    int32_t nx = 1, ny = 1;
    int64_t step_i = 0, step_j = 0;
    for (size_t k = 2; k < block.size(); ++k) {
      const char c = block[k];
      size_t e = k + 1;
      while (e < block.size() && is_number_char(block[e])) ++e;
      const std::string_view number = std::string_view(block).substr(k + 1, e - k - 1);
      int64_t value = 0;
      int decimals = 0;
      const bool ok = parse_decimal(number, &value, &decimals);
      if (c == 'X' && ok) nx = std::max(1, small_number(number));
      if (c == 'Y' && ok) ny = std::max(1, small_number(number));
      if (c == 'I' && ok) step_i = unit_value(value, decimals);
      if (c == 'J' && ok) step_j = unit_value(value, decimals);
      k = e - 1;
    }
    // Multiplied in 64 bits, as each count may be 1,000,000. Above the limit the block stays drawn
    // once.
    if (int64_t(nx) * ny > 1 && int64_t(nx) * ny <= kRepeatLimit) {
      repeating_ = true;
      // Objects from this index on belong to the block to be repeated.
      repeat_start_ = out_.objects.size();
      repeat_x_ = nx, repeat_y_ = ny, repeat_i_ = step_i, repeat_j_ = step_j;
    }
  }
  // TF, TA, TO, TD attributes, IP, LN and the rest are skipped.
}

void Rs274xReader::define_aperture(const std::string& block) {
  // ADD<code><template>[,<modifier>X<modifier>...]
  size_t k = 2;
  if (k >= block.size() || block[k] != 'D') return;
  ++k;
  const size_t digits = k;
  while (k < block.size() && block[k] >= '0' && block[k] <= '9') ++k;
  if (k == digits) return;
  // ADD11R,0.060X0.040 gives code 11, name R and two modifiers.
  const int code = small_number(std::string_view(block).substr(digits, k - digits));
  const size_t comma = block.find(',', k);
  const std::string name =
      block.substr(k, comma == std::string::npos ? std::string::npos : comma - k);
  std::vector<int64_t> modifiers;  // fine units, except for macro parameters
  std::vector<int64_t> raw;        // the unit x 10^6, for macros
  if (comma != std::string::npos) {
    size_t m = comma + 1;
    while (m <= block.size() && modifiers.size() < 64) {
      size_t e = m;
      while (e < block.size() && block[e] != 'X') ++e;
      int64_t value = 0;
      int decimals = 0;
      if (parse_decimal(block.substr(m, e - m), &value, &decimals)) {
        modifiers.push_back(unit_value(value, decimals));
        // A plain number times 10^6, without the unit: 0.05 becomes 50,000. The product needs 128
        // bits before it is divided and clamped.
        __int128 v = __int128(value) * 1'000'000;
        for (int d = 0; d < decimals; ++d) v /= 10;
        raw.push_back(int64_t(std::clamp<__int128>(v, -(__int128(1) << 50), __int128(1) << 50)));
      } else {
        // An unreadable modifier holds its place as 0, so those after it keep their positions.
        modifiers.push_back(0);
        raw.push_back(0);
      }
      m = e + 1;
    }
  }
  auto mod = [&modifiers](size_t i) { return i < modifiers.size() ? std::abs(modifiers[i]) : 0; };
  ApertureDefinition a{1, 0, 0};
  // A polygon becomes a round pad of its first modifier, the outer diameter. Hole modifiers are
  // not used for any shape.
  if (name == "C" || name == "P") {
    a.pad_type = 1;
    a.vertical = a.horizontal = clamp_mils(mod(0));
  } else if (name == "R" || name == "O") {
    a.pad_type = name == "R" ? 2 : 3;
    // The first modifier is the X size and the second the Y size; a lone one gives a square.
    a.horizontal = clamp_mils(mod(0));
    a.vertical = clamp_mils(modifiers.size() > 1 ? mod(1) : mod(0));
  } else {
    const auto macro = macros_.find(name);
    // With an unknown macro, or one whose extent cannot be found, the code gets no new definition;
    // if it had none before, its draws and flashes place nothing.
    if (macro == macros_.end()) return;
    int64_t half_w = 0, half_h = 0;
    if (!macro_extent(macro->second, raw, &half_w, &half_h)) return;
    // A macro is reduced to a rectangular pad of twice its half extents; its inner shape is not
    // kept.
    a.pad_type = 2;
    a.horizontal = clamp_mils(unit_value(std::min<int64_t>(2 * half_w, int64_t(1) << 52), 6));
    a.vertical = clamp_mils(unit_value(std::min<int64_t>(2 * half_h, int64_t(1) << 52), 6));
  }
  apertures_[code] = a;
}

// Copies the objects since repeat_start_ to every other place of the grid. For 3 by 2 that is five
// copies, as the first place is already drawn.
void Rs274xReader::close_step_and_repeat() {
  repeating_ = false;
  // Fixed before copying, so the copies are not copied again.
  const size_t end = out_.objects.size();
  for (int32_t iy = 0; iy < repeat_y_; ++iy) {
    for (int32_t ix = 0; ix < repeat_x_; ++ix) {
      if (ix == 0 && iy == 0) continue;
      // The whole distance is converted at once, so rounding does not add up: with a step of 33.4
      // mils the place three steps on lies at 100, not 99.
      const int32_t dx = mils_from_fine(clamp_fine(repeat_i_ * ix));
      const int32_t dy = -mils_from_fine(clamp_fine(repeat_j_ * iy));
      for (size_t k = repeat_start_; k < end && !out_.overflow; ++k) {
        // Taken by value, because add() may move the vector's storage.
        PlacedObject o = out_.objects[k];
        o.x += dx, o.y += dy;
        out_.add(o);
      }
    }
  }
}

}  // namespace file_import

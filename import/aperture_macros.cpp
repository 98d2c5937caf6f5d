/*
 * Works out how far a macro's shape reaches from the flash point. macro_extent goes through the
 * primitives in order: an assignment changes the variables that later primitives see, while a
 * shape has its modifiers evaluated by Expression and goes as rectangles to add_rectangle, which
 * widens one shared Box. Values, rotations and vertex counts alike are integers scaled by 10^6, so
 * a plain 1 is held as 1,000,000. Unreadable text yields zeros or is skipped rather than stopping
 * the work.
 */
#include "import/aperture_macros.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "import/fixed_point.h"

namespace file_import {

namespace {

constexpr int64_t kUnit = 1'000'000;  // values are the file's unit x 10^6
constexpr int64_t kValueLimit = int64_t(1) << 50;
constexpr size_t kVariableLimit = 100;

// Sums and products are formed in 128 bits and cut to the limit here, so the result fits 64 bits
// with room for the few additions made later.
int64_t clamp_value(__int128 v) {
  return int64_t(v > kValueLimit ? kValueLimit : v < -kValueLimit ? -kValueLimit : v);
}

// Arithmetic expressions of macro modifiers: numbers, $n, + - x X / and
// parentheses, evaluated in fixed point.
class Expression {
 public:
  Expression(std::string_view text, const std::vector<int64_t>& variables)
      : text_(text), variables_(variables) {}
  int64_t evaluate() {
    const int64_t v = sum(0);
    return v;
  }

 private:
  // Past the end this gives 0, which is no operator or digit, so the loops below stop there
  // without a length check of their own.
  char peek() const { return pos_ < text_.size() ? text_[pos_] : 0; }
  // Precedence comes from the nesting: sum calls product, product calls factor, and a parenthesis
  // in factor calls sum again. 1+2x3 is therefore 7.
  int64_t sum(int depth) {
    int64_t v = product(depth);
    while (peek() == '+' || peek() == '-') {
      const char op = text_[pos_++];
      const int64_t w = product(depth);
      v = clamp_value(op == '+' ? __int128(v) + w : __int128(v) - w);
    }
    return v;
  }
  int64_t product(int depth) {
    int64_t v = factor(depth);
    while (peek() == 'x' || peek() == 'X' || peek() == '/') {
      const char op = text_[pos_++];
      const int64_t w = factor(depth);
      if (op == '/') {
        // Both operands carry the factor 10^6, so a quotient is multiplied by it and a product
        // divided by it: 1/4 is 1,000,000 x 1,000,000 / 4,000,000 = 250,000. Division by zero
        // gives 0.
        v = w == 0 ? 0 : clamp_value(__int128(v) * kUnit / w);
      } else {
        v = clamp_value(__int128(v) * w / kUnit);
      }
    }
    return v;
  }
  int64_t factor(int depth) {
    // Signs and parentheses both raise the depth, so a long run of them ends here instead of using
    // up the stack.
    if (depth > 32) return 0;
    const char c = peek();
    if (c == '-' || c == '+') {
      ++pos_;
      const int64_t v = factor(depth + 1);
      return c == '-' ? -v : v;
    }
    if (c == '(') {
      ++pos_;
      const int64_t v = sum(depth + 1);
      if (peek() == ')') ++pos_;
      return v;
    }
    if (c == '$') {
      ++pos_;
      // n stops at 1000, so a long run of digits cannot overflow; $0 and numbers beyond the known
      // variables read as 0.
      size_t n = 0;
      while (peek() >= '0' && peek() <= '9')
        n = std::min<size_t>(n * 10 + size_t(text_[pos_++] - '0'), 1000);
      return n >= 1 && n <= variables_.size() ? variables_[n - 1] : 0;
    }
    const size_t begin = pos_;
    while ((peek() >= '0' && peek() <= '9') || peek() == '.') ++pos_;
    int64_t value = 0;
    int decimals = 0;
    if (!parse_decimal(text_.substr(begin, pos_ - begin), &value, &decimals)) {
      if (pos_ < text_.size()) ++pos_;  // an unknown character is stepped over
      return 0;
    }
    // 1.25 arrives as 125 with 2 decimals: 125,000,000 divided twice by 10 is 1,250,000. Up to 18
    // digits may come in, hence the 128 bits.
    __int128 v = __int128(value) * kUnit;
    for (int i = 0; i < decimals; ++i) v /= 10;
    return clamp_value(v);
  }

  std::string_view text_;
  // Borrowed like the text, so an Expression must not outlive either; macro_extent uses each one
  // within a single statement.
  const std::vector<int64_t>& variables_;
  size_t pos_ = 0;
};

std::vector<std::string_view> split_commas(std::string_view text) {
  std::vector<std::string_view> parts;
  size_t begin = 0;
  // The extra step past the end closes the last part. Empty parts are kept, so modifiers keep
  // their positions, and even an empty text gives one part.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ',') {
      parts.push_back(text.substr(begin, i - begin));
      begin = i + 1;
    }
  }
  return parts;
}

struct Box {
  bool any = false;
  int64_t x_min = 0, x_max = 0, y_min = 0, y_max = 0;
};

// Adds the rectangle (x0..x1, y0..y1) turned by `rotation` degrees about
// the flash point: exactly for quarter turns, by its bounding circle
// otherwise.
void add_rectangle(Box* box, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t rotation) {
  // -90 degrees becomes 270, which is three quarter turns below.
  int64_t r = rotation / kUnit % 360;
  if (r < 0) r += 360;
  const bool quarter = rotation % kUnit == 0 && r % 90 == 0;
  const int64_t xs[2] = {std::min(x0, x1), std::max(x0, x1)};
  const int64_t ys[2] = {std::min(y0, y1), std::max(y0, y1)};
  int64_t reach = 0;
  for (int64_t x : xs) {
    for (int64_t y : ys) {
      int64_t px = x, py = y;
      if (quarter) {
        for (int64_t t = 0; t < r / 90; ++t) {
          const int64_t old = px;
          // A quarter turn counter-clockwise takes (x, y) to (-y, x).
          px = -py, py = old;
        }
      } else {
        const int64_t ux =
            std::min<int64_t>(std::abs(x) / 1000, int64_t(1) << 30);  // squares in range
        const int64_t uy = std::min<int64_t>(std::abs(y) / 1000, int64_t(1) << 30);
        // A corner at 3 and 4 units gives 3000 and 4000, a root of 5000 and a reach of 5001 x 1000
        // = 5,001,000.
        reach = std::max(reach, (integer_sqrt(ux * ux + uy * uy) + 1) * 1000);
        continue;
      }
      if (!box->any) {
        box->any = true;
        box->x_min = box->x_max = px;
        box->y_min = box->y_max = py;
      }
      box->x_min = std::min(box->x_min, px), box->x_max = std::max(box->x_max, px);
      box->y_min = std::min(box->y_min, py), box->y_max = std::max(box->y_max, py);
    }
  }
  // Rotation 0 counts as a quarter turn case, so this call does not recurse again.
  if (!quarter) add_rectangle(box, -reach, -reach, reach, reach, 0);
}

}  // namespace

bool macro_extent(const ApertureMacro& macro, const std::vector<int64_t>& parameters,
                  int64_t* half_width, int64_t* half_height) {
  // A copy, because assignments may change or add variables while the caller's parameters must
  // stay as given.
  std::vector<int64_t> variables = parameters;
  Box box;
  for (const std::string& primitive : macro.primitives) {
    if (primitive.empty() || primitive[0] == '0') continue;  // a comment
    if (primitive[0] == '$') {                               // $n=expression
      const size_t equals = primitive.find('=');
      if (equals == std::string::npos) continue;
      const size_t n = size_t(std::atoi(primitive.c_str() + 1));
      if (n < 1 || n > kVariableLimit) continue;
      // The slot must exist before the store below; numbers skipped on the way are filled with 0.
      if (variables.size() < n) variables.resize(n, 0);
      variables[n - 1] =
          Expression(std::string_view(primitive).substr(equals + 1), variables).evaluate();
      continue;
    }
    const std::vector<std::string_view> parts = split_commas(primitive);
    std::vector<int64_t> m;
    for (size_t i = 1; i < parts.size() && i < 64; ++i)
      m.push_back(Expression(parts[i], variables).evaluate());
    // Index 0 is the value after the primitive code. Modifiers left out read as 0, so a missing
    // rotation means none.
    auto at = [&m](size_t i) { return i < m.size() ? m[i] : 0; };
    const int code = std::atoi(std::string(parts[0]).c_str());
    switch (code) {
      case 1: {  // circle: exposure, diameter, centre x, y
        if (at(0) == 0) break;
        const int64_t r = std::abs(at(1)) / 2;
        add_rectangle(&box, at(2) - r, at(3) - r, at(2) + r, at(3) + r, at(4));
        break;
      }
      case 2:
      case 20: {  // vector line: exposure, width, start x, y, end x, y, rotation
        if (at(0) == 0) break;
        const int64_t h = std::abs(at(1)) / 2;
        add_rectangle(&box, std::min(at(2), at(4)) - h, std::min(at(3), at(5)) - h,
                      std::max(at(2), at(4)) + h, std::max(at(3), at(5)) + h, at(6));
        break;
      }
      case 21: {  // centre line: exposure, width, height, centre x, y, rotation
        if (at(0) == 0) break;
        const int64_t w = std::abs(at(1)) / 2, h = std::abs(at(2)) / 2;
        add_rectangle(&box, at(3) - w, at(4) - h, at(3) + w, at(4) + h, at(5));
        break;
      }
      case 4: {  // outline: exposure, vertices, x0, y0, ..., rotation
        if (at(0) == 0) break;
        // The count is scaled too: 4,000,000 means 4 vertices. The start point is repeated at the
        // end, so k runs from 0 to 4, the points sit at 2 to 11 and the rotation at 12.
        const int64_t count = std::clamp<int64_t>(at(1) / kUnit, 0, 30);
        for (int64_t k = 0; k <= count; ++k) {
          const int64_t x = at(size_t(2 + 2 * k)), y = at(size_t(3 + 2 * k));
          add_rectangle(&box, x, y, x, y, at(size_t(4 + 2 * count)));
        }
        break;
      }
      case 5: {  // polygon: exposure, vertices, centre x, y, diameter, rotation
        if (at(0) == 0) break;
        const int64_t r = std::abs(at(4)) / 2;
        add_rectangle(&box, at(2) - r, at(3) - r, at(2) + r, at(3) + r, at(5));
        break;
      }
      case 6:
      case 7: {  // moire and thermal: centre x, y, outer diameter, ...
        // These two have no exposure modifier, so the centre is at 0 and 1.
        const int64_t r = std::abs(at(2)) / 2;
        add_rectangle(&box, at(0) - r, at(1) - r, at(0) + r, at(1) + r, 0);
        break;
      }
      default:
        break;
    }
  }
  // The extent counts from the flash point, not from the middle of the box: x from 1 to 3 units
  // gives a half width of 3. On false the outputs stay untouched.
  if (!box.any) return false;
  *half_width = std::max(std::abs(box.x_min), std::abs(box.x_max));
  *half_height = std::max(std::abs(box.y_min), std::abs(box.y_max));
  return true;
}

}  // namespace file_import

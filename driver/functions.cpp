// Function numbers to operations: each handler takes its arguments from the
// pushed words and returns DX:AX.
#include "functions.h"

#include <bit>
#include <cstring>

#include "areas.h"
#include "driver_state.h"
#include "lifecycle.h"
#include "lines.h"
#include "pixels.h"
#include "shapes.h"
#include "text.h"

namespace grdrva {

namespace {
// The arguments after the function number, as the caller's words in the
// host's byte order; words the caller did not push read as 0.
struct Args {
  const void* words;
  int count;
  uint16_t word(int i) const {
    // Lets a handler read an optional argument without checking the count itself.
    if (i >= count) return 0;
    uint16_t w;
    std::memcpy(&w, static_cast<const uint8_t*>(words) + 2 * i, 2);
    return w;
  }
  int16_t num(int i) const { return int16_t(word(i)); }
  // The segment is pushed first, so word i is the segment and word i + 1 the offset.
  dos::FarPtr ptr(int i) const { return {word(i + 1), word(i)}; }
};

constexpr int kLastFunction = 92;
constexpr int kCallList = 92;

// Odd numbers are refused. 26 and 72 pass although dispatch does nothing for them, so a call list
// runs on past them.
bool known_function(int number) { return number >= 0 && number <= kLastFunction && number % 2 == 0; }

// Declared ahead because dispatch and run_call_list call each other; the list runner refuses
// function 92, which keeps that to one level.
uint32_t run_call_list(dos::FarPtr list, uint16_t words);

void store_word(dos::FarPtr at, uint16_t value) {
  if (uint8_t* p = dos::linear(at, 2)) dos::poke16(p, value);
}

// The sum is cut back to 16 bits, so a position moved past the range wraps.
void move_by(int16_t dx, int16_t dy) {
  Point& p = state().position;
  p = {int16_t(p.x + dx), int16_t(p.y + dy)};
}

void restore_kept() {
  DriverState& s = state();
  if (!s.kept.valid) return;
  // Goes through the setters so that the hardware colour, divisor table and clip box follow. The
  // draw function and single-colour mode are not part of the kept state, so the colour is mapped
  // under the mode now in force. The kept state stays valid and can be put back again.
  const KeptState k = s.kept;
  set_logical_colour(k.logical_colour);
  set_divisor(k.divisor);
  s.position = k.position;
  set_window(k.window.x1, k.window.y1, k.window.x2, k.window.y2);
  set_origin(k.origin.x, k.origin.y);
}

void end_single_colour(uint8_t function) {
  DriverState& s = state();
  s.draw_function = function;
  s.single_colour = false;
  // The hardware colour was worked out under single-colour mode, so it has to be mapped again once
  // the flag is off.
  set_logical_colour(s.logical_colour);
}

// The variants of 42/44 leave out the end point at small divisors, so that
// a figure of joined lines touches every joint once.
LineStyle variant_style() { return state().divisor > 2 ? LineStyle::kSolid : LineStyle::kOpenEnd; }

// Runs one call whose number has already passed known_function. A 16-bit result fills the low
// word, AX; only 58 and 92 return a full 32-bit value. Handlers without a result return 0.
uint32_t dispatch(int number, const Args& a) {
  DriverState& s = state();
  switch (number) {
    case 0:
      return initialise(a.ptr(0), a.num(2), a.ptr(3));
    case 2:
      close_graphics();
      return 0;
    case 4:
      draw_identification();
      return 0;
    case 6:
      // These are the highest coordinates, 639 and 349, not the width and height.
      store_word(a.ptr(0), uint16_t(kScreenMaxX));
      store_word(a.ptr(2), uint16_t(kScreenMaxY));
      return 0;
    case 8:
      set_origin(a.num(0), a.num(1));
      return 0;
    case 10:
      set_window(a.num(0), a.num(1), a.num(2), a.num(3));
      return 0;
    case 12:
      draw_rectangle(a.num(0), a.num(1), a.num(2), a.num(3), RectOp::kClear);
      return 0;
    case 14:
      draw_rectangle(a.num(0), a.num(1), a.num(2), a.num(3), RectOp::kInvert);
      return 0;
    case 16:
      save_area(a.num(0), a.num(1), a.num(2), a.num(3));
      return 0;
    case 18:
      restore_area();
      return 0;
    case 20:
      // There is one slot, not a stack: a second push replaces the first.
      s.kept = {s.logical_colour, s.divisor, s.position, s.window, s.origin, true};
      return 0;
    case 22:
      restore_kept();
      return 0;
    case 24:
      draw_grid_dots(a.num(0), a.num(1), a.num(2));
      return 0;
    case 26:
      return 0;
    case 28:
      text_cursor(a.num(0) != 0, a.num(1), a.num(2));
      return 0;
    case 30:
      set_divisor(a.num(0));
      return 0;
    case 32:
      return uint16_t(s.divisor);
    case 34:
      // Compared unsigned, so a negative word is also out of range; such a call leaves the colour
      // as it was.
      if (a.word(0) <= 15) set_logical_colour(uint8_t(a.word(0)));
      return 0;
    case 36:
      return s.logical_colour;
    case 38:
      s.position = {a.num(0), a.num(1)};
      return 0;
    case 40:
      move_by(a.num(0), a.num(1));
      return 0;
    case 42:
      draw_line(a.num(0), a.num(1), a.num(2), a.num(3), LineStyle::kSolid);
      return 0;
    case 44:
      draw_line_by(a.num(0), a.num(1), LineStyle::kSolid);
      return 0;
    case 46:
      draw_line(a.num(0), a.num(1), a.num(2), a.num(3), variant_style());
      return 0;
    case 48:
      draw_line_by(a.num(0), a.num(1), variant_style());
      return 0;
    case 50:
      draw_grid_dots(a.num(0), 0, 0);
      return 0;
    case 52:
      draw_bitmap(a.ptr(0), a.num(2), a.num(3), a.num(4), a.num(5));
      return 0;
    case 54:
      // Words 2 and 3 are a displacement: the position moves first and stays moved, and the text
      // starts at the new point.
      move_by(a.num(2), a.num(3));
      draw_text(a.ptr(0), s.position.x, s.position.y, 1);
      return 0;
    case 56:
      draw_text(a.ptr(0), a.num(2), a.num(3), 1);
      return 0;
    case 58:
      // The buffer begins at offset 0, so DX carries the segment and AX is 0: segment 0x2000 gives
      // 0x20000000. Without a buffer both are 0.
      return s.work_segment == 0 ? 0 : uint32_t(s.work_segment) << 16;
    case 60:
      screen_dump(a.ptr(0), a.num(2), a.num(3));
      return 0;
    case 62:
      // timer_tick counts this down to 0 and stops there, so a caller can set a delay here and
      // poll function 64.
      s.tick_counter = a.word(0);
      return 0;
    case 64:
      return s.tick_counter;
    case 66:
      // The flag must be set before the colour is mapped again: every logical colour but 0 then
      // becomes 15, and with XOR drawing the same figure twice restores what was there.
      s.single_colour = true;
      s.draw_function = kFunctionXor;
      set_logical_colour(s.logical_colour);
      return 0;
    case 68:
      end_single_colour(kFunctionXor);
      return 0;
    case 70:
      end_single_colour(kFunctionOr);
      return 0;
    case 72:
      return 0;
    case 74:
      draw_line_by(a.num(0), a.num(1), LineStyle::kDashed);
      return 0;
    case 76:
      draw_line(a.num(0), a.num(1), a.num(2), a.num(3), LineStyle::kDashed);
      return 0;
    case 78:
      // The displaced point is only passed on; the current position is not moved here, unlike in
      // 54 and 82.
      draw_ellipse(int16_t(s.position.x + a.num(0)), int16_t(s.position.y + a.num(1)), a.num(2),
                   a.num(3), a.num(4) != 0);
      return 0;
    case 80:
      draw_ellipse(a.num(0), a.num(1), a.num(2), a.num(3), a.num(4) != 0);
      return 0;
    case 82:
      move_by(a.num(2), a.num(3));
      draw_text(a.ptr(0), s.position.x, s.position.y, a.num(4));
      return 0;
    case 84:
      draw_text(a.ptr(0), a.num(2), a.num(3), a.num(4));
      return 0;
    case 86:
      draw_thick_line(s.position.x, s.position.y, int16_t(s.position.x + a.num(0)),
                      int16_t(s.position.y + a.num(1)), a.num(2), a.num(3));
      return 0;
    case 88:
      draw_thick_line(a.num(0), a.num(1), a.num(2), a.num(3), a.num(4), a.num(5));
      return 0;
    case 90:
      draw_rectangle(a.num(0), a.num(1), a.num(2), a.num(3), RectOp::kFill);
      return 0;
    case kCallList:
      return run_call_list(a.ptr(0), a.word(2));
  }
  return 0;
}

// Lines, thick lines, ellipses and the colour with all their words: what
// dispatch() does with them, without its checks for words left out. False
// for any other call.
bool run_frequent_call(uint16_t number, const uint8_t* words, int count) {
  // Reads without a bounds check, so each case must test the exact count before its first use. A
  // call with another count returns false and goes to dispatch, where left-out words read as 0.
  auto num = [words](int i) {
    int16_t v;
    std::memcpy(&v, words + 2 * i, 2);
    return v;
  };
  switch (number) {
    case 34:
      if (count != 1) return false;
      if (uint16_t(num(0)) <= 15) set_logical_colour(uint8_t(num(0)));
      return true;
    case 42:
    case 46:
      if (count != 4) return false;
      draw_line(num(0), num(1), num(2), num(3), number == 42 ? LineStyle::kSolid : variant_style());
      return true;
    case 80:
      if (count != 5) return false;
      draw_ellipse(num(0), num(1), num(2), num(3), num(4) != 0);
      return true;
    case 88:
      if (count != 6) return false;
      // A width up to 1 is a thin line, as draw_thick_line draws it.
      if (num(4) <= 1) {
        draw_line(num(0), num(1), num(2), num(3), LineStyle::kSolid);
        return true;
      }
      draw_thick_line(num(0), num(1), num(2), num(3), num(4), num(5));
      return true;
    default:
      return false;
  }
}

// The calls of a list in order; stops at a call that does not fit in the
// list, an unknown function or a list inside the list.
uint32_t run_call_list(dos::FarPtr list, uint16_t words) {
  // The length is widened before doubling, as up to 65535 words make more bytes than 16 bits hold.
  const uint8_t* at = dos::linear(list, uint32_t(words) * 2);
  if (at == nullptr) return 0;
  constexpr int kMostWords = 16;
  uint16_t call[kMostWords];
  uint32_t ran = 0;
  for (uint32_t i = 0; i < words;) {
    const uint16_t count = dos::peek16(at + 2 * i);
    // The count covers the function number and arguments but not itself. In a list of 10 words at
    // i = 6, a count of 3 just fits (6 + 1 + 3 = 10) and a count of 4 ends the run. A count of 0
    // would leave no function number to read.
    if (count == 0 || count > kMostWords || i + 1 + count > words) break;
    const uint8_t* first = at + 2 * (i + 1);
    const uint16_t number = dos::peek16(first);
    if (!known_function(number) || number == kCallList) break;
    if constexpr (std::endian::native == std::endian::little) {
      // The list's little-endian words are the host's: read in place, the
      // calls a redraw makes most straight from the list.
      if (!run_frequent_call(number, first + 2, count - 1))
        dispatch(number, Args{first + 2, count - 1});
    } else {
      // Args reads words in the host's order, so a big-endian host needs them converted first; the
      // limit of 16 words keeps them inside `call`.
      for (uint16_t k = 0; k < count; ++k) call[k] = dos::peek16(first + 2 * k);
      dispatch(number, Args{call + 1, count - 1});
    }
    ++ran;
    // One extra word for the count: a call of 3 words moves on by 4.
    i += 1u + count;
  }
  return ran;
}
}  // namespace

uint32_t function_entry(const uint16_t* words, int count) {
  if (words == nullptr || count < 1) return 0;
  const uint16_t number = words[0];
  if (!known_function(number)) return 0;
  const uint32_t result = dispatch(number, Args{words + 1, count - 1});
  // Runs once per entry, after dispatch, so all the calls of a list share a single ending.
  end_drawing_operations();
  return result;
}

}  // namespace grdrva

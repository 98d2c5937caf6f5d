// Start of graphics and return to text.
#include "lifecycle.h"

#include <algorithm>

#include "driver_state.h"
#include "platform/bios.h"
#include "platform/dos.h"

namespace grdrva {

namespace {
// Takes the machine into EGA graphics and back. initialise obtains the memory, hooks the timer
// tick and switches the mode, recording the old vector, mode and page that close_graphics later
// puts back. The work buffer outlives a close and is reused by the next start, while the divisor
// table is freed and allocated anew.
constexpr uint8_t kTimerTickVector = 0x1C;
constexpr uint16_t kWorkBufferParagraphs = 1024;
// The table covers the relative coordinates of a whole screen width at the
// largest divisor, within one 64 KB block.
constexpr int32_t kMaxTableEntries = 32767;

void store_status(dos::FarPtr at, uint16_t status) {
  if (uint8_t* p = dos::linear(at)) *p = uint8_t(status);
}
}  // namespace

uint32_t timer_tick(const uint16_t*, int) {
  DriverState& s = state();
  // Stops at 0 instead of wrapping to 65535.
  if (s.tick_counter != 0) --s.tick_counter;
  if (!s.previous_tick_vector.is_null()) dos::far_call(s.previous_tick_vector, nullptr, 0);
  return 0;
}

uint16_t initialise(dos::FarPtr status, int16_t max_divisor, dos::FarPtr buffer_segment) {
  DriverState& s = state();
  // A repeated start must not hook the timer again: the saved vector would then be our own
  // routine, and timer_tick would call itself without end.
  if (s.initialised) {
    s.draw_function = kFunctionOr;
    s.single_colour = false;
    set_logical_colour(s.logical_colour);
    store_status(status, dos::kOk);
    return dos::kOk;
  }
  uint16_t largest = 0;
  if (s.work_segment == 0) {
    const uint16_t error = dos::allocate(kWorkBufferParagraphs, &s.work_segment, &largest);
    if (error != dos::kOk) {
      s.work_segment = 0;
      store_status(status, error);
      return error;
    }
  }
  if (max_divisor > 1 && s.table_segment == 0) {
    const int32_t entries =
        std::min<int32_t>(int32_t(kScreenMaxX + 1) * max_divisor, kMaxTableEntries);
    // Two bytes an entry, rounded up to 16-byte paragraphs: a largest divisor of 10 gives 6400
    // entries, 12800 bytes, 800 paragraphs.
    const uint16_t paragraphs = uint16_t((entries * 2 + 15) / 16);
    const uint16_t error = dos::allocate(paragraphs, &s.table_segment, &largest);
    if (error != dos::kOk) {
      s.table_segment = 0;
      store_status(status, error);
      return error;
    }
    s.table_entries = uint16_t(entries);
    // No valid divisor is 0, so scale leaves the table alone until it is filled.
    s.table_divisor = 0;
  }
  if (uint8_t* p = dos::linear(buffer_segment, 2)) dos::poke16(p, s.work_segment);

  s.previous_tick_vector = dos::get_vector(kTimerTickVector);
  dos::set_vector(kTimerTickVector, s.tick_entry);
  uint8_t columns = 0;
  bios::get_video_mode(&s.previous_mode, &columns, &s.previous_page);
  bios::set_video_mode(bios::kEgaMode);

  s.draw_function = kFunctionOr;
  s.single_colour = false;
  // Assigned directly, since set_divisor would return early when the divisor is already 1 and
  // leave a new table unfilled; build_divisor_table below fills it.
  s.divisor = 1;
  s.position = {};
  set_origin(0, 0);
  set_window(0, 0, kScreenMaxX, kScreenMaxY);
  set_logical_colour(s.logical_colour);
  // The mode switch has replaced the picture, so the old backup must not be copied onto it.
  s.text_cursor.shown = false;
  build_divisor_table();
  s.initialised = true;
  store_status(status, dos::kOk);
  return dos::kOk;
}

void close_graphics() {
  DriverState& s = state();
  if (!s.initialised) return;
  dos::set_vector(kTimerTickVector, s.previous_tick_vector);
  bios::set_video_mode(s.previous_mode);
  bios::set_active_page(s.previous_page);
  bios::set_cursor_position(s.previous_page, 0, 0);
  if (s.table_segment != 0) {
    dos::free_block(s.table_segment);
    s.table_segment = 0;
    s.table_entries = 0;
    s.table_divisor = 0;
  }
  s.text_cursor.shown = false;
  s.initialised = false;
}

}  // namespace grdrva

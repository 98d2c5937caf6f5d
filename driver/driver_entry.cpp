// The driver's start routine: gives back the memory it does not need,
// announces itself, and fills in the driver link.
#include "driver_state.h"
#include "functions.h"
#include "lifecycle.h"
#include "platform/dos.h"
#include "platform/program_file.h"

namespace {
// The driver keeps the first kilobyte of its load block; the rest goes back.
constexpr uint16_t kResidentParagraphs = 64;
constexpr uint16_t kLinkValue = 11;
constexpr char kNotice[] = "\r\nEGA graphics driver GRDRVA   V3.10    5-APR-88\r\n$";
}  // namespace

PCB_PROGRAM_START {
  const uint16_t segment = dos::current_code_segment();
  uint16_t largest = 0;
  dos::resize(segment, kResidentParagraphs, &largest);
  dos::print_string(kNotice);

  grdrva::reset_state();
  grdrva::DriverState& s = grdrva::state();
  s.tick_entry = dos::register_far_proc(segment, grdrva::timer_tick);
  const dos::FarPtr entry = dos::register_far_proc(segment, grdrva::function_entry);

  if (count >= 2) {
    if (uint8_t* link = dos::linear(words[0], words[1], 6)) {
      dos::poke16(link, kLinkValue);
      dos::poke16(link + 2, entry.offset);
      dos::poke16(link + 4, entry.segment);
    }
  }
  return 0;
}

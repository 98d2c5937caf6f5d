/*
 * Locates the data segment from the program prefix and turns offsets in it into pointers.
 */
#include "shell/program_data.h"

#include "platform/dos.h"

namespace shell {

uint16_t data_segment() { return uint16_t(dos::psp_segment() + kDataSegmentAfterPsp); }

uint8_t* data_at(uint16_t offset, uint32_t count) {
  return dos::linear(data_segment(), offset, count);
}

}  // namespace shell

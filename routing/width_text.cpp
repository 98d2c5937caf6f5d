/*
 * Turns mils into fixed-width text by copying a template and letting the shell's formatter fill in
 * the digits from position 0.
 */
#include "routing/width_text.h"

#include <cstring>

#include "shell/number_fields.h"
#include "shell/readout.h"

namespace routing {

void format_width_text(char* text, uint16_t mils) {
  if (shell::readout_settings().millimetres) {
    // Nine bytes take in the "$" but not the literal's closing zero.
    std::memcpy(text, "0000.0mm$", 9);
    shell::format_mm_field(text, 0, mils);
  } else {
    std::memcpy(text, "00.000\" $", 9);
    shell::format_inch_field(text, 0, mils);
  }
}

}  // namespace routing

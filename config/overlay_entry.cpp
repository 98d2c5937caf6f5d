// BRDCONF.OVL: asks in text mode which display adapter is in use, puts the
// matching driver file name and the fixed directory names into a working copy
// of the stored configuration, turns its 1-based layer numbers into 0-based
// ones and copies it to the editor's configuration area.
#include <cstring>

#include "config/configuration_area.h"
#include "config/overlay_image.h"
#include "platform/dos.h"
#include "platform/far.h"
#include "platform/program_file.h"

namespace config {
namespace {

// The overlay parameter block the editor passes.
constexpr uint16_t kParamVersion = 0;
constexpr uint16_t kParamConfigureFlag = 2;
constexpr uint16_t kParamAreaOffset = 3;
constexpr uint16_t kParamAreaSegment = 5;
constexpr uint16_t kParamBytes = 7;

constexpr char kLineEnd[] = "\r\n";
constexpr char kVersionError[] =
    "\r\n<<<ERROR>>> This overlay is not compatible with Tarvo/PCB\r\n\r\n";
constexpr char kAdapterMenu[] =
    "\r\n\r\n"
    "A - 640 X 350   EGA   16 color\r\n"
    "B - 640 X 480   VGA   16 color\r\n"
    "    (Consult Tarvo for other Display Drivers)\r\n\r\n\r\n\r\n"
    "Enter Letter to select the Display Adapter to be used ->";

// The image, once in the file (see overlay_image.h for why it is not const).
constinit OverlayImage g_overlay_image = make_overlay_image();
uint8_t g_working_copy[kConfigurationBytes];

void write_text(const char* text) {
  uint16_t written = 0;
  dos::write(dos::kStdout, text, uint16_t(std::strlen(text)), &written);
}

// Index into the driver list of the adapter the user picks: A = 0, B = 1.
// Other keys are read and ignored; an extended key's second byte is taken
// too, so it cannot be mistaken for a letter.
int read_adapter_choice() {
  for (;;) {
    uint8_t key = dos::flush_and_read_no_echo();
    if (key == 0) {
      dos::read_char_no_echo();
      continue;
    }
    if (key >= 'a' && key <= 'z') key = uint8_t(key - 'a' + 'A');
    if (key == 'A') return 0;
    if (key == 'B') return 1;
  }
}

void decrement(uint8_t* layer) { *layer = uint8_t(*layer - 1); }

}  // namespace
}  // namespace config

// The overlay entry: words [segment, offset] of the overlay parameter block.
// Returns FFFF when the configuration was delivered, 0 on a version mismatch.
PCB_PROGRAM_START {
  using namespace config;
  if (count < 2) return 0;
  const uint8_t* params = dos::linear(words[0], words[1], kParamBytes);
  if (params == nullptr || dos::peek16(params + kParamVersion) != kInterfaceVersion) {
    write_text(kVersionError);
    return 0;
  }
  const uint8_t configure_flag = params[kParamConfigureFlag];

  std::memcpy(g_working_copy, g_overlay_image.data() + kStoredConfigurationOffset,
              kConfigurationBytes);
  ConfigurationArea work{g_working_copy};

  write_text(kAdapterMenu);
  const int choice = read_adapter_choice();
  write_text(kLineEnd);

  std::memcpy(work.at(kDisplayDriverName),
              g_overlay_image.data() + kDriverListOffset + choice * kDriverEntryBytes,
              kDriverEntryBytes);

  work.set_text(kDriverDirectory, "DRIVER\\");
  work.set_text(kModuleDirectory, "MODULE\\");
  work.set_text(kDesignDirectory, "DESIGN\\");
  work.set_text(kNetDirectory, "NET\\");
  work.set_text(kStrategyDirectory, "STRATEGY\\");

  work.set_byte(kSecondPassStrategy, 2);
  work.set_byte(kBackupCount, 0);

  decrement(work.at(kWorkingLayers));
  decrement(work.at(kWorkingLayers) + 1);
  for (int i = 0; i < kNetPatternRecordCount; ++i) {
    decrement(work.net_pattern_field(i, net_pattern::kFirstLayer));
    decrement(work.net_pattern_field(i, net_pattern::kSecondLayer));
  }
  decrement(work.at(kLayerCount));

  const uint16_t area_offset = dos::peek16(params + kParamAreaOffset);
  const uint16_t area_segment = dos::peek16(params + kParamAreaSegment);
  if (uint8_t* area = dos::linear(area_segment, area_offset, kConfigurationBytes)) {
    std::memcpy(area, g_working_copy, kConfigurationBytes);
  }

  if (configure_flag & 1) write_text(kLineEnd);
  return 0xFFFF;
}

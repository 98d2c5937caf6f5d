// The configuration overlay, loaded from the workspace and called the way the
// editor calls it at start-up.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "config/configuration_area.h"
#include "config/overlay_image.h"
#include "platform/dos.h"
#include "platform/far.h"
#include "platform/machine.h"

namespace {

constexpr uint8_t kUntouched = 0xEE;

constexpr char kAdapterDialogue[] =
    "\r\n\r\n"
    "A - 640 X 350   EGA   16 color\r\n"
    "B - 640 X 480   VGA   16 color\r\n"
    "    (Consult Tarvo for other Display Drivers)\r\n\r\n\r\n\r\n"
    "Enter Letter to select the Display Adapter to be used ->"
    "\r\n";

// A headless machine whose key script is used up ends the process with
// status 0 when the program waits for a key; inside the overlay call that is
// a failure, not a pass.
bool g_in_call = false;
void fail_if_ended_in_call() {
  if (g_in_call) {
    std::fputs("the overlay waited for a key after the script was used up\n", stderr);
    std::_Exit(1);
  }
}

struct OverlayRun {
  uint32_t result = 0;
  std::string output;
  std::vector<uint8_t> area;
};

// Starts a headless machine in the workspace with `keys` typed, loads
// BRDCONF.OVL, calls it with a parameter block naming a configuration area
// filled with kUntouched, and returns what it printed and left in the area.
OverlayRun run_overlay(const std::string& keys, uint16_t version, uint8_t configure_flag) {
  std::filesystem::current_path(PCB_WORKSPACE);
  machine::Options options;
  options.headless = true;
  options.keys = keys;
  machine::start(options);

  OverlayRun run;
  uint16_t overlay = 0, data = 0, largest = 0;
  EXPECT_EQ(dos::resize(dos::psp_segment(), 0x100, &largest), dos::kOk);
  EXPECT_EQ(dos::allocate(2048, &overlay, &largest), dos::kOk);
  EXPECT_EQ(dos::allocate(0x60, &data, &largest), dos::kOk);
  EXPECT_EQ(dos::load_overlay("BRDCONF.OVL", overlay), dos::kOk);
  uint8_t* area = dos::linear(data, 0, config::kConfigurationBytes);
  std::memset(area, kUntouched, config::kConfigurationBytes);
  // The parameter block lies after the area, as in the editor's data.
  constexpr uint16_t kBlock = 0x590;
  uint8_t* block = dos::linear(data, kBlock, 7);
  dos::poke16(block, version);
  block[2] = configure_flag;
  dos::poke16(block + 3, 0);
  dos::poke16(block + 5, data);

  std::atexit(fail_if_ended_in_call);
  testing::internal::CaptureStdout();
  g_in_call = true;
  run.result = dos::far_call(dos::FarPtr{0, overlay}, {data, kBlock});
  g_in_call = false;
  run.output = testing::internal::GetCapturedStdout();
  run.area.assign(area, area + config::kConfigurationBytes);
  return run;
}

// The configuration area as the overlay must deliver it for adapter A: every
// stored value at its offset (layers already 0-based), the names the overlay
// sets, and zero everywhere else.
std::vector<uint8_t> expected_area() {
  std::vector<uint8_t> a(config::kConfigurationBytes, 0);
  auto put = [&](uint16_t at, std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) a[at++] = b;
  };
  auto text = [&](uint16_t at, const char* s) { std::memcpy(&a[at], s, std::strlen(s)); };
  put(0, {7, 8, 14, 2, 1, 5, 14, 6, 6, 9, 7, 3, 5, 0});
  put(16, {4, 2, 1, 6, 3, 5, 7, 6, 4, 2, 9, 5, 3, 14, 7, 6});
  put(32, {8, 0, 0});
  for (int i = 1; i < 16; ++i) put(uint16_t(32 + 3 * i), {10, 0, 0});
  put(80, {8, 8, 3});
  put(464, {0, 1});
  put(480, {15, 15, 20});
  put(496, {15, 50, 45, 40, 35, 100, 50, 20, 50, 0, 0, 2, 0});
  for (int i = 0; i < 16; ++i)
    put(uint16_t(512 + 26 * i + 16), {15, 45, 15, 15, 20, 0, 1, 0, 0, 0});
  text(928, "DRIVER\\");
  text(992, "GRDRVA.DRV");
  text(1040, "MODULE\\");
  text(1104, "DESIGN\\");
  text(1184, "NET\\");
  text(1264, "STRATEGY\\");
  put(1408, {1, 1, 0, 0x80, 0x25, 0, 8, 0, 0, 0, 0});
  return a;
}

// Catches a stored value at the wrong offset, a stray non-zero byte, a layer
// number left 1-based, or a directory or driver name not set.
TEST(ConfigurationOverlay, DeliversTheStoredConfiguration) {
  const OverlayRun run = run_overlay("A", 0x1000, 0);
  EXPECT_EQ(run.result, 0xFFFFu);
  const std::vector<uint8_t> want = expected_area();
  ASSERT_EQ(run.area.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(int(run.area[i]), int(want[i])) << "offset " << i;
  }
}

struct DialogueCase {
  const char* name;
  const char* keys;
  uint8_t configure_flag;
  const char* driver;
  bool final_line_end;
};

void PrintTo(const DialogueCase& c, std::ostream* os) { *os << c.name; }

class OverlayDialogue : public testing::TestWithParam<DialogueCase> {};

// Catches a wrong text or line end in the dialogue, lower case not taken as
// upper case, a key other than A/B accepted (an extended key's scan code F8 =
// 42 hex, "B", must not count), and the final line end written without bit 0
// of the configure flag or left out with it.
TEST_P(OverlayDialogue, ChoosesTheDriverAndWritesTheExactText) {
  const DialogueCase& c = GetParam();
  const OverlayRun run = run_overlay(c.keys, 0x1000, c.configure_flag);
  EXPECT_EQ(run.result, 0xFFFFu);
  EXPECT_EQ(run.output, std::string(kAdapterDialogue) + (c.final_line_end ? "\r\n" : ""));
  char name[17] = {};
  std::memcpy(name, &run.area[config::kDisplayDriverName.offset], 16);
  EXPECT_STREQ(name, c.driver);
  for (int i = int(std::strlen(c.driver)); i < 16; ++i) {
    EXPECT_EQ(run.area[config::kDisplayDriverName.offset + i], 0) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OverlayDialogue,
    testing::Values(DialogueCase{"UpperA", "A", 0x00, "GRDRVA.DRV", false},
                    DialogueCase{"LowerA", "a", 0x00, "GRDRVA.DRV", false},
                    DialogueCase{"LowerBConfigure", "b", 0xFF, "GRDRVB.DRV", true},
                    DialogueCase{"OthersIgnored", "x1 {ESC}{ENTER}B", 0x01, "GRDRVB.DRV", true},
                    DialogueCase{"ExtendedIgnored", "{F8}c{F7}a", 0xFE, "GRDRVA.DRV", false}),
    [](const testing::TestParamInfo<DialogueCase>& p) { return std::string(p.param.name); });

// Catches a version mismatch that still copies, prints the wrong text or
// reports success.
TEST(ConfigurationOverlay, OtherVersionIsRefusedAndCopiesNothing) {
  const OverlayRun run = run_overlay("A", 0x0FFF, 0xFF);
  EXPECT_EQ(run.result, 0u);
  EXPECT_EQ(run.output, "\r\n<<<ERROR>>> This overlay is not compatible with Tarvo/PCB\r\n\r\n");
  for (size_t i = 0; i < run.area.size(); ++i) ASSERT_EQ(run.area[i], kUntouched) << i;
}

// Catches an image whose first instruction does not jump over the data, a
// stored block that does not start at byte 6 with 1-based layers, or a
// driver list entry with the wrong name or width.
TEST(OverlayImage, HeaderStoredBlockAndDriverList) {
  constexpr config::OverlayImage image = config::make_overlay_image();
  EXPECT_EQ(image[0], 0xE9);
  EXPECT_EQ(3 + (image[1] | (image[2] << 8)), int(image.size()));
  EXPECT_EQ(image[3], 0x2B);
  EXPECT_EQ(image[4], 0x01);
  EXPECT_EQ(image[5], 0x00);
  const uint8_t* stored = image.data() + 6;
  EXPECT_EQ(stored[0], 7);    // grid dots colour
  EXPECT_EQ(stored[464], 1);  // working layers, 1-based
  EXPECT_EQ(stored[465], 2);
  EXPECT_EQ(stored[512 + 26 * 15 + 22], 2);  // last net pattern record's second layer
  EXPECT_EQ(stored[1408], 2);                // two layers
  EXPECT_EQ(stored[992], 0);                 // no driver until one is chosen
  EXPECT_EQ(stored[507], 0);                 // pass-two strategy set only by the overlay
  const char* drivers = reinterpret_cast<const char*>(image.data() + config::kDriverListOffset);
  EXPECT_STREQ(drivers, "GRDRVA.DRV");
  EXPECT_STREQ(drivers + 16, "GRDRVB.DRV");
  EXPECT_EQ(config::kDriverListOffset + 32, int(image.size()));
}

}  // namespace

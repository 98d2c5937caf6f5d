// Options, video modes and teletype, screenshots and the end of a run.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "case_name.h"
#include "headless_machine.h"
#include "platform/bios.h"
#include "platform/ega.h"
#include "platform/src/internal.h"
#include "platform/src/text_screen.h"
#include "png_decode.h"

namespace {

struct OptionsRow {
  std::vector<const char*> args;
  bool ok;
  bool headless, mouse;
  std::string keys, screenshot, events;
  std::vector<std::string> tail;
};
void PrintTo(const OptionsRow& row, std::ostream* os) {
  for (const char* a : row.args) *os << a << ' ';
}

class ParseOptions : public ::testing::TestWithParam<OptionsRow> {};

// Catches options leaking into the command tail, tail words taken as
// options, and bad options accepted.
TEST_P(ParseOptions, SplitsMachineOptionsFromTheTail) {
  const OptionsRow& row = GetParam();
  std::vector<char*> argv = {const_cast<char*>("pcbedit")};
  for (const char* a : row.args) argv.push_back(const_cast<char*>(a));
  machine::Options options;
  options.keys = "unchanged on failure";
  ::testing::internal::CaptureStderr();
  const bool ok = machine::parse_options(int(argv.size()), argv.data(), &options);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  ASSERT_EQ(ok, row.ok);
  if (!ok) {
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(options.keys, "unchanged on failure");
    return;
  }
  EXPECT_EQ(options.headless, row.headless);
  EXPECT_EQ(options.mouse, row.mouse);
  EXPECT_EQ(options.keys, row.keys);
  EXPECT_EQ(options.screenshot, row.screenshot);
  EXPECT_EQ(options.events, row.events);
  EXPECT_EQ(options.tail, row.tail);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ParseOptions,
    ::testing::Values(
        OptionsRow{{}, true, false, true, "", "", "", {}},
        OptionsRow{{"--headless", "--no-mouse", "board.pcb", "/c"},
                   true,
                   true,
                   false,
                   "",
                   "",
                   "",
                   {"board.pcb", "/c"}},
        OptionsRow{{"x", "--keys", "ab{F1}", "--screenshot", "s.png", "--events", "e.txt"},
                   true,
                   false,
                   true,
                   "ab{F1}",
                   "s.png",
                   "e.txt",
                   {"x"}},
        OptionsRow{
            {"--headless", "--", "--keys", "-x"}, true, true, true, "", "", "", {"--keys", "-x"}},
        OptionsRow{{"--keys"}, false}, OptionsRow{{"--colour"}, false},
        OptionsRow{{"--keys-file", "/no/such/file"}, false}),
    test_support::PrintedName());

// Catches a keys file whose contents are not taken as the script.
TEST(ParseOptionsFile, KeysFileIsRead) {
  const auto file = test_machine::scratch_folder() / "keys.txt";
  { std::ofstream(file) << "a{ENTER}\nb"; }
  const std::string path = file.string();
  char* argv[] = {const_cast<char*>("pcbedit"), const_cast<char*>("--keys-file"),
                  const_cast<char*>(path.c_str())};
  machine::Options options;
  ASSERT_TRUE(machine::parse_options(3, argv, &options));
  EXPECT_EQ(options.keys, "a{ENTER}\nb");
}

// Catches teletype controls handled wrongly: carriage return, line feed,
// backspace, wrapping, scrolling, and the echo on standard output.
TEST(Teletype, WritesTheTextScreenAndEchoes) {
  machine::start(test_machine::headless());
  ::testing::internal::CaptureStdout();
  for (char c : std::string("xyz\rA\bB\r\n")) bios::write_teletype(uint8_t(c));
  for (int i = 0; i < 81; ++i) bios::write_teletype('0' + i % 10);  // wraps onto row 2
  EXPECT_EQ(::testing::internal::GetCapturedStdout().substr(0, 9), "xyz\rA\bB\r\n");
  EXPECT_EQ(text_screen::cell(0, 0).character, 'B');
  EXPECT_EQ(text_screen::cell(0, 1).character, 'y');
  EXPECT_EQ(text_screen::cell(1, 79).character, '9');
  EXPECT_EQ(text_screen::cell(2, 0).character, '0');
  for (int i = 0; i < 23; ++i) bios::write_teletype('\n');  // row 0 scrolls off
  EXPECT_EQ(text_screen::cell(0, 79).character, '9');
  EXPECT_EQ(text_screen::cell(0, 0).character, '0');
  EXPECT_EQ(text_screen::cell(1, 0).character, '0');
  EXPECT_EQ(text_screen::cell(24, 0).character, ' ');
}

// Catches mode changes that are not logged in hex, do not clear, or report
// the wrong mode back.
TEST(VideoMode, ModeChangesAreLoggedAndReported) {
  const auto events = test_machine::scratch_folder() / "events.txt";
  machine::start(test_machine::headless("", events.string()));
  bios::write_teletype('Q');
  bios::set_video_mode(bios::kEgaMode);
  uint8_t mode = 0, columns = 0, page = 9;
  bios::get_video_mode(&mode, &columns, &page);
  EXPECT_EQ(mode, 0x10);
  EXPECT_EQ(columns, 80);
  EXPECT_EQ(page, 0);
  bios::set_video_mode(bios::kTextMode);
  EXPECT_EQ(text_screen::cell(0, 0).character, ' ');
  EXPECT_EQ(test_machine::read_text(events), "mode 10\nmode 3\n");
}

// The screenshot in `file`, decoded; a file that does not decode fails the test.
test_support::DecodedPng read_screenshot(const std::filesystem::path& file) {
  test_support::DecodedPng png;
  std::string why;
  EXPECT_TRUE(test_support::decode_png(test_machine::read_text(file), &png, &why)) << why;
  return png;
}

uint8_t png_pixel(const test_support::DecodedPng& png, int x, int y) {
  return png.pixels[size_t(y) * size_t(png.width) + size_t(x)];
}

// Catches a broken PNG (signature, checksums, block lengths) and a text
// screen that is not drawn into the screenshot.
TEST(Screenshot, TextModeShowsTheTextScreen) {
  machine::start(test_machine::headless());
  bios::write_teletype('H');
  const auto file = test_machine::scratch_folder() / "text.png";
  ASSERT_TRUE(machine::write_screenshot(file.string()));
  const test_support::DecodedPng png = read_screenshot(file);
  EXPECT_EQ(png.width, 640);
  EXPECT_EQ(png.height, 350);
  EXPECT_EQ(png.colour_type, 3);
  ASSERT_EQ(png.pixels.size(), 350u * 640u);
  int lit_in_first_cell = 0, lit_elsewhere = 0;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) {
      const uint8_t c = png_pixel(png, x, y);
      if (c == 0) continue;
      EXPECT_EQ(c, text_screen::kNormalAttribute);
      (x < 8 && y < 14 ? lit_in_first_cell : lit_elsewhere)++;
    }
  EXPECT_GT(lit_in_first_cell, 10);
  EXPECT_EQ(lit_elsewhere, 0);
  // Palette entry 7 is the adapter's light grey.
  ASSERT_GE(png.palette.size(), 8u);
  EXPECT_EQ(png.palette[7], ega::palette_rgb(7));
}

// Catches a graphics-mode screenshot that does not show the EGA planes.
TEST(Screenshot, GraphicsModeShowsThePlanes) {
  machine::start(test_machine::headless());
  bios::set_video_mode(bios::kEgaMode);
  ega::write(0, 0xF0);  // power-on registers: colour 15 into all four planes
  const auto file = test_machine::scratch_folder() / "ega.png";
  ASSERT_TRUE(machine::write_screenshot(file.string()));
  const test_support::DecodedPng png = read_screenshot(file);
  ASSERT_EQ(png.pixels.size(), 350u * 640u);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(png_pixel(png, x, 0), x < 4 ? ega::pixel(0, 0) : 0) << x;
  EXPECT_NE(png_pixel(png, 0, 0), 0);
}

// Catches an end of run that skips the screenshot or the exit event, or
// exits with the wrong status.
TEST(Finish, WritesScreenshotAndExitEvent) {
  const auto dir = test_machine::scratch_folder();
  machine::Options options = test_machine::headless("", (dir / "events.txt").string());
  options.screenshot = (dir / "end.png").string();
  machine::start(options);
  EXPECT_EXIT(machine::finish(3), ::testing::ExitedWithCode(3), "");
  EXPECT_EQ(test_machine::read_text(dir / "events.txt"), "exit 3\n");
  EXPECT_EQ(read_screenshot(dir / "end.png").width, 640);
}

// Catches a headless run that ends on a mere keyboard check instead of only
// when the program waits.
TEST(Finish, CheckingForAKeyNeverEndsTheRun) {
  machine::start(test_machine::headless());
  uint16_t code = 0;
  EXPECT_FALSE(bios::check_key(&code));
  EXPECT_FALSE(machine::close_requested());
  EXPECT_EXIT(machine::wait_for_input(), ::testing::ExitedWithCode(0), "");
}

}  // namespace

// Macros across runs of the editor: one run captures a macro and writes it
// to a file, the next reads the file and plays the macro by its key; and
// the List screen.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "editor_run.h"

namespace {

const std::string kStart = "A {ENTER}";  // adapter, opening screen, no board
constexpr int kMessageRowTop = 330;      // the last text row lies below this
const uint32_t kYellow = e2e::ega_rgb(14);

std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool has_event(const e2e::Run& run, const std::string& line) {
  for (const std::string& e : run.events)
    if (e == line) return true;
  return false;
}

// Yellow pixels in the x range of the last text row.
int yellow_on_message_row(const e2e::Screen& s, int x_from, int x_to) {
  int n = 0;
  for (int y = kMessageRowTop; y < s.height; ++y)
    for (int x = x_from; x < x_to; ++x) n += s.at(x, y) == kYellow;
  return n;
}

// Catches a capture that records the wrong keys or misses the message, a
// macro file that is not the raw definitions, and a read or a playback that
// does not give the screen that typing the same key gives.
TEST(MacroRuns, CapturedWrittenReadAndPlayed) {
  const std::string workspace = e2e::make_workspace();
  const e2e::Run capture =
      e2e::run_editor(workspace, kStart + "mc{F2}{ENTER}'OK'z{^END}{ESC}mwMYMAC{ENTER}{ESC}");
  EXPECT_EQ(capture.status, 0);
  EXPECT_EQ(file_bytes(workspace + "/MYMAC"), "{F2}='OK'z{}");

  const e2e::Run played = e2e::run_editor(workspace, kStart + "mrMYMAC{ENTER}{ESC}{F2}");
  const e2e::Run typed = e2e::run_editor(e2e::make_workspace(), kStart + "z");
  ASSERT_FALSE(played.screen.empty());
  ASSERT_EQ(played.screen.rgb.size(), typed.screen.rgb.size());
  // The same picture above the message row: the Zoom list is open.
  const size_t above = size_t(kMessageRowTop) * size_t(played.screen.width);
  EXPECT_TRUE(std::equal(played.screen.rgb.begin(), played.screen.rgb.begin() + above,
                         typed.screen.rgb.begin()));
  EXPECT_EQ(played.screen.at(4, 40), e2e::ega_rgb(4));  // the list's frame
  // The message "OK" in columns 1 and 2 of the last row, nothing else there.
  EXPECT_GT(yellow_on_message_row(played.screen, 8, 24), 0);
  EXPECT_EQ(yellow_on_message_row(played.screen, 24, played.screen.width), 0);
  EXPECT_EQ(yellow_on_message_row(typed.screen, 0, typed.screen.width), 0);
}

// Ink in text row `row` of a text-mode screen (14-pixel rows) at or right
// of pixel `x_from`.
bool text_row_ink(const e2e::Screen& s, int row, int x_from) {
  for (int y = 14 * row; y < 14 * row + 14; ++y)
    for (int x = x_from; x < s.width; ++x)
      if (s.at(x, y) != 0) return true;
  return false;
}

// Catches List not leaving graphics, names missing or on the wrong lines,
// and a return to graphics that does not restore the board and the list.
TEST(MacroRuns, ListShowsTheBoundKeysInTextMode) {
  const std::string two = kStart + "mc{F2}{ENTER}{^END}mc{F10}{ENTER}{^END}m";
  const e2e::Run listing = e2e::run_editor(e2e::make_workspace(), two + "l");
  EXPECT_TRUE(has_event(listing, "mode 3"));
  const e2e::Screen& s = listing.screen;
  ASSERT_FALSE(s.empty());
  EXPECT_FALSE(text_row_ink(s, 0, 0));
  EXPECT_TRUE(text_row_ink(s, 1, 0));  // "{F2}"
  EXPECT_FALSE(text_row_ink(s, 1, 32));
  EXPECT_TRUE(text_row_ink(s, 2, 32));  // "{F10}" is five wide
  EXPECT_FALSE(text_row_ink(s, 2, 40));
  EXPECT_TRUE(text_row_ink(s, 3, 216));  // "Type Any Key to Continue ... "
  EXPECT_FALSE(text_row_ink(s, 4, 0));

  const e2e::Run back = e2e::run_editor(e2e::make_workspace(), two + "lx");
  const e2e::Run never_listed = e2e::run_editor(e2e::make_workspace(), two);
  ASSERT_FALSE(back.screen.empty());
  EXPECT_EQ(back.screen.rgb, never_listed.screen.rgb);
}

}  // namespace

// Net files on an editor machine: the writer's bytes, a round trip that
// restores every net, stamps that match, modules fetched from the library,
// the reader's messages and their keys, the route clean-up, and the limits
// of the net buffer and the module buffer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "board/board_buffers.h"
#include "board/board_walk.h"
#include "netlist/compile.h"
#include "netlist/net_buffer.h"
#include "netlist/net_file_reader.h"
#include "netlist/net_file_writer.h"
#include "netlist_boards.h"
#include "netlist_fixture.h"
#include "platform/bios.h"
#include "shell/cursor_view.h"
#include "shell/editor_fixture.h"

namespace {

using netlist_test::add_pads_module;
using netlist_test::add_track;
using netlist_test::ModuleFields;
using netlist_test::NetlistTest;
using netlist_test::pad_of;

constexpr dos::Date kDate{2026, 12, 5, 6};
constexpr dos::Time kTime{6, 5, 9, 0};

std::string net_of(uint16_t pad) {
  return std::string(reinterpret_cast<const char*>(board::pad_at(pad).net_name()), 8);
}
std::string text_of(uint16_t module, int index) {
  uint16_t t = board::first_name_text(module);
  for (int i = 0; i < index; ++i) t = board::next_name_text(module, t);
  return std::string(reinterpret_cast<const char*>(board::name_text_at(t).text()), 8);
}
std::vector<uint8_t> module_bytes() {
  const board::BoardState& s = board::board_state();
  return {s.module_buffer.begin(), s.module_buffer.begin() + s.module_end};
}
netlist::NetFileRead read_text(const std::string& text) {
  return netlist::read_net_text(reinterpret_cast<const uint8_t*>(text.data()),
                                uint16_t(text.size()));
}

// A file of the test's own in a workspace folder, removed at the end.
class ScratchFile {
 public:
  ScratchFile(const std::string& folder, const std::string& name, const std::vector<uint8_t>& bytes)
      : path_(std::string(PCB_WORKSPACE) + "/" + folder + "/" + name) {
    std::ofstream out(path_, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  ~ScratchFile() { std::filesystem::remove(path_); }

 private:
  std::string path_;
};

// True when a scripted key is still waiting to be read.
bool keys_left() {
  uint16_t code = 0;
  return bios::check_key(&code);
}

std::vector<uint8_t> file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Catches a header out of its 44 bytes: blanked day and hour, the month's
// name, the braces and CR LF.
TEST(NetFileHeader, FortyFourBytesFromTheClock) {
  const std::string line = netlist::time_stamp_line(kDate, kTime);
  EXPECT_EQ(line, "({ Time Stamp -   5-DEC-2026     6:05:09 }\r\n");
  EXPECT_EQ(line.size(), 44u);
  EXPECT_EQ(netlist::time_stamp_line({2027, 1, 30, 0}, {23, 0, 0, 0}),
            "({ Time Stamp -  30-JAN-2027    23:00:00 }\r\n");
}

// Catches module and pad lines out of their layout: names up to their
// first space, no second text (the line ends in a space), blank pads left
// out, a pad name's first character kept even when it is a space.
TEST_F(NetlistTest, WriterLaysOutEveryModule) {
  const uint16_t u1 = add_pads_module(
      {{"1", "CLK", 100, 100}, {"2", "", 100, 200}, {"7", "GND", 100, 300}, {" X", "N", 100, 400}});
  add_pads_module({{"1", "", 500, 100}}, {"STAMP 02", "R0805", {"R1"}});
  (void)u1;
  EXPECT_EQ(netlist::net_file_text(kDate, kTime),
            "({ Time Stamp -   5-DEC-2026     6:05:09 }\r\n"
            " ( 00000001 DIP14 U1 74LS00\r\n"
            "  ( 1 CLK )\r\n"
            "  ( 7 GND )\r\n"
            "  (  X N )\r\n"
            "  )\r\n"
            " ( STAMP 02 R0805 R1 \r\n"
            "  )\r\n"
            " )\r\n");
}

// Catches a round trip that loses nets or moves modules: the written text
// read back over scrambled nets and texts restores the module buffer byte
// for byte, blank pads stay blank, and two modules with one stamp each get
// their own entry back.
TEST_F(NetlistTest, RoundTripRestoresEveryNet) {
  const uint16_t u1 =
      add_pads_module({{"1", "CLK", 100, 100}, {"2", "", 100, 200}, {"3", "GND", 100, 300}});
  const uint16_t u2 = add_pads_module({{"1", "GND", 600, 100}, {"2", "CLK", 600, 200}},
                                      {"00000001", "DIP14", {"U2", "74LS04"}});
  const uint16_t r1 = add_pads_module({{"1", "VCC", 900, 100}}, {"00000003", "R0805", {"R1"}});
  const std::vector<uint8_t> before = module_bytes();
  const std::string text = netlist::net_file_text(kDate, kTime);
  for (const uint16_t m : {u1, u2, r1})
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p))
      std::memcpy(board::pad_at(p).net_name(), "WRONG   ", 8);
  std::memcpy(board::name_text_at(board::first_name_text(u2)).text(), "XX      ", 8);
  ASSERT_EQ(read_text(text), netlist::NetFileRead::kRead);
  EXPECT_EQ(module_bytes(), before);
  EXPECT_EQ(net_of(pad_of(u1, 1)), "        ");
  EXPECT_EQ(net_of(pad_of(u2, 1)), "CLK     ");
}

// Catches a reader that moves or reloads a module found by its stamp, or
// leaves old nets: only net names and name texts change.
TEST_F(NetlistTest, MatchingStampsChangeOnlyNetsAndTexts) {
  const uint16_t u1 = add_pads_module({{"1", "OLD", 100, 100}, {"2", "OLD", 100, 200}});
  std::vector<uint8_t> expected = module_bytes();
  ASSERT_EQ(read_text("(\r\n ( 00000001 ANYNAME IC7 7400\r\n  ( 2 NEW )\r\n  )\r\n )\r\n"),
            netlist::NetFileRead::kRead);
  EXPECT_EQ(board::board_state().module_end, expected.size());
  EXPECT_EQ(net_of(pad_of(u1, 0)), "        ");
  EXPECT_EQ(net_of(pad_of(u1, 1)), "NEW     ");
  EXPECT_EQ(text_of(u1, 0), "IC7     ");
  EXPECT_EQ(text_of(u1, 1), "7400    ");
  // Apart from those fields the record is as it was.
  const std::vector<uint8_t> after = module_bytes();
  for (const uint32_t field : {uint32_t(pad_of(u1, 0)) + 4, uint32_t(pad_of(u1, 1)) + 4,
                               uint32_t(board::first_name_text(u1)) + 4,
                               uint32_t(board::next_name_text(u1, board::first_name_text(u1))) + 4})
    std::memcpy(expected.data() + field, after.data() + field, 8);
  EXPECT_EQ(after, expected);
}

// Catches pad entries applied to the wrong pads or modules: ABCDE sets pad
// ABCD, a net name right before ")" keeps the ")" and the next module entry
// is still its own, a net name of nine characters is cut to eight.
TEST_F(NetlistTest, PadEntriesReachTheirPads) {
  const uint16_t u1 = add_pads_module({{"ABCD", "", 100, 100}, {"1", "", 100, 200}});
  const uint16_t u2 = add_pads_module({{"1", "", 600, 100}}, {"00000002", "R0805", {"R1"}});
  ASSERT_EQ(read_text("(\r\n ( 00000001 DIP14 U1\r\n  ( ABCDE NINECHARS )\r\n  ( 1 NET)\r\n  )\r\n"
                      " ( 00000002 R0805 R1\r\n  ( 1 OTHER )\r\n  )\r\n )\r\n"),
            netlist::NetFileRead::kRead);
  EXPECT_EQ(net_of(pad_of(u1, 0)), "NINECHAR");
  EXPECT_EQ(net_of(pad_of(u1, 1)), "NET)    ");
  EXPECT_EQ(net_of(pad_of(u2, 0)), "OTHER   ");
}

// Catches fetched modules that are not placed, named or stamped: DIP14
// from the demo library lands with its anchor on the cursor, stamped,
// named DIP14, its pad 1 on CLK; the entry for a pad it lacks shows the pad
// message and waits for a key.
TEST_F(NetlistTest, MissingModuleIsFetchedFromTheLibraryAndPlaced) {
  start(" ");  // the key after the pad message
  shell::CursorView& v = shell::cursor_view();
  v.cursor_board_y = 2000;
  v.cursor_board_x = 3000;
  ASSERT_EQ(
      read_text("(\r\n ( 0000ABCD DIP14 U9 7400\r\n  ( 1 CLK )\r\n  ( 99 X )\r\n  )\r\n )\r\n"),
      netlist::NetFileRead::kRead);
  const uint16_t m = board::first_module();
  ASSERT_NE(m, board::kNoRecord);
  const board::ModuleHeader h = board::module_at(m);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(h.stamp()), 8), "0000ABCD");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(h.module_name()), 8), "DIP14   ");
  EXPECT_EQ(h.anchor_y(), 2000);
  EXPECT_EQ(h.anchor_x(), 3000);
  EXPECT_EQ(net_of(pad_of(m, 0)), "CLK     ");
  EXPECT_EQ(text_of(m, 0), "U9      ");  // the library module has one name text
  EXPECT_TRUE(board::board_state().modified);
  EXPECT_NE(test_support::events().find("tone"), std::string::npos);  // the pad message
  EXPECT_FALSE(keys_left());
}

// Catches a name cut at its extension for the file: DIP14.MOD-like names
// open the file as written and store the part before the ".".
TEST_F(NetlistTest, ModuleNameWithExtensionOpensThatFile) {
  const ScratchFile copy("MODULE", "NTD14.MOD",
                         file_bytes(std::string(PCB_WORKSPACE) + "/MODULE/DIP14"));
  ASSERT_EQ(read_text("(\r\n ( 00000001 NTD14.MOD U1\r\n  )\r\n )"), netlist::NetFileRead::kRead);
  const uint16_t m = board::first_module();
  ASSERT_NE(m, board::kNoRecord);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(board::module_at(m).module_name()), 8),
            "NTD14   ");
}

struct MissingRow {
  const char* name;
  const char* key;  // answers "Library File ... Not Found! "
  bool next_entry_read;
};
void PrintTo(const MissingRow& row, std::ostream* os) { *os << row.name; }
class MissingLibraryFile : public NetlistTest, public testing::WithParamInterface<MissingRow> {};

// Catches the key rule at a missing (or bad) library file: Escape ends the
// reading, any other key passes over the entry and its pads; the clean-up
// runs either way. A file that is no library module counts as missing.
TEST_P(MissingLibraryFile, EscapeEndsOtherKeysSkip) {
  start(GetParam().key);
  const ScratchFile bad("MODULE", "NTBAD", std::vector<uint8_t>(100, 0x41));
  const uint16_t u1 = add_pads_module({{"1", "OLD", 100, 100}}, {"00000001", "DIP14", {"U1"}});
  const uint16_t pad = pad_of(u1, 0);
  const uint16_t other = add_pads_module({{"B", "OLD", 5000, 5000}}, {"00000077", "R", {"R7"}});
  add_track({{100, 100}, {100, 1000}}, 0, pad_of(other, 0));  // net OLD over pad 1
  const std::string entry = std::strcmp(GetParam().name, "BadFile") == 0 ? "NTBAD" : "NOSUCH";
  ASSERT_EQ(read_text("(\r\n ( 00000009 " + entry +
                      " X\r\n  ( 1 A )\r\n  )\r\n"
                      " ( 00000001 DIP14 U1\r\n  ( 1 NEW )\r\n  )\r\n )"),
            netlist::NetFileRead::kRead);
  EXPECT_EQ(board::next_module(other), board::kNoRecord);  // nothing fetched
  EXPECT_EQ(net_of(pad), GetParam().next_entry_read ? "NEW     " : "OLD     ");
  // The clean-up ran: the track is deleted when pad 1 has left its net.
  EXPECT_EQ(board::point_record(board::kTrackBuffer, 1).join_flag(),
            GetParam().next_entry_read ? 0 : 1);
  EXPECT_FALSE(keys_left());
}

INSTANTIATE_TEST_SUITE_P(Keys, MissingLibraryFile,
                         testing::Values(MissingRow{"Escape", "{ESC}", false},
                                         MissingRow{"OtherKey", "x", true},
                                         MissingRow{"BadFile", "{ESC}", false}),
                         [](const testing::TestParamInfo<MissingRow>& p) {
                           return std::string(p.param.name);
                         });

// Catches a clean-up that deletes by words that name no pad, or fill of
// forbidden and no-via zones, and one that spares a disagreeing track: of
// the tracks over pad A (net N) only those tied to pad B (net M) go, a
// copper-zone stroke seeded on B among them, and an empty net file still
// runs it.
TEST_F(NetlistTest, CleanUpRemovesOnlyTracksOfAnotherNet) {
  const uint16_t m = add_pads_module({{"A", "N", 1000, 1000}, {"B", "M", 3000, 3000}});
  const uint16_t a = pad_of(m, 0), b = pad_of(m, 1);
  add_track({{1000, 900}, {1000, 1100}}, 0, b);                             // M over A: deleted
  add_track({{900, 1000}, {1100, 1000}}, 0, a);                             // N: stays
  add_track({{1000, 800}, {1000, 1200}}, 0, 0);                             // no net: stays
  add_track({{950, 900}, {950, 1100}}, 0, 7);                               // no pad: stays
  add_track({{1000, 700}, {1000, 1300}}, 0, b, 20, board::kForbiddenFill);  // stays
  add_track({{1000, 600}, {1000, 1400}}, 0, b, 20, board::kNoViaFill);      // stays
  add_track({{1000, 500}, {1000, 1500}}, 0, 7, 20, board::kCopperFill);     // zone id: stays
  add_track({{1000, 400}, {1000, 1600}}, 0, b, 20, board::kCopperFill);     // net M: deleted
  ASSERT_EQ(read_text(""), netlist::NetFileRead::kRead);
  const auto joined = [](uint16_t second) {
    return board::point_record(board::kTrackBuffer, second).join_flag();
  };
  EXPECT_EQ(joined(1), 0);
  EXPECT_EQ(joined(3), 1);
  EXPECT_EQ(joined(5), 1);
  EXPECT_EQ(joined(7), 1);
  EXPECT_EQ(joined(9), 1);
  EXPECT_EQ(joined(11), 1);
  EXPECT_EQ(joined(13), 1);
  EXPECT_EQ(joined(15), 0);
  EXPECT_TRUE(board::board_state().modified);
}

// Catches a fetched module that overfills the module buffer: the capacity
// message, the reading stops at once, and the clean-up does not run.
TEST_F(NetlistTest, FullModuleBufferStopsTheReadingWithoutCleanUp) {
  start(" ");  // the key after "Buffer Capacity Exceeded !!!"
  const uint16_t m = add_pads_module({{"A", "N", 1000, 1000}, {"B", "M", 3000, 3000}});
  add_track({{1000, 900}, {1000, 1100}}, 0, pad_of(m, 1));
  board::board_state().module_end = uint16_t(board::kModuleRecordsLimit - 100);
  EXPECT_EQ(read_text("(\r\n ( 00000009 DIP14 U2\r\n  )\r\n )"), netlist::NetFileRead::kBufferFull);
  EXPECT_EQ(board::board_state().module_end, board::kModuleRecordsLimit - 100);
  EXPECT_EQ(board::point_record(board::kTrackBuffer, 1).join_flag(), 1);
  EXPECT_FALSE(keys_left());
}

struct SizeRow {
  const char* name;
  uint32_t bytes;
  bool read;
};
void PrintTo(const SizeRow& row, std::ostream* os) { *os << row.name; }
class NetFileSize : public NetlistTest, public testing::WithParamInterface<SizeRow> {};

// Catches a net file read past the 49,152-byte net buffer: one byte more
// is refused with the capacity message and the compiled netlist is kept;
// a file that fills the buffer exactly is read (and empties the netlist).
TEST_P(NetFileSize, LargerThanTheNetBufferIsRefused) {
  const std::string name = "NT" + std::to_string(getpid() % 100000) + ".NET";
  std::vector<uint8_t> bytes(GetParam().bytes, ' ');
  bytes[0] = '(';
  const ScratchFile file("NET", name, bytes);
  start(name + "{ENTER} ");
  add_pads_module({{"A", "N", 1000, 1000}, {"B", "N", 1000, 2000}});
  ASSERT_EQ(netlist::build_netlist(), netlist::CompileResult::kCompiled);
  ASSERT_EQ(netlist::link_count(), 1);
  EXPECT_EQ(netlist::read_net_file(),
            GetParam().read ? netlist::NetFileRead::kRead : netlist::NetFileRead::kUnchanged);
  EXPECT_EQ(netlist::link_count(), GetParam().read ? 0 : 1);
  EXPECT_EQ(board::board_modified(), GetParam().read);  // the next Auto Route compiles
}

INSTANTIATE_TEST_SUITE_P(Sizes, NetFileSize,
                         testing::Values(SizeRow{"OneByteTooMany", 49153, false},
                                         SizeRow{"FillsTheBuffer", 49152, true}),
                         [](const testing::TestParamInfo<SizeRow>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace

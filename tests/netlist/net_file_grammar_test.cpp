// The net-file grammar on texts: what each form of entry gives, the looser
// forms the reader takes, and where reading ends.
#include "netlist/net_file_grammar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every module entry as "stamp|name|first|second|" and its pads as
// "pad=net;" (the fixed-width fields as they are, spaces included).
std::string summary(const std::string& text) {
  // The length goes in as 16 bits, so a row's text has to stay below 65,536 bytes.
  netlist::NetFileParser parser(reinterpret_cast<const uint8_t*>(text.data()),
                                uint16_t(text.size()));
  std::string out;
  netlist::NetFileModule m;
  // The parser keeps one reading position for both loops: pads are drawn until next_pad fails, and
  // next_module then goes on from there.
  while (parser.next_module(&m)) {
    out += std::string(reinterpret_cast<const char*>(m.stamp), 8) + "|";
    // The name is the one field with its own length; the others are copied at full width, so short
    // values show their padding and an empty name leaves two bars side by side.
    out += std::string(reinterpret_cast<const char*>(m.name), m.name_length) + "|";
    out += std::string(reinterpret_cast<const char*>(m.first_text), 8) + "|";
    out += std::string(reinterpret_cast<const char*>(m.second_text), 8) + "|";
    netlist::NetFilePad p;
    while (parser.next_pad(&p)) {
      out += std::string(reinterpret_cast<const char*>(p.pad_name), 4) + "=";
      out += std::string(reinterpret_cast<const char*>(p.net_name), 8) + ";";
    }
    // The line ends even when no pad was read, so a module without pads still shows; no module at
    // all gives an empty string.
    out += "\n";
  }
  return out;
}

struct GrammarRow {
  const char* name;
  std::string text;
  std::string modules;
};
void PrintTo(const GrammarRow& row, std::ostream* os) { *os << row.name; }
class Grammar : public testing::TestWithParam<GrammarRow> {};

// The outer parenthesis opened here stays open, so the rows that use this header close it with
// their last one.
const std::string kHeader = "({ Time Stamp -  30-DEC-2026     6:05:09 }\r\n";

// Catches entries read wrongly: tokens, cut names, separators, comments,
// empty entries, and the ways reading ends.
TEST_P(Grammar, ReadsTheEntries) { EXPECT_EQ(summary(GetParam().text), GetParam().modules); }

// Spaces, line ends, ";" and ":" end a token but ")" does not, so "NET)" is a whole net name.
// Comments in braces are skipped between entries, yet where a token is expected {R1} is plain
// text. With two spaces after the stamp the second ends an empty token, which leaves the name
// empty and makes R1 the first text. A token of 81 characters ends the reading for good, so the
// well-formed entry 00000002 behind it is not returned either.
INSTANTIATE_TEST_SUITE_P(
    Texts, Grammar,
    testing::Values(
        GrammarRow{
            "AsWritten",
            kHeader + " ( 00000001 DIP14 U1 74LS00\r\n  ( 1 CLK )\r\n  ( 7 GND )\r\n  )\r\n )\r\n",
            "00000001|DIP14|U1      |74LS00  |1   =CLK     ;7   =GND     ;\n"},
        GrammarRow{
            "NoSecondTextNoPads",
            kHeader + " ( 00000001 R R1 \r\n  )\r\n ( 00000002 R R2 \r\n  ( 2 N )\r\n  )\r\n )\r\n",
            "00000001|R|R1      |        |\n00000002|R|R2      |        |2   =N       ;\n"},
        GrammarRow{"LongNamesAreCut",
                   "(( 12345678 DIP14.MOD LONGREFERENCE TYPE\r\n ( ABCDE NINECHARS )\r\n )\r\n",
                   "12345678|DIP14.MOD|LONGREFE|TYPE    |ABCD=NINECHAR;\n"},
        GrammarRow{"CloseRightAfterTheNet",
                   "(( 00000001 R R1\r\n ( 1 NET)\r\n )\r\n ( 00000002 R R2\r\n ( 1 M )\r\n )\r\n",
                   "00000001|R|R1      |        |1   =NET)    ;\n00000002|R|R2      |        |1   "
                   "=M       ;\n"},
        GrammarRow{"LineFeedsOnly", "(( 00000001 R R1 X\n ( 1 A )\n ( 2 B )\n )\n )\n",
                   "00000001|R|R1      |X       |1   =A       ;2   =B       ;\n"},
        GrammarRow{"OtherSeparators", "(( ABCDEFGH;DIP14:U1 74\r\n ( 3;N )\r\n )",
                   "ABCDEFGH|DIP14|U1      |74      |3   =N       ;\n"},
        GrammarRow{"CommentsWhileSearching",
                   "({ ( 99999999 X Y }\r\n ( 00000001 R {R1} \r\n { ( 1 A ) } ( 2 B )\r\n )",
                   "00000001|R|{R1}    |        |2   =B       ;\n"},
        GrammarRow{"EmptyPadEntry", "(( 00000001 R R1\r\n ( )\r\n ( 1 A )\r\n )",
                   "00000001|R|R1      |        |1   =A       ;\n"},
        GrammarRow{"TwoSpacesMakeAnEmptyToken", "(( 00000001  R1 X\r\n )",
                   "00000001||R1      |X       |\n"},
        GrammarRow{"StampTakenWhateverItIs", "(( ab c)e:f R R1\r\n )",
                   "ab c)e:f|R|R1      |        |\n"},
        GrammarRow{"TokenOver80CharactersEnds",
                   "(( 00000001 " + std::string(81, 'M') + " R1\r\n )\r\n ( 00000002 R R2\r\n )",
                   ""},
        GrammarRow{"TextEndsInTheStamp", "( 0000", ""}, GrammarRow{"EmptyText", "", ""},
        GrammarRow{"HeaderOnly", kHeader + " )\r\n", ""}),
    [](const testing::TestParamInfo<GrammarRow>& p) { return std::string(p.param.name); });

}  // namespace

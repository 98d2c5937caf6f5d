#pragma once
// The grammar of a net file, read from a text in memory: module entries
// with their pad entries, as the reader of Use Netlist takes them.
//
//   ({ Time Stamp - ... }            a comment: braces while looking for "(" or ")"
//    ( 00000001 DIP14 U1 74LS00      module entry: stamp, module name, name texts
//     ( 1 CLK )                      pad entry: pad name, net name
//     )                              end of the module entry
//    )
//
// The first byte is not examined. The character after every "(" is
// skipped unread; the stamp is the next 8 characters, whatever they are.
// Tokens are separated by exactly one separator (two spaces make an empty
// token): space, ";", ":", carriage return or line feed. A stamp, module
// name, first name text or pad name with no separator within 80
// characters ends the reading, as the end of the text does.
#include <cstdint>

namespace netlist {

constexpr int kNetFileTokenLimit = 80;

struct NetFileModule {
  const uint8_t* stamp = nullptr;  // 8 characters of the text
  const uint8_t* name = nullptr;   // the module name as written (an extension included)
  uint16_t name_length = 0;
  uint8_t first_text[8] = {};  // at most 8 characters up to a space, CR, LF or zero, space padded
  uint8_t second_text[8] = {};
};

struct NetFilePad {
  uint8_t pad_name[4] = {};  // the first 4 characters, space padded
  uint8_t net_name[8] = {};  // at most 8 characters up to a space, CR, LF or zero, space padded
};

class NetFileParser {
 public:
  NetFileParser(const uint8_t* text, uint16_t length);

  // The next module entry (the pad entries of the one before are passed
  // over); false when the reading has ended.
  bool next_module(NetFileModule* module);
  // The next pad entry of the current module entry; false at the entry's
  // closing ")" or when the reading has ended. An empty entry "( )" is
  // passed over. A net name that ends in ")" (as in "( 1 NET)") keeps the
  // ")" and closes its pad entry, so the module entry's own ")" still ends
  // the module entry.
  bool next_pad(NetFilePad* pad);
  // True once the text or a token has run out.
  bool ended() const { return ended_; }

 private:
  enum Paren : uint8_t { kNone, kOpen, kClose };
  // Looks for the next "(" (or ")" too), passing over comments; the
  // position is left on it.
  Paren find_paren(bool close_too);
  // A token up to its separator (consumed); false, ending the reading,
  // when none comes within the limit.
  bool token(uint16_t* start, uint16_t* length, uint8_t* separator);
  // Up to `width` characters ending at a space, CR, LF or zero, space
  // padded; the rest of a longer word is passed over. The word's last
  // character, or 0 when it is empty.
  uint8_t word(uint8_t* out, int width);

  const uint8_t* text_;
  uint16_t length_;
  uint16_t pos_ = 1;
  bool ended_ = false;
  bool in_module_ = false;
};

}  // namespace netlist

// The key name table (one entry per scan code) and the key codes of
// printable characters on the US PC keyboard.
#include "platform/key_names.h"

namespace keys {

namespace {
// The arguments come in another order than the fields of KeyName: the character is last here so
// that it can default to 0, and the body puts it back in the middle. n(0x01, "{ESC}", 27) becomes
// {0x01, 27, "{ESC}"}.
constexpr KeyName n(uint8_t scan, const char* name, uint8_t character = 0) {
  return KeyName{scan, character, name};
}
// Fills the slots of scan codes that have no name. Several entries share it, so it must not be
// taken for the name of a key; code_for_name() turns it away before searching.
constexpr const char* kNone = "{}";
}  // namespace

// Names in braces; a backslash stands for Alt and a caret for Ctrl. The
// character byte is 0 except for Esc, Tab and Enter.
const KeyName kKeyNameTable[kKeyNameCount] = {
    n(0x00, kNone),         n(0x01, "{ESC}", 27),   n(0x02, kNone),         n(0x03, kNone),
    n(0x04, kNone),         n(0x05, kNone),         n(0x06, kNone),         n(0x07, kNone),
    n(0x08, kNone),         n(0x09, kNone),         n(0x0A, kNone),         n(0x0B, kNone),
    n(0x0C, kNone),         n(0x0D, kNone),         n(0x0E, "{BACK TAB}"),  n(0x0F, "{TAB}", 9),
    n(0x10, "{\\Q}"),       n(0x11, "{\\W}"),       n(0x12, "{\\E}"),       n(0x13, "{\\R}"),
    n(0x14, "{\\T}"),       n(0x15, "{\\Y}"),       n(0x16, "{\\U}"),       n(0x17, "{\\I}"),
    n(0x18, "{\\O}"),       n(0x19, "{\\P}"),       n(0x1A, kNone),         n(0x1B, kNone),
    n(0x1C, "{ENTER}", 13), n(0x1D, kNone),         n(0x1E, "{\\A}"),       n(0x1F, "{\\S}"),
    n(0x20, "{\\D}"),       n(0x21, "{\\F}"),       n(0x22, "{\\G}"),       n(0x23, "{\\H}"),
    n(0x24, "{\\J}"),       n(0x25, "{\\K}"),       n(0x26, "{\\L}"),       n(0x27, kNone),
    n(0x28, kNone),         n(0x29, kNone),         n(0x2A, kNone),         n(0x2B, kNone),
    n(0x2C, "{\\Z}"),       n(0x2D, "{\\X}"),       n(0x2E, "{\\C}"),       n(0x2F, "{\\V}"),
    n(0x30, "{\\B}"),       n(0x31, "{\\N}"),       n(0x32, "{\\M}"),       n(0x33, kNone),
    n(0x34, kNone),         n(0x35, kNone),         n(0x36, kNone),         n(0x37, kNone),
    n(0x38, kNone),         n(0x39, kNone),         n(0x3A, "{CAPS}"),      n(0x3B, "{F1}"),
    n(0x3C, "{F2}"),        n(0x3D, "{F3}"),        n(0x3E, "{F4}"),        n(0x3F, "{F5}"),
    n(0x40, "{F6}"),        n(0x41, "{F7}"),        n(0x42, "{F8}"),        n(0x43, "{F9}"),
    n(0x44, "{F10}"),       n(0x45, "{NUM LOCK}"),  n(0x46, "{SCROLL LOCK}"), n(0x47, "{HOME}"),
    n(0x48, "{UP}"),        n(0x49, "{PGUP}"),      n(0x4A, kNone),         n(0x4B, "{LEFT}"),
    n(0x4C, kNone),         n(0x4D, "{RIGHT}"),     n(0x4E, kNone),         n(0x4F, "{END}"),
    n(0x50, "{DOWN}"),      n(0x51, "{PGDN}"),      n(0x52, "{INS}"),       n(0x53, "{DEL}"),
    n(0x54, "{SHIFT-F1}"),  n(0x55, "{SHIFT-F2}"),  n(0x56, "{SHIFT-F3}"),  n(0x57, "{SHIFT-F4}"),
    n(0x58, "{SHIFT-F5}"),  n(0x59, "{SHIFT-F6}"),  n(0x5A, "{SHIFT-F7}"),  n(0x5B, "{SHIFT-F8}"),
    n(0x5C, "{SHIFT-F9}"),  n(0x5D, "{SHIFT-F10}"), n(0x5E, "{^F1}"),       n(0x5F, "{^F2}"),
    n(0x60, "{^F3}"),       n(0x61, "{^F4}"),       n(0x62, "{^F5}"),       n(0x63, "{^F6}"),
    n(0x64, "{^F7}"),       n(0x65, "{^F8}"),       n(0x66, "{^F9}"),       n(0x67, "{^F10}"),
    n(0x68, "{\\F1}"),      n(0x69, "{\\F2}"),      n(0x6A, "{\\F3}"),      n(0x6B, "{\\F4}"),
    n(0x6C, "{\\F5}"),      n(0x6D, "{\\F6}"),      n(0x6E, "{\\F7}"),      n(0x6F, "{\\F8}"),
    n(0x70, "{\\F9}"),      n(0x71, "{\\F10}"),     n(0x72, kNone),         n(0x73, "{^LEFT}"),
    n(0x74, "{^RIGHT}"),    n(0x75, "{^END}"),      n(0x76, "{^PGDN}"),     n(0x77, "{^HOME}"),
    n(0x78, "{\\1}"),       n(0x79, "{\\2}"),       n(0x7A, "{\\3}"),       n(0x7B, "{\\4}"),
    n(0x7C, "{\\5}"),       n(0x7D, "{\\6}"),       n(0x7E, "{\\7}"),       n(0x7F, "{\\8}"),
    n(0x80, "{\\9}"),       n(0x81, "{\\0}"),       n(0x82, "{\\-}"),       n(0x83, "{\\=}"),
    n(0x84, "{^PGUP}"),     n(0x85, kNone),         n(0x86, kNone),         n(0x87, kNone),
    n(0x88, kNone),         n(0x89, kNone),         n(0x8A, kNone),         n(0x8B, kNone),
    n(0x8C, kNone),         n(0x8D, kNone),         n(0x8E, kNone),
};

// Finds the key code of a name, with the scan code in the high byte and the character in the low
// byte: "{ENTER}" gives 0x1C0D and "{F1}" gives 0x3B00. The match is exact, braces and case
// included, so a caller with lower-case text must raise it first, as key_script::parse() does. The
// result 0 means that no key has this name.
uint16_t code_for_name(std::string_view braced_name) {
  if (braced_name == kNone) return 0;
  // The code is built from the entry's own scan field and not from its position, so the first
  // entry with an equal name decides.
  for (const KeyName& key : kKeyNameTable) {
    if (braced_name == key.name) return uint16_t(key.scan << 8 | key.character);
  }
  // 0 can stand for "not found" because no named entry has scan code 0.
  return 0;
}

namespace {

// Scan codes of the main block, US layout, for the characters 32..126: the
// unshifted and shifted character of every key.
struct CharKey {
  uint8_t scan;
  // For a letter the case alone tells whether shift is held: 'q' is the plain character of scan
  // 0x10 and 'Q' the shifted one.
  char plain;
  char shifted;
};
// The 48 keys cover the 95 characters from 32 to 126 once: 47 keys give two characters, and the
// space bar gives the same one with and without shift. A character entered twice would get the
// scan code of the earlier entry.
constexpr CharKey kCharKeys[] = {
    {0x02, '1', '!'},  {0x03, '2', '@'}, {0x04, '3', '#'}, {0x05, '4', '$'}, {0x06, '5', '%'},
    {0x07, '6', '^'},  {0x08, '7', '&'}, {0x09, '8', '*'}, {0x0A, '9', '('}, {0x0B, '0', ')'},
    {0x0C, '-', '_'},  {0x0D, '=', '+'}, {0x10, 'q', 'Q'}, {0x11, 'w', 'W'}, {0x12, 'e', 'E'},
    {0x13, 'r', 'R'},  {0x14, 't', 'T'}, {0x15, 'y', 'Y'}, {0x16, 'u', 'U'}, {0x17, 'i', 'I'},
    {0x18, 'o', 'O'},  {0x19, 'p', 'P'}, {0x1A, '[', '{'}, {0x1B, ']', '}'}, {0x1E, 'a', 'A'},
    {0x1F, 's', 'S'},  {0x20, 'd', 'D'}, {0x21, 'f', 'F'}, {0x22, 'g', 'G'}, {0x23, 'h', 'H'},
    {0x24, 'j', 'J'},  {0x25, 'k', 'K'}, {0x26, 'l', 'L'}, {0x27, ';', ':'}, {0x28, '\'', '"'},
    {0x29, '`', '~'},  {0x2B, '\\', '|'}, {0x2C, 'z', 'Z'}, {0x2D, 'x', 'X'}, {0x2E, 'c', 'C'},
    {0x2F, 'v', 'V'},  {0x30, 'b', 'B'}, {0x31, 'n', 'N'}, {0x32, 'm', 'M'}, {0x33, ',', '<'},
    {0x34, '.', '>'},  {0x35, '/', '?'}, {0x39, ' ', ' '},
};

}  // namespace

// Gives the key code a PC keyboard would report for a typed character. Both characters of a key
// share its scan code and differ in the low byte: 'a' is 0x1E61 and 'A' is 0x1E41. The result 0
// means that no key types this character.
uint16_t code_for_char(uint8_t ch) {
  // These control characters are missing from kCharKeys, so they are answered before the search.
  // For Tab, Enter and Esc the codes equal those that code_for_name() gives for "{TAB}", "{ENTER}"
  // and "{ESC}".
  switch (ch) {
    case 8: return 0x0E08;
    case 9: return 0x0F09;
    case 13: return 0x1C0D;
    case 27: return 0x011B;
    default: break;
  }
  for (const CharKey& key : kCharKeys) {
    // The low byte is the character asked for, not the key's plain one, which keeps the shift
    // state in the code. '!' matches the shifted field of scan 0x02 and gives 0x0221.
    if (ch == uint8_t(key.plain) || ch == uint8_t(key.shifted)) return uint16_t(key.scan << 8 | ch);
  }
  // Reached by the other control characters, 127 and the bytes above it.
  return 0;
}

}  // namespace keys

/*
 * Turns script text into a list of items and plays them into the machine. parse() builds the list,
 * load() stores it with a cursor at its start, and feed() moves the cursor on while it pushes a
 * key, moves or clicks the mouse, or writes a screenshot. Delivery waits for an empty keyboard
 * buffer, so one key has to be taken out before the next goes in. feed_at_break() and give_back()
 * shift the same cursor, so they depend on what feed() did last.
 */
#include "key_script.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "internal.h"
#include "platform/key_names.h"

namespace key_script {
namespace {

// Strips blanks but not tabs. The result is a view into the caller's text and lives no longer than
// that text.
std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The whole trimmed text must be one number: "12x" fails because parsing stops before the x, and a
// value too large for int fails too. from_chars takes no "0x" prefix and no plus sign. After a
// failure *out may still have been changed, as with "12x".
bool parse_int(std::string_view s, int base, int* out) {
  s = trim(s);
  if (s.empty()) return false;
  const auto result = std::from_chars(s.data(), s.data() + s.size(), *out, base);
  return result.ec == std::errc() && result.ptr == s.data() + s.size();
}

// A "{@...}" directive (without the braces and the "@"); false when it is
// not a directive we know.
bool parse_directive(std::string_view body, Item* item) {
  const size_t space = body.find(' ');
  const std::string_view word = body.substr(0, space);
  const std::string_view rest = space == std::string_view::npos ? "" : trim(body.substr(space));
  if (word == "left" && rest.empty()) {
    item->kind = Item::kLeftClick;
    return true;
  }
  if (word == "right" && rest.empty()) {
    item->kind = Item::kRightClick;
    return true;
  }
  if (word == "shot" && !rest.empty()) {
    item->kind = Item::kShot;
    item->file = std::string(rest);
    return true;
  }
  if (word == "break" && rest.empty()) {
    item->kind = Item::kBreak;
    return true;
  }
  if (word == "key") {
    // Parsed into an int first so that values beyond 16 bits are refused instead of cut. Code 0 is
    // accepted here, although parse() drops a name or character whose code is 0.
    int code = 0;
    if (!parse_int(rest, 16, &code) || code < 0 || code > 0xFFFF) return false;
    item->kind = Item::kKey;
    item->code = uint16_t(code);
    return true;
  }
  if (word == "mouse") {
    // The rest is already trimmed, so its first blank ends X. Further blanks are trimmed from Y by
    // parse_int(), while a third number makes Y fail.
    const size_t gap = rest.find(' ');
    if (gap == std::string_view::npos) return false;
    if (!parse_int(rest.substr(0, gap), 10, &item->x) || !parse_int(rest.substr(gap), 10, &item->y))
      return false;
    item->kind = Item::kMouseMove;
    return true;
  }
  return false;
}

// The cursor is the index of the item to deliver next; it equals items.size() when the script is
// used up.
struct Script {
  std::vector<Item> items;
  size_t next = 0;
};

Script& script() {
  static Script s;
  return s;
}

}  // namespace

// Text that gives no key is dropped without a message, so a misspelt name shortens the script and
// does not stop it.
std::vector<Item> parse(std::string_view text) {
  std::vector<Item> items;
  for (size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '\n' || ch == '\r') continue;
    // A '{' with no '}' after it is an ordinary character and falls through to code_for_char(),
    // which gives 0x1A7B.
    const size_t close = ch == '{' ? text.find('}', i + 1) : std::string_view::npos;
    if (close != std::string_view::npos) {
      const std::string_view braced = text.substr(i, close - i + 1);
      // Leaves i on the closing brace; the loop's own step then moves past it.
      i = close;
      Item item;
      if (braced.size() > 2 && braced[1] == '@') {
        // Cuts off "{@" in front and "}" behind: "{@left}" has 7 characters, and the 4 from
        // position 2 are "left". Directives are handled before the upper-casing below, so a file
        // name keeps its case.
        if (parse_directive(braced.substr(2, braced.size() - 3), &item)) items.push_back(item);
        continue;
      }
      // Names are upper case in the table; accept them in any case.
      std::string name(braced);
      // The cast to uint8_t matters because toupper() is undefined for the negative values a
      // signed char can hold.
      for (char& c : name) c = char(std::toupper(uint8_t(c)));
      item.code = keys::code_for_name(name);
      if (item.code != 0) items.push_back(item);
      continue;
    }
    Item item;
    item.code = keys::code_for_char(uint8_t(ch));
    if (item.code != 0) items.push_back(item);
  }
  return items;
}

void load(std::string_view text) {
  script().items = parse(text);
  script().next = 0;
}

bool done() { return script().next >= script().items.size(); }

void feed() {
  Script& s = script();
  while (s.next < s.items.size() && bios::detail::buffer_empty()) {
    // The cursor moves on before the item acts, which is why give_back() finds a delivered key one
    // place behind it.
    const Item item = s.items[s.next++];
    switch (item.kind) {
      case Item::kKey:
        bios::detail::push_script_key(item.code);
        return;
      case Item::kMouseMove:
        mouse::detail::host_move(item.x, item.y);
        return;
      case Item::kLeftClick:
      case Item::kRightClick: {
        const int button = item.kind == Item::kLeftClick ? 0 : 1;
        // Press and release follow at once, so the click shows up in the driver's press count and
        // position, while a later mouse::read() finds the button up again.
        mouse::detail::host_button(button, true);
        mouse::detail::host_button(button, false);
        return;
      }
      case Item::kShot:
        if (!machine::write_screenshot(item.file))
          std::fprintf(stderr, "cannot write screenshot %s\n", item.file.c_str());
        // Leaves the switch and not the loop, so the buffer test runs again before the next item.
        break;  // and deliver the next item too
      case Item::kBreak:
        break;  // waited for input before any check: the next item comes now
    }
  }
}

void feed_at_break() {
  Script& s = script();
  if (s.next >= s.items.size() || s.items[s.next].kind != Item::kBreak) return;
  // The marker is used up even if the buffer still holds a key. feed() then delivers nothing, and
  // the item after the marker waits for a later feed().
  ++s.next;
  feed();
}

void give_back() {
  // Nothing after a key is delivered while that key waits in the buffer, so
  // the key is the item just before the next one.
  Script& s = script();
  if (s.next > 0 && s.items[s.next - 1].kind == Item::kKey) --s.next;
}

}  // namespace key_script

#pragma once
// The key script of --keys / --keys-file: keys written as in a macro body,
// plus harness directives for the mouse and for screenshots.
//
//   a printable character     that key (its PC key code)
//   {NAME}                    a key of the key name table, e.g. {F1} {ENTER}
//   {@key HHHH}               a raw 16-bit key code in hex
//   {@mouse X Y}              mouse to screen pixel X, Y
//   {@left} {@right}          press and release a button
//   {@shot FILE}              write the screen to FILE at that moment
//   {@break}                  the next item arrives at the program's next
//                             check for an interruption (long work), not
//                             only when it waits for input
//
// Line breaks are ignored; a braced word that names nothing is skipped.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace key_script {

struct Item {
  enum Kind { kKey, kMouseMove, kLeftClick, kRightClick, kShot, kBreak };
  Kind kind = kKey;
  uint16_t code = 0;  // kKey
  int x = 0, y = 0;   // kMouseMove
  std::string file;   // kShot
};

std::vector<Item> parse(std::string_view text);

// The script of the running machine.
void load(std::string_view text);
bool done();
// Delivers the next item when the keyboard buffer is empty: a key goes into
// the buffer, a mouse item acts on the mouse driver, a shot is written and
// the item after it is delivered too.
void feed();
// At a check for an interruption: when the next item is a {@break}, takes
// it and delivers the item after it as feed() does; otherwise nothing.
void feed_at_break();
// The key delivered last was flushed from the keyboard buffer unread: it is
// delivered again.
void give_back();

}  // namespace key_script

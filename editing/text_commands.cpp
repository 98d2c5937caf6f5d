/*
 * Runs the commands that place, turn, mirror, resize and retype free texts and module name texts.
 * The "at enter" commands loop in until_escape, which calls one handler at each Enter while the
 * menu list is hidden; the bar commands act once on the current text. Handlers look for a text
 * under the cursor first, and some then fall back on the picked text or on the text settings. The
 * dimension commands edit a height or width setting shared by both kinds of text, and some then
 * apply it to a text chosen beforehand.
 */
#include "editing/text_commands.h"

#include <cstring>

#include "board/board_buffers.h"
#include "board/free_text.h"
#include "editing/free_texts.h"
#include "editing/text_hit_test.h"
#include "editing/text_settings.h"
#include "platform/machine.h"
#include "shell/cursor_view.h"
#include "shell/input.h"
#include "shell/menu_engine.h"
#include "shell/messages.h"
#include "shell/number_fields.h"
#include "shell/prompts.h"
#include "shell/readout.h"

namespace editing {
namespace {

using board::kNoRecord;

shell::MessageRecord kTextPrompt{0, 0, 7, 0, "Text?$"};
shell::MessageRecord kInchSize{0, 0, 7, 0, "Vertic 00.000$"};
shell::MessageRecord kMmSize{0, 0, 7, 0, "Vertic 0000.0mm$"};
// The six-character label and one blank come first in both size records, so the number starts at
// index 7 in either unit.
constexpr int kSizeFieldAt = 7;

int16_t cursor_y() { return shell::cursor_view().cursor_board_y; }
int16_t cursor_x() { return shell::cursor_view().cursor_board_x; }
// The stored offset is checked at each use; one that does not name a free text counts as no text.
uint16_t current_text() {
  const uint16_t t = board::board_state().current_text;
  return is_free_text(t) ? t : kNoRecord;
}

// Waits for one event of the event source: a cursor movement, Enter or
// Escape (or a mouse button). The kind of event.
shell::EventKind next_input_event() {
  for (;;) {
    const shell::Event e = shell::get_event();
    // A bare cursor movement returns with kind kEventNone, so a caller must not take every return
    // for a key or button.
    if (e.kind != shell::kEventNone || shell::cursor_view().cursor_moved) return e.kind;
    shell::show_cursor();
    machine::wait_for_input();
  }
}

// Runs `on_enter` at every Enter until Escape, the list hidden meanwhile.
void until_escape(void (*on_enter)()) {
  shell::hide_menu();
  for (;;) {
    // Movements and other kinds of event fall through both tests and just start the next wait.
    const shell::EventKind kind = next_input_event();
    if (kind == shell::kEventCancel) break;
    if (kind == shell::kEventAccept) on_enter();
  }
  shell::clear_top_line();
  shell::show_menu();
}

// The numeric entry of a text dimension beside its label.
uint16_t adjust_dimension(uint16_t value, const char* label) {
  shell::MessageRecord& record = shell::readout_settings().millimetres ? kMmSize : kInchSize;
  // Copies exactly six characters without a terminator, which is why "Horiz " carries a trailing
  // blank. The record is shared, so the label has to be written again at each call.
  std::memcpy(record.text, label, 6);
  const auto show = [&record](uint16_t v) {
    if (shell::readout_settings().millimetres)
      shell::format_mm_field(record.text, kSizeFieldAt, v);
    else
      shell::format_inch_field(record.text, kSizeFieldAt, v);
    shell::print_message(record);
  };
  shell::hide_menu();
  shell::clear_top_line();
  // Shown once before the loop so that the starting value is visible before any input.
  show(value);
  for (;;) {
    // Each pass feeds the last result back in, and the value is shown before the finished test, so
    // the final one is displayed too.
    const shell::Adjusted a = shell::adjust_value(value);
    value = a.value;
    show(value);
    if (a.finished) break;
  }
  shell::clear_top_line();
  shell::show_menu();
  return value;
}

void place_picked_text() {
  // A text under the cursor wins over the earlier pick. So Enter on a text picks it, and Enter at
  // an empty spot afterwards moves that same text there.
  uint16_t text = find_free_text_at(cursor_y(), cursor_x());
  if (text == kNoRecord) text = picked_text();
  if (!is_free_text(text)) return;
  set_picked_text(text);
  board::board_state().current_text = text;
  move_free_text(text, cursor_y(), cursor_x());
}

void rotate_text_or_setting() {
  const uint16_t text = find_free_text_at(cursor_y(), cursor_x());
  // Over a text, only that text turns; over an empty spot, only the setting does, running 0, 1, 2,
  // 3 and back to 0.
  if (text != kNoRecord)
    rotate_free_text(text);
  else
    text_settings().rotation = uint8_t((text_settings().rotation + 1) & 3);
}

void mirror_text_or_setting() {
  const uint16_t text = find_free_text_at(cursor_y(), cursor_x());
  if (text != kNoRecord)
    mirror_free_text(text);
  else
    text_settings().mirror = text_settings().mirror == 1 ? 0 : 1;
}

void place_picked_name_text() {
  uint16_t text = find_name_text_at(cursor_y(), cursor_x());
  if (text == kNoRecord) text = picked_name_text();
  if (text == kNoRecord) return;
  set_picked_name_text(text);
  move_name_text(text, cursor_y(), cursor_x());
}

// Unlike the free text handler, a miss changes nothing, not even the rotation setting. A hit also
// becomes the pick that later placing and sizing commands use.
void rotate_name_text_at_cursor() {
  const uint16_t text = find_name_text_at(cursor_y(), cursor_x());
  if (text == kNoRecord) return;
  set_picked_name_text(text);
  rotate_name_text(text);
}

}  // namespace

bool place_new_text() {
  shell::hide_menu();
  shell::clear_top_line();
  shell::print_message(kTextPrompt);
  // Byte 0 gives the most characters allowed, byte 1 receives the typed length, and the text
  // starts at byte 2.
  uint8_t line[2 + board::kFreeTextMostChars + 1] = {board::kFreeTextMostChars};
  const bool typed = shell::read_line(0, uint8_t(shell::message_length(kTextPrompt)), line);
  bool placed = false;
  // An abandoned or empty entry skips the wait and creates nothing.
  if (typed && line[1] != 0) {
    next_input_event();
    placed = create_free_text(line + 2, line[1], cursor_y(), cursor_x()) != kNoRecord;
  }
  shell::clear_top_line();
  shell::show_menu();
  return placed;
}

void text_place_at_enter() {
  set_picked_text(kNoRecord);  // a pick lasts for one Place command
  until_escape(place_picked_text);
}
void text_rotate_at_enter() { until_escape(rotate_text_or_setting); }
void text_mirror_at_enter() { until_escape(mirror_text_or_setting); }

void bar_place_text() {
  const uint16_t text = current_text();
  if (text != kNoRecord) move_free_text(text, cursor_y(), cursor_x());
}

void bar_rotate_text() {
  // The setting advances whether or not there is a current text. The text is turned by its own
  // command rather than set to this value, so the two need not agree.
  text_settings().rotation = uint8_t((text_settings().rotation + 1) & 3);
  const uint16_t text = current_text();
  if (text != kNoRecord) rotate_free_text(text);
}

void bar_mirror_text() {
  text_settings().mirror = text_settings().mirror == 1 ? 0 : 1;
  const uint16_t text = current_text();
  if (text != kNoRecord) mirror_free_text(text);
}

void adjust_text_height() {
  text_settings().height = adjust_dimension(text_settings().height, "Vertic");
}
void adjust_text_width() {
  text_settings().width = adjust_dimension(text_settings().width, "Horiz ");
}

void adjust_current_text_height() {
  // Looked up before the entry loop, so the new height goes to the text that was current when the
  // command began.
  const uint16_t text = current_text();
  adjust_text_height();
  if (text != kNoRecord) set_free_text_height(text, text_settings().height);
}

void adjust_current_text_width() {
  const uint16_t text = current_text();
  adjust_text_width();
  if (text != kNoRecord) set_free_text_width(text, text_settings().width);
}

void choose_text_type(uint16_t item, bool with_current_text) {
  // Item 2 selects copper; any other item number selects silk.
  const uint8_t type = item == 2 ? board::kCopperText : board::kSilkText;
  text_settings().type = type;
  const uint16_t text = current_text();
  // The setting above has already changed by now; the flag decides only whether the current text
  // follows it.
  if (with_current_text && text != kNoRecord) set_free_text_type(text, type);
}

// A miss leaves the previous current text in force.
void target_text_at_cursor() {
  const uint16_t text = find_free_text_at(cursor_y(), cursor_x());
  if (text != kNoRecord) board::board_state().current_text = text;
}

void target_name_text_at_cursor() {
  const uint16_t text = find_name_text_at(cursor_y(), cursor_x());
  if (text != kNoRecord) set_picked_name_text(text);
}

// The pick is not cleared first, as text_place_at_enter does, so a name text targeted or rotated
// earlier can be moved by the first Enter at an empty spot.
void name_place_at_enter() { until_escape(place_picked_name_text); }
void name_rotate_at_enter() { until_escape(rotate_name_text_at_cursor); }

void adjust_name_text_height() {
  const uint16_t text = picked_name_text();
  // Edits the same height setting as the free text commands, so the value carries over between
  // both kinds of text.
  adjust_text_height();
  if (text != kNoRecord) set_name_text_height(text, text_settings().height);
}

void adjust_name_text_width() {
  const uint16_t text = picked_name_text();
  adjust_text_width();
  if (text != kNoRecord) set_name_text_width(text, text_settings().width);
}

}  // namespace editing

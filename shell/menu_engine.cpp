/*
 * Keeps the open menus on a stack and draws the current one, either as words on the top line or as
 * a framed list box. Keys and mouse presses select an item number, and that item's handler runs
 * while its menu is still current, free to open, leave or hide menus through the functions here.
 * The highlight is drawn through the engine's current menu, so it has to be switched off before
 * another menu takes that place. The screen under a list box is saved before the box is drawn and
 * restored when it goes.
 */
#include "shell/menu_engine.h"

#include <algorithm>
#include <cstring>

#include "display/screen_services.h"
#include "platform/mouse.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/input.h"
#include "shell/messages.h"
#include "shell/shell_state.h"

namespace shell {
namespace {

constexpr uint8_t kBarColour = 15;
constexpr uint8_t kFrameColour = 4;
constexpr int16_t kFrameWidth = 3;

bool is_list(const MenuDescriptor* menu) { return menu != nullptr && menu->type == kListMenu; }

// The title (item 0) and hidden items above the count give nullptr, so the highlight functions
// leave them alone.
MessageRecord* item_record(MenuDescriptor& menu, uint16_t item) {
  if (item == 0 || item > menu.item_count) return nullptr;
  return menu.items[item];
}

bool highlighted(const MessageRecord& record) { return record.highlight != 0; }

// A plain record from the table builder has colour 7 and highlight 0; swapped, it has 0 and 7. The
// nonzero byte thus marks the record as highlighted and also keeps its plain colour for the swap
// back.
void exchange_highlight(MessageRecord& record) { std::swap(record.colour, record.highlight); }

// Geometry of a list box.
struct ListBox {
  int16_t w, h;
};
ListBox list_box(const MenuDescriptor& menu) {
  // Item 1 sets the width for the whole box, which works because list items are padded to equal
  // length. A length of 12 with 5 items gives w = 104 and h = 53.
  const MessageRecord* first = menu.item_count > 0 ? menu.items[1] : menu.items[0];
  const int16_t length = int16_t(message_length(*first));
  return {int16_t(8 * (length + 1)), int16_t(10 * menu.item_count + 3)};
}

void save_background_of(const MenuDescriptor& menu) {
  const ListBox box = list_box(menu);
  // The saved area stops at menu_floor, which run_editor sets before it opens the first menu.
  const int16_t bottom = std::min<int16_t>(int16_t(box.h + 20), shell_state().menu_floor);
  screen::save_area(0, 10, int16_t(box.w + 28), bottom);
}

void highlight_on(MenuDescriptor& menu) {
  MessageRecord* record = item_record(menu, menu.current_item);
  if (record != nullptr && !highlighted(*record)) toggle_highlight();
}

void highlight_off(MenuDescriptor& menu) {
  MessageRecord* record = item_record(menu, menu.current_item);
  if (record != nullptr && highlighted(*record)) toggle_highlight();
}

// Item text up to its first blank or "$", for the bar line.
int bar_word(const MessageRecord& record, char* out) {
  int n = 0;
  while (n < 80 && record.text[n] != '$' && record.text[n] != ' ') out[n] = record.text[n], ++n;
  return n;
}

void draw_bar(MenuDescriptor& menu) {
  clear_top_line();
  char line[84];
  int length = 0;
  for (uint16_t item = 1; item <= menu.item_count; ++item) {
    const MessageRecord& record = *menu.items[item];
    // Such an item is left out of the line but keeps its number, so its hot key still works.
    if (record.text[0] == ' ' && record.text[1] == '$') continue;  // invisible item
    char word[84];
    const int n = bar_word(record, word);
    // The first word that does not fit ends the bar. Length stays at 80 or less, so the closing
    // "$" is inside the array.
    if (length + n + 1 > 80) break;
    std::memcpy(line + length, word, size_t(n));
    length += n;
    line[length++] = ' ';
  }
  line[length] = '$';
  screen::draw_string(line, 0, 0, kBarColour, 0, 0);
  CursorView& v = cursor_view();
  v.snapshot_y = v.cursor_y;
  v.snapshot_x = v.cursor_x;
  v.snapshot_layer = v.current_layer;
  put_mouse_at(v.cursor_y, v.cursor_x);
}

void draw_list(MenuDescriptor& menu) {
  clear_top_line();
  const ListBox box = list_box(menu);
  // Must come before the rectangle is cleared, or the restore would bring back a blank area
  // instead of the picture.
  save_background_of(menu);
  screen::clear_rectangle(11, 2, int16_t(box.h + 15), int16_t(box.w + 6));
  for (uint16_t item = 0; item <= menu.item_count; ++item) {
    MessageRecord& record = *menu.items[item];
    if (highlighted(record)) exchange_highlight(record);  // drawn plain, highlighted below
    print_menu_item(record, item != 0);
  }
  const int16_t x0 = 4, y0 = 13, x1 = int16_t(4 + box.w), y1 = int16_t(13 + box.h);
  const int16_t sides[4][4] = {{y0, x0, y0, x1}, {y0, x1, y1, x1}, {y1, x1, y1, x0},
                               {y1, x0, y0, x0}};
  for (const auto& side : sides) screen::draw_wide_line(side, kFrameColour, 0, kFrameWidth);
}

void draw_menu(MenuDescriptor& menu) {
  if (is_list(&menu)) {
    draw_list(menu);
    highlight_on(menu);
  } else {
    show_cursor();
    draw_bar(menu);
  }
}

void make_current(MenuDescriptor* menu) {
  MenuEngine& e = menu_engine();
  e.current = menu;
  e.current_type = menu != nullptr ? menu->type : uint16_t(kListMenu);
}

const Handler* handler_for(const MenuDescriptor& menu, uint16_t item) {
  return menu.handlers != nullptr ? &menu.handlers[item] : nullptr;
}

// The item number is not checked against the handler table, so the table must reach the highest
// item its hot keys name, hidden ones included. A null entry does nothing.
void run_handler(MenuDescriptor& menu, uint16_t item) {
  const Handler* h = handler_for(menu, item);
  if (h != nullptr && *h != nullptr) (*h)();
}

// Item named by `ch` in the hot-key table, or -1.
int hot_key_item(const MenuDescriptor& menu, uint8_t ch) {
  if (menu.hot_keys == nullptr) return -1;
  for (const HotKey* k = menu.hot_keys; k->character != kHotKeyEnd; ++k)
    if (k->character == ch) return k->item;
  return -1;
}

// Takes the current menu off the stack without drawing the one below: a
// list loses its highlight, goes back to item 1 and gives back the screen
// under its box.
void pop_current_menu() {
  MenuEngine& e = menu_engine();
  MenuDescriptor& menu = *e.current;
  if (is_list(&menu)) {
    highlight_off(menu);
    menu.current_item = 1;
    screen::restore_area();
  }
  // The popped pointer stays in its slot above the top, where again() finds it.
  --e.depth;
  make_current(e.stack[e.depth - 1]);
}

}  // namespace

MenuEngine& menu_engine() {
  static MenuEngine engine;
  return engine;
}

void open_menu(MenuDescriptor& menu) {
  MenuEngine& e = menu_engine();
  if (e.depth >= kMenuStackDepth) {
    error_beep();
    return;
  }
  // Two menus are already open here, so opening a third level is what first enables again().
  if (e.depth == 2) e.again_enabled = true;
  make_current(&menu);
  // Puts back the picture under the previous list box before draw_list saves the area for the new
  // one.
  screen::restore_area();
  e.stack[e.depth++] = &menu;
  draw_menu(menu);
}

void open_submenu(MenuDescriptor& menu) {
  // Has to precede open_menu: toggle_highlight acts on the current menu, which by then would be
  // the new one.
  if (MenuDescriptor* current = menu_engine().current) highlight_off(*current);
  open_menu(menu);
}

void leave_menu() {
  MenuEngine& e = menu_engine();
  if (e.depth <= 1) return;
  pop_current_menu();
  draw_menu(*e.current);
}

void leave_two_levels() {
  MenuEngine& e = menu_engine();
  if (e.depth <= 2) {
    leave_menu();
    return;
  }
  // The command's own menu goes without a redraw; the one it was chosen
  // from is left as usual.
  pop_current_menu();
  leave_menu();
}

void toggle_highlight() {
  MenuDescriptor* menu = menu_engine().current;
  if (!is_list(menu)) return;
  MessageRecord* record = item_record(*menu, menu->current_item);
  if (record == nullptr) return;
  exchange_highlight(*record);
  print_menu_item(*record, true);
}

void select_previous_item() {
  MenuDescriptor* menu = menu_engine().current;
  if (!is_list(menu) || menu->current_item <= 1) return;
  highlight_off(*menu);
  --menu->current_item;
  highlight_on(*menu);
}

void select_next_item() {
  MenuDescriptor* menu = menu_engine().current;
  if (!is_list(menu) || menu->current_item >= menu->item_count) return;
  highlight_off(*menu);
  ++menu->current_item;
  highlight_on(*menu);
}

void choose_current_item() {
  MenuEngine& e = menu_engine();
  MenuDescriptor& menu = *e.current;
  // Kept before the reset to item 1, because the handler call below and hide_menu both need the
  // number chosen.
  e.chosen_item = menu.current_item;
  highlight_off(menu);
  // The list is reset before the handler runs, since the handler may leave this menu or open
  // another.
  menu.current_item = 1;
  highlight_on(menu);
  run_handler(menu, e.chosen_item);
}

bool hot_key(uint8_t ch) {
  MenuDescriptor* menu = menu_engine().current;
  if (menu == nullptr) return false;
  const int item = hot_key_item(*menu, ch);
  if (item < 0) return false;
  highlight_off(*menu);
  // A hidden item may become current here; it shows no highlight, but choose_current_item still
  // runs its handler.
  menu->current_item = uint16_t(item);
  highlight_on(*menu);
  return true;
}

bool run_bar_hot_key(uint8_t ch) {
  MenuDescriptor* menu = menu_engine().current;
  if (menu == nullptr) return false;
  const int item = hot_key_item(*menu, ch);
  if (item < 0) return false;
  menu->current_item = uint16_t(item);
  run_handler(*menu, uint16_t(item));
  return true;
}

void run_default_action() {
  if (MenuDescriptor* menu = menu_engine().current) run_handler(*menu, 0);
}

void redraw_current_menu() {
  if (MenuDescriptor* menu = menu_engine().current) draw_menu(*menu);
}

void save_list_background() {
  const MenuEngine& e = menu_engine();
  // A hidden list has no box on screen, and draw_list saves the area afresh when it is shown
  // again.
  if (is_list(e.current) && !e.hidden) save_background_of(*e.current);
}

void hide_menu() {
  MenuEngine& e = menu_engine();
  if (!is_list(e.current) || e.hidden) return;
  e.hidden = true;
  screen::restore_area();
  clear_top_line();
  // A hidden item's number can exceed the count, so it is limited: item 9 in a menu of 7 shows the
  // text of item 7.
  const MessageRecord* chosen = e.current->items[std::min(e.chosen_item, e.current->item_count)];
  // Printing from a copy leaves the menu's own record with its row, column and colours.
  MessageRecord name{0, 0, 7, 0, {}};
  std::memcpy(name.text, chosen->text, sizeof name.text);
  print_message(name);
}

void show_menu() {
  MenuEngine& e = menu_engine();
  if (e.current == nullptr) return;
  if (!is_list(e.current)) {
    draw_bar(*e.current);
    return;
  }
  if (!e.hidden) return;
  e.hidden = false;
  if (cursor_view().mouse_present) {
    // Blocks until no mouse button is held; only then is the box drawn again.
    for (;;) {
      uint16_t buttons = 0;
      int16_t x, y;
      mouse::read(&buttons, &x, &y);
      if (buttons == 0) break;
    }
  }
  draw_list(*e.current);
  highlight_on(*e.current);
}

void again() {
  MenuEngine& e = menu_engine();
  if (!e.again_enabled || e.depth >= kMenuStackDepth) return;
  // The slot just above the top holds the menu last opened at that level: at depth 2 it is
  // stack[2]. It is null if that level was never reached.
  MenuDescriptor* last = e.stack[e.depth];
  if (last == nullptr) return;
  if (e.current != nullptr) highlight_off(*e.current);
  open_menu(*last);
}

bool list_menu_step() {
  const uint16_t key = next_key();
  if (key != kNoKey) {
    const uint8_t ch = uint8_t(key);
    // Character 0 means an extended key, told apart by its scan code: 48 hex is Up, 50 hex is
    // Down. Other keys without a meaning here are still consumed and count as activity.
    if (ch == 0) {
      if ((key >> 8) == 0x48) select_previous_item();
      else if ((key >> 8) == 0x50) select_next_item();
    } else if (ch == 27) {
      leave_menu();
    } else if (ch == 13) {
      choose_current_item();
    } else if (hot_key(ch)) {
      choose_current_item();
    }
    return true;
  }
  // The mouse is looked at only when no key was waiting. A press of button 0 chooses the item,
  // button 1 leaves the menu.
  CursorView& v = cursor_view();
  if (!v.mouse_present) return false;
  uint16_t count = 0;
  int16_t px, py;
  mouse::presses(0, &count, &px, &py);
  if (count != 0) {
    choose_current_item();
    return true;
  }
  mouse::presses(1, &count, &px, &py);
  if (count != 0) {
    leave_menu();
    return true;
  }
  uint16_t buttons = 0;
  int16_t x = 0, y = 0;
  mouse::read(&buttons, &x, &y);
  // Without a reference, this turn only takes the cursor's row as the reference and puts the mouse
  // there; movement is measured from the next turn on.
  if (v.menu_mouse_reference == kNoMouseReference) {
    v.menu_mouse_reference = uint16_t(v.cursor_y);
    put_mouse_at(v.cursor_y, v.cursor_x);
    return false;
  }
  const int16_t reference = int16_t(v.menu_mouse_reference);
  if (y <= reference - kListMouseThreshold) {
    // Returning the mouse to the reference row makes each further item cost a full threshold of
    // movement. However far the mouse went in one turn, the highlight moves by one item at most.
    mouse::set_position(x, reference);
    select_previous_item();
    return true;
  }
  if (y >= reference + kListMouseThreshold) {
    mouse::set_position(x, reference);
    select_next_item();
    return true;
  }
  return false;
}

}  // namespace shell

#pragma once
// The menu engine: one stack of open menus, drawing of bars and list boxes,
// the highlight, hot keys, and the ways a handler ends.
#include <cstdint>

#include "shell/menu.h"

namespace shell {

constexpr int kMenuStackDepth = 64;

struct MenuEngine {
  MenuDescriptor* current = nullptr;
  uint16_t current_type = kListMenu;
  uint16_t chosen_item = 0;
  MenuDescriptor* stack[kMenuStackDepth] = {};
  int depth = 0;  // entries above the top are not cleared when menus are left
  bool hidden = false;
  bool again_enabled = false;
};

MenuEngine& menu_engine();

// Pushes and draws a menu (beep, nothing opened, when the stack is full).
void open_menu(MenuDescriptor& menu);
// A handler that opens a sub-menu: switches the highlight off first.
void open_submenu(MenuDescriptor& menu);
// The escape operation: pops one menu and redraws the one below.
void leave_menu();
// The usual end of a command: back to the level the command was started
// from (discards one entry without redrawing, then leaves).
void leave_two_levels();
void choose_current_item();
void toggle_highlight();
void select_previous_item();
void select_next_item();
// List menu: true when `ch` names an item, which becomes current.
bool hot_key(uint8_t ch);
// Bar menu: true when `ch` names an item, whose handler has run.
bool run_bar_hot_key(uint8_t ch);
void run_default_action();
void redraw_current_menu();
void hide_menu();
void show_menu();
void again();
// One turn of a list menu (keys, Enter, Esc, hot keys, mouse); false when
// nothing happened.
bool list_menu_step();

}  // namespace shell

namespace shell {
// Saves the screen under the current list menu's box (after a redraw that
// rebuilt the picture under it).
void save_list_background();
}  // namespace shell

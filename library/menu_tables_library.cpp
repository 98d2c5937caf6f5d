// The menus of the library editor.
#include "library/menu_tables_library.h"

#include <iterator>

#include "library/library_commands.h"
#include "library/library_file.h"
#include "shell/menu_engine.h"
#include "shell/messages.h"
#include "shell/menu_tables_view.h"

namespace library {

using shell::every_item;
using shell::Handler;
using shell::item_keys;
using shell::ItemLayout;
using shell::kBarMenu;
using shell::kListMenu;
using shell::leave_menu;
using shell::make_menu;
using shell::MenuItems;
using shell::open_submenu;

// The file commands of "Quit Library" (library_file.h). The list is hidden
// while a name is typed and left when the command is done.
namespace {
// The bool that the command returns is dropped, so clearing the top line, showing the list and
// leaving it follow in the same way for either result.
void run_file_command(bool (*command)()) {
  shell::hide_menu();
  command();
  shell::clear_top_line();
  // The list hidden above is put back before it is left, so leave_menu starts from the same screen
  // as when it is itself the handler of an item.
  shell::show_menu();
  leave_menu();
}
}  // namespace
// A menu handler takes no arguments, so each file command gets a small function that binds it to
// run_file_command.
void library_load() { run_file_command(load_library_module); }
void library_update() { run_file_command(update_library_module); }
void library_write() { run_file_command(write_library_module); }
// "Yes" at "New Library Item?": back to the list New was chosen from.
void library_new() {
  new_library_item();
  shell::leave_two_levels();
}

namespace {

// A handler has no parameter for the submenu, so each submenu gets a function that names its
// descriptor. The descriptors are defined at the end of the file, after the handler tables that
// point to these functions; the extern declarations in the header let the functions refer to them
// before that.
void library_outline() { open_submenu(edit_outline_menu); }
void library_anchor() { open_submenu(anchor_bar_menu); }
// Quit in the Library list opens a further list with Load, New, Update and Write; it does not
// itself leave the editor.
void library_quit() { open_submenu(quit_library_menu); }
void pad_read_bar() { open_submenu(read_pad_bar_menu); }
void pad_write_bar() { open_submenu(write_pad_bar_menu); }
void pad_erase_bar() { open_submenu(erase_pad_bar_menu); }
// This function and the two for orientation and sides are used by both Edit Pad lists, the
// editor's and the one for a placed pad, so a change to a list opened here shows in both.
void pad_type() { open_submenu(select_pad_type_menu); }
void pad_orientation() { open_submenu(select_orientation_menu); }
void pad_sides() { open_submenu(select_sides_menu); }
void name_write_bar() { open_submenu(write_text_bar_menu); }
void name_delete_bar() { open_submenu(erase_text_bar_menu); }
void name_orientation() { open_submenu(name_orientation_menu); }
void outline_write_bar() { open_submenu(outline_bar_menu); }
void outline_erase_bar() { open_submenu(erase_outline_bar_menu); }
// New in the Quit Library list leads here and does no more than open the question;
// new_library_item is called from library_new, the handler of Yes.
void library_new_question() { open_submenu(new_library_item_menu); }

// The first text is the title, and the items count from 1 behind it. Texts, key letters and
// handlers are parallel lists matched by position, so an item added or moved in one has to be
// added or moved in the other two.
constinit MenuItems library_items{ItemLayout::kList, "Library", "Pad", "Name",
                                  "Outline",         "Anchor",  "Quit"};
// One letter for each item and none for the title: O is the third letter, so it stands for item 3,
// Outline, and library_handlers[3] is library_outline.
constexpr auto library_keys = item_keys("PNOAQ");
// Entry 0 stands at the place of the title and has no command in this list, hence the null; in the
// one-line menus below the same entry holds what Enter does.
constexpr Handler library_handlers[] = {nullptr,         library_pad,    library_name,
                                        library_outline, library_anchor, library_quit};

constinit MenuItems edit_pad_items{ItemLayout::kList, "Edit Pad",   "Read",       "Write",
                                   "Erase",           "Pad Refer.", "Netname",    "Type",
                                   "Vertical",        "Horizontal", "Drill Size", "Orientation",
                                   "Sides",           "Units",      "Zoom"};
// W, the second letter, picks item 2, and edit_pad_handlers[2] opens the Write Pad bar; Enter
// there takes entry 0 of write_pad_handlers, which is pad_write.
constexpr auto edit_pad_keys = item_keys("RWEPNTVHDOSUZ");
constexpr Handler edit_pad_handlers[] = {
    nullptr,         pad_read_bar, pad_write_bar,          pad_erase_bar,        pad_reference,
    pad_netname,     pad_type,     pad_vertical,           pad_horizontal,       pad_drill_size,
    pad_orientation, pad_sides,    shell::open_units_menu, shell::open_zoom_menu};

// The order of the items is tied to kPadTypeByItem in pad_commands.cpp, which turns the item
// number into a pad type: Oval is item 3, and entry 3 there is kOvalPad. Moving a text here
// without that table would store a type other than the one chosen.
constinit MenuItems pad_type_items{
    ItemLayout::kList, "Select Pad Type", "Circle", "Rectangle", "Oval", "Smd", "coNnector"};
// C already belongs to Circle, so the last type answers to N, the letter written as a capital in
// its text.
constexpr auto pad_type_keys = item_keys("CROSN");
// The 6 counts the title and the five types. One function serves them all because it reads the
// item number from the menu engine.
constexpr auto pad_type_handlers = every_item<6>(pad_type_select);

constinit MenuItems pad_orientation_items{ItemLayout::kList, "Select Orientation", "Horizontal",
                                          "Vertical"};
// The texts equal those of the pad's list, but the handlers differ: this list changes the name
// template, the other one the pad template.
constinit MenuItems name_orientation_items{ItemLayout::kList, "Select Orientation", "Horizontal",
                                           "Vertical"};
// Both orientation lists use these letters, so their items have to stay in the same order. The
// handlers store the item number less one: Horizontal, item 1, becomes 0 and Vertical, item 2,
// becomes 1.
constexpr auto orientation_keys = item_keys("HV");
constexpr Handler pad_orientation_handlers[] = {nullptr, pad_orientation_select,
                                                pad_orientation_select};
constexpr Handler name_orientation_handlers[] = {nullptr, name_orientation_select,
                                                 name_orientation_select};

constinit MenuItems sides_items{ItemLayout::kList, "Select Side(s)", "Both", "Component", "Solder"};
constexpr auto sides_keys = item_keys("BCS");
// The 4 counts the title and three sides. The item order has to match kSidesByItem in
// pad_commands.cpp, where entry 3 is kSolderPad for Solder.
constexpr auto sides_handlers = every_item<4>(pad_sides_select);

// Enter is the name of an item here, picked with E, which types the text of the name template; it
// is not the Enter key of the one-line menus.
constinit MenuItems edit_name_items{ItemLayout::kList, "Edit Name", "Write",      "Delete",
                                    "Enter",           "Vertical",  "Horizontal", "Orientation",
                                    "Units",           "Zoom"};
constexpr auto edit_name_keys = item_keys("WDEVHOUZ");
constexpr Handler edit_name_handlers[] = {
    nullptr,         name_write_bar,   name_delete_bar,        name_enter,           name_vertical,
    name_horizontal, name_orientation, shell::open_units_menu, shell::open_zoom_menu};

constinit MenuItems edit_outline_items{ItemLayout::kList, "Edit Outline", "Write",
                                       "Erase",           "Units",        "Zoom"};
constexpr auto edit_outline_keys = item_keys("WEUZ");
constexpr Handler edit_outline_handlers[] = {nullptr, outline_write_bar, outline_erase_bar,
                                             shell::open_units_menu, shell::open_zoom_menu};

// Enter in the Outline and Begin one-line menus is Begin.
constinit MenuItems outline_items{ItemLayout::kBar, "Outline", "Begin", "New", "End",
                                  "Units",          "Zoom"};
// Only the title differs from outline_items. Begin in the Outline bar starts a polyline and opens
// this bar; Begin chosen again here fixes the moving point and appends the next one. The functions
// tell the two cases apart by drawing_outline, not by the menu.
constinit MenuItems outline_begin_items{ItemLayout::kBar, "Begin", "Begin", "New", "End",
                                        "Units",          "Zoom"};
constexpr auto outline_keys = item_keys("BNEUZ");
// New does nothing while no polyline is drawn. End leaves one menu in that case, and two while a
// polyline is drawn, because the Begin bar then lies over the Outline bar.
constexpr Handler outline_handlers[] = {
    outline_begin, outline_begin,          outline_new,
    outline_end,   shell::open_units_menu, shell::open_zoom_menu};

constinit MenuItems anchor_items{ItemLayout::kBar, "Anchor", "Place", "Units", "Zoom"};
constexpr auto anchor_keys = item_keys("PUZ");
// Place stands in entries 0 and 1, so Enter and P both move the anchor to the cursor.
constexpr Handler anchor_handlers[] = {anchor_place, anchor_place, shell::open_units_menu,
                                       shell::open_zoom_menu};

// The one-line menus where Enter performs the command at the cursor.
constexpr auto units_zoom_keys = item_keys("UZ");
constinit MenuItems read_pad_items{ItemLayout::kBar, "Read Pad", "Units", "Zoom"};
// Two items but three entries: entry 0 is the Enter command, and U and Z are entries 1 and 2. The
// other bars of this group differ in title and entry 0 alone, which is why they can share
// units_zoom_keys.
constexpr Handler read_pad_handlers[] = {pad_read, shell::open_units_menu, shell::open_zoom_menu};
constinit MenuItems write_pad_items{ItemLayout::kBar, "Write Pad", "Units", "Zoom"};
constexpr Handler write_pad_handlers[] = {pad_write, shell::open_units_menu, shell::open_zoom_menu};
constinit MenuItems erase_pad_items{ItemLayout::kBar, "Erase Pad", "Units", "Zoom"};
constexpr Handler erase_pad_handlers[] = {pad_erase, shell::open_units_menu, shell::open_zoom_menu};
constinit MenuItems erase_text_items{ItemLayout::kBar, "Erase Text", "Units", "Zoom"};
constexpr Handler erase_text_handlers[] = {name_delete, shell::open_units_menu,
                                           shell::open_zoom_menu};
constinit MenuItems write_text_items{ItemLayout::kBar, "Write Text", "Units", "Zoom"};
constexpr Handler write_text_handlers[] = {name_write, shell::open_units_menu,
                                           shell::open_zoom_menu};
constinit MenuItems erase_outline_items{ItemLayout::kBar, "Erase Outline", "Units", "Zoom"};
constexpr Handler erase_outline_handlers[] = {outline_erase, shell::open_units_menu,
                                              shell::open_zoom_menu};

constinit MenuItems quit_library_items{ItemLayout::kList, "Quit Library", "Load", "New",
                                       "Update",          "Write"};
constexpr auto quit_library_keys = item_keys("LNUW");
constexpr Handler quit_library_handlers[] = {nullptr, library_load, library_new_question,
                                             library_update, library_write};

constinit MenuItems new_item_items{ItemLayout::kList, "New Library Item?", "Yes", "No"};
constexpr auto yes_no_keys = item_keys("YN");
// No is leave_menu itself, so it closes the question without calling new_library_item.
constexpr Handler new_item_handlers[] = {nullptr, library_new, leave_menu};

// On the board every change is written into the picked pad at once.
constinit MenuItems board_pad_items{ItemLayout::kList, "Edit Pad",   "Netname",     "Type",
                                    "Vertical",        "Horizontal", "Orientation", "Sides",
                                    "Drill Size"};
// The order differs from the editor's Edit Pad list: D is item 7 here and item 9 there. The two
// lists therefore share handler functions but neither letters nor tables.
constexpr auto board_pad_keys = item_keys("NTVHOSD");
constexpr Handler board_pad_handlers[] = {nullptr,      pad_netname,    pad_type,
                                          pad_vertical, pad_horizontal, pad_orientation,
                                          pad_sides,    pad_drill_size};

}  // namespace

// The descriptors are constant-initialized, so code that runs during start-up in another file can
// already use them. They are not const and can still change at run time.
constinit shell::MenuDescriptor library_menu =
    make_menu(kListMenu, library_items, library_keys, library_handlers);
constinit shell::MenuDescriptor edit_pad_menu =
    make_menu(kListMenu, edit_pad_items, edit_pad_keys, edit_pad_handlers);
constinit shell::MenuDescriptor select_pad_type_menu =
    make_menu(kListMenu, pad_type_items, pad_type_keys, pad_type_handlers);
constinit shell::MenuDescriptor select_orientation_menu =
    make_menu(kListMenu, pad_orientation_items, orientation_keys, pad_orientation_handlers);
constinit shell::MenuDescriptor select_sides_menu =
    make_menu(kListMenu, sides_items, sides_keys, sides_handlers);
constinit shell::MenuDescriptor edit_name_menu =
    make_menu(kListMenu, edit_name_items, edit_name_keys, edit_name_handlers);
constinit shell::MenuDescriptor name_orientation_menu =
    make_menu(kListMenu, name_orientation_items, orientation_keys, name_orientation_handlers);
constinit shell::MenuDescriptor edit_outline_menu =
    make_menu(kListMenu, edit_outline_items, edit_outline_keys, edit_outline_handlers);
constinit shell::MenuDescriptor outline_bar_menu =
    make_menu(kBarMenu, outline_items, outline_keys, outline_handlers);
constinit shell::MenuDescriptor outline_begin_bar_menu =
    make_menu(kBarMenu, outline_begin_items, outline_keys, outline_handlers);
constinit shell::MenuDescriptor anchor_bar_menu =
    make_menu(kBarMenu, anchor_items, anchor_keys, anchor_handlers);
constinit shell::MenuDescriptor read_pad_bar_menu =
    make_menu(kBarMenu, read_pad_items, units_zoom_keys, read_pad_handlers);
constinit shell::MenuDescriptor write_pad_bar_menu =
    make_menu(kBarMenu, write_pad_items, units_zoom_keys, write_pad_handlers);
constinit shell::MenuDescriptor erase_pad_bar_menu =
    make_menu(kBarMenu, erase_pad_items, units_zoom_keys, erase_pad_handlers);
constinit shell::MenuDescriptor erase_text_bar_menu =
    make_menu(kBarMenu, erase_text_items, units_zoom_keys, erase_text_handlers);
constinit shell::MenuDescriptor write_text_bar_menu =
    make_menu(kBarMenu, write_text_items, units_zoom_keys, write_text_handlers);
constinit shell::MenuDescriptor erase_outline_bar_menu =
    make_menu(kBarMenu, erase_outline_items, units_zoom_keys, erase_outline_handlers);
constinit shell::MenuDescriptor quit_library_menu =
    make_menu(kListMenu, quit_library_items, quit_library_keys, quit_library_handlers);
constinit shell::MenuDescriptor new_library_item_menu =
    make_menu(kListMenu, new_item_items, yes_no_keys, new_item_handlers);
constinit shell::MenuDescriptor board_pad_menu =
    make_menu(kListMenu, board_pad_items, board_pad_keys, board_pad_handlers);

std::span<const shell::MenuTableEntry> library_menu_tables() {
  // The returned span points into this array, so it has to be static; an ordinary local array
  // would be gone when the caller reads it. The sizes come from the handler tables and so include
  // entry 0: Library has five items and gives 6. The additions "(pad)" and "(name)" tell apart two
  // lists that show the same title.
  static constexpr shell::MenuTableEntry tables[] = {
      {"Library", &library_menu, std::size(library_handlers)},
      {"Edit Pad", &edit_pad_menu, std::size(edit_pad_handlers)},
      {"Select Pad Type", &select_pad_type_menu, std::size(pad_type_handlers)},
      {"Select Orientation (pad)", &select_orientation_menu, std::size(pad_orientation_handlers)},
      {"Select Side(s)", &select_sides_menu, std::size(sides_handlers)},
      {"Edit Name", &edit_name_menu, std::size(edit_name_handlers)},
      {"Select Orientation (name)", &name_orientation_menu, std::size(name_orientation_handlers)},
      {"Edit Outline", &edit_outline_menu, std::size(edit_outline_handlers)},
      {"Outline bar", &outline_bar_menu, std::size(outline_handlers)},
      {"Begin bar", &outline_begin_bar_menu, std::size(outline_handlers)},
      {"Anchor bar", &anchor_bar_menu, std::size(anchor_handlers)},
      {"Read Pad bar", &read_pad_bar_menu, std::size(read_pad_handlers)},
      {"Write Pad bar", &write_pad_bar_menu, std::size(write_pad_handlers)},
      {"Erase Pad bar", &erase_pad_bar_menu, std::size(erase_pad_handlers)},
      {"Erase Text bar", &erase_text_bar_menu, std::size(erase_text_handlers)},
      {"Write Text bar", &write_text_bar_menu, std::size(write_text_handlers)},
      {"Erase Outline bar", &erase_outline_bar_menu, std::size(erase_outline_handlers)},
      {"Quit Library", &quit_library_menu, std::size(quit_library_handlers)},
      {"New Library Item?", &new_library_item_menu, std::size(new_item_handlers)},
      {"Edit Pad (board)", &board_pad_menu, std::size(board_pad_handlers)},
  };
  // The span takes its length from the array, so a menu added above needs no count changed here.
  return tables;
}

}  // namespace library

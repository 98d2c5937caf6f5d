#pragma once
// The commands of Place > Text, the Text menus (the one-line "Text?" menu,
// the Text list, Edit > Text) and Edit > Name. They work at the cursor's
// board position; the list items that act on Enter loop until Escape.
#include <cstdint>

namespace editing {

// Place > Text: "Text?" and up to 60 characters typed after it (Escape or
// an empty line: nothing), then the next input event, and a new free text
// at the cursor (create_free_text). True when a text was placed.
bool place_new_text();

// The Text list's Place: until Escape, every Enter takes the free text at
// the cursor (or, on empty board, the one picked before in this command)
// as the picked and current text and centres it on the cursor.
void text_place_at_enter();
// The Text list's Rotate and Mirror: until Escape, every Enter turns (or
// mirrors) the free text at the cursor, or, with none there, the setting
// for new texts.
void text_rotate_at_enter();
void text_mirror_at_enter();
// The one-line menu's Place, Rotate and Mirror: once. Place moves the
// current text to the cursor; Rotate and Mirror advance the setting and
// change the current text the same way.
void bar_place_text();
void bar_rotate_text();
void bar_mirror_text();

// Vertical and Horizontal: the setting adjusted with the numeric entry,
// shown beside "Vertic" or "Horiz" in the units in use.
void adjust_text_height();
void adjust_text_width();
// Edit > Text's V. Dim and H. Dim: the same, given to the current text.
void adjust_current_text_height();
void adjust_current_text_width();
// "Silk" (item 1) or "Copper" (item 2) of a "Text Type" menu: the setting;
// with `current_text` also the current text's type.
void choose_text_type(uint16_t item, bool current_text);

// Entering Edit > Text and Edit > Name: the free text, or the name text,
// under the cursor becomes the one the menu works on.
void target_text_at_cursor();
void target_name_text_at_cursor();

// Edit > Name's Place and Rotate (until Escape) and V. Dim and H. Dim (the
// name text picked last).
void name_place_at_enter();
void name_rotate_at_enter();
void adjust_name_text_height();
void adjust_name_text_width();

}  // namespace editing

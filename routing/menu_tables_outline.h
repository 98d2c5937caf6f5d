#pragma once
// The Edge and Zone bars with their lists, the bars while an outline is
// drawn, "Type Zone", and the Erase bar for a board-edge segment.
#include <span>

#include "shell/menu.h"
#include "shell/menu_table_builder.h"

namespace routing {

extern shell::MenuDescriptor edge_bar_menu;  // Enter opens edge_list_menu
extern shell::MenuDescriptor edge_list_menu;
extern shell::MenuDescriptor edge_drawing_bar_menu;  // "Begin", while an edge is drawn
extern shell::MenuDescriptor zone_bar_menu;          // Enter opens zone_list_menu
extern shell::MenuDescriptor zone_list_menu;
extern shell::MenuDescriptor zone_drawing_bar_menu;  // "Begin", while a zone outline is drawn
extern shell::MenuDescriptor type_zone_menu;
extern shell::MenuDescriptor edge_erase_menu;  // "Erase": Segment, Outline

std::span<const shell::MenuTableEntry> outline_menu_tables();

}  // namespace routing

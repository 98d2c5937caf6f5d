#pragma once
// The Quit menu with "Abandon Program?", Initialize with "Restore Backup?",
// and Write Report.
#include <span>

#include "shell/menu.h"
#include "shell/menu_table_builder.h"

namespace shell {

extern MenuDescriptor quit_menu;
extern MenuDescriptor abandon_program_menu;  // No, Yes
extern MenuDescriptor initialize_menu;
extern MenuDescriptor restore_backup_menu;  // No, Yes
extern MenuDescriptor write_report_menu;

std::span<const MenuTableEntry> quit_menu_tables();

}  // namespace shell

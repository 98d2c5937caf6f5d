#pragma once
// Automatic backups of the board: boardbak.000 to boardbak.007 in the
// DESIGN directory, written in rotation through 1, 2, 4 or 8 of them.
//
// The settings (on or off, the mask of the rotation, the number of backups
// taken) are the Set menu's back-up settings (shell/view_settings.h); the
// functions below are how they change.
#include <cstdint>

#include "board/board_file.h"

namespace board {

constexpr int kBackupNames = 8;

// "Auto Back Up?" answered: backups on or off, and the counter back to 0.
void set_auto_backup(bool on);
// "Number of Backups?" answered with 1, 2, 4 or 8 files: the rotation mask
// becomes files - 1 (other values are taken to the next lower choice).
void set_backup_count(uint8_t files);

// The name of backup number `n`: boardbak.00<n AND mask>.
const char* backup_name(uint16_t n);

// When backups are on: "Back Up" on the top line while the board is written
// to the next backup name (the counter counts it whether or not the write
// succeeds). True when a backup was written; false when off or failed.
bool automatic_backup();

// Restore Backup after its "Yes": the board is reset at once, then the
// backup written last since the counter was reset (with a counter of 0 the
// highest name of the rotation) is read. A backup that cannot be opened
// leaves the board empty, its name becomes the board's name and the error
// beep sounds. kLoaded as for load_board (a backup that is no board file
// included), kEmptied when it could not be opened or read.
BoardLoad restore_backup();

}  // namespace board

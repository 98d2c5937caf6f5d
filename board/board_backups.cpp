/*
 * Rotates board backups through a small set of fixed names and reads the latest one back. A
 * running counter and a mask in the view settings choose the name: saving uses the counter and
 * then raises it, and restoring looks one behind it. Both work inside a scope on the design
 * directory.
 */
#include "board/board_backups.h"

#include <algorithm>

#include "board/board_file.h"
#include "board/board_operations.h"
#include "files/file_services.h"
#include "shell/bells.h"
#include "shell/messages.h"
#include "shell/view_settings.h"

namespace board {
namespace {

constexpr const char* kBackupFileNames[kBackupNames] = {
    "boardbak.000", "boardbak.001", "boardbak.002", "boardbak.003",
    "boardbak.004", "boardbak.005", "boardbak.006", "boardbak.007"};
constexpr uint16_t kLargestBackupMask = kBackupNames - 1;

shell::MessageRecord kBackUpShown{0, 72, 12, 0, "Back Up$"};
shell::MessageRecord kBackUpBlank{0, 72, 12, 0, "       $"};

}  // namespace

void set_auto_backup(bool on) {
  shell::ViewSettings& s = shell::view_settings();
  s.back_up_on = on;
  s.back_up_index = 0;
}

// Grows the mask one low bit at a time while the doubled file count still fits: 4 gives 0, 1, 3,
// and 6 also stops at 3. Inputs 0 and 1 give mask 0.
void set_backup_count(uint8_t files) {
  uint16_t mask = 0;
  while (mask < kLargestBackupMask && uint32_t(mask + 1) * 2 <= files)
    mask = uint16_t(mask * 2 + 1);
  shell::view_settings().back_up_count = mask;
}

const char* backup_name(uint16_t n) {
  return kBackupFileNames[n & shell::view_settings().back_up_count & kLargestBackupMask];
}

bool automatic_backup() {
  shell::ViewSettings& s = shell::view_settings();
  if (!s.back_up_on) return false;
  shell::print_message(kBackUpShown);
  bool written = false;
  {
    const files::DirectoryScope design(files::kDesignDirectory);
    prepare_board_for_saving();
    files::set_current_name(backup_name(s.back_up_index));
    ++s.back_up_index;
    if (files::create_for_current_name(std::max(kSaveSpaceBytes, board_file_length(board_state())))) {
      written = write_open_board_file();
    }
  }
  shell::print_message(kBackUpBlank);
  return written;
}

BoardLoad restore_backup() {
  reset_board();
  // With the counter at 0 this wraps to 65535, which a mask of 3 turns into name 3.
  const uint16_t last = uint16_t(shell::view_settings().back_up_index - 1);
  const files::DirectoryScope design(files::kDesignDirectory);
  if (!files::open_named(backup_name(last))) {
    files::remember_name(files::kBoardSlot);
    shell::error_beep();
    return BoardLoad::kEmptied;
  }
  return read_open_board_file() == BoardRead::kReadFailed ? BoardLoad::kEmptied
                                                          : BoardLoad::kLoaded;
}

}  // namespace board

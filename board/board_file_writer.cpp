// Writing board files: the tidy passes, the file itself, Update File and
// Write to File.
#include <algorithm>

#include "board/board_file.h"
#include "board/board_operations.h"
#include "files/file_services.h"
#include "board/track_packing.h"
#include "shell/messages.h"

namespace board {
namespace {

shell::MessageRecord kSaveBoardPrompt{0, 0, 7, 0, "Save Board? $"};

bool same_point(const PointRecord& a, const PointRecord& b) {
  return a.flags() == b.flags() && a.width() == b.width() && a.y() == b.y() && a.x() == b.x();
}

// The space a save asks for: the file it writes, and never less than the
// small figure every save has asked for.
uint32_t space_for_saving() { return std::max(kSaveSpaceBytes, board_file_length(board_state())); }

// Write to File from its prompt on, in the DESIGN directory.
bool write_with_prompt() {
  shell::print_message(kSaveBoardPrompt);
  if (files::create_with_prompt(space_for_saving()) != files::kSucceeded) return false;
  files::remember_name(files::kBoardSlot);
  return write_open_board_file();
}

}  // namespace

void tidy_outline_buffer(PointBuffer which) {
  uint16_t i = 0;
  while (uint32_t(i) + 1 < point_count(which)) {
    const PointRecord a = point_record(which, i);
    const PointRecord b = point_record(which, uint16_t(i + 1));
    if ((a.join_flag() == 0 && b.join_flag() == 0) || same_point(a, b)) {
      remove_points(which, i, 1);  // the same index is looked at again
    } else {
      ++i;
    }
  }
}

void prepare_board_for_saving() {
  pack_track_buffer();
  tidy_outline_buffer(kEdgeBuffer);
  tidy_outline_buffer(kZoneBuffer);
  fill_board_header();
}

bool write_open_board_file() {
  bool written = true;
  for (const auto& part : board_file_sections(board_state())) {
    if (part.empty()) continue;
    if (!files::write_long(part.data(), uint32_t(part.size()))) {
      written = false;
      break;
    }
  }
  // A replaced file is put in place only when every write succeeded.
  const bool closed = files::close();
  return written && closed;
}

bool update_file() {
  const files::DirectoryScope design(files::kDesignDirectory);
  prepare_board_for_saving();
  switch (files::create_for_remembered_name(files::kBoardSlot, space_for_saving())) {
    case files::kSucceeded:
      return write_open_board_file();
    case files::kNoName:
      return write_with_prompt();
    default:
      return false;
  }
}

bool write_to_file() {
  const files::DirectoryScope design(files::kDesignDirectory);
  prepare_board_for_saving();
  return write_with_prompt();
}

}  // namespace board

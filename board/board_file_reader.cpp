// Reading board files: Load Board, the start-up board, and the read that
// Restore Backup shares.
#include <algorithm>
#include <array>

#include "board/board_file.h"
#include "board/board_operations.h"
#include "files/file_services.h"
#include "platform/dos.h"
#include "shell/bells.h"
#include "shell/messages.h"

namespace board {
namespace {

// Row 24 of the 25-row text screen the message was laid out for is the
// last row: on the graphics screen that is the bottom message line (-1).
shell::MessageRecord kNotBoardFile{-1, 38, 4, 0, "Not a Board File ... $"};
shell::MessageRecord kLoadBoardPrompt{0, 0, 7, 0, "Load Board? $"};

// The file as read, before it is known to be a board file: the buffers get
// nothing until the whole file has been read and its header checked.
std::array<uint8_t, kLargestBoardFileBytes>& incoming() {
  static std::array<uint8_t, kLargestBoardFileBytes> bytes;
  return bytes;
}

void wait_for_key() {
  if (dos::read_char_no_echo() == 0) dos::read_char_no_echo();  // an extended key's second half
}

}  // namespace

BoardRead read_open_board_file() {
  reset_board();
  files::remember_name(files::kBoardSlot);
  // A file longer than any board file is read only as far as a board file
  // can reach; the header check then decides.
  const uint32_t size = std::min(files::open_file_size(), kLargestBoardFileBytes);
  const bool read = files::read_long(incoming().data(), size);
  files::close();
  BoardRead result = BoardRead::kLoaded;
  if (!read) {
    result = BoardRead::kReadFailed;  // reported by the file services
  } else if (!load_board_image({incoming().data(), size}, board_state())) {
    shell::print_message(kNotBoardFile);
    shell::error_beep();
    wait_for_key();
    result = BoardRead::kNotBoardFile;
  }
  shell::clear_top_line();
  return result;
}

namespace {

// The end of a load once the name is in the current name: open, read.
BoardLoad load_current_name(bool opened) {
  if (!opened) {
    // The file services have shown why (for a new name "File Not Found -
    // New File"); a later Update File creates the file of that name.
    files::remember_name(files::kBoardSlot);
    shell::error_beep();
    return BoardLoad::kUnchanged;
  }
  return read_open_board_file() == BoardRead::kReadFailed ? BoardLoad::kEmptied
                                                          : BoardLoad::kLoaded;
}

}  // namespace

BoardLoad load_board() {
  const files::DirectoryScope design(files::kDesignDirectory);
  shell::print_message(kLoadBoardPrompt);
  switch (files::open_with_prompt()) {
    case files::kCancelled:
      shell::error_beep();
      return BoardLoad::kUnchanged;
    case files::kSucceeded:
      return load_current_name(true);
    default:
      return load_current_name(false);
  }
}

BoardLoad load_board_named(const char* name) {
  const files::DirectoryScope design(files::kDesignDirectory);
  return load_current_name(files::open_named(name));
}

}  // namespace board

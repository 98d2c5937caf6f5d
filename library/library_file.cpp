/*
 * Loads, empties and saves the library module, with the work buffer as the only data passed
 * between the commands. Both saving commands first prepare the buffer, then create a file and
 * write its sections in order; Update falls back to Write's prompt when no name is remembered.
 * Each file command works inside a directory scope that ends before the message lines are cleared.
 */
#include "library/library_file.h"

#include <span>

#include "display/board_redraw.h"
#include "editing/module_placement.h"
#include "files/file_services.h"
#include "library/library_work_buffer.h"
#include "library/library_workspace.h"
#include "shell/bells.h"
#include "shell/messages.h"

namespace library {
namespace {

shell::MessageRecord kLoadLibraryPrompt{0, 0, 7, 0, "Load Library Module? $"};
shell::MessageRecord kSaveLibraryPrompt{0, 0, 7, 0, "Save Library Module? $"};

// Writes the work buffer to the file just created and closes it; a file
// being replaced stays as it was when a write fails.
bool write_open_library_file() {
  files::remember_name(files::kLibrarySlot);
  bool written = true;
  for (const auto& part : work_buffer_file_sections()) {
    if (part.empty()) continue;
    if (!files::write(part.data(), uint16_t(part.size()))) {
      written = false;
      break;
    }
  }
  // Closes the file even after a failed write. Success needs both results, so a failing close also
  // counts as not written.
  const bool closed = files::close();
  return written && closed;
}

bool write_with_prompt() {
  shell::clear_message_lines();
  shell::print_message(kSaveLibraryPrompt);
  // The length is taken from the section ends, so the outline must have been tidied before this
  // call. Any result but success ends the command with nothing written.
  if (files::create_with_prompt(work_buffer_record_length()) != files::kSucceeded) return false;
  return write_open_library_file();
}

void prepare_work_buffer_for_writing() {
  // Tidying comes first because it may shorten the outline; a header built earlier would hold
  // offsets and an extent that still count the removed points.
  tidy_work_buffer_outline();
  build_work_buffer_header();
}

}  // namespace

bool load_library_module() {
  bool loaded = false;
  shell::clear_top_line();
  {
    const files::DirectoryScope modules(files::kModuleDirectory);
    shell::print_message(kLoadLibraryPrompt);
    std::span<const uint8_t> image;
    switch (files::open_with_prompt()) {
      case files::kSucceeded:
        // The work buffer is not touched until the image has been accepted, so a refused file
        // leaves the current module and the remembered name as they were.
        if (editing::read_open_library_file(&image, true) == editing::LibraryRead::kRead) {
          files::remember_name(files::kLibrarySlot);
          load_work_buffer(image);
          loaded = true;
        }
        break;
      default:
        shell::error_beep();  // an empty name, or the open error shown by the file services
        break;
    }
    // The new module must already be in the work buffer here, since the view is fitted to its
    // points.
    if (loaded && library_workspace_shown()) library_fit_view();
  }
  shell::clear_message_lines();
  shell::clear_top_line();
  return loaded;
}

void new_library_item() {
  empty_work_buffer();
  if (library_workspace_shown()) display::redraw();
}

bool update_library_module() {
  bool written = false;
  {
    const files::DirectoryScope modules(files::kModuleDirectory);
    prepare_work_buffer_for_writing();
    // Only a missing name leads to the prompt; any other failure ends Update and returns false.
    switch (files::create_for_remembered_name(files::kLibrarySlot, kUpdateSpaceBytes)) {
      case files::kSucceeded:
        written = write_open_library_file();
        break;
      case files::kNoName:
        written = write_with_prompt();
        break;
      default:
        break;
    }
  }
  shell::clear_message_lines();
  return written;
}

bool write_library_module() {
  bool written = false;
  {
    const files::DirectoryScope modules(files::kModuleDirectory);
    prepare_work_buffer_for_writing();
    written = write_with_prompt();
  }
  shell::clear_message_lines();
  return written;
}

}  // namespace library

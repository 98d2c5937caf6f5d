// Load Penfile: the prompt, the file read from the pen-file folder, and the
// message for a file that cannot be used.
#include "plot/pen_file.h"

#include "files/directory_switch.h"
#include "files/file_names.h"
#include "files/file_services.h"
#include "platform/dos.h"
#include "plot/plot_status.h"
#include "shell/bells.h"
#include "shell/messages.h"
#include "shell/number_fields.h"

namespace plot {
namespace {

shell::MessageRecord kLoadPenFilePrompt{0, 0, 7, 0, "Load Penfile? $"};
constexpr int kBadLineAt = 23;
shell::MessageRecord kBadPenFileLine{-1, 1, 14, 0, "Pen File Error in Line 00000 $"};

void show_bad_line(uint32_t line) {
  shell::format_count_field(kBadPenFileLine.text, kBadLineAt,
                            uint16_t(line > 0xFFFF ? 0xFFFF : line));
  shell::print_message(kBadPenFileLine);
  shell::error_beep();
  dos::read_char_no_echo();
}

// Reads the open file into the pen-file buffer and parses it; the file is
// closed on every path.
bool read_open_pen_file() {
  PenFileState& state = pen_file_state();
  const uint32_t size = files::open_file_size();
  if (size >= kPenFileBufferBytes) {
    files::close();
    files::report_file_result(dos::kInsufficientMemory);
    return false;
  }
  const bool read = files::read(state.buffer, uint16_t(size));
  files::close();
  if (!read) return false;
  state.text_end = uint16_t(size);
  const uint32_t bad_line = parse_pen_file(state.buffer, size, &pen_tables());
  if (bad_line != 0) {
    show_bad_line(bad_line);
    return false;
  }
  return true;
}

}  // namespace

PenFileState& pen_file_state() {
  static PenFileState state;
  return state;
}

bool load_pen_file() {
  shell::clear_top_line();
  shell::print_message(kLoadPenFilePrompt);
  bool loaded = false;
  const uint16_t moved = files::change_to_directory(kPenFileDirectory);
  if (moved != dos::kOk) {
    // No pen-file folder: no file is looked for elsewhere.
    files::report_file_result(moved == dos::kFileNotFound ? uint16_t(dos::kPathNotFound) : moved);
  } else if (files::open_with_prompt() == files::kSucceeded) {
    // The file services have shown why a file could not be opened, with
    // the error beep.
    loaded = read_open_pen_file();
  }
  files::change_back();
  shell::clear_top_line();
  show_plot_status();
  return loaded;
}

}  // namespace plot

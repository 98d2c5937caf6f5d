// The two import commands of Quit > Initialize.
#include <cstdio>

#include "display/board_redraw.h"
#include "files/file_services.h"
#include "import/import_file.h"
#include "shell/message_record.h"
#include "shell/messages.h"

namespace file_import {

namespace {

shell::MessageRecord kGerberPrompt{0, 0, 7, 0, "Read Gerber File? $"};
shell::MessageRecord kHpglPrompt{0, 0, 7, 0, "Read HP-GL File? $"};
// Said on the message line when a plot had to be moved into the board frame.
shell::MessageRecord kMovedNote{-1, 1, 14, 0, "$"};

void run(ImportKind kind, shell::MessageRecord& prompt) {
  shell::clear_top_line();
  shell::print_message(prompt);
  const bool opened = files::open_with_prompt() == files::kSucceeded;
  shell::clear_top_line();
  const ImportOutcome outcome = read_open_file(kind, opened);
  display::redraw();
  if (outcome.moved) {
    std::snprintf(kMovedNote.text, sizeof kMovedNote.text,
                  "Import moved by Y %d X %d onto the board$", int(outcome.offset_y),
                  int(outcome.offset_x));
    shell::print_message(kMovedNote);
  }
}

}  // namespace

void import_gerber_file() { run(ImportKind::kGerber, kGerberPrompt); }
void import_hpgl_file() { run(ImportKind::kHpgl, kHpglPrompt); }

}  // namespace file_import

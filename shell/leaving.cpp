#include "shell/leaving.h"

#include "display/board_redraw.h"
#include "display/screen_services.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "shell/cursor_view.h"
#include "shell/menu_engine.h"

namespace shell {

void end_program() {
  screen::close_graphics();
  bios::set_video_mode(bios::kTextMode);
  dos::exit(0);
}

void suspend_to_dos() {
  screen::close_graphics();
  bios::set_video_mode(bios::kTextMode);
  dos::print_string("Type EXIT to return to Tarvo/PCB ... $");
  // The interpreter runs in what memory is left; a failure to start it
  // simply brings the editor back.
  dos::exec("\\command.com", "");
  screen::init_graphics();
  cursor_view().cursor_shown = false;
  display::redraw();
  redraw_current_menu();
}

}  // namespace shell

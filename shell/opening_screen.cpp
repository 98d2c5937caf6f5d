#include "shell/opening_screen.h"

#include "display/screen_services.h"
#include "platform/dos.h"
#include "shell/messages.h"

namespace shell {
namespace {

// Product line and edition above the logo; three notice lines in two
// columns on the last three rows.
MessageRecord kProductLine{5, 30, 14, 0, "Tarvo/PCB     V1.20$"};
MessageRecord kEditionLine{7, 22, 3, 0, "Printed Circuit Board Layout Editor$"};
MessageRecord kNotices[] = {
    {-3, 1, 3, 0, "Keypad or mouse moves the cursor$"},
    {-3, 41, 3, 0, "Enter or left button accepts$"},
    {-2, 1, 3, 0, "Letters at the top line run commands$"},
    {-2, 41, 3, 0, "Esc or right button goes back$"},
    {-1, 1, 3, 0, "One to sixteen copper layers$"},
    {-1, 41, 3, 0, "Press any key to begin$"},
};

}  // namespace

void show_opening_screen() {
  screen::draw_logo();
  print_message(kProductLine);
  print_message(kEditionLine);
  for (const MessageRecord& notice : kNotices) print_message(notice);
  dos::read_char_no_echo();
  screen::select_full_screen();
  screen::clear_area(0);
  screen::select_board_area();
}

}  // namespace shell

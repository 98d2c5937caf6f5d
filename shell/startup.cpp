#include "shell/startup.h"

#include "autorouter/router_settings.h"
#include "config/configuration_area.h"
#include "editing/block_commands.h"
#include "routing/manual_routing.h"
#include "routing/outline_drawing.h"
#include "routing/route_parameters.h"
#include "display/board_redraw.h"
#include "display/display_driver.h"
#include "display/screen_services.h"
#include "editing/text_settings.h"
#include "netlist/netlist_state.h"
#include "netlist/ratsnest.h"
#include "platform/dos.h"
#include "plot/plotter_driver.h"
#include "shell/cursor_view.h"
#include "shell/input.h"
#include "shell/opening_screen.h"
#include "shell/program_data.h"
#include "shell/shell_state.h"
#include "shell/view_settings.h"

namespace shell {
namespace {

constexpr uint16_t kOverlayInterfaceVersion = 0x1000;
constexpr uint16_t kOverlayParagraphs = 2048;  // 32 KB
constexpr uint16_t kFreeMemoryProbeParagraphs = 0x8000;  // 512 KB

// Prints the message of a start-up that cannot go on and ends the program.
[[noreturn]] void fail_startup(const char* dollar_message) {
  dos::print_string("\r\n$");
  dos::print_string(dollar_message);
  dos::exit(kStartupFailureStatus);
}

// Copies the configured values into the working settings.
void load_working_settings() {
  const config::ConfigurationArea area(config::configuration_area());
  CursorView& v = cursor_view();
  v.grid = area.byte(config::kGrid);
  if (v.grid == 0) v.grid = 1;
  v.grid_hundredths = uint16_t(v.grid * 100);
  v.layer_count = uint8_t((area.byte(config::kLayerCount) & 0x0F) + 1);
  display::load_colour_table(config::configuration_area());
  load_view_settings(config::configuration_area());
  netlist::load_netlist_settings(config::configuration_area());
  netlist::install_drawing_hooks();
  routing::load_route_parameters(config::configuration_area());
  routing::install_outline_modes();
  routing::install_routing_mode();
  editing::load_text_settings(config::configuration_area());
  editing::install_block_modes();
  autorouter::load_router_settings(config::configuration_area());
}

}  // namespace

uint8_t configure_flag(const uint8_t* tail) {
  const uint8_t length = tail[0];
  if (length == 0) return 0;
  const uint8_t* text = tail + 1;
  // The text is followed by a carriage return, so reading one or two bytes
  // past a short tail meets that and not a slash.
  uint8_t deciding;
  if (text[0] == '/')
    deciding = text[1];
  else if (text[1] == '/')
    deciding = text[2];
  else
    return 0;
  return (deciding == 'C' || deciding == 'c') ? 0xFF : 0;
}

bool run_configuration_overlay(uint8_t flag) {
  uint16_t segment = 0, largest = 0;
  if (dos::allocate(kOverlayParagraphs, &segment, &largest) != dos::kOk) return false;
  if (dos::load_overlay("BRDCONF.OVL", segment) != dos::kOk) {
    dos::free_block(segment);
    return false;
  }
  uint8_t* block = data_at(kOverlayParameterBlockOffset, 7);
  dos::poke16(block, kOverlayInterfaceVersion);
  block[2] = flag;
  dos::poke16(block + 3, kConfigurationAreaOffset);
  dos::poke16(block + 5, data_segment());
  dos::far_call({0, segment}, {data_segment(), kOverlayParameterBlockOffset});
  dos::forget_far_procs(segment);
  dos::free_block(segment);
  return true;
}

void main_entry() {
  ShellState& state = shell_state();
  // The program holds all memory when it starts; give back what its image
  // does not need so that the drivers and work areas can be allocated.
  uint16_t largest = 0;
  dos::resize(dos::psp_segment(), kProgramImageParagraphs, &largest);
  config::set_configuration_area(data_at(kConfigurationAreaOffset, config::kConfigurationBytes));
  dos::set_ctrl_break(false);

  if (!run_configuration_overlay(configure_flag(dos::command_tail())))
    fail_startup("Configuration Overlay Not Found $");

  state.plotter_driver_present = plot::load_plotter_driver();
  if (!display::load_display_driver()) dos::exit(kStartupFailureStatus);
  screen::init_graphics();
  detect_mouse();

  // The request cannot be met beside the program and its buffers; what DOS
  // reports as the largest free block is the free system memory.
  uint16_t segment = 0;
  if (dos::allocate(kFreeMemoryProbeParagraphs, &segment, &largest) == dos::kOk) {
    dos::free_block(segment);
    largest = kFreeMemoryProbeParagraphs;
  }
  state.free_system_memory = largest;
  load_working_settings();

  show_opening_screen();
  run_editor();
}

}  // namespace shell

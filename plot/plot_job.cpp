/*
 * Runs a plot from the destination choice to the closing of its output. The three destinations
 * hide the menu, refuse a photo-plot without apertures, obtain a DOS handle and pass it to
 * run_plot, which frames the drawing passes with the driver's begin and end calls. An interruption
 * or driver error reaches this code through the shared run state, and a full disk through the flag
 * in the plotter calls. The menu is shown again on every way out.
 */
#include "plot/plot_job.h"

#include <cstdio>

#include "files/file_names.h"
#include "files/file_services.h"
#include "platform/dos.h"
#include "plot/pen_tables.h"
#include "plot/plot_output.h"
#include "plot/plot_passes.h"
#include "plot/plot_settings.h"
#include "plot/plot_status.h"
#include "plot/plotter_entries.h"
#include "plot/plotter_interface.h"
#include "plot/tool_list.h"
#include "shell/bells.h"
#include "shell/menu_engine.h"
#include "shell/messages.h"

namespace plot {
namespace {

constexpr uint32_t kPlotFileRequiredBytes = 100;

shell::MessageRecord kSavePlotPrompt{0, 0, 7, 0, "Save Plot File? $"};
shell::MessageRecord kNoToolList{-1, 1, 14, 0,
                                 "No Apertures: Write the Photo Plotter Tool File First $"};

// The DOS device of a port: "com1" .. "com4", "lpt1" .. "lpt4".
void device_name(const char* kind, uint8_t channel, char out[8]) {
  // Channels count from 0 and device names from 1: channel 2 of "com" gives "com3". The mask keeps
  // the number in 1..4.
  std::snprintf(out, 8, "%s%u", kind, unsigned(channel & 3) + 1);
}

void plot_to_device(uint8_t destination, const char* kind, uint8_t channel) {
  shell::hide_menu();
  if (photo_plot_refused()) {
    shell::show_menu();
    return;
  }
  plot_settings().destination = destination;
  show_plot_status();
  char name[8];
  device_name(kind, channel, name);
  uint16_t handle = 0;
  const uint16_t code = dos::open(name, dos::kWrite, &handle);
  if (code != dos::kOk) {
    shell::clear_top_line();
    // A missing device is reported as a path that was not found, because the user typed no file
    // name here.
    files::report_file_result(code == dos::kFileNotFound ? uint16_t(dos::kPathNotFound) : code);
    shell::clear_top_line();
    shell::show_menu();
    return;
  }
  const PlotResult result = run_plot(handle);
  dos::close(handle);
  show_plot_status();
  if (result == PlotResult::kAborted) show_plot_aborted();
  shell::show_menu();
}

}  // namespace

bool photo_plot_refused() {
  // A pen plot is never refused here; a photo-plot needs at least one aperture with a size.
  if (!plot_settings().photo_mode || !aperture_table_empty()) return false;
  shell::print_message(kNoToolList);
  shell::error_beep();
  // Waits for a key so that the message can be read before the panel is drawn again.
  dos::read_char_no_echo();
  show_plot_status();
  return true;
}

PlotResult run_plot(uint16_t handle) {
  // The aborted flag of an earlier plot must be cleared first, or driver_step would refuse every
  // call of this one.
  reset_plot_run();
  PlotterCalls& calls = plotter_calls();
  calls.disk_full = false;
  fill_port_block(handle);
  const PlotSettings& s = plot_settings();
  // The chain stops at the first step that fails, so nothing is drawn unless the port, the paper
  // size and the beginning were all accepted.
  if (driver_step(kPortFunction) &&
      driver_step(kSelectSizeFunction, uint8_t(kPaperSizeCodes[s.paper_size])) &&
      driver_step(kBeginPlotFunction)) {
    plot_item();
  }
  const bool aborted = plot_run().aborted;
  // Called directly, since driver_step sends nothing once the run is aborted and the driver would
  // then miss its end call.
  plotter_call(kEndPlotFunction);
  return aborted ? PlotResult::kAborted : PlotResult::kDone;
}

void plot_to_serial() { plot_to_device(kSerial, "com", plot_settings().serial_channel); }

void plot_to_parallel() { plot_to_device(kParallel, "lpt", plot_settings().parallel_channel); }

void plot_to_disk() {
  shell::hide_menu();
  shell::clear_message_lines();
  // The tool file comes before the refusal test because writing it is what can fill the aperture
  // table.
  if (plot_settings().photo_mode) write_tool_file();
  if (photo_plot_refused()) {
    shell::show_menu();
    return;
  }
  shell::clear_top_line();
  shell::print_message(kSavePlotPrompt);
  if (files::create_with_prompt(kPlotFileRequiredBytes) != files::kSucceeded) {
    // The file services have shown why (or the name was empty).
    shell::clear_top_line();
    show_plot_status();
    shell::show_menu();
    return;
  }
  shell::clear_top_line();
  // Set once the file exists, so a cancelled or failed name prompt leaves the earlier destination.
  plot_settings().destination = kDisk;
  show_plot_status();
  const uint16_t handle = files::file_service_state().handle;
  const PlotResult result = run_plot(handle);
  // Tested after run_plot, so output that failed to fit during the end call counts too. An
  // interruption alone does not abandon the file: it is closed as usual.
  if (plotter_calls().disk_full) {
    // The driver's output did not fit: the file is not kept as a finished
    // plot, and the user is told. Abandoning deletes the temporary file, so
    // an earlier plot under the name stays and a new name gets no file.
    files::abandon();
    files::report_file_result(files::kNotEnoughDiskSpace);
  } else {
    files::close();
  }
  shell::clear_top_line();
  show_plot_status();
  // The abort message comes after the panel refresh, which would otherwise cover it.
  if (result == PlotResult::kAborted) show_plot_aborted();
  shell::show_menu();
}

}  // namespace plot

/*
 * Shows the five route parameters as labels with values beneath, and lets one be adjusted in
 * place. The menu openers draw the panel before their list; a list item then runs the adjuster,
 * stores the result, redraws the panel and leaves the menu.
 */
#include "routing/parameter_panel.h"

#include <algorithm>
#include <cstring>

#include "routing/menu_tables_routing.h"
#include "routing/width_text.h"
#include "shell/menu_engine.h"
#include "shell/messages.h"
#include "shell/prompts.h"

namespace routing {
namespace {

using shell::MessageRecord;

// Indexed by RouteParameter, so the order here must follow that enum.
MessageRecord kPanelLabels[kRouteParameterCount] = {{-2, 16, 3, 0, "  Track   $"},
                                                    {-2, 27, 3, 0, "   Via    $"},
                                                    {-2, 41, 5, 0, " Lin/Lin  $"},
                                                    {-2, 55, 5, 0, " Lin/Via  $"},
                                                    {-2, 69, 5, 0, " Via/Via  $"}};

// The value under its label, in the label's colour; a highlighted value
// has its box inverted over the text.
void show_value(RouteParameter which, uint16_t mils, bool highlighted) {
  const MessageRecord& label = kPanelLabels[which];
  MessageRecord r{-1, label.column, label.colour, 0, ""};
  format_width_text(r.text, mils);
  shell::print_message(r);
  if (!highlighted) return;
  r.highlight = 1;
  shell::print_menu_item(r, false);
}

}  // namespace

void show_parameter_panel() {
  shell::clear_message_lines();
  const RouteParameters& p = route_parameters();
  for (int i = 0; i < kRouteParameterCount; ++i) {
    shell::print_message(kPanelLabels[i]);
    show_value(RouteParameter(i), p.current[i], false);
  }
}

void change_route_parameter(RouteParameter which) {
  // Relies on the two widths coming first in the enum, up to kViaSize; the isolations after it get
  // the larger limit.
  const uint16_t limit = which <= kViaSize ? kMaxWidthMils : kMaxIsolationMils;
  uint16_t value = std::clamp<uint16_t>(route_parameters().current[which], 1, limit);
  show_value(which, value, true);
  for (;;) {
    const shell::Adjusted a = shell::adjust_value(value);
    // The adjuster isn't told the limit, so its result is capped here: a track width of 300
    // becomes 255, and the next round starts from 255.
    value = std::min(a.value, limit);
    // Stored on every round, so the current value already follows the adjustment before it is
    // finished.
    route_parameters().current[which] = value;
    show_value(which, value, true);
    if (a.finished) break;
  }
  set_route_parameter(which, value);
  // Reprints all values plain, which removes the highlight left by the loop.
  show_parameter_panel();
}

}  // namespace routing

namespace routing {
namespace {

void change_and_leave(RouteParameter which) {
  change_route_parameter(which);
  shell::leave_menu();
}

}  // namespace

void set_width_track() { change_and_leave(kTrackWidth); }
void set_width_via() { change_and_leave(kViaSize); }
void isolation_lin_to_lin() { change_and_leave(kIsolationLineLine); }
void isolation_lin_to_via() { change_and_leave(kIsolationLineVia); }
void isolation_via_to_via() { change_and_leave(kIsolationViaVia); }

void open_set_width() {
  // Adjusting reprints only the value, so the labels must already be on screen.
  show_parameter_panel();
  shell::open_submenu(set_width_menu);
}

void open_isolation() {
  show_parameter_panel();
  shell::open_submenu(isolation_menu);
}

}  // namespace routing

#pragma once
// The parameter panel on the two bottom rows (labels on row -2, values on
// row -1), and changing one parameter there with the value adjuster.
#include "routing/route_parameters.h"

namespace routing {

// Clears the two rows and prints the five labels and their current values.
void show_parameter_panel();

// Highlights the parameter's value, lets the user adjust it (1..2,000, the
// widths held at 255), showing every change at once, then shows the panel
// again and makes the value the parameter's default.
void change_route_parameter(RouteParameter which);

}  // namespace routing

namespace routing {

// Handlers of the Set Width and Isolation lists: each changes its parameter
// and goes back to where the list was opened.
void set_width_track();
void set_width_via();
void isolation_lin_to_lin();
void isolation_lin_to_via();
void isolation_via_to_via();

// Set Width and Isolation: the parameter panel first, then the list.
void open_set_width();
void open_isolation();

}  // namespace routing

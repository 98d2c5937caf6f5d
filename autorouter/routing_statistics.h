#pragma once
// The router's four figures of the statistics line: "Vias", "Links",
// "Routes" and "Unconn", each a 5-digit field under its label on the last
// row, in the label's colour.
namespace autorouter {

void show_routing_statistics();

}  // namespace autorouter

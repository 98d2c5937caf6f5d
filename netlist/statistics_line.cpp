/*
 * Writes the current statistics into the text of message records that live for the whole run, then
 * clears the message lines and prints label and figure in pairs. The figures are formatted afresh
 * at each call, so the caller only has to update netlist_state().statistics beforehand.
 */
#include "netlist/statistics_line.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "netlist/netlist_state.h"
#include "shell/message_record.h"
#include "shell/messages.h"
#include "shell/number_fields.h"
#include "shell/readout.h"

namespace netlist {
namespace {

constexpr int8_t kLabelRow = -2;
constexpr int8_t kFigureRow = -1;

struct Field {
  shell::MessageRecord label;
  shell::MessageRecord figure;
};

// The first eight entries must stand in the order of the counts array in show_statistics_line, and
// Length must follow them, since it is found at the index equal to that array's size.
Field g_fields[] = {
    {{kLabelRow, 13, 6, 0, " Pads $"}, {kFigureRow, 14, 6, 0, "00000$"}},
    {{kLabelRow, 19, 6, 0, " Vias $"}, {kFigureRow, 20, 6, 0, "00000$"}},
    {{kLabelRow, 26, 3, 0, " Nets $"}, {kFigureRow, 27, 3, 0, "00000$"}},
    {{kLabelRow, 33, 3, 0, " Nodes$"}, {kFigureRow, 34, 3, 0, "00000$"}},
    {{kLabelRow, 41, 5, 0, " Paths$"}, {kFigureRow, 42, 5, 0, "00000$"}},
    {{kLabelRow, 48, 5, 0, " Links$"}, {kFigureRow, 49, 5, 0, "00000$"}},
    {{kLabelRow, 57, 2, 0, "Routes$"}, {kFigureRow, 58, 2, 0, "00000$"}},
    {{kLabelRow, 64, 4, 0, "Unconn$"}, {kFigureRow, 65, 4, 0, "00000$"}},
    {{kLabelRow, 73, 7, 0, "Length$"}, {kFigureRow, 73, 7, 0, "00000\" $"}},
};

// Applied before narrowing to 16 bits; otherwise 65,536 would be shown as 0.
constexpr uint16_t kLargestFigure = 65535;

}  // namespace

void show_statistics_line() {
  const NetlistStatistics& s = netlist_state().statistics;
  const uint16_t counts[] = {s.pads,  s.vias,  s.nets,   s.nodes,
                             s.paths, s.links, s.routes, s.unconnected};
  for (size_t i = 0; i < std::size(counts); ++i)
    shell::format_count_field(g_fields[i].figure.text, 0, counts[i]);
  const uint32_t inches = s.length_mils / 1000;
  shell::MessageRecord& length = g_fields[std::size(counts)].figure;
  if (shell::readout_settings().millimetres) {
    // 100,000 mils are 100 inches, and 100 x 2540 / 1000 gives 254 cm.
    const uint32_t centimetres = inches * 2540 / 1000;
    shell::format_count_field(length.text, 0,
                              uint16_t(std::min<uint32_t>(centimetres, kLargestFigure)));
    // Four bytes: the unit, "$" and the terminating zero, placed after the five digits. Both
    // branches rewrite them because the unit setting may have changed since the last call.
    std::memcpy(length.text + 5, "cm$", 4);
  } else {
    shell::format_count_field(length.text, 0, uint16_t(std::min<uint32_t>(inches, kLargestFigure)));
    std::memcpy(length.text + 5, "\" $", 4);
  }
  // The line takes both rows whole: no piece of a panel shown there before
  // (the route parameters, an inquiry) stays between its fields.
  shell::clear_message_lines();
  for (const Field& f : g_fields) {
    shell::print_message(f.label);
    shell::print_message(f.figure);
  }
}

}  // namespace netlist

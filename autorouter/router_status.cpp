// The router's message records.
#include "autorouter/router_status.h"

#include <cstring>

#include "autorouter/strategy.h"
#include "netlist/statistics_line.h"
#include "platform/dos.h"
#include "shell/bells.h"
#include "shell/messages.h"

namespace autorouter {
namespace {

// The status word shares the place of the compile's "Netlist" indicator.
shell::MessageRecord kStatusBlank{0, 72, 12, 0, "       $"};
// Each status text is padded to seven characters before its '$', so a shorter word wipes out a
// longer one: "Zone" printed over "Routing" leaves no letters behind.
shell::MessageRecord kStatusMap{0, 72, 12, 0, "Map    $"};
shell::MessageRecord kStatusRouting{0, 72, 12, 0, "Routing$"};
shell::MessageRecord kStatusZone{0, 72, 12, 0, "Zone   $"};

// The statistics panel starts at column 13 of the two bottom rows.
shell::MessageRecord kStrategyLabel{-2, 1, 14, 0, "Strategy $"};
// The eight characters before the '$' are replaced by show_strategy_status; "Nor" stands here only
// until its first call.
shell::MessageRecord kStrategyName{-1, 1, 14, 0, "Nor     $"};

shell::MessageRecord kRoutingMemory{-1, 20, 4, 0, "Not Enough Memory for Auto Routing! $"};
shell::MessageRecord kZoneMemory{-1, 20, 4, 0, "Not Enough Memory for Zone Building! $"};
shell::MessageRecord kGridIncreased{-1, 18, 4, 0, "Grid Size Was INCREASED While Auto Routing! $"};
shell::MessageRecord kNotStrategyFile{-1, 38, 4, 0, "Not a Strategy File ... $"};

void show_error(const shell::MessageRecord& record) {
  shell::print_message(record);
  shell::error_beep();
}

}  // namespace

void show_status_word(StatusWord word) {
  switch (word) {
    case StatusWord::kBlank:
      shell::print_message(kStatusBlank);
      break;
    case StatusWord::kMap:
      shell::print_message(kStatusMap);
      break;
    case StatusWord::kRouting:
      shell::print_message(kStatusRouting);
      break;
    case StatusWord::kZone:
      shell::print_message(kStatusZone);
      break;
  }
}

// Exactly eight bytes are copied, so the name must be padded with blanks and needs no terminator.
// The '$' behind them ends the text for printing.
void show_strategy_status(const char name[8]) {
  std::memcpy(kStrategyName.text, name, 8);
  kStrategyName.text[8] = '$';
  shell::print_message(kStrategyLabel);
  shell::print_message(kStrategyName);
}

// The order matters: drawn first, the strategy text would be lost when the panel clears its rows.
void refresh_router_statistics() {
  netlist::show_statistics_line();
  show_strategy_status(strategy_state().strategy.name);
}

void show_routing_memory_message() { show_error(kRoutingMemory); }
void show_zone_memory_message() { show_error(kZoneMemory); }
void show_grid_increased_message() { show_error(kGridIncreased); }

void show_not_strategy_file() {
  show_error(kNotStrategyFile);
  // F1, for example, arrives as 0 and then 59. Without the second read the 59 would stay behind
  // and be taken for the next keystroke.
  if (dos::read_char_no_echo() == 0) dos::read_char_no_echo();  // an extended key's second half
}

}  // namespace autorouter

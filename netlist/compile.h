#pragma once
// Netlist compilation: the pads of every net (node list), the groups of
// them already joined by copper (path list), and the connections still to
// route (link list), with the statistics line.
#include <cstdint>

namespace netlist {

enum class CompileResult : uint8_t {
  kCompiled,
  kNodeListFull,  // the nets did not fit; every list is empty
  kCopperFull,    // the copper groups did not fit; path and link lists empty
  kInterrupted,   // a key during the copper search; path and link lists empty
  kPathListFull,  // path and link lists empty
  kLinkListFull,  // the links did not fit; the link list is empty
};

// The whole compile, as Netlist > Compile, Clear Board, Erase Routes and
// the Auto Route menu run it: the busy indicator and "Netlist" at the top
// right while it works, the statistics line as the lists fill. Every way
// out clears the visited marks of the pads, closes the busy indicator and
// leaves no half-built list behind.
CompileResult compile_netlist();

// Entering the Auto Route menu: a compile when the board has been modified
// since the last one, then the current priority applied to the links again.
void prepare_netlist_for_auto_route();

// The lists and statistics alone, without the busy indicator and the
// "Netlist" mark (the compile's core, for callers that show their own).
CompileResult build_netlist();

// Clears the visited mark (bit 7 of the sides byte) of every pad.
void clear_visited_marks();

// Counts of the board the statistics line shows: pads, and vias (a point
// record followed by a joined record on another layer).
uint16_t count_pads();
uint16_t count_vias();

}  // namespace netlist

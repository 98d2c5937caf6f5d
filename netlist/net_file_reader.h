#pragma once
// Quit > Initialize > Use Netlist: reading a net file into the board.
#include <cstdint>

namespace netlist {

enum class NetFileRead : uint8_t {
  kUnchanged,   // no name, no file, an unreadable file, or one too large for the net buffer
  kRead,        // every entry read (or Escape at a missing library file); routes cleaned up
  kBufferFull,  // a fetched module did not fit the module buffer: reading stopped there
};

// "Read Net File? ", a name in the NET directory, and the whole file read
// into the net buffer (a file larger than its 49,152 bytes is refused with
// "Buffer Capacity Exceeded !!!" and changes nothing), which discards the
// compiled netlist and so marks the board modified. Then for every module
// entry:
// - the target is the first module on the board with the entry's stamp
//   that no earlier entry of this reading took (else the first with the
//   stamp at all), so the entries of a board with repeated stamps go back
//   to their own modules; when there is none the module is fetched from the
//   library file of the entry's module name in the MODULE directory
//   (checked as a library image; a bad file counts as a missing one) and
//   gets the entry's stamp; a missing file shows "Library File <name> Not
//   Found! ": Escape ends the reading, any other key passes over the entry;
// - the target's name texts take the entry's texts, its pads' net names
//   are blanked and the pad entries set them ("Pad <name> in Library File
//   <module> Not Found! " for a pad it lacks);
// - a fetched module is placed at the cursor with the placement rotation
//   and side, drawn, and the board marked modified.
// After the last entry (or Escape) the routes that no longer agree with
// the nets are removed (remove_disagreeing_routes). The start directory
// is current again afterwards.
NetFileRead read_net_file();

// Reads the net file text `text` (as it lies in the net buffer) into the
// board: the entries and the route clean-up, as read_net_file does after
// reading the file.
NetFileRead read_net_text(const uint8_t* text, uint16_t length);

// The route clean-up: for every pad, every track segment over its centre
// on its layers whose first record's reference word names a pad (a real
// pad record) of another net name has its whole track deleted. Tracks of
// no net and forbidden-zone and no-via-zone fill are never deleted.
void remove_disagreeing_routes();

}  // namespace netlist

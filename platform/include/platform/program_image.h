#pragma once
// The bytes of a loadable program file, looked at without loading it.
//
// Program files are ELF shared objects of the host (64-bit, little-endian).
// The overlay loader recognises one of ours by its exported start routine
// before the host loader sees the file, because the host loader runs a
// file's constructors as it opens it; set_configuration finds the stored
// configuration of BRDCONF.OVL only in the parts of the file that are
// loaded, not in the debugging data that may carry a copy of it.
//
// Both read nothing outside `file`, whatever its bytes say.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace program_image {

// A part of the file: `size` bytes from `offset`.
struct FileRange {
  size_t offset;
  size_t size;
};

// The parts of the file the host loader maps (its loadable segments, cut
// to the file's end), in file order; empty for a file that is not a shared
// object of this host.
std::vector<FileRange> loaded_ranges(std::span<const uint8_t> file);

// True when `file` is a shared object of this host whose dynamic symbol
// table defines and exports the function `name`.
bool exports_function(std::span<const uint8_t> file, const char* name);

}  // namespace program_image

#pragma once
// Aperture macros of RS-274X (%AM...*%), reduced to what the import needs:
// the bounding box of the shape a macro makes with its parameters.
#include <cstdint>
#include <string>
#include <vector>

namespace file_import {

// The primitives of a macro, one text each, as the file gives them.
struct ApertureMacro {
  std::string name;
  std::vector<std::string> primitives;
};

// The half extents of the macro's shape around the flash point, in the
// file's unit x 10^6; false when no exposed primitive could be read.
// `parameters` are $1, $2, ... in the same unit x 10^6.
bool macro_extent(const ApertureMacro& macro, const std::vector<int64_t>& parameters,
                  int64_t* half_width, int64_t* half_height);

}  // namespace file_import

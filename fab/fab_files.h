#pragma once
// The texts of the files of a fabrication set: RS-274X with X2 attributes
// (metric, format 4.6) for a layer, Excellon for the holes. Board Y grows
// downwards, so both write y = -Y: the files land where the board draws them.
#include <cstdint>
#include <string>

#include "fab/layer_image.h"

namespace fab {

// Millimetres with `decimals` places (4 or 6) of a length in mils: exact,
// since a mil is 0.0254 mm.
std::string millimetres(int64_t mils, int decimals);

// A Gerber coordinate in the 4.6 millimetre format: mils x 25,400.
inline int64_t gerber_units(int32_t mils) { return int64_t(mils) * 25400; }

// The RS-274X file of a layer: the X2 file attributes (`file_function` as
// "Copper,L1,Top", `polarity` "Positive" or "Negative"), every aperture
// defined with its function before the first object, D-codes from D10 in the
// order of the image's apertures, then the objects and M02.
std::string gerber_text(const LayerImage& layer, const std::string& file_function,
                        const std::string& polarity, const std::string& comment);

struct DrillCounts {
  int holes = 0, plated = 0, non_plated = 0, tools = 0;
};
// The Excellon file of the holes (every object a flash whose aperture is
// the hole: diameter and function "Plated,PTH,ViaDrill" and the like):
// M48, METRIC, the file function, one tool per aperture with its function,
// %, the hits tool by tool in millimetres, M30. `copper_layers` is the span
// of the holes.
std::string excellon_text(const LayerImage& holes, int copper_layers, DrillCounts* counts);

}  // namespace fab

#pragma once
// Force vectors: for a module, a line from the mean position of its linked
// pads to the mean position of the pads they are linked to, with a small
// circle at the far end, drawn by exclusive-or in the "Force Vector"
// colour; it shows where the module's connections pull it.
#include <cstdint>

namespace netlist {

// The vector of one module: for every pad and every link it ends (list
// order) the pad's position goes into one sum and the other end's into
// another (32 bits); each sum divided by the count, as signed numbers, is
// one end. Nothing when the module has no link.
void draw_force_vector(uint16_t module, uint8_t colour);
// The redraw's hook: every module's vector while `vectors on` is set (but
// the picked module's, which its drag image draws).
void draw_force_vectors(uint8_t colour);
// Vector > All: sets `vectors on` and draws every module's vector.
void show_all_force_vectors();

// The two ends of a module's vector; false when it has no link.
struct ForceVector {
  int16_t from_y, from_x, to_y, to_x;
};
bool force_vector(uint16_t module, ForceVector* vector);

}  // namespace netlist

// The editor's pointer to its configuration area. Compiled into the display
// library (the editor side), never into the overlay, which is handed the
// area's far address instead.
#include "config/configuration_area.h"

namespace config {
namespace {
uint8_t* g_area = nullptr;
}  // namespace

uint8_t* configuration_area() { return g_area; }
void set_configuration_area(uint8_t* area) { g_area = area; }

}  // namespace config

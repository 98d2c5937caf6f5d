/*
 * Holds the program's one set of pen and aperture tables, which callers change in place by
 * reference.
 */
#include "plot/pen_tables.h"

namespace plot {

PenTables& pen_tables() {
  static PenTables tables;
  return tables;
}

void reset_pen_tables() { pen_tables() = PenTables{}; }

bool aperture_table_empty() {
  for (const Aperture& a : pen_tables().apertures)
    if (a.vertical != 0 || a.horizontal != 0) return false;
  return true;
}

}  // namespace plot

#pragma once
// The interface between the file readers of the import and the board: a
// reader turns what a file draws into pads and track points and hands them
// to a sink; the board sink (board_import.h) stores them with the capacity
// rules, a test sink records them. The readers see the aperture and pen
// tables and the grid only through ImportTables, so they run without the
// rest of the editor.
#include <cstdint>

#include "plot/pen_tables.h"

namespace file_import {

// A pad the reader makes. `sides` 0 means the side of the current layer.
struct ImportedPad {
  int16_t y = 0, x = 0;
  uint8_t type = 1;  // pad type of the pad record
  int16_t vertical = 0, horizontal = 0;
  uint8_t drill = 0;
  uint8_t sides = 0;
};

// A track point: join 1 joins it to the point before it.
struct ImportedPoint {
  int16_t y = 0, x = 0;
  uint8_t join = 0;
  uint8_t width = 0;  // mils
};

class ImportSink {
 public:
  virtual ~ImportSink() = default;
  virtual void add_pad(const ImportedPad& pad) = 0;
  virtual void add_track_point(const ImportedPoint& point) = 0;
};

// The tables a reader consults.
struct ImportTables {
  const plot::Aperture* apertures = nullptr;  // the aperture table
  uint8_t aperture_count = 0;                 // entries filled from its start
  const plot::Pen* pens = nullptr;            // pens 1..16 at 0..15
  uint16_t grid = 50;                         // mils
};

// The tables of the running editor.
ImportTables editor_tables();

}  // namespace file_import

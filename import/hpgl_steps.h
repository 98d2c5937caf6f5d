#pragma once
// The HP-GL reading: instructions ended by ";", of which SP (select pen),
// PU and PD (pen up and down), CI (circle) and coordinate pairs are acted
// on. Plotter units become mils by x 98 / 100; the first number of a pair is
// the board Y, the second the board X.
#include <cstdint>

#include "import/import_sink.h"
#include "import/import_state.h"

namespace file_import {

// Plotter units to mils: x 98 / 100, truncated.
constexpr uint16_t scale_plotter_units(uint16_t n) { return uint16_t(uint32_t(n) * 98 / 100); }

class HpglStepReader {
 public:
  // Starts one import. The last circle position starts at (0, 0) again, so
  // that a second import of a file makes its circles again (its first one
  // would otherwise lie where the last one of the first import did); at
  // program start, with the pen at (0, 0), a circle before the first pair
  // still makes no pad.
  HpglStepReader(ImportState& state, const ImportTables& tables, ImportSink& sink);

  // Takes the steps of a piece until it is used up.
  void read_piece(const uint8_t* piece, uint32_t length);

 private:
  void select_pen(uint16_t pen);
  void pair(uint16_t first, uint16_t second);
  void circle(uint16_t radius);

  ImportState& state_;
  const ImportTables& tables_;
  ImportSink& sink_;
};

}  // namespace file_import

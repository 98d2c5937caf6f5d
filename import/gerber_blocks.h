#pragma once
// The Gerber reading of files that declare no format: blocks ended by "*",
// the letters X, Y, G, D and M with their digit runs, numbers taken as mils
// as they stand. G54 with a listed D-code takes an aperture from the
// aperture table; D03 flashes a pad, D02 moves, D01 draws; M02 ends.
#include <cstdint>

#include "import/import_sink.h"
#include "import/import_state.h"

namespace file_import {

// The reading of one import, piece by piece.
class GerberBlockReader {
 public:
  GerberBlockReader(ImportState& state, const ImportTables& tables, ImportSink& sink)
      : state_(state), tables_(tables), sink_(sink) {}

  // Acts on the complete blocks of a piece; text after its last "*" is
  // dropped. False once an M02 block was read: the rest of the file is not.
  bool read_piece(const uint8_t* piece, uint32_t length);

 private:
  // Acts on one block; false for M02.
  bool act(const uint8_t* block, uint32_t length);
  // The aperture for a D-code after G54; false when it is none usable.
  bool select_aperture(uint16_t d_code);

  ImportState& state_;
  const ImportTables& tables_;
  ImportSink& sink_;
  // A flash moved the current point where no track point stands: a draw
  // that follows starts there.
  bool flash_point_pending_ = false;
  int16_t flash_y_ = 0, flash_x_ = 0;
};

// The pad type of a flash with an aperture of `shape`.
uint8_t flash_pad_type(uint8_t shape);

}  // namespace file_import

/*
 * Reads the opened file piece by piece through one shared work area, passes each piece to a reader
 * and brings the result onto the board. HP-GL pieces go straight to their reader; for a Gerber
 * file the first piece decides which of three readers gets it and all later ones. The plain and
 * HP-GL readers draw into the board import as they go, while the declared and drill readers
 * collect objects that are placed only after the last piece, once their full extent is known.
 */
#include "import/import_file.h"

#include <array>
#include <cstring>
#include <memory>

#include "board/board_buffers.h"
#include "files/file_services.h"
#include "import/board_import.h"
#include "import/excellon_reader.h"
#include "import/gerber_blocks.h"
#include "import/hpgl_steps.h"
#include "import/import_state.h"
#include "import/rs274x_reader.h"

namespace file_import {

namespace {

// Each piece overwrites the one before it, so a reader must copy whatever it still needs from an
// earlier piece.
std::array<uint8_t, kWorkAreaBytes>& work_area() {
  static std::array<uint8_t, kWorkAreaBytes> area;
  return area;
}

// The pieces of the open file. A piece of a file with 65,536 bytes or more
// left is 32,768 bytes and then one byte more at a time until it ends with
// the block end or the work area is full; the rest of a file is read whole.
class PieceReader {
 public:
  PieceReader(uint32_t size, uint8_t block_end) : remaining_(size), block_end_(block_end) {}

  // False when nothing is left or a read came short (the import then ends).
  bool next(uint32_t* length) {
    uint8_t* area = work_area().data();
    *length = 0;
    if (failed_ || remaining_ == 0) return false;
    if (remaining_ >= kWholeReadLimit) {
      if (!take(area, kFirstPieceBytes)) return false;
      *length = kFirstPieceBytes;
      // Without a block end in the next 32,767 bytes the area is full at 65,535 and the piece ends
      // inside a block.
      while (area[*length - 1] != block_end_ && remaining_ > 0 && *length < kWorkAreaBytes) {
        // The bytes read so far are still handed out; failed_ makes the next call return false.
        if (!take(area + *length, 1)) return *length > 0;
        ++*length;
      }
      return true;
    }
    const uint32_t rest = remaining_;
    // The rest is below 65,536 here, so it fits both the 16-bit count and the work area.
    if (!take(area, uint16_t(rest))) return false;
    *length = rest;
    return true;
  }

 private:
  bool take(uint8_t* at, uint16_t count) {
    if (!files::read(at, count)) {
      failed_ = true;
      return false;
    }
    remaining_ -= count;
    return true;
  }

  uint32_t remaining_;
  uint8_t block_end_;
  bool failed_ = false;
};

}  // namespace

ImportOutcome read_open_file(ImportKind kind, bool opened) {
  ImportOutcome outcome;
  outcome.opened = opened;
  const ImportTables tables = editor_tables();
  BoardImport board_import;
  PlacedObjects placed;
  if (opened) {
    PieceReader pieces(files::open_file_size(), kind == ImportKind::kGerber ? '*' : ';');
    const uint8_t* area = work_area().data();
    GerberBlockReader plain(import_state(), tables, board_import);
    // Building this reader sets the last circle position back to (0, 0), for a Gerber import too.
    HpglStepReader hpgl(import_state(), tables, board_import);
    std::unique_ptr<Rs274xReader> declared;
    std::unique_ptr<ExcellonReader> drill;
    bool first = true;
    uint32_t length = 0;
    while (pieces.next(&length)) {
      if (kind == ImportKind::kHpgl) {
        hpgl.read_piece(area, length);
        continue;
      }
      if (first) {
        first = false;
        if (is_excellon_header(area, length)) {
          outcome.form = GerberForm::kExcellon;
          drill = std::make_unique<ExcellonReader>(placed);
        } else if (declares_gerber_format(area, length)) {
          outcome.form = GerberForm::kDeclared;
          declared = std::make_unique<Rs274xReader>(placed);
        }
      }
      bool more = true;
      if (drill) {
        more = drill->feed(area, length);
      } else if (declared) {
        more = declared->feed(area, length);
      } else {
        more = plain.read_piece(area, length);
      }
      if (!more) break;
    }
    files::close();
    // finish() must run before the placing: for a declared format it adds the outstanding repeat
    // copies and sets the region width.
    if (drill) drill->finish();
    if (declared) declared->finish();
    if (drill || declared) {
      board::BoardState& s = board::board_state();
      const FrameOffset offset = emit_placed_objects(
          placed, &s.import_offset_kept, &s.import_offset_y, &s.import_offset_x, board_import);
      outcome.moved = offset.moved;
      outcome.offset_y = offset.y, outcome.offset_x = offset.x;
    }
  }
  // Noted before dropped() is read below, so objects over the limit show in the outcome.
  if (placed.overflow) board_import.note_dropped();
  board_import.finish();
  outcome.pads = board_import.pads_added();
  outcome.points = board_import.points_added();
  outcome.dropped = board_import.dropped();
  return outcome;
}

}  // namespace file_import

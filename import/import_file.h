#pragma once
// Quit > Initialize > Gerber File and HP-GL File: the file is named at the
// prompt, opened read-only in the start directory and read in pieces
// through one 65,535-byte work area, each piece ending with a complete
// block; what it draws arrives on the current layer.
#include <cstdint>

namespace file_import {

enum class ImportKind : uint8_t { kGerber, kHpgl };

// The work area and the length of a piece (the net buffer's memory and the
// start of the router's in the original layout; the compiled netlist is
// discarded by every import).
constexpr uint32_t kWorkAreaBytes = 65535;
constexpr uint32_t kFirstPieceBytes = 32768;
constexpr uint32_t kWholeReadLimit = 65536;  // files from this size on are read in pieces

// What a Gerber file turned out to be.
enum class GerberForm : uint8_t { kPlain, kDeclared, kExcellon };

struct ImportOutcome {
  bool opened = false;
  GerberForm form = GerberForm::kPlain;
  bool moved = false;  // the plot was moved into the board frame
  int32_t offset_y = 0, offset_x = 0;
  uint32_t pads = 0, points = 0;
  bool dropped = false;
};

// Reads the file of the current name (already opened by the caller through
// the file services, or `opened` false for none) and closes it; then the
// import ends: the import module joins the board and the track buffer is
// packed. No prompt, no redraw.
ImportOutcome read_open_file(ImportKind kind, bool opened);

// The commands: "Read Gerber File? " / "Read HP-GL File? " on the top line,
// the name, the reading, the board redrawn; a plot moved into the board
// frame is said on the message line.
void import_gerber_file();
void import_hpgl_file();

}  // namespace file_import

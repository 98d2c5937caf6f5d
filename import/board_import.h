#pragma once
// The board side of one import: the import module prepared at module end,
// which gathers the pads, and the track points appended to the track
// buffer, each with its capacity rule. At the end the module joins the
// board, the track buffer is packed, and what was dropped for lack of room
// is reported once.
#include <cstdint>

#include "import/import_sink.h"

namespace file_import {

// Pads are added while the pad section ends before this byte of the module
// buffer; an import that starts with module end at or past it takes no pads.
constexpr uint16_t kImportPadLimit = 63416;

class BoardImport : public ImportSink {
 public:
  // Prepares the import module at module end (magic 0xA9, orientation 0,
  // component side, empty sections) unless module end is at or past the
  // pad limit.
  BoardImport();

  // Appends a pad to the import module (its sides from the current layer
  // unless the pad names them); dropped when the pad section has no room.
  void add_pad(const ImportedPad& pad) override;
  // Appends a point record of kind 0, no net, on the current layer. The
  // first point of an import always starts a run, so the user's last track
  // gains no segment; a joined point gives the segment it ends its width
  // (the width byte of the record before, which the segment is drawn with).
  // A full buffer is packed once; points that still find no room are dropped.
  void add_track_point(const ImportedPoint& point) override;

  // The module joins the board (its stamp and name eight spaces, its
  // bounding box from its pads, its anchor at its first pad or at 0, 0),
  // the track buffer is packed, the compiled netlist is emptied, and the
  // buffer full error is given when anything was dropped.
  void finish();

  // Something was dropped before it reached the board (a reader's limit).
  void note_dropped() { dropped_ = true; }

  uint32_t pads_added() const { return pads_added_; }
  uint32_t points_added() const { return points_added_; }
  bool dropped() const { return dropped_; }

 private:
  enum class ModuleState : uint8_t { kNoneYet, kStarted, kNoRoom };
  ModuleState module_state_ = ModuleState::kNoneYet;
  uint16_t module_ = 0;  // offset of the import module: module end at the start
  bool track_full_ = false;
  bool dropped_ = false;
  bool last_point_ours_ = false;  // the last track record came from this import
  uint32_t pads_added_ = 0;
  uint32_t points_added_ = 0;
};

}  // namespace file_import

/*
 * Writes imported pads and track points into the board's own buffers. The constructor prepares an
 * empty module record just past the used part of the module buffer, add_pad extends it, and only
 * finish moves module_end over it, so until then the pads are not part of the board. Track points
 * differ: add_track_point counts them into the shared track buffer at once. finish is to be called
 * once, after the last point or pad, since each call would advance module_end again.
 */
#include "import/board_import.h"

#include <algorithm>

#include "board/board_buffers.h"
#include "board/module_record.h"
#include "board/track_packing.h"
#include "netlist/net_buffer.h"
#include "plot/pen_tables.h"
#include "shell/cursor_view.h"
#include "shell/prompts.h"

namespace file_import {

// The result points into the pen tables instead of copying them, so it follows later changes there
// and must not outlive them.
ImportTables editor_tables() {
  ImportTables t;
  const plot::PenTables& p = plot::pen_tables();
  t.apertures = p.apertures.data();
  t.aperture_count = p.aperture_count;
  t.pens = p.pens.data();
  t.grid = shell::cursor_view().grid;
  return t;
}

namespace {

// A view on the buffer, not a copy: setters called on it change the module's bytes in place.
board::ModuleHeader module_header(uint16_t at) {
  return board::ModuleHeader{{board::board_state().module_buffer.data(), at}};
}

// A pad near the edge of the 16-bit range can reach past it by half its size; the box is cut to
// the range instead of wrapping round.
int16_t clamp16(int32_t v) { return int16_t(std::clamp<int32_t>(v, -32768, 32767)); }

}  // namespace

BoardImport::BoardImport() {
  board::BoardState& s = board::board_state();
  module_ = s.module_end;
  if (s.module_end >= kImportPadLimit) {
    // module_end was too high from the start, so no header is written and add_pad turns each pad
    // away.
    module_state_ = ModuleState::kNoRoom;
    return;
  }
  uint8_t* bytes = s.module_buffer.data() + module_;
  std::fill(bytes, bytes + board::kModuleHeaderBytes, uint8_t(0));
  const board::ModuleHeader h = module_header(module_);
  h.set_magic(board::kImportedModuleMagic);
  h.set_orientation(0);
  h.set_side(board::kComponentSide);
  h.set_sections(0, 0, 0);
}

void BoardImport::add_pad(const ImportedPad& pad) {
  if (module_state_ == ModuleState::kNoRoom) {
    dropped_ = true;
    return;
  }
  module_state_ = ModuleState::kStarted;
  const board::ModuleHeader h = module_header(module_);
  const uint16_t pad_end = h.pad_end();
  // The sum is formed in 32 bits because two 16-bit offsets could wrap and seem to fit. The test
  // is on where the new record begins, not where it ends.
  if (uint32_t(module_) + pad_end >= kImportPadLimit) {
    dropped_ = true;
    return;
  }
  board::BoardState& s = board::board_state();
  const board::PadRecord p{{s.module_buffer.data(), uint32_t(module_) + pad_end}};
  board::put_padded(p.pad_name(), "", board::kPadNameChars);
  board::put_padded(p.net_name(), "", board::kNetNameChars);
  p.set_type(pad.type);
  p.set_size(pad.vertical, pad.horizontal);
  p.set_orientation(0);
  const uint8_t sides = pad.sides != 0         ? pad.sides
                        : s.current_layer == 0 ? uint8_t(board::kSolderPad)
                                               : uint8_t(board::kComponentPad);
  p.set_sides_byte(sides);
  p.set_drill(pad.drill);
  p.set_position(pad.y, pad.x);
  const uint16_t grown = uint16_t(pad_end + board::kPadRecordBytes);
  // Pads are the last thing in this module, so the three lengths grow together. The next pad is
  // placed by the first, and finish advances module_end by the record length.
  h.set_word(board::ModuleHeader::kPadEnd, grown);
  h.set_word(board::ModuleHeader::kSectionEnd, grown);
  h.set_word(board::ModuleHeader::kRecordLength, grown);
  ++pads_added_;
}

void BoardImport::add_track_point(const ImportedPoint& point) {
  board::BoardState& s = board::board_state();
  if (track_full_ || s.track_count >= s.track_capacity || s.track_count >= board::kTrackCapacity) {
    track_full_ = true;
    dropped_ = true;
    return;
  }
  const bool first = points_added_ == 0;
  // A join needs a predecessor from this import; otherwise the point starts a new run.
  const uint8_t join = first || !last_point_ours_ ? 0 : point.join;
  // Good only until the buffer is packed below, which may move records; after that the code counts
  // back from track_count.
  const uint16_t index = s.track_count;
  const board::PointRecord r = board::point_record(board::kTrackBuffer, index);
  r.set_flags(board::track_flags(join, board::kTrackPoint, s.current_layer));
  r.set_width(point.width);
  r.set_position(point.y, point.x);
  r.set_reference_word(0);
  ++s.track_count;
  // The buffer is not left full: with a capacity of 1000, the 1000th record triggers packing, and
  // if nothing is freed the count goes back to 999. From then on track_full_ turns every further
  // point away.
  if (s.track_count >= s.track_capacity) {
    board::pack_track_buffer();
    if (s.track_count >= s.track_capacity) track_full_ = true;
  }
  if (track_full_) {
    --s.track_count;  // the point just added is withdrawn again
    dropped_ = true;
    return;
  }
  // The width byte of the record a segment starts from is the segment's
  // width: a joined point gives it the aperture it was drawn with.
  if (join == 1 && s.track_count >= 2)
    board::point_record(board::kTrackBuffer, uint16_t(s.track_count - 2)).set_width(point.width);
  last_point_ours_ = true;
  ++points_added_;
}

void BoardImport::finish() {
  board::BoardState& s = board::board_state();
  if (module_state_ == ModuleState::kStarted) {
    const board::ModuleHeader h = module_header(module_);
    board::put_padded(h.stamp(), "", board::kModuleStampChars);
    board::put_padded(h.module_name(), "", board::kModuleNameChars);
    int32_t y_min = 0, y_max = 0, x_min = 0, x_max = 0;
    int16_t anchor_y = 0, anchor_x = 0;
    // Pad records of fixed size follow the name text directly and run up to pad_end.
    const uint16_t first_pad = h.name_text_end();
    for (uint16_t at = first_pad; at < h.pad_end(); at = uint16_t(at + board::kPadRecordBytes)) {
      const board::PadRecord p{{s.module_buffer.data(), uint32_t(module_) + at}};
      const int32_t half_v = p.vertical_size() / 2, half_h = p.horizontal_size() / 2;
      const int32_t top = p.y() - half_v, bottom = p.y() + half_v;
      const int32_t left = p.x() - half_h, right = p.x() + half_h;
      // The first pad sets the box outright; starting from zeros would stretch it to the origin.
      if (at == first_pad) {
        anchor_y = p.y(), anchor_x = p.x();
        y_min = top, y_max = bottom, x_min = left, x_max = right;
      } else {
        y_min = std::min(y_min, top), y_max = std::max(y_max, bottom);
        x_min = std::min(x_min, left), x_max = std::max(x_max, right);
      }
    }
    h.set_bounding_box(clamp16(y_min), clamp16(y_max), clamp16(x_min), clamp16(x_max));
    h.set_anchor(anchor_y, anchor_x);
    h.set_library_anchor(anchor_y, anchor_x);
    // Done after the header is complete, because from here on the record counts as part of the
    // board.
    s.module_end = uint16_t(s.module_end + h.record_length());
    board::mark_modified();
  }
  if (points_added_ > 0) board::mark_modified();
  // Packing and emptying the netlist happen even when nothing was added.
  board::pack_track_buffer();
  netlist::empty_netlist();
  if (dropped_) shell::buffer_full_error();
}

}  // namespace file_import

#pragma once
// Walking the board's records in buffer order. Every position is a byte
// offset in its buffer; kNoRecord ends a walk:
//
//   for (uint16_t m = first_module(); m != kNoRecord; m = next_module(m))
//     for (uint16_t p = first_pad(m); p != kNoRecord; p = next_pad(m, p))
//       use(pad_at(p));
//
// A walk never leaves the filled part of its buffer, whatever the bytes
// say: a module record shorter than a header or running past module end
// ends the module walk; a section yields whole entries only, from after its
// record's header to the end of its record and never past module end; all
// sums are taken in 32 bits, so no offset wraps at 65,536.
//
// The walks above read the record's words again at every step. A walk that
// writes through the entries it visits takes the bounds once beforehand
// (module_bounds) and steps through those, so that nothing it writes can
// move its own bounds:
//
//   for (uint16_t m = first_module(); m != kNoRecord;) {
//     const ModuleBounds bounds = module_bounds(m);
//     for (uint16_t p = bounds.pads.first(); p != kNoRecord; p = bounds.pads.next(p))
//       write_through(pad_at(p));
//     m = next_module(bounds);
//   }
#include <cstdint>

#include "board/board_buffers.h"
#include "board/free_text.h"
#include "board/module_record.h"
#include "board/name_text.h"
#include "board/pad_record.h"

namespace board {

// Views over the board's buffers at a byte offset.
ModuleHeader module_at(uint16_t offset);
PadRecord pad_at(uint16_t pad_reference);
NameText name_text_at(uint16_t offset);
OutlinePoint outline_point_at(uint16_t offset);
FreeText free_text_at(uint16_t offset);

// Module records: the first at 48, each next one at the current offset plus
// its record length, none when that reaches module end (or when no record
// can start at the current offset).
uint16_t first_module();
uint16_t next_module(uint16_t module);
// `offset` when a module record can start there (its header and its whole
// record length, at least a header's, lie before module end), else kNoRecord.
uint16_t module_starting_at(uint32_t offset);

// One section of a module record as module-buffer offsets: entries of
// `entry_bytes` from `begin`, the last one ending at or before `end`.
struct SectionBounds {
  uint32_t begin = 0, end = 0;
  uint16_t entry_bytes = 1;
  uint16_t first() const { return next_from(begin); }
  uint16_t next(uint16_t entry) const { return next_from(uint32_t(entry) + entry_bytes); }
  uint16_t next_from(uint32_t at) const {
    return at + entry_bytes <= end ? uint16_t(at) : kNoRecord;
  }
};
// The bounds of a module record, read once. The record end is clamped to
// module end, and each section to the bytes between the header and the
// record end.
struct ModuleBounds {
  uint32_t record_end = 0;
  SectionBounds outline, name_texts, pads;
};
ModuleBounds module_bounds(uint16_t module);
// The module after the one whose bounds these are.
inline uint16_t next_module(const ModuleBounds& bounds) {
  return module_starting_at(bounds.record_end);
}

// The entries of one module's sections, as module-buffer offsets. A pad's
// offset is its pad reference.
uint16_t first_outline_point(uint16_t module);
uint16_t next_outline_point(uint16_t module, uint16_t point);
uint16_t first_name_text(uint16_t module);
uint16_t next_name_text(uint16_t module, uint16_t text);
uint16_t first_pad(uint16_t module);
uint16_t next_pad(uint16_t module, uint16_t pad);

// The module record that holds module-buffer byte `offset` (a pad
// reference, say), or kNoRecord.
uint16_t module_containing(uint16_t offset);

// Free texts in the text buffer, each 24 bytes plus its characters.
uint16_t first_free_text();
uint16_t next_free_text(uint16_t text);

}  // namespace board

#pragma once
// Walking the board's records in buffer order. Every position is a byte
// offset in its buffer; kNoRecord ends a walk:
//
//   for (uint16_t m = first_module(); m != kNoRecord; m = next_module(m))
//     for (uint16_t p = first_pad(m); p != kNoRecord; p = next_pad(m, p))
//       use(pad_at(p));
//
// A walk never leaves the filled part of its buffer: a module record whose
// length is shorter than a header or runs past module end ends the module
// walk, and a section never runs past its record.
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
// its record length, none when that reaches module end.
uint16_t first_module();
uint16_t next_module(uint16_t module);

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

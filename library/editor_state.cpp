/*
 * Holds the single editor state and hands out record views of the templates and of the module in
 * the work buffer. The views carry a pointer and a byte offset, so setting a field through one
 * changes the underlying bytes at once. The counts are worked out from the section ends in the
 * board state and are not stored separately.
 */
#include "library/editor_state.h"

#include "board/byte_helpers.h"
#include "config/configuration_area.h"
#include "library/library_work_buffer.h"

namespace library {

EditorState& editor_state() {
  static EditorState state;
  return state;
}

board::PadRecord pad_template() {
  return board::PadRecord{{editor_state().pad_template.data(), 0}};
}
board::NameText name_template() {
  return board::NameText{{editor_state().name_template.data(), 0}};
}

void set_default_templates() {
  EditorState& s = editor_state();
  // Later calls return here, so values the user has put into the templates survive and callers may
  // call this whenever they need filled templates.
  if (s.templates_set) return;
  s.templates_set = true;
  uint8_t size = kFallbackPadSize, drill = kFallbackDrill;
  // Without a configuration area the fallbacks stay: a 50 by 50 pad with a drill of 40.
  if (const uint8_t* area = config::configuration_area()) {
    size = area[config::kDefaultPadSize.offset];
    drill = area[config::kDefaultDrillSize.offset];
  }
  const board::PadRecord pad = pad_template();
  board::put_padded(pad.pad_name(), "1", board::kPadNameChars);
  board::put_padded(pad.net_name(), "", board::kNetNameChars);
  pad.set_type(board::kCirclePad);
  pad.set_size(size, size);
  pad.set_orientation(0);
  pad.set_sides_byte(board::kBothSidesPad);
  pad.set_drill(drill);
  const board::NameText name = name_template();
  board::put_padded(name.text(), "", board::kNameTextChars);
  name.set_char_count(board::kNameTextChars);
  name.set_size(kDefaultNameHeight, kDefaultNameWidth);
  name.set_orientation(0);
  name.set_reading_side(1);
}

uint8_t* work_buffer() { return board::board_state().library_work_buffer.data(); }
board::ModuleHeader work_module_header() { return board::ModuleHeader{{work_buffer(), 0}}; }
// `offset` counts bytes from the start of the work buffer; it is not a record index. Nothing is
// checked here, so the caller must keep it within the pad section.
board::PadRecord work_pad(uint16_t offset) { return board::PadRecord{{work_buffer(), offset}}; }
board::NameText work_name_text(uint16_t offset) { return board::NameText{{work_buffer(), offset}}; }
board::OutlinePoint work_outline_point(uint16_t offset) {
  return board::OutlinePoint{{work_buffer(), offset}};
}

// The end offset lies just past the last record: equal to the section start it gives 0, three
// records further it gives 3.
uint16_t outline_point_count() {
  return uint16_t((board::board_state().library_outline_end - board::kLibraryOutlineStart) /
                  board::kOutlinePointBytes);
}
uint16_t pad_count() {
  return uint16_t((board::board_state().library_pad_end - board::kLibraryPadStart) /
                  board::kPadRecordBytes);
}
uint16_t name_text_count() {
  return uint16_t((board::board_state().library_name_text_end - board::kLibraryNameTextStart) /
                  board::kNameTextBytes);
}

int16_t anchor_y() { return library_editor_state().anchor_y; }
int16_t anchor_x() { return library_editor_state().anchor_x; }
// Changes only the editor's copy; the anchor in the module header is brought up to date by
// build_work_buffer_header.
void set_anchor(int16_t y, int16_t x) {
  library_editor_state().anchor_y = y;
  library_editor_state().anchor_x = x;
}

}  // namespace library

#include "netlist/net_file_reader.h"

#include <array>
#include <bitset>
#include <cstring>
#include <span>

#include "board/board_operations.h"
#include "board/board_walk.h"
#include "board/library_image.h"
#include "board/pad_reference.h"
#include "board/segment_hit_test.h"
#include "board/track_deletion.h"
#include "display/item_drawers.h"
#include "editing/module_placement.h"
#include "files/file_names.h"
#include "files/file_services.h"
#include "netlist/net_buffer.h"
#include "netlist/net_file_grammar.h"
#include "platform/dos.h"
#include "shell/bells.h"
#include "shell/cursor_view.h"
#include "shell/message_record.h"
#include "shell/messages.h"
#include "shell/prompts.h"

namespace netlist {
namespace {

using board::kNoRecord;

shell::MessageRecord kReadNetFilePrompt{0, 0, 7, 0, "Read Net File? $"};

// The reader's messages, piece by piece on the message line.
constexpr int8_t kMessageRow = -1;
shell::MessageRecord kLibraryFile{kMessageRow, 1, 0x0F, 0, "Library File $"};
shell::MessageRecord kLibraryName{kMessageRow, 14, 0x0E, 0, "            $"};
shell::MessageRecord kLibraryNotFound{kMessageRow, 27, 0x0F, 0, "Not Found! $"};
shell::MessageRecord kPad{kMessageRow, 1, 0x0F, 0, "Pad $"};
shell::MessageRecord kPadName{kMessageRow, 5, 0x0E, 0, "    $"};
shell::MessageRecord kInLibraryFile{kMessageRow, 10, 0x0F, 0, "in Library File $"};
shell::MessageRecord kPadModuleName{kMessageRow, 26, 0x0E, 0, "            $"};
shell::MessageRecord kPadNotFound{kMessageRow, 39, 0x0F, 0, "Not Found! $"};

constexpr uint8_t kEscapeChar = 27;
constexpr int kMessageNameChars = 12;

// The whole net file as read, before it goes into the net buffer.
std::array<uint8_t, board::kNetBufferBytes>& incoming() {
  static std::array<uint8_t, board::kNetBufferBytes> bytes;
  return bytes;
}
// A library module file as read.
std::array<uint8_t, 0xFFFF>& library_scratch() {
  static std::array<uint8_t, 0xFFFF> bytes;
  return bytes;
}

void clear_message_line() {
  static shell::MessageRecord blank{kMessageRow, 0, 7, 0, {}};
  if (blank.text[0] == 0) {
    std::memset(blank.text, ' ', 80);
    blank.text[80] = '$';
  }
  shell::print_message(blank);
}

// The module name cut or space padded to 12 characters, ended early at a
// zero byte or a space.
void put_message_name(shell::MessageRecord& record, const NetFileModule& entry) {
  std::memset(record.text, ' ', kMessageNameChars);
  for (uint16_t i = 0; i < entry.name_length && i < kMessageNameChars; ++i) {
    if (entry.name[i] == 0 || entry.name[i] == ' ') break;
    record.text[i] = char(entry.name[i]);
  }
  record.text[kMessageNameChars] = '$';
}

// The error beep and a key; the message line is cleared again. The key's
// character (0 for an extended key).
uint8_t beep_and_wait() {
  shell::error_beep();
  uint8_t key = dos::read_char_no_echo();
  if (key == 0) {
    dos::read_char_no_echo();  // the second half of an extended key
    key = 0;
  }
  clear_message_line();
  return key;
}

// True when the user chose Escape (the reading ends).
bool library_file_not_found(const NetFileModule& entry) {
  clear_message_line();
  shell::print_message(kLibraryFile);
  put_message_name(kLibraryName, entry);
  shell::print_message(kLibraryName);
  shell::print_message(kLibraryNotFound);
  return beep_and_wait() == kEscapeChar;
}

void pad_not_found(const NetFilePad& pad, const NetFileModule& entry) {
  clear_message_line();
  shell::print_message(kPad);
  std::memcpy(kPadName.text, pad.pad_name, 4);
  shell::print_message(kPadName);
  shell::print_message(kInLibraryFile);
  put_message_name(kPadModuleName, entry);
  shell::print_message(kPadModuleName);
  shell::print_message(kPadNotFound);
  beep_and_wait();
}

// The library module file named by the entry, read and checked; false when
// it cannot be opened or read, or is no library module.
bool fetch_library_image(const NetFileModule& entry, std::span<const uint8_t>* image) {
  if (entry.name_length == 0 || entry.name_length > files::kNameChars) return false;
  char name[files::kNameBytes] = {};
  std::memcpy(name, entry.name, entry.name_length);
  if (std::strlen(name) != entry.name_length) return false;  // a zero byte in the name
  const files::DirectoryScope modules(files::kModuleDirectory);
  files::set_current_name(name);
  // A missing file is answered by the reader's own message.
  files::FileNames& names = files::file_names();
  const bool quiet = names.startup_quiet;
  names.startup_quiet = true;
  uint16_t size = 0;
  const bool read = files::read_whole_file(library_scratch().data(), &size);
  names.startup_quiet = quiet;
  if (!read) return false;
  *image = std::span<const uint8_t>(library_scratch().data(), size);
  return board::validate_library_image(*image);
}

// Modules an entry of this reading has taken, by module-buffer offset.
using Taken = std::bitset<board::kModuleBufferBytes>;

uint16_t module_with_stamp(const uint8_t* stamp, const Taken& taken) {
  uint16_t first = kNoRecord;
  for (uint16_t m = board::first_module(); m != kNoRecord; m = board::next_module(m)) {
    if (std::memcmp(board::module_at(m).stamp(), stamp, board::kModuleStampChars) != 0) continue;
    if (!taken[m]) return m;
    if (first == kNoRecord) first = m;
  }
  return first;
}

void set_name_texts(uint16_t module, const NetFileModule& entry) {
  const uint16_t first = board::first_name_text(module);
  if (first == kNoRecord) return;
  std::memcpy(board::name_text_at(first).text(), entry.first_text, board::kNameTextChars);
  const uint16_t second = board::next_name_text(module, first);
  if (second != kNoRecord)
    std::memcpy(board::name_text_at(second).text(), entry.second_text, board::kNameTextChars);
}

void blank_net_names(uint16_t module) {
  for (uint16_t p = board::first_pad(module); p != kNoRecord; p = board::next_pad(module, p))
    std::memset(board::pad_at(p).net_name(), ' ', board::kNetNameChars);
}

bool set_pad_net(uint16_t module, const NetFilePad& entry) {
  for (uint16_t p = board::first_pad(module); p != kNoRecord; p = board::next_pad(module, p)) {
    const board::PadRecord pad = board::pad_at(p);
    if (std::memcmp(pad.pad_name(), entry.pad_name, board::kPadNameChars) != 0) continue;
    std::memcpy(pad.net_name(), entry.net_name, board::kNetNameChars);
    return true;
  }
  return false;
}

void erase_segment(uint16_t index) { display::draw_track_pair(index, 1); }

}  // namespace

void remove_disagreeing_routes() {
  for (uint16_t m = board::first_module(); m != kNoRecord; m = board::next_module(m)) {
    for (uint16_t p = board::first_pad(m); p != kNoRecord; p = board::next_pad(m, p)) {
      const board::PadRecord pad = board::pad_at(p);
      const uint16_t mask = board::pad_layer_mask(pad);
      for (board::SegmentHit hit = board::segment_hit_test(pad.y(), pad.x(), mask, 0);
           hit.index != board::kNoSegment;
           hit = board::segment_hit_test(pad.y(), pad.x(), mask, uint16_t(hit.index + 1))) {
        const board::PointRecord first = board::point_record(board::kTrackBuffer, hit.index);
        const uint8_t kind = first.point_kind();
        if (kind == board::kForbiddenFill || kind == board::kNoViaFill) continue;
        const uint16_t reference = first.reference_word();
        if (!board::is_pad_reference(reference)) continue;
        if (std::memcmp(board::pad_at(reference).net_name(), pad.net_name(),
                        board::kNetNameChars) == 0)
          continue;
        board::delete_track(hit.index, erase_segment);
      }
    }
  }
}

NetFileRead read_net_text(const uint8_t* text, uint16_t length) {
  static Taken taken;
  taken.reset();
  NetFileParser parser(text, length);
  NetFileModule entry;
  while (parser.next_module(&entry)) {
    uint16_t module = module_with_stamp(entry.stamp, taken);
    const bool fetched = module == kNoRecord;
    if (fetched) {
      std::span<const uint8_t> image;
      if (!fetch_library_image(entry, &image)) {
        if (library_file_not_found(entry)) break;
        continue;  // the entry's pad entries go unused
      }
      const shell::CursorView& v = shell::cursor_view();
      char name[files::kNameBytes] = {};
      std::memcpy(name, entry.name, entry.name_length);
      module = editing::place_library_image(image, name, v.cursor_board_y, v.cursor_board_x);
      if (module == kNoRecord) return NetFileRead::kBufferFull;  // the capacity message is shown
      std::memcpy(board::module_at(module).stamp(), entry.stamp, board::kModuleStampChars);
    }
    taken[module] = true;
    set_name_texts(module, entry);
    blank_net_names(module);
    NetFilePad pad;
    while (parser.next_pad(&pad))
      if (!set_pad_net(module, pad)) pad_not_found(pad, entry);
    if (fetched) display::draw_module(module, 0);
  }
  remove_disagreeing_routes();
  return NetFileRead::kRead;
}

NetFileRead read_net_file() {
  uint16_t length = 0;
  {
    const files::DirectoryScope nets(files::kNetDirectory);
    shell::print_message(kReadNetFilePrompt);
    if (files::open_with_prompt() != files::kSucceeded) return NetFileRead::kUnchanged;
    // The net buffer holds the file whole; a larger file would run past it.
    if (files::open_file_size() > board::kNetBufferBytes) {
      files::close();
      shell::buffer_full_error();
      return NetFileRead::kUnchanged;
    }
    length = uint16_t(files::open_file_size());
    const bool read = files::read(incoming().data(), length);
    files::close();
    if (!read) return NetFileRead::kUnchanged;
  }
  shell::clear_top_line();
  board::BoardState& s = board::board_state();
  std::memcpy(s.net_buffer.data(), incoming().data(), length);
  // The compiled netlist is gone: the Auto Route menu must compile again.
  empty_netlist();
  board::mark_modified();
  return read_net_text(s.net_buffer.data(), length);
}

}  // namespace netlist

#pragma once
// Board files: the saved form of one board, an exact image of the board
// header, the module records, the free texts and the edge, track and zone
// records, back to back:
//
//   0                      board header (48 bytes)
//   48                     module buffer bytes 48 .. module end
//   module end             text buffer bytes 0 .. text end
//   module end + text end  edge records, then track records, then zone records
//
// A module record's file offset is its buffer offset, so the reference words
// of the track records stay true across a save and a load.
//
// The image functions work on bytes only and know nothing of files or the
// screen; the commands below them do the file work through the file
// services (file_services.h) in the DESIGN directory and report on the
// screen.
#include <array>
#include <cstdint>
#include <span>

#include "board/board_buffers.h"

namespace board {

// The longest file whose sections can fit the buffers.
constexpr uint32_t kLargestBoardFileBytes =
    kBoardHeaderBytes + (kModuleBufferBytes - kFirstModuleOffset) + kTextBufferBytes +
    uint32_t(kPointRecordBytes) * (kEdgeCapacity + kTrackCapacity + kZoneCapacity);
// Free disk space a save asks for at the least.
constexpr uint32_t kSaveSpaceBytes = 100;

// ---- images --------------------------------------------------------------------------

// Section sizes a board header announces.
struct BoardFileLayout {
  uint16_t module_bytes;  // module records, from byte 48
  uint16_t text_bytes;
  uint16_t edge_count, track_count, zone_count;
  uint32_t length;  // bytes of the file the sections take, header included
};

// Checks the header at the start of `file`: the magic byte, the layer count
// code (0..15), a first module offset of 48, module records that fit the
// module buffer, texts that fit the text buffer (the text end is a 16-bit
// file offset, so the length is taken as the 16-bit difference), edge,
// track and zone counts within 125, 10,000 and 125 records, and sections
// that all lie inside `file`. Bytes after the sections are not looked at.
// False when any of these fails (a file shorter than the header too).
bool check_board_header(std::span<const uint8_t> file, BoardFileLayout* layout);

// The record rules of the module record at the start of `record`, whose
// bytes run to module end: its sections start at 48 or later and follow in
// order (outline start <= outline end <= name-text end <= pad end <= record
// length), hold whole entries (6 bytes for outline points, 24 for name texts
// and pads), and the record lies within `record`. Its record length, or 0
// when it breaks a rule. The point records and the reference words of the
// track buffer are not looked at: a stale reference means no net.
uint16_t checked_module_record_length(std::span<const uint8_t> record);

// The record rules of a board file whose header has passed the check: the
// module records from 48 each keep the rules above and their record lengths
// chain exactly to module end; the free texts' lengths (24 plus the count
// byte) chain exactly to text end.
bool check_board_records(std::span<const uint8_t> file, const BoardFileLayout& layout);

// The whole check of a board file: its header, then its records.
bool check_board_file(std::span<const uint8_t> file, BoardFileLayout* layout);

// Copies a checked board file into `board`: the header into module buffer
// bytes 0-47, the layer count code, and every section, setting module end,
// text end and the three counts. False, and `board` untouched, when the
// file fails check_board_file. The caller resets the board first. Every
// load of a board file (Load Board, the start-up board, Restore Backup)
// goes through here.
bool load_board_image(std::span<const uint8_t> file, BoardState& board);

// The six parts of the board file of `board`, in file order: header, module
// records, free texts, edge, track and zone records. Empty parts are empty
// spans. The header is written as it stands (fill_board_header sets it).
std::array<std::span<const uint8_t>, 6> board_file_sections(const BoardState& board);
uint32_t board_file_length(const BoardState& board);

// ---- tidying before a save -------------------------------------------------------

// Tidies the edge or the zone buffer: from the front, a record that starts
// a run not continued by the next record goes, as does a record equal to
// the next in its flag, width and position. The last record always stays.
void tidy_outline_buffer(PointBuffer which);
// What every save does before the file is created: packs the track buffer
// (track_packing.h), tidies the edge and zone buffers, and fills in the
// board header.
void prepare_board_for_saving();

// ---- reading and writing the open file ------------------------------------------

enum class BoardRead : uint8_t {
  kLoaded,        // the file's board is in memory
  kNotBoardFile,  // wrong magic byte, a header or a record that does not fit: the board is empty
  kReadFailed,    // the file could not be read in full: the board is empty
};
// Reads the file the file services have open (opened by the current name)
// as a board file and closes it: resets the board, remembers the current
// name as the board's name, then loads it. A file that is not a board file
// shows "Not a Board File ... " with the error beep and a key wait; a short
// read has been reported by the file services. Clears the top line.
BoardRead read_open_board_file();

// Writes the board file to the file just created and closes it; false when
// a write or the close failed (a file being replaced then stays as it was).
bool write_open_board_file();

// ---- commands --------------------------------------------------------------------------

enum class BoardLoad : uint8_t {
  kUnchanged,  // no name, or the file could not be opened: the board is as it was
  kLoaded,     // a board was read, or the file was no board file (the board is empty)
  kEmptied,    // the read failed: the board is reset and empty
};
// "Load Board? " on the top line and a name typed after it, in the DESIGN
// directory. An empty name sounds the error beep; a file that cannot be
// opened has its message shown, the typed name becomes the board's name and
// the error beep sounds; otherwise the file is read (read_open_board_file).
BoardLoad load_board();
// The same for a name given without prompt (the start-up board).
BoardLoad load_board_named(const char* name);

// Update File: writes the board to the remembered board name without
// asking; without a remembered name (" No Input File ") it goes on as
// write_to_file from its prompt. True when the file was written.
bool update_file();
// Write to File: "Save Board? ", a name, "File Exists. Overwrite (Y/N)? :"
// for an existing file; the name becomes the board's name when the file is
// created. True when the file was written.
bool write_to_file();

}  // namespace board

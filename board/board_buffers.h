#pragma once
// The board in memory: the fixed buffers with their fill states and the
// board-wide state kept beside them. The board file and the library module
// file are byte images of these buffers.
#include <array>
#include <cstdint>

#include "board/board_header.h"
#include "board/point_record.h"

namespace board {

// Module buffer: the board header, then module records back to back.
constexpr uint32_t kModuleBufferBytes = 63536;
constexpr uint16_t kFirstModuleOffset = kBoardHeaderBytes;  // module end of an empty board
constexpr uint32_t kModuleRecordsLimit = 63536;             // records must end before this byte
constexpr uint16_t kModuleFreeBase = 63488;  // the free figure is counted against this

// Text buffer: free texts back to back.
constexpr uint16_t kTextBufferBytes = 2000;
constexpr uint16_t kTextAcceptLimit = 1920;  // a new text only while fewer bytes are in use

// Edge and zone buffers: point records of the outlines.
constexpr uint16_t kEdgeBufferBytes = 1008;
constexpr uint16_t kEdgeCapacity = 125;  // records, 1,000 bytes
constexpr uint16_t kZoneBufferBytes = 1008;
constexpr uint16_t kZoneCapacity = 125;

// Track buffer: point records of tracks, vias and zone fill. Larger than
// 64 KB, so it is addressed by record index only.
constexpr uint32_t kTrackBufferBytes = 80000;
constexpr uint16_t kTrackCapacity = 10000;

// Net buffer: the compiled netlist in three regions; derived, never saved.
constexpr uint16_t kNetBufferBytes = 49152;
constexpr uint16_t kNodeListStart = 0;
constexpr uint16_t kPathListStart = 12288;
constexpr uint16_t kLinkListStart = 28672;

// Library work buffer: the one module open in the library editor, with
// fixed sections (pads before name texts in memory).
constexpr uint16_t kLibraryWorkBufferBytes = 14304;
constexpr uint16_t kLibraryOutlineStart = 48;
constexpr uint16_t kLibraryOutlineCapacity = 200;  // outline points
constexpr uint16_t kLibraryPadStart = 1248;
constexpr uint16_t kLibraryPadCapacity = 512;  // pad records
constexpr uint16_t kLibraryNameTextStart = 13536;
constexpr uint16_t kLibraryNameTextCapacity = 32;  // name texts

// "No record" for the module and text offsets below (no record starts there).
constexpr uint16_t kNoRecord = 0xFFFF;

struct BoardState {
  std::array<uint8_t, kModuleBufferBytes> module_buffer{};
  uint16_t module_end = kFirstModuleOffset;

  std::array<uint8_t, kTextBufferBytes> text_buffer{};
  uint16_t text_end = 0;

  std::array<uint8_t, kEdgeBufferBytes> edge_buffer{};
  uint16_t edge_count = 0;
  std::array<uint8_t, kZoneBufferBytes> zone_buffer{};
  uint16_t zone_count = 0;
  uint16_t zone_capacity = kZoneCapacity;
  std::array<uint8_t, kTrackBufferBytes> track_buffer{};
  uint16_t track_count = 0;
  uint16_t track_capacity = kTrackCapacity;

  std::array<uint8_t, kNetBufferBytes> net_buffer{};
  uint16_t node_list_end = kNodeListStart;
  uint16_t path_list_end = kPathListStart;
  uint16_t link_list_end = kLinkListStart;

  std::array<uint8_t, kLibraryWorkBufferBytes> library_work_buffer{};
  uint16_t library_outline_end = kLibraryOutlineStart;
  uint16_t library_pad_end = kLibraryPadStart;
  uint16_t library_name_text_end = kLibraryNameTextStart;

  uint16_t current_module = kNoRecord;  // last found or created module record
  uint16_t picked_module = kNoRecord;   // the module being moved
  uint16_t current_text = kNoRecord;    // last found or created free text
  uint8_t placement_rotation = 0;       // quarter turns given to a placed module
  uint8_t placement_side = 1;           // 1 component, 0 solder
  uint8_t current_layer = 0;            // layer code of the working layer
  uint8_t layer_count_code = 0;         // number of layers minus 1
  // The board changed since the netlist was compiled: set by placing,
  // flipping, fetching and removing modules and by deleting track segments;
  // the compile clears it.
  bool modified = false;
  // Counts the changes that move or drop module or free-text records (a
  // reset, a load, a removal): an offset kept from before such a change
  // (the last module found, a picked text) is stale once it differs.
  uint16_t records_reordered = 0;
  // The offset that moved an imported plot into the board frame, kept for
  // the imports that follow so that the layers of one design register;
  // forgotten when the board is loaded or cleared.
  bool import_offset_kept = false;
  int32_t import_offset_y = 0, import_offset_x = 0;
};

// The one board of the program, made at the first call.
namespace detail {
extern BoardState* g_board_state;
BoardState& make_board_state();
}  // namespace detail
inline BoardState& board_state() {
  BoardState* s = detail::g_board_state;
  return s != nullptr ? *s : detail::make_board_state();
}
// Makes the board as at program start: every buffer zero and empty, the
// board-wide state at its initial values (tests build a fresh one with it).
// Start-up then sets the layer count code from the configuration.
void make_fresh_board_state();
// Empties the buffers' fill states (module end 48, text end 0, no points,
// the net buffer's three regions) and forgets the current and picked
// module, the current text and the kept import offset; the records' bytes and the board header
// stay as they are.
void reset_fill_states(BoardState& s);

// The point buffers, named for the operations that work on any of them.
enum PointBuffer : uint8_t { kEdgeBuffer, kZoneBuffer, kTrackBuffer };
inline uint8_t* point_buffer(PointBuffer which) {
  BoardState& s = board_state();
  switch (which) {
    case kEdgeBuffer:
      return s.edge_buffer.data();
    case kZoneBuffer:
      return s.zone_buffer.data();
    case kTrackBuffer:
      break;
  }
  return s.track_buffer.data();
}
inline uint16_t& point_count(PointBuffer which) {
  BoardState& s = board_state();
  switch (which) {
    case kEdgeBuffer:
      return s.edge_count;
    case kZoneBuffer:
      return s.zone_count;
    case kTrackBuffer:
      break;
  }
  return s.track_count;
}
uint16_t point_capacity(PointBuffer which);
// Point record i of a buffer: the 8 bytes at byte 8 x i.
inline PointRecord point_record(PointBuffer which, uint16_t index) {
  return PointRecord{{point_buffer(which), uint32_t(index) * kPointRecordBytes}};
}

// The one board-wide modified flag (the netlist is out of date).
inline void mark_modified() { board_state().modified = true; }
inline bool board_modified() { return board_state().modified; }

inline BoardHeader board_header() { return BoardHeader{{board_state().module_buffer.data(), 0}}; }

}  // namespace board

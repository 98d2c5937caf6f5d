// Board file images as bytes: the header check, the copy of a file into the
// buffers and the parts a save writes (the record check is in
// board_image_check.cpp). Nothing here touches a file or the
// screen, so the fuzzer calls these directly.
#include <cstring>

#include "board/board_file.h"

namespace board {
namespace {

uint16_t word_at(std::span<const uint8_t> file, uint32_t offset) { return le16(&file[offset]); }

}  // namespace

bool check_board_header(std::span<const uint8_t> file, BoardFileLayout* layout) {
  if (file.size() < kBoardHeaderBytes) return false;
  if (file[BoardHeader::kMagic] != kBoardMagic) return false;
  if (file[BoardHeader::kLayerCountCode] > 15) return false;
  const uint16_t first = word_at(file, BoardHeader::kFirstModule);
  const uint16_t modules_end = word_at(file, BoardHeader::kModulesEnd);
  const uint16_t texts_end = word_at(file, BoardHeader::kTextsEnd);
  if (first != kFirstModuleOffset || modules_end < kFirstModuleOffset ||
      modules_end > kModuleBufferBytes) {
    return false;
  }
  BoardFileLayout l;
  l.module_bytes = uint16_t(modules_end - kFirstModuleOffset);
  // A full module buffer and a full text buffer take the text end past
  // 65,535, where the 16-bit offset wraps; the difference still holds.
  l.text_bytes = wrap16(texts_end - modules_end);
  l.edge_count = word_at(file, BoardHeader::kEdgeCount);
  l.track_count = word_at(file, BoardHeader::kTrackCount);
  l.zone_count = word_at(file, BoardHeader::kZoneCount);
  if (l.text_bytes > kTextBufferBytes || l.edge_count > kEdgeCapacity ||
      l.track_count > kTrackCapacity || l.zone_count > kZoneCapacity) {
    return false;
  }
  l.length = kBoardHeaderBytes + l.module_bytes + l.text_bytes +
             uint32_t(kPointRecordBytes) * (l.edge_count + l.track_count + l.zone_count);
  if (l.length > file.size()) return false;
  if (layout != nullptr) *layout = l;
  return true;
}

bool load_board_image(std::span<const uint8_t> file, BoardState& board) {
  BoardFileLayout l;
  if (!check_board_file(file, &l)) return false;
  const uint8_t* at = file.data();
  std::memcpy(board.module_buffer.data(), at, kBoardHeaderBytes + l.module_bytes);
  at += kBoardHeaderBytes + l.module_bytes;
  board.module_end = uint16_t(kFirstModuleOffset + l.module_bytes);
  board.layer_count_code = file[BoardHeader::kLayerCountCode];
  std::memcpy(board.text_buffer.data(), at, l.text_bytes);
  at += l.text_bytes;
  board.text_end = l.text_bytes;
  const auto points = [&at](uint8_t* buffer, uint16_t count) {
    const uint32_t bytes = uint32_t(count) * kPointRecordBytes;
    std::memcpy(buffer, at, bytes);
    at += bytes;
    return count;
  };
  board.edge_count = points(board.edge_buffer.data(), l.edge_count);
  board.track_count = points(board.track_buffer.data(), l.track_count);
  board.zone_count = points(board.zone_buffer.data(), l.zone_count);
  return true;
}

std::array<std::span<const uint8_t>, 6> board_file_sections(const BoardState& board) {
  const auto points = [](const auto& buffer, uint16_t count) {
    return std::span<const uint8_t>(buffer.data(), uint32_t(count) * kPointRecordBytes);
  };
  return {std::span<const uint8_t>(board.module_buffer.data(), kBoardHeaderBytes),
          std::span<const uint8_t>(board.module_buffer.data() + kBoardHeaderBytes,
                                   board.module_end - kFirstModuleOffset),
          std::span<const uint8_t>(board.text_buffer.data(), board.text_end),
          points(board.edge_buffer, board.edge_count),
          points(board.track_buffer, board.track_count),
          points(board.zone_buffer, board.zone_count)};
}

uint32_t board_file_length(const BoardState& board) {
  uint32_t length = 0;
  for (const auto& part : board_file_sections(board)) length += uint32_t(part.size());
  return length;
}

}  // namespace board

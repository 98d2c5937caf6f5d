/*
 * Keeps the compiled netlist as little-endian words at byte offsets in the board state's net
 * buffer. Each append tests its limit first, writes, and then moves the list's end, from which
 * link_count derives the number of links.
 */
#include "netlist/net_buffer.h"

#include "board/byte_helpers.h"

namespace netlist {

uint16_t net_word(uint16_t offset) {
  return board::le16(board::board_state().net_buffer.data() + offset);
}

void set_net_word(uint16_t offset, uint16_t value) {
  board::put_le16(board::board_state().net_buffer.data() + offset, value);
}

bool append_net_word(uint16_t* end, uint16_t limit, uint16_t value) {
  // Added in 32 bits so the sum cannot wrap. With limit 12,286 a word still fits at 12,282 but is
  // refused at 12,284.
  if (uint32_t(*end) + 2 >= limit) return false;
  set_net_word(*end, value);
  *end = uint16_t(*end + 2);
  return true;
}

uint16_t link_count() {
  const board::BoardState& s = board::board_state();
  return uint16_t((s.link_list_end - board::kLinkListStart) / kLinkRecordBytes);
}

LinkRecord link_at(uint16_t index) {
  return LinkRecord{{board::board_state().net_buffer.data(),
                     uint32_t(board::kLinkListStart) + uint32_t(index) * kLinkRecordBytes}};
}

bool append_link(uint16_t first_pad, uint16_t second_pad) {
  board::BoardState& s = board::board_state();
  if (uint32_t(s.link_list_end) + kLinkRecordBytes >= kLinkListLimit) return false;
  const LinkRecord link{{s.net_buffer.data(), s.link_list_end}};
  link.set_word(LinkRecord::kFirstPad, first_pad);
  link.set_word(LinkRecord::kSecondPad, second_pad);
  link.set_key(0);
  link.set_shown(0);
  link.set_state(kUnrouted);
  s.link_list_end = uint16_t(s.link_list_end + kLinkRecordBytes);
  return true;
}

// Moves only the ends and keeps the bytes: read_net_file calls this and then parses the text lying
// in the same buffer.
void empty_netlist() {
  board::BoardState& s = board::board_state();
  s.node_list_end = board::kNodeListStart;
  s.path_list_end = board::kPathListStart;
  s.link_list_end = board::kLinkListStart;
}

}  // namespace netlist

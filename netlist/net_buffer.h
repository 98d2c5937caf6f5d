#pragma once
// The compiled netlist in the net buffer: three regions of 16-bit words and
// the scratch area of the Tree merge, with their limits.
//
//   node list  from 0:       per net its pad references, then a 0 word
//   path list  from 12,288:  per net its copper groups, each ended by 0,
//                            then an all-ones word (and maybe more of them)
//   link list  from 28,672:  8-byte link records
//   scratch    from 47,104:  1,024 words for merging two groups
//
// A region's end must stay below its limit: 6,142 node words, path words
// below offset 28,664, 2,302 links. The copper groups of a compile lie in
// the link region while they are built, under the link limit.
#include <cstdint>

#include "board/board_buffers.h"
#include "board/record_view.h"

namespace netlist {

constexpr uint16_t kNodeListLimit = 12286;
constexpr uint16_t kPathListLimit = 28664;
constexpr uint16_t kLinkListLimit = 47096;
constexpr uint16_t kMergeScratchStart = 47104;
constexpr uint16_t kMergeScratchWords = 1024;

constexpr uint16_t kEndOfGroup = 0;     // after the pads of a net or a group
constexpr uint16_t kEndOfNet = 0xFFFF;  // after the groups of a net in the path list

// A word of the net buffer at a byte offset.
uint16_t net_word(uint16_t offset);
void set_net_word(uint16_t offset, uint16_t value);

// Appends a word at `*end` when it stays below `limit`; false (nothing
// written) when it would not.
bool append_net_word(uint16_t* end, uint16_t limit, uint16_t value);

// Routing states of a link.
enum LinkState : uint8_t { kUnrouted = 0, kRouted = 1, kRouteFailed = 2, kOutsideBlock = 3 };

constexpr uint16_t kLinkRecordBytes = 8;

struct LinkRecord : board::RecordView {
  static constexpr uint32_t kFirstPad = 0, kSecondPad = 2, kKey = 4, kShown = 6, kState = 7;

  uint16_t first_pad() const { return word(kFirstPad); }
  uint16_t second_pad() const { return word(kSecondPad); }
  // Ordering key of Priority; the auto-router stores its track index here.
  uint16_t key() const { return word(kKey); }
  void set_key(uint16_t v) const { set_word(kKey, v); }
  // 1 while the link's ratsnest line is on the screen.
  uint8_t shown() const { return byte(kShown); }
  void set_shown(uint8_t v) const { set_byte(kShown, v); }
  uint8_t state() const { return byte(kState); }
  void set_state(uint8_t v) const { set_byte(kState, v); }
};

uint16_t link_count();
LinkRecord link_at(uint16_t index);
// Appends an unrouted, hidden link with key 0; false when the link list is full.
bool append_link(uint16_t first_pad, uint16_t second_pad);

// Empties the three regions: no nets, no groups, no links.
void empty_netlist();

}  // namespace netlist

/*
 * Turns the reference words of track records into net names by way of the pad record each word
 * points at, and compares two words as nets.
 */
#include "routing/net_references.h"

#include <cstring>

#include "board/board_walk.h"
#include "board/pad_record.h"
#include "board/pad_reference.h"

namespace routing {

uint16_t net_reference(const board::PointRecord& record) {
  return record.point_kind() >= board::kCopperFill ? 0 : record.reference_word();
}

const uint8_t* reference_net_name(uint16_t reference) {
  if (reference == 0 || !board::is_pad_reference(reference)) return nullptr;
  return board::pad_at(reference).net_name();
}

bool blank_net_name(const uint8_t* name) {
  return name == nullptr || board::is_blank_net_name(name);
}

bool same_net(uint16_t a, uint16_t b, bool blank_names_match) {
  // Equal words match before any name lookup, so two tracks sharing a word are on one net even if
  // its name is blank.
  if (a != 0 && a == b) return true;
  const uint8_t* na = reference_net_name(a);
  const uint8_t* nb = reference_net_name(b);
  if (na == nullptr || nb == nullptr) return false;
  if (std::memcmp(na, nb, board::kNetNameChars) != 0) return false;
  return blank_names_match || !blank_net_name(na);
}

}  // namespace routing

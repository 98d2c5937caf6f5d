#include "board/track_packing.h"

#include <algorithm>
#include <bitset>
#include <cstring>

#include "board/board_buffers.h"
#include "board/pad_hit_test.h"

namespace board {
namespace {

bool is_via_kind(uint8_t kind) {
  return kind == kBuriedVia || kind == kBlindVia || kind == kThroughVia;
}

bool is_fill(const PointRecord& r) { return r.point_kind() >= kCopperFill; }

bool on_pad(const PointRecord& r) {
  return pad_hit_test(r.y(), r.x(), r.layer_code()) != kNoRecord;
}

// Record i goes; record i + 1 takes over its join flag, so that whatever
// record i joined to (or started) now joins (or starts) at record i + 1.
void merge_into_successor(const PointRecord& a, const PointRecord& b,
                          std::bitset<kTrackCapacity>& marked, uint16_t i) {
  b.set_join_flag(a.join_flag());
  marked[i] = true;
}

}  // namespace

void pack_track_buffer() {
  BoardState& s = board_state();
  const uint16_t count = std::min(s.track_count, kTrackCapacity);
  if (count == 0) return;
  static std::bitset<kTrackCapacity> marked;
  marked.reset();

  // Pairs of records at the same position.
  for (uint16_t i = 0; i + 1 < count; ++i) {
    const PointRecord a = point_record(kTrackBuffer, i);
    const PointRecord b = point_record(kTrackBuffer, uint16_t(i + 1));
    if (a.y() != b.y() || a.x() != b.x()) continue;
    const bool via = is_via_kind(a.point_kind());
    if (via && on_pad(a) && a.layer_code() != b.layer_code() && b.join_flag()) {
      // The pad joins the layers: the via goes, both stretches stay. The
      // first record ends its run at the pad as a plain point, the second
      // starts the run on the other layer.
      a.set_point_kind(kTrackPoint);
      b.set_join_flag(0);
    } else if (a.layer_code() != b.layer_code() && b.join_flag()) {
      // A via away from a pad is two records on different layers at one
      // position, the first carrying the via kind: both stay, or the
      // track would lose its change of layer (and a saved board its vias).
      // A layer change without a via kind is only a repeated point.
      if (!via) {
        if (a.join_flag() == 0) {
          merge_into_successor(a, b, marked, i);
        } else {
          marked[i + 1] = true;
        }
      }
    } else if (a.layer_code() == b.layer_code()) {
      // Two runs meeting away from a pad become one, but a hand track is
      // never joined to a fill stroke.
      if (b.join_flag() || (!on_pad(b) && is_fill(a) == is_fill(b)))
        merge_into_successor(a, b, marked, i);
    }
  }

  // Lone points: a run start whose next surviving record starts a run too.
  // Looking past the records already marked means a point left alone by a
  // merge goes in this same pass. The last surviving record is never looked
  // at.
  uint16_t previous = count;  // the surviving record before `i`, none yet
  for (uint16_t i = 0; i < count; ++i) {
    if (marked[i]) continue;
    if (previous != count && point_record(kTrackBuffer, previous).join_flag() == 0 &&
        point_record(kTrackBuffer, i).join_flag() == 0) {
      marked[previous] = true;
    }
    previous = i;
  }

  uint8_t* records = s.track_buffer.data();
  uint16_t kept = 0;
  for (uint16_t i = 0; i < count; ++i) {
    if (marked[i]) continue;
    if (kept != i) {
      std::memmove(records + uint32_t(kept) * kPointRecordBytes,
                   records + uint32_t(i) * kPointRecordBytes, kPointRecordBytes);
    }
    ++kept;
  }
  s.track_count = kept;
}

}  // namespace board

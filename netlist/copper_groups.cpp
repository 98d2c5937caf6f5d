/*
 * Finds the pads joined by tracks with a depth-first walk over run ends. find_copper_groups stacks
 * both ends of an unreached run; a popped vertex either yields a pad or goes to follow_runs, which
 * stacks the ends of the runs crossing it. The marks and the index are static and shared, so two
 * searches cannot overlap. Reached runs stay marked for the whole search, stacked vertices for one
 * group.
 */
#include "netlist/copper_groups.h"

#include <array>

#include "board/board_buffers.h"
#include "board/pad_hit_test.h"
#include "board/segment_hit_test.h"
#include "board/track_runs.h"
#include "netlist/board_index.h"
#include "netlist/net_buffer.h"
#include "shell/input.h"

namespace netlist {
namespace {

using board::kTrackBuffer;
using board::point_record;

bool is_fill(uint16_t index) {
  return point_record(kTrackBuffer, index).point_kind() >= board::kCopperFill;
}

bool same_place(uint16_t a, uint16_t b) {
  const board::PointRecord p = point_record(kTrackBuffer, a), q = point_record(kTrackBuffer, b);
  return p.y() == q.y() && p.x() == q.x();
}

// Per-record marks of one search. Every vertex is stacked at most once per
// group and a run has two end vertices, so the stack never holds more
// entries than the track buffer has records.
struct SearchMarks {
  std::array<uint8_t, board::kTrackCapacity> run_reached{};  // by the run's first record
  std::array<uint8_t, board::kTrackCapacity> stacked{};      // stacked for this group
  std::array<uint16_t, board::kTrackCapacity> stack{};
  std::array<uint16_t, board::kTrackCapacity> touched{};  // stacked marks to clear
  uint16_t depth = 0;
  uint16_t touched_count = 0;

  // The caller makes sure the vertex is not yet stacked; a repeated push would break the bound on
  // both arrays.
  void push(uint16_t vertex) {
    stacked[vertex] = 1;
    touched[touched_count++] = vertex;
    stack[depth++] = vertex;
  }
  void end_group() {
    // Only the marks this group set are cleared, which spares a pass over the whole array for each
    // group.
    for (uint16_t i = 0; i < touched_count; ++i) stacked[touched[i]] = 0;
    touched_count = 0;
    depth = 0;
  }
};

SearchMarks& marks() {
  static SearchMarks m;
  return m;
}

bool group_holds(uint16_t group_start, uint16_t end, uint16_t pad) {
  for (uint16_t at = group_start; at < end; at = uint16_t(at + 2))
    if (net_word(at) == pad) return true;
  return false;
}

// Stacks the end vertices of every other run whose segment passes over
// `vertex` on its layer.
void follow_runs(uint16_t vertex, SearchMarks& m, const BoardIndex& index) {
  const board::PointRecord v = point_record(kTrackBuffer, vertex);
  const uint16_t own_run = board::run_start(vertex);
  const uint16_t layer_bit = uint16_t(1u << v.layer_code());
  index.for_each_segment(v.y(), v.x(), layer_bit, [&](uint16_t segment) {
    const uint16_t first = board::run_start(segment);
    if (first == own_run) return;
    const uint16_t last = board::run_end(segment);
    if (is_fill(last)) return;
    // Marked even if neither end needs stacking, so that the outer loop does not start a second
    // group from this run.
    m.run_reached[first] = 1;
    for (const uint16_t end : {first, last}) {
      if (!m.stacked[end] && !same_place(end, vertex)) m.push(end);
    }
  });
}

BoardIndex& board_index() {
  static BoardIndex index;
  return index;
}

}  // namespace

CopperSearch find_copper_groups(uint16_t* end) {
  const uint16_t count = board::board_state().track_count;
  SearchMarks& m = marks();
  BoardIndex& index = board_index();
  index.build();
  m.run_reached.fill(0);
  m.end_group();
  *end = board::kLinkListStart;
  CopperSearch result = CopperSearch::kDone;
  // 32 bits wide, so that stepping past the last record cannot wrap to 0.
  for (uint32_t first = 0; first < count && result == CopperSearch::kDone;) {
    const uint16_t last = board::run_end(uint16_t(first));
    const uint16_t run = uint16_t(first);
    // Advanced before the tests below, so each continue goes on with the next run.
    first = uint32_t(last) + 1;
    if (last == run || m.run_reached[run] || is_fill(last)) continue;
    const board::PointRecord a = point_record(kTrackBuffer, run),
                             b = point_record(kTrackBuffer, last);
    // Ends at one place but on different layers do not close the run, and it is searched.
    if (same_place(run, last) && a.layer_code() == b.layer_code()) continue;

    const uint16_t group_start = *end;
    m.run_reached[run] = 1;
    m.push(run);
    m.push(last);
    while (m.depth > 0) {
      if (shell::key_interrupts()) {
        result = CopperSearch::kInterrupted;
        break;
      }
      const uint16_t vertex = m.stack[--m.depth];
      const board::PointRecord v = point_record(kTrackBuffer, vertex);
      const uint16_t pad = index.pad_at(v.y(), v.x(), v.layer_code());
      // A pad ends the walk at that vertex. Tracks meeting only at a pad therefore form separate
      // groups that both list it, and the path list joins them through it.
      if (pad == board::kNoRecord) {
        follow_runs(vertex, m, index);
      } else if (!group_holds(group_start, *end, pad) &&
                 !append_net_word(end, kLinkListLimit, pad)) {
        result = CopperSearch::kFull;
        break;
      }
    }
    // Runs before the break too, so an early stop leaves no stacked marks behind.
    m.end_group();
    if (result != CopperSearch::kDone) break;
    if (*end == group_start) continue;  // no pad on this copper
    if (!append_net_word(end, kLinkListLimit, kEndOfGroup)) result = CopperSearch::kFull;
  }
  return result;
}

}  // namespace netlist

#include "routing/reroute.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/board_walk.h"
#include "board/pad_hit_test.h"
#include "board/segment_hit_test.h"
#include "board/track_runs.h"
#include "display/board_redraw.h"
#include "routing/net_references.h"

namespace routing {
namespace {

using board::PointRecord;

PointRecord track_record(uint16_t i) { return board::point_record(board::kTrackBuffer, i); }

// An old segment (before record `older_than`) over a pad's centre on one
// of the pad's layers, with a non-zero reference word: the first such, or
// kNoSegment.
uint16_t segment_over_pad(uint16_t pad_reference, uint16_t older_than, bool any_reference,
                          uint16_t reference) {
  const board::PadRecord pad = board::pad_at(pad_reference);
  const uint16_t mask = board::pad_layer_mask(pad);
  uint16_t start = 0;
  for (;;) {
    const board::SegmentHit hit = board::segment_hit_test(pad.y(), pad.x(), mask, start);
    if (hit.index == board::kNoSegment || hit.index >= older_than) return board::kNoSegment;
    const uint16_t ref = track_record(hit.index).reference_word();
    if (any_reference ? ref != 0 : ref == reference) return hit.index;
    start = uint16_t(hit.index + 1);
  }
}

// An old segment of the reference word under `p` on the layer, from record
// `start` on.
uint16_t segment_at(BoardPoint p, uint8_t layer, uint16_t older_than, uint16_t reference) {
  uint16_t start = 0;
  for (;;) {
    const board::SegmentHit hit = board::segment_hit_test(p.y, p.x, layer_bit(layer), start);
    if (hit.index == board::kNoSegment || hit.index >= older_than) return board::kNoSegment;
    if (track_record(hit.index).reference_word() == reference) return hit.index;
    start = uint16_t(hit.index + 1);
  }
}

// The point on the segment's centre line nearest to `p` (within the
// segment's width): a splice there keeps the old track straight.
BoardPoint on_centre_line(uint16_t segment, BoardPoint p) {
  const PointRecord a = track_record(segment), b = track_record(uint16_t(segment + 1));
  const int32_t dy = b.y() - a.y(), dx = b.x() - a.x();
  if (dy == 0) return {a.y(), p.x};
  if (dx == 0) return {p.y, a.x()};
  // A 45-degree segment: the point of the line y - a.y = s (x - a.x) with
  // s = +-1 nearest to p, rounded to whole mils.
  const int32_t s = (dy > 0) == (dx > 0) ? 1 : -1;
  const int32_t u = p.x - a.x(), v = p.y - a.y();
  const int32_t t = (u + s * v) / 2;  // along X from a
  return {int16_t(a.y() + s * t), int16_t(a.x() + t)};
}

int32_t manhattan(BoardPoint p, const PointRecord& r) {
  return std::abs(int32_t(p.y) - r.y()) + std::abs(int32_t(p.x) - r.x());
}

// Runs of old records joined by copper to the run at `from`: runs meet
// where an end vertex lies on a segment of the other, or where end
// vertices of both lie on one pad.
bool runs_joined(uint16_t from, uint16_t to, uint16_t older_than) {
  std::vector<uint16_t> starts, ends;
  for (uint16_t i = 0; i < older_than; i = uint16_t(board::run_end(i) + 1)) {
    starts.push_back(i);
    ends.push_back(std::min<uint16_t>(board::run_end(i), uint16_t(older_than - 1)));
  }
  const auto run_of = [&](uint16_t record) {
    return size_t(std::upper_bound(starts.begin(), starts.end(), record) - starts.begin() - 1);
  };
  std::vector<uint16_t> pad_of(starts.size() * 2, board::kNoRecord);
  for (size_t r = 0; r < starts.size(); ++r) {
    for (int e = 0; e < 2; ++e) {
      const PointRecord v = track_record(e == 0 ? starts[r] : ends[r]);
      pad_of[2 * r + e] = board::pad_hit_test(v.y(), v.x(), v.layer_code());
    }
  }
  std::vector<bool> seen(starts.size(), false);
  std::vector<size_t> stack{run_of(from)};
  seen[stack.back()] = true;
  const size_t goal = run_of(to);
  while (!stack.empty()) {
    const size_t r = stack.back();
    stack.pop_back();
    if (r == goal) return true;
    const auto visit = [&](size_t other) {
      if (!seen[other]) {
        seen[other] = true;
        stack.push_back(other);
      }
    };
    for (int e = 0; e < 2; ++e) {
      const PointRecord v = track_record(e == 0 ? starts[r] : ends[r]);
      // Segments of other runs over this end vertex.
      uint16_t start = 0;
      for (;;) {
        const board::SegmentHit hit =
            board::segment_hit_test(v.y(), v.x(), layer_bit(v.layer_code()), start);
        if (hit.index == board::kNoSegment || hit.index >= older_than) break;
        if (track_record(hit.index).point_kind() < board::kCopperFill) visit(run_of(hit.index));
        start = uint16_t(hit.index + 1);
      }
      // Runs with an end on the same pad.
      const uint16_t pad = pad_of[2 * r + e];
      if (pad == board::kNoRecord) continue;
      for (size_t k = 0; k < pad_of.size(); ++k)
        if (pad_of[k] == pad) visit(k / 2);
    }
  }
  return false;
}

// The records of a point value.
struct Record {
  uint8_t flags, width;
  int16_t y, x;
};

Record read(uint16_t i) {
  const PointRecord r = track_record(i);
  return {r.flags(), r.width(), r.y(), r.x()};
}

// Replaces the old stretch of the run [run_first, run_last] between the
// segments `a` and `b` (a <= b, in the old track's order) with the new
// track's records, taken in reverse when `reversed`.
void splice(uint16_t run_first, uint16_t run_last, uint16_t a, BoardPoint pa, uint16_t b,
            BoardPoint pb, bool reversed) {
  RoutingState& r = routing_state();
  board::BoardState& s = board::board_state();
  const uint16_t first_new = r.first_record, count = s.track_count;
  const uint16_t m = uint16_t(count - first_new);
  const uint16_t reference = r.reroute.reference;

  static std::vector<Record> run;
  run.clear();
  for (uint16_t i = run_first; i <= a; ++i) run.push_back(read(i));
  // The new stretch in the old track's order: forward, or the new track
  // reversed with each record taking the kind and width of the record
  // before it (the first record of its segment in the new order), so that
  // widths stay with their segments and vias keep type and size.
  std::vector<Record> stretch;
  for (uint16_t k = 0; k < m; ++k) stretch.push_back(read(uint16_t(first_new + k)));
  if (reversed) {
    std::vector<Record> back(m);
    for (uint16_t i = 0; i < m; ++i) {
      back[i] = stretch[m - 1 - i];
      const Record& from = i + 1 < m ? stretch[m - 2 - i] : stretch[0];
      back[i].flags = uint8_t((back[i].flags & 0xF1) | (from.flags & 0x0E));
      back[i].width = from.width;
    }
    stretch.swap(back);
  }
  // The vertex at the splice's start point, on the old segment's centre
  // line, then the inner vertices, then the vertex at the end point, which
  // carries the width of the old segment it continues.
  Record start = stretch.front();
  start.y = pa.y;
  start.x = pa.x;
  start.flags =
      board::track_flags(1, board::kTrackPoint, track_record(uint16_t(a + 1)).layer_code());
  run.push_back(start);
  for (uint16_t k = 1; k + 1 < m; ++k) {
    Record v = stretch[k];
    v.flags |= 1;
    run.push_back(v);
  }
  Record end = read(b);
  end.y = pb.y;
  end.x = pb.x;
  end.flags = board::track_flags(1, board::kTrackPoint, track_record(uint16_t(b + 1)).layer_code());
  run.push_back(end);
  for (uint32_t i = uint32_t(b) + 1; i <= run_last; ++i) run.push_back(read(uint16_t(i)));

  // The old run's records, then the records between it and the new track,
  // then nothing of the new track: the run takes its new length.
  const uint16_t old_length = uint16_t(run_last - run_first + 1);
  const uint16_t new_length = uint16_t(run.size());
  uint8_t* buffer = s.track_buffer.data();
  const uint32_t tail_from = uint32_t(run_last + 1) * board::kPointRecordBytes;
  const uint32_t tail_to = uint32_t(run_first + new_length) * board::kPointRecordBytes;
  const uint32_t tail_bytes = uint32_t(first_new - run_last - 1) * board::kPointRecordBytes;
  std::memmove(buffer + tail_to, buffer + tail_from, tail_bytes);
  for (uint16_t k = 0; k < new_length; ++k) {
    const PointRecord out = track_record(uint16_t(run_first + k));
    out.set_flags(run[k].flags);
    out.set_width(run[k].width);
    out.set_position(run[k].y, run[k].x);
    out.set_reference_word(reference);
  }
  track_record(run_first).set_join_flag(0);
  s.track_count = uint16_t(first_new - old_length + new_length);
  board::mark_modified();
}

}  // namespace

RerouteContext find_reroute_context(BoardPoint p, uint8_t layer_code) {
  RerouteContext c;
  const uint16_t older_than = board::board_state().track_count;
  uint16_t segment = board::kNoSegment;
  const board::SegmentHit hit = board::segment_hit_test(p.y, p.x, layer_bit(layer_code));
  if (hit.index != board::kNoSegment && track_record(hit.index).point_kind() < board::kCopperFill) {
    segment = hit.index;
  } else {
    const uint16_t pad = board::pad_hit_test(p.y, p.x, layer_code);
    if (pad != board::kNoRecord) segment = segment_over_pad(pad, older_than, true, 0);
  }
  if (segment == board::kNoSegment) return c;
  c.recorded = true;
  c.segment = segment;
  c.reference = track_record(segment).reference_word();
  c.start = p;
  c.layer = layer_code;
  return c;
}

void apply_reroute() {
  RoutingState& r = routing_state();
  if (!r.reroute.recorded) return;
  board::BoardState& s = board::board_state();
  const PointRecord last = track_record(uint16_t(s.track_count - 1));
  const BoardPoint end{last.y(), last.x()};
  const uint8_t layer = board::board_state().current_layer;
  uint16_t b = segment_at(end, layer, r.first_record, r.reroute.reference);
  if (b == board::kNoSegment) {
    const uint16_t pad = board::pad_hit_test(end.y, end.x, layer);
    if (pad != board::kNoRecord)
      b = segment_over_pad(pad, r.first_record, false, r.reroute.reference);
  }
  if (b == board::kNoSegment) return;
  uint16_t a = r.reroute.segment;
  BoardPoint pa = r.reroute.start, pb = end;
  const bool reversed =
      b < a || (a == b && manhattan(pb, track_record(a)) < manhattan(pa, track_record(a)));
  if (reversed) {
    std::swap(a, b);
    std::swap(pa, pb);
  }
  const uint16_t run_a = board::run_start(a), run_b = board::run_start(b);
  if (run_a == run_b) {
    splice(run_a, board::run_end(a), a, on_centre_line(a, pa), b, on_centre_line(b, pb), reversed);
    display::redraw();
    return;
  }
  // Two runs: a loop when copper joins them already; the new track goes.
  if (r.reroute.reference != 0 && runs_joined(a, b, r.first_record)) {
    s.track_count = r.first_record;
    board::mark_modified();
    display::redraw();
  }
}

}  // namespace routing

// Runs of CPU accesses to the planes: what the byte-by-byte read and write
// of ega_memory.cpp would do, done a plane row at a time. Every run gives
// the same plane bytes and latches as its byte loop; runs that the row form
// cannot give exactly (offsets that wrap at 64 KB, copies onto their own
// source ahead of the reads) take the byte loop itself.
#include <cstring>

#include "ega_state.h"
#include "platform/ega.h"

namespace ega {

using detail::card;

namespace {

bool wraps(uint16_t offset, uint32_t count) { return uint32_t(offset) + count > kPlaneBytes; }

// One row of plane p through its transform; the compiler vectorises the loop.
void transform_row(const uint8_t* from, uint8_t* to, uint32_t count,
                   const detail::WriteTransform& t, int p) {
  const uint8_t keep = t.keep_of(p), set = t.set_of(p), flip = t.flip_of(p);
  if (keep == 0x00) {
    std::memset(to, set ^ flip, count);
    return;
  }
  if (keep == 0xFF && set == 0x00 && flip == 0x00) {
    if (from != to) std::memmove(to, from, count);
    return;
  }
  for (uint32_t i = 0; i < count; ++i) to[i] = uint8_t(((from[i] & keep) | set) ^ flip);
}

// read(from + i), write(to + i, value) for each i of `rows` rows of `count`
// bytes, `stride` bytes apart, given that no write lands on a source byte
// before it is read and that nothing wraps. The last byte read is read
// before anything writes it, so the latches are its bytes as they are now.
void copy_rows(uint16_t from, uint16_t to, uint32_t count, uint32_t rows, uint32_t stride,
               uint8_t value) {
  detail::Card& c = card();
  const uint32_t last = (rows - 1) * stride + count - 1;
  uint8_t latches[4];
  for (int p = 0; p < 4; ++p) latches[p] = c.planes[p][from + last];
  const detail::WriteTransform t = detail::write_transform(c.write_plan(), value);
  const uint8_t map = c.sequencer.map_mask.planes;
  if (stride == count) {  // whole rows: one run
    count *= rows;
    rows = 1;
  }
  for (int p = 0; p < 4; ++p) {
    if (((map >> p) & 1) == 0) continue;
    for (uint32_t r = 0; r < rows; ++r)
      transform_row(c.planes[p] + from + r * stride, c.planes[p] + to + r * stride, count, t, p);
  }
  std::memcpy(c.latches, latches, 4);
  if (map != 0) c.mark_written();
}

void copy_bytes(uint16_t from, uint16_t to, uint32_t count, uint8_t value) {
  for (uint32_t i = 0; i < count; ++i) {
    read(uint16_t(from + i));
    write(uint16_t(to + i), value);
  }
}

}  // namespace

void modify(uint16_t offset, uint8_t value) {
  detail::Card& c = card();
  uint8_t* const p0 = c.planes[0] + offset;
  uint8_t* const p1 = c.planes[1] + offset;
  uint8_t* const p2 = c.planes[2] + offset;
  uint8_t* const p3 = c.planes[3] + offset;
  const uint8_t l0 = *p0, l1 = *p1, l2 = *p2, l3 = *p3;
  c.latches[0] = l0;
  c.latches[1] = l1;
  c.latches[2] = l2;
  c.latches[3] = l3;
  const uint32_t latches = uint32_t(l0) | uint32_t(l1) << 8 | uint32_t(l2) << 16 |
                           uint32_t(l3) << 24;
  const uint8_t map = c.sequencer.map_mask.planes;
  if (map == 0) return;
  const uint32_t out = detail::write_transform(c.write_plan(), value).apply(latches);
  // Planes outside the map mask keep their bytes.
  if (map & 1) *p0 = uint8_t(out);
  if (map & 2) *p1 = uint8_t(out >> 8);
  if (map & 4) *p2 = uint8_t(out >> 16);
  if (map & 8) *p3 = uint8_t(out >> 24);
  c.mark_written();
}

namespace {
// One plane's part of a write plan: the source byte the plane takes from a
// data byte ((data & data_mask) | constant, after the rotation), and the
// masks that make keep, set and flip of the source.
struct PlanePlan {
  uint8_t data_mask, constant, keep_by, keep_always, set_by, flip_by;
  uint8_t apply(uint8_t latch, uint8_t source) const {
    return uint8_t(((latch & uint8_t((source & keep_by) | keep_always)) | (source & set_by)) ^
                   (source & flip_by));
  }
};

PlanePlan plane_plan(const detail::WritePlan& plan, int p) {
  auto byte = [p](uint32_t v) { return uint8_t(v >> (8 * p)); };
  return {byte(plan.data_planes),  byte(plan.constant),      byte(plan.keep_by_source),
          byte(plan.keep_always),  byte(plan.set_by_source), byte(plan.flip_by_source)};
}

uint16_t entry_offset(uint32_t entry) { return uint16_t(entry); }
uint8_t entry_value(uint32_t entry) { return uint8_t(entry >> 16); }

// The listed bytes of one plane in order but the last: each becomes
// apply(byte, its value).
template <class Apply>
void modify_plane(uint8_t* plane, const uint32_t* entries, uint32_t count, Apply apply) {
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t& b = plane[entry_offset(entries[i])];
    b = apply(b, entry_value(entries[i]));
  }
}

// The list on the planes of a two-plane map mask whose planes both take the
// or function with the same mask (a drawing colour of two planes): each
// entry read once for both. False, nothing done, for any other case.
bool two_or_planes(detail::Card& c, const detail::WritePlan& plan, uint8_t map,
                   const uint32_t* entries, uint32_t count) {
  int planes[2], n = 0;
  for (int p = 0; p < 4; ++p) {
    if (((map >> p) & 1) == 0) continue;
    if (n == 2 || plan.plane_form[p] != detail::WritePlan::kOr) return false;
    planes[n++] = p;
  }
  if (n != 2 || plan.plane_mask[planes[0]] != plan.plane_mask[planes[1]]) return false;
  const uint8_t mask = plan.plane_mask[planes[0]];
  uint8_t* const a = c.planes[planes[0]];
  uint8_t* const b = c.planes[planes[1]];
  for (uint32_t i = 0; i + 1 < count; ++i) {
    const uint16_t o = entry_offset(entries[i]);
    const uint8_t v = uint8_t(entry_value(entries[i]) & mask);
    a[o] = uint8_t(a[o] | v);
    b[o] = uint8_t(b[o] | v);
  }
  // The latches hold the last byte as its read found it.
  const uint16_t last = entry_offset(entries[count - 1]);
  const uint8_t v = uint8_t(entry_value(entries[count - 1]) & mask);
  for (int p = 0; p < 4; ++p) c.latches[p] = c.planes[p][last];
  a[last] = uint8_t(a[last] | v);
  b[last] = uint8_t(b[last] | v);
  return true;
}
}  // namespace

void modify_list(const uint32_t* entries, uint32_t count) {
  if (count == 0) return;
  detail::Card& c = card();
  const uint8_t map = c.sequencer.map_mask.planes;
  const detail::WritePlan& plan = c.write_plan();
  const uint16_t last = entry_offset(entries[count - 1]);
  const uint8_t last_value = entry_value(entries[count - 1]);
  const uint8_t rotation = plan.rotate_count & 7;
  if (map == 0x0F || map == 0) {
    // Nothing special: each plane in turn below.
  } else if (two_or_planes(c, plan, map, entries, count)) {
    c.mark_written();
    return;
  }
  // What a plane receives depends on its own latch only, so the planes can
  // go one after the other; within a plane the bytes go in order, and a
  // later entry for the same offset reads what the earlier one wrote. The
  // latches end up holding the last byte as its read found it: a plane
  // outside the map mask keeps it, one inside has it before its last write.
  for (int p = 0; p < 4; ++p) {
    uint8_t* const plane = c.planes[p];
    if (((map >> p) & 1) == 0) {
      c.latches[p] = plane[last];
      continue;
    }
    // Every byte but the last, then the last with its latch taken first.
    auto run = [&](auto apply) {
      modify_plane(plane, entries, count - 1, apply);
      c.latches[p] = plane[last];
      plane[last] = apply(plane[last], last_value);
    };
    const uint8_t mask = plan.plane_mask[p];
    switch (plan.plane_form[p]) {
      case detail::WritePlan::kOr:
        run([mask](uint8_t b, uint8_t v) { return uint8_t(b | (v & mask)); });
        continue;
      case detail::WritePlan::kXor:
        run([mask](uint8_t b, uint8_t v) { return uint8_t(b ^ (v & mask)); });
        continue;
      case detail::WritePlan::kGeneral:
        break;
    }
    const PlanePlan q = plane_plan(plan, p);
    const uint8_t bit = uint8_t(1 << p);
    auto source = [&](uint8_t v) -> uint8_t {
      if (plan.write_mode == 2) return v & bit ? 0xFF : 0x00;
      return uint8_t((detail::rotate_right(v, rotation) & q.data_mask) | q.constant);
    };
    run([&](uint8_t b, uint8_t v) { return q.apply(b, source(v)); });
  }
  if (map != 0) c.mark_written();
}

void modify_span(uint16_t offset, uint16_t count, uint8_t value) {
  if (count == 0) return;
  if (wraps(offset, count)) return copy_bytes(offset, offset, count, value);
  copy_rows(offset, offset, count, 1, count, value);
}

void modify_rect(uint16_t offset, uint16_t count, uint16_t rows, uint16_t stride, uint8_t value) {
  if (count == 0 || rows == 0) return;
  // Rows that overlap change some bytes twice, and rows that wrap cannot be
  // plane rows: row by row, as the loop goes.
  if (stride < count || wraps(offset, (rows - 1) * uint32_t(stride) + count)) {
    for (uint32_t r = 0; r < rows; ++r) modify_span(uint16_t(offset + r * stride), count, value);
    return;
  }
  copy_rows(offset, offset, count, rows, stride, value);
}

void write_span(uint16_t offset, uint16_t count, uint8_t value) {
  if (count == 0) return;
  if (wraps(offset, count)) {
    for (uint32_t i = 0; i < count; ++i) write(uint16_t(offset + i), value);
    return;
  }
  // The latches do not change, so every byte of a plane gets the same value.
  detail::Card& c = card();
  uint8_t out[4];
  detail::graphics_write_path(c.graphics, value, c.latches, out);
  const uint8_t map = c.sequencer.map_mask.planes;
  for (int p = 0; p < 4; ++p) {
    if ((map >> p) & 1) std::memset(c.planes[p] + offset, out[p], count);
  }
  if (map != 0) c.mark_written();
}

void copy_span(uint16_t from, uint16_t to, uint16_t count, uint8_t value) {
  if (count == 0) return;
  // A destination that starts inside the source, after it, would overwrite
  // bytes the loop has yet to read.
  const bool overruns_source = to > from && to < uint32_t(from) + count;
  if (wraps(from, count) || wraps(to, count) || overruns_source)
    return copy_bytes(from, to, count, value);
  copy_rows(from, to, count, 1, count, value);
}

}  // namespace ega

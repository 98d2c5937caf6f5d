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
// A write plan with the map mask folded in: planes outside the mask keep
// their byte (keep all, set and flip nothing), so every plane can be stored.
struct ListPlan {
  uint32_t data_planes, constant, keep_by, keep_always, set_by, flip_by;
};

ListPlan list_plan(const detail::WritePlan& plan, uint8_t map) {
  const uint32_t written = detail::spread_colour(map);
  return {plan.data_planes,
          plan.constant,
          plan.keep_by_source & written,
          plan.keep_always | ~written,
          plan.set_by_source & written,
          plan.flip_by_source & written};
}

// modify of each listed byte, in order, with `source` giving the planes'
// source bytes of a data byte; returns the latches of the last read.
template <class Source>
uint32_t modify_each(const uint16_t* offsets, const uint8_t* values, uint32_t count,
                     const ListPlan q, Source source) {
  constexpr uint32_t kStride = detail::Card::kPlaneStride;
  uint8_t* const base = card().planes[0];
  uint32_t latches = 0;
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t* const b = base + offsets[i];
    latches = uint32_t(b[0]) | uint32_t(b[kStride]) << 8 | uint32_t(b[2 * kStride]) << 16 |
              uint32_t(b[3 * kStride]) << 24;
    const uint32_t s = source(values[i], q);
    const uint32_t out =
        ((latches & ((s & q.keep_by) | q.keep_always)) | (s & q.set_by)) ^ (s & q.flip_by);
    b[0] = uint8_t(out);
    b[kStride] = uint8_t(out >> 8);
    b[2 * kStride] = uint8_t(out >> 16);
    b[3 * kStride] = uint8_t(out >> 24);
  }
  return latches;
}
}  // namespace

void modify_list(const uint16_t* offsets, const uint8_t* values, uint32_t count) {
  if (count == 0) return;
  detail::Card& c = card();
  const uint8_t map = c.sequencer.map_mask.planes;
  const detail::WritePlan& plan = c.write_plan();
  const ListPlan q = list_plan(plan, map);
  // Each byte is read before it is written, and a later entry for the same
  // offset reads what the earlier one wrote, as the accesses one by one do.
  uint32_t latches;
  if (plan.write_mode != 2 && (plan.rotate_count & 7) == 0) {
    latches = modify_each(offsets, values, count, q, [](uint8_t v, const ListPlan& l) {
      return ((v * 0x01010101u) & l.data_planes) | l.constant;
    });
  } else {
    latches = modify_each(offsets, values, count, q, [&plan](uint8_t v, const ListPlan&) {
      return detail::write_source(plan, v);
    });
  }
  // The latches hold what the last read found.
  for (int p = 0; p < 4; ++p) c.latches[p] = uint8_t(latches >> (8 * p));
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

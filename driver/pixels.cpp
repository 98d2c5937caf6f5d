// Pixels and spans through the EGA ports and plane memory.
#include "pixels.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "platform/ega.h"
#include "platform/ports.h"

namespace grdrva {

namespace {
constexpr uint16_t kSequencerIndex = 0x3C4;
constexpr uint16_t kGraphicsIndex = 0x3CE;
constexpr uint8_t kMapMask = 2;
constexpr uint8_t kDataRotate = 3;
constexpr uint8_t kModeRegister = 5;
constexpr uint8_t kColourCompare = 2;
constexpr uint8_t kColourDontCare = 7;
constexpr uint8_t kAllPlanes = 0x0F;
constexpr uint8_t kWriteMode1 = 0x01;
constexpr uint8_t kReadMode1 = 0x08;

// What the driver last wrote to the sequencer's and the graphics
// controller's index/data pairs, so that writes of values the registers
// already hold are left out. The copy holds only while nobody else wrote the
// ports (the card counts every write); otherwise it is forgotten and every
// register is written again. Writes that are left out leave the card as the
// full sequence would: each register ends with the value written last, and
// the index register with the last index of the sequence.
class RegisterShadow {
 public:
  struct Write {
    uint8_t index, value;
  };

  // Forgets the copy when anyone else wrote the ports since the driver did;
  // comes before the writes of each programming step.
  [[gnu::always_inline]] void sync() {
    const uint32_t now = ega::register_writes();
    if (!valid_ || seen_writes_ != now) forget();
    seen_writes_ = now;
  }

  // The same as out16 of every pair in order, as far as the card shows.
  [[gnu::always_inline]] void write(uint16_t port, std::initializer_list<Write> writes) {
    Pair& pair = port == kSequencerIndex ? sequencer_ : graphics_;
    for (const Write& w : writes) {
      if (pair.value[w.index] == w.value) continue;
      out(port, pair, w);
    }
    const Write& last = *(writes.end() - 1);
    if (pair.index != last.index) out(port, pair, last);
  }

 private:
  static constexpr int16_t kUnknown = -1;
  struct Pair {
    int16_t index = kUnknown;
    int16_t value[9] = {kUnknown, kUnknown, kUnknown, kUnknown, kUnknown,
                        kUnknown, kUnknown, kUnknown, kUnknown};
  };

  void forget() {
    sequencer_ = Pair{};
    graphics_ = Pair{};
    valid_ = true;
  }
  // One index/data pair write: the card counts it as one.
  void out(uint16_t port, Pair& pair, const Write& w) {
    port::out16(port, uint16_t(w.index | (w.value << 8)));
    ++seen_writes_;
    pair.index = w.index;
    pair.value[w.index] = w.value;
  }

  Pair sequencer_, graphics_;
  uint32_t seen_writes_ = 0;
  bool valid_ = false;
};
RegisterShadow g_registers;

// The single bytes an operation changes (line pixels, the edges of spans,
// image rows) wait here and go to the card as one list of read-modify-writes,
// in the order they were made: before any other access of the card (a
// register write, a run of bytes, a read) and when the operation ends. The
// card ends up as with each byte written at once, since nothing else
// touches it in between.
class PendingBytes {
 public:
  void add(uint16_t offset, uint8_t value) {
    if (count_ == kCapacity) flush();
    entries_[count_++] = ega::list_entry(offset, value);
  }
  // Room for `count` more bytes (at most the capacity), so that they can go
  // in with add_reserved().
  void reserve(std::size_t count) {
    if (count_ + count > kCapacity) flush();
  }
  void add_reserved(uint16_t offset, uint8_t value) {
    entries_[count_++] = ega::list_entry(offset, value);
  }
  static constexpr std::size_t kCapacity = 1024;
  void flush() {
    if (count_ == 0) return;
    ega::modify_list(entries_, uint32_t(count_));
    count_ = 0;
  }

 private:
  uint32_t entries_[kCapacity];
  // Of another type than the entries, so that the compiler knows a store of
  // an entry leaves it alone.
  std::size_t count_ = 0;
};
PendingBytes g_pending;

// One programming step: the sequencer's writes, then the graphics
// controller's (either list may be empty).
[[gnu::always_inline]] inline void program(std::initializer_list<RegisterShadow::Write> sequencer,
             std::initializer_list<RegisterShadow::Write> graphics) {
  g_pending.flush();
  g_registers.sync();
  if (sequencer.size() != 0) g_registers.write(kSequencerIndex, sequencer);
  if (graphics.size() != 0) g_registers.write(kGraphicsIndex, graphics);
}

// Pixels first..last of the byte that holds pixel column 8 * byte_x.
uint8_t edge_mask(int32_t first, int32_t last) {
  const uint8_t left = uint8_t(0xFF >> (first & 7));
  const uint8_t right = uint8_t(0xFF << (7 - (last & 7)));
  return uint8_t(left & right);
}
}  // namespace


namespace pixels_detail {
EndingOperation g_ending;
}  // namespace pixels_detail

namespace {
using pixels_detail::g_ending;

void finish_operation() {
  if (!g_ending.pending) return;
  g_ending.pending = false;
  program({{kMapMask, kAllPlanes}}, {{kModeRegister, 0}, {kDataRotate, kFunctionOr}});
}
}  // namespace

void end_drawing_operations() {
  finish_operation();
  g_pending.flush();
}

void PlaneOp::program_card() const {
  finish_operation();
  program({{kMapMask, planes_}}, {{kDataRotate, function_}});
}

PlaneOp PlaneOp::clear() { return PlaneOp(kAllPlanes, kFunctionAnd); }
PlaneOp PlaneOp::invert() { return PlaneOp(kAllPlanes, kFunctionXor); }


// The and function keeps what the data has set: clear with the inverted mask.
uint8_t PlaneOp::data_for(uint8_t mask) const { return uint8_t(mask ^ invert_); }

void PlaneOp::put(uint16_t offset, uint8_t mask) const {
  if (mask == 0 || planes_ == 0) return;
  g_pending.add(offset, data_for(mask));
}

void PlaneOp::reserve(uint32_t count) const {
  g_pending.reserve(std::min<std::size_t>(count, PendingBytes::kCapacity));
}

void PlaneOp::put_reserved(uint16_t offset, uint8_t mask) const {
  g_pending.add_reserved(offset, data_for(mask));
}

void PlaneOp::pixel(int32_t x, int32_t y, const Box& clip) const {
  if (!clip.contains(x, y)) return;
  put(uint16_t(row_offset(y) + (x >> 3)), uint8_t(0x80 >> (x & 7)));
}

namespace {
// Whole bytes of a span up to this many are single read-modify-writes.
constexpr int32_t kShortRun = 8;

// The bytes of pixels x1..x2 of a row: a part-filled byte at either end
// (mask 0 when there is none) and the whole bytes between, left to right.
struct RowBytes {
  int32_t lead_byte;
  uint8_t lead_mask;
  int32_t body_first, body_count;
  int32_t trail_byte;
  uint8_t trail_mask;
};

RowBytes row_bytes(int32_t x1, int32_t x2) {
  const int32_t first = x1 >> 3, last = x2 >> 3;
  if (first == last) {
    const uint8_t mask = edge_mask(x1, x2);
    if (mask == 0xFF) return {first, 0, first, 1, last, 0};
    return {first, mask, first, 0, last, 0};
  }
  RowBytes r{first, edge_mask(x1, 7), first + 1, 0, last, edge_mask(0, x2)};
  int32_t body_end = last;
  if (r.lead_mask == 0xFF) {
    r.lead_mask = 0;
    r.body_first = first;
  }
  if (r.trail_mask == 0xFF) {
    r.trail_mask = 0;
    body_end = last + 1;
  }
  r.body_count = body_end - r.body_first;
  return r;
}
}  // namespace

void PlaneOp::span(int32_t y, int32_t x1, int32_t x2, const Box& clip) const {
  if (y < clip.y1 || y > clip.y2) return;
  x1 = std::max(x1, clip.x1);
  x2 = std::min(x2, clip.x2);
  if (x1 > x2) return;
  span_inside(y, x1, x2);
}

void PlaneOp::span_inside(int32_t y, int32_t x1, int32_t x2) const {
  if (planes_ == 0) return;
  const uint16_t row = row_offset(y);
  const int32_t first = x1 >> 3, last = x2 >> 3;
  g_pending.reserve(kShortRun + 2);
  if (first == last) {
    put_reserved(uint16_t(row + first), edge_mask(x1, x2));
    return;
  }
  // The bytes left to right: the first (whole or not), the whole bytes
  // between, the last; a long run of whole bytes goes to the card as one.
  put_reserved(uint16_t(row + first), edge_mask(x1, 7));
  const int32_t between = last - first - 1;
  if (between == 1) {
    put_reserved(uint16_t(row + first + 1), 0xFF);
  } else if (between > 1) {
    whole_bytes(uint16_t(row + first + 1), between);
  }
  put_reserved(uint16_t(row + last), edge_mask(0, x2));
}

// The whole bytes between the edges of a span, from `offset` on: a long run
// goes to the card as one.
[[gnu::noinline]] void PlaneOp::whole_bytes(uint16_t offset, int32_t count) const {
  if (count > kShortRun) {
    g_pending.flush();
    ega::modify_span(offset, uint16_t(count), data_for(0xFF));
    return;
  }
  for (int32_t b = 0; b < count; ++b) put_reserved(uint16_t(offset + b), 0xFF);
}

void PlaneOp::block(int32_t y1, int32_t y2, int32_t x1, int32_t x2, const Box& clip) const {
  y1 = std::max(y1, clip.y1);
  y2 = std::min(y2, clip.y2);
  x1 = std::max(x1, clip.x1);
  x2 = std::min(x2, clip.x2);
  if (y1 > y2 || x1 > x2 || planes_ == 0) return;
  const uint16_t top = row_offset(y1);
  const uint16_t rows = uint16_t(y2 - y1 + 1);
  const RowBytes r = row_bytes(x1, x2);
  // Every byte is changed once whatever the order, and the last byte of the
  // bottom row comes last, as row by row: the latches end up the same.
  g_pending.flush();
  if (r.lead_mask != 0)
    ega::modify_rect(uint16_t(top + r.lead_byte), 1, rows, kBytesPerRow, data_for(r.lead_mask));
  if (r.body_count > 0)
    ega::modify_rect(uint16_t(top + r.body_first), uint16_t(r.body_count), rows, kBytesPerRow,
                     data_for(0xFF));
  if (r.trail_mask != 0)
    ega::modify_rect(uint16_t(top + r.trail_byte), 1, rows, kBytesPerRow, data_for(r.trail_mask));
}

void PlaneOp::bits(int32_t x, int32_t y, const uint8_t* row, int bytes, const Box& clip) const {
  if (y < clip.y1 || y > clip.y2 || bytes <= 0) return;
  const int32_t last = x + 8 * bytes - 1;
  if (last < clip.x1 || x > clip.x2) return;
  const uint16_t start = row_offset(y);
  // Mask of the columns of screen byte b that lie inside the clip box.
  auto clip_mask = [&clip](int32_t b) -> uint8_t {
    const int32_t lo = std::max(clip.x1, b * 8);
    const int32_t hi = std::min(clip.x2, b * 8 + 7);
    return lo > hi ? 0 : edge_mask(lo, hi);
  };
  const int shift = int(x & 7);
  for (int i = 0; i < bytes; ++i) {
    const uint8_t source = row[i];
    if (source == 0) continue;
    const int32_t b = (x >> 3) + i;  // arithmetic shift: negative x lands left of the screen
    put(uint16_t(start + b), uint8_t((source >> shift) & clip_mask(b)));
    if (shift != 0) {
      put(uint16_t(start + b + 1), uint8_t(uint8_t(source << (8 - shift)) & clip_mask(b + 1)));
    }
  }
}

LatchCopy::LatchCopy() {
  finish_operation();
  program({{kMapMask, kAllPlanes}}, {{kModeRegister, kWriteMode1}});
}

LatchCopy::~LatchCopy() { program({}, {{kModeRegister, 0}, {kDataRotate, kFunctionOr}}); }

void LatchCopy::copy(uint16_t from, uint16_t to) const {
  g_pending.flush();
  ega::read(from);
  ega::write(to, 0);  // the data is not used in write mode 1
}

void LatchCopy::copy_run(uint16_t from, uint16_t to, uint16_t count) const {
  g_pending.flush();
  ega::copy_span(from, to, count, 0);
}

AnyPlaneReader::AnyPlaneReader() {
  finish_operation();
  program({}, {{kColourCompare, 0}, {kColourDontCare, kAllPlanes}, {kModeRegister, kReadMode1}});
}

AnyPlaneReader::~AnyPlaneReader() { program({}, {{kModeRegister, 0}}); }

uint8_t AnyPlaneReader::read(uint16_t offset) const {
  g_pending.flush();
  return uint8_t(~ega::read(offset));  // compare gives the pixels of colour 0
}

}  // namespace grdrva

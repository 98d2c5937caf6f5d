// The start routine and the entry table of a shipped plotter driver.
#include "plotter_frame.h"

#include <cstring>

#include "platform/dos.h"
#include "platform/far.h"
#include "platform/program_file.h"
#include "plot/plotter_entries.h"

namespace plotter {
namespace {

// Where in its block the driver keeps the extents it hands back.
constexpr uint16_t kExtentsOffset = 0x0100;
constexpr uint16_t kOutputBytes = 512;

struct Output {
  char bytes[kOutputBytes];
  uint16_t count = 0;
};
Output& output() {
  static Output out;
  return out;
}

// The first word is the segment and the second the offset of a block in the editor's memory. Fewer
// than two words give null, which the entries turn into kInvalidData before reading anything.
const uint8_t* block_at(const uint16_t* words, int count, uint16_t bytes) {
  if (count < 2) return nullptr;
  return dos::linear(words[0], words[1], bytes);
}

// A latched output failure outranks the hook's own code. A hook's put may flush midway, so a write
// that fails there is reported by this same call.
uint32_t result(uint8_t code) { return frame().failure != 0 ? frame().failure : code; }

uint32_t port_entry(const uint16_t* words, int count) {
  const uint8_t* block = block_at(words, count, plot::kPortBlockBytes);
  if (block == nullptr) return dos::kInvalidData;
  frame().handle = dos::peek16(block + plot::port::kHandle);
  frame().have_handle = true;
  return 0;
}

uint32_t begin_entry(const uint16_t*, int) {
  // The latch must clear before on_begin, because flush_output drops whatever is gathered while it
  // is set. The handle is kept, so a port set before the plot begins is still used.
  frame().failure = 0;
  output().count = 0;
  return result(on_begin());
}

uint32_t end_entry(const uint16_t*, int) {
  const uint8_t code = on_end();
  // on_end may still put closing text, so the flush has to follow it; otherwise that text would
  // stay in the buffer and be dropped by the next begin_entry.
  const uint8_t failed = flush_output();
  return failed != 0 ? failed : code;
}

uint32_t pen_entry(const uint16_t* words, int count) {
  return result(count >= 1 ? on_select_pen(uint8_t(words[0])) : uint8_t(dos::kInvalidData));
}

uint32_t speed_entry(const uint16_t* words, int count) {
  return result(count >= 2 ? on_pen_speed(uint8_t(words[0]), uint8_t(words[1]))
                           : uint8_t(dos::kInvalidData));
}

uint32_t third_entry(const uint16_t* words, int count) {
  return result(count >= 1 ? on_third_value(words[0]) : uint8_t(dos::kInvalidData));
}

uint32_t draw_entry(const uint16_t* words, int count) {
  const uint8_t* b = block_at(words, count, plot::kPointBlockBytes);
  if (b == nullptr) return dos::kInvalidData;
  // The four words go on in block order without naming an axis, since the Gerber hook takes X
  // first and the HP-GL hook Y first.
  return result(
      on_draw(dos::peek16(b), dos::peek16(b + 2), dos::peek16(b + 4), dos::peek16(b + 6)));
}

uint32_t circle_entry(const uint16_t* words, int count) {
  const uint8_t* b = block_at(words, count, plot::kCircleBlockBytes);
  if (b == nullptr) return dos::kInvalidData;
  return result(on_circle(dos::peek16(b), dos::peek16(b + 2), dos::peek16(b + 4)));
}

uint32_t flash_entry(const uint16_t* words, int count) {
  const uint8_t* b = block_at(words, count, plot::kPointBlockBytes);
  if (b == nullptr) return dos::kInvalidData;
  return result(on_flash(dos::peek16(b), dos::peek16(b + 2)));
}

// Selects the size and hands back a far pointer to its two extent words.
uint32_t paper_entry(const uint16_t* words, int count) {
  PaperExtents e{};
  if (count < 1 || !paper_extents(char(words[0]), &e)) return 0;
  uint8_t* at = dos::linear(frame().segment, kExtentsOffset, 4);
  if (at == nullptr) return 0;
  // Stored only once the size code and the address have both proved good, so a refused call leaves
  // the former extents in force. Here a result of 0 means no pointer, not success.
  frame().extents = e;
  dos::poke16(at, e.along_y);
  dos::poke16(at + 2, e.along_x);
  // Segment in the high word, offset in the low: segment 0x2000 gives 0x20000100.
  return (uint32_t(frame().segment) << 16) | kExtentsOffset;
}

}  // namespace

FrameState& frame() {
  static FrameState state;
  return state;
}

bool paper_extents(char code, PaperExtents* out) {
  // Plotting areas in mils; nothing reaches past 32,000, the board frame.
  static constexpr PaperExtents kExtents[plot::kPaperSizes] = {
      {8000, 10000},  {10000, 16000}, {16000, 21000}, {21000, 32000}, {32000, 32000},
      {11000, 15500}, {15500, 22500}, {22500, 32000}, {32000, 32000}};
  for (int i = 0; i < plot::kPaperSizes; ++i) {
    if (plot::kPaperSizeCodes[i] == code) {
      *out = kExtents[i];
      return true;
    }
  }
  return false;
}

void put(const char* text) {
  Output& out = output();
  for (const char* p = text; *p != 0; ++p) {
    // The flush waits for the byte that no longer fits: 513 bytes cause one write of 512 and leave
    // one gathered. flush_output empties the buffer even on failure, which keeps the index below
    // in range.
    if (out.count == kOutputBytes) flush_output();
    out.bytes[out.count++] = *p;
  }
}

void put_number(int32_t value) {
  char digits[16];
  int n = 0;
  const bool negative = value < 0;
  // Widened before negating, as -2147483648 has no positive counterpart in 32 signed bits.
  uint32_t v = negative ? uint32_t(-int64_t(value)) : uint32_t(value);
  // Digits come out lowest first, 305 as 5, 0, 3, and are turned round below. Testing at the end
  // lets 0 still give one digit.
  do {
    digits[n++] = char('0' + v % 10);
    v /= 10;
  } while (v != 0);
  char text[18];
  int t = 0;
  if (negative) text[t++] = '-';
  while (n > 0) text[t++] = digits[--n];
  text[t] = 0;
  put(text);
}

uint8_t flush_output() {
  Output& out = output();
  FrameState& f = frame();
  // After a failure the gathered bytes are discarded, so no later text is written behind the gap.
  if (out.count == 0 || f.failure != 0) {
    out.count = 0;
    return f.failure;
  }
  uint16_t written = 0;
  const uint16_t code = f.have_handle ? dos::write(f.handle, out.bytes, out.count, &written)
                                      : uint16_t(dos::kInvalidHandle);
  if (code != dos::kOk) {
    f.failure = uint8_t(code);
  } else if (written < out.count) {
    // DOS reports no error for a write cut short by a full disk; only the smaller count shows it.
    f.failure = plot::kDriverDiskFull;
  }
  out.count = 0;
  return f.failure;
}

}  // namespace plotter

// Registers the entries at their offsets in the driver's own segment.
PCB_PROGRAM_START {
  (void)words;
  (void)count;
  using plotter::frame;
  const uint16_t segment = dos::current_code_segment();
  frame() = plotter::FrameState{};
  frame().segment = segment;
  dos::print_string(plotter::kDriverNotice);
  const struct {
    uint16_t offset;
    dos::FarProc proc;
  } entries[] = {
      {plot::entry::kPort, plotter::port_entry},
      {plot::entry::kBeginPlot, plotter::begin_entry},
      {plot::entry::kEndPlot, plotter::end_entry},
      {plot::entry::kPenSpeed, plotter::speed_entry},
      {plot::entry::kThirdValue, plotter::third_entry},
      {plot::entry::kSelectPen, plotter::pen_entry},
      {plot::entry::kDraw, plotter::draw_entry},
      {plot::entry::kCircle, plotter::circle_entry},
      {plot::entry::kPaperSize, plotter::paper_entry},
      {plot::entry::kFlash, plotter::flash_entry},
  };
  for (const auto& e : entries) dos::register_far_proc({e.offset, segment}, e.proc);
  return 0;
}

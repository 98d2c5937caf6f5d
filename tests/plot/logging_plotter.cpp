/*
 * Acts as a loaded plotter driver and turns the far calls it receives into lines of text.
 * install_logging_plotter() resets the shared record, allocates a block and runs start(), which
 * registers the handlers at their entry offsets in that block's segment. A handler formats its
 * argument words and passes the text to logged(), which stores it and supplies the return code.
 * paper() instead returns the address of the extents it writes into the block.
 */
#include "logging_plotter.h"

#include <cstdlib>

#include "platform/dos.h"
#include "platform/far.h"
#include "plot/plotter_driver.h"
#include "plot/plotter_entries.h"

namespace test_support {
namespace {

constexpr uint16_t kExtentsOffset = 0x0100;
uint16_t g_segment = 0;

// The pending code is taken and then zeroed, so after next_error = 5 the next logged call yields 5
// and the one after it 0.
uint32_t logged(const std::string& line) {
  LoggingPlotter& p = logging_plotter();
  p.calls.push_back(line);
  const uint8_t code = p.next_error;
  p.next_error = 0;
  return code;
}

// The two words are a segment and then an offset. With fewer there is no address to follow, so the
// handler gets null and logs a question mark.
const uint8_t* block(const uint16_t* w, int n, uint16_t bytes) {
  return n >= 2 ? dos::linear(w[0], w[1], bytes) : nullptr;
}

// The signed cast keeps negative coordinates readable: the word 0xFFFF is logged as -1, not 65535.
std::string pair(uint16_t a, uint16_t b) {
  return std::to_string(int16_t(a)) + "," + std::to_string(int16_t(b));
}

uint32_t port(const uint16_t* w, int n) {
  const uint8_t* b = block(w, n, plot::kPortBlockBytes);
  if (!b) return logged("port ?");
  return logged("port ch" + std::to_string(dos::peek16(b)) + " baud" +
                std::to_string(dos::peek16(b + 2)) + " parity" + std::to_string(b[4]) + " bits" +
                std::to_string(b[5]) + " stop" + std::to_string(b[6]));
}
uint32_t begin(const uint16_t*, int) { return logged("begin"); }
uint32_t end(const uint16_t*, int) { return logged("end"); }
uint32_t speed(const uint16_t* w, int n) {
  return logged("speed " + std::to_string(n > 0 ? w[0] : 0) + " units" +
                std::to_string(n > 1 ? w[1] : 0));
}
uint32_t third(const uint16_t* w, int n) {
  return logged("third " + std::to_string(n > 0 ? w[0] : 0));
}
uint32_t pen(const uint16_t* w, int n) { return logged("pen " + std::to_string(n > 0 ? w[0] : 0)); }
uint32_t draw(const uint16_t* w, int n) {
  const uint8_t* b = block(w, n, plot::kPointBlockBytes);
  if (!b) return logged("draw ?");
  return logged("draw " + pair(dos::peek16(b), dos::peek16(b + 2)) + " " +
                pair(dos::peek16(b + 4), dos::peek16(b + 6)));
}
uint32_t circle(const uint16_t* w, int n) {
  const uint8_t* b = block(w, n, plot::kCircleBlockBytes);
  if (!b) return logged("circle ?");
  return logged("circle " + pair(dos::peek16(b), dos::peek16(b + 2)) + " r" +
                std::to_string(dos::peek16(b + 4)));
}
uint32_t flash(const uint16_t* w, int n) {
  const uint8_t* b = block(w, n, plot::kPointBlockBytes);
  if (!b) return logged("flash ?");
  return logged("flash " + pair(dos::peek16(b), dos::peek16(b + 2)));
}
uint32_t paper(const uint16_t* w, int n) {
  // The result of logged() is dropped, since this entry returns an address: a pending next_error
  // is used up here without reaching the caller.
  logged(std::string("size ") + char(n > 0 ? w[0] : '?'));
  uint8_t* at = dos::linear(g_segment, kExtentsOffset, 4);
  dos::poke16(at, logging_plotter().extent_y);
  dos::poke16(at + 2, logging_plotter().extent_x);
  // Segment in the high half, offset in the low half: segment 0x2000 gives 0x20000100.
  return (uint32_t(g_segment) << 16) | kExtentsOffset;
}

uint32_t start(const uint16_t*, int) {
  const uint16_t s = dos::current_code_segment();
  g_segment = s;
  const struct {
    uint16_t offset;
    dos::FarProc proc;
  } entries[] = {{plot::entry::kPort, port},        {plot::entry::kBeginPlot, begin},
                 {plot::entry::kEndPlot, end},      {plot::entry::kPenSpeed, speed},
                 {plot::entry::kThirdValue, third}, {plot::entry::kSelectPen, pen},
                 {plot::entry::kDraw, draw},        {plot::entry::kCircle, circle},
                 {plot::entry::kPaperSize, paper},  {plot::entry::kFlash, flash}};
  for (const auto& e : entries) dos::register_far_proc({e.offset, s}, e.proc);
  return 0;
}

}  // namespace

LoggingPlotter& logging_plotter() {
  static LoggingPlotter p;
  return p;
}

void install_logging_plotter() {
  logging_plotter() = LoggingPlotter{};
  uint16_t segment = 0, largest = 0;
  if (dos::allocate(2048, &segment, &largest) != dos::kOk) std::abort();
  dos::register_far_proc({0, segment}, start);
  dos::far_call({0, segment}, nullptr, 0);
  plot::plotter_driver() = {true, {0, segment}};
}

std::vector<std::string> calls_starting(const std::string& prefix) {
  std::vector<std::string> out;
  // The search is tied to position 0, so text further along never matches, but "pen 1" also finds
  // "pen 12".
  for (const std::string& c : logging_plotter().calls)
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  return out;
}

}  // namespace test_support

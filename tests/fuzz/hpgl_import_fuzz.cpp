// The HP-GL import's step reader on any bytes, fed in pieces that end after
// a ";" as the import feeds it: it must stay inside each piece, always make
// progress, and hand on only pads and points the records can hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "import/hpgl_steps.h"

namespace {

using namespace file_import;

class CheckingSink : public ImportSink {
 public:
  void add_pad(const ImportedPad& pad) override {
    if (pad.type != 1 || pad.vertical <= 0 || pad.vertical != pad.horizontal) std::abort();
  }
  void add_track_point(const ImportedPoint& point) override {
    if (point.join > 1 || point.width == 0) std::abort();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  plot::Pen pens[plot::kPenCount];
  pens[2].width = 0;  // a pen without a width
  pens[3].width = 255;
  ImportTables tables{nullptr, 0, pens, uint16_t(size > 0 ? data[0] % 60 : 20)};
  ImportState state;
  CheckingSink sink;
  for (int import = 0; import < 2; ++import) {  // the state carries over
    HpglStepReader reader(state, tables, sink);
    size_t start = 0;
    while (start < size) {
      size_t end = start + 1 + (data[start] % 128);
      while (end < size && data[end - 1] != ';') ++end;
      if (end > size) end = size;
      reader.read_piece(data + start, uint32_t(end - start));
      start = end;
    }
  }
  return 0;
}

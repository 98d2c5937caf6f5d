// The Gerber import's readers on any bytes: the plain block reading, the
// RS-274X reading of files that declare their format and the Excellon
// reading, chosen as the import chooses them. The declared readers must
// give the same objects whether the file comes whole or cut in two pieces
// anywhere; the plain reader is fed in pieces that end with a block, as the
// import feeds it. Every object handed on must be one the records can hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "import/excellon_reader.h"
#include "import/gerber_blocks.h"
#include "import/placed_objects.h"
#include "import/rs274x_reader.h"

namespace {

using namespace file_import;

class CheckingSink : public ImportSink {
 public:
  void add_pad(const ImportedPad& pad) override {
    if (pad.type < 1 || pad.type > 3) std::abort();
    if (pad.vertical < 0 || pad.horizontal < 0) std::abort();
    if (pad.sides > 3) std::abort();
    ++objects;
  }
  void add_track_point(const ImportedPoint& point) override {
    if (point.join > 1) std::abort();
    ++objects;
  }
  size_t objects = 0;
};

bool same(const PlacedObjects& a, const PlacedObjects& b) {
  if (a.objects.size() != b.objects.size() || a.overflow != b.overflow ||
      a.region_width != b.region_width)
    return false;
  return a.objects.empty() || std::memcmp(a.objects.data(), b.objects.data(),
                                          a.objects.size() * sizeof(PlacedObject)) == 0;
}

template <class Reader>
void read_declared(const uint8_t* data, size_t size) {
  const size_t cut = size == 0 ? 0 : data[0] % size;
  PlacedObjects whole, split;
  {
    Reader r(whole);
    r.feed(data, uint32_t(size));
    r.finish();
  }
  {
    Reader r(split);
    if (r.feed(data, uint32_t(cut))) r.feed(data + cut, uint32_t(size - cut));
    r.finish();
  }
  if (!same(whole, split)) std::abort();
  for (const PlacedObject& o : whole.objects) {
    if (o.is_pad > 1 || (!o.is_pad && o.type_or_join > 1)) std::abort();
  }
  CheckingSink sink;
  bool kept = false;
  int32_t y = 0, x = 0;
  emit_placed_objects(whole, &kept, &y, &x, sink);
  if (sink.objects != whole.objects.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  if (is_excellon_header(data, uint32_t(size))) {
    read_declared<ExcellonReader>(data, size);
  } else if (declares_gerber_format(data, uint32_t(size))) {
    read_declared<Rs274xReader>(data, size);
  }
  // The plain reading of the same bytes, in pieces that end after a "*".
  plot::Aperture apertures[4] = {{12, 12, 1}, {20, 30, 4}, {0, 0, 0}, {255, 1, 7}};
  plot::Pen pens[plot::kPenCount];
  ImportTables tables{apertures, 3, pens, 20};
  ImportState state;
  CheckingSink sink;
  GerberBlockReader reader(state, tables, sink);
  size_t start = 0;
  while (start < size) {
    size_t end = start + 1 + (data[start] % 64);
    while (end < size && data[end - 1] != '*') ++end;
    if (end > size) end = size;
    if (!reader.read_piece(data + start, uint32_t(end - start))) break;
    start = end;
  }
  return 0;
}

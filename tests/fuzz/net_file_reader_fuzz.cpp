// Fuzz target of the net-file grammar: any text goes through the parser
// as Use Netlist reads it from the net buffer. Every stamp and name it
// hands out lies inside the text, names stay within the token limit, the
// fixed-width fields are filled, and reading always comes to an end.
#include <cstdint>
#include <cstdlib>

#include "netlist/net_file_grammar.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

bool inside(const uint8_t* p, size_t n, const uint8_t* text, size_t size) {
  return p >= text && p + n <= text + size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 49152) return 0;  // the reader refuses what the net buffer cannot hold
  netlist::NetFileParser parser(data, uint16_t(size));
  netlist::NetFileModule module;
  size_t modules = 0, pads = 0;
  while (parser.next_module(&module)) {
    check(++modules <= size);
    check(inside(module.stamp, 8, data, size));
    check(module.name_length < netlist::kNetFileTokenLimit);
    check(inside(module.name, module.name_length, data, size));
    for (const uint8_t c : module.first_text) check(c != '\r' && c != '\n');
    netlist::NetFilePad pad;
    while (parser.next_pad(&pad)) {
      check(++pads <= size);
      for (const uint8_t c : pad.net_name) check(c != '\r' && c != '\n' && c != 0);
    }
  }
  check(parser.ended());
  return 0;
}

// Fuzz target of the strategy file reader: any bytes are scanned as a
// strategy file. The scan must stay inside the file (AddressSanitizer sees
// every read past its end), end, and give the same strategy when run twice.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "autorouter/strategy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size >= autorouter::kStrategyFileLimitBytes) return 0;  // the loader ignores these
  // An exact copy, so that a read one byte past the end is caught.
  std::vector<uint8_t> file(data, data + size);
  autorouter::Strategy first, second;
  autorouter::parse_strategy(file.data(), uint32_t(file.size()), &first);
  autorouter::parse_strategy(file.data(), uint32_t(file.size()), &second);
  if (first.table != second.table || std::memcmp(first.name, second.name, 8) != 0 ||
      first.toward != second.toward || first.loose != second.loose)
    std::abort();
  return 0;
}

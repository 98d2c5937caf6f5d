// Fuzz target of the program-file check the overlay loader makes before the
// host loader sees a file: any bytes go through the dynamic symbol table
// search and the loaded-part listing, which must stay inside the bytes
// (AddressSanitizer sees every read) and give parts within the file.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/program_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly `size` bytes, so a read one past the end is caught.
  const std::vector<uint8_t> bytes(data, data + size);
  const std::span<const uint8_t> file(bytes);
  program_image::exports_function(file, "pcb_start");
  for (const program_image::FileRange& r : program_image::loaded_ranges(file)) {
    if (r.offset > size || r.size > size - r.offset) std::abort();
  }
  return 0;
}

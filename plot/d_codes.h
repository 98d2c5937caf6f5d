#pragma once
// D-codes of the photo-plotter tools by position: the tool list, the tool
// file and the Gerber driver all number apertures this way. Aperture n
// (1-based) is tool n - 1.
#include <cstdint>

namespace plot {

constexpr int kListedDCodes = 24;
constexpr uint8_t kDCodeList[kListedDCodes] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 70, 71,
                                               20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 72, 73};
// Tools past the 24th go on from D74 upwards, past every listed code.
constexpr uint16_t kFirstUnlistedDCode = 74;

// The D-code number of tool `k` (0-based).
constexpr uint16_t d_code_of_tool(int k) {
  return k < kListedDCodes ? kDCodeList[k] : uint16_t(kFirstUnlistedDCode + (k - kListedDCodes));
}

}  // namespace plot

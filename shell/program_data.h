#pragma once
// The editor's own data in conventional memory. Its data segment sits just
// after the program prefix; offset 0 is the configuration area that the
// configuration overlay fills, and the small blocks that other program
// files reach by far address (the overlay parameter block) follow it.
#include <cstdint>

#include "platform/far.h"

namespace shell {

// Size of the program's image in paragraphs: code, data and the board
// buffers. Start-up shrinks the program's block to it.
constexpr uint16_t kProgramImageParagraphs = 0x5A00;  // 360 KB
// The data segment, in paragraphs after the program prefix (256 bytes).
constexpr uint16_t kDataSegmentAfterPsp = 0x10;

// Offsets in the data segment.
constexpr uint16_t kConfigurationAreaOffset = 0x0000;  // 1,419 bytes
constexpr uint16_t kOverlayParameterBlockOffset = 0x0590;  // 7 bytes
constexpr uint16_t kPlotterNameOffset = 0x05A0;  // scratch for the plotter file name
// The blocks the plotter driver reads by far address (plot/plotter_entries.h).
constexpr uint16_t kPlotPointBlockOffset = 0x05C0;   // 8 bytes
constexpr uint16_t kPlotCircleBlockOffset = 0x05C8;  // 6 bytes
constexpr uint16_t kPlotPortBlockOffset = 0x05D0;    // 9 bytes

uint16_t data_segment();
uint8_t* data_at(uint16_t offset, uint32_t count = 1);
inline dos::FarPtr data_far(uint16_t offset) { return {offset, data_segment()}; }

}  // namespace shell

#pragma once
// The overlay's image: what BRDCONF.OVL carries besides its code.
//
//   0..2    jump over the data (E9, distance to the end of the image)
//   3..5    2B hex, 01, 00 (never read)
//   6..     the stored configuration, 1,419 bytes, layers 1-based
//   then    the item labels (kept, not shown), 16 bytes each, zero-padded
//   then    the driver list: two 16-byte entries chosen by A and B
//
// The image is built at compile time from the tables below so that the stored
// values stay readable; the overlay keeps the result as a plain static byte
// array (overlay_entry.cpp). That array is not a constant: the compiler
// writes the value of a constant into the debugging data as well, and
// BRDCONF.OVL must hold its image once, where set_configuration changes it.
#include <array>
#include <cstdint>
#include <initializer_list>

#include "config/configuration_area.h"

namespace config {

constexpr uint16_t kStoredConfigurationOffset = 6;
constexpr int kLabelCount = 30;
constexpr uint16_t kLabelBytes = 16;
constexpr uint16_t kLabelsOffset = kStoredConfigurationOffset + kConfigurationBytes;
constexpr int kDriverCount = 2;
constexpr uint16_t kDriverEntryBytes = 16;
constexpr uint16_t kDriverListOffset = kLabelsOffset + kLabelCount * kLabelBytes;
constexpr uint16_t kOverlayImageBytes = kDriverListOffset + kDriverCount * kDriverEntryBytes;

// Interface version the editor must pass in the parameter block.
constexpr uint16_t kInterfaceVersion = 0x1000;

using OverlayImage = std::array<uint8_t, kOverlayImageBytes>;

namespace detail {

using Image = OverlayImage;

constexpr void put_bytes(Image& image, uint16_t at, std::initializer_list<uint8_t> bytes) {
  for (uint8_t b : bytes) image[at++] = b;
}

constexpr void put_text(Image& image, uint16_t at, const char* text) {
  while (*text) image[at++] = uint8_t(*text++);
}

constexpr Image make_overlay_image() {
  Image image{};
  const uint16_t jump = kOverlayImageBytes - 3;
  put_bytes(image, 0, {0xE9, uint8_t(jump), uint8_t(jump >> 8), 0x2B, 0x01, 0x00});

  const uint16_t c = kStoredConfigurationOffset;
  put_bytes(image, c + kItemColours.offset, {7, 8, 14, 2, 1, 5, 14, 6, 6, 9, 7, 3, 5, 0});
  put_bytes(image, c + kLayerColours.offset, {4, 2, 1, 6, 3, 5, 7, 6, 4, 2, 9, 5, 3, 14, 7, 6});
  put_bytes(image, c + kImportTranslations.offset, {8, 0, 0});
  for (int i = 1; i < 16; ++i) {
    put_bytes(image, uint16_t(c + kImportTranslations.offset + i * kImportTranslationBytes),
              {10, 0, 0});
  }
  put_bytes(image, c + kDefaultImportTranslation.offset, {8, 8, 3});
  put_bytes(image, c + kWorkingLayers.offset, {1, 2});
  put_bytes(image, c + kIsolations.offset, {15, 15, 20});
  // Track width, pad size, via size, drill size, plot via hole, text height,
  // text width, plot mask guard, grid, back-ups, strategies, net pattern.
  put_bytes(image, c + kDefaultTrackWidth.offset,
            {15, 50, 45, 40, 35, 100, 50, 20, 50, 0, 0, 0, 0});
  for (int i = 0; i < kNetPatternRecordCount; ++i) {
    const uint16_t r = uint16_t(c + kNetPatternRecords.offset + i * kNetPatternRecordBytes);
    put_bytes(image, r + net_pattern::kTrackWidth.offset, {15, 45, 15, 15, 20, 1, 2, 0, 0, 0});
  }
  image[c + kLayerCount.offset] = 2;
  put_bytes(image, c + kPlotterChannel.offset, {1, 0});
  put_bytes(image, c + kPlotterBaud.offset, {uint8_t(9600 & 0xFF), uint8_t(9600 >> 8)});
  image[c + kPlotterParity.offset] = 0;
  image[c + kPlotterWordLength.offset] = 8;

  const char* labels[kLabelCount] = {
      "Grid Dots",  "Rats Nest",   "Force Vector", "Pad (Component)", "Pad (Solder)", "Outline",
      "Edge",       "Module Name", "Text",         "Anchor",          "VIA Through",  "VIA Blind",
      "VIA Buried", "Background",  "Layer 1",      "Layer 2",         "Layer 3",      "Layer 4",
      "Layer 5",    "Layer 6",     "Layer 7",      "Layer 8",         "Layer 9",      "Layer 10",
      "Layer 11",   "Layer 12",    "Layer 13",     "Layer 14",        "Layer 15",     "Layer 16"};
  for (int i = 0; i < kLabelCount; ++i) {
    put_text(image, uint16_t(kLabelsOffset + i * kLabelBytes), labels[i]);
  }
  put_text(image, kDriverListOffset, "GRDRVA.DRV");
  put_text(image, kDriverListOffset + kDriverEntryBytes, "GRDRVB.DRV");
  return image;
}

}  // namespace detail

// The image with the stored configuration as shipped.
constexpr OverlayImage make_overlay_image() { return detail::make_overlay_image(); }

}  // namespace config

#pragma once
// The configuration area: 1,419 bytes at offset 0 of the editor's data, filled
// by the configuration overlay at start-up from its stored configuration (the
// same layout). Every field is named here by offset and width; the view reads
// and writes them little-endian through byte helpers, never through a packed
// struct. Layer numbers are 1-based in the stored block and 0-based in the
// configuration area once the overlay has run.
#include <cstdint>
#include <cstring>

namespace config {

constexpr uint16_t kConfigurationBytes = 1419;

// A field of the area: first byte and width in bytes.
struct Field {
  uint16_t offset;
  uint16_t width;
};

// Colour table entries 0..13: grid dots, ratsnest, force vector, component-side
// pads, solder-side pads, module outline, edge, module name, text, anchor,
// through via, blind via, buried via, background.
constexpr Field kItemColours{0, 14};
constexpr int kItemColourCount = 14;
constexpr Field kLayerColours{16, 16};
// Import translation entries for pen or aperture numbers 1..16, three bytes each.
constexpr Field kImportTranslations{32, 48};
constexpr int kImportTranslationBytes = 3;
constexpr Field kDefaultImportTranslation{80, 3};
// First and second working layer.
constexpr Field kWorkingLayers{464, 2};
// Isolations line to line, line to via, via to via (mils).
constexpr Field kIsolations{480, 3};
constexpr Field kDefaultTrackWidth{496, 1};
constexpr Field kDefaultPadSize{497, 1};
constexpr Field kDefaultViaSize{498, 1};
constexpr Field kDefaultDrillSize{499, 1};
constexpr Field kPlotViaHole{500, 1};
constexpr Field kDefaultTextHeight{501, 1};
constexpr Field kDefaultTextWidth{502, 1};
constexpr Field kPlotMaskGuard{503, 1};
constexpr Field kGrid{504, 1};
constexpr Field kBackupCount{505, 1};
constexpr Field kFirstPassStrategy{506, 1};
constexpr Field kSecondPassStrategy{507, 1};
// Net pattern setting stored as value - 1 (0 tree, 1 chain).
constexpr Field kNetPattern{508, 1};
constexpr Field kNetPatternRecords{512, 16 * 26};
constexpr Field kDriverDirectory{928, 64};
constexpr Field kDisplayDriverName{992, 16};
constexpr Field kPlotterDriverName{1024, 16};
constexpr Field kModuleDirectory{1040, 64};
constexpr Field kDesignDirectory{1104, 80};
constexpr Field kNetDirectory{1184, 80};
constexpr Field kStrategyDirectory{1264, 64};
constexpr Field kStartupMacroFile{1328, 64};
constexpr Field kStartupMacroName{1392, 16};
// Number of layers: 1-based when stored, the index of the highest layer after
// the overlay has run.
constexpr Field kLayerCount{1408, 1};
constexpr Field kPlotterChannel{1409, 2};
constexpr Field kPlotterBaud{1411, 2};
constexpr Field kPlotterParity{1413, 1};
constexpr Field kPlotterWordLength{1414, 1};
constexpr Field kPlotWindowOffsets{1415, 4};

// A net pattern record: 26 bytes, 16 of them from kNetPatternRecords.
constexpr int kNetPatternRecordCount = 16;
constexpr uint16_t kNetPatternRecordBytes = 26;
namespace net_pattern {
constexpr Field kPattern{0, 8};
constexpr Field kReserved{8, 8};
constexpr Field kTrackWidth{16, 1};
constexpr Field kViaSize{17, 1};
constexpr Field kIsolationLineLine{18, 1};
constexpr Field kIsolationLineVia{19, 1};
constexpr Field kIsolationViaVia{20, 1};
constexpr Field kFirstLayer{21, 1};
constexpr Field kSecondLayer{22, 1};
constexpr Field kFirstPassStrategy{23, 1};
constexpr Field kSecondPassStrategy{24, 1};
constexpr Field kNetKind{25, 1};
}  // namespace net_pattern

inline uint16_t read16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline void write16(uint8_t* p, uint16_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}

// Typed view over a configuration area (or the stored block) at `base`.
class ConfigurationArea {
 public:
  explicit ConfigurationArea(uint8_t* base) : base_(base) {}

  uint8_t* at(Field f) const { return base_ + f.offset; }
  uint8_t byte(Field f) const { return base_[f.offset]; }
  void set_byte(Field f, uint8_t v) const { base_[f.offset] = v; }
  uint16_t word(Field f) const { return read16(at(f)); }
  void set_word(Field f, uint16_t v) const { write16(at(f), v); }

  // A zero-ended name or path field. The returned text is ended within the
  // field only when the field holds a zero; copy_text() gives a safe copy.
  const char* text(Field f) const { return reinterpret_cast<const char*>(at(f)); }
  // Copies the field's text (at most its width) into `out` (width + 1 bytes).
  void copy_text(Field f, char* out) const {
    uint16_t n = 0;
    while (n < f.width && base_[f.offset + n] != 0) {
      out[n] = char(base_[f.offset + n]);
      ++n;
    }
    out[n] = 0;
  }
  // Clears the field and stores `s` (cut to width - 1 characters) zero-ended.
  void set_text(Field f, const char* s) const {
    std::memset(at(f), 0, f.width);
    size_t n = std::strlen(s);
    if (n > size_t(f.width - 1)) n = f.width - 1;
    std::memcpy(at(f), s, n);
  }

  uint8_t item_colour(int entry) const { return base_[kItemColours.offset + entry]; }
  uint8_t layer_colour(int layer) const { return base_[kLayerColours.offset + layer]; }
  uint8_t working_layer(int which) const { return base_[kWorkingLayers.offset + which]; }
  uint8_t isolation(int which) const { return base_[kIsolations.offset + which]; }
  // Net pattern record `index` (0..15): a field of it.
  uint8_t* net_pattern_field(int index, Field f) const {
    return base_ + kNetPatternRecords.offset + index * kNetPatternRecordBytes + f.offset;
  }

 private:
  uint8_t* base_;
};

// The editor's configuration area in conventional memory (offset 0 of its
// data), set once at start-up; nullptr before.
uint8_t* configuration_area();
void set_configuration_area(uint8_t* area);

}  // namespace config

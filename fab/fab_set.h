#pragma once
// A whole fabrication set of a board file, made in memory: one RS-274X X2
// file per copper layer, the solder masks and silk screens of both sides
// and the board edge, one Excellon file of every hole, a PNG preview of each
// layer and the job summary. The plot passes draw every layer into a
// built-in backend of the plotter interface (LayerRecorder).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fab/fab_files.h"
#include "fab/layer_image.h"
#include "fab/layer_raster.h"

namespace fab {

struct FabOptions {
  int mask_guard = 20;    // mils the solder-mask openings reach past each pad and via, 0..127
  int via_hole = 35;      // mils, the drill of every via, 1..255
  std::string base_name;  // the file names begin with it ("DEMO" gives DEMO-copper_l1_top.gbr)
};
// The options' ranges; an error message for a value outside them, else empty.
std::string check_options(const FabOptions& options);

struct FabLayer {
  std::string file_name;      // the Gerber file
  std::string preview_name;   // its PNG preview
  std::string file_function;  // X2 file function, "Copper,L1,Top"
  std::string polarity;       // "Positive" or "Negative"
  uint8_t colour = 15;        // EGA colour of the preview
  LayerImage image;
};

struct FabFile {
  std::string name;
  std::vector<uint8_t> bytes;
};

struct FabSet {
  std::vector<FabLayer> layers;  // copper top to bottom, masks, silk screens, edge
  LayerImage holes;              // one flash per hole, aperture = diameter and function
  std::string drill_file_name;
  DrillCounts drills;
  int copper_layers = 0;
  Bounds board;  // the edge outline's extent, or that of everything drawn
  bool board_from_edge = false;
  std::vector<FabFile> files;  // every file of the set, names without a folder
  std::string summary;         // the job summary, lines ended by '\n'
  // Objects the aperture table cannot hold at their size (an aperture is at
  // most 255 mils): each one line, also at the end of the summary.
  std::vector<std::string> warnings;
};

// Checks `file` as a board file (the record checks of Load Board), loads it
// into the board buffers and makes its set. False, with the reason in
// `error`, for bytes that are no board file or options out of range.
bool make_fab_set(std::span<const uint8_t> file, const FabOptions& options, FabSet* set,
                  std::string* error);

// The preview frame every layer of a set shares.
RasterFrame preview_frame(const FabSet& set);

}  // namespace fab

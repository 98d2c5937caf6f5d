/*
 * Builds a whole fabrication set in memory from the bytes of a board file: layer images, Gerber
 * and drill texts, preview pictures and a summary. The board is loaded into the program's shared
 * board state, and each layer is made by running a plot pass into a recorder in place of a
 * plotter. An index of pads, vias and holes by position gives the recorded objects their
 * functions. Plot settings, pen tables and the installed backend are shared by all passes, so
 * layers are plotted one after another. The edge layer must be added last, because the previews
 * take it from the end of the list.
 */
#include "fab/fab_set.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>

#include "board/board_buffers.h"
#include "board/board_file.h"
#include "board/board_walk.h"
#include "config/overlay_image.h"
#include "platform/ega.h"
#include "platform/host_files.h"
#include "plot/pen_tables.h"
#include "plot/plot_output.h"
#include "plot/plot_passes.h"
#include "plot/plot_settings.h"
#include "plot/plotter_backend.h"
#include "plot/plotter_interface.h"
#include "plot/tool_list.h"

namespace fab {
namespace {

constexpr int kMaxMaskGuard = 100;
// Room between the plot origin and the nearest board object: texts and pad
// bodies reach past their reference points.
constexpr int32_t kOriginMargin = 2000;
constexpr int32_t kPreviewMargin = 50;
constexpr int kPreviewPixels = 1600;

// The stored configuration's colours, as a fresh BRDCONF.OVL holds them.
uint8_t stored_colour(const config::Field& table, int entry) {
  // The image is built at compile time, so colours come from the stored defaults and no
  // configuration file is read.
  static constexpr config::OverlayImage kImage = config::detail::make_overlay_image();
  return kImage[size_t(config::kStoredConfigurationOffset + table.offset + entry)];
}
// Row numbers in the item colour table, used together with config::kItemColours.
enum ItemColour {
  kComponentPads = 3,
  kSolderPads = 4,
  kModuleOutline = 5,
  kEdge = 6,
  kBackground = 13
};

// One pad as it lies on the board: its sizes are already exchanged for a quarter turn, so users
// need not look at the orientation again.
struct PadPlace {
  uint8_t type, sides, drill;
  int32_t a, b;  // along Y, along X
};

// What stands on the board, by position: pads, vias, and the pad holes not
// yet met by the drill pass.
struct BoardIndex {
  std::multimap<std::pair<int32_t, int32_t>, PadPlace> pads;
  std::map<std::pair<int32_t, int32_t>, int> vias;
  // Keyed by Y, X and diameter, as pads can share a position. hole_function removes an entry when
  // its hole is met, so the sizes must be collected before the drill pass.
  std::multimap<std::tuple<int32_t, int32_t, int>, bool> pad_holes;  // plated

  // The type decides first; after it, a drilled pad or one on both sides counts as a component
  // pad, and what remains is surface mounted.
  static std::string pad_function(const PadPlace& p) {
    if (p.type == board::kSmdPad) return "SMDPad,CuDef";
    if (p.type == board::kConnectorPad) return "ConnectorPad";
    if (p.drill != 0 || p.sides == board::kBothSidesPad) return "ComponentPad";
    return "SMDPad,CuDef";
  }
  // The pad whose body holds the point, for the strokes that fill a pad opening.
  const PadPlace* pad_holding(int32_t y, int32_t x) const {
    // Compares doubled distances with full sizes: a pad with a = 60 holds points up to 30 mils
    // from its centre along Y. The body is taken as a rectangle whatever the pad's shape, and the
    // first match in order of Y, then X, is returned.
    for (const auto& [at, p] : pads)
      if (std::abs(y - at.first) * 2 <= p.a && std::abs(x - at.second) * 2 <= p.b) return &p;
    return nullptr;
  }
  std::string flash_function(int32_t y, int32_t x) const {
    // Only an exact centre matches, and a pad takes precedence over a via at the same point. The
    // empty result lets each caller choose its own fallback.
    const auto pad = pads.find({y, x});
    if (pad != pads.end()) return pad_function(pad->second);
    if (vias.count({y, x})) return "ViaPad";
    return "";
  }
};

BoardIndex index_board() {
  BoardIndex index;
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m)) {
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p)) {
      const board::PadRecord pad = board::pad_at(p);
      // Odd orientations are quarter turns: a pad 60 high and 100 wide gets a = 100 and b = 60.
      const bool turned = pad.orientation() & 1;
      const PadPlace place{pad.type(), pad.sides(), pad.drill(),
                           turned ? pad.horizontal_size() : pad.vertical_size(),
                           turned ? pad.vertical_size() : pad.horizontal_size()};
      index.pads.insert({{pad.y(), pad.x()}, place});
      if (pad.drill() != 0)
        index.pad_holes.insert(
            {{pad.y(), pad.x(), pad.drill()}, pad.sides() == board::kBothSidesPad});
    }
  }
  const uint16_t count = board::board_state().track_count;
  for (uint16_t i = 0; i < count; ++i) {
    const board::PointRecord r = board::point_record(board::kTrackBuffer, i);
    // The track buffer holds track points as well as vias; this range of kinds picks out the vias.
    // Several vias at one position leave a single entry.
    if (r.point_kind() >= board::kBuriedVia && r.point_kind() <= board::kThroughVia)
      index.vias[{r.y(), r.x()}] = 1;
  }
  return index;
}

// The least board coordinates any record holds.
void least_coordinates(int32_t* y, int32_t* x) {
  // Gathers module outlines, pads, both kinds of text and all point buffers, so that no reference
  // point lies before the plot origin derived from it. An empty board gives 0, 0.
  Bounds b;
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m)) {
    const board::ModuleHeader h = board::module_at(m);
    b.add(h.y_min(), h.x_min());
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p))
      b.add(board::pad_at(p).y(), board::pad_at(p).x());
    for (uint16_t t = board::first_name_text(m); t != board::kNoRecord;
         t = board::next_name_text(m, t))
      b.add(board::name_text_at(t).y(), board::name_text_at(t).x());
  }
  for (uint16_t t = board::first_free_text(); t != board::kNoRecord; t = board::next_free_text(t))
    b.add(board::free_text_at(t).y(), board::free_text_at(t).x());
  const board::BoardState& s = board::board_state();
  const std::pair<board::PointBuffer, uint16_t> buffers[] = {{board::kEdgeBuffer, s.edge_count},
                                                             {board::kTrackBuffer, s.track_count},
                                                             {board::kZoneBuffer, s.zone_count}};
  for (const auto& [which, n] : buffers)
    for (uint16_t i = 0; i < n; ++i) {
      const board::PointRecord r = board::point_record(which, i);
      b.add(r.y(), r.x());
    }
  *y = b.empty ? 0 : b.y_min, *x = b.empty ? 0 : b.x_min;
}

// The plotter backend in use while one layer is plotted.
class BackendInstalled {
 public:
  // Ties the shared backend pointer to a scope, so that it is cleared on every way out and does
  // not point to a recorder that is gone. Copying is ruled out because a second destructor would
  // clear it early.
  explicit BackendInstalled(plot::PlotterBackend* b) { plot::install_plotter_backend(b); }
  ~BackendInstalled() { plot::install_plotter_backend(nullptr); }
  BackendInstalled(const BackendInstalled&) = delete;
  BackendInstalled& operator=(const BackendInstalled&) = delete;
};

// Runs the plot passes with one common origin, so that the images of all layers share the same
// coordinates.
struct Plotter {
  int32_t origin_y, origin_x;
  int narrow_objects = 0;  // of the last plot: narrower than any aperture it had

  // Sets the item, fills the aperture table as Report > Gerber Tool does
  // (the holes get one circle aperture per diameter instead), and runs
  // `pass` into a recorder.
  template <class Pass>
  LayerImage plot(uint8_t item, uint8_t layer, uint8_t side, FunctionOf function_of, Pass&& pass,
                  const std::vector<int>& hole_sizes = {}) {
    // The item, layer and side go into the shared settings before the aperture table is filled and
    // the pass runs.
    plot::PlotSettings& s = plot::plot_settings();
    s.item = item, s.plot_layer = layer, s.side = side;
    if (item == plot::kDrillItem) {
      // The table is emptied first, so that the drill plot has only the circles added here and
      // none left from the layer before.
      plot::tool_list() = plot::ToolList{};
      plot::PenTables& tables = plot::pen_tables();
      tables.apertures = {};
      tables.aperture_count = 0;
      for (int d : hole_sizes) plot::add_tool(uint16_t(d), uint16_t(d), 'C');
    } else {
      plot::build_tool_list();
      // The solder-mask pass opens an oval pad as a rectangle: its aperture
      // too, so that the opening is one flash rather than strokes.
      if (item == plot::kSolderMaskItem) {
        // The guard widens the opening on both sides: a 60 by 100 oval with guard 5 needs a
        // rectangle of 70 by 110.
        const uint16_t grow = uint16_t(2 * s.guard);
        for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m))
          for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p)) {
            const board::PadRecord pad = board::pad_at(p);
            if (pad.type() != board::kOvalPad) continue;
            uint16_t v = uint16_t(pad.vertical_size()), h = uint16_t(pad.horizontal_size());
            // The aperture is described along the board's axes, so a quarter-turned pad needs its
            // sizes exchanged.
            if (pad.orientation() & 1) std::swap(v, h);
            plot::add_tool(uint16_t(v + grow), uint16_t(h + grow), 'R');
          }
      }
    }
    LayerRecorder recorder(origin_y, origin_x, std::move(function_of));
    // Declared after the recorder and therefore destroyed before it, so the backend is uninstalled
    // while the recorder still exists.
    BackendInstalled installed(&recorder);
    // The run state and call counters are shared too; clearing them keeps the previous layer's
    // narrow objects out of this layer's count.
    plot::reset_plot_run();
    plot::plotter_calls() = plot::PlotterCalls{};
    // The pass is skipped when the begin step reports false, but the end call below is made either
    // way.
    if (plot::driver_step(plot::kBeginPlotFunction)) pass();
    plot::plotter_call(plot::kEndPlotFunction);
    // Overwritten by every plot, so it has to be read before the next one starts.
    narrow_objects = plot::plot_run().narrow_objects;
    return recorder.image();
  }
};

// Starts from reset settings and pen tables, so nothing from an earlier run leaks into this set.
// The item, layer and side are left for Plotter::plot to fill in.
void prepare_settings(const FabOptions& o, int32_t origin_y, int32_t origin_x) {
  plot::reset_plot_settings();
  plot::reset_pen_tables();
  plot::PlotSettings& s = plot::plot_settings();
  s.photo_mode = true;
  s.scale = 1;
  s.rotation = false;
  s.pen = plot::kAutoSelectPen;
  s.fill_mode = plot::kFilled;
  s.board_content = plot::kAllContent;
  s.silk_content = plot::kSilkOutlinesTexts;  // no pad outlines: ink stays off the pads
  // Guard and via hole fit a byte because check_options has limited them to 100 and 255.
  s.guard = uint8_t(o.mask_guard);
  s.via_hole = uint8_t(o.via_hole);
  s.drills_from_records = true;
  s.origin_y = int16_t(origin_y), s.origin_x = int16_t(origin_x);
  s.extent_y = s.extent_x = 0xFFFF;
}

std::string text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string text(const char* format, ...) {
  // A longer result is cut to 511 characters, as vsnprintf never writes past the buffer and always
  // ends it with a zero.
  char buffer[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

std::vector<uint8_t> bytes_of(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

// An empty string means the options are good; otherwise it is the message for the user.
std::string check_options(const FabOptions& o) {
  if (o.mask_guard < 0 || o.mask_guard > kMaxMaskGuard)
    return text("the solder-mask guard must be 0 to %d mils", kMaxMaskGuard);
  if (o.via_hole < 1 || o.via_hole > 255) return "the via hole must be 1 to 255 mils";
  return "";
}

// Frames all layers together with one margin, so the same pixel index means the same board point
// in every preview. Layers without objects are left out, since their bounds hold no coordinates.
RasterFrame preview_frame(const FabSet& set) {
  Bounds all;
  for (const FabLayer& l : set.layers) {
    const Bounds b = object_bounds(l.image);
    if (b.empty) continue;
    all.add(b.y_min, b.x_min);
    all.add(b.y_max, b.x_max);
  }
  return frame_around(all, kPreviewMargin, kPreviewPixels);
}

// Returns false with `error` set when the options or the file are refused; `set` has been emptied
// by then. On success `error` is left untouched. The call replaces the shared board state and
// changes the shared plot settings, so it must not run beside other users of them.
bool make_fab_set(std::span<const uint8_t> file, const FabOptions& options, FabSet* set,
                  std::string* error) {
  *set = FabSet{};
  // Checked before the board state is replaced, so a bad option leaves the loaded board as it was.
  if (std::string why = check_options(options); !why.empty()) {
    *error = why;
    return false;
  }
  board::make_fresh_board_state();
  board::BoardFileLayout layout{};
  // The order matters: the file is loaded only after its layout has passed the check.
  if (!board::check_board_file(file, &layout) ||
      !board::load_board_image(file, board::board_state())) {
    *error = "not a board file (its header or its records do not hold together)";
    return false;
  }
  int32_t least_y = 0, least_x = 0;
  least_coordinates(&least_y, &least_x);
  // The origin is later stored in 16 bits, hence the lower limit. A least Y of 500 gives -1500,
  // while -31,000 would give -33,000 and is held at -32,768.
  Plotter plotter{std::max<int32_t>(-32768, least_y - kOriginMargin),
                  std::max<int32_t>(-32768, least_x - kOriginMargin)};
  prepare_settings(options, plotter.origin_y, plotter.origin_x);
  // Built after loading, and kept alive through all the plots because the function callbacks below
  // hold references to it.
  BoardIndex index = index_board();
  // To be called straight after the layer's own plot, since it reports the narrow-object count of
  // the last one.
  auto add_layer = [&](FabLayer&& l) {
    if (plotter.narrow_objects != 0)
      set->warnings.push_back(
          text("%s: %d objects narrower than any aperture of the layer, "
               "drawn with the aperture in use",
               l.file_name.c_str(), plotter.narrow_objects));
    set->layers.push_back(std::move(l));
  };
  const std::string base = options.base_name.empty() ? "board" : options.base_name;

  // Copper, from the component side (L1) down to the solder side.
  const uint8_t top = plot::component_layer();
  set->copper_layers = top + 1;
  auto copper_function = [&index](const LayerObject& o, const Aperture&) {
    // Only flashes are looked up as pads or vias; every line or circle on copper counts as a
    // conductor.
    if (o.kind != ObjectKind::kFlash) return std::string("Conductor");
    const std::string f = index.flash_function(o.y1, o.x1);
    return f.empty() ? std::string("Conductor") : f;
  };
  for (int code = top; code >= 0; --code) {
    FabLayer l;
    // Layer codes count up from the solder side, file numbers down from the component side. With
    // top = 3, code 3 is L1 Top, codes 2 and 1 are L2 and L3 Inr, and code 0 is L4 Bot. With top =
    // 0 the only layer is L1 and is named Bot, which is why the tests also ask for top != 0.
    const int n = top - code + 1;
    const char* where = code == top && top != 0 ? "Top" : code == 0 ? "Bot" : "Inr";
    const char* word = code == top && top != 0 ? "top" : code == 0 ? "bottom" : "inner";
    l.file_function = text("Copper,L%d,%s", n, where);
    l.file_name = text("%s-copper_l%d_%s.gbr", base.c_str(), n, word);
    l.polarity = "Positive";
    l.colour = stored_colour(config::kLayerColours, code);
    l.image = plotter.plot(plot::kLayerItem, uint8_t(code), plot::kPlotComponentSide,
                           copper_function, plot::plot_layer_pass);
    add_layer(std::move(l));
  }
  // Solder masks: the openings, drawn dark on a negative film.
  auto mask_function = [&index](const LayerObject& o, const Aperture&) {
    std::string f = o.kind == ObjectKind::kFlash ? index.flash_function(o.y1, o.x1) : "";
    if (f.empty()) {
      // An opening not matched by its centre is looked up by its midpoint, so a stroke that fills
      // part of a pad still gets that pad's function. Outside all pads it becomes a general mask
      // opening.
      const PadPlace* p = index.pad_holding((o.y1 + o.y2) / 2, (o.x1 + o.x2) / 2);
      f = p ? BoardIndex::pad_function(*p) : "Other,MaskOpening";
    }
    return f;
  };
  auto silk_function = [](const LayerObject&, const Aperture&) {
    return std::string("Other,Legend");
  };
  // One row per board side, used by both the mask loop and the legend loop; the pad colour serves
  // the masks only.
  const struct {
    uint8_t side;
    const char* where;
    const char* word;
    int pads_colour;
  } sides[] = {{plot::kPlotComponentSide, "Top", "top", kComponentPads},
               {plot::kPlotSolderSide, "Bot", "bottom", kSolderPads}};
  for (const auto& side : sides) {
    FabLayer l;
    l.file_function = text("Soldermask,%s", side.where);
    l.file_name = text("%s-soldermask_%s.gbr", base.c_str(), side.word);
    l.polarity = "Negative";
    l.colour = stored_colour(config::kItemColours, side.pads_colour);
    l.image = plotter.plot(plot::kSolderMaskItem, 0, side.side, mask_function,
                           plot::plot_solder_mask_pass);
    add_layer(std::move(l));
  }
  for (const auto& side : sides) {
    FabLayer l;
    l.file_function = text("Legend,%s", side.where);
    l.file_name = text("%s-silkscreen_%s.gbr", base.c_str(), side.word);
    l.polarity = "Positive";
    l.colour = stored_colour(config::kItemColours, kModuleOutline);
    l.image = plotter.plot(plot::kSilkScreenItem, 0, side.side, silk_function,
                           plot::plot_silk_screen_pass);
    add_layer(std::move(l));
  }
  {
    // The profile has to stay the last layer added, as the preview code reads it back with
    // layers.back().
    FabLayer l;
    l.file_function = "Profile,NP";
    l.file_name = base + "-profile.gbr";
    l.polarity = "Positive";
    l.colour = stored_colour(config::kItemColours, kEdge);
    l.image = plotter.plot(
        plot::kLayerItem, 0, 0,
        [](const LayerObject&, const Aperture&) { return std::string("Profile"); },
        plot::plot_board_edge_pass);
    add_layer(std::move(l));
  }
  // The holes: one circle aperture per diameter, so that each flash is exact.
  std::vector<int> hole_sizes;
  // Read before plotting, because the drill pass empties pad_holes through hole_function.
  for (const auto& [key, plated] : index.pad_holes) hole_sizes.push_back(std::get<2>(key));
  hole_sizes.push_back(options.via_hole);
  std::sort(hole_sizes.begin(), hole_sizes.end());
  // unique removes neighbours only, so the sort above is required. Pad holes 40, 28 and 40 with a
  // via hole of 28 leave 28 and 40.
  hole_sizes.erase(std::unique(hole_sizes.begin(), hole_sizes.end()), hole_sizes.end());
  auto hole_function = [&index](const LayerObject& o, const Aperture& a) {
    const auto hole = index.pad_holes.find({o.y1, o.x1, int(a.vertical)});
    // A flash with no pad hole of that place and diameter left is taken for a via.
    if (hole == index.pad_holes.end()) return std::string("Plated,PTH,ViaDrill");
    const bool plated = hole->second;
    // Each pad hole answers for one hit. A via drilled at the same place with the same diameter
    // then finds no entry and is reported as a via, so the result depends on the order of the
    // calls.
    index.pad_holes.erase(hole);
    return std::string(plated ? "Plated,PTH,ComponentDrill" : "NonPlated,NPTH,ComponentDrill");
  };
  set->holes = plotter.plot(plot::kDrillItem, 0, 0, hole_function, plot::plot_drill_template_pass,
                            hole_sizes);
  set->drill_file_name = base + "-drill.drl";

  // The board's size: its edge outline, else everything drawn.
  const board::BoardState& s = board::board_state();
  for (uint16_t i = 0; i < s.edge_count; ++i) {
    const board::PointRecord r = board::point_record(board::kEdgeBuffer, i);
    set->board.add(r.y(), r.x());
  }
  // Noted before the fallback below adds anything; afterwards a board without an edge could no
  // longer be told apart.
  set->board_from_edge = !set->board.empty;
  if (set->board.empty)
    for (const FabLayer& l : set->layers) {
      const Bounds b = object_bounds(l.image);
      if (b.empty) continue;
      set->board.add(b.y_min, b.x_min);
      set->board.add(b.y_max, b.x_max);
    }

  // The files.
  const std::string comment = "pcbfab " + base;
  for (const FabLayer& l : set->layers)
    set->files.push_back({l.file_name, bytes_of(gerber_text(l.image, l.file_function, l.polarity,
                                                            comment + " " + l.file_function))});
  // Writing the drill text also fills set->drills, which the summary prints further down, so this
  // has to come first.
  set->files.push_back({set->drill_file_name,
                        bytes_of(excellon_text(set->holes, set->copper_layers, &set->drills))});
  // One frame for all previews, which lets the edge raster be laid under each layer pixel by
  // pixel.
  const RasterFrame frame = preview_frame(*set);
  LayerImage edge = set->layers.back().image;
  const std::vector<uint8_t> edge_pixels = rasterise(edge, frame);
  for (FabLayer& l : set->layers) {
    // Pixels the layer covers become palette entry 2 and hide the edge; elsewhere the edge raster
    // shows through. In the profile's own preview the edge is therefore drawn in the layer colour.
    std::vector<uint8_t> pixels = rasterise(l.image, frame);
    // The edge under every layer, so that each preview shows where it lies.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = pixels[i] ? 2 : edge_pixels[i];
    // The order is fixed by the pixel values: background, edge, layer.
    const std::vector<uint32_t> palette = {
        ega::palette_rgb(stored_colour(config::kItemColours, kBackground)), ega::palette_rgb(8),
        ega::palette_rgb(l.colour)};
    // Takes off the four characters of ".gbr", the ending given to every layer file name above.
    l.preview_name = l.file_name.substr(0, l.file_name.size() - 4) + ".png";
    set->files.push_back({l.preview_name, host_files::indexed_png(frame.width, frame.height,
                                                                  pixels.data(), palette)});
  }

  // Pads and mask openings wider than an aperture can be: the passes draw
  // them from smaller apertures (a round one as a smaller flash), so the set
  // says so rather than pass them off as exact.
  constexpr int kLargestAperture = 255;
  for (const auto& [at, p] : index.pads) {
    // Types from kTextPad upwards are left out of the size check.
    if (p.type >= board::kTextPad) continue;
    const int larger = std::max(p.a, p.b);
    // With guard 5 a 250 mil pad still fits on copper, but its opening of 260 does not, so only
    // the mask is named. A 300 mil pad exceeds the limit on both.
    const char* what = larger > kLargestAperture                            ? "copper and mask"
                       : larger + 2 * options.mask_guard > kLargestAperture ? "mask opening"
                                                                            : nullptr;
    if (what)
      set->warnings.push_back(
          text("pad at X %s Y %s mm, %d x %d mils: its %s is wider than "
               "%d mils, drawn from smaller apertures",
               millimetres(at.second, 4).c_str(), millimetres(-int64_t(at.first), 4).c_str(),
               int(p.b), int(p.a), what, kLargestAperture));
  }

  // The job summary.
  std::string& out = set->summary;
  // The size runs between the outermost coordinates collected above. For an outline these are the
  // edge's points, without the width of its line.
  const int32_t height = set->board.y_max - set->board.y_min,
                width = set->board.x_max - set->board.x_min;
  out += text("board: %s mm x %s mm (%d x %d mils, %s)\n", millimetres(width, 4).c_str(),
              millimetres(height, 4).c_str(), int(width), int(height),
              set->board_from_edge ? "board edge" : "extent of the drawing, no board edge");
  out += text("layers: %zu files, %d copper\n", set->layers.size(), set->copper_layers);
  size_t apertures = 0;
  for (const FabLayer& l : set->layers) {
    // The fixed column widths line up the table; longer names push the later columns right and are
    // not cut by them.
    out += text("  %-34s %-18s %-8s %3zu apertures %6zu objects\n", l.file_name.c_str(),
                l.file_function.c_str(), l.polarity.c_str(), l.image.apertures.size(),
                l.image.objects.size());
    apertures += l.image.apertures.size();
  }
  out += text("apertures: %zu in all\n", apertures);
  out += text("holes: %d (%d plated, %d not plated) in %d tools, %s\n", set->drills.holes,
              set->drills.plated, set->drills.non_plated, set->drills.tools,
              set->drill_file_name.c_str());
  for (size_t t = 0; t < set->holes.apertures.size(); ++t) {
    const Aperture& a = set->holes.apertures[t];
    // Counts the recorded objects that use this tool, so a tool without hits is still listed, with
    // 0.
    const long hits = std::count_if(set->holes.objects.begin(), set->holes.objects.end(),
                                    [&](const LayerObject& o) { return o.aperture == int(t); });
    out += text("  T%-3zu %s mm (%3u mils) %5ld  %s\n", t + 1, millimetres(a.vertical, 4).c_str(),
                unsigned(a.vertical), hits, a.function.c_str());
  }
  out += text("previews: %d x %d pixels, %d mils a pixel\n", frame.width, frame.height,
              int(frame.mils_per_pixel));
  // The warnings also stay in set->warnings; here they are repeated at the end of the summary
  // text.
  for (const std::string& w : set->warnings) out += "warning: " + w + "\n";
  return true;
}

}  // namespace fab

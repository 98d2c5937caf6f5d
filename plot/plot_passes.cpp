/*
 * Walks the board's modules, pads, track points, texts and edge points and hands those that belong
 * to the chosen plot item to the drawing primitives. plot_item picks the pass, and the board edge
 * follows each item except the drill template. The layer, silk screen, mask and drill passes set
 * the run's filled flag before they draw; passes that need a certain pen overwrite the pen setting
 * and put it back at their end. An ended run shows only in the aborted flag, so the walks test it
 * as they go, the passes test it between their parts, and all return normally.
 */
#include "plot/plot_passes.h"

#include <algorithm>

#include "board/board_buffers.h"
#include "board/board_operations.h"
#include "board/board_walk.h"
#include "editing/text_layout.h"
#include "plot/pen_tables.h"
#include "plot/plot_geometry.h"
#include "plot/plot_output.h"
#include "plot/plot_primitives.h"
#include "plot/plot_settings.h"

namespace plot {
namespace {

constexpr int32_t kEdgeLineWidth = 8;  // mils: the board edge counts as a line this wide

bool aborted() { return plot_run().aborted; }
bool photo() { return plot_settings().photo_mode; }

struct PadSizes {
  int32_t a, b;  // along Y, along X, after the orientation
};
// Bit 0 of the orientation swaps the sizes: 60 vertical by 100 horizontal gives a = 60, b = 100 at
// orientation 0, and a = 100, b = 60 at orientation 1.
PadSizes pad_sizes(const board::PadRecord& pad) {
  if (pad.orientation() & 1) return {pad.horizontal_size(), pad.vertical_size()};
  return {pad.vertical_size(), pad.horizontal_size()};
}

// A pad on the side of a silk screen or solder mask: both-sided pads
// always, component pads on the component side, solder pads on the solder side.
bool pad_on_side(const board::PadRecord& pad, uint8_t side) {
  switch (pad.sides()) {
    case board::kBothSidesPad:
      return true;
    case board::kSolderPad:
      return side == kPlotSolderSide;
    default:
      return side == kPlotComponentSide;
  }
}

// Calls f before the first look at the run state, so a caller that has already drawn something
// must test aborted() itself; the walk then stops after the pad that ended the run.
template <class F>
void each_pad(F&& f) {
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m)) {
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p)) {
      f(board::pad_at(p));
      if (aborted()) return;
    }
  }
}

// Every via: a record and the next at the same point on another layer,
// the next continuing the first.
template <class F>
void each_via(F&& f) {
  const uint16_t count = board::board_state().track_count;
  for (uint16_t i = 0; i + 1 < count; ++i) {
    const board::PointRecord a = board::point_record(board::kTrackBuffer, i);
    const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(i + 1));
    if (b.join_flag() != 1 || a.layer_code() == b.layer_code()) continue;
    if (a.y() != b.y() || a.x() != b.x()) continue;
    uint8_t from = 0, to = 0;
    if (!via_layer_range(a.point_kind(), a.layer_code(), b.layer_code(), &from, &to)) continue;
    f(a, b, from, to);
    if (aborted()) return;
  }
}

void plot_layer_pad(const board::PadRecord& pad) {
  const PadSizes s = pad_sizes(pad);
  switch (pad.type()) {
    case board::kCirclePad:
      plot_round(pad.y(), pad.x(), pad.vertical_size());
      break;
    case board::kRectanglePad:
    case board::kSmdPad:
    case board::kConnectorPad:
      plot_rectangle(pad.y(), pad.x(), s.a, s.b);
      break;
    case board::kOvalPad:
      plot_oval(pad.y(), pad.x(), s.a, s.b);
      break;
    default:
      break;
  }
}

void plot_layer_tracks(uint8_t layer) {
  each_via([&](const board::PointRecord& a, const board::PointRecord&, uint8_t from, uint8_t to) {
    if (layer >= from && layer <= to) plot_round(a.y(), a.x(), a.width());
  });
  const uint16_t count = board::board_state().track_count;
  for (uint16_t i = 0; i + 1 < count && !aborted(); ++i) {
    const board::PointRecord a = board::point_record(board::kTrackBuffer, i);
    const board::PointRecord b = board::point_record(board::kTrackBuffer, uint16_t(i + 1));
    if (b.join_flag() != 1 || a.layer_code() != layer || b.layer_code() != layer) continue;
    if (b.point_kind() >= board::kForbiddenFill) continue;
    const int32_t w = a.width();
    // On a pen plotter the body stops square at its end points, so a round at each start closes
    // the joint with the segment before. For joined points P0, P1, P2 on this layer the rounds
    // fall at P0, P1 and, after the last body, P2.
    if (!photo()) plot_round(a.y(), a.x(), w);
    plot_track_body(a.y(), a.x(), b.y(), b.x(), w);
    const bool continues =
        i + 2 < count && board::point_record(board::kTrackBuffer, uint16_t(i + 2)).join_flag() == 1;
    if (!photo() && !continues) plot_round(b.y(), b.x(), w);
  }
}

// Strokes without a size of their own (outlines, texts) keep the pen in
// use; a fixed pen setting is that pen, and the first pen of a run is pen 1.
void pen_for_strokes() {
  // use_pen sends commands to the plotter, so it is called only when the pen has to change; a run
  // of strokes costs one selection.
  const uint8_t fixed = plot_settings().pen;
  if (fixed != kAutoSelectPen) {
    if (plot_run().pen_number != fixed) use_pen(fixed);
  } else if (plot_run().pen_number == 0) {
    use_pen(1);
  }
}

void plot_free_texts(uint8_t type, uint8_t layer) {
  for (uint16_t t = board::first_free_text(); t != board::kNoRecord && !aborted();
       t = board::next_free_text(t)) {
    const board::FreeText text = board::free_text_at(t);
    if (text.text_type() != type || text.layer_code() != layer) continue;
    pen_for_strokes();
    plot_text(editing::free_text_placement(text.at(0)));
  }
}

uint8_t side_layer(uint8_t side) { return side == kPlotSolderSide ? 0 : component_layer(); }
uint8_t module_side_of(uint8_t side) {
  return side == kPlotSolderSide ? board::kSolderSide : board::kComponentSide;
}

// The pen check of a pad: its class and its two sizes.
void choose_pad_pen(const board::PadRecord& pad, const PadSizes& s) {
  if (pad.type() == board::kCirclePad) {
    choose_pen(kCircleShape, plot_size(pad.vertical_size()), plot_size(pad.vertical_size()));
  } else {
    const uint8_t shape = pad.type() == board::kOvalPad ? kOvalShape : kRectangleShape;
    choose_pen(shape, plot_size(s.a), plot_size(s.b));
  }
}

void silk_pad_outline(const board::PadRecord& pad) {
  const PadSizes s = pad_sizes(pad);
  // Tested before the pen choice, so that a pad centred outside the window sends no pen commands;
  // the outline and circle calls below do not test the centre.
  if (!inside_window(pad.y(), pad.x())) return;
  choose_pad_pen(pad, s);
  // Must follow choose_pad_pen, since the steps derive from the width of the pen just chosen.
  const FillSteps f = fill_steps();
  if (photo()) {
    plot_rectangle_outline(pad.y(), pad.x(), s.a, s.b, 0);
    return;
  }
  switch (pad.type()) {
    case board::kCirclePad: {
      // The pen width comes off the diameter so that the ink ends at the pad's edge: 60 plot units
      // with a pen of 10 gives d = 50 and radius 25, and half the pen adds 5 to make 30. A pen as
      // wide as the pad leaves no circle.
      const int32_t d = plot_size(pad.vertical_size()) - plot_run().pen_width;
      if (d >= 0 && d / 2 > 0) plot_circle_at(pad.y(), pad.x(), d / 2);
      break;
    }
    case board::kRectanglePad:
    case board::kSmdPad:
    case board::kConnectorPad:
      plot_rectangle_outline(pad.y(), pad.x(), s.a, s.b, f.min_pen_board);
      break;
    case board::kOvalPad: {
      // The oval splits into a straight part and two circles as wide as its shorter side: 60 along
      // Y by 100 along X has shorter 60 and straight 40, so the circle centres lie 20 to either
      // side of the middle.
      const int32_t shorter = std::min(s.a, s.b), straight = std::max(s.a, s.b) - shorter;
      const bool along_x = s.b >= s.a;
      plot_rectangle_outline(pad.y(), pad.x(), along_x ? s.a : straight, along_x ? straight : s.b,
                             f.min_pen_board);
      const int32_t d = plot_size(shorter) - plot_run().pen_width;
      if (d < 0 || d / 2 == 0) break;
      const int32_t lead = straight / 2, tail = straight - lead;
      if (along_x) {
        plot_circle_at(pad.y(), pad.x() - lead, d / 2);
        plot_circle_at(pad.y(), pad.x() + tail, d / 2);
      } else {
        plot_circle_at(pad.y() - lead, pad.x(), d / 2);
        plot_circle_at(pad.y() + tail, pad.x(), d / 2);
      }
      break;
    }
    default:
      break;
  }
}

void silk_outlines(uint8_t side) {
  for (uint16_t m = board::first_module(); m != board::kNoRecord && !aborted();
       m = board::next_module(m)) {
    if (board::module_at(m).side() != module_side_of(side)) continue;
    int32_t y = 0, x = 0;
    // Cleared for each module, so a first point whose join flag is set draws no line from another
    // module's outline.
    bool have_previous = false;
    for (uint16_t p = board::first_outline_point(m); p != board::kNoRecord && !aborted();
         p = board::next_outline_point(m, p)) {
      const board::OutlinePoint point = board::outline_point_at(p);
      if (point.join_flag() == 1 && have_previous) {
        pen_for_strokes();
        plot_stroke(y, x, point.y(), point.x());
      }
      y = point.y(), x = point.x(), have_previous = true;
    }
  }
}

void silk_name_texts(uint8_t side) {
  for (uint16_t m = board::first_module(); m != board::kNoRecord && !aborted();
       m = board::next_module(m)) {
    if (board::module_at(m).side() != module_side_of(side)) continue;
    for (uint16_t t = board::first_name_text(m); t != board::kNoRecord && !aborted();
         t = board::next_name_text(m, t)) {
      pen_for_strokes();
      plot_text(editing::name_text_placement(board::name_text_at(t).at(0)));
    }
  }
}

}  // namespace

bool via_layer_range(uint8_t point_kind, uint8_t layer_a, uint8_t layer_b, uint8_t* from,
                     uint8_t* to) {
  const uint8_t lower = std::min(layer_a, layer_b), upper = std::max(layer_a, layer_b);
  const uint8_t top = component_layer();
  switch (point_kind) {
    case board::kThroughVia:
      *from = 0, *to = 15;
      return true;
    case board::kBuriedVia:
      *from = lower, *to = upper;
      return true;
    case board::kBlindVia:
      // A blind via extends to the outer side it lies nearer to, a tie going to layer 0. With top
      // = 5, layers 1 and 3 give 5 - 3 = 2 >= 1, hence 0..3; layers 3 and 4 give 5 - 4 = 1, less
      // than 3, hence 3..5.
      if (int(top) - int(upper) >= int(lower)) {
        *from = 0, *to = upper;
      } else {
        *from = lower, *to = top;
      }
      return true;
    default:
      return false;
  }
}

void plot_layer_pass() {
  const PlotSettings& s = plot_settings();
  const uint8_t layer = s.plot_layer;
  plot_run().filled = s.fill_mode == kFilled;
  if (s.board_content != kTracksContent) {
    // The mask has sixteen bits, so the layer code must stay within 0..15; layer 3 tests the bit
    // of value 8.
    const uint16_t bit = uint16_t(1u << layer);
    each_pad([&](const board::PadRecord& pad) {
      if (board::pad_layer_mask(pad) & bit) plot_layer_pad(pad);
    });
  }
  if (s.board_content == kPadsContent || aborted()) return;
  plot_layer_tracks(layer);
  if (!aborted()) plot_free_texts(board::kCopperText, layer);
}

void plot_silk_screen_pass() {
  PlotSettings& s = plot_settings();
  const uint8_t saved_pen = s.pen;
  // pen_for_strokes reads this setting, so it must hold 1 before the first stroke. An ended run
  // still reaches the restoring line at the bottom, because the helpers merely return.
  s.pen = 1;
  plot_run().filled = false;
  const uint8_t c = s.silk_content;
  const bool pads = c == kSilkPads || c == kSilkAll;
  const bool outlines = c == kSilkOutlines || c == kSilkOutlinesTexts || c == kSilkAll;
  const bool texts = c == kSilkTexts || c == kSilkOutlinesTexts || c == kSilkAll;
  if (pads)
    each_pad([&](const board::PadRecord& pad) {
      if (pad_on_side(pad, s.side)) silk_pad_outline(pad);
    });
  if (outlines && !aborted()) silk_outlines(s.side);
  if (texts && !aborted()) {
    silk_name_texts(s.side);
    if (!aborted()) plot_free_texts(board::kSilkText, side_layer(s.side));
  }
  s.pen = saved_pen;
}

void plot_solder_mask_pass() {
  const PlotSettings& s = plot_settings();
  // The guard applies on both sides of an object: a guard of 20 makes 40, so a pad of 60 opens to
  // 100.
  const int32_t grow = 2 * int32_t(s.guard);
  plot_run().filled = true;
  each_pad([&](const board::PadRecord& pad) {
    if (pad.type() >= board::kTextPad || !pad_on_side(pad, s.side)) return;
    const PadSizes z = pad_sizes(pad);
    if (pad.type() == board::kCirclePad) {
      plot_round(pad.y(), pad.x(), pad.vertical_size() + grow);
    } else {
      plot_rectangle(pad.y(), pad.x(), z.a + grow, z.b + grow);
    }
  });
  if (aborted()) return;
  const uint8_t outer = side_layer(s.side);
  each_via([&](const board::PointRecord& a, const board::PointRecord& b, uint8_t from, uint8_t to) {
    bool reaches = outer >= from && outer <= to;
    // A buried via counts only if one of its own two layer codes is the outer layer, whereas the
    // other kinds count by the range they reach.
    if (a.point_kind() == board::kBuriedVia)
      reaches = a.layer_code() == outer || b.layer_code() == outer;
    if (reaches) plot_round(a.y(), a.x(), a.width() + grow);
  });
}

namespace {

// The holes of a fabrication set: every pad whose record has a drill, at
// that drill, then every via at the via hole, each as a round of the hole's
// diameter (a flash of its aperture on a photo-plotter), the pen chosen for
// its size.
void plot_record_drills() {
  PlotSettings& s = plot_settings();
  const uint8_t saved_pen = s.pen;
  s.pen = kAutoSelectPen;
  plot_run().filled = true;
  each_pad([&](const board::PadRecord& pad) {
    if (pad.drill() != 0) plot_round(pad.y(), pad.x(), pad.drill());
  });
  if (!aborted()) {
    each_via([&](const board::PointRecord& a, const board::PointRecord&, uint8_t, uint8_t) {
      plot_round(a.y(), a.x(), s.via_hole);
    });
  }
  s.pen = saved_pen;
}

}  // namespace

void plot_drill_template_pass() {
  PlotSettings& s = plot_settings();
  if (s.drills_from_records) {
    plot_record_drills();
    return;
  }
  const uint8_t saved_pen = s.pen;
  s.pen = 1;
  plot_run().filled = false;
  const uint8_t symbol = photo() ? uint8_t(kDrillTarget) : s.drill_symbol;
  auto draw_symbol = [&](int32_t y, int32_t x, int32_t hole, bool upright) {
    if (!inside_window(y, x)) return;
    choose_pen(kCircleShape, plot_size(hole), plot_size(hole));
    // The pen runs around the outside of the hole: for 44 plot units and a pen of 10, r = 27, and
    // half the pen inwards ends at 22, the hole's radius.
    const int32_t r = (plot_size(hole) + plot_run().pen_width) / 2;
    if (symbol & kDrillCircle) plot_circle_at(y, x, r);
    if (!(symbol & kDrillTarget) || aborted()) return;
    const PlotPoint c = to_plot(y, x);
    // Pads ask for the upright cross and vias for the diagonal one, which tells them apart on the
    // plot. The diagonal arms reach r along both axes and so are longer.
    if (upright) {
      plot_line(c.y - r, c.x, c.y + r, c.x);
      plot_line(c.y, c.x - r, c.y, c.x + r);
    } else {
      plot_line(c.y - r, c.x - r, c.y + r, c.x + r);
      plot_line(c.y - r, c.x + r, c.y + r, c.x - r);
    }
  };
  each_pad([&](const board::PadRecord& pad) {
    if (pad.sides() != board::kBothSidesPad) return;
    if (pad.type() < board::kCirclePad || pad.type() > board::kOvalPad) return;
    draw_symbol(pad.y(), pad.x(), s.pad_hole, true);
  });
  const uint8_t pair_low = s.drill_pair, pair_high = uint8_t(s.drill_pair + 1);
  if (!aborted()) {
    each_via([&](const board::PointRecord& a, const board::PointRecord&, uint8_t from, uint8_t to) {
      // A through via is drawn for whichever pair is set; another via needs just one layer of the
      // pair in its range. With drill_pair 2 the pair is layers 2 and 3: a range of 3..5 is drawn,
      // 4..5 is not.
      const bool drilled = a.point_kind() == board::kThroughVia ||
                           (pair_low >= from && pair_low <= to) ||
                           (pair_high >= from && pair_high <= to);
      if (drilled) draw_symbol(a.y(), a.x(), s.via_hole, false);
    });
  }
  s.pen = saved_pen;
}

void plot_board_edge_pass() {
  PlotSettings& s = plot_settings();
  const uint8_t saved_pen = s.pen;
  s.pen = 1;
  const uint16_t count = board::board_state().edge_count;
  // Segments join neighbouring records alone, never the last point to the first, so a closed edge
  // has to end with a copy of its starting point.
  for (uint16_t i = 0; i + 1 < count && !aborted(); ++i) {
    const board::PointRecord a = board::point_record(board::kEdgeBuffer, i);
    const board::PointRecord b = board::point_record(board::kEdgeBuffer, uint16_t(i + 1));
    if (b.join_flag() != 1) continue;
    // The width serves the pen choice only; plot_stroke then draws a single centre line, so the
    // filled flag left by the pass before has no effect.
    choose_pen(kLineShape, plot_size(kEdgeLineWidth), plot_size(kEdgeLineWidth));
    plot_stroke(a.y(), a.x(), b.y(), b.x());
  }
  s.pen = saved_pen;
}

void plot_item() {
  // There is no default case: an item value outside these four draws just the board edge.
  switch (plot_settings().item) {
    case kLayerItem:
      plot_layer_pass();
      break;
    case kSilkScreenItem:
      plot_silk_screen_pass();
      break;
    case kSolderMaskItem:
      plot_solder_mask_pass();
      break;
    case kDrillItem:
      plot_drill_template_pass();
      return;
  }
  if (!aborted()) plot_board_edge_pass();
}

}  // namespace plot

/*
 * Stands between the drawing passes and the plotter driver. The passes choose a pen for an object
 * and then move and draw; these go through driver_step, which turns a driver error, a full disk or
 * the Esc key into the aborted flag of the shared run state. Once that flag is set no further step
 * reaches the driver, so the passes can stop as soon as a call returns false. The pen in use and
 * its width stay in the same state, and fill_steps works out the stroke spacing from them.
 */
#include "plot/plot_output.h"

#include <algorithm>

#include "platform/bios.h"
#include "platform/dos.h"
#include "plot/pen_tables.h"
#include "plot/plot_settings.h"
#include "plot/plot_status.h"
#include "plot/plotter_backend.h"
#include "plot/plotter_entries.h"
#include "plot/plotter_interface.h"
#include "shell/bells.h"
#include "shell/messages.h"
#include "shell/readout.h"

namespace plot {
namespace {

constexpr uint8_t kCarriageReturn = 0x0D;
constexpr uint8_t kEscape = 0x1B;

shell::MessageRecord kInterrupted{-1, 1, 14, 0,
                                  "Plotting Is Interrupted. Press CR to Resume, Esc to Exit ... $"};
shell::MessageRecord kAborted{-1, 1, 14, 0, "Plotting Is Aborted ! $"};
shell::MessageRecord kNarrowObject{-1, 1, 14, 0, "Plotting Cannot be Executed With Pen File ! $"};

// A key typed during the plot: the question, then CR or Esc.
void interruption_check() {
  uint16_t key = 0;
  if (!bios::check_interruption_key(&key)) return;
  shell::print_message(kInterrupted);
  // Other keys are ignored, so the plot stands still until CR or Esc.
  for (;;) {
    const uint8_t ch = uint8_t(bios::read_key());
    if (ch == kCarriageReturn) {
      show_plot_status();  // the panel again where the question stood
      return;
    }
    if (ch == kEscape) {
      // Nothing is stopped here directly: driver_step sees the flag and returns false from now on.
      plot_run().aborted = true;
      show_plot_aborted();
      return;
    }
  }
}

// A device no one sits at (a built-in backend) gets no messages and no
// key waits: the plot goes on as after the key.
bool attended() {
  const PlotterBackend* device = plotter_backend();
  return device && device->attended();
}

void narrow_object() {
  // Counted before the attended test, so the number is right for unattended devices too.
  ++plot_run().narrow_objects;
  if (!attended()) return;
  shell::print_message(kNarrowObject);
  shell::error_beep();
  dos::read_char_no_echo();
  show_plot_status();
}

// Auto Sel on a pen plotter, and the fallback of a photo-plotter: the
// widest pen (aperture) not above w; a width of 0 never qualifies, the first
// of equal widths wins. 0 when none qualifies.
template <class Width>
uint8_t widest_not_above(int count, int32_t w, Width width_of) {
  uint8_t best = 0;
  // Starting from 0 with a strict comparison makes the first of equal widths win: widths 10, 20,
  // 20, 30 with w 25 give number 2.
  int32_t best_width = 0;
  for (int i = 0; i < count; ++i) {
    const int32_t width = width_of(i);
    if (width == 0 || width > w) continue;
    if (width > best_width) best = uint8_t(i + 1), best_width = width;
  }
  return best;
}

int32_t width_of_pen(uint8_t number) {
  if (number == 0) return 0;
  const PenTables& t = pen_tables();
  // In photo mode the number is an aperture number, and the vertical size stands for the width.
  if (plot_settings().photo_mode) return t.apertures[size_t(number - 1)].vertical;
  return number <= kPenCount ? t.pens[size_t(number - 1)].width : 0;
}

}  // namespace

void use_pen(uint8_t number) {
  PlotRun& run = plot_run();
  run.pen_number = number;
  run.pen_width = width_of_pen(number);
  // Number 0 means no pen: the run records width 0 and the driver is told nothing.
  if (number == 0) return;
  const uint8_t units = shell::readout_settings().millimetres ? 1 : 0;
  uint8_t speed = 0;
  uint16_t third = 0;
  const PenTables& t = pen_tables();
  if (plot_settings().photo_mode) {
    // The aperture's own values; the 16-entry pen table is never read with
    // an aperture number.
    const Aperture& a = t.apertures[size_t(number - 1)];
    // In photo mode the driver's speed call carries the shape code and the third value call both
    // sizes packed in a word.
    speed = a.shape;
    third = aperture_sizes_word(a.vertical, a.horizontal);
  } else {
    speed = t.pens[size_t(number - 1)].speed;
    third = t.pens[size_t(number - 1)].third_value;
  }
  // The order is pen, speed, third value, and a failed step leaves out the rest.
  if (!driver_step(kSelectPenFunction, number)) return;
  if (!driver_step(kPenSpeedFunction, speed, units)) return;
  driver_step(kThirdValueFunction, third);
}

void show_plot_aborted() {
  show_plot_status();
  shell::print_message(kAborted);
}

PlotRun& plot_run() {
  static PlotRun run;
  return run;
}

void reset_plot_run() { plot_run() = PlotRun{}; }

// Depends on the pen set by use_pen, so call it after choose_pen. Pen 20 at scale 2 gives step 15,
// diagonal step 18, inset 24, and board minimums of 7 for the step and 10 for the pen.
FillSteps fill_steps() {
  const int32_t p = plot_run().pen_width;
  const int32_t s = std::max<int32_t>(1, plot_settings().scale);
  FillSteps f{};
  // Strokes lie 5 units closer than the pen is wide, so that they overlap. The lower limit of 10
  // keeps the step positive for narrow pens, where p - 5 could be 0 or less.
  f.step = std::max<int32_t>(10, p - 5);
  f.diagonal_step = std::max<int32_t>(10, f.step * 1200 / 1000);
  f.diagonal_inset = p * 1200 / 1000;
  f.min_step_board = std::max<int32_t>(5, f.step / s);
  f.min_pen_board = std::max<int32_t>(1, p / s);
  return f;
}

bool driver_step(uint8_t function, uint16_t a, uint16_t b, uint16_t c) {
  PlotRun& run = plot_run();
  // Makes an abort final for the run: until reset_plot_run, no call made through here reaches the
  // driver.
  if (run.aborted) return false;
  const uint8_t code = plotter_call(function, a, b, c);
  // Without a backend there is no result to judge, and a move puts nothing on paper, so both pass
  // without the error test and the key check.
  if (!plotter_backend() || function == kMoveFunction) return true;
  // A result equal to the file-not-found code is let through like 0; other codes end the run.
  if ((code != 0 && code != dos::kFileNotFound) || plotter_calls().disk_full) run.aborted = true;
  if (!run.aborted && attended()) interruption_check();
  return !run.aborted;
}

bool plot_move(int32_t y, int32_t x) {
  // The cast keeps the low 16 bits, so points must be clipped beforehand: a y of -1 would arrive
  // as 65535.
  return driver_step(kMoveFunction, uint16_t(y), uint16_t(x));
}
bool plot_draw(int32_t y, int32_t x) {
  return driver_step(kDrawFunction, uint16_t(y), uint16_t(x));
}

void choose_pen(uint8_t object_class, int32_t vertical, int32_t horizontal) {
  PlotRun& run = plot_run();
  const PlotSettings& s = plot_settings();
  run.exact_aperture = false;
  // For rectangles and ovals the smaller side limits the pen: an object of 60 by 20 needs one of
  // 20 or less. Other classes go by the vertical size alone.
  const bool two_sides = object_class == kRectangleShape || object_class == kOvalShape;
  const int32_t w = two_sides ? std::min(vertical, horizontal) : vertical;
  uint8_t chosen = 0;
  if (s.pen != kAutoSelectPen) {
    chosen = s.pen;
    // A fixed pen that is too wide is reported but still used.
    if (w < width_of_pen(chosen)) narrow_object();
  } else if (!s.photo_mode) {
    const PenTables& t = pen_tables();
    chosen =
        widest_not_above(kPenCount, w, [&](int i) { return int32_t(t.pens[size_t(i)].width); });
  } else {
    const PenTables& t = pen_tables();
    // Looks first for an aperture of the same shape and size, the lowest number winning. For
    // one-sided classes the horizontal size is not compared.
    for (int i = 0; i < kApertureCount && chosen == 0; ++i) {
      const Aperture& a = t.apertures[size_t(i)];
      if (a.shape == object_class && a.vertical == vertical &&
          (!two_sides || a.horizontal == horizontal)) {
        chosen = uint8_t(i + 1);
        run.exact_aperture = true;
      }
    }
    if (chosen == 0) {
      chosen = widest_not_above(kApertureCount, w, [&](int i) {
        const Aperture& a = t.apertures[size_t(i)];
        // Without an exact match the object is drawn in strokes, for which only line apertures and
        // those of no special shape qualify; the 0 rules out the rest.
        return (a.shape == kOtherShape || a.shape == kLineShape) ? int32_t(a.vertical) : 0;
      });
    }
  }
  // Nothing was narrow enough, so the object is reported and drawn with the current pen. If no pen
  // has been used yet that is 0, and use_pen sends nothing.
  if (chosen == 0) {
    narrow_object();
    chosen = run.pen_number;  // the pen already in use
  }
  use_pen(chosen);
}

}  // namespace plot

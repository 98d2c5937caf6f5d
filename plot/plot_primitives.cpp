#include "plot/plot_primitives.h"

#include <algorithm>
#include <cstdlib>

#include "plot/pen_tables.h"
#include "plot/plot_geometry.h"
#include "plot/plot_output.h"
#include "plot/plot_settings.h"
#include "plot/plotter_interface.h"

namespace plot {
namespace {

bool photo() { return plot_settings().photo_mode; }
bool filled() { return plot_run().filled; }

// The circles of a round on a pen plotter: radius (d - p) / 2, then for
// k = 1, 2, ... while d - 2k x step is not negative, (d - 2k x step - p) / 2;
// a negative difference or a radius of 0 gives no circle.
void round_circles(int32_t y, int32_t x, int32_t d) {
  const int32_t p = plot_run().pen_width;
  const FillSteps f = fill_steps();
  for (int32_t k = 0; d - 2 * k * f.step >= 0; ++k) {
    const int32_t diameter = d - 2 * k * f.step - p;
    const int32_t radius = diameter >= 0 ? diameter / 2 : 0;
    if (radius > 0) plot_circle_at(y, x, radius);
    if (plot_run().aborted || !filled()) return;
  }
}

constexpr int kMaxOutlines = 4096;

struct Corner {
  int32_t y, x;
};

// The four corners of a body, in drawing order: start side, end side, end
// side, start side; corners 0 and 3 lie on opposite long sides at the start,
// corners 0 and 1 on the same long side.
struct Body {
  Corner c[4];
  Corner inward[4];  // the unit move of each corner towards the inside
};

void draw_outline(const Body& body) {
  for (int i = 0; i < 4; ++i) {
    const Corner& a = body.c[i];
    const Corner& b = body.c[(i + 1) % 4];
    plot_line(a.y, a.x, b.y, b.x);
    if (plot_run().aborted) return;
  }
}

int32_t sign(int32_t v) { return (v > 0) - (v < 0); }

void inset(Body* body, int32_t by) {
  for (int i = 0; i < 4; ++i) {
    body->c[i].y += body->inward[i].y * by;
    body->c[i].x += body->inward[i].x * by;
  }
}

Body make_body(const PlotPoint corners[4]) {
  Body body{};
  int64_t sum_y = 0, sum_x = 0;
  for (int i = 0; i < 4; ++i) {
    body.c[i] = {corners[i].y, corners[i].x};
    sum_y += corners[i].y;
    sum_x += corners[i].x;
  }
  const Corner centre{int32_t(sum_y / 4), int32_t(sum_x / 4)};
  for (int i = 0; i < 4; ++i)
    body.inward[i] = {sign(centre.y - body.c[i].y), sign(centre.x - body.c[i].x)};
  return body;
}

// A body along Y or X: corners at the end points moved by w / 2 across,
// then p / 2 inward in both coordinates; filled, one step further inward
// each time while the distance D between the long sides, w x s - p at first
// and 2 x step less each time, is not below -step.
void orthogonal_body(int32_t y1, int32_t x1, int32_t y2, int32_t x2, int32_t w) {
  const bool along_x = y1 == y2;
  const int32_t half = w / 2;
  const PlotPoint corners[4] = {along_x ? to_plot(y1 - half, x1) : to_plot(y1, x1 - half),
                                along_x ? to_plot(y2 - half, x2) : to_plot(y2, x2 - half),
                                along_x ? to_plot(y2 + half, x2) : to_plot(y2, x2 + half),
                                along_x ? to_plot(y1 + half, x1) : to_plot(y1, x1 + half)};
  Body body = make_body(corners);
  const int32_t p = plot_run().pen_width;
  const FillSteps f = fill_steps();
  inset(&body, p / 2);
  draw_outline(body);
  if (!filled()) return;
  for (int32_t d = plot_size(w) - p - 2 * f.step; d >= -f.step; d -= 2 * f.step) {
    if (plot_run().aborted) return;
    inset(&body, f.step);
    draw_outline(body);
  }
}

// Any other body, as a 45-degree one: corners at the end points moved by
// o = (w / 2) x 0.7071 in both coordinates across the segment, each then
// moved inward along one axis (the one in which it lies farther from the
// middle, so that it comes in across and along the body at once) by half
// the diagonal pen inset; filled, by the diagonal step each time while
// neither pair of opposite sides has crossed by more than one step.
void diagonal_body(int32_t y1, int32_t x1, int32_t y2, int32_t x2, int32_t w) {
  const int32_t sy = sign(y2 - y1) != 0 ? sign(y2 - y1) : 1;
  const int32_t sx = sign(x2 - x1) != 0 ? sign(x2 - x1) : 1;
  const int32_t o = (w / 2) * 7071 / 10000;
  // Across the direction (sy, sx) lies (sx, -sy).
  const PlotPoint corners[4] = {
      to_plot(y1 + o * sx, x1 - o * sy), to_plot(y2 + o * sx, x2 - o * sy),
      to_plot(y2 - o * sx, x2 + o * sy), to_plot(y1 - o * sx, x1 + o * sy)};
  Body body = make_body(corners);
  int64_t mid_y = 0, mid_x = 0;
  for (const Corner& k : body.c) mid_y += k.y, mid_x += k.x;
  for (int i = 0; i < 4; ++i) {
    const int64_t dy = body.c[i].y - mid_y / 4, dx = body.c[i].x - mid_x / 4;
    if ((dy < 0 ? -dy : dy) >= (dx < 0 ? -dx : dx)) {
      body.inward[i].x = 0;
    } else {
      body.inward[i].y = 0;
    }
  }
  const FillSteps f = fill_steps();
  inset(&body, f.diagonal_inset / 2);
  draw_outline(body);
  if (!filled()) return;
  // Coordinates along (u) and across (v) the direction.
  auto u = [&](const Corner& k) { return sy * k.y + sx * k.x; };
  auto v = [&](const Corner& k) { return sx * k.y - sy * k.x; };
  const int32_t across_sign = v(body.c[0]) >= v(body.c[3]) ? 1 : -1;
  const int32_t along_sign = u(body.c[1]) >= u(body.c[0]) ? 1 : -1;
  // Every turn brings the ends together by two diagonal steps; the bound
  // only guards against a body whose corners could not move.
  for (int turn = 0; turn < kMaxOutlines; ++turn) {
    if (plot_run().aborted) return;
    inset(&body, f.diagonal_step);
    const int32_t across = across_sign * (v(body.c[0]) - v(body.c[3]));
    const int32_t along = along_sign * (u(body.c[1]) - u(body.c[0]));
    if (across < -f.diagonal_step || along < -f.diagonal_step) return;
    draw_outline(body);
  }
}

// A body with the pen already chosen.
void body_with_current_pen(int32_t y1, int32_t x1, int32_t y2, int32_t x2, int32_t w) {
  if (y1 == y2 || x1 == x2) {
    orthogonal_body(y1, x1, y2, x2, w);
  } else {
    diagonal_body(y1, x1, y2, x2, w);
  }
}

// The rectangle as the body of a segment through its centre along the
// longer side.
void rectangle_body(int32_t y, int32_t x, int32_t a, int32_t b) {
  if (b >= a) {
    body_with_current_pen(y, x - b / 2, y, x - b / 2 + b, a);
  } else {
    body_with_current_pen(y - a / 2, x, y - a / 2 + a, x, b);
  }
}

void flash_at(int32_t y, int32_t x) {
  const PlotPoint c = to_plot(y, x);
  driver_step(kFlashFunction, uint16_t(c.y), uint16_t(c.x));
}

}  // namespace

void plot_circle_at(int32_t y, int32_t x, int32_t radius) {
  const PlotPoint c = to_plot(y, x);
  driver_step(kCircleFunction, uint16_t(c.y), uint16_t(c.x), uint16_t(radius));
}

void plot_line(int32_t y1, int32_t x1, int32_t y2, int32_t x2) {
  PlotPoint a{y1, x1}, b{y2, x2};
  if (!clip_line(&a, &b)) return;
  if (plot_move(a.y, a.x)) plot_draw(b.y, b.x);
}

void plot_stroke(int32_t y1, int32_t x1, int32_t y2, int32_t x2) {
  const PlotPoint a = to_plot(y1, x1), b = to_plot(y2, x2);
  plot_line(a.y, a.x, b.y, b.x);
}

void plot_rectangle_outline(int32_t y, int32_t x, int32_t a, int32_t b, int32_t shorten) {
  const int32_t y1 = y - a / 2, y2 = y1 + a, x1 = x - b / 2, x2 = x1 + b;
  const int32_t lead = shorten / 2, tail = shorten - lead;
  plot_stroke(y1, x1 + lead, y1, x2 - tail);
  plot_stroke(y1 + lead, x2, y2 - tail, x2);
  plot_stroke(y2, x2 - lead, y2, x1 + tail);
  plot_stroke(y2 - lead, x1, y1 + tail, x1);
}

void plot_round(int32_t y, int32_t x, int32_t diameter) {
  if (!inside_window(y, x)) return;
  const int32_t d = plot_size(diameter);
  choose_pen(kCircleShape, d, d);
  if (photo()) {
    flash_at(y, x);
    return;
  }
  round_circles(y, x, d);
}

void plot_rectangle(int32_t y, int32_t x, int32_t a, int32_t b) {
  if (!inside_window(y, x)) return;
  choose_pen(kRectangleShape, plot_size(a), plot_size(b));
  if (photo() && plot_run().exact_aperture) {
    flash_at(y, x);
    return;
  }
  rectangle_body(y, x, a, b);
}

void plot_oval(int32_t y, int32_t x, int32_t a, int32_t b) {
  if (!inside_window(y, x)) return;
  if (photo()) {
    // Never round ends on film: the oval's aperture, else a rectangle.
    choose_pen(kOvalShape, plot_size(a), plot_size(b));
    if (!plot_run().exact_aperture) {
      plot_rectangle(y, x, a, b);
      return;
    }
    flash_at(y, x);
    return;
  }
  const int32_t shorter = std::min(a, b), straight = std::max(a, b) - shorter;
  if (straight == 0) {
    // Equal sides: the oval is a round. Its straight part would be a
    // rectangle of no width, narrower than any pen.
    plot_round(y, x, shorter);
    return;
  }
  if (b >= a) {
    plot_rectangle(y, x, a, straight);
    plot_round(y, x - straight / 2, shorter);
    plot_round(y, x - straight / 2 + straight, shorter);
  } else {
    plot_rectangle(y, x, straight, b);
    plot_round(y - straight / 2, x, shorter);
    plot_round(y - straight / 2 + straight, x, shorter);
  }
}

void plot_track_body(int32_t y1, int32_t x1, int32_t y2, int32_t x2, int32_t width) {
  choose_pen(kLineShape, plot_size(width), plot_size(width));
  if (photo() && plot_run().exact_aperture) {
    plot_stroke(y1, x1, y2, x2);
    return;
  }
  body_with_current_pen(y1, x1, y2, x2, width);
}

void plot_text(const editing::TextPlacement& text) {
  editing::TextPlacement t = text;
  const PlotPoint centre = to_plot(text.centre_y, text.centre_x);
  // The layout runs in plot units; the centre is already inside 16 bits for
  // any text near the window, and strokes are clipped one by one.
  t.centre_y = int16_t(std::clamp<int32_t>(centre.y, -32768, 32767));
  t.centre_x = int16_t(std::clamp<int32_t>(centre.x, -32768, 32767));
  t.height = int16_t(std::clamp<int32_t>(plot_size(text.height), 0, 32767));
  t.width = int16_t(std::clamp<int32_t>(plot_size(text.width), 0, 32767));
  editing::text_steps(t, [](const editing::GlyphStep& s) {
    if (plot_run().aborted) return;
    if (s.draws) {
      plot_line(s.y1, s.x1, s.y2, s.x2);
    } else {
      plot_move(s.y2, s.x2);
    }
  });
}

}  // namespace plot

/*
 * Turns a layer's flashes, lines and circles into a grid of 0 and 1 bytes by testing sample points
 * against exact geometry. Extents are gathered first, a frame is laid around them, and rasterise
 * then visits for each object just the pixels near it. Both the extents and the drawing take their
 * aperture reach from half_sizes, so the two agree on how far a shape extends. Nothing is kept
 * between calls.
 */
#include "fab/layer_raster.h"

#include <algorithm>
#include <cmath>

#include "plot/pen_tables.h"

namespace fab {
namespace {

// Half the extent an aperture reaches from its centre, along Y and X.
void half_sizes(const Aperture& a, double* hy, double* hx) {
  *hy = a.vertical / 2.0, *hx = a.horizontal / 2.0;
  // Other shapes are round: the vertical size is the diameter and the horizontal one is ignored.
  if (a.shape != plot::kRectangleShape && a.shape != plot::kOvalShape) *hx = *hy;
}

// Projects the point onto the segment's line and clamps t to the ends, which gives round caps. A
// segment of no length keeps t at 0 and measures to its one point, so it draws as a dot.
double distance_to_segment(double py, double px, double ay, double ax, double by, double bx) {
  const double dy = by - ay, dx = bx - ax;
  const double length2 = dy * dy + dx * dx;
  double t = length2 > 0 ? ((py - ay) * dy + (px - ax) * dx) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double qy = ay + t * dy - py, qx = ax + t * dx - px;
  return std::sqrt(qy * qy + qx * qx);
}

// True when the point (relative to a flash centre) lies under the aperture.
bool under_flash(const Aperture& a, double dy, double dx) {
  double hy = 0, hx = 0;
  half_sizes(a, &hy, &hx);
  switch (a.shape) {
    case plot::kRectangleShape:
      return std::abs(dy) <= hy && std::abs(dx) <= hx;
    case plot::kOvalShape: {
      const double r = std::min(hy, hx);
      // An oval is a segment thickened by its smaller half size: 40 by 100 mils gives hy 20, hx
      // 50, r 20 and a segment from x -30 to 30. Equal sizes shrink it to a disc.
      return hx >= hy ? distance_to_segment(dy, dx, 0, -(hx - r), 0, hx - r) <= r
                      : distance_to_segment(dy, dx, -(hy - r), 0, hy - r, 0) <= r;
    }
    default:
      return dy * dy + dx * dx <= hy * hy;
  }
}

// Visits a window slightly wider than the box, so the visitor must still test each sample.
// Clipping to the frame keeps the indices valid for the pixel vector; a box wholly outside gives
// an empty loop.
template <class F>
void each_pixel_in(const RasterFrame& f, double y0, double x0, double y1, double x1, F&& visit) {
  const double m = f.mils_per_pixel;
  const int r0 = std::max(0, int(std::floor((y0 - f.y_min) / m - 0.5)));
  const int r1 = std::min(f.height - 1, int(std::ceil((y1 - f.y_min) / m - 0.5)));
  const int c0 = std::max(0, int(std::floor((x0 - f.x_min) / m - 0.5)));
  const int c1 = std::min(f.width - 1, int(std::ceil((x1 - f.x_min) / m - 0.5)));
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c)
      visit(r, c, f.y_min + (r + 0.5) * m + kSampleOffset, f.x_min + (c + 0.5) * m + kSampleOffset);
}

}  // namespace

void Bounds::add(int32_t y, int32_t x) {
  if (empty) {
    // The first point replaces the zeros, which would otherwise pull the origin into the extent.
    y_min = y_max = y, x_min = x_max = x, empty = false;
    return;
  }
  y_min = std::min(y_min, y), y_max = std::max(y_max, y);
  x_min = std::min(x_min, x), x_max = std::max(x_max, x);
}

Bounds object_bounds(const LayerImage& layer) {
  Bounds b;
  for (const LayerObject& o : layer.objects) {
    double hy = 0, hx = 0;
    half_sizes(layer.apertures[size_t(o.aperture)], &hy, &hx);
    // Rounded up so that odd sizes stay inside whole mils: a 25 mil aperture reaches 13, not 12.
    const int32_t ry = int32_t(std::ceil(hy)) + (o.kind == ObjectKind::kCircle ? o.radius : 0);
    const int32_t rx = int32_t(std::ceil(hx)) + (o.kind == ObjectKind::kCircle ? o.radius : 0);
    b.add(o.y1 - ry, o.x1 - rx);
    b.add(o.y1 + ry, o.x1 + rx);
    if (o.kind == ObjectKind::kLine) {
      b.add(o.y2 - ry, o.x2 - rx);
      b.add(o.y2 + ry, o.x2 + rx);
    }
  }
  return b;
}

RasterFrame frame_around(const Bounds& bounds, int32_t margin, int max_pixels) {
  RasterFrame f;
  if (bounds.empty) {
    f.width = f.height = 1;
    return f;
  }
  const int32_t height = bounds.y_max - bounds.y_min + 2 * margin;
  const int32_t width = bounds.x_max - bounds.x_min + 2 * margin;
  const int32_t longer = std::max(height, width);
  // Rounds up to keep the longer side within max_pixels, which must be above zero: 2500 mils at
  // 1000 pixels gives 3 mils per pixel and 834 pixels.
  f.mils_per_pixel = std::max<int32_t>(1, (longer + max_pixels - 1) / max_pixels);
  f.y_min = bounds.y_min - margin, f.x_min = bounds.x_min - margin;
  f.height = std::max(1, int((height + f.mils_per_pixel - 1) / f.mils_per_pixel));
  f.width = std::max(1, int((width + f.mils_per_pixel - 1) / f.mils_per_pixel));
  return f;
}

std::vector<uint8_t> rasterise(const LayerImage& layer, const RasterFrame& frame) {
  std::vector<uint8_t> pixels(size_t(frame.width) * size_t(frame.height), 0);
  auto set = [&](int r, int c) { pixels[size_t(r) * size_t(frame.width) + size_t(c)] = 1; };
  for (const LayerObject& o : layer.objects) {
    const Aperture& a = layer.apertures[size_t(o.aperture)];
    double hy = 0, hx = 0;
    half_sizes(a, &hy, &hx);
    switch (o.kind) {
      case ObjectKind::kFlash:
        each_pixel_in(frame, o.y1 - hy, o.x1 - hx, o.y1 + hy, o.x1 + hx,
                      [&](int r, int c, double py, double px) {
                        if (under_flash(a, py - o.y1, px - o.x1)) set(r, c);
                      });
        break;
      case ObjectKind::kLine: {
        // Lines are drawn with round apertures; a rectangle's smaller side stands for it.
        const double w = std::min(hy, hx);
        each_pixel_in(frame, std::min(o.y1, o.y2) - w, std::min(o.x1, o.x2) - w,
                      std::max(o.y1, o.y2) + w, std::max(o.x1, o.x2) + w,
                      [&](int r, int c, double py, double px) {
                        if (distance_to_segment(py, px, o.y1, o.x1, o.y2, o.x2) <= w) set(r, c);
                      });
        break;
      }
      case ObjectKind::kCircle: {
        const double reach = o.radius + hy;
        each_pixel_in(frame, o.y1 - reach, o.x1 - reach, o.y1 + reach, o.x1 + reach,
                      [&](int r, int c, double py, double px) {
                        const double d = std::hypot(py - o.y1, px - o.x1);
                        // The aperture straddles the circle: radius 50 with a 10 mil aperture
                        // covers distances 45 to 55. Once hy reaches the radius, the hole closes.
                        if (std::abs(d - o.radius) <= hy) set(r, c);
                      });
        break;
      }
    }
  }
  return pixels;
}

}  // namespace fab

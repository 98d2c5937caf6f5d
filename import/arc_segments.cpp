/*
 * Turns an arc into the end points of chords. flatten_arc steps from the start in quarter turns
 * until the end lies within the next quarter, and passes each piece to halve, which splits it
 * until the chord is close enough. Only the end of a chord is appended, so neighbouring pieces do
 * not repeat a point.
 */
#include "import/arc_segments.h"

#include "import/fixed_point.h"

namespace file_import {

namespace {

// Chords may lie this far inside the arc, so that with the rounding of
// their ends to mils they stay within one mil of it.
constexpr int64_t kSagittaFine = 250;
constexpr int kHalvingDepth = 20;

// With coordinates within kFineLimit a difference is at most 10^9, so the sum of squares is at
// most 2 x 10^18 and fits 64 bits.
int64_t length(int64_t dx, int64_t dy) { return integer_sqrt(dx * dx + dy * dy); }

void halve(FinePoint p, FinePoint q, FinePoint c, int64_t radius, int depth,
           std::vector<FinePoint>* out) {
  const FinePoint m{(p.x + q.x) / 2, (p.y + q.y) / 2};
  const int64_t d = length(m.x - c.x, m.y - c.y);
  // radius - d is the gap between chord and arc. A quarter of radius 100,000 starts with a gap of
  // about 29,290 and ends as 16 chords. d == 0 must stop here, because the projection below
  // divides by d.
  if (depth >= kHalvingDepth || d == 0 || radius - d <= kSagittaFine ||
      out->size() + 2 >= kArcPointLimit) {
    out->push_back(q);
    return;
  }
  const FinePoint on_arc{c.x + (m.x - c.x) * radius / d, c.y + (m.y - c.y) * radius / d};
  // The half nearer the start goes first, which keeps the points in drawing order.
  halve(p, on_arc, c, radius, depth + 1, out);
  halve(on_arc, q, c, radius, depth + 1, out);
}

}  // namespace

void flatten_arc(FinePoint start, FinePoint end, FinePoint centre, bool clockwise,
                 std::vector<FinePoint>* out) {
  const int64_t ax = start.x - centre.x, ay = start.y - centre.y;
  const int64_t bx = end.x - centre.x, by = end.y - centre.y;
  const int64_t radius = (length(ax, ay) + length(bx, by)) / 2;
  if (radius == 0) {
    out->push_back(end);
    return;
  }
  const bool full_circle = start.x == end.x && start.y == end.y;
  int64_t vx = ax, vy = ay;
  FinePoint at = start;
  // Quarter turns while more than a quarter remains.
  for (int turns = 0; turns < 4; ++turns) {
    const int64_t cross = vx * by - vy * bx, dot = vx * bx + vy * by;
    const bool within_quarter = clockwise ? (cross < 0 && dot >= 0) : (cross > 0 && dot >= 0);
    const bool at_end = cross == 0 && dot > 0;
    // On a full circle the start already matches the end, so the first check must not stop the
    // loop; three turns follow, and the last quarter is added after it.
    if (within_quarter || (at_end && !(full_circle && turns == 0))) break;
    const int64_t nx = clockwise ? vy : -vy, ny = clockwise ? -vx : vx;
    const FinePoint next{centre.x + nx, centre.y + ny};
    halve(at, next, centre, radius, 0, out);
    at = next, vx = nx, vy = ny;
  }
  if (at.x != end.x || at.y != end.y) halve(at, end, centre, radius, 0, out);
}

}  // namespace file_import

/*
 * Writes a recorded layer image out as the text of a Gerber file, or a recorded hole image as an
 * Excellon drill file. Both writers declare the image's apertures first and then refer to them by
 * number, so an object's aperture index must match the order of the aperture list. Lengths are
 * converted from whole mils with integer arithmetic, and Y is negated on output only, while the
 * images keep board coordinates.
 */
#include "fab/fab_files.h"

#include <cinttypes>
#include <cstdio>

#include "plot/pen_tables.h"

namespace fab {
namespace {

// Aperture index 0 becomes D10, since lower D-codes are reserved for operations such as D01, D02
// and D03.
constexpr int kFirstDCode = 10;

void line(std::string* out, const std::string& text) {
  *out += text;
  *out += '\n';
}

std::string number(int64_t v) { return std::to_string(v); }

// Pieces joined by appending (a literal before a temporary string makes
// some compilers warn about a copy that cannot happen).
template <class... Parts>
std::string cat(const Parts&... parts) {
  std::string s;
  (s.append(parts), ...);
  return s;
}

// Takes Y first, as the board code does, but writes X first. The point y = 100, x = 200 becomes
// X5080000Y-2540000.
std::string xy(int32_t y, int32_t x) {
  return cat("X", number(gerber_units(x)), "Y", number(-gerber_units(y)));
}

std::string aperture_template(const Aperture& a) {
  // A zero size has no image; the smallest aperture a mil wide stands for it.
  const uint16_t v = a.vertical != 0 ? a.vertical : 1, h = a.horizontal != 0 ? a.horizontal : 1;
  // Rectangles and ovals are written horizontal size first. The round default takes its diameter
  // from the vertical size alone.
  switch (a.shape) {
    case plot::kRectangleShape:
      return cat("R,", millimetres(h, 6), "X", millimetres(v, 6));
    case plot::kOvalShape:
      return cat("O,", millimetres(h, 6), "X", millimetres(v, 6));
    default:  // circle, line and other apertures are round
      return cat("C,", millimetres(v, 6));
  }
}

// The comma matters: it tests for the whole first field, so "NonPlated,..." does not match.
bool plated(const std::string& function) { return function.rfind("Plated,", 0) == 0; }

}  // namespace

// At 4 places 100 mils are 25,400 units of 0.0001 mm, split into 2 and 5400 and printed as
// "2.5400". The sign is printed apart from the digits because -1 mil has a whole part of 0 and
// would otherwise lose it. Only 4 and 6 places have a matching scale.
std::string millimetres(int64_t mils, int decimals) {
  const int64_t scale = decimals == 6 ? 1000000 : 10000;
  const int64_t units = mils * (decimals == 6 ? 25400 : 254);
  const int64_t whole = (units < 0 ? -units : units) / scale;
  const int64_t part = (units < 0 ? -units : units) % scale;
  char text[40];
  std::snprintf(text, sizeof text, "%s%" PRId64 ".%0*" PRId64, units < 0 ? "-" : "", whole,
                decimals, part);
  return text;
}

std::string gerber_text(const LayerImage& layer, const std::string& file_function,
                        const std::string& polarity, const std::string& comment) {
  std::string out;
  line(&out, cat("G04 ", comment, "*"));
  line(&out, "%TF.GenerationSoftware,pcbedit,pcbfab,1.0*%");
  line(&out, "%TF.Part,Single*%");
  line(&out, cat("%TF.FileFunction,", file_function, "*%"));
  line(&out, cat("%TF.FilePolarity,", polarity, "*%"));
  line(&out, "%FSLAX46Y46*%");
  line(&out, "%MOMM*%");
  line(&out, "%LPD*%");
  line(&out, "G01*");
  line(&out, "G75*");
  // Each aperture's function attribute stays in force until replaced, so it has to come just
  // before its definition; the %TD*% after the loop clears the last one.
  for (size_t i = 0; i < layer.apertures.size(); ++i) {
    const Aperture& a = layer.apertures[i];
    line(&out, cat("%TA.AperFunction,", a.function, "*%"));
    line(&out, cat("%ADD", number(kFirstDCode + int(i)), aperture_template(a), "*%"));
  }
  if (!layer.apertures.empty()) line(&out, "%TD*%");
  // The selected aperture and the pen position carry over between objects, which lets repeated
  // D-code selections and needless moves be left out.
  int in_use = -1;
  bool at_known = false;
  int32_t at_y = 0, at_x = 0;
  for (const LayerObject& o : layer.objects) {
    if (o.aperture != in_use) {
      line(&out, cat("D", number(kFirstDCode + o.aperture), "*"));
      in_use = o.aperture;
    }
    switch (o.kind) {
      case ObjectKind::kFlash:
        line(&out, cat(xy(o.y1, o.x1), "D03*"));
        at_known = true, at_y = o.y1, at_x = o.x1;
        break;
      case ObjectKind::kLine:
        // A line that starts where the last object ended needs no D02 move, so a chain of tracks
        // becomes a run of D01 commands.
        if (!at_known || at_y != o.y1 || at_x != o.x1) line(&out, cat(xy(o.y1, o.x1), "D02*"));
        line(&out, cat(xy(o.y2, o.x2), "D01*"));
        at_known = true, at_y = o.y2, at_x = o.x2;
        break;
      case ObjectKind::kCircle:
        // A full circle: counter-clockwise from its rightmost point back to it.
        line(&out, cat(xy(o.y1, o.x1 + o.radius), "D02*"));
        line(&out,
             cat("G03", xy(o.y1, o.x1 + o.radius), "I", number(-gerber_units(o.radius)), "J0D01*"));
        // G03 stays in force, so straight lines after the circle need linear mode back.
        line(&out, "G01*");
        at_known = true, at_y = o.y1, at_x = o.x1 + o.radius;
        break;
    }
  }
  line(&out, "M02*");
  return out;
}

std::string excellon_text(const LayerImage& holes, int copper_layers, DrillCounts* counts) {
  DrillCounts c;
  c.tools = int(holes.apertures.size());
  bool any_plated = false, any_non_plated = false;
  for (const Aperture& a : holes.apertures)
    (plated(a.function) ? any_plated : any_non_plated) = true;
  const std::string span = cat("1,", number(copper_layers));
  std::string out;
  line(&out, "M48");
  line(&out, "; DRILL file from pcbfab");
  line(&out, "; #@! TF.GenerationSoftware,pcbedit,pcbfab,1.0");
  // Mixed plating is declared only when both kinds occur. A set without apertures falls through to
  // the plated form.
  if (any_plated && any_non_plated) {
    line(&out, cat("; #@! TF.FileFunction,MixedPlating,", span));
  } else if (any_non_plated) {
    line(&out, cat("; #@! TF.FileFunction,NonPlated,", span, ",NPTH"));
  } else {
    line(&out, cat("; #@! TF.FileFunction,Plated,", span, ",PTH"));
  }
  line(&out, "FMAT,2");
  line(&out, "METRIC");
  for (size_t i = 0; i < holes.apertures.size(); ++i) {
    const Aperture& a = holes.apertures[i];
    line(&out, cat("; #@! TA.AperFunction,", a.function));
    // Tool numbers start at 1, so aperture index 0 is T1; T0 is used at the end to put the tool
    // away.
    line(&out, cat("T", number(int(i) + 1), "C", millimetres(a.vertical, 4)));
  }
  line(&out, "%");
  line(&out, "G90");
  line(&out, "G05");
  // The objects are scanned once per tool, which groups the hits by tool while keeping their
  // recorded order. Only flashes are written and counted.
  for (size_t t = 0; t < holes.apertures.size(); ++t) {
    line(&out, cat("T", number(int(t) + 1)));
    for (const LayerObject& o : holes.objects) {
      if (o.aperture != int(t) || o.kind != ObjectKind::kFlash) continue;
      line(&out, cat("X", millimetres(o.x1, 4), "Y", millimetres(-int64_t(o.y1), 4)));
      ++c.holes;
      (plated(holes.apertures[t].function) ? c.plated : c.non_plated) += 1;
    }
  }
  line(&out, "T0");
  line(&out, "M30");
  // The counts are optional: a null pointer skips them.
  if (counts) *counts = c;
  return out;
}

}  // namespace fab

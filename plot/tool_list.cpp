/*
 * Collects the distinct apertures a board needs and writes them out as a text file.
 * build_tool_list() walks pads and tracks and passes each size to add_tool(), which fills the tool
 * list and the aperture table side by side. format_tool_list() then turns the list into text,
 * taking each D-code from the tool's position. The order of the list therefore matters, and both
 * tables have to be emptied together.
 */
#include "plot/tool_list.h"

#include <cstdio>
#include <cstring>

#include "board/board_buffers.h"
#include "board/board_walk.h"
#include "files/file_services.h"
#include "files/time_stamp.h"
#include "plot/d_codes.h"
#include "plot/pen_tables.h"
#include "plot/plot_settings.h"
#include "shell/messages.h"

namespace plot {
namespace {

constexpr uint32_t kToolFileRequiredBytes = 100;
constexpr uint8_t kDefaultLineMils = 8;
constexpr char kHeading[] = "\r\r\n\nVer Hor Type Tool\r\r\n\n";

shell::MessageRecord kToolFilePrompt{0, 0, 7, 0, "Write Photo Plotter Tool File? $"};

// A size as a 3-character field with leading zeros blanked; a size of 1,000
// or more is written in full rather than cut to three digits.
int put_size(char* out, uint16_t value) { return std::snprintf(out, 8, "%3u", unsigned(value)); }

}  // namespace

ToolList& tool_list() {
  static ToolList list;
  return list;
}

uint8_t shape_code_of(char letter) {
  switch (letter) {
    case 'C':
      return kCircleShape;
    case 'R':
      return kRectangleShape;
    case 'L':
      return kLineShape;
    case 'O':
      return kOvalShape;
    default:
      return kOtherShape;
  }
}

// Size and letter must all match for a duplicate, so a 60-mil circle and a 60-mil square are two
// tools. The first occurrence fixes the position.
void add_tool(uint16_t vertical, uint16_t horizontal, char letter) {
  ToolList& list = tool_list();
  for (int i = 0; i < list.count; ++i) {
    const Tool& t = list.tools[i];
    if (t.vertical == vertical && t.horizontal == horizontal && t.letter == letter) return;
  }
  if (list.count == kToolListCapacity) return;
  list.tools[list.count++] = {vertical, horizontal, letter};
  PenTables& tables = pen_tables();
  if (tables.aperture_count == kApertureCount) return;
  Aperture& a = tables.apertures[tables.aperture_count++];
  // A plain cast would turn 300 mils into 44, and the entry would then pass for a real 44-mil
  // aperture.
  if (vertical > 255 || horizontal > 255) {
    a = Aperture{};
  } else {
    a = {uint8_t(vertical), uint8_t(horizontal), shape_code_of(letter)};
  }
}

void build_tool_list() {
  tool_list().count = 0;
  PenTables& tables = pen_tables();
  tables.apertures = {};
  tables.aperture_count = 0;
  add_tool(kDefaultLineMils, kDefaultLineMils, 'L');
  const PlotSettings& s = plot_settings();
  // The guard lies on both sides of a pad, hence twice its value: a guard of 5 mils adds 10 to
  // each size.
  const uint16_t grow = s.item == kSolderMaskItem ? uint16_t(2 * s.guard) : 0;
  for (uint16_t m = board::first_module(); m != board::kNoRecord; m = board::next_module(m)) {
    for (uint16_t p = board::first_pad(m); p != board::kNoRecord; p = board::next_pad(m, p)) {
      const board::PadRecord pad = board::pad_at(p);
      uint16_t v = uint16_t(pad.vertical_size()), h = uint16_t(pad.horizontal_size());
      // Odd orientations lie on their side. A pad 60 high and 40 wide becomes 40 by 60, and with a
      // growth of 10 it is listed as 50 by 70.
      if (pad.orientation() & 1) std::swap(v, h);
      v = uint16_t(v + grow), h = uint16_t(h + grow);
      switch (pad.type()) {
        case board::kCirclePad:
          add_tool(v, v, 'C');
          break;
        case board::kOvalPad:
          add_tool(v, h, 'O');
          break;
        case 0:
        case board::kRectanglePad:
        case board::kSmdPad:
        case board::kConnectorPad:
          add_tool(v, h, 'R');
          break;
        default:
          break;  // text pads and unknown types
      }
    }
  }
  const uint16_t count = board::board_state().track_count;
  // Written as i + 1 < count so that an empty track buffer ends the loop at once; count - 1 would
  // need care at zero.
  for (uint16_t i = 0; i + 1 < count; ++i) {
    const board::PointRecord a = board::point_record(board::kTrackBuffer, i);
    // A point counts only when the one after it carries join flag 1; width and kind come from the
    // first of the two.
    if (board::point_record(board::kTrackBuffer, uint16_t(i + 1)).join_flag() != 1) continue;
    const uint16_t w = a.width();
    switch (a.point_kind()) {
      case board::kTrackPoint:
      case board::kCopperFill:
        // Tracks and copper fill keep their own width even for the solder mask; only pads and vias
        // grow.
        add_tool(w, w, 'L');
        break;
      case board::kBuriedVia:
      case board::kBlindVia:
      case board::kThroughVia:
        add_tool(uint16_t(w + grow), uint16_t(w + grow), 'C');
        break;
      default:
        break;
    }
  }
}

// Each snprintf ends its piece with a zero that the next piece overwrites, and the returned length
// leaves the last one out. An 8-mil line starts as "  8,  8, L,  D", followed by its code.
int format_tool_list(char* out) {
  int n = 0;
  std::memcpy(out, kHeading, sizeof kHeading - 1);
  n += int(sizeof kHeading - 1);
  const ToolList& list = tool_list();
  for (int i = 0; i < list.count; ++i) {
    const Tool& t = list.tools[i];
    n += put_size(out + n, t.vertical);
    out[n++] = ',';
    n += put_size(out + n, t.horizontal);
    n += std::snprintf(out + n, 16, ", %c,  D%u\r\n", t.letter, unsigned(d_code_of_tool(i)));
  }
  return n;
}

bool write_tool_file() {
  shell::clear_top_line();
  shell::print_message(kToolFilePrompt);
  // The file is created before anything is built, so a cancelled prompt leaves the present tool
  // list and aperture table untouched.
  const bool created = files::create_with_prompt(kToolFileRequiredBytes) == files::kSucceeded;
  shell::clear_top_line();
  if (!created) return false;
  build_tool_list();
  char stamp[files::kTimeStampLineBytes];
  files::time_stamp_line_now(stamp);
  static char text[kToolTextBytes];
  const int length = format_tool_list(text);
  const bool written =
      files::write(stamp, files::kTimeStampLineBytes) && files::write(text, uint16_t(length));
  // A failed write abandons the file, but the rebuilt list and aperture table stay in place.
  if (!written) {
    files::abandon();
    return false;
  }
  return files::close();
}

}  // namespace plot

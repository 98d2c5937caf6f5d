// make_demo: writes the demo workspace's library modules (MODULE/), the demo
// board (DESIGN/DEMO.PCB) with its net file (NET/DEMO.NET), and a small
// design for the auto-router (DESIGN/ROUTE.PCB with its net file
// NET/ROUTE.NET), with the editor's own record code.
//
//   make_demo <workspace folder>
//
// The footprints are described in library coordinates around a library
// anchor and written through the library work buffer as the library
// editor writes them; the board gets copies moved to their places
// (orientation 0), with
// pads of every type, free texts, tracks with vias, an edge outline and a
// filled copper zone.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "board/board_buffers.h"
#include "board/board_file.h"
#include "board/board_operations.h"
#include "board/board_walk.h"
#include "board/free_text.h"
#include "board/module_record.h"
#include "board/name_text.h"
#include "board/pad_record.h"
#include "board/point_record.h"
#include "library/library_work_buffer.h"
#include "netlist/net_file_writer.h"

namespace {

using namespace board;

constexpr int16_t kLibraryAnchor = 1000;  // library coordinates lie around it

struct Pad {
  const char* name;
  uint8_t type;
  int16_t vertical, horizontal;
  uint8_t sides;
  uint8_t drill;
  int16_t dy, dx;  // from the anchor
};

struct Footprint {
  const char* name;  // library file name
  std::vector<int16_t> outline;  // dy, dx pairs of one closed polyline
  std::vector<Pad> pads;
};

// The library form of a footprint, written as the library editor writes
// it: the footprint goes into the library work buffer (outline points, its
// name text, pads, the anchor), and the file is the work buffer's image.
std::vector<uint8_t> library_image(const Footprint& f) {
  library::empty_work_buffer();
  BoardState& s = board_state();
  uint8_t* work = s.library_work_buffer.data();
  const uint16_t points = uint16_t(f.outline.size() / 2);
  for (uint16_t i = 0; i < points; ++i, s.library_outline_end += kOutlinePointBytes) {
    const OutlinePoint p{{work, s.library_outline_end}};
    p.set_join_flag(i == 0 ? 0 : 1);
    p.set_position(int16_t(kLibraryAnchor + f.outline[2 * i]),
                   int16_t(kLibraryAnchor + f.outline[2 * i + 1]));
  }
  const NameText t{{work, s.library_name_text_end}};
  put_padded(t.text(), f.name, kNameTextChars);
  t.set_char_count(kNameTextChars);
  t.set_size(60, 40);
  t.set_reading_side(1);
  t.set_position(kLibraryAnchor, kLibraryAnchor);
  s.library_name_text_end += kNameTextBytes;
  for (const Pad& pad : f.pads) {
    const PadRecord p{{work, s.library_pad_end}};
    put_padded(p.pad_name(), pad.name, kPadNameChars);
    put_padded(p.net_name(), "", kNetNameChars);
    p.set_type(pad.type);
    p.set_size(pad.vertical, pad.horizontal);
    p.set_sides_byte(pad.sides);
    p.set_drill(pad.drill);
    p.set_position(int16_t(kLibraryAnchor + pad.dy), int16_t(kLibraryAnchor + pad.dx));
    s.library_pad_end += kPadRecordBytes;
  }
  library::library_editor_state().anchor_y = kLibraryAnchor;
  library::library_editor_state().anchor_x = kLibraryAnchor;
  library::build_work_buffer_header();
  std::vector<uint8_t> image;
  for (std::span<const uint8_t> part : library::work_buffer_file_sections())
    image.insert(image.end(), part.begin(), part.end());
  return image;
}

// A copy of the library image moved to (y, x), named, with the pads' nets
// and the module's name text set.
std::vector<uint8_t> placed_image(const Footprint& f, const char* reference, int16_t y,
                                  int16_t x, const std::vector<const char*>& nets) {
  std::vector<uint8_t> image = library_image(f);
  const ModuleHeader h{{image.data(), 0}};
  const int16_t dy = int16_t(y - kLibraryAnchor), dx = int16_t(x - kLibraryAnchor);
  h.set_anchor(y, x);
  h.set_bounding_box(int16_t(h.y_min() + dy), int16_t(h.y_max() + dy), int16_t(h.x_min() + dx),
                     int16_t(h.x_max() + dx));
  put_padded(h.module_name(), f.name, kModuleNameChars);  // the library file it came from
  uint32_t at = h.outline_start();
  for (; at < h.outline_end(); at += kOutlinePointBytes) {
    const OutlinePoint p{{image.data(), at}};
    p.set_position(int16_t(p.y() + dy), int16_t(p.x() + dx));
  }
  const NameText t{{image.data(), at}};
  put_padded(t.text(), reference, kNameTextChars);
  t.set_position(int16_t(h.y_min() - 60), int16_t(x));
  at += kNameTextBytes;
  for (size_t i = 0; at < h.pad_end(); at += kPadRecordBytes, ++i) {
    const PadRecord p{{image.data(), at}};
    p.set_position(int16_t(p.y() + dy), int16_t(p.x() + dx));
    if (i < nets.size()) put_padded(p.net_name(), nets[i], kNetNameChars);
  }
  return image;
}

std::vector<int16_t> rectangle(int16_t half_h, int16_t half_w) {
  return {int16_t(-half_h), int16_t(-half_w), int16_t(-half_h), half_w, half_h, half_w,
          half_h,           int16_t(-half_w), int16_t(-half_h), int16_t(-half_w)};
}

Footprint dip14() {
  Footprint f{"DIP14", rectangle(390, 130), {}};
  for (int i = 0; i < 7; ++i) {
    static const char* names[] = {"1", "2", "3", "4", "5", "6", "7",
                                  "8", "9", "10", "11", "12", "13", "14"};
    const int16_t dy = int16_t(-300 + 100 * i);
    f.pads.push_back({names[i], uint8_t(i == 0 ? kRectanglePad : kCirclePad), 60, 60,
                      kBothSidesPad, 32, dy, -150});
    f.pads.push_back({names[13 - i], kCirclePad, 60, 60, kBothSidesPad, 32, dy, 150});
  }
  return f;
}

Footprint r0805() {
  return {"R0805", rectangle(40, 90),
          {{"1", kSmdPad, 50, 40, kComponentPad, 0, 0, -45},
           {"2", kSmdPad, 50, 40, kComponentPad, 0, 0, 45}}};
}

Footprint to220() {
  return {"TO220", rectangle(90, 200),
          {{"G", kOvalPad, 90, 60, kBothSidesPad, 40, 0, -100},
           {"D", kOvalPad, 90, 60, kBothSidesPad, 40, 0, 0},
           {"S", kOvalPad, 90, 60, kBothSidesPad, 40, 0, 100}}};
}

Footprint edge5() {
  Footprint f{"EDGE5", rectangle(100, 280), {}};
  static const char* names[] = {"1", "2", "3", "4", "5"};
  for (int i = 0; i < 5; ++i)
    f.pads.push_back({names[i], kConnectorPad, 150, 60, kComponentPad, 0, 0, int16_t(-200 + 100 * i)});
  return f;
}

// A 5-pin header in one column (the pins are entered from the side).
Footprint hdr5() {
  Footprint f{"HDR5", rectangle(260, 60), {}};
  static const char* names[] = {"1", "2", "3", "4", "5"};
  for (int i = 0; i < 5; ++i)
    f.pads.push_back({names[i], uint8_t(i == 0 ? kRectanglePad : kCirclePad), 60, 60,
                      kBothSidesPad, 35, int16_t(-200 + 100 * i), 0});
  return f;
}

// A fiducial: one text pad, drawn as the glyph of its net name's first character.
Footprint fiducial() { return {"FIDUCIAL", {}, {{"F", kTextPad, 80, 80, kComponentPad, 0, 0, 0}}}; }

void place(const Footprint& f, const char* reference, int16_t y, int16_t x,
           const std::vector<const char*>& nets) {
  std::vector<uint8_t> image = placed_image(f, reference, y, x, nets);
  // Stamps 00000001, 00000002, ... in board order, as a schematic tool
  // numbers its parts; the demo net file names the modules by them.
  static unsigned stamps = 0;
  char stamp[kModuleStampChars];
  ++stamps;
  for (unsigned i = 0, n = stamps; i < kModuleStampChars; ++i, n /= 10)
    stamp[kModuleStampChars - 1 - i] = char('0' + n % 10);
  put_chars(image.data(), stamp, kModuleStampChars);
  if (!append_module_image(image.data(), uint16_t(image.size()))) {
    std::fprintf(stderr, "make_demo: module buffer full\n");
    std::exit(1);
  }
}

// Offset of pad `index` of the module placed last: what track reference words hold.
uint16_t pad_of_last_module(uint16_t module, int index) {
  const ModuleHeader h = module_at(module);
  return uint16_t(module + h.name_text_end() + index * kPadRecordBytes);
}

void track(std::initializer_list<PointValue> points) {
  for (const PointValue& p : points) append_point(kTrackBuffer, p);
}

void free_text(const char* text, int16_t y, int16_t x, uint8_t layer, uint8_t type) {
  const uint8_t n = uint8_t(std::string(text).size());
  std::vector<uint8_t> record(kFreeTextFieldBytes + n, 0);
  const FreeText t{{record.data(), 0}};
  t.set_char_count(n);
  t.set_size(100, 70);
  t.set_mirror(1);
  t.set_layer_and_type(layer, type);
  t.set_position(y, x);
  for (uint8_t i = 0; i < n; ++i) t.characters()[i] = uint8_t(text[i]);
  append_free_text(record.data());
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

std::vector<uint8_t> board_file() {
  prepare_board_for_saving();
  std::vector<uint8_t> file;
  for (std::span<const uint8_t> part : board_file_sections(board_state()))
    file.insert(file.end(), part.begin(), part.end());
  return file;
}

// One part of the routing design: footprint, reference, place,
// and the nets of its pins by pin name.
struct Part {
  const Footprint* footprint;
  const char* reference;
  int16_t y, x;
  std::vector<std::pair<const char*, const char*>> nets;  // pin, net
};

// The nets of a part in the order of its pad records.
std::vector<const char*> nets_by_record(const Part& part) {
  std::vector<const char*> nets;
  for (const Pad& pad : part.footprint->pads) {
    const char* net = "";
    for (const auto& [pin, name] : part.nets)
      if (std::string(pin) == pad.name) net = name;
    nets.push_back(net);
  }
  return nets;
}

// ROUTE.PCB: two gates, four resistors and a header placed on a two-layer
// board inside its edge, without nets and tracks; and ROUTE.NET, their nets
// as a net file whose stamps name the placed modules.
bool write_routing_design(const std::string& workspace, const Footprint& dip, const Footprint& r,
                          const Footprint& header) {
  const std::vector<Part> parts = {
      {&dip, "U1", 2000, 1500,
       {{"1", "N1"}, {"3", "N2"}, {"4", "N4"}, {"7", "GND"}, {"8", "N8"}, {"14", "VCC"}}},
      {&dip, "U2", 2000, 2800,
       {{"1", "N2"}, {"3", "N3"}, {"6", "N6"}, {"7", "GND"}, {"9", "N8"}, {"14", "VCC"}}},
      {&r, "R1", 1000, 1500, {{"1", "VCC"}, {"2", "N1"}}},
      {&r, "R2", 1000, 2800, {{"1", "VCC"}, {"2", "N3"}}},
      {&r, "R3", 3000, 1500, {{"1", "N4"}, {"2", "N5"}}},
      {&r, "R4", 3000, 2800, {{"1", "N6"}, {"2", "N7"}}},
      {&header, "J1", 2000, 4000,
       {{"1", "VCC"}, {"2", "N3"}, {"3", "N5"}, {"4", "N7"}, {"5", "GND"}}},
  };
  make_fresh_board_state();
  BoardState& board = board_state();
  board.layer_count_code = 1;
  int stamp = 1;
  for (const Part& part : parts) {
    place(*part.footprint, part.reference, part.y, part.x, nets_by_record(part));
    const ModuleHeader h = module_at(board.current_module);
    char stamp_text[12];
    std::snprintf(stamp_text, sizeof stamp_text, "%08d", stamp++);
    put_chars(h.stamp(), stamp_text, kModuleStampChars);
    put_padded(h.module_name(), part.footprint->name, kModuleNameChars);
  }
  // The nets go to the net file, as Report > Netlist writes it; the board
  // itself is left without them, for Use Netlist to give.
  const std::string net = netlist::net_file_text({1988, 1, 1, 5}, {12, 0, 0, 0});
  for (uint16_t m = first_module(); m != kNoRecord; m = next_module(m))
    for (uint16_t p = first_pad(m); p != kNoRecord; p = next_pad(m, p))
      put_padded(pad_at(p).net_name(), "", kNetNameChars);
  const int16_t edge[][2] = {{500, 700}, {500, 4400}, {3500, 4400}, {3500, 700}, {500, 700}};
  for (size_t i = 0; i < std::size(edge); ++i)
    append_point(kEdgeBuffer, {uint8_t(i == 0 ? 0 : 1), 0, edge[i][0], edge[i][1], 0});
  return write_file(workspace + "/DESIGN/ROUTE.PCB", board_file()) &&
         write_file(workspace + "/NET/ROUTE.NET", std::vector<uint8_t>(net.begin(), net.end()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_demo <workspace folder>\n");
    return 2;
  }
  const std::string workspace = argv[1];
  const Footprint footprints[] = {dip14(), r0805(), to220(), edge5(), fiducial(), hdr5()};
  for (const Footprint& f : footprints)
    if (!write_file(workspace + "/MODULE/" + f.name, library_image(f))) {
      std::fprintf(stderr, "make_demo: cannot write %s\n", f.name);
      return 1;
    }

  make_fresh_board_state();
  BoardState& board = board_state();
  board.layer_count_code = 1;  // two layers
  place(footprints[0], "U1", 2000, 2500,
        {"N4", "VCC", "N1", "N3", "N2", "", "", "", "", "", "", "", "GND", ""});
  const uint16_t u1 = board.current_module;
  place(footprints[1], "R1", 1600, 4000, {"N1", "VCC"});
  const uint16_t r1 = board.current_module;
  place(footprints[1], "R2", 2000, 4000, {"N2", "GND"});
  place(footprints[2], "Q1", 3200, 3500, {"N3", "N4", "GND"});
  place(footprints[3], "J1", 3900, 2200, {"VCC", "N1", "N2", "N3", "GND"});
  place(footprints[4], "FID1", 900, 1200, {"+"});

  // U1 pin 2 to R1 pin 1 on the component side (layer code 1), through a
  // via to the solder side and back.
  const uint16_t n1 = pad_of_last_module(u1, 2);  // pin 2 is the third pad record
  track({{track_flags(0, kTrackPoint, 1), 15, 1800, 2350, n1},
         {track_flags(1, kTrackPoint, 1), 15, 1500, 2650, n1},
         {track_flags(1, kThroughVia, 1), 45, 1500, 3200, n1},
         {track_flags(1, kTrackPoint, 0), 15, 1500, 3200, n1},
         {track_flags(1, kTrackPoint, 0), 15, 1500, 3600, n1},
         {track_flags(1, kThroughVia, 0), 45, 1500, 3800, n1},
         {track_flags(1, kTrackPoint, 1), 15, 1500, 3800, n1},
         {track_flags(1, kTrackPoint, 1), 15, 1600, 3900, n1},
         {track_flags(1, kTrackPoint, 1), 15, 1600, 3955, n1}});
  // R1 pin 2 (VCC) along the top on the solder side to U1 pin 14.
  const uint16_t vcc = pad_of_last_module(r1, 1);
  track({{track_flags(0, kTrackPoint, 0), 25, 1600, 4045, vcc},
         {track_flags(1, kTrackPoint, 0), 25, 1200, 4045, vcc},
         {track_flags(1, kTrackPoint, 0), 25, 1200, 2650, vcc},
         {track_flags(1, kTrackPoint, 0), 25, 1700, 2650, vcc}});

  // The board edge: a closed rectangle.
  const int16_t edge[][2] = {{500, 500}, {500, 5500}, {4500, 5500}, {4500, 500}, {500, 500}};
  for (size_t i = 0; i < std::size(edge); ++i)
    append_point(kEdgeBuffer, {uint8_t(i == 0 ? 0 : 1), 0, edge[i][0], edge[i][1], 0});
  // A copper zone on the solder side with its fill strokes.
  const int16_t zone[][2] = {{3000, 4400}, {3000, 5300}, {4300, 5300}, {4300, 4400}, {3000, 4400}};
  for (size_t i = 0; i < std::size(zone); ++i)
    append_point(kZoneBuffer, {uint8_t((i == 0 ? 0 : 1) | (0 << 4)), 0, zone[i][0], zone[i][1], 0});
  const uint16_t zone_id = board.track_count;
  for (int16_t y = 3020; y <= 4280; y = int16_t(y + 20)) {
    track({{track_flags(0, kCopperFill, 0), 20, y, 4420, zone_id},
           {track_flags(1, kCopperFill, 0), 20, y, 5280, zone_id}});
  }

  free_text("PCBEDIT DEMO", 800, 2600, 1, 0);
  free_text("REV A", 4200, 900, 0, 1);

  if (!write_file(workspace + "/DESIGN/DEMO.PCB", board_file())) {
    std::fprintf(stderr, "make_demo: cannot write DEMO.PCB\n");
    return 1;
  }
  // The demo board's netlist as Report > Netlist writes it, with a fixed
  // time stamp so that every build writes the same bytes.
  const std::string net = netlist::net_file_text({2026, 12, 30, 3}, {8, 0, 0, 0});
  if (!write_file(workspace + "/NET/DEMO.NET", std::vector<uint8_t>(net.begin(), net.end()))) {
    std::fprintf(stderr, "make_demo: cannot write DEMO.NET\n");
    return 1;
  }
  if (!write_routing_design(workspace, footprints[0], footprints[1], footprints[5])) {
    std::fprintf(stderr, "make_demo: cannot write the routing design\n");
    return 1;
  }
  return 0;
}

// pcbfab: the fabrication set of a board file, from the command line.
//
//   pcbfab [--mask-guard MILS] [--via-hole MILS] [--output FOLDER] BOARD
//
// Reads the board file BOARD (refused, with a message and status 1, when it
// is missing or no board file) and writes into FOLDER (default: BOARD's
// name without its extension, then "-fab") the Gerber X2 files of every
// copper layer, both solder masks, both silk screens and the board edge, the
// Excellon drill file, and a PNG preview of each layer. The whole set is
// written under temporary names first and renamed into place only when
// every file is written. The job summary goes to stdout.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "board/board_file.h"
#include "fab/fab_set.h"
#include "platform/host_files.h"

namespace {

constexpr char kUsage[] =
    "usage: pcbfab [options] BOARD\n"
    "Writes the fabrication set of the board file BOARD: RS-274X (Gerber X2,\n"
    "millimetres, format 4.6) of every copper layer, both solder masks, both silk\n"
    "screens and the board edge; one Excellon drill file; a PNG preview of each\n"
    "layer. The job summary goes to stdout.\n"
    "\n"
    "options:\n"
    "  --mask-guard MILS  how far the solder-mask openings reach past each pad\n"
    "                     and via, 0 to 100 mils (default 20, the plot setting)\n"
    "  --via-hole MILS    the drill of every via, 1 to 255 mils (default 35)\n"
    "  --output FOLDER    the folder of the set (default: BOARD's name without\n"
    "                     its extension, then \"-fab\"); made when missing\n"
    "  --help             this text\n"
    "\n"
    "Pads are drilled at the drill of their own records; holes of pads with\n"
    "copper on both sides and all vias are plated.\n";

int usage_error(const std::string& message) {
  std::fprintf(stderr, "pcbfab: %s\n%s", message.c_str(), kUsage);
  return 2;
}

bool parse_mils(const char* text, int* value) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  if (end == text || *end != 0 || v < -100000 || v > 100000) return false;
  *value = int(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  fab::FabOptions options;
  std::string board_path, folder;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--mask-guard" || arg == "--via-hole" || arg == "--output") {
      if (i + 1 >= argc) return usage_error(arg + " needs a value");
      const char* value = argv[++i];
      if (arg == "--output") {
        folder = value;
      } else if (!parse_mils(value,
                             arg == "--mask-guard" ? &options.mask_guard : &options.via_hole)) {
        return usage_error(arg + " needs a whole number of mils, not \"" + value + "\"");
      }
      continue;
    }
    if (arg.size() > 1 && arg[0] == '-') return usage_error("unknown option " + arg);
    if (!board_path.empty()) return usage_error("one board file only");
    board_path = arg;
  }
  if (board_path.empty()) return usage_error("no board file given");
  if (std::string why = fab::check_options(options); !why.empty()) return usage_error(why);

  std::error_code ec;
  const std::filesystem::path path(board_path);
  if (!std::filesystem::exists(path, ec)) {
    std::fprintf(stderr, "pcbfab: %s: no such file\n", board_path.c_str());
    return 1;
  }
  if (!std::filesystem::is_regular_file(path, ec) ||
      std::filesystem::file_size(path, ec) > board::kLargestBoardFileBytes * 2) {
    std::fprintf(stderr, "pcbfab: %s: not a board file\n", board_path.c_str());
    return 1;
  }
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    std::fprintf(stderr, "pcbfab: %s: cannot be read\n", board_path.c_str());
    return 1;
  }
  options.base_name = path.stem().string();
  if (folder.empty()) folder = options.base_name + "-fab";

  fab::FabSet set;
  std::string error;
  if (!fab::make_fab_set(bytes, options, &set, &error)) {
    std::fprintf(stderr, "pcbfab: %s: %s\n", board_path.c_str(), error.c_str());
    return 1;
  }
  if (!host_files::make_folder(folder, &error)) {
    std::fprintf(stderr, "pcbfab: cannot make the output folder: %s\n", error.c_str());
    return 1;
  }
  std::vector<host_files::OutputFile> files;
  for (fab::FabFile& f : set.files) files.push_back({folder + "/" + f.name, std::move(f.bytes)});
  if (!host_files::write_file_set(files, &error)) {
    std::fprintf(stderr, "pcbfab: nothing written: %s\n", error.c_str());
    return 1;
  }
  std::printf("pcbfab: %s -> %s/ (%zu files)\n%s", board_path.c_str(), folder.c_str(), files.size(),
              set.summary.c_str());
  return 0;
}

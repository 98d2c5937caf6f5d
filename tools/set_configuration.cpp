// set_configuration: changes the stored configuration that BRDCONF.OVL
// carries, so that every later start of the editor uses it.
//
//   set_configuration <BRDCONF.OVL> name=value ...
//
// Names: macro-file (the macro file read at start-up), macro-name (the
// macro run at start-up, a key name without braces such as F1),
// plotter-driver (file name in the driver directory), layers (1..16), grid
// (mils, 1..255). The stored block is found by the overlay image's own
// marks: the jump, the bytes 2B 01 00 and the first item label after the
// 1,419 bytes of the block, searched for only in the parts of the file that
// are loaded (a build with debugging data carries a second copy of the
// image there, which the overlay never reads).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config/configuration_area.h"
#include "platform/program_image.h"

namespace {

constexpr char kFirstLabel[] = "Grid Dots";

// Offset of the stored block in the file, or -1.
long find_stored_block(const std::vector<uint8_t>& file) {
  const size_t label_at = 6 + config::kConfigurationBytes;
  long found = -1;
  for (const program_image::FileRange& range : program_image::loaded_ranges(file)) {
    const size_t end = range.offset + range.size;
    for (size_t i = range.offset; i + label_at + sizeof kFirstLabel <= end; ++i) {
      if (file[i] != 0xE9 || file[i + 3] != 0x2B || file[i + 4] != 0x01 || file[i + 5] != 0x00)
        continue;
      if (std::memcmp(&file[i + label_at], kFirstLabel, sizeof kFirstLabel - 1) != 0) continue;
      if (found >= 0 && found != long(i + 6)) return -1;  // two candidates: refuse, not guess
      found = long(i + 6);
    }
  }
  return found;
}

bool set_text(config::ConfigurationArea area, config::Field field, const std::string& value) {
  if (value.size() >= field.width) return false;
  area.set_text(field, value.c_str());
  return true;
}

bool set_number(config::ConfigurationArea area, config::Field field, const std::string& value,
                long low, long high) {
  char* end = nullptr;
  const long n = std::strtol(value.c_str(), &end, 10);
  if (value.empty() || *end != 0 || n < low || n > high) return false;
  area.set_byte(field, uint8_t(n));
  return true;
}

bool apply(config::ConfigurationArea area, const std::string& setting) {
  const size_t eq = setting.find('=');
  if (eq == std::string::npos) return false;
  const std::string name = setting.substr(0, eq), value = setting.substr(eq + 1);
  if (name == "macro-file") return set_text(area, config::kStartupMacroFile, value);
  if (name == "macro-name") return set_text(area, config::kStartupMacroName, value);
  if (name == "plotter-driver") return set_text(area, config::kPlotterDriverName, value);
  if (name == "layers") return set_number(area, config::kLayerCount, value, 1, 16);
  if (name == "grid") return set_number(area, config::kGrid, value, 1, 255);
  return false;
}

// `bytes` as the new contents of `path`, through a temporary file beside it.
bool replace_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  struct stat old_file {};
  const mode_t mode = ::stat(path.c_str(), &old_file) == 0 ? (old_file.st_mode & 07777) : 0644;
  const std::string temporary = path + ".new";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, mode) == 0;
  for (size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += size_t(n);
  }
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  // The rename itself reaches the disk with the directory.
  const std::string::size_type slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: set_configuration <BRDCONF.OVL> name=value ...\n");
    return 2;
  }
  const std::string path = argv[1];
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "set_configuration: cannot read %s\n", path.c_str());
    return 1;
  }
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  const long at = find_stored_block(file);
  if (at < 0) {
    std::fprintf(stderr, "set_configuration: %s holds no stored configuration\n", path.c_str());
    return 1;
  }
  config::ConfigurationArea area(file.data() + at);
  for (int i = 2; i < argc; ++i) {
    if (!apply(area, argv[i])) {
      std::fprintf(stderr, "set_configuration: cannot set %s\n", argv[i]);
      return 1;
    }
  }
  // Written beside the file, flushed to the disk and renamed over it, so
  // that neither a failure nor a crash leaves it half written; the new file
  // keeps the old one's permissions.
  if (!replace_file(path, file)) {
    std::fprintf(stderr, "set_configuration: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}

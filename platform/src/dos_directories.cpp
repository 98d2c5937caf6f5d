// Directories of drive C: the current directory, find first / find next,
// and the drive's free space.
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "dos_paths.h"
#include "platform/dos.h"

namespace dos {
namespace {

constexpr uint8_t kDefaultDrive = 0;
constexpr uint16_t kBytesPerSector = 512;
constexpr uint32_t kMaxSectorsPerCluster = 64;
constexpr uint32_t kMaxClusters = 0xFFFF;

bool valid_drive(uint8_t drive) { return drive == kDefaultDrive || drive == host::kDriveNumber; }

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

// ---- wildcards -------------------------------------------------------------------
// A DOS name has a base and an extension, matched separately: "*" matches the
// rest of its part, "?" one character or none at the end of the part (DOS pads
// names with blanks), anything else itself without regard to case. So "*"
// alone finds only names without an extension and "*.*" finds every name.
bool match_part(const std::string& pattern, const std::string& name) {
  size_t n = 0;
  for (char p : pattern) {
    if (p == '*') return true;
    if (p == '?') {
      if (n < name.size()) ++n;
      continue;
    }
    if (n >= name.size() || ascii_upper(p) != ascii_upper(name[n])) return false;
    ++n;
  }
  return n == name.size();
}

void split_name(const std::string& name, std::string* base, std::string* ext) {
  const size_t dot = name.find('.');
  *base = name.substr(0, dot);
  *ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// A name DOS can hold: at most 8 + 3 characters, at most one dot.
bool is_dos_name(const std::string& name) {
  if (name.empty() || name[0] == '.') return false;
  const size_t dot = name.find('.');
  if (dot == std::string::npos) return name.size() <= 8;
  if (name.find('.', dot + 1) != std::string::npos) return false;
  return dot >= 1 && dot <= 8 && name.size() - dot - 1 <= 3;
}

// ---- searches ---------------------------------------------------------------------
// A search keeps the matching entries found by find first; the disk transfer
// area holds the search's number and the index of the next entry, so find
// next needs nothing but the area. DOS has no "end search", so the last few
// searches are kept and an older one simply has no more files.
struct Entry {
  std::string name;
  uint8_t attribute;
  uint16_t time, date;
  uint32_t size;
};
struct Search {
  uint32_t id = 0;
  std::vector<Entry> entries;
};
constexpr size_t kKeptSearches = 8;
std::array<Search, kKeptSearches> g_searches;
uint32_t g_next_search_id = 1;

// Layout of the reserved part of the transfer area.
constexpr size_t kReservedDrive = 0, kReservedSearch = 1, kReservedIndex = 5;

void put32(uint8_t* p, uint32_t v) {
  poke16(p, uint16_t(v));
  poke16(p + 2, uint16_t(v >> 16));
}
uint32_t get32(const uint8_t* p) { return peek16(p) | (uint32_t(peek16(p + 2)) << 16); }

void dos_stamp(time_t when, uint16_t* time_word, uint16_t* date_word) {
  struct tm local {};
  localtime_r(&when, &local);
  const int year = std::clamp(local.tm_year + 1900, 1980, 2107);
  *date_word = uint16_t(((year - 1980) << 9) | ((local.tm_mon + 1) << 5) | local.tm_mday);
  *time_word = uint16_t((local.tm_hour << 11) | (local.tm_min << 5) | (local.tm_sec / 2));
}

uint16_t deliver(FindData* dta) {
  uint8_t* reserved = dta->reserved;
  const uint32_t id = get32(reserved + kReservedSearch);
  const uint32_t index = get32(reserved + kReservedIndex);
  const Search& search = g_searches[id % kKeptSearches];
  if (id == 0 || search.id != id || index >= search.entries.size()) return kNoMoreFiles;
  const Entry& e = search.entries[index];
  put32(reserved + kReservedIndex, index + 1);
  dta->attribute = e.attribute;
  dta->time = e.time;
  dta->date = e.date;
  dta->size = e.size;
  std::memset(dta->name, 0, sizeof dta->name);
  std::memcpy(dta->name, e.name.data(), std::min(e.name.size(), sizeof dta->name - 1));
  return kOk;
}

}  // namespace

uint16_t get_current_directory(uint8_t drive, char out[64]) {
  if (!valid_drive(drive)) return kInvalidDrive;
  std::string text;
  for (const std::string& part : host::current_directory()) {
    if (!text.empty()) text += '\\';
    text += part;
  }
  text.resize(std::min(text.size(), host::kMaxDirectoryChars));
  std::memcpy(out, text.c_str(), text.size() + 1);
  return kOk;
}

uint16_t change_directory(const char* path) {
  const host::Resolved dir = host::resolve(path, host::Lookup::kDirectory, kInvalidDrive);
  if (dir.error) return dir.error;
  size_t chars = 0;
  for (const std::string& part : dir.parts) chars += part.size() + (chars ? 1 : 0);
  if (chars > host::kMaxDirectoryChars) return kPathNotFound;
  host::set_current_directory(dir.parts);
  return kOk;
}

uint16_t find_first(const char* pattern, uint16_t attributes, FindData* dta) {
  const std::string text = pattern ? pattern : "";
  size_t cut = text.find_last_of("\\/");
  if (cut == std::string::npos) cut = (text.size() >= 2 && text[1] == ':') ? 1 : std::string::npos;
  const std::string dir_part = cut == std::string::npos ? std::string() : text.substr(0, cut + 1);
  const std::string name_part = cut == std::string::npos ? text : text.substr(cut + 1);

  const host::Resolved dir =
      host::resolve(dir_part.c_str(), host::Lookup::kDirectory, kPathNotFound);
  if (dir.error) return dir.error;

  std::string want_base, want_ext;
  split_name(name_part, &want_base, &want_ext);

  Search search;
  if (DIR* d = ::opendir(dir.host.c_str())) {
    while (const dirent* e = ::readdir(d)) {
      const std::string name = e->d_name;
      if (!is_dos_name(name)) continue;
      std::string base, ext;
      split_name(name, &base, &ext);
      if (!match_part(want_base, base) || !match_part(want_ext, ext)) continue;
      struct stat st {};
      if (::stat((dir.host + "/" + name).c_str(), &st) != 0) continue;
      const bool is_dir = S_ISDIR(st.st_mode);
      if (is_dir && !(attributes & kAttributeDirectory)) continue;
      if (!is_dir && !S_ISREG(st.st_mode)) continue;
      Entry entry;
      entry.name = name;
      for (char& c : entry.name) c = ascii_upper(c);
      entry.attribute = uint8_t(is_dir ? kAttributeDirectory : kAttributeArchive);
      if (!(st.st_mode & S_IWUSR)) entry.attribute |= kAttributeReadOnly;
      dos_stamp(st.st_mtime, &entry.time, &entry.date);
      entry.size = is_dir ? 0 : uint32_t(std::min<off_t>(st.st_size, off_t(0xFFFFFFFFu)));
      search.entries.push_back(std::move(entry));
    }
    ::closedir(d);
  }
  if (search.entries.empty()) return kFileNotFound;
  std::sort(search.entries.begin(), search.entries.end(),
            [](const Entry& a, const Entry& b) { return a.name < b.name; });

  search.id = g_next_search_id++;
  if (g_next_search_id == 0) g_next_search_id = 1;
  const uint32_t id = search.id;
  g_searches[id % kKeptSearches] = std::move(search);

  std::memset(dta->reserved, 0, sizeof dta->reserved);
  dta->reserved[kReservedDrive] = host::kDriveNumber;
  put32(dta->reserved + kReservedSearch, id);
  put32(dta->reserved + kReservedIndex, 0);
  return deliver(dta);
}

uint16_t find_next(FindData* dta) { return deliver(dta); }

uint8_t default_drive() { return host::kDriveNumber; }

namespace {

// The allocation figures of the host file system that holds `host_dir`.
uint16_t allocation_of(const std::string& host_dir, uint16_t* sectors_per_cluster,
                       uint16_t* free_clusters, uint16_t* bytes_per_sector,
                       uint16_t* total_clusters) {
  struct statvfs fs {};
  if (::statvfs(host_dir.c_str(), &fs) != 0) return kInvalidDrive;
  const uint64_t unit = fs.f_frsize ? fs.f_frsize : fs.f_bsize;
  const uint64_t total_sectors = uint64_t(fs.f_blocks) * unit / kBytesPerSector;
  const uint64_t free_sectors = uint64_t(fs.f_bavail) * unit / kBytesPerSector;
  // The smallest cluster that keeps the cluster counts within 16 bits; a
  // drive too big even for 64-sector clusters shows as the largest DOS drive.
  uint32_t per_cluster = 1;
  while (per_cluster < kMaxSectorsPerCluster && total_sectors / per_cluster > kMaxClusters) {
    per_cluster *= 2;
  }
  *sectors_per_cluster = uint16_t(per_cluster);
  *bytes_per_sector = kBytesPerSector;
  *total_clusters = uint16_t(std::min<uint64_t>(total_sectors / per_cluster, kMaxClusters));
  *free_clusters = uint16_t(std::min<uint64_t>(free_sectors / per_cluster, kMaxClusters));
  return kOk;
}

}  // namespace

uint16_t free_space(uint8_t drive, uint16_t* sectors_per_cluster, uint16_t* free_clusters,
                    uint16_t* bytes_per_sector, uint16_t* total_clusters) {
  if (!valid_drive(drive)) return kInvalidDrive;
  return allocation_of(host::root(), sectors_per_cluster, free_clusters, bytes_per_sector,
                       total_clusters);
}

uint16_t free_space_for_file(const char* name, uint16_t* sectors_per_cluster,
                             uint16_t* free_clusters, uint16_t* bytes_per_sector,
                             uint16_t* total_clusters) {
  const std::string text = name ? name : "";
  const bool has_drive = text.size() >= 2 && text[1] == ':';
  if (has_drive && ascii_upper(text[0]) != 'A' + host::kDriveNumber - 1) return kInvalidDrive;
  // The directory part: up to the last separator, or the drive alone.
  const size_t cut = text.find_last_of("\\/");
  std::string directory =
      cut == std::string::npos ? (has_drive ? text.substr(0, 2) : "") : text.substr(0, cut + 1);
  const host::Resolved dir =
      host::resolve(directory.c_str(), host::Lookup::kDirectory, kInvalidDrive);
  return allocation_of(dir.error ? host::root() : dir.host, sectors_per_cluster, free_clusters,
                       bytes_per_sector, total_clusters);
}

}  // namespace dos

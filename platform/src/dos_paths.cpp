/*
 * Maps DOS path names onto host paths below one root directory that stands for drive C, and host
 * errno values onto DOS error codes. A lookup starts at the root or the current directory and
 * walks the names one by one, matching each against the host directory without regard to case.
 * Root and current directory are shared state, set on first use from the process's working
 * directory; a reset takes them afresh.
 */
#include "dos_paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/dos.h"

namespace dos::host {
namespace {

std::string g_root;
bool g_root_set = false;
// Path components below the root, empty at the root itself.
std::vector<std::string> g_current;

void ensure_root() {
  if (g_root_set) return;
  char buffer[PATH_MAX];
  const char* cwd = ::getcwd(buffer, sizeof buffer);
  std::string path = cwd ? cwd : ".";
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    path = real;
    std::free(real);
  }
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  g_root = path;
  g_root_set = true;
  g_current.clear();
}

// ASCII letters only, whatever the locale: other bytes must match exactly.
char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

bool has_wildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// The host name of `name` inside `dir`: the exact name when it exists, else
// the first entry (in name order) that equals it without regard to case.
// Empty when there is none.
std::string match_entry(const std::string& dir, const std::string& name, struct stat* st) {
  std::string path = dir + "/" + name;
  // The exact spelling goes first because a case-sensitive host can hold both "Save.dat" and
  // "SAVE.DAT".
  if (::stat(path.c_str(), st) == 0) return name;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return {};
  std::vector<std::string> matches;
  while (const dirent* e = ::readdir(d)) {
    std::string entry = e->d_name;
    if (entry != "." && entry != ".." && same_name(entry, name)) matches.push_back(entry);
  }
  ::closedir(d);
  // readdir gives no fixed order; sorting makes the choice repeatable, with "SAVE.DAT" before
  // "save.dat".
  std::sort(matches.begin(), matches.end());
  for (const std::string& m : matches) {
    // A match that cannot be examined, such as a dangling link, is passed over for the next one.
    if (::stat((dir + "/" + m).c_str(), st) == 0) return m;
  }
  return {};
}

}  // namespace

bool same_name(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (ascii_upper(a[i]) != ascii_upper(b[i])) return false;
  }
  return true;
}

void reset_drive() {
  g_root_set = false;
  ensure_root();
}

const std::string& root() {
  ensure_root();
  return g_root;
}

const std::vector<std::string>& current_directory() {
  ensure_root();
  return g_current;
}

void set_current_directory(std::vector<std::string> parts) {
  // Must come before the assignment: a first setup running later would clear the new directory.
  ensure_root();
  g_current = std::move(parts);
}

std::string host_path(const std::vector<std::string>& parts) {
  std::string path = root();
  for (const std::string& p : parts) {
    // A root of "/" already ends in a slash, so none is added there.
    if (path.empty() || path.back() != '/') path += '/';
    path += p;
  }
  return path;
}

// With the current directory at GAMES, creating "..\Save\new.dat" empties the parts, matches
// "Save" to a host "SAVE", and ends with SAVE, new.dat and exists false. The host path is filled
// in only on success.
Resolved resolve(const char* dos_path, Lookup lookup, uint16_t bad_drive_error) {
  Resolved r;
  const uint16_t missing_last = lookup == Lookup::kDirectory ? kPathNotFound : kFileNotFound;
  std::string path = dos_path ? dos_path : "";
  size_t pos = 0;
  if (path.size() >= 2 && path[1] == ':') {
    if (ascii_upper(path[0]) != 'C') {
      r.error = bad_drive_error;
      return r;
    }
    pos = 2;
  }
  const bool absolute = pos < path.size() && (path[pos] == '\\' || path[pos] == '/');
  // "C:save.dat" has no separator after the colon, so it is relative to the current directory.
  r.parts = absolute ? std::vector<std::string>{} : current_directory();

  std::vector<std::string> tokens;
  std::string token;
  // Runs one step past the end to flush the last name; doubled or trailing separators add no
  // token.
  for (size_t i = pos; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\' || path[i] == '/') {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else {
      token += path[i];
    }
  }

  if (tokens.empty() && lookup != Lookup::kDirectory) {
    r.error = kFileNotFound;  // a file call without a file name
    return r;
  }
  r.exists = true;
  r.is_directory = true;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    const bool last = i + 1 == tokens.size();
    if (t == ".") continue;
    if (t == "..") {
      // At the root ".." stays at the root: nothing above the drive is reachable.
      if (!r.parts.empty()) r.parts.pop_back();
      continue;
    }
    if (has_wildcard(t)) {
      r.error = last ? missing_last : uint16_t(kPathNotFound);
      return r;
    }
    struct stat st {};
    std::string name = match_entry(host_path(r.parts), t, &st);
    if (name.empty()) {
      // Only the last name may be missing, and only for a create; it then keeps the caller's
      // spelling.
      if (!last || lookup != Lookup::kCreate) {
        r.error = last ? missing_last : uint16_t(kPathNotFound);
        return r;
      }
      r.parts.push_back(t);
      r.exists = false;
      r.is_directory = false;
      break;
    }
    const bool is_dir = S_ISDIR(st.st_mode);
    // This also keeps is_directory true for paths that end in "." or "..".
    if (!last && !is_dir) {
      r.error = kPathNotFound;
      return r;
    }
    if (last && lookup == Lookup::kDirectory && !is_dir) {
      r.error = kPathNotFound;
      return r;
    }
    r.parts.push_back(name);
    r.is_directory = is_dir;
  }
  r.host = host_path(r.parts);
  return r;
}

uint16_t error_from_errno(int host_errno) {
  switch (host_errno) {
    case 0:
      return kOk;
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EBADF:
      return kInvalidHandle;
    case ENOMEM:
      return kInsufficientMemory;
    case ENOEXEC:
      return kInvalidFormat;
    case EINVAL:
    case ENOSYS:
      return kInvalidFunction;
    case ENODEV:
    case ENXIO:
      return kInvalidDrive;
    case EXDEV:
      return kNotSameDevice;
    case ENOSPC:
    case EDQUOT:
      return kInsufficientDiskSpace;
    default:
      // EACCES, EPERM, EISDIR, EROFS, EEXIST, ENOTEMPTY, EBUSY, ETXTBSY, EIO
      // and whatever else the host reports: the request was refused.
      return kAccessDenied;
  }
}

}  // namespace dos::host

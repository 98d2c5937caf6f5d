// File handles: the DOS handle table over host file descriptors.
//
// Handles 0-4 are the standard devices (console input, console output, error
// output, auxiliary, printer); files get the lowest free handle from 5 up.
// The table holds 20 handles, as a DOS process has by default.
//
// Every host call that a save makes (create, open, write, commit, close,
// replace, the directory flush, remove, rename) asks host_faults first, so
// tests can make it fail and watch it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "dos_paths.h"
#include "internal.h"
#include "platform/bios.h"
#include "platform/dos.h"

namespace dos {
namespace {

constexpr int kHandleCount = 20;
constexpr uint16_t kAuxiliary = 3, kPrinter = 4;
constexpr uint16_t kAttributeVolume = 0x08;
constexpr uint8_t kAccessMask = 0x07;  // the bits above choose sharing and inheritance

enum class Kind : uint8_t { kClosed, kConsoleIn, kConsoleOut, kNull, kFile };

struct Handle {
  Kind kind = Kind::kClosed;
  int fd = -1;
  uint8_t access = kReadWrite;
};

std::array<Handle, kHandleCount> g_handles;
bool g_handles_ready = false;

void reset_handles() {
  for (Handle& h : g_handles) {
    if (h.kind == Kind::kFile && h.fd >= 0) ::close(h.fd);
    h = Handle{};
  }
  g_handles[kStdin].kind = Kind::kConsoleIn;
  g_handles[kStdout].kind = Kind::kConsoleOut;
  g_handles[kStderr].kind = Kind::kConsoleOut;
  g_handles[kAuxiliary].kind = Kind::kNull;
  g_handles[kPrinter].kind = Kind::kNull;
  g_handles_ready = true;
}

std::array<Handle, kHandleCount>& handles() {
  if (!g_handles_ready) reset_handles();
  return g_handles;
}

Handle* find_handle(uint16_t handle) {
  if (handle >= kHandleCount) return nullptr;
  Handle& h = handles()[handle];
  return h.kind == Kind::kClosed ? nullptr : &h;
}

// Lowest closed handle, or -1 when the table is full.
int free_handle() {
  for (int i = 0; i < kHandleCount; ++i) {
    if (handles()[size_t(i)].kind == Kind::kClosed) return i;
  }
  return -1;
}

uint16_t open_host(const host::Resolved& path, int flags, uint8_t access, uint16_t* handle) {
  const int slot = free_handle();
  if (slot < 0) return kTooManyOpenFiles;
  const int planned = host_faults::detail::before((flags & O_CREAT) ? host_faults::Call::kCreate
                                                                    : host_faults::Call::kOpen);
  if (planned) return host::error_from_errno(planned);
  const int fd = ::open(path.host.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) return host::error_from_errno(errno);
  handles()[size_t(slot)] = Handle{Kind::kFile, fd, access};
  if (handle) *handle = uint16_t(slot);
  return kOk;
}

// Console input through a handle: keys until the count is reached or a
// carriage return ends the line, shown as they are typed.
uint16_t read_console(uint8_t* out, uint16_t count) {
  uint16_t n = 0;
  while (n < count) {
    const uint8_t ch = read_char_no_echo();
    if (ch == 0) {
      read_char_no_echo();  // the scan code of an extended key: no character
      continue;
    }
    bios::write_teletype(ch);
    out[n++] = ch;
    if (ch == '\r') {
      bios::write_teletype('\n');
      if (n < count) out[n++] = '\n';
      break;
    }
  }
  return n;
}

// True when the existing host file has the DOS read-only attribute (no
// write permission for its owner), which DOS honours for everyone.
bool read_only(const std::string& host_path) {
  struct stat st {};
  return ::stat(host_path.c_str(), &st) == 0 && !(st.st_mode & S_IWUSR);
}

// Flushes the directory `host_dir` to the disk, so that a rename in it
// lasts. A file system that cannot flush directories (EINVAL) has nothing
// to flush.
uint16_t commit_directory(const std::string& host_dir) {
  if (host_faults::detail::before(host_faults::Call::kDirectoryCommit)) return kWriteFault;
  const int fd = ::open(host_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return kWriteFault;
  const bool flushed = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return flushed ? kOk : kWriteFault;
}

// The DOS device names of the ports, in any directory and either case, with
// or without the ":" and an extension: "com1".."com4", "lpt1".."lpt4". True
// for such a name; `host` is then the path the machine options give it
// (empty when the port is not set).
bool port_device(const char* name, std::string* host) {
  std::string base = name ? name : "";
  const size_t slash = base.find_last_of("\\/");
  if (slash != std::string::npos) base.erase(0, slash + 1);
  if (base.size() > 2 && base[1] == ':') base.erase(0, 2);  // a drive letter
  if (!base.empty() && base.back() == ':') base.pop_back();
  const size_t dot = base.find('.');
  if (dot != std::string::npos) base.erase(dot);
  if (base.size() != 4 || base[3] < '1' || base[3] > '4') return false;
  std::string kind = base.substr(0, 3);
  for (char& c : kind) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  const int index = base[3] - '1';
  const machine::Options& o = machine::options();
  if (kind == "com") {
    *host = o.com[index];
  } else if (kind == "lpt") {
    *host = o.lpt[index];
  } else {
    return false;
  }
  return true;
}

// Opens a port device for writing: its host path, created when missing.
uint16_t open_port(const std::string& host, uint16_t* handle) {
  if (host.empty()) return kAccessDenied;
  host::Resolved path;
  path.host = host;
  return open_host(path, O_WRONLY | O_CREAT | O_TRUNC, kWrite, handle);
}

}  // namespace

uint16_t create(const char* name, uint16_t attributes, uint16_t* handle) {
  if (attributes & (kAttributeVolume | kAttributeDirectory)) return kAccessDenied;
  if (std::string port; port_device(name, &port)) return open_port(port, handle);
  const host::Resolved path = host::resolve(name, host::Lookup::kCreate, kPathNotFound);
  if (path.error) return path.error;
  if (path.is_directory) return kAccessDenied;
  if (path.exists && read_only(path.host)) return kAccessDenied;
  if (free_handle() < 0) return kTooManyOpenFiles;
  const uint16_t error = open_host(path, O_RDWR | O_CREAT | O_TRUNC, kReadWrite, handle);
  if (error == kOk && (attributes & kAttributeReadOnly)) {
    ::chmod(path.host.c_str(), 0444);  // the handle itself stays writable, as in DOS
  }
  return error;
}

uint16_t open(const char* name, uint8_t access, uint16_t* handle) {
  const uint8_t mode = access & kAccessMask;
  if (mode > kReadWrite) return kInvalidAccessCode;
  if (std::string port; port_device(name, &port)) {
    return mode == kRead ? uint16_t(kAccessDenied) : open_port(port, handle);
  }
  const host::Resolved path = host::resolve(name, host::Lookup::kExisting, kPathNotFound);
  if (path.error) return path.error;
  if (path.is_directory) return kAccessDenied;
  if (mode != kRead && read_only(path.host)) return kAccessDenied;
  const int flags = mode == kRead ? O_RDONLY : mode == kWrite ? O_WRONLY : O_RDWR;
  return open_host(path, flags, mode, handle);
}

uint16_t close(uint16_t handle) {
  Handle* h = find_handle(handle);
  if (!h) return kInvalidHandle;
  uint16_t error = kOk;
  if (h->kind == Kind::kFile) {
    const int planned = host_faults::detail::before(host_faults::Call::kClose);
    // The descriptor is released even when close reports an error (EINTR
    // included: Linux frees it before it returns).
    if (::close(h->fd) != 0) error = host::error_from_errno(errno);
    if (planned) error = host::error_from_errno(planned);
  }
  *h = Handle{};
  return error;
}

uint16_t commit(uint16_t handle) {
  Handle* h = find_handle(handle);
  if (!h) return kInvalidHandle;
  if (h->kind != Kind::kFile) return kOk;  // devices hold nothing back
  const int planned = host_faults::detail::before(host_faults::Call::kCommit);
  if (planned) return host::error_from_errno(planned);
  if (::fsync(h->fd) != 0 && errno != EINVAL) return host::error_from_errno(errno);
  return kOk;
}

uint16_t read(uint16_t handle, void* buffer, uint16_t count, uint16_t* transferred) {
  if (transferred) *transferred = 0;
  Handle* h = find_handle(handle);
  if (!h) return kInvalidHandle;
  uint8_t* out = static_cast<uint8_t*>(buffer);
  switch (h->kind) {
    case Kind::kConsoleIn:
      if (transferred) *transferred = read_console(out, count);
      return kOk;
    case Kind::kConsoleOut:
    case Kind::kNull:
      return kOk;  // nothing to read: end of file at once
    case Kind::kFile:
      break;
    case Kind::kClosed:
      return kInvalidHandle;
  }
  if (h->access == kWrite) return kAccessDenied;
  uint16_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(h->fd, out + done, size_t(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (done == 0) return host::error_from_errno(errno);
      break;
    }
    if (n == 0) break;  // end of file: a short read, not an error
    done = uint16_t(done + n);
  }
  if (transferred) *transferred = done;
  return kOk;
}

uint16_t write(uint16_t handle, const void* buffer, uint16_t count, uint16_t* transferred) {
  if (transferred) *transferred = 0;
  Handle* h = find_handle(handle);
  if (!h) return kInvalidHandle;
  const uint8_t* in = static_cast<const uint8_t*>(buffer);
  switch (h->kind) {
    case Kind::kConsoleOut:
      for (uint16_t i = 0; i < count; ++i) bios::write_teletype(in[i]);
      if (transferred) *transferred = count;
      return kOk;
    case Kind::kConsoleIn:
    case Kind::kNull:
      if (transferred) *transferred = count;
      return kOk;
    case Kind::kFile:
      break;
    case Kind::kClosed:
      return kInvalidHandle;
  }
  if (h->access == kRead) return kAccessDenied;
  if (count == 0) {
    // A write of nothing sets the end of the file at the file position.
    const off_t here = ::lseek(h->fd, 0, SEEK_CUR);
    if (here < 0 || ::ftruncate(h->fd, here) != 0) return host::error_from_errno(errno);
    return kOk;
  }
  uint16_t done = 0;
  while (done < count) {
    const int planned = host_faults::detail::before(host_faults::Call::kWrite);
    const ssize_t n = planned ? -1 : ::write(h->fd, in + done, size_t(count - done));
    if (planned) errno = planned;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // A full disk, or a disk that failed to take the data, shows as a
      // short write, as DOS reports it.
      if (done == 0 && errno != ENOSPC && errno != EDQUOT && errno != EFBIG && errno != EIO) {
        return host::error_from_errno(errno);
      }
      break;
    }
    if (n == 0) break;
    done = uint16_t(done + n);
  }
  if (transferred) *transferred = done;
  return kOk;
}

uint16_t seek(uint16_t handle, uint8_t origin, int32_t offset, uint32_t* position) {
  Handle* h = find_handle(handle);
  if (!h) return kInvalidHandle;
  if (origin > kFromEnd) return kInvalidFunction;
  if (h->kind != Kind::kFile) {
    if (position) *position = 0;  // devices have no position
    return kOk;
  }
  off_t target = 0;
  if (origin == kFromStart) {
    target = off_t(uint32_t(offset));  // the 32-bit position as it is
  } else {
    const off_t base = ::lseek(h->fd, 0, origin == kFromCurrent ? SEEK_CUR : SEEK_END);
    if (base < 0) return host::error_from_errno(errno);
    target = base + offset;
  }
  if (target < 0 || target > off_t(0xFFFFFFFFu)) return kInvalidFunction;
  const off_t now = ::lseek(h->fd, target, SEEK_SET);
  if (now < 0) return host::error_from_errno(errno);
  if (position) *position = uint32_t(now);
  return kOk;
}

uint16_t remove(const char* name) {
  const host::Resolved path = host::resolve(name, host::Lookup::kExisting, kPathNotFound);
  if (path.error) return path.error;
  if (path.is_directory) return kAccessDenied;
  if (read_only(path.host)) return kAccessDenied;
  const int planned = host_faults::detail::before(host_faults::Call::kRemove);
  if (planned) return host::error_from_errno(planned);
  if (::unlink(path.host.c_str()) != 0) return host::error_from_errno(errno);
  return kOk;
}

uint16_t rename(const char* from, const char* to) {
  const host::Resolved source = host::resolve(from, host::Lookup::kExisting, kPathNotFound);
  if (source.error) return source.error;
  const host::Resolved target = host::resolve(to, host::Lookup::kCreate, kNotSameDevice);
  if (target.error) return target.error;
  // DOS never renames over an existing entry (a case change of the same name is fine).
  if (target.exists && target.host != source.host) return kAccessDenied;
  const int planned = host_faults::detail::before(host_faults::Call::kRename);
  if (planned) return host::error_from_errno(planned);
  if (::rename(source.host.c_str(), target.host.c_str()) != 0) {
    return host::error_from_errno(errno);
  }
  return kOk;
}

uint16_t replace_file(const char* from, const char* to) {
  const host::Resolved source = host::resolve(from, host::Lookup::kExisting, kPathNotFound);
  if (source.error) return source.error;
  if (source.is_directory) return kAccessDenied;
  const host::Resolved target = host::resolve(to, host::Lookup::kCreate, kNotSameDevice);
  if (target.error) return target.error;
  if (target.is_directory) return kAccessDenied;
  if (target.exists && read_only(target.host)) return kAccessDenied;
  // rename(2) replaces the target in one step: the name never goes missing.
  const int planned = host_faults::detail::before(host_faults::Call::kReplace);
  if (planned) return host::error_from_errno(planned);
  if (::rename(source.host.c_str(), target.host.c_str()) != 0) {
    return host::error_from_errno(errno);
  }
  std::vector<std::string> directory = target.parts;
  if (!directory.empty()) directory.pop_back();
  return commit_directory(host::host_path(directory));
}

uint16_t get_attributes(const char* name, uint16_t* attributes) {
  const host::Resolved path = host::resolve(name, host::Lookup::kExisting, kPathNotFound);
  if (path.error) return path.error;
  uint16_t found = path.is_directory ? kAttributeDirectory : kAttributeArchive;
  if (read_only(path.host)) found |= kAttributeReadOnly;
  if (attributes) *attributes = found;
  return kOk;
}

namespace detail {
void close_all_files() { reset_handles(); }
}  // namespace detail

}  // namespace dos

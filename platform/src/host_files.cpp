/*
 * Writes a group of output files so that no target path ever holds a half-written file, and
 * creates folders with their missing parents. Each file first goes in full to a temporary beside
 * its target and is flushed; the renames start once every temporary is complete, and the folders
 * are flushed last. Failures return false with a message built from errno.
 */
#include "platform/host_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "png_writer.h"

namespace host_files {
namespace {

// Reads errno, so it must run before any close or unlink that could overwrite it.
std::string reason(const std::string& path) { return path + ": " + std::strerror(errno); }

// "out/a.png" gives "out", "/a.png" gives "/", and a bare "a.png" gives ".".
std::string folder_of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes all of `bytes` to a new file at `path` and flushes it.
bool write_flushed(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = reason(path);
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal before any byte was written leaves `done` unchanged, so the same range is tried
    // again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      *error = reason(path);
      ::close(fd);
      return false;
    }
    done += size_t(n);
  }
  // EINVAL means the target cannot be synced, as with some special files, and does not count as a
  // failure.
  if (::fsync(fd) != 0 && errno != EINVAL) {
    *error = reason(path);
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) {
    *error = reason(path);
    return false;
  }
  return true;
}

void flush_folder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool write_file_set(const std::vector<OutputFile>& files, std::string* error) {
  std::vector<std::string> temporaries;
  auto remove_temporaries = [&] {
    for (const std::string& t : temporaries) ::unlink(t.c_str());
  };
  const std::string stamp = std::to_string(::getpid());
  for (const OutputFile& f : files) {
    const std::string temporary = f.path + ".tmp" + stamp;
    if (!write_flushed(temporary, f.bytes, error)) {
      ::unlink(temporary.c_str());
      remove_temporaries();
      return false;
    }
    temporaries.push_back(temporary);
  }
  // A set, so a folder shared by several files is flushed once.
  std::set<std::string> folders;
  for (size_t i = 0; i < files.size(); ++i) {
    if (::rename(temporaries[i].c_str(), files[i].path.c_str()) != 0) {
      *error = reason(files[i].path);
      // The files renamed so far are whole; the rest stay as they were.
      temporaries.erase(temporaries.begin(), temporaries.begin() + long(i));
      // With three files and a failure at i = 1, temporary 0 has already become its target, so 1
      // and 2 are unlinked.
      remove_temporaries();
      return false;
    }
    folders.insert(folder_of(files[i].path));
  }
  for (const std::string& folder : folders) flush_folder(folder);
  return true;
}

bool make_folder(const std::string& path, std::string* error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    errno = ENOTDIR;
    *error = reason(path);
    return false;
  }
  const std::string parent = folder_of(path);
  if (parent != path && parent != "." && parent != "/" && !make_folder(parent, error)) return false;
  // For "a/b/" the parent is "a/b", so the recursion has already made the folder and EEXIST is
  // expected here.
  if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
    *error = reason(path);
    return false;
  }
  return true;
}

std::vector<uint8_t> indexed_png(int width, int height, const uint8_t* indices,
                                 const std::vector<uint32_t>& palette) {
  return png::encode_indexed(width, height, indices, palette);
}

}  // namespace host_files

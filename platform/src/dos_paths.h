#pragma once
// Drive C: on the host. The drive is rooted at the host directory that was
// current when the machine started: "\" is that folder, and no path reaches
// above it. DOS names are case-insensitive, host names are not, so every
// component of a DOS path is looked up exactly first and then without regard
// to case.
#include <cstdint>
#include <string>
#include <vector>

namespace dos::host {

// The only drive: C:, drive number 3.
constexpr uint8_t kDriveNumber = 3;
// Longest current directory DOS can report (without drive and leading "\").
constexpr size_t kMaxDirectoryChars = 63;

// What the last component of a path must be.
enum class Lookup {
  kExisting,   // an existing entry (file or directory)
  kCreate,     // an existing entry, or a new name in an existing directory
  kDirectory,  // an existing directory
};

// A DOS path resolved against the drive.
struct Resolved {
  uint16_t error = 0;              // 0, or the DOS code for the failure
  std::vector<std::string> parts;  // host names from the drive root
  std::string host;                // the host path
  bool exists = false;             // the last component names an existing entry
  bool is_directory = false;       // ... and that entry is a directory
};

// Resolves `dos_path`. A drive other than C: gives `bad_drive_error`
// (kInvalidDrive for directory calls, kPathNotFound for file calls); a missing
// directory on the way gives kPathNotFound; a missing last component gives
// kFileNotFound (kPathNotFound for kDirectory).
Resolved resolve(const char* dos_path, Lookup lookup, uint16_t bad_drive_error);

// Host path of a list of components under the drive root.
std::string host_path(const std::vector<std::string>& parts);

// Drive root and current directory (components under the root).
void reset_drive();  // root := the host's current directory; current := root
const std::string& root();
const std::vector<std::string>& current_directory();
void set_current_directory(std::vector<std::string> parts);

// The DOS error code (1..18, or 39 for a full disk) for a host errno.
uint16_t error_from_errno(int host_errno);

// Case-insensitive comparison of ASCII names, as DOS compares them.
bool same_name(const std::string& a, const std::string& b);

}  // namespace dos::host

#pragma once
// The directory discipline of the file commands: change into a configured
// directory, do the file work, and change back to the start directory on every
// path out.
#include <cstdint>

namespace files {

// Longest configured directory path that is looked at.
constexpr int kConfiguredPathChars = 64;

// Remembers the current directory of the default drive, with a leading "\",
// as the start directory, then makes `configured_path` current with a
// trailing "\" removed (only the first 64 characters of the path count).
// Returns the DOS code of the directory change.
uint16_t change_to_directory(const char* configured_path);

// Makes the remembered start directory current again. Returns the DOS code.
uint16_t change_back();

}  // namespace files

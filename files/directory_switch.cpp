#include "files/directory_switch.h"

#include "platform/dos.h"

namespace files {
namespace {

// "\" + up to 63 characters from DOS + the zero.
char g_start_directory[1 + 64] = "\\";

}  // namespace

uint16_t change_to_directory(const char* configured_path) {
  char current[64] = {};
  dos::get_current_directory(0, current);
  g_start_directory[0] = '\\';
  int n = 0;
  while (n < 63 && current[n] != 0) {
    g_start_directory[1 + n] = current[n];
    ++n;
  }
  g_start_directory[1 + n] = 0;

  // The path ends at the first "\" that is followed by the end of the text,
  // or at the end of the text, whichever comes first within 64 characters.
  char path[kConfiguredPathChars + 1] = {};
  int length = 0;
  while (length < kConfiguredPathChars && configured_path[length] != 0) {
    if (configured_path[length] == '\\' &&
        (length + 1 == kConfiguredPathChars || configured_path[length + 1] == 0)) {
      break;
    }
    path[length] = configured_path[length];
    ++length;
  }
  path[length] = 0;
  return dos::change_directory(path);
}

uint16_t change_back() { return dos::change_directory(g_start_directory); }

}  // namespace files

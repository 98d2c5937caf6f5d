// The fixed messages of the file services and how a result is shown.
#include <array>

#include "files/file_services.h"
#include "display/screen_services.h"
#include "platform/dos.h"
#include "shell/bells.h"
#include "shell/messages.h"

namespace files {
namespace {

constexpr uint8_t kMessageColour = 14;  // yellow
constexpr uint16_t kQuietCode = dos::kFileNotFound;

struct FileMessage {
  char text[kFileMessageChars + 1];  // the padded text and its "$"
};

// " " + `text`, padded with blanks to the full width, ended by "$".
constexpr FileMessage padded(const char* text) {
  FileMessage m{};
  int n = 0;
  m.text[n++] = ' ';
  for (int i = 0; text[i] != 0 && n < kFileMessageChars; ++i) m.text[n++] = text[i];
  while (n < kFileMessageChars) m.text[n++] = ' ';
  m.text[n] = '$';
  return m;
}

// Indexed by result code. 0, 14 and 19 have the blank text.
constexpr std::array<FileMessage, kFileMessageCodes> kFileMessages{
    padded(""),
    padded("Invalid Function Number"),
    padded("File Not Found - New File"),
    padded("Path Not Found"),
    padded("Too Many Open Files"),
    padded("Access Denied"),
    padded("Invalid Handle"),
    padded("Memory Control Block Destroyed"),
    padded("Insufficient Memory"),
    padded("Invalid Memory Block Address"),
    padded("Invalid Environment"),
    padded("Invalid Format"),
    padded("Invalid Access Code"),
    padded("Invalid Data"),
    padded(""),
    padded("Invalid Drive"),
    padded("Removing Current Directory"),
    padded("Not Same Device"),
    padded("No More Files"),
    padded(""),
    padded("Not Enough Disk Space"),
    padded("Reading Error"),
    padded("Writing Error"),
    padded("Invalid Drive"),
};

}  // namespace

const char* file_message_text(uint16_t code) {
  // A code beyond the table (DOS may report more than we know of) shows the
  // blank text: it still covers the previous message, and the bell and the
  // key wait that follow tell the user that something went wrong.
  if (code >= kFileMessageCodes) code = 0;
  return kFileMessages[code].text;
}

uint8_t show_file_message(uint16_t code) {
  if (code == 0) return 0;
  if (code == kQuietCode && file_names().startup_quiet) return 0;
  screen::draw_string(file_message_text(code), shell::message_state().input_column, 0,
                      kMessageColour, 0, 0);
  if (code == kQuietCode) return 0;
  shell::error_beep();
  const uint8_t key = dos::read_char_no_echo();
  if (key == 0) dos::read_char_no_echo();  // the second half of an extended key
  return key;
}

uint16_t report_file_result(uint16_t code) {
  // DOS reports a disk with no room left for a create or a flush as its
  // extended error 39, and a failed flush as 29; the user reads them as the
  // layer's own "Not Enough Disk Space" (the message of the free-space
  // check) and "Writing Error".
  if (code == dos::kInsufficientDiskSpace) code = kNotEnoughDiskSpace;
  if (code == dos::kWriteFault) code = kWritingError;
  file_service_state().last_result = code;
  show_file_message(code);
  return code;
}

}  // namespace files

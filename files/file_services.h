#pragma once
// The file-service layer: every file the editor reads or writes goes through
// here. It opens, creates, reads, writes, closes and deletes the file of the
// current name (file_names.h) through DOS, checks free disk space, asks
// before overwriting, and turns every failure into its fixed message on the
// top line, so callers only test the flag and clean up (close, change back).
//
// Only one file is open at a time, and only inside one command: a command
// changes to its directory, does its file work, closes the file and changes
// back, on every path out.
//
// Every create writes a temporary file in the directory of its name instead;
// close() flushes it to the disk and puts it in place of the old file in one
// step (dos::replace_file), and only when every write, the flush and the
// close succeeded. So there is never a moment without a file under the name,
// a failed save leaves the previous file as it was, and a failed save of a
// new name leaves nothing behind.
#include <cstdint>

#include "files/file_names.h"

namespace files {

// ---- directories ---------------------------------------------------------------
enum DirectoryKind : uint8_t {
  kDriverDirectory,
  kModuleDirectory,
  kDesignDirectory,
  kStrategyDirectory,
  kNetDirectory,
};

// Remembers the start directory and makes the configured directory of
// `kind` current (a trailing "\" of the configured path is dropped). Returns
// the DOS code of the change.
uint16_t change_to_directory(DirectoryKind kind);

// Changes to a directory for the life of the object and back at its end, so
// that every path out of a command changes back.
class DirectoryScope {
 public:
  explicit DirectoryScope(DirectoryKind kind) { change_to_directory(kind); }
  ~DirectoryScope();
  DirectoryScope(const DirectoryScope&) = delete;
  DirectoryScope& operator=(const DirectoryScope&) = delete;
};

// ---- results ---------------------------------------------------------------------
// The layer's own result codes beside the DOS codes 1..18.
constexpr uint16_t kNotEnoughDiskSpace = 20;
constexpr uint16_t kReadingError = 21;
constexpr uint16_t kWritingError = 22;
constexpr uint16_t kInvalidSpaceDrive = 23;
constexpr int kFileMessageCodes = 24;  // codes 0..23 have a text

// Texts of the file messages: one leading space, padded to this width.
constexpr int kFileMessageChars = 36;

// Outcome of the operations that read a name or take a remembered one.
enum Outcome : uint8_t {
  kSucceeded,
  kFailed,     // the layer has shown why (or the user refused an overwrite)
  kCancelled,  // an empty name was typed
  kNoName,     // the remembered slot was empty (" No Input File " shown)
};

struct FileServiceState {
  uint16_t handle = 0;
  bool open = false;
  uint16_t last_result = 0;  // code of the last file operation, 0 = success
  uint32_t file_size = 0;    // size of the file opened last
  uint32_t free_space = 0;   // free bytes found by the last free-space check
  // The open file was created: it is written under `temporary_name`, and
  // close() puts it in place under `target_name`.
  bool created = false;
  bool write_failed = false;  // a write to the open file failed
  char target_name[kNameBytes] = {};
  char temporary_name[kNameBytes + 16] = {};
};
FileServiceState& file_service_state();

// Last result, file size and free space, as the callers ask for them.
uint16_t last_file_result();
uint32_t open_file_size();
uint32_t disk_free_space();

// ---- messages ---------------------------------------------------------------------
// The "$"-ended, 36-character text of `code`; codes without a text (0, 14,
// 19 and everything above 23) give the blank text.
const char* file_message_text(uint16_t code);
// Shows the text of a non-zero `code` on the top line at the input column in
// yellow. Every code but 2 is followed by the error beep and a wait for one
// key (DOS console input without echo), which is returned; code 2 (a missing
// file, the normal outcome of typing a new name) has neither, and is not
// shown at all while the start-up quiet flag is set. 0 when no key was read
// or the key was an extended one.
uint8_t show_file_message(uint16_t code);
// Records `code` as the last result and shows it. Returns `code`.
uint16_t report_file_result(uint16_t code);

// ---- opening and creating --------------------------------------------------------
// Reads a name (read_name) and opens it for reading, taking the file size.
// Opened files are only read (writes go through the creates), so a file
// without write permission opens.
Outcome open_with_prompt();
// Copies `name` to the current name and opens it.
bool open_named(const char* name);
// Opens the current name.
bool open_current();

// Reads a name; when the file exists asks "File Exists. Overwrite (Y/N)? :"
// (any key but y or Y fails without a message; a read-only file is refused
// with "Access Denied" before the question); checks that `required_bytes`
// are free (too little space shows code 20 and asks for a name again); then
// creates it. A file to be replaced is not counted as free: it stays until
// its replacement is complete.
Outcome create_with_prompt(uint32_t required_bytes);
// Creates the current name, replacing an existing file without asking. While
// the free space is too small it shows code 20 and checks again after each
// key; Escape at that wait gives up and fails the command.
bool create_for_current_name(uint32_t required_bytes);
// As create_for_current_name with the name taken from `slot`; kNoName when
// the slot is empty.
Outcome create_for_remembered_name(NameSlot slot, uint32_t required_bytes);

// Free space of the disk that holds the current name's directory ("b:..." is
// drive B, a name without a drive letter the default drive; the directory
// part is taken relative to the current directory) into disk_free_space();
// false with code 23 shown when the drive does not exist.
bool check_free_space();

// ---- transfers -------------------------------------------------------------------------
// Reads or writes exactly `count` bytes of the open file. A 16-bit count is
// one DOS call; a 32-bit count is split into 32,768-byte calls and the rest.
// A call that moves fewer bytes than asked fails with code 21 (read) or 22
// (write).
bool read(void* buffer, uint16_t count);
bool write(const void* buffer, uint16_t count);
bool read_long(void* buffer, uint32_t count);
bool write_long(const void* buffer, uint32_t count);

// Closes the open file. A created file is flushed to the disk, closed and
// put in place of the old file of its name in one step, but only when every
// write succeeded; a failed flush or close shows "Writing Error" ("Not
// Enough Disk Space" for a full disk), a refused replacement its DOS code.
// On every failure the temporary file is deleted and the old file kept (the
// result is then false). Call it before changing back.
bool close();
// Closes the open file after the caller's own failure: a created file is
// deleted, leaving the old file as it was.
void abandon();

// Opens the current name, reads the whole file (at most 65,535 bytes) into
// `buffer`, which must hold the file or 65,535 bytes, and closes it. `*size`
// is the number of bytes read.
bool read_whole_file(uint8_t* buffer, uint16_t* size);

// Deletes the file of the current name.
bool delete_current();

}  // namespace files

#include "files/file_services.h"

#include <cstring>

#include "files/directory_switch.h"
#include "config/configuration_area.h"
#include "display/screen_services.h"
#include "platform/dos.h"
#include "shell/messages.h"

namespace files {
namespace {

constexpr uint8_t kQuestionColour = 7;
constexpr uint8_t kNoInputColour = 14;
constexpr uint16_t kNormalAttributes = 0;
constexpr uint8_t kEscape = 27;
constexpr uint32_t kLongTransferChunk = 32768;
constexpr uint16_t kWholeFileLimit = 0xFFFF;

const char kOverwriteQuestion[] = "File Exists. Overwrite (Y/N)? :$";
const char kNoInputFile[] = " No Input File $";

// A replacement is written under this name in the target's directory; the
// second name serves when the target itself has the first one.
const char kTemporaryName[] = "PCBSAVE.$$$";
const char kOtherTemporaryName[] = "PCBSAVE2.$$$";

FileServiceState& state() { return file_service_state(); }

// Records and shows `code`; true when it is a failure.
bool failed(uint16_t code) { return report_file_result(code) != 0; }

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

bool same_name(const char* a, const char* b) {
  while (*a && *b && ascii_upper(*a) == ascii_upper(*b)) ++a, ++b;
  return *a == 0 && *b == 0;
}

// The temporary name beside `target`: the same drive and directory part.
void make_temporary_name(const char* target, char* out) {
  int cut = 0;
  for (int i = 0; target[i] != 0; ++i) {
    if (target[i] == '\\' || target[i] == '/' || target[i] == ':') cut = i + 1;
  }
  std::memcpy(out, target, size_t(cut));
  std::strcpy(out + cut,
              same_name(target + cut, kTemporaryName) ? kOtherTemporaryName : kTemporaryName);
}

// Opens the current name with `access`, taking its size.
bool open_current_for(uint8_t access) {
  if (state().open) abandon();
  FileServiceState& s = state();
  uint16_t handle = 0;
  if (failed(dos::open(file_names().current, access, &handle))) return false;
  uint32_t end = 0;
  if (failed(dos::seek(handle, dos::kFromEnd, 0, &end)) ||
      failed(dos::seek(handle, dos::kFromStart, 0, nullptr))) {
    dos::close(handle);
    return false;
  }
  s.handle = handle;
  s.open = true;
  s.created = false;
  s.write_failed = false;
  s.file_size = end;
  return true;
}

// True when the last free-space check found `required` bytes.
bool enough_space(uint32_t required) { return state().free_space >= required; }

// Creates the temporary file beside the current name; close() puts it in
// place. An existing read-only file of the name is refused first, with
// "Access Denied", before anything is written.
bool create_current() {
  if (state().open) abandon();
  FileServiceState& s = state();
  const char* name = file_names().current;
  s.created = false;
  s.write_failed = false;
  uint16_t attributes = 0;
  if (dos::get_attributes(name, &attributes) == dos::kOk &&
      (attributes & (dos::kAttributeReadOnly | dos::kAttributeDirectory))) {
    report_file_result(dos::kAccessDenied);
    return false;
  }
  std::memcpy(s.target_name, name, kNameBytes);
  make_temporary_name(name, s.temporary_name);
  uint16_t handle = 0;
  if (failed(dos::create(s.temporary_name, kNormalAttributes, &handle))) return false;
  s.handle = handle;
  s.open = true;
  s.created = true;
  s.file_size = 0;
  return true;
}

}  // namespace

FileServiceState& file_service_state() {
  static FileServiceState s;
  return s;
}

uint16_t last_file_result() { return state().last_result; }
uint32_t open_file_size() { return state().file_size; }
uint32_t disk_free_space() { return state().free_space; }

// ---- directories ----------------------------------------------------------------

uint16_t change_to_directory(DirectoryKind kind) {
  static constexpr config::Field kFields[] = {config::kDriverDirectory, config::kModuleDirectory,
                                              config::kDesignDirectory, config::kStrategyDirectory,
                                              config::kNetDirectory};
  char path[81] = {};
  if (uint8_t* area = config::configuration_area()) {
    config::ConfigurationArea(area).copy_text(kFields[kind], path);
  }
  // A directory that cannot be made current is recorded but not shown: the
  // file operations that follow then report their own failure.
  const uint16_t code = change_to_directory(path);
  state().last_result = code;
  return code;
}

DirectoryScope::~DirectoryScope() { change_back(); }

// ---- opening ----------------------------------------------------------------------

bool open_current() { return open_current_for(dos::kRead); }

bool open_named(const char* name) {
  set_current_name(name);
  return open_current();
}

Outcome open_with_prompt() {
  if (!read_name()) return kCancelled;
  return open_current() ? kSucceeded : kFailed;
}

// ---- creating ---------------------------------------------------------------------

bool check_free_space() {
  // The drive is the letter before ":" when the name's second character is
  // ":", else the default drive; free_space_for_file refuses a drive that
  // does not exist and asks the disk of the name's own directory.
  const char* name = file_names().current;
  uint16_t sectors_per_cluster = 0, free_clusters = 0, bytes_per_sector = 0, total_clusters = 0;
  if (dos::free_space_for_file(name, &sectors_per_cluster, &free_clusters, &bytes_per_sector,
                               &total_clusters) != dos::kOk) {
    report_file_result(kInvalidSpaceDrive);
    return false;
  }
  state().free_space = uint32_t(sectors_per_cluster) * bytes_per_sector * free_clusters;
  state().last_result = 0;
  return true;
}

Outcome create_with_prompt(uint32_t required_bytes) {
  for (;;) {
    if (!read_name()) return kCancelled;
    // The existence test is an open for reading and writing, as for a file
    // about to be replaced: a new name shows "File Not Found - New File" and
    // goes on; a read-only file shows "Access Denied"; any other failure has
    // been shown too and ends the command.
    if (open_current_for(dos::kReadWrite)) {
      dos::close(state().handle);
      state().open = false;
      screen::draw_string(kOverwriteQuestion, shell::message_state().input_column, 0,
                          kQuestionColour, 0, 0);
      const uint8_t answer = dos::read_char_no_echo();
      if (answer == 0) dos::read_char_no_echo();  // the second half of an extended key
      if (answer != 'y' && answer != 'Y') return kFailed;
    } else if (last_file_result() != dos::kFileNotFound) {
      return kFailed;
    }
    if (!check_free_space()) return kFailed;
    if (!enough_space(required_bytes)) {
      // Back to the name, so that the user can choose another drive; the
      // existing file is untouched.
      report_file_result(kNotEnoughDiskSpace);
      continue;
    }
    return create_current() ? kSucceeded : kFailed;
  }
}

bool create_for_current_name(uint32_t required_bytes) {
  for (;;) {
    // Looked at again on every round: the user may have changed disks.
    if (!check_free_space()) return false;
    if (enough_space(required_bytes)) return create_current();
    // Too little space: any key checks again (the user may change disks
    // meanwhile); Escape gives up, which fails the command just as a drive
    // that does not exist does, with code 20 as the last result.
    state().last_result = kNotEnoughDiskSpace;
    if (show_file_message(kNotEnoughDiskSpace) == kEscape) return false;
  }
}

Outcome create_for_remembered_name(NameSlot slot, uint32_t required_bytes) {
  if (!recall_name(slot)) {
    screen::draw_string(kNoInputFile, 0, 0, kNoInputColour, 0, 0);
    return kNoName;
  }
  return create_for_current_name(required_bytes) ? kSucceeded : kFailed;
}

// ---- transfers ----------------------------------------------------------------------

bool read(void* buffer, uint16_t count) {
  if (!state().open) return !failed(dos::kInvalidHandle);
  uint16_t moved = 0;
  if (failed(dos::read(state().handle, buffer, count, &moved))) return false;
  if (moved != count) return !failed(kReadingError);
  return true;
}

bool write(const void* buffer, uint16_t count) {
  FileServiceState& s = state();
  if (!s.open) return !failed(dos::kInvalidHandle);
  uint16_t moved = 0;
  uint16_t code = dos::write(s.handle, buffer, count, &moved);
  if (code == 0 && moved != count) code = kWritingError;
  if (code != 0) {
    s.write_failed = true;
    report_file_result(code);
    return false;
  }
  s.last_result = 0;
  return true;
}

bool read_long(void* buffer, uint32_t count) {
  uint8_t* at = static_cast<uint8_t*>(buffer);
  while (count > 0) {
    const uint16_t part = uint16_t(count > kLongTransferChunk ? kLongTransferChunk : count);
    if (!read(at, part)) return false;
    at += part;
    count -= part;
  }
  return true;
}

bool write_long(const void* buffer, uint32_t count) {
  const uint8_t* at = static_cast<const uint8_t*>(buffer);
  while (count > 0) {
    const uint16_t part = uint16_t(count > kLongTransferChunk ? kLongTransferChunk : count);
    if (!write(at, part)) return false;
    at += part;
    count -= part;
  }
  return true;
}

// ---- closing ----------------------------------------------------------------------------

bool close() {
  FileServiceState& s = state();
  // Callers close on every path, also after an open that failed.
  if (!s.open) return true;
  s.open = false;
  if (!s.created) return !failed(dos::close(s.handle));
  s.created = false;
  if (s.write_failed) {
    // The failed write has been shown; the old file stays.
    dos::close(s.handle);
    dos::remove(s.temporary_name);
    return false;
  }
  // The new file counts as saved only once it is on the disk: a flush or a
  // close that fails is a failed save.
  uint16_t code = dos::commit(s.handle);
  const uint16_t closed = dos::close(s.handle);
  if (code == dos::kOk) code = closed;
  if (code == dos::kOk) {
    code = dos::replace_file(s.temporary_name, s.target_name);
  } else if (code != dos::kInsufficientDiskSpace) {
    code = kWritingError;  // a full disk keeps its own message
  }
  if (code == dos::kOk) return true;
  // Without the replacement the temporary file goes and the old file keeps
  // its name. After a failed directory flush the new file is in place
  // already (the delete finds nothing), but it may not last a crash, so the
  // save still counts as failed.
  dos::remove(s.temporary_name);
  report_file_result(code);
  return false;
}

void abandon() {
  FileServiceState& s = state();
  if (!s.open) return;
  s.open = false;
  dos::close(s.handle);
  if (s.created) dos::remove(s.temporary_name);
  s.created = false;
}

// ---- whole files and deleting ----------------------------------------------------

bool read_whole_file(uint8_t* buffer, uint16_t* size) {
  *size = 0;
  if (!open_current()) return false;
  const uint32_t length = open_file_size();
  const uint16_t count = uint16_t(length > kWholeFileLimit ? kWholeFileLimit : length);
  const bool done = read(buffer, count);
  const bool closed = close();
  if (!done || !closed) return false;
  *size = count;
  return true;
}

bool delete_current() { return !failed(dos::remove(file_names().current)); }

}  // namespace files

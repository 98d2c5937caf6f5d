#pragma once
// DOS services (interrupt 21 hex) as the editor uses them, on the host.
//
// Every call returns the DOS error code (0 = success) the way the DOS
// function reports it in AX with carry set. Host errors are mapped to the
// codes 1..18. Paths use DOS syntax: backslashes, an optional drive letter
// ("C:"); drive C: is the host's root directory, and a file or directory
// name matches an existing host entry without regard to case.
#include <cstdint>

#include "platform/far.h"

namespace dos {

enum Error : uint16_t {
  kOk = 0,
  kInvalidFunction = 1,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kMemoryBlocksDestroyed = 7,
  kInsufficientMemory = 8,
  kInvalidBlockAddress = 9,
  kInvalidEnvironment = 10,
  kInvalidFormat = 11,
  kInvalidAccessCode = 12,
  kInvalidData = 13,
  kInvalidDrive = 15,
  kRemovingCurrentDirectory = 16,
  kNotSameDevice = 17,
  kNoMoreFiles = 18,
  // Extended error 27 hex of DOS 4: the disk is full (a create or a flush
  // found no room). Writes that run out of room are short writes instead.
  kInsufficientDiskSpace = 39,
  // Extended error 1D hex: the disk did not take what was written (a flush
  // of a directory that failed).
  kWriteFault = 29,
};

// ---- memory (paragraphs of 16 bytes) ----------------------------------------
// Allocate: on success *segment is the new block; on kInsufficientMemory
// *largest is the largest free block.
uint16_t allocate(uint16_t paragraphs, uint16_t* segment, uint16_t* largest);
// Resize a block in place; on kInsufficientMemory *largest is the most it can grow to.
uint16_t resize(uint16_t segment, uint16_t paragraphs, uint16_t* largest);
uint16_t free_block(uint16_t segment);
// Segment of the running program's prefix (the block that holds the program).
uint16_t psp_segment();
// The command tail of the program prefix: length byte at 80 hex, text from 81 hex.
const uint8_t* command_tail();

// ---- program files ---------------------------------------------------------------
// Load-overlay: loads the program file `path` without running it, relocated to
// `segment` (a block the caller allocated). Its start routine becomes the far
// entry segment:0. kFileNotFound / kPathNotFound for a missing file,
// kInvalidFormat for a file that is not a loadable program.
uint16_t load_overlay(const char* path, uint16_t segment);
// Load-and-execute: runs `program` with `tail` and waits for it. The command
// interpreter ("\command.com") is the user's shell, run in the terminal that
// started the editor; without a terminal it fails with kFileNotFound.
uint16_t exec(const char* program, const char* tail);
// Ends the process with `code` (function 4C hex).
[[noreturn]] void exit(uint8_t code);

// ---- console ---------------------------------------------------------------------
void print_string(const char* dollar_ended);          // function 09
uint8_t read_char_no_echo();                          // function 08 (waits)
uint8_t flush_and_read_no_echo();                     // function 0C with 08
void set_ctrl_break(bool on);                         // function 33 hex
bool ctrl_break();

// ---- files -----------------------------------------------------------------------
enum Access : uint8_t { kRead = 0, kWrite = 1, kReadWrite = 2 };
enum SeekOrigin : uint8_t { kFromStart = 0, kFromCurrent = 1, kFromEnd = 2 };
constexpr uint16_t kStdin = 0, kStdout = 1, kStderr = 2;

// Creates (or truncates) `name`; kAccessDenied for an existing read-only file.
uint16_t create(const char* name, uint16_t attributes, uint16_t* handle);
// Opens an existing file. kRead opens it for reading only, so a read-only
// file opens; kWrite and kReadWrite refuse a read-only file with
// kAccessDenied, as DOS does whatever the host's permissions.
uint16_t open(const char* name, uint8_t access, uint16_t* handle);
// Closes the handle; a failure of the host's close (data that could not be
// written) is reported, but the handle is free either way.
uint16_t close(uint16_t handle);
// Commit file (function 68 hex): everything written to the handle is on the
// disk when it returns kOk.
uint16_t commit(uint16_t handle);
uint16_t read(uint16_t handle, void* buffer, uint16_t count, uint16_t* transferred);
// Writing to handle 1 or 2 goes to the console (text screen and standard output).
uint16_t write(uint16_t handle, const void* buffer, uint16_t count, uint16_t* transferred);
uint16_t seek(uint16_t handle, uint8_t origin, int32_t offset, uint32_t* position);
uint16_t remove(const char* name);
// DOS rename: never over an existing file (kAccessDenied).
uint16_t rename(const char* from, const char* to);
// Puts the file `from` in place of `to` in one step, the host's atomic
// replace: at every moment `to` names either the old file or the new one.
// `to` need not exist. The directory is flushed to the disk afterwards;
// kWriteFault when that flush fails (the new file is then in place, but may
// not last).
// kAccessDenied when `to` is a directory or a read-only file (its old file
// stays), kNotSameDevice when the two are on different drives.
uint16_t replace_file(const char* from, const char* to);
// Attributes of an existing file or directory (function 43 hex, get):
// read-only 01, directory 10, archive 20 hex.
constexpr uint16_t kAttributeReadOnly = 0x01;
constexpr uint16_t kAttributeDirectory = 0x10;
constexpr uint16_t kAttributeArchive = 0x20;
uint16_t get_attributes(const char* name, uint16_t* attributes);

// ---- directories -----------------------------------------------------------------
// Current directory of `drive` (0 = default, 3 = C:) without drive letter and
// without leading backslash, at most 63 characters, zero-ended.
uint16_t get_current_directory(uint8_t drive, char out[64]);
uint16_t change_directory(const char* path);
// Disk transfer area of find first / find next (layout of the DOS DTA).
struct FindData {
  uint8_t reserved[21];
  uint8_t attribute;
  uint16_t time;
  uint16_t date;
  uint32_t size;
  char name[13];
};
uint16_t find_first(const char* pattern, uint16_t attributes, FindData* dta);
uint16_t find_next(FindData* dta);
uint8_t default_drive();  // 1 = A:, 3 = C:
// Free space of `drive` (0 = default): kInvalidDrive for a drive that does not exist.
uint16_t free_space(uint8_t drive, uint16_t* sectors_per_cluster, uint16_t* free_clusters,
                    uint16_t* bytes_per_sector, uint16_t* total_clusters);
// The same figures for the disk that holds the directory of the file `name`
// (its drive letter, or the default drive, and its directory part, relative
// to the current directory): on the host that directory may be on another
// file system than the drive's root. kInvalidDrive for a drive that does not
// exist; a directory that does not exist gives the figures of the drive.
uint16_t free_space_for_file(const char* name, uint16_t* sectors_per_cluster,
                             uint16_t* free_clusters, uint16_t* bytes_per_sector,
                             uint16_t* total_clusters);

// ---- clock -------------------------------------------------------------------------
struct Date { uint16_t year; uint8_t month, day, weekday; };
struct Time { uint8_t hour, minute, second, hundredths; };
Date get_date();
Time get_time();

// ---- interrupt vectors -------------------------------------------------------------
// Vector 33 hex is a mouse driver entry when a mouse is present and 0000:0000
// otherwise. Vector 1C hex is called 18.2 times a second (the timer tick); a
// program that hooks it chains to the previous value with far_call.
FarPtr get_vector(uint8_t number);
void set_vector(uint8_t number, FarPtr handler);

}  // namespace dos

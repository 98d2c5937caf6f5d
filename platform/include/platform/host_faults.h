#pragma once
// Planned failures of the machine's host calls, for tests: a test makes,
// say, the third write of a save fail with ENOSPC and then looks at what the
// program shows and what is left on the disk. A planned failure acts as if
// the host had returned -1 with that errno; nothing is done on the host.
//
// A test may also watch the host calls of the file services: the observer
// is called before each of them, so the test can look at the disk at every
// step of a save.
#include <cstdint>

namespace host_faults {

enum class Call : uint8_t {
  kCreate,           // making a file (DOS create)
  kOpen,             // opening an existing file
  kWrite,            // writing to an open file
  kCommit,           // flushing an open file to the disk
  kClose,            // closing a file
  kReplace,          // putting a file in place of another in one step
  kDirectoryCommit,  // flushing a directory after a replacement
  kRemove,           // deleting a file
  kRename,           // renaming a file (never over another)
};
constexpr int kCallKinds = 9;

// The `nth` coming call of `call` (1 = the very next) fails with the host
// error `host_errno`; the calls before it succeed. One plan per kind of call.
void fail(Call call, int nth, int host_errno);
// Called before every host call of the file services with its kind;
// nullptr stops watching.
using Observer = void (*)(Call call);
void watch(Observer observer);
// Forgets every plan and the observer.
void clear();

}  // namespace host_faults

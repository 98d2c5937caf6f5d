// Programs: load-overlay (a program file becomes reachable code in a block),
// load-and-execute (the command interpreter is the user's shell) and exit.
#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dos_paths.h"
#include "internal.h"
#include "platform/dos.h"
#include "platform/program_file.h"
#include "platform/program_image.h"

namespace dos {
namespace {

// Host libraries stay loaded for the whole run: far entries of a freed block
// are forgotten, but code that another program still points at must not
// vanish under it.
std::vector<void*>& loaded_libraries() {
  static std::vector<void*> handles;
  return handles;
}

// Program files are small; anything larger is not one of ours.
constexpr long kLargestProgramFileBytes = 64L << 20;

// True when the file at `path` is one of our program files: a shared
// object of this host that exports the start routine. Only its bytes are
// read; none of its code runs.
bool is_program_file(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::vector<uint8_t> bytes;
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  if (size > 0 && size <= kLargestProgramFileBytes && std::fseek(f, 0, SEEK_SET) == 0) {
    bytes.resize(size_t(size));
    if (std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) bytes.clear();
  }
  std::fclose(f);
  return program_image::exports_function(bytes, PCB_START_SYMBOL);
}

bool is_command_interpreter(const char* program) {
  std::string name = program ? program : "";
  if (name.size() >= 2 && name[1] == ':') name.erase(0, 2);
  for (char& c : name) {
    if (c == '/') c = '\\';
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return name == "\\command.com";
}

std::vector<std::string> split_tail(const char* tail) {
  std::vector<std::string> words;
  std::string word;
  for (const char* p = tail ? tail : "";; ++p) {
    if (*p == '\0' || *p == ' ' || *p == '\t' || *p == '\r') {
      if (!word.empty()) words.push_back(word);
      word.clear();
      if (*p == '\0' || *p == '\r') break;
    } else {
      word += *p;
    }
  }
  return words;
}

// Runs `argv` in the current directory of drive C: and waits for it; the
// editor ignores the terminal's interrupt keys meanwhile, as a shell does.
uint16_t run_and_wait(const std::vector<std::string>& argv) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const std::string dir = host::host_path(host::current_directory());

  struct sigaction ignore = {};
  struct sigaction old_int = {};
  struct sigaction old_quit = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &old_int);
  sigaction(SIGQUIT, &ignore, &old_quit);

  const pid_t child = ::fork();
  if (child == 0) {
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    if (::chdir(dir.c_str()) != 0) _exit(127);
    ::execv(args[0], args.data());
    _exit(127);
  }
  uint16_t result = kOk;
  if (child < 0) {
    result = kInsufficientMemory;
  } else {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }
  sigaction(SIGINT, &old_int, nullptr);
  sigaction(SIGQUIT, &old_quit, nullptr);
  return result;
}

}  // namespace

uint16_t load_overlay(const char* path, uint16_t segment) {
  const host::Resolved file = host::resolve(path, host::Lookup::kExisting, kPathNotFound);
  if (file.error) return file.error;
  if (file.is_directory) return kAccessDenied;
  if (::access(file.host.c_str(), R_OK) != 0) return kAccessDenied;
  // Only a file recognised as one of ours is handed to the host loader,
  // which runs a shared object's constructors as it opens it.
  if (!is_program_file(file.host)) return kInvalidFormat;
  void* library = ::dlopen(file.host.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return kInvalidFormat;
  auto start = reinterpret_cast<FarProc>(::dlsym(library, PCB_START_SYMBOL));
  if (!start) {
    ::dlclose(library);
    return kInvalidFormat;
  }
  loaded_libraries().push_back(library);
  register_far_proc(FarPtr{0, segment}, start);
  return kOk;
}

uint16_t exec(const char* program, const char* tail) {
  if (is_command_interpreter(program)) {
    // The command interpreter is the user's shell, in the terminal the
    // editor was started from; without a terminal there is none to run.
    if (!::isatty(STDIN_FILENO)) return kFileNotFound;
    const char* shell = std::getenv("SHELL");
    std::string path = (shell && *shell) ? shell : "/bin/sh";
    if (::access(path.c_str(), X_OK) != 0) path = "/bin/sh";
    if (::access(path.c_str(), X_OK) != 0) return kFileNotFound;
    return run_and_wait({path});
  }
  const host::Resolved file = host::resolve(program, host::Lookup::kExisting, kPathNotFound);
  if (file.error) return file.error;
  if (file.is_directory) return kAccessDenied;
  if (::access(file.host.c_str(), X_OK) != 0) return kAccessDenied;
  std::vector<std::string> argv{file.host};
  for (std::string& word : split_tail(tail)) argv.push_back(std::move(word));
  return run_and_wait(argv);
}

void exit(uint8_t code) { machine::finish(code); }

}  // namespace dos

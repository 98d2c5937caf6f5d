// The machine as a whole: command-line options, building a fresh machine,
// the events log, screenshots and the end of a run.
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "../headless/headless_front_end.h"
#include "../sdl/window_front_end.h"
#include "internal.h"
#include "key_script.h"
#include "platform/bios.h"
#include "platform/ega.h"
#include "png_writer.h"
#include "text_screen.h"

namespace machine {
namespace {

// State of the one machine in the process. It owns the front end and the events file; events is
// null while nothing is logged.
struct Machine {
  Options options;
  std::unique_ptr<FrontEnd> front_end;
  std::FILE* events = nullptr;
};

Machine& the_machine() {
  static Machine m;
  return m;
}

// Appends to *text instead of replacing it, so several --keys and --keys-file options join up in
// command-line order. An empty file counts as read.
bool read_file(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  *text += content.str();
  return true;
}

// Clearing the pointer makes a second call do nothing and keeps log_event() from writing to a
// closed file.
void close_events() {
  Machine& m = the_machine();
  if (m.events) std::fclose(m.events);
  m.events = nullptr;
}

// Joined as DOS builds the tail: a blank before every word.
std::string command_tail(const std::vector<std::string>& words) {
  // {"a", "b"} gives " a b", and no words give an empty tail.
  std::string tail;
  for (const std::string& word : words) tail += " " + word;
  return tail;
}

}  // namespace

// Refers to the live options, which start() replaces. After a failed window start, headless reads
// true here even if it was not asked for.
const Options& options() { return the_machine().options; }
// Null before start() and again once finish() has dropped the front end, so callers have to test
// it. The machine keeps ownership.
FrontEnd* front_end() { return the_machine().front_end.get(); }

// Collects into a local copy and stores it in *out at the very end, so a failed parse leaves the
// caller's options as they were.
bool parse_options(int argc, char** argv, Options* out) {
  Options parsed;
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // rfind() at position 0 tests for the prefix, so a word with a single dash belongs to the
    // program's tail. Tail words do not end the options: in "a --headless b" the tail is "a" and
    // "b". After a bare "--" even words with two dashes go to the tail.
    if (options_ended || arg.rfind("--", 0) != 0) {
      parsed.tail.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_ended = true;
      continue;
    }
    // "--com1" .. "--com4", "--lpt1" .. "--lpt4": the port's host path.
    std::string* port = nullptr;
    // The length test comes first so that arg[5] exists. The digit becomes an index from 0:
    // "--com3" selects com[2].
    if (arg.size() == 6 && arg[5] >= '1' && arg[5] <= '4') {
      if (arg.compare(0, 5, "--com") == 0) port = &parsed.com[arg[5] - '1'];
      if (arg.compare(0, 5, "--lpt") == 0) port = &parsed.lpt[arg[5] - '1'];
    }
    const bool takes_value = port != nullptr || arg == "--keys" || arg == "--keys-file" ||
                             arg == "--screenshot" || arg == "--events";
    // Tested once, ahead of the branches, so that each argv[++i] below stays inside the array. The
    // value itself is taken as it is, even if it begins with "--".
    if (takes_value && i + 1 >= argc) {
      std::fprintf(stderr, "option %s needs a value\n", arg.c_str());
      return false;
    }
    if (port != nullptr) {
      *port = argv[++i];
    } else if (arg == "--headless") {
      parsed.headless = true;
    } else if (arg == "--no-mouse") {
      parsed.mouse = false;
    } else if (arg == "--keys") {
      parsed.keys += argv[++i];
    } else if (arg == "--keys-file") {
      const std::string path = argv[++i];
      if (!read_file(path, &parsed.keys)) {
        std::fprintf(stderr, "cannot read key file %s\n", path.c_str());
        return false;
      }
    } else if (arg == "--screenshot") {
      parsed.screenshot = argv[++i];
    } else if (arg == "--events") {
      parsed.events = argv[++i];
    } else {
      std::fprintf(stderr, "unknown option %s\n", arg.c_str());
      return false;
    }
  }
  *out = parsed;
  return true;
}

// Can be called again for a fresh run: the old front end and events file go first, then the
// options are replaced, then each part of the machine is reset. The new front end is made last,
// when the reset state is in place.
void start(const Options& opts) {
  Machine& m = the_machine();
  m.front_end.reset();
  close_events();
  m.options = opts;
  if (!opts.events.empty()) {
    // Mode "w" empties an existing log. If the open fails, events stays null, log_event() does
    // nothing and the run goes on.
    m.events = std::fopen(opts.events.c_str(), "w");
    if (!m.events) std::fprintf(stderr, "cannot write events file %s\n", opts.events.c_str());
  }

  dos::detail::reset_memory();
  dos::detail::set_command_tail(command_tail(opts.tail));
  dos::detail::reset_vectors(opts.mouse);

  bios::detail::flush_buffer();
  bios::detail::reset_video();
  mouse::detail::reset_state(opts.mouse);
  speaker::detail::reset();
  ega::reset();
  key_script::load(opts.keys);
  clear_close_request();
  host_faults::clear();

  if (!opts.headless) {
    m.front_end = make_window_front_end();
    if (!m.front_end) {
      std::fprintf(stderr, "no window: running without one\n");
      // Records the fallback in the machine's own copy; the caller's opts do not change. The
      // headless front end is then made below because front_end is still null.
      m.options.headless = true;
    }
  }
  if (!m.front_end) m.front_end = make_headless_front_end();
}

void log_event(const std::string& line) {
  Machine& m = the_machine();
  if (!m.events) return;
  std::fprintf(m.events, "%s\n", line.c_str());
  // Flushed line by line, so the events so far are in the file even if the process ends abruptly.
  std::fflush(m.events);
}

bool write_screenshot(const std::string& path) {
  // One byte per pixel, holding a palette index. The palette below has 16 entries, so the indices
  // have to stay within 0 to 15.
  std::vector<uint8_t> colours(size_t(ega::kWidth) * ega::kHeight);
  text_screen::render_visible_screen(colours.data());
  std::vector<uint32_t> palette;
  for (uint8_t c = 0; c < 16; ++c) palette.push_back(ega::palette_rgb(c));
  return png::write_indexed(path, ega::kWidth, ega::kHeight, colours.data(), palette);
}

void render_frame(uint32_t* argb) { text_screen::render_visible_frame(argb); }

// Ends the process and does not return. The screenshot comes first, while the machine is still
// whole; a failure there is reported but leaves the exit code alone.
void finish(int code) {
  Machine& m = the_machine();
  std::fflush(stdout);
  if (!m.options.screenshot.empty() && !write_screenshot(m.options.screenshot))
    std::fprintf(stderr, "cannot write screenshot %s\n", m.options.screenshot.c_str());
  // Has to come before close_events(), since log_event() drops lines once the file is closed.
  log_event("exit " + std::to_string(code));
  close_events();
  dos::detail::close_all_files();
  // std::exit() does not unwind the stack but does destroy statics, the_machine() among them.
  // Dropping the front end here ends it before that teardown begins.
  m.front_end.reset();
  std::exit(code);
}

}  // namespace machine

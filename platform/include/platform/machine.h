#pragma once
// The machine as a whole: options, front end, and the end of a run.
//
//   pcbedit [machine options] [--] [command tail]
//
// Machine options begin with "--" and are taken off before the DOS command
// tail is built from the rest:
//   --headless           no window, no sound
//   --keys TEXT          keystrokes, written as in a macro body
//   --keys-file FILE     the same from a file
//   --screenshot FILE    PNG of the screen when the run ends
//   --events FILE        one line per tone, video-mode change and the exit
//   --no-mouse           no mouse driver
//   --com1 .. --com4 PATH, --lpt1 .. --lpt4 PATH
//                        the host file or device that a DOS open or create of
//                        the device name "com1" ... "lpt4" reaches (plotting
//                        to a serial or parallel port); an unset device
//                        cannot be opened (Access Denied)
#include <cstdint>
#include <string>
#include <vector>

namespace machine {

struct Options {
  bool headless = false;
  bool mouse = true;
  std::string keys;         // key script text
  std::string screenshot;   // PNG written at the end of the run
  std::string events;       // events log
  std::vector<std::string> tail;  // the DOS command tail, word by word
  std::string com[4];  // host paths of the serial ports com1 .. com4
  std::string lpt[4];  // host paths of the parallel ports lpt1 .. lpt4
};

// Splits argv into machine options and the command tail; false (with a
// message on stderr) for an unknown option or a missing value.
bool parse_options(int argc, char** argv, Options* options);

// Builds the machine: conventional memory with the program prefix (command
// tail), vectors, keyboard, mouse, speaker, EGA, and the front end. Safe to
// call again (tests): the previous machine is torn down first.
void start(const Options& options);

// The program has nothing to do until input arrives. In the window this
// waits briefly for an event (so an idle program uses almost no CPU);
// headless, with the key script used up, it ends the run with status 0.
void wait_for_input();

// Writes the screen (graphics or text mode) as a PNG.
bool write_screenshot(const std::string& path);
// The picture the window shows of the screen: 640 x 350 pixels, row by row,
// as 0xFFRRGGBB in the standard palette.
void render_frame(uint32_t* argb);

// Appends one line to the events log (if one is kept).
void log_event(const std::string& line);

// Set by the window front end when the user closes the window; the program
// asks and clears it. Never set headless.
bool close_requested();
void clear_close_request();

}  // namespace machine

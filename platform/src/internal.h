#pragma once
// Shared between the parts of the machine; not seen outside platform/.
#include <cstdint>
#include <string>

#include "platform/host_faults.h"
#include "platform/machine.h"

namespace machine {

// A front end shows the screen and gathers host input. The window and the
// headless front end are interchangeable.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Takes pending host events: keys into the keyboard buffer, mouse motion
  // and buttons into the mouse driver, a close request.
  virtual void pump() = 0;
  // Shows the screen if it changed since the last present.
  virtual void present() = 0;
  // Waits up to `ms` milliseconds for a host event (no wait headless).
  virtual void wait(int ms) = 0;
  // Speaker gate: a square wave of 1,193,182 / divisor Hz while on.
  virtual void speaker(bool on, uint16_t divisor) = 0;
  virtual void delay_unit() = 0;
  // Moves the host pointer to an EGA pixel (the program set the mouse position).
  virtual void warp_pointer(int x, int y) = 0;
};

const Options& options();
FrontEnd* front_end();

// Called at every look at the input (keyboard check or read, mouse read,
// console input): pumps the front end, feeds the next script item when the
// keyboard buffer is empty, delivers timer ticks, presents the screen.
void poll_input();
// The same for a check for an interruption during long work: the key script
// is not fed (scripted keys wait for the program to wait for input), except
// that a {@break} directive next in the script delivers the item after it.
void poll_for_interruption();
// The same for a look at the mouse: the script is not fed at all. The
// program looks at the keyboard first whenever it waits for input, and
// that look delivers the script's mouse items too.
void poll_for_mouse();
// True when the key script is used up (always true without a script).
bool script_done();
// Headless, script used up, and the program waits for input: ends the run.
void end_if_script_done();

// Writes the end of the run (screenshot, exit event) and ends the process.
[[noreturn]] void finish(int code);

// The window front end reports that the user closed the window.
void request_close();

}  // namespace machine

namespace bios::detail {
void push_key(uint16_t code);  // into the 16-key type-ahead buffer (dropped when full)
void push_script_key(uint16_t code);  // the same for a key of the key script
bool buffer_empty();
void flush_buffer();
uint8_t video_mode();
void reset_video();  // text mode, page 0, blank text screen; logs nothing
}  // namespace bios::detail

namespace speaker::detail {
// Timer channel 2 and the gate of port 61 hex, reached through port::out8/in8.
void reset();
void timer_mode(uint8_t mode);      // port 43 hex
void write_channel2(uint8_t value); // port 42 hex
uint8_t read_channel2();
void write_gate(uint8_t value);     // port 61 hex
uint8_t read_gate();
void count_delay_unit();            // a delay unit passed (counts while a tone sounds)
}  // namespace speaker::detail

namespace mouse::detail {
bool present();
void host_move(int x, int y);          // pointer at EGA pixel x, y
void host_button(int button, bool down);
void reset_state(bool present);
}  // namespace mouse::detail

namespace dos::detail {
// A fresh DOS: the arena with the program prefix block at 0800 hex owning
// `psp_paragraphs` (0 = all the rest of memory, as DOS gives a program at
// start), no far routines, no open files, drive C: rooted at the host's
// current directory. Call it first, then set_command_tail and reset_vectors.
void reset_memory(uint16_t psp_paragraphs = 0);
uint8_t* arena();              // the 640 KB of conventional memory
void forget_all_far_procs();
void reset_console();          // no extended key half-read
void set_command_tail(const std::string& tail);
void reset_vectors(bool mouse_present);
void deliver_ticks();  // runs the 1C hex chain once per elapsed tick
void close_all_files();
}  // namespace dos::detail

namespace host_faults::detail {
// Tells the observer about a coming host call of kind `call` and returns
// the errno it is planned to fail with, or 0 when it goes ahead.
int before(Call call);
}  // namespace host_faults::detail

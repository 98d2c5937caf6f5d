// Input events: every look at the keyboard, mouse or console pumps the front
// end, feeds the key script, delivers timer ticks and shows the screen.
#include <chrono>

#include "internal.h"
#include "key_script.h"
#include "platform/bios.h"
#include "platform/ega.h"
#include "text_screen.h"

namespace machine {
namespace {

// The screen is shown at most this often, however often the program looks.
constexpr auto kPresentInterval = std::chrono::milliseconds(16);
constexpr int kIdleWaitMs = 30;  // host events end the wait at once

struct InputState {
  bool screen_changed = true;
  std::chrono::steady_clock::time_point last_present{};
  bool close_requested = false;
};

InputState& input() {
  static InputState s;
  return s;
}

}  // namespace

namespace {

enum class ScriptFeed { kNext, kAtBreak, kNone };

// What every look at the input does; the script is fed as `feed` says.
void poll(ScriptFeed feed) {
  FrontEnd* fe = front_end();
  if (fe) fe->pump();
  if (bios::detail::buffer_empty()) {
    if (feed == ScriptFeed::kNext)
      key_script::feed();
    else if (feed == ScriptFeed::kAtBreak)
      key_script::feed_at_break();
  }
  dos::detail::deliver_ticks();
  if (!fe || options().headless) return;

  InputState& s = input();
  if (ega::take_dirty()) s.screen_changed = true;
  if (text_screen::take_changed()) s.screen_changed = true;
  const auto now = std::chrono::steady_clock::now();
  if (s.screen_changed && now - s.last_present >= kPresentInterval) {
    fe->present();
    s.screen_changed = false;
    s.last_present = now;
  }
}

}  // namespace

void poll_input() { poll(ScriptFeed::kNext); }

void poll_for_interruption() { poll(ScriptFeed::kAtBreak); }

void poll_for_mouse() { poll(ScriptFeed::kNone); }

bool script_done() { return key_script::done(); }

void end_if_script_done() {
  if (options().headless && script_done() && bios::detail::buffer_empty()) finish(0);
}

void wait_for_input() {
  poll_input();
  if (!bios::detail::buffer_empty()) return;
  if (options().headless) {
    end_if_script_done();
    return;
  }
  // A script still running in the window keeps going without a pause.
  if (!script_done()) return;
  if (FrontEnd* fe = front_end()) fe->wait(kIdleWaitMs);
}

bool close_requested() { return input().close_requested; }
void clear_close_request() { input().close_requested = false; }
void request_close() { input().close_requested = true; }

}  // namespace machine

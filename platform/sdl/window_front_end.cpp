/*
 * Shows the emulated EGA screen in an SDL window and feeds the host's keyboard, mouse and sound
 * into the machine. The factory at the end builds the front end and hands it out only once open()
 * has succeeded; the other calls rely on the window, renderer and texture made there. Input flows
 * from pump() through handle() to the BIOS key queue and the mouse driver, while pictures flow
 * from present() through the pixel buffer and the texture to show(). The tone settings are the one
 * state shared with SDL's audio thread.
 */
#include "window_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "pc_keyboard.h"
#include "platform/ega.h"
#include "platform/key_names.h"
#include "platform/mouse.h"
#include "text_screen.h"

namespace machine {
namespace {

constexpr int kDelayUnitMs = 40;
constexpr int kAudioRate = 44100;
constexpr int16_t kToneAmplitude = 3000;
// Input clock of the PC interval timer; the tone's frequency is this divided by the divisor, so
// 1193 gives about 1000 Hz.
constexpr double kTimerHz = 1193182.0;

// Where the PC key sits for an SDL scan code (US positions).
struct PcKey {
  // 0 means that the host key has no PC counterpart; key_down drops such keys.
  uint8_t scan = 0;
  bool grey = false;
};

PcKey pc_key(SDL_Scancode sc) {
  // Indexed by letter, A to Z; the codes follow the rows of the keyboard, so they cannot be
  // computed from the letter.
  static const uint8_t kLetters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                       0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                       0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return {kLetters[sc - SDL_SCANCODE_A]};
  // SDL numbers the digits 1 to 9 and then 0, the order of the PC's top row, so 1 gives 02 hex and
  // 0 gives 0B hex.
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_0) return {uint8_t(0x02 + (sc - SDL_SCANCODE_1))};
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10)
    return {uint8_t(0x3B + (sc - SDL_SCANCODE_F1))};
  switch (sc) {
    case SDL_SCANCODE_RETURN:
      return {0x1C};
    case SDL_SCANCODE_ESCAPE:
      return {0x01};
    case SDL_SCANCODE_BACKSPACE:
      return {0x0E};
    case SDL_SCANCODE_TAB:
      return {0x0F};
    case SDL_SCANCODE_SPACE:
      return {0x39};
    case SDL_SCANCODE_MINUS:
      return {0x0C};
    case SDL_SCANCODE_EQUALS:
      return {0x0D};
    case SDL_SCANCODE_LEFTBRACKET:
      return {0x1A};
    case SDL_SCANCODE_RIGHTBRACKET:
      return {0x1B};
    case SDL_SCANCODE_BACKSLASH:
    case SDL_SCANCODE_NONUSHASH:
    case SDL_SCANCODE_NONUSBACKSLASH:
      return {0x2B};
    case SDL_SCANCODE_SEMICOLON:
      return {0x27};
    case SDL_SCANCODE_APOSTROPHE:
      return {0x28};
    case SDL_SCANCODE_GRAVE:
      return {0x29};
    case SDL_SCANCODE_COMMA:
      return {0x33};
    case SDL_SCANCODE_PERIOD:
      return {0x34};
    case SDL_SCANCODE_SLASH:
      return {0x35};
    case SDL_SCANCODE_F11:
      return {pc_keyboard::kF11};
    case SDL_SCANCODE_F12:
      return {pc_keyboard::kF12};
    // The cursor block shares its scan codes with the keypad digits below; only the grey flag
    // tells Insert from keypad 0, and with it whether Num Lock counts.
    case SDL_SCANCODE_INSERT:
      return {0x52, true};
    case SDL_SCANCODE_DELETE:
      return {0x53, true};
    case SDL_SCANCODE_HOME:
      return {0x47, true};
    case SDL_SCANCODE_END:
      return {0x4F, true};
    case SDL_SCANCODE_PAGEUP:
      return {0x49, true};
    case SDL_SCANCODE_PAGEDOWN:
      return {0x51, true};
    case SDL_SCANCODE_UP:
      return {0x48, true};
    case SDL_SCANCODE_DOWN:
      return {0x50, true};
    case SDL_SCANCODE_LEFT:
      return {0x4B, true};
    case SDL_SCANCODE_RIGHT:
      return {0x4D, true};
    case SDL_SCANCODE_KP_DIVIDE:
      return {0x35, true};
    case SDL_SCANCODE_KP_ENTER:
      return {0x1C, true};
    case SDL_SCANCODE_KP_MULTIPLY:
      return {0x37};
    case SDL_SCANCODE_KP_MINUS:
      return {0x4A};
    case SDL_SCANCODE_KP_PLUS:
      return {0x4E};
    case SDL_SCANCODE_KP_7:
      return {0x47};
    case SDL_SCANCODE_KP_8:
      return {0x48};
    case SDL_SCANCODE_KP_9:
      return {0x49};
    case SDL_SCANCODE_KP_4:
      return {0x4B};
    case SDL_SCANCODE_KP_5:
      return {0x4C};
    case SDL_SCANCODE_KP_6:
      return {0x4D};
    case SDL_SCANCODE_KP_1:
      return {0x4F};
    case SDL_SCANCODE_KP_2:
      return {0x50};
    case SDL_SCANCODE_KP_3:
      return {0x51};
    case SDL_SCANCODE_KP_0:
      return {0x52};
    case SDL_SCANCODE_KP_PERIOD:
      return {0x53};
    default:
      return {};
  }
}

// Keys of the main block whose character the host's text input gives (so
// the user's own layout decides it) as long as neither Ctrl nor Alt is down.
bool gives_text(PcKey key) {
  // The grey slash has the main slash's scan code 35 hex, so without this test it would pass for a
  // text key.
  if (key.grey) return false;
  const uint8_t s = key.scan;
  // The gaps leave out Backspace and Tab (0E, 0F), Enter and Ctrl (1C, 1D) and left Shift (2A),
  // which must go through key_code or give nothing.
  return (s >= 0x02 && s <= 0x0D) || (s >= 0x10 && s <= 0x1B) || (s >= 0x1E && s <= 0x29) ||
         (s >= 0x2B && s <= 0x35) || s == 0x39;
}

// The square wave of timer channel 2, made in the audio callback.
struct Tone {
  // Atomic because the main thread sets both values while the audio callback reads them; phase
  // needs no such care, as only the callback touches it.
  std::atomic<bool> on{false};
  std::atomic<uint16_t> divisor{1193};
  double phase = 0;
};

void SDLCALL fill_audio(void* user, Uint8* stream, int len) {
  Tone& tone = *static_cast<Tone*>(user);
  auto* out = reinterpret_cast<int16_t*>(stream);
  const int samples = len / int(sizeof(int16_t));
  const bool on = tone.on.load();
  const uint16_t divisor = tone.divisor.load();
  // Fraction of a wave per sample. A divisor of 0 counts as 65,536, as in the timer chip, which
  // gives 18.2 Hz; divisor 1193 gives about 0.0227, or 44 samples per wave.
  const double step = (kTimerHz / (divisor ? divisor : 65536)) / kAudioRate;
  for (int i = 0; i < samples; ++i) {
    if (!on) {
      out[i] = 0;
      continue;
    }
    out[i] = tone.phase < 0.5 ? kToneAmplitude : int16_t(-kToneAmplitude);
    tone.phase += step;
    // Keeps the phase in 0 to 1 even when a small divisor makes one step longer than a whole wave.
    tone.phase -= int(tone.phase);
  }
}

class WindowFrontEnd final : public FrontEnd {
 public:
  // May return false with some objects already made; the destructor releases whatever exists.
  bool open() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl-C in the terminal still ends the run
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    // Video drivers that show nothing to anyone (no display at all) count as
    // no window, so the machine runs headless and says so.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::strcmp(driver, "offscreen") == 0 ||
        std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "evdev") == 0) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
    // Both sizes are 4:3, so the picture fills the window without bars until the user resizes it.
    int width = 960, height = 720;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && (usable.w < width || usable.h < height)) {
      width = 640;
      height = 480;
    }
    window_ = SDL_CreateWindow("pcbedit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) return false;
    // Must come before the texture is created, since SDL takes the scale mode from the hint at
    // that moment; "0" is nearest-pixel scaling.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 ega::kWidth, ega::kHeight);
    if (!texture_) return false;
    SDL_ShowCursor(SDL_DISABLE);  // the program draws its own cursor
    SDL_StartTextInput();
    // present() writes a full frame into this buffer, so it needs its size first.
    pixels_.resize(size_t(ega::kWidth) * ega::kHeight);
    present();
    return true;
  }

  ~WindowFrontEnd() override {
    // Closed first, so that the callback has stopped before tone_ goes away with this object.
    if (audio_) SDL_CloseAudioDevice(audio_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }

  void pump() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
  }

  void present() override {
    text_screen::render_visible_frame(pixels_.data());
    SDL_UpdateTexture(texture_, nullptr, pixels_.data(), ega::kWidth * int(sizeof(uint32_t)));
    show();
  }

  // With a null event SDL leaves what arrived in the queue, so the next pump() still handles it.
  void wait(int ms) override { SDL_WaitEventTimeout(nullptr, ms); }

  void speaker(bool on, uint16_t divisor) override {
    // The audio device is opened at the first tone, not at start; switching off needs no device.
    if (on && !open_audio()) return;
    // Stored before the on flag, so a callback that sees the tone switched on also sees its
    // divisor.
    tone_.divisor = divisor;
    tone_.on = on;
  }

  void delay_unit() override { SDL_Delay(kDelayUnitMs); }

  void warp_pointer(int x, int y) override {
    if (SDL_GetMouseFocus() != window_) return;  // never pull the pointer in from elsewhere
    int ww, wh;
    SDL_GetWindowSize(window_, &ww, &wh);
    const SDL_Rect r = screen_rect(ww, wh);
    // Aims at the middle of the EGA pixel so that mouse_to_screen maps back to the same one. In a
    // 960 x 720 window x = 320 gives 480, and 480 * 640 / 960 is 320 again. The target is kept so
    // that handle() can recognise the resulting motion event.
    warp_x_ = r.x + int((x + 0.5) * r.w / ega::kWidth);
    warp_y_ = r.y + int((y + 0.5) * r.h / ega::kHeight);
    SDL_WarpMouseInWindow(window_, warp_x_, warp_y_);
  }

 private:
  // The 4:3 picture inside a w x h area, centred, bars on the long side.
  static SDL_Rect screen_rect(int w, int h) {
    SDL_Rect r{0, 0, w, h};
    // Compares w/h with 4/3 without fractions. For 1920 x 1080, 5760 > 4320, so the picture is
    // 1440 wide with a bar of 240 on each side.
    if (w * 3 > h * 4) {
      r.w = h * 4 / 3;
      r.x = (w - r.w) / 2;
    } else {
      r.h = w * 3 / 4;
      r.y = (h - r.h) / 2;
    }
    return r;
  }

  void show() {
    int ow, oh;
    // The output size is in real pixels, which on a high-DPI display can exceed the window size
    // that the mouse positions are measured in.
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const SDL_Rect dst = screen_rect(ow, oh);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
  }

  bool open_audio() {
    if (audio_) return true;
    if (audio_failed_) return false;
    // Set ahead of the attempt so that each early return leaves it set; a failed device is then
    // not tried again at every tone.
    audio_failed_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = kAudioRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = fill_audio;
    want.userdata = &tone_;
    // The 0 allows no deviation from the requested format, so the callback can count on 16-bit
    // mono at kAudioRate.
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!audio_) return false;
    audio_failed_ = false;
    // SDL opens devices paused; this starts the callback.
    SDL_PauseAudioDevice(audio_, 0);
    return true;
  }

  void mouse_to_screen(int wx, int wy) {
    int ww, wh;
    SDL_GetWindowSize(window_, &ww, &wh);
    const SDL_Rect r = screen_rect(ww, wh);
    // A window too small to hold a picture would otherwise divide by zero below.
    if (r.w <= 0 || r.h <= 0) return;
    const int x = (wx - r.x) * ega::kWidth / r.w;
    const int y = (wy - r.y) * ega::kHeight / r.h;
    // Positions on the black bars count as the nearest edge of the picture.
    mouse::detail::host_move(std::clamp(x, 0, ega::kWidth - 1), std::clamp(y, 0, ega::kHeight - 1));
  }

  void key_down(const SDL_KeyboardEvent& k) {
    const PcKey key = pc_key(k.keysym.scancode);
    const uint16_t mods = k.keysym.mod;  // the shift state when the key went down
    pc_keyboard::Shifts shifts;
    shifts.shift = mods & KMOD_SHIFT;
    shifts.ctrl = mods & KMOD_CTRL;
    shifts.alt = mods & KMOD_ALT;
    shifts.num_lock = mods & KMOD_NUM;
    shifts.caps_lock = mods & KMOD_CAPS;
    // Forgets a mark left by a key that gave no text event, such as F1, which would otherwise
    // swallow the next typed character.
    text_taken_ = false;
    if (key.scan == 0) return;
    if (!shifts.ctrl && !shifts.alt && gives_text(key)) return;  // the text event follows
    const uint16_t code = pc_keyboard::key_code(key.scan, key.grey, shifts);
    if (code != 0) bios::detail::push_key(code);
    text_taken_ = true;  // drop the text event this key may also give
  }

  void text_input(const char* text) {
    if (text_taken_) {
      text_taken_ = false;
      return;
    }
    for (const char* p = text; *p; ++p) {
      // Goes byte by byte; the bytes of a non-ASCII UTF-8 character have no key code and are
      // dropped.
      const uint16_t code = keys::code_for_char(uint8_t(*p));
      if (code != 0) bios::detail::push_key(code);
    }
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        request_close();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) request_close();
        // The texture still holds the last frame, so it is only drawn again, without converting
        // the planes.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          show();
        break;
      case SDL_KEYDOWN:
        key_down(e.key);
        break;
      case SDL_TEXTINPUT:
        text_input(e.text.text);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.x == warp_x_ && e.motion.y == warp_y_) break;  // our own warp
        // The user has moved the pointer, so a later motion to the old warp target is a real one.
        warp_x_ = warp_y_ = -1;
        mouse_to_screen(e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                           : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                 : -1;
        if (button < 0) break;
        // Moves first, so that the driver has the click's position before it learns of the button.
        mouse_to_screen(e.button.x, e.button.y);
        mouse::detail::host_button(button, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      }
      default:
        break;
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_AudioDeviceID audio_ = 0;
  bool audio_failed_ = false;
  Tone tone_;
  std::vector<uint32_t> pixels_;
  bool text_taken_ = false;
  int warp_x_ = -1, warp_y_ = -1;
};

}  // namespace

std::unique_ptr<FrontEnd> make_window_front_end() {
  auto front_end = std::make_unique<WindowFrontEnd>();
  // On failure the front end is destroyed here, which also shuts SDL down; the caller gets a null
  // pointer.
  if (!front_end->open()) return nullptr;
  return front_end;
}

}  // namespace machine

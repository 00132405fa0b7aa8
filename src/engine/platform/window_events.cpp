// The window, the SDL event pump and the windowed and headless run loops.
#include "engine/platform/window_events.h"

#include "engine/core/log.h"
#include "engine/platform/frame_loop.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#if defined(__ANDROID__) || defined(__IPHONEOS__)
#include "engine/ui/ui_system.h"
#endif

#include <SDL.h>

#include <algorithm>

namespace eng {

namespace {
// Opens the SDL window, turns SDL events into InputEvents on the world's input, and runs a World
// through a FrameLoop into a window or an off-screen picture. RunWindowed builds the window, then
// the display on it, then the pump, and takes the display down again before the window goes. An
// event passes through Handle, which maps its key, button or finger, converts its position with
// ToInput and queues the result. The pump borrows the window without owning it and works without
// one.
constexpr int kSdlLeft = SDL_BUTTON_LEFT, kSdlMiddle = SDL_BUTTON_MIDDLE, kSdlRight = SDL_BUTTON_RIGHT;

// SDL counts left, middle, right; the input wants right as 1 and middle as 2. Any other button
// gives -1, on which Handle drops the event.
int ButtonIndex(int sdlButton) {
  if (sdlButton == kSdlLeft) return 0;
  if (sdlButton == kSdlRight) return 1;
  if (sdlButton == kSdlMiddle) return 2;
  return -1;
}
}  // namespace

Key KeyFromScancode(int scancode) {
  const auto s = static_cast<SDL_Scancode>(scancode);
  // The three range tests rely on both enums listing these keys in one unbroken run: scancode C is
  // A + 2 and becomes Key::A + 2. A Key inserted into a run would shift the ones after it.
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (s - SDL_SCANCODE_A));
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Num1) + (s - SDL_SCANCODE_1));
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (s - SDL_SCANCODE_F1));
  switch (s) {
    // SDL places 0 after 9, outside the run tested above, so it needs its own case.
    case SDL_SCANCODE_0: return Key::Num0;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return Key::Return;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    default: return Key::None;
  }
}

// --- the window --------------------------------------------------------------------------------

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::Error("cannot start the video: {}", SDL_GetError());
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  std::unique_ptr<Window> w(new Window());
  // Gives SetFullScreen a size to go back to even if it records none itself, as when the new
  // window already covers its display.
  w->windowedW_ = options.width;
  w->windowedH_ = options.height;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height, flags);
  if (!w->window_) {
    log::Error("cannot open the window: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // The window is made at its normal size first and switched afterwards, so that SetFullScreen can
  // record that size.
  if (options.fullScreen) w->SetFullScreen(true);
  return w;
}

Window::~Window() {
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::SetFullScreen(bool on) {
  if (!window_) return;
  // The size is taken on the way in only. A second SetFullScreen(true) would otherwise store the
  // screen's size, say 1920 x 1080, over the 1136 x 640 to return to.
  if (on && !fullScreen()) SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
  // The desktop variant covers the screen at its present resolution, without a change of video
  // mode.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    log::Warn("cannot {} full screen: {}", on ? "enter" : "leave", SDL_GetError());
    return;
  }
  if (!on) {
    SDL_SetWindowSize(window_, windowedW_, windowedH_);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

bool Window::fullScreen() const {
  if (!window_) return false;
  // SDL's desktop full-screen flag contains this bit, so one test catches both kinds. What follows
  // handles a window that covers its display without the flag; if the display's bounds cannot be
  // read, it counts as windowed.
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) return true;
  SDL_Rect display{};
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) == 0 && w >= display.w && h >= display.h;
}

// --- events ------------------------------------------------------------------------------------

Vec2 EventPump::ToInput(float x, float y) const {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  if (window_) {
    SDL_GetWindowSize(window_->handle(), &ww, &wh);
    if (SDL_Renderer* r = SDL_GetRenderer(window_->handle())) SDL_GetRendererOutputSize(r, &dw, &dh);
  }
  // Without a usable window size the position passes through unscaled and unflipped.
  if (ww <= 0 || wh <= 0) return {x, y};
  // Before the window has a renderer, one unit counts as one pixel, so the flip still works.
  if (dw <= 0 || dh <= 0) dw = ww, dh = wh;
  // Window coordinates to output pixels (high-DPI screens have more), y flipped.
  const float sx = static_cast<float>(dw) / static_cast<float>(ww), sy = static_cast<float>(dh) / static_cast<float>(wh);
  // With a 1136 x 640 window and a 2272 x 1280 output, (100, 40) becomes (200, 1280 - 80) = (200,
  // 1200).
  return {x * sx, static_cast<float>(dh) - y * sy};
}

// Gives a finger the lowest free number: with fingers 0 and 1 down, lifting 0 frees it for the
// next press while the other stays 1. Without `add` an unknown finger gives -1, so Handle ignores
// a move or lift whose press it did not see.
int EventPump::FingerSlot(long long fingerId, bool add) {
  if (auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
  if (!add) return -1;
  int slot = 0;
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == slot; })) ++slot;
  fingers_[fingerId] = slot;
  return slot;
}

void EventPump::Handle(const SDL_Event& e) {
  Input& in = world_.input();
  InputEvent out;
  switch (e.type) {
    case SDL_QUIT:
      // Nothing clears this again, so the loop condition in RunWindowed ends the run at its next
      // check.
      quit_ = true;
      return;
    case SDL_WINDOWEVENT:
      // Keys held when the window lost focus would otherwise stay down.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) in.Clear();
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat would toggle full screen over and over while F11 is held.
      if (e.key.repeat) return;
      const bool down = e.type == SDL_KEYDOWN;
      // The toggle does not swallow the key: F11 or Return still goes on to the input below.
      if (down && window_ &&
          (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
           (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT))))
        window_->ToggleFullScreen();
      out.key = KeyFromScancode(e.key.keysym.scancode);
      if (out.key == Key::None) return;
      out.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return;  // touches arrive as finger events
      out.button = ButtonIndex(e.button.button);
      if (out.button < 0) return;
      out.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
      out.position = ToInput(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      out.type = InputEvent::Type::MouseMove;
      out.position = ToInput(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      break;
    case SDL_MOUSEWHEEL:
      out.type = InputEvent::Type::Wheel;
      // The precise value keeps the fractions of smooth-scrolling devices, which the whole-number
      // field loses.
      out.wheel = e.wheel.preciseY;
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const bool begins = e.type == SDL_FINGERDOWN;
      const int slot = FingerSlot(static_cast<long long>(e.tfinger.fingerId), begins);
      if (slot < 0) return;
      int ww = 0, wh = 0;
      if (window_) SDL_GetWindowSize(window_->handle(), &ww, &wh);
      // Finger positions are fractions of the window.
      out.position = ToInput(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
      out.fingerId = slot;
      out.type = begins ? InputEvent::Type::TouchDown
                        : e.type == SDL_FINGERUP ? InputEvent::Type::TouchUp : InputEvent::Type::TouchMove;
      // The slot is already copied into the event, so it can be freed for the next finger here.
      if (e.type == SDL_FINGERUP) fingers_.erase(static_cast<long long>(e.tfinger.fingerId));
      break;
    }
    default:
      return;
  }
  in.Queue(out);
}

bool EventPump::Pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  return !quit_;
}

// --- run loops ---------------------------------------------------------------------------------

bool RunWindowed(World& world, const WindowOptions& options, const std::function<bool()>& keepGoing,
                 const std::function<void()>& shown) {
  auto window = Window::Open(options);
  if (!window) return false;
  Renderer& renderer = world.Service<Renderer>();
  auto display = Display::ForWindow(window->handle());
  if (!display) return false;
  // The renderer owns the display from here on.
  renderer.Attach(std::move(display));
#if defined(__ANDROID__) || defined(__IPHONEOS__)
  // A phone knows its screen's density; a desktop's figure says nothing of a phone's.
  float dpi = 0;
  // At 160 dots per inch one dp is one pixel; a 480 dpi screen gives 3.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window->handle()), &dpi, nullptr, nullptr) == 0 && dpi > 0)
    world.Service<ui::UiSystem>().SetPixelsPerDp(dpi / 160);
#endif
  world.input().SetMouseIsTouch(true);
  EventPump pump(world, window.get());
  FrameLoop loop(world);
  // Quit is tested first, so `keepGoing` is not asked again after it; an empty `keepGoing` runs
  // until the window is closed.
  loop.Run([&] { return !pump.quitRequested() && (!keepGoing || keepGoing()); }, [&] { pump.Pump(); },
           [&] {
             renderer.Present();
             if (shown) shown();
           },
           true);
  renderer.Attach(nullptr);  // the renderer goes before its window
  return true;
}

bool RunHeadless(World& world, int width, int height, const std::function<bool()>& keepGoing) {
  Renderer& renderer = world.Service<Renderer>();
  renderer.OpenHeadless(width, height);
  // OpenHeadless returns nothing, so success shows in whether a display exists.
  if (!renderer.display()) return false;
  FrameLoop loop(world);
  // No EventPump here: SDL events do not reach the world's input from this loop.
  loop.Run(keepGoing, {}, [&] { renderer.Present(); }, false);
  return true;
}

}  // namespace eng

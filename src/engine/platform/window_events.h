// The game's window and its event pump: SDL keyboard, mouse, touch and window events become
// eng::InputEvents on the world's input (mouse y flipped so the origin is at the bottom left), and
// RunWindowed / RunHeadless drive a world frame by frame into a window or an off-screen picture.
#pragma once

#include "engine/core/input.h"
#include "engine/core/world.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Window;
union SDL_Event;

namespace eng {

struct WindowOptions {
  static constexpr int kDefaultWidth = 1136, kDefaultHeight = 640;  ///< Pixels.
  int width = kDefaultWidth;
  int height = kDefaultHeight;
  std::string title = "Houndfall";
  bool fullScreen = false;
  bool resizable = true;
};

class Window {
 public:
  /// Opens the window (starting SDL's video); null after logging why not.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return window_; }
  /// Leaving full screen also gives the window back its size from before: without a window
  /// manager nobody else does, and the window would stay as large as the screen.
  void SetFullScreen(bool on);
  /// From the state the window is in now, so that no press is swallowed when a request changed
  /// nothing.
  void ToggleFullScreen() { SetFullScreen(!fullScreen()); }
  /// Read back from the window, never remembered: full screen, or covering its whole display.
  bool fullScreen() const;

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  int windowedW_ = WindowOptions::kDefaultWidth, windowedH_ = WindowOptions::kDefaultHeight;  ///< Pixels.
};

/// Turns SDL events into input events for one world.
class EventPump {
 public:
  /// `window` (may be null) gives the size for flipping y and takes the full-screen toggle
  /// (F11, or Alt+Enter).
  EventPump(World& world, Window* window) : world_(world), window_(window) {}
  /// Handles every pending event; false once the player asked to quit.
  bool Pump();
  /// One event; public so tests can feed made-up events.
  void Handle(const SDL_Event& e);
  bool quitRequested() const { return quit_; }

 private:
  Vec2 ToInput(float x, float y) const;  ///< Window coordinates to output pixels, origin bottom left.
  int FingerSlot(long long fingerId, bool add);

  World& world_;
  Window* window_;
  bool quit_ = false;
  std::unordered_map<long long, int> fingers_;  ///< SDL finger id to our small finger id.
};

/// SDL's key code for a key of the game, by physical position; Key::None when not mapped.
Key KeyFromScancode(int scancode);

/// Opens the window, attaches it to the world's Renderer and runs paced frames (input pumped
/// before each, the frame presented after) until `keepGoing` says no or the window is closed.
/// `shown`, when given, is called right after each frame is shown. Returns false when no window
/// could be opened.
bool RunWindowed(World& world, const WindowOptions& options, const std::function<bool()>& keepGoing,
                 const std::function<void()>& shown = {});
/// Draws into an off-screen picture of that size and runs frames back to back while `keepGoing`.
bool RunHeadless(World& world, int width, int height, const std::function<bool()>& keepGoing);

}  // namespace eng

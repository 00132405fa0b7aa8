// Where frames go: a window's renderer, or an off-screen picture of a given size (tests, CI,
// playtest shots) that can be saved as PNG and read back pixel by pixel.
#pragma once

#include "engine/core/math.h"

#include <filesystem>
#include <vector>
#include <memory>
#include <string>

struct SDL_Window;  // Opaque: SDL stays out of the engine's headers.

namespace eng {

struct Picture;
class DisplayImpl;

class Display {
 public:
  /// Draws into memory with the software renderer; needs no video device.
  static std::unique_ptr<Display> Headless(int width, int height);
  /// Draws into `window` (owned by the caller, which outlives the display).
  static std::unique_ptr<Display> ForWindow(SDL_Window* window);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  /// Output size in pixels (follows the window after a resize).
  int width() const;
  int height() const;
  bool headless() const;
  /// Shows the last drawn frame (a window flips; headless keeps it for read-back).
  void Present();
  /// The last drawn frame as a PNG file.
  bool SavePng(const std::filesystem::path& file) const;
  /// The last drawn frame as RGBA bytes, rows from the top (tools stitch pictures from it).
  bool ReadRgba(int& width, int& height, std::vector<uint8_t>& rgba) const;
  /// A pixel of the last drawn frame; (x, y) from the bottom left, like eng::Input.
  Color ReadPixel(int x, int y) const;

  /// A picture as the mouse cursor with its hot spot in pixels from the picture's top left;
  /// null for the system cursor. Headless displays only remember it.
  void SetCursor(const Picture* picture, Vec2 hotSpot);
  const std::string& cursorName() const;

  DisplayImpl& impl() { return *impl_; }

 private:
  explicit Display(std::unique_ptr<DisplayImpl> impl);
  std::unique_ptr<DisplayImpl> impl_;
};

}  // namespace eng

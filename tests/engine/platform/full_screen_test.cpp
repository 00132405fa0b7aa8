// F11 in a window with nobody to manage it (SDL's off-screen video, as under a bare X server):
// each press reads the state back from the window, and leaving full screen gives the window its
// size back.
#include "engine/platform/window_events.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace eng {
namespace {

TEST(FullScreenTest, EveryPressTogglesWhatTheWindowShowsAndLeavingRestoresItsSize) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  WindowOptions options;
  options.width = 640;
  options.height = 400;
  auto window = Window::Open(options);
  if (!window) GTEST_SKIP() << "no off-screen video driver in this SDL";
  auto size = [&] {
    int w = 0, h = 0;
    SDL_GetWindowSize(window->handle(), &w, &h);
    return std::pair{w, h};
  };
  ASSERT_FALSE(window->fullScreen());
  for (int round = 0; round < 2; ++round) {
    window->ToggleFullScreen();
    EXPECT_TRUE(window->fullScreen()) << "round " << round;
    EXPECT_NE(size(), std::pair(640, 400));
    window->ToggleFullScreen();
    EXPECT_FALSE(window->fullScreen()) << "round " << round;
    EXPECT_EQ(size(), std::pair(640, 400)) << "round " << round;
  }
  // A window as large as its screen is full screen to the player, whatever the flag says: the
  // next press makes it a window again rather than ask for full screen once more.
  SDL_DisplayMode mode{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0);
  SDL_SetWindowSize(window->handle(), mode.w, mode.h);
  EXPECT_TRUE(window->fullScreen());
  window->ToggleFullScreen();
  EXPECT_FALSE(window->fullScreen());
}

}  // namespace
}  // namespace eng

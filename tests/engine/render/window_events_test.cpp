// The event pump: SDL keys, mouse buttons and fingers become the world's input, with y flipped
// to a bottom-left origin; quitting is reported.
#include "engine/platform/window_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace eng {
namespace {

// Hand-made SDL events go straight into an EventPump and the result is read back from the world's
// input, so no real device takes part. The tests call World::Step between Handle and their input
// checks, because presses and releases are seen step by step; a quit request is read from the pump
// itself without a step. Key events need no window, while the pointer test opens one of known size
// to check positions against.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  return e;
}

TEST(EventPump, KeysMapByPositionAndRepeatsAreIgnored) {
  struct Case {
    SDL_Scancode code;
    Key key;
  };
  // Both ends of the letters and digits are tried; SDL numbers the 0 key after 9, so a plain
  // offset from Num0 would fail here. Keypad Enter folds into Return, and a key without a
  // counterpart gives None.
  const Case cases[] = {{SDL_SCANCODE_A, Key::A},          {SDL_SCANCODE_Z, Key::Z},
                        {SDL_SCANCODE_0, Key::Num0},       {SDL_SCANCODE_9, Key::Num9},
                        {SDL_SCANCODE_SPACE, Key::Space},  {SDL_SCANCODE_LEFT, Key::Left},
                        {SDL_SCANCODE_F11, Key::F11},      {SDL_SCANCODE_KP_ENTER, Key::Return},
                        {SDL_SCANCODE_RSHIFT, Key::RightShift}, {SDL_SCANCODE_PRINTSCREEN, Key::None}};
  for (const Case& c : cases) EXPECT_EQ(KeyFromScancode(c.code), c.key) << SDL_GetScancodeName(c.code);

  World world;
  EventPump pump(world, nullptr);
  pump.Handle(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D));
  world.Step();
  EXPECT_TRUE(world.input().GetKeyDown(Key::D));
  // D is still held, so a repeat must leave GetKey true without raising GetKeyDown a second time.
  SDL_Event repeat = KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D);
  repeat.key.repeat = 1;
  pump.Handle(repeat);
  world.Step();
  EXPECT_FALSE(world.input().GetKeyDown(Key::D));
  EXPECT_TRUE(world.input().GetKey(Key::D));
  pump.Handle(KeyEvent(SDL_KEYUP, SDL_SCANCODE_D));
  world.Step();
  EXPECT_TRUE(world.input().GetKeyUp(Key::D));
}

TEST(EventPump, MouseAndFingersArriveWithTheOriginAtTheBottomLeft) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();  // offscreen under ctest
  {
    WindowOptions options;
    options.width = 400;
    options.height = 300;
    auto window = Window::Open(options);
    ASSERT_NE(window, nullptr);
    World world;
    EventPump pump(world, window.get());
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_RIGHT;
    down.button.x = 10;
    // SDL counts y from the top: 20 down in a window 300 high becomes 300 - 20 = 280.
    down.button.y = 20;
    pump.Handle(down);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 987654;
    // Finger positions are fractions of the window, not pixels: 0.5 x 400 = 200 and (1 - 0.25) x
    // 300 = 225. The finger comes after the mouse press yet must not move mousePosition.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    pump.Handle(finger);
    world.Step();
    EXPECT_TRUE(world.input().GetMouseButtonDown(1));
    EXPECT_EQ(world.input().mousePosition(), Vec2(10, 280));
    ASSERT_EQ(world.input().touchCount(), 1);
    EXPECT_EQ(world.input().touches()[0].fingerId, 0) << "SDL's finger ids become small numbers";
    EXPECT_EQ(world.input().touches()[0].position, Vec2(200, 225));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    pump.Handle(quit);
    EXPECT_TRUE(pump.quitRequested());
  }
  // The window lived in the block above, so it is gone before the video subsystem it needs shuts
  // down.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace eng

// Input: a tap inside one frame is seen over two frames; axes smooth toward the keys.
#include "engine/core/input.h"
#include "engine/core/random.h"

#include <gtest/gtest.h>

namespace eng {
namespace {
// Feeds events to Input through Queue and moves time by hand with BeginFrame, which applies them;
// the getters then answer for that frame. The last test checks the random generator in the same
// direct way.
constexpr double kFrame = 1.0 / 60;

TEST(InputTest, PressAndReleaseWithinOneFrameSpreadOverTwo) {
  Input in;
  in.Queue({InputEvent::Type::KeyDown, Key::Space});
  in.Queue({InputEvent::Type::KeyUp, Key::Space});
  // Takes the press but leaves the release for the next frame; applied together, the tap would
  // never read as held.
  in.BeginFrame(kFrame);
  EXPECT_TRUE(in.GetKeyDown(Key::Space));
  EXPECT_TRUE(in.GetKey(Key::Space));
  in.BeginFrame(kFrame);
  EXPECT_TRUE(in.GetKeyUp(Key::Space));
  EXPECT_FALSE(in.GetKey(Key::Space));
  in.BeginFrame(kFrame);
  EXPECT_FALSE(in.GetKeyUp(Key::Space));

  InputEvent down{InputEvent::Type::TouchDown};
  down.fingerId = 3;
  down.position = {100, 50};
  // Copied from the press, so finger and position match and the release belongs to the same touch.
  InputEvent up = down;
  up.type = InputEvent::Type::TouchUp;
  in.Queue(down);
  in.Queue(up);
  in.BeginFrame(kFrame);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  in.BeginFrame(kFrame);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  // An ended touch stays listed for one frame, then goes.
  in.BeginFrame(kFrame);
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputTest, MouseStandsInForOneTouchOnTheDesktopAndAxesSmooth) {
  Input in;
  in.SetMouseIsTouch(true);
  InputEvent click{InputEvent::Type::MouseDown};
  click.position = {10, 20};
  in.Queue(click);
  in.BeginFrame(kFrame);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_TRUE(in.GetMouseButtonDown(0));

  in.Queue({InputEvent::Type::KeyDown, Key::D});
  in.BeginFrame(kFrame);
  EXPECT_EQ(in.GetAxisRaw("Horizontal"), 1);
  // The axis moves by 3 a second, so one frame gives 0.05.
  EXPECT_NEAR(in.GetAxis("Horizontal"), 3 * kFrame, 1e-6);
  // Full deflection takes 20 frames; the other ten show that it stops at 1.
  for (int i = 0; i < 30; ++i) in.BeginFrame(kFrame);
  EXPECT_EQ(in.GetAxis("Horizontal"), 1);
  in.Queue({InputEvent::Type::KeyUp, Key::D});
  in.Queue({InputEvent::Type::KeyDown, Key::Left});
  in.BeginFrame(kFrame);
  // Without the snap one frame would only bring the axis from 1 down to 0.95.
  EXPECT_LT(in.GetAxis("Horizontal"), 0);  // snaps through zero on turning
  EXPECT_EQ(KeyFromName("F11"), Key::F11);
  EXPECT_EQ(KeyName(KeyFromName("e")), "E");
}

TEST(RandomTest, TheSameSeedRepeatsExactly) {
  Random a(42), b(42), c(43);
  for (int i = 0; i < 100; ++i) {
    // For whole numbers the upper end is excluded.
    const int x = a.Range(0, 10);
    EXPECT_EQ(x, b.Range(0, 10));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 10);
  }
  EXPECT_NE(a.Next(), c.Next());
  const float f = a.Range(2.0f, 3.0f);
  EXPECT_GE(f, 2.0f);
  EXPECT_LE(f, 3.0f);
}

}  // namespace
}  // namespace eng

// The hero's motion in the yard: one-way floor, jumps, the roll, refusals, ladders, water, sand,
// pushing and idling, driven by the HUD's commands.
#include "yard_fixture.h"
#include "ui/game_over_layer.h"

#include <cmath>

namespace game::testing {
namespace {

// The fixture erases the children of "Walkers" before loading, not the object itself, so it must
// still be found. The error count is read after the load and the 30 settling frames, so errors
// logged in either fail the test.
TEST_F(YardTest, TheHeroStandsOnTheGroundAndTheYardLoadsCleanly) {
  EXPECT_TRUE(OnGroundAt(0));
  EXPECT_EQ(eng::log::ErrorCount(), 0);
  EXPECT_NE(world->Find("Walkers"), nullptr);
}

// The floor's top is at 50 and the hero starts the jump below it at x -150. Passing 50 on the way
// up proves the floor lets him through; standing at 50 afterwards proves it holds him from above.
TEST_F(YardTest, TheOneWayFloorIsPassedFromBelowAndHoldsTheHeroOnTop) {
  ASSERT_TRUE(WalkTo(kOneWayFloorX));
  Frames(5);
  Send(ControlPlayerEvent::Jump);
  bool rose = FramesUntil("Stop", [&] { return Y() > kOneWayFloorTop; }, 120);
  EXPECT_TRUE(rose) << "rising through the floor from below";
  EXPECT_TRUE(FramesUntil("Stop", [&] { return !player->is_jump; }, 200));
  Frames(60);
  EXPECT_TRUE(OnGroundAt(kOneWayFloorTop)) << "landed on it, y " << Y();
  // Landing has to clear the count, or the next jump from the floor would be taken for a second
  // one.
  EXPECT_EQ(player->jumpNum, 0);
}

TEST_F(YardTest, TheDoubleJumpRisesFiftySlowerOnceAndResetsOnlyOnLanding) {
  Send(ControlPlayerEvent::Jump);
  EXPECT_FLOAT_EQ(V().y, health->jumpHeiht);
  Frames(10);
  Send(ControlPlayerEvent::Jump);
  EXPECT_EQ(player->jumpNum, 2);
  // The second jump replaces the vertical speed instead of adding to it: after ten frames of
  // flight the result is still exactly the first speed less the loss.
  EXPECT_FLOAT_EQ(V().y, health->jumpHeiht - PlayerController::kDoubleJumpLoss);
  // Lets the speed drift away from the second jump's starting value, so a third press that set it
  // again would show up.
  Frames(3);
  const float vy = V().y;
  // Set by hand so that the press has something to clear; the third press leaves speed and count
  // alone but still takes the roll away.
  player->canRoll = true;
  Send(ControlPlayerEvent::Jump);
  EXPECT_FLOAT_EQ(V().y, vy) << "a third press changes nothing";
  EXPECT_FALSE(player->canRoll) << "but the roll";
  EXPECT_EQ(player->jumpNum, 2);
  ASSERT_TRUE(FramesUntil("Stop", [&] { return !player->is_jump; }, 200));
  EXPECT_EQ(player->jumpNum, 0);
}

// Three jumps differ only in which frames carry a direction. A roll needs both a frame without
// direction in the air and a direction at touchdown; the first jump lacks the former, the last
// lacks the latter.
TEST_F(YardTest, TheRollComesOnlyWithADirectionHeldAtTouchdown) {
  // Held the whole way: no frame without direction in the air, so no roll.
  Send(ControlPlayerEvent::Jump);
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return !player->is_jump; }, 200));
  EXPECT_FALSE(player->is_roll);
  Frames(20);

  // A frame with no direction while airborne, then a direction at touchdown: a roll.
  Send(ControlPlayerEvent::Jump);
  ASSERT_TRUE(FramesUntil("Stop", [&] { return player->is_fly; }, 60)) << "the jump clip ends in the air";
  Frames(5);
  // Either flag ends the wait, so the test does not depend on whether the roll starts before or
  // after the jump flag clears.
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return !player->is_jump || player->is_roll; }, 200));
  EXPECT_TRUE(player->is_roll);
  EXPECT_FLOAT_EQ(health->curSpeed, health->moveSpeed + PlayerController::kRollBoost);
  EXPECT_TRUE(anim->Flag("is_roll"));
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return !player->is_roll; }, 120)) << "RollOver ends it";
  // The boost outlives the roll flag: the speed is still raised on the frame the roll ends, and
  // the next walking frame puts it back to the plain move speed.
  EXPECT_FLOAT_EQ(health->curSpeed, health->moveSpeed + PlayerController::kRollBoost) << "kept to the clip's end";
  Frames(1, ControlPlayerEvent::MoveRight);
  EXPECT_FLOAT_EQ(health->curSpeed, health->moveSpeed);

  // No direction at touchdown: no roll either.
  Send(ControlPlayerEvent::Jump);
  ASSERT_TRUE(FramesUntil("Stop", [&] { return player->is_fly; }, 60));
  ASSERT_TRUE(FramesUntil("Stop", [&] { return !player->is_jump; }, 200));
  EXPECT_FALSE(player->is_roll);
}

// Each case forces one state on the hero by hand, sends one command and checks that nothing moved.
// Setting the flags directly tests the refusal itself, without needing water, sand or a ladder
// nearby.
TEST_F(YardTest, RefusedCommands) {
  struct Case {
    const char* what;
    std::function<void(PlayerController&)> set;
    std::string command;
  };
  const Case cases[] = {
      {"jump in water", [](PlayerController& p) { p.inWater = true; }, ControlPlayerEvent::Jump},
      {"jump in sand", [](PlayerController& p) { p.inSand = true; }, ControlPlayerEvent::Jump},
      {"jump on a ladder", [](PlayerController& p) { p.inLabber = true; }, ControlPlayerEvent::Jump},
      {"jump while frozen", [](PlayerController& p) { p.isFrozen = true; }, ControlPlayerEvent::Jump},
      {"jump while rolling", [](PlayerController& p) { p.is_roll = true; }, ControlPlayerEvent::Jump},
      {"jump while swinging", [](PlayerController& p) { p.is_attack = true; }, ControlPlayerEvent::Jump},
      {"jump while throwing", [](PlayerController& p) { p.is_bobm = true; }, ControlPlayerEvent::Jump},
      {"walk on a ladder", [](PlayerController& p) { p.inLabber = true; }, ControlPlayerEvent::MoveRight},
      {"walk while rolling", [](PlayerController& p) { p.is_roll = true; }, ControlPlayerEvent::MoveRight},
      {"walk while frozen", [](PlayerController& p) { p.isFrozen = true; }, ControlPlayerEvent::MoveRight},
      {"walk while running to the station", [](PlayerController& p) { p.isRunStation = true; }, ControlPlayerEvent::MoveLeft},
      {"climb outside a ladder", [](PlayerController&) {}, ControlPlayerEvent::MoveUp},
      {"anything while paused", [](PlayerController& p) { p.paused = true; }, ControlPlayerEvent::Jump},
  };
  // One hero serves all the cases. Place comes before the flag is set, so its 20 settling frames
  // run with a free hero, and the values to compare are read after the flag but before the
  // command.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Place(-250, 0);
    c.set(*player);
    const float speed = health->curSpeed;
    const int jumps = player->jumpNum;
    const eng::Vec3 at = heroObject->transform().position();
    const int facing = player->moveVector;
    Send(c.command);
    EXPECT_EQ(player->jumpNum, jumps);
    EXPECT_FLOAT_EQ(V().y, 0);
    EXPECT_EQ(heroObject->transform().position(), at);
    // Facing is left unchecked for MoveLeft, which one case uses, the run to the station; there
    // position and speed must still hold.
    if (c.command != ControlPlayerEvent::MoveLeft) {
      EXPECT_EQ(player->moveVector, facing);
    }
    EXPECT_FLOAT_EQ(health->curSpeed, speed);
    // Has force for the climbing case alone, since no other case sends MoveUp.
    EXPECT_FALSE(player->inLabber && c.command == ControlPlayerEvent::MoveUp);
    // All the flags go back, whichever case set them, because the next Place steps the world and a
    // leftover state would change how he settles and what the next command meets.
    player->inWater = player->inSand = player->inLabber = player->isFrozen = player->is_roll = false;
    player->is_attack = player->is_bobm = player->isRunStation = player->paused = false;
    player->Body()->SetIsKinematic(false);
  }
}

TEST_F(YardTest, WithTheDogInControlEveryCommandStopsTheHero) {
  player->beControl = false;
  WalkFrames(30, 1);
  // No Place is called here, so -250 is where the yard itself starts him; 30 walking frames must
  // not carry him half a unit from it.
  EXPECT_NEAR(X(), -250, 0.5f);
  EXPECT_EQ(health->curSpeed, 0);
}

TEST_F(YardTest, TheLadderIsLeftAtTheTopWithAHopAndSidewaysAtTheFoot) {
  ASSERT_TRUE(WalkTo(kLadderX));
  Frames(10);
  EXPECT_EQ(player->playerStaus, 1);
  Send(ControlPlayerEvent::MoveDown);
  EXPECT_FALSE(player->inLabber) << "at the foot, down does nothing";
  // Five frames are allowed for the grip. From then on the body is kinematic, so the climb sets
  // his height and gravity does not pull him down.
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveUp, [&] { return player->inLabber; }, 5));
  EXPECT_TRUE(player->Body()->isKinematic());
  const float y0 = Y();
  Frames(30, ControlPlayerEvent::MoveUp);
  EXPECT_NEAR(Y() - y0, PlayerController::kClimbSpeed * 30 * kFrame, 0.5f);
  // WalkTo stops up to 2 units short, say at -61.5, so being within 0.01 of -60 shows that the
  // climb pulls him onto the centre line.
  EXPECT_NEAR(X(), kLadderX, 0.01f) << "held on the centre line";
  // Exit one: at the top the hero hops off onto the high floor.
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveUp, [&] { return !player->inLabber; }, 300));
  EXPECT_FALSE(player->Body()->isKinematic());
  Frames(90);
  EXPECT_TRUE(OnGroundAt(kHighFloorTop)) << "y " << Y();

  // Exit two: down again, and a sideways walk drops him off at the foot.
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveDown, [&] { return player->inLabberDown; }, 300));
  EXPECT_TRUE(player->inLabber);
  const float footY = Y();
  Frames(10, ControlPlayerEvent::MoveDown);
  EXPECT_FLOAT_EQ(Y(), footY) << "the foot stops the climb";
  // A single sideways frame is enough to let go, and the body must become dynamic again or he
  // would not drop to the ground.
  WalkFrames(1, -1);
  EXPECT_FALSE(player->inLabber);
  EXPECT_FALSE(player->Body()->isKinematic());
  Frames(60);
  EXPECT_TRUE(OnGroundAt(0));
}

TEST_F(YardTest, AWaterBorderStopsSwimmingOnItsSideOnly) {
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return player->inWater; }, 900));
  Frames(3, ControlPlayerEvent::MoveRight);
  // He enters from the left, so the left border is the one touching him: 20 frames of swimming
  // left leave x unchanged, while 20 to the right cover the full swimming distance.
  EXPECT_TRUE(player->inWaterLeft);
  EXPECT_NEAR(Y(), kSwimY, 0.01f) << "held at the surface";
  EXPECT_TRUE(anim->Flag("is_swim"));
  const float x = X();
  Frames(20, ControlPlayerEvent::MoveLeft);
  EXPECT_FLOAT_EQ(X(), x);
  Frames(20, ControlPlayerEvent::MoveRight);
  EXPECT_NEAR(X() - x, PlayerController::kSwimSpeed * 20 * kFrame, 0.05f);
  Send(ControlPlayerEvent::Jump);
  EXPECT_FALSE(player->is_jump);
  // Out on the far side: walking on the ground again.
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return !player->inWater; }, 300));
  Frames(30);
  EXPECT_TRUE(OnGroundAt(0));
}

TEST_F(YardTest, SandIsWadedAtTwentyFiveAndAtFiftyInSlowMotion) {
  Place(kSandLeft - 30, 0);
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return player->inSand; }, 300));
  Frames(2, ControlPlayerEvent::MoveRight);
  float x = X();
  Frames(30, ControlPlayerEvent::MoveRight);
  EXPECT_NEAR(X() - x, PlayerController::kWadeSpeed * 30 * kFrame, 0.05f);
  world->SetTimeScale(0.5f);
  // Measured afresh after the change of time scale. The expected distance uses the same frame
  // length as before, so the slow-motion speed is already counted per unscaled frame and must not
  // be halved again.
  x = X();
  Frames(30, ControlPlayerEvent::MoveRight);
  EXPECT_NEAR(X() - x, PlayerController::kSlowMotionWadeSpeed * 30 * kFrame, 0.05f);
  EXPECT_GT(Y(), -0.5f) << "walking keeps the hero at the surface";
}

// Standing sinks him 10 units in 60 frames. From about 0 he is near -10 after the measurement, and
// the remaining 20 units to the death line at -30 take about 120 frames, well within the limit of
// 400.
TEST_F(YardTest, StandingInSandSinksTenASecondAndTheDeathLineKills) {
  Place(kSandLeft - 30, 0);
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return player->inSand; }, 300));
  Frames(2);
  const float y = Y();
  Frames(60);
  EXPECT_NEAR(y - Y(), 10.0f, 0.2f);
  // The handle is tested for destruction first, since his death may remove the object and
  // activeInHierarchy could not then be asked.
  ASSERT_TRUE(FramesUntil("Stop", [&] { return heroObject.IsDestroyed() || !heroObject->activeInHierarchy(); }, 400));
  // He died: the game-over layer is up (and has put back the health of the last save).
  EXPECT_NE(world->FindObjectOfType<GameOverLayer>(), nullptr);
}

TEST_F(YardTest, WalkingIntoTheCratePushesIt) {
  Place(kCrateX - 40, 0);
  const float crateX = world->Find("crate")->transform().position().x;
  WalkFrames(90, 1);
  EXPECT_TRUE(player->inPushArea);
  EXPECT_TRUE(anim->Flag("is_push"));
  // He starts at 360, 40 units short of the crate, so part of the 90 frames goes on reaching it;
  // the rest must still shift it by more than 20.
  EXPECT_GT(world->Find("crate")->transform().position().x, crateX + 20);
  // Still inside the area: standing, then walking away, ends the push at the next step.
  Frames(2, ControlPlayerEvent::Stop);
  EXPECT_FALSE(player->inPushArea) << "standing still";
  WalkFrames(90, 1);
  ASSERT_TRUE(player->inPushArea);
  WalkFrames(2, -1);
  EXPECT_FALSE(player->inPushArea) << "walking away";
  // The animator's flag is checked a little later than the area flag, leaving it frames to follow.
  Frames(2);
  EXPECT_FALSE(anim->Flag("is_push"));
}

TEST_F(YardTest, AfterFiveSecondsOfStandingAnIdleVariantPlays) {
  WalkFrames(10, 1);
  ASSERT_TRUE(FramesUntil("Stop", [&] { return player->isStand; }, 60));
  // Counted from the frame the stand begins: 299 frames are just under 5 s and must show no
  // variant, and two more, 301 in all, must have started one.
  Frames(5 * 60 - 1);
  EXPECT_EQ(anim->idelNum(), 0) << "not yet 5 s";
  EXPECT_TRUE(player->Head() && !player->Head()->activeSelf());
  Frames(2);
  // Variants are numbered 2 to 5 and 0 means none, so the test accepts any of them and does not
  // depend on which was picked.
  EXPECT_GE(anim->idelNum(), 2);
  EXPECT_LE(anim->idelNum(), 5);
  EXPECT_TRUE(heroObject->GetComponent<eng::Animator>()->GetCurrentStateName().starts_with("idle"));
  ASSERT_TRUE(FramesUntil("Stop", [&] { return !player->isStand; }, 300)) << "the idle clip ends";
  Frames(1);
  EXPECT_EQ(anim->idelNum(), 0) << "a new stand begins";
  EXPECT_TRUE(player->isStand);
}

// The command alone sets the stop animation, but a stand begins only once the slide is over. This
// is why the idle test waits for isStand before it counts its frames.
TEST_F(YardTest, AStopWhileStillSlidingDoesNotStartTheIdleTimer) {
  WalkFrames(20, 1);
  Send(ControlPlayerEvent::Stop);
  EXPECT_FALSE(player->isStand);
  EXPECT_TRUE(anim->Flag("is_stop"));
}

// Places nothing and forces no flag, so each stage starts from wherever the last one left him. A
// failed stage ends the test, as the later ones would mean nothing.
TEST_F(YardTest, TheHudAloneTakesTheHeroAcrossTheYard) {
  // Onto the one-way floor from below.
  ASSERT_TRUE(WalkTo(kOneWayFloorX));
  Send(ControlPlayerEvent::Jump);
  ASSERT_TRUE(FramesUntil("Stop", [&] { return !player->is_jump; }, 200));
  Frames(30);
  ASSERT_TRUE(OnGroundAt(kOneWayFloorTop));
  // Off it, to the ladder, and up onto the high floor.
  ASSERT_TRUE(WalkTo(kLadderX));
  Frames(20);
  ASSERT_TRUE(OnGroundAt(0));
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveUp, [&] { return player->inLabberTop; }, 400));
  Frames(90);
  ASSERT_TRUE(OnGroundAt(kHighFloorTop));
  // Across the pool and the quicksand to the crate.
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return player->inWater; }, 600));
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return player->inSand; }, 600));
  // The sand ends at 300, so x beyond 310 is clear of it. MoveRight is held all the way because he
  // sinks when he stands still.
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return X() > kSandRight + 10; }, 600));
  EXPECT_FALSE(player->inSand);
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return player->inPushArea; }, 600));
  EXPECT_GT(health->curHp, 0);
}

}  // namespace
}  // namespace game::testing

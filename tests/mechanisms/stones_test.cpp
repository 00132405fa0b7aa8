// The stones with the shipped templates: which big stone balls each breaker, pit and spike knows
// (a dispenser's copy passes the exact-name ones), the dispenser's rhythm, the column's blocks
// arriving together, and the rolling stone kept going left.
#include "level_fixture.h"

#include "engine/content/templates.h"
#include "engine/physics/rigidbody2d.h"
#include "mechanisms/hazards/stones.h"

namespace game::testing {
namespace {

// Each test builds its pieces from shipped templates by path, steps the world by frames or to a
// world time, and then reads names, positions, velocities or surviving references. The smashing
// test calls the trigger handlers itself instead of waiting for a contact; the others let the
// pieces act on their own once made.
class StonesTest : public LevelPieceTest {
 protected:
  eng::GameObject* Make(const char* path, eng::Vec2 at) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(path, eng::Vec3(at, 0), 0);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  int Copies() {
    int n = 0;
    for (GearBallHit* ball : world->FindObjectsOfType<GearBallHit>())
      if (ball->gameObject().name() == std::string(kBigStoneBall) + kCopySuffix) ++n;
    return n;
  }
};

TEST_F(StonesTest, TheExactNameTestsSpareADispensedCopyWhileBreakersSmashBoth) {
  struct Case {
    const char* what;
    bool copy;
    bool byPit, bySpike, byBreaker;
  };
  for (const Case& c : {Case{"the ball itself", false, true, true, true},
                        Case{"a dispenser's copy", true, false, false, true}}) {
    SCOPED_TRACE(c.what);
    // Despite its name, this returns whether the outcome matched `smashes`: the spike is judged by
    // whether the spike itself broke, the pit and the breaker by whether the ball is gone.
    auto survives = [&](const char* hazard, bool smashes) {
      eng::GameObject* target = Make(hazard, {200, 100});
      eng::GameObject* ball = Make("mechanisms/stones/大石球", {-200, 100});
      ball->SetName(std::string(kBigStoneBall) + (c.copy ? kCopySuffix : ""));
      // These references turn false once their objects are destroyed, so the checks after the
      // frame never touch a dead pointer.
      eng::Ref<eng::GameObject> ballAlive(ball), targetAlive(target);
      // Only components on the hazard's root object get the call, so the ball's position plays no
      // part.
      for (const auto& comp : target->components()) comp->OnTriggerEnter(*ball->GetComponent<eng::Collider>());
      Frames(1, "");
      const bool hazardBroke = !targetAlive;
      const bool ballGone = !ballAlive;
      if (targetAlive) world->Destroy(target);
      if (ballAlive) world->Destroy(ball);
      Frames(1, "");
      return std::string(hazard) == "mechanisms/hazards/spike" ? hazardBroke == smashes : ballGone == smashes;
    };
    EXPECT_TRUE(survives("mechanisms/stones/stonePit", c.byPit));
    EXPECT_TRUE(survives("mechanisms/hazards/spike", c.bySpike));
    EXPECT_TRUE(survives("mechanisms/stones/stoneBreaker", c.byBreaker));
  }
}

TEST_F(StonesTest, TheDispenserDropsABallStrictlyAfterEveryFiveSeconds) {
  Make("mechanisms/stones/stoneDispenser", {300, 0});
  Frames(1, "");
  const double start = world->time().time;
  std::vector<int> counts;
  // The samples straddle each drop: none at 4.95 s, one at 5.1 s, still one at 9.95 s, two at
  // 10.15 s. The later margins are wider because each drop comes a little after its five seconds.
  for (double at : {4.95, 5.1, 9.95, 10.15, 15.2}) {
    while (world->time().time < start + at) Frames(1, "");
    counts.push_back(Copies());
  }
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 2, 3}));
}

TEST_F(StonesTest, TheColumnsBlocksRetractInAQuarterHalfThreeQuartersAndAllOfItsTime) {
  eng::GameObject* column = Make("mechanisms/stones/stoneColumn", {0, 200});
  auto* trap = column->GetComponent<GearTrapStone>();
  ASSERT_FLOAT_EQ(trap->moveInTime, 2);
  Frames(1, "");
  auto up = [&](const eng::Ref<eng::GameObject>& b) {
    return std::abs(b->transform().localPosition().y - trap->block0DownPos.y) < 0.01f;
  };
  // Listed in the order they must arrive: with a 2 s move, block 1 is due at 0.5 s and block 4 at
  // 2 s.
  const eng::Ref<eng::GameObject>* blocks[] = {&trap->block1, &trap->block2, &trap->block3, &trap->block4};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    Frames(30, "");  // 0.5 s a block; the chain begins on the frame after it is made
    EXPECT_TRUE(up(*blocks[i]));
    if (i < 3) {
      EXPECT_FALSE(up(*blocks[i + 1]));
    }
  }
  Frames(90 + 31, "");  // its safe 1.5 s and half its 0.5 s drop
  EXPECT_FALSE(up(trap->block1)) << "dropping again";
}

TEST_F(StonesTest, ARollingStoneThatSlowsIsPushedLeftAgain) {
  eng::GameObject* stone = Make("mechanisms/stones/rollingStone", {100, 20});
  Frames(10, "");
  EXPECT_LT(stone->GetComponent<eng::Rigidbody2D>()->velocity().x, -50);
}

}  // namespace
}  // namespace game::testing

// The whole yard with its walkers: the hero crosses it on the HUD's commands alone, then a walker
// from the pool chases him, strikes on its clip's frame and brings him to one death.
#include "enemies/base_enemy.h"
#include "enemies/registrations.h"
#include "engine/content/pool.h"
#include "yard_fixture.h"

namespace game::testing {
namespace {

class YardWithWalkers : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    if (HasFatalFailure()) return;
    RegisterMechanismsComponents();
    RegisterEnemiesComponents();
    std::vector<std::string> errors;
    ASSERT_TRUE(world->Service<eng::Scenes>().LoadNow("Yard", &errors)) << (errors.empty() ? "" : errors.front());
    Bind(world->Find("Player"));
    ASSERT_NE(player, nullptr);
    // The game's managers would give the hero his game-over layer; here a counted stand-in does.
    eng::LoadContext ctx;
    eng::TypeOf<PlayerController>().FindField("gameOverLayer")->load(
        static_cast<eng::Component*>(player), eng::Value::Scalar("prefabs/test/testGameOver"), ctx);
    ASSERT_TRUE(ctx.errors.empty());
    Frames(30);
  }
  bool WalkTo(float x, int limit = 900) {
    for (int i = 0; i < limit; ++i) {
      if (std::fabs(X() - x) < 2) return true;
      WalkFrames(1, x < X() ? -1 : 1);
    }
    return false;
  }
};

TEST_F(YardWithWalkers, TheHeroCrossesOnCommandsAndAPooledWalkerStrikesHimToOneDeath) {
  constexpr float kOneWayFloorX = -150, kLadderX = -60, kSandRight = 300;
  ASSERT_EQ(world->Find("Walkers")->transform().childCount(), 3);

  // Across: the one-way floor, the ladder, the pool and the quicksand.
  ASSERT_TRUE(WalkTo(kOneWayFloorX));
  Send(ControlPlayerEvent::Jump);
  ASSERT_TRUE(FramesUntil("Stop", [&] { return !player->is_jump; }, 200));
  ASSERT_TRUE(WalkTo(kLadderX));
  Frames(20);
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveUp, [&] { return player->inLabberTop; }, 400));
  Frames(90);
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return player->inWater; }, 600));
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return player->inSand; }, 600));
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return X() > kSandRight + 10; }, 600));
  const float startHp = health->curHp;
  ASSERT_GT(startHp, 0);

  // A walker from the pool, a little way off: it chases, strikes, and the hero falls once.
  eng::GameObject* walker =
      world->Service<eng::Pool>().Spawn("MutatedManEnemy", eng::Vec3(X() + 60, heroObject->transform().position().y, 0));
  ASSERT_NE(walker, nullptr);
  auto* enemy = walker->GetComponent<BaseEnemy>();
  ASSERT_NE(enemy, nullptr);
  enemy->is_follwer_palyer = true;
  const float startGap = std::fabs(walker->transform().position().x - X());
  // The hero's object goes when he dies, so he is watched through a handle.
  const eng::Ref<BasePlayer> hero(health);
  bool closedIn = false, struck = false;
  for (int i = 0; i < 60 * 60 && hero && !hero->IsDead(); ++i) {
    Frames(1);
    if (!hero) break;
    closedIn = closedIn || std::fabs(walker->transform().position().x - X()) < startGap - 20;
    struck = struck || hero->curHp < startHp;
  }
  EXPECT_TRUE(closedIn) << "the walker chased the hero";
  EXPECT_TRUE(struck || !hero) << "its strikes landed";
  ASSERT_TRUE(!hero || hero->IsDead());
  Frames(120);  // blows keep coming at a dead hero
  if (hero) {
    EXPECT_EQ(hero->curHp, 0);
  }
  EXPECT_EQ(world->FindAllWithTag("testGameOver").size(), 1u) << "one death, one game-over layer";
}

}  // namespace
}  // namespace game::testing

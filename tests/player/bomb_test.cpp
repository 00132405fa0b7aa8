// Bombs in the yard: thrown on the HUD's "Bomb" at the throw clip's release frame, the fuse in
// game time, the fire bomb's burst and burning, the flash bomb's stun, and the bag's count.
#include "player/bombs/burn_ing_fire.h"
#include "player/effects/dizzy_effect.h"
#include "weapon_fixture.h"

namespace game::testing {
namespace {

// Fixture that counts bombs, blasts and fires by their components. The counts are of live objects:
// a blast that has gone back to its pool no longer shows in Blasts().
class BombTest : public WeaponWorld {
 protected:
  /// A bomb of template `name` made at `at` and thrown to the right.
  BaseBobm& Throw(const char* name, eng::Vec2 at) {
    eng::GameObject* b = world->Service<eng::Templates>().Instantiate(name, eng::Vec3(at, 0), 0);
    auto* bomb = b->GetComponent<BaseBobm>();
    // Throw goes through the IBomb interface, with 1 for the direction to the right.
    static_cast<IBomb*>(bomb)->Throw(1);
    return *bomb;
  }
  int Bombs() const { return static_cast<int>(world->FindObjectsOfType<BaseBobm>().size()); }
  int Blasts() const { return static_cast<int>(world->FindObjectsOfType<BombEffect>().size()); }
  int FirePatches() const { return static_cast<int>(world->FindObjectsOfType<BurnIngFire>().size()); }
};

// The bomb leaves the bag when the clip releases it, not when the command arrives, so the count is
// read after the wait for Bombs() == 1.
TEST_F(BombTest, TheHeroThrowsAHandBombThatBlastsTheWalkersNearIt) {
  GiveBombs(117, 2);
  Build();
  eng::GameObject* a = MakeEnemy(kHeroX + 60);
  eng::GameObject* b = MakeEnemy(kHeroX + 80);
  Frames(1, ControlPlayerEvent::Bobm);
  EXPECT_TRUE(player->is_bobm);
  ASSERT_TRUE(FramesUntil("Stop", [&] { return Bombs() == 1; }, 60)) << "released by the clip";
  EXPECT_EQ(BagQty(117), 1);
  // The walkers come up to where the bomb lies just before its fuse ends.
  BaseBobm* bomb = world->FindObjectOfType<BaseBobm>();
  // Stops about 0.2 s before the fuse ends. With a durationTime of 2 that is (2 - 0.2) × 60, about
  // 108 frames.
  Frames(static_cast<int>((bomb->durationTime - 0.2) * 60));
  const float at = bomb->transform().position().x;
  a->transform().SetPosition(eng::Vec3(at - 10, 0, 0));
  b->transform().SetPosition(eng::Vec3(at + 20, 0, 0));
  // The wait ends in the frame of the first hit, and the other walker is checked with no further
  // frame, so one blast must strike both.
  ASSERT_TRUE(FramesUntil("Stop", [&] { return !Enemy(a).hits.empty(); }, 200));
  EXPECT_FLOAT_EQ(Enemy(a).hits[0].attNum, 60);
  EXPECT_EQ(Enemy(b).hits.size(), 1u);
  EXPECT_EQ(Blasts(), 1) << "the pooled \"BombEffect\"";
  Frames(2);
  EXPECT_EQ(Bombs(), 0);
  EXPECT_FALSE(player->is_bobm);
  Frames(40);
  EXPECT_EQ(Blasts(), 0) << "back in the pool at its clip's end";
}

// Forty frames cover the release of the single bomb. That removes the bag entry and clears
// waponBomb, so the second command finds nothing equipped and is_bobm stays false.
TEST_F(BombTest, TheLastBombUnequipsAndTheNextCommandDoesNothing) {
  GiveBombs(117, 1);
  Build();
  Frames(1, ControlPlayerEvent::Bobm);
  Frames(40);
  EXPECT_EQ(Bag(117), nullptr);
  EXPECT_FALSE(Data().waponBomb.has_value());
  Frames(1, ControlPlayerEvent::Bobm);
  EXPECT_FALSE(player->is_bobm);
}

TEST_F(BombTest, Item119PlaysTheThrowButThrowsNothingAndKeepsItsCount) {
  GiveBombs(119, 2);
  Build();
  Frames(1, ControlPlayerEvent::Bobm);
  EXPECT_TRUE(player->is_bobm);
  Frames(40);
  EXPECT_EQ(Bombs(), 0);
  EXPECT_EQ(BagQty(119), 2);
  EXPECT_FALSE(player->is_bobm) << "the throw clip ended";
}

// Three bombs in the bag rule out an empty bag as the reason for the refusal. The same command is
// accepted as soon as is_fly is set.
TEST_F(BombTest, ABombRightAfterAJumpIsRefusedAndAllowedOnceAirborne) {
  GiveBombs(117, 3);
  Build();
  Frames(1, ControlPlayerEvent::Jump);
  Frames(1, ControlPlayerEvent::Bobm);
  EXPECT_FALSE(player->is_bobm) << "still in the rising clip";
  ASSERT_TRUE(FramesUntil("Stop", [&] { return player->is_fly; }, 60));
  Frames(1, ControlPlayerEvent::Bobm);
  EXPECT_TRUE(player->is_bobm);
}

TEST_F(BombTest, AGamePauseDoesNotLengthenTheFuse) {
  Build();
  BaseBobm& bomb = Throw("手榴弹", {kHeroX + 40, 40});
  // The bomb is destroyed when it blows, so the test asks this Ref afterwards and does not touch
  // the bomb reference again.
  eng::Ref<eng::GameObject> object(&bomb.gameObject());
  manager->PauseGame();
  // Game time runs on for half a second past the fuse while the bomb itself is paused. The fuse
  // therefore compares times and does not count its own frames, and two frames after the resume
  // are enough.
  Frames(static_cast<int>((bomb.durationTime + 0.5) * 60));
  EXPECT_FALSE(object.IsDestroyed()) << "the fuse waits while paused";
  manager->ResumeGame();
  Frames(2);
  EXPECT_TRUE(object.IsDestroyed()) << "but the time has passed: it blows on the first frame";
}

TEST_F(BombTest, AFireBombBurstsOnTheGroundAndItsFireBurnsWalkers) {
  Build();
  // The walker stands 14 to the right of the drop point, with health 1000 so that repeated burns
  // do not kill him during the count.
  eng::GameObject* walker = MakeEnemy(kHeroX + 54, 0, 1000);
  BaseBobm& bomb = Throw("burnBomb", {kHeroX + 40, 30});
  bomb.gameObject().GetComponent<eng::Rigidbody2D>()->SetVelocity({0, 0});  // Dropped, not thrown.
  eng::Ref<eng::GameObject> object(&bomb.gameObject());
  // 110 frames are about 1.83 s, so the two-second limit of the fire bomb cannot be what ended it.
  ASSERT_TRUE(FramesUntil("Stop", [&] { return object.IsDestroyed(); }, 110)) << "on touching ground, before 2 s";
  EXPECT_EQ(FirePatches(), 3);
  Frames(60);
  ASSERT_FALSE(Enemy(walker).hits.empty());
  EXPECT_FLOAT_EQ(Enemy(walker).hits[0].attNum, BurnIngFire::kBurnDamage);
  const size_t burns = Enemy(walker).hits.size();
  EXPECT_GE(burns, 3u);
  // With the 60 frames above, six seconds have passed since the burst.
  Frames(5 * 60);
  EXPECT_EQ(FirePatches(), 0) << "burnt out after 4 s and the fading clip";
}

TEST_F(BombTest, AFireBombInTheAirBurstsAfterTwoSecondsEvenDuringAGamePause) {
  Build();
  BaseBobm& bomb = Throw("burnBomb", {800, 400});  // Beyond the east ground: nothing to touch.
  eng::Ref<eng::GameObject> object(&bomb.gameObject());
  manager->PauseGame();
  // 1.9 s are 114 frames. The 12 below make 126, or 2.1 s, so the burst falls between the two
  // checks although the game stays paused throughout.
  Frames(static_cast<int>(1.9 * 60));
  EXPECT_FALSE(object.IsDestroyed());
  Frames(12);
  EXPECT_TRUE(object.IsDestroyed());
  manager->ResumeGame();
}

TEST_F(BombTest, AFlashBombStunsWalkersOnceWhileTheirMarkShowsAndLeavesBossesAlone) {
  Build();
  eng::GameObject* a = MakeEnemy(kHeroX + 60);
  eng::GameObject* boss = world->Service<eng::Templates>().Instantiate("prefabs/test/testBoss", eng::Vec3(kHeroX + 80, 0, 0), 0);
  BaseBobm& first = Throw("flashBomb", {kHeroX + 60, 4});
  eng::Ref<eng::GameObject> object(&first.gameObject());
  ASSERT_TRUE(FramesUntil("Stop", [&] { return object.IsDestroyed(); }, 200));
  ASSERT_EQ(Enemy(a).stuns.size(), 1u);
  EXPECT_FLOAT_EQ(Enemy(a).stuns[0], 3);
  DizzyEffect* mark = a->GetComponentInChildren<DizzyEffect>();
  ASSERT_NE(mark, nullptr);
  EXPECT_GT(mark->transform().position().y, a->transform().position().y);
  EXPECT_TRUE(boss->GetComponent<TestBoss>()->bombs.empty());

  Throw("flashBomb", {kHeroX + 60, 4});
  // The mark lasts 3 s, or 180 frames, so 150 frames end while it still shows. The 120 below make
  // 270 frames, or 4.5 s, by which time it must be gone.
  Frames(150);
  EXPECT_EQ(Enemy(a).stuns.size(), 1u) << "the mark still shows";
  Frames(120);
  EXPECT_EQ(a->GetComponentInChildren<DizzyEffect>(), nullptr) << "gone after 3 s";
}

TEST_F(BombTest, AHandBombBombsABossAndOneWithAnotherIdLeavesNoEffect) {
  Build();
  eng::GameObject* boss = world->Service<eng::Templates>().Instantiate("prefabs/test/testBoss", eng::Vec3(kHeroX + 60, 0, 0), 0);
  BaseBobm& bomb = Throw("手榴弹", {kHeroX + 60, 4});
  // The id changes after the throw. The boss still takes the full 60, but no blast effect appears,
  // so the effect depends on the id held after the bomb has left the hand.
  bomb.wapon_id = 120;
  Frames(200);
  ASSERT_EQ(boss->GetComponent<TestBoss>()->bombs.size(), 1u);
  EXPECT_FLOAT_EQ(boss->GetComponent<TestBoss>()->bombs[0], 60);
  EXPECT_EQ(Blasts(), 0);
}

}  // namespace
}  // namespace game::testing

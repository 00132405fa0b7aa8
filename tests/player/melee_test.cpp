// Blades in the yard: one swing on the HUD's "Fire" hits every enemy on its line at the clip's
// key frame, the rate limits blows, and the side is decided against the melee anchor.
#include "weapon_fixture.h"

namespace game::testing {
namespace {

class MeleeTest : public WeaponWorld {
 protected:
  void SetUp() override {
    WeaponWorld::SetUp();
    if (HasFatalFailure()) return;
    Data().playerGuns->Remove("15");
    Data().curSmallGun.reset();
    Data().curWaponId = 0;
    Build();
  }
  BaseWapon& Blade() { return *player->CurMelee(); }
  int Bloods() { return static_cast<int>(world->FindObjectsOfType<eng::ParticleSystem>().size()); }
};

TEST_F(MeleeTest, OneSwingHitsBothWalkersOnItsLineAndLeavesTwoBloods) {
  ASSERT_EQ(player->curWaponId, 1);
  eng::GameObject* near = MakeEnemy(kHeroX + 6);
  eng::GameObject* far = MakeEnemy(kHeroX + 14);
  Frames(40);
  const int bloods = Bloods();
  FireFrames(1);
  EXPECT_TRUE(player->is_attack);
  // The clip's key frame lands the blow; its end finishes the swing.
  ASSERT_TRUE(FramesUntil("Stop", [&] { return !Enemy(far).hits.empty(); }, 30));
  EXPECT_EQ(Bloods(), bloods + 2);
  Frames(30);
  ASSERT_EQ(Enemy(near).hits.size(), 1u);
  ASSERT_EQ(Enemy(far).hits.size(), 1u);
  EXPECT_FLOAT_EQ(Enemy(near).hits[0].attNum, 8) << "the dagger's template damage";
  EXPECT_EQ(Enemy(near).hits[0].scaleX, 1) << "to the right of the anchor";
  EXPECT_EQ(Enemy(near).hits[0].vector, 0);
  EXPECT_FALSE(player->is_attack);
}

TEST_F(MeleeTest, TwoPullsWithinTheRateGiveOneBlow) {
  Frames(40);
  EXPECT_TRUE(Blade().AttackEnemyAnim());
  EXPECT_FALSE(Blade().AttackEnemyAnim()) << "the same frame";
  Frames(static_cast<int>(Blade().attackRate * 60) - 3);
  EXPECT_FALSE(Blade().AttackEnemyAnim());
  Frames(5);
  EXPECT_TRUE(Blade().AttackEnemyAnim());
}

TEST_F(MeleeTest, AnEnemyLevelWithTheAnchorIsHitWithPlusOneAndMirroredBlood) {
  Frames(40);
  eng::GameObject* level = MakeEnemy(0);
  Frames(2);
  level->transform().SetPosition(eng::Vec3(Blade().transform().parent()->position().x, 0, 0));
  Blade().AttackEneyHurt();
  ASSERT_EQ(Enemy(level).hits.size(), 1u);
  EXPECT_EQ(Enemy(level).hits[0].scaleX, 1);
  auto bloods = world->FindObjectsOfType<eng::ParticleSystem>();
  ASSERT_FALSE(bloods.empty());
  EXPECT_EQ(bloods.back()->transform().localScale().x, -1);
}

TEST_F(MeleeTest, ABossOnTheLineTakesTheBlowWithoutBlood) {
  Frames(40);
  eng::GameObject* boss = world->Service<eng::Templates>().Instantiate("prefabs/test/testBoss", eng::Vec3(kHeroX + 12, 0, 0), 0);
  Frames(2);
  const int bloods = Bloods();
  Blade().AttackEneyHurt();
  EXPECT_EQ(boss->GetComponent<TestBoss>()->attacks.size(), 1u);
  EXPECT_EQ(Bloods(), bloods);
}

}  // namespace
}  // namespace game::testing

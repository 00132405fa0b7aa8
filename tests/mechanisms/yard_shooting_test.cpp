// The hero built from a new game shoots a real walker dead in the yard, reloading on the way,
// with the bag's rounds agreeing with clip and reserve after every shot.
#include "../player/weapon_fixture.h"
#include "enemies/base_enemy.h"
#include "enemies/registrations.h"
#include "engine/content/pool.h"

namespace game::testing {
namespace {

class YardShooting : public WeaponWorld {
 protected:
  void SetUp() override {
    WeaponWorld::SetUp();
    if (HasFatalFailure()) return;
    RegisterEnemiesComponents();
  }
};

TEST_F(YardShooting, GunFifteenKillsAWalkerThroughAReloadAndTheBagAgreesAfterEveryShot) {
  Build();
  ASSERT_EQ(player->curWaponId, 15);
  // A mutated man (40 health) well ahead; it comes for the hero while he fires.
  eng::GameObject* walker = world->Service<eng::Pool>().Spawn("MutatedManEnemy", eng::Vec3(kHeroX + 90, 0, 0));
  ASSERT_NE(walker, nullptr);
  auto* enemy = walker->GetComponent<BaseEnemy>();
  ASSERT_NE(enemy, nullptr);
  // Use up most of the clip first, so the kill needs a reload.
  GiveGun(15, 2, 30);
  const int kills = Data().killNum;
  bool reloaded = false, agreed = true;
  bool dead = false;
  for (int frame = 0; frame < 60 * 20 && !dead; ++frame) {
    FireFrames(1);
    reloaded = reloaded || player->is_changeBullet;
    agreed = agreed && BagQty(1500) == Clip(15) + Reserve(15);
    dead = enemy->GetCurrentHealth() <= 0;
  }
  ASSERT_TRUE(dead) << "health left " << enemy->GetCurrentHealth();
  EXPECT_TRUE(reloaded);
  EXPECT_TRUE(agreed) << "bag 1500 = clip + reserve after every shot and the reload";
  Frames(60);
  EXPECT_EQ(Data().killNum, kills + 1);
  EXPECT_FALSE(walker->activeSelf()) << "back in the pool after its death";
}

}  // namespace
}  // namespace game::testing

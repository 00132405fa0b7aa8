// Bullets in the yard: a miss, a target that moves away or goes back to its pool, the drum that
// reacts when it is fired at, a shot with no horizontal way, and the flip when fired left.
#include "player/effects/gun_fire_effect.h"
#include "weapon_fixture.h"

namespace game::testing {
namespace {

// Fixture that builds the hero first and then fires bullets straight from the pool, so no gun,
// clip or firing pause takes part.
class BulletTest : public WeaponWorld {
 protected:
  void SetUp() override {
    WeaponWorld::SetUp();
    if (HasFatalFailure()) return;
    Build();
  }
  /// A bullet fired from `at` at `degrees`, `mv` 1 or -1, with 7 damage.
  BaseBullet& Fire(eng::Vec2 at, float degrees = 0, int mv = 1) {
    eng::GameObject* b = world->Service<eng::Pool>().Spawn("bullet", eng::Vec3(at, 0), degrees);
    auto* bullet = b->GetComponent<BaseBullet>();
    // SetInitData settles the shot from the position and angle given to Spawn, so it must come
    // after it. The tests read struck(), endPos() and hitPoint() right away, without a step.
    bullet->SetInitData(mv, 7);
    return *bullet;
  }
  int Impacts() { return static_cast<int>(world->FindAllByName("hitPs").size()); }
};

TEST_F(BulletTest, AMissDamagesNothingAndShowsItsImpactAtTheEndOfItsRange) {
  BaseBullet& b = Fire({340, 60});
  EXPECT_FALSE(b.struck());
  const eng::Vec3 end = b.endPos();
  EXPECT_NEAR(end.x, 340 + b.distance, 1e-3);
  // Flight time in frames plus two spare. A distance of 600 at speed 1200 would give 30 + 2 = 32
  // frames.
  Frames(static_cast<int>(b.distance / b.moveSpeed * 60) + 2);
  EXPECT_FALSE(b.gameObject().activeSelf()) << "back in the pool";
  auto impacts = world->FindObjectsOfType<GunFireEffect>();
  ASSERT_FALSE(impacts.empty());
  EXPECT_NEAR(impacts.back()->transform().position().x, end.x, 1e-3);
}

// The hit is decided when the bullet is fired and delivered when it arrives. Moving the walker up
// by 200 in between changes neither the damage nor the recorded point.
TEST_F(BulletTest, AnEnemyThatMovedAwayStillTakesTheHitAtThePointOfTheShot) {
  eng::GameObject* e = MakeEnemy(500);
  BaseBullet& b = Fire({340, 10});
  ASSERT_TRUE(b.struck());
  const eng::Vec2 at = b.hitPoint();
  e->transform().SetPosition(eng::Vec3(500, 200, 0));  // Off the line before the bullet arrives.
  Frames(30);
  ASSERT_EQ(Enemy(e).hits.size(), 1u);
  EXPECT_EQ(Enemy(e).hits[0].point, at);
  EXPECT_FLOAT_EQ(Enemy(e).hits[0].attNum, 7);
  EXPECT_EQ(Enemy(e).hits[0].vector, 1);
}

TEST_F(BulletTest, ATargetBackInItsPoolBeforeTheBulletArrivesTakesNothing) {
  eng::GameObject* e = MakeEnemy(560);
  Fire({340, 10});
  // The walker is taken away after the shot has already struck him. His object lives on in the
  // pool, so his hit list can still be read below.
  world->Service<eng::Pool>().Despawn(e);
  Frames(30);
  EXPECT_TRUE(Enemy(e).hits.empty());
}

TEST_F(BulletTest, ThePetrolDrumReactsWhenFiredAtAndTheBulletEndsOnItWithoutDamage) {
  eng::GameObject* drum = world->Service<eng::Templates>().Instantiate("prefabs/test/Petrol", eng::Vec3(500, 0, 0), 0);
  drum->SetName("Petrol");
  const uint64_t frame = world->time().frameCount;
  BaseBullet& b = Fire({340, 5});
  EXPECT_EQ(drum->GetComponent<TestPetrol>()->bombs, 1) << "at once";
  EXPECT_EQ(drum->GetComponent<TestPetrol>()->frame, frame);
  EXPECT_EQ(b.hitObj.get(), drum);
  Frames(30);
  // The count stays at 1 after the bullet has arrived, so the arrival does not set the drum off a
  // second time.
  EXPECT_EQ(drum->GetComponent<TestPetrol>()->bombs, 1);
}

// The target is straight above the muzzle, so the bullet has no horizontal way to cover. One step
// must both deliver the hit and return the bullet to the pool.
TEST_F(BulletTest, AShotStraightUpLandsOnTheNextUpdate) {
  eng::GameObject* e = MakeEnemy(400, 40);
  BaseBullet& b = Fire({400, 10}, 90);
  ASSERT_TRUE(b.struck());
  world->Step();
  EXPECT_EQ(Enemy(e).hits.size(), 1u);
  EXPECT_FALSE(b.gameObject().activeSelf());
}

TEST_F(BulletTest, ABulletFiredLeftFlipsAndFlipsBackWhenFiredRightAgain) {
  BaseBullet& left = Fire({340, 60}, 0, -1);
  EXPECT_LT(left.transform().localScale().x, 0);
  EXPECT_LT(left.transform().localScale().y, 0);
  EXPECT_LT(left.endPos().x, 340);
  // Gives the first bullet time to return to the pool. The next Fire gets the same object with its
  // negative scale, so the last check shows that SetInitData sets the flip afresh.
  Frames(60);
  BaseBullet& right = Fire({340, 60}, 0, 1);
  EXPECT_EQ(&right, &left) << "the pool's same bullet";
  EXPECT_GT(right.transform().localScale().x, 0);
}

}  // namespace
}  // namespace game::testing

// The lab's plants with the real hero, from the shipped templates: the spitting plant's timing,
// its bullet's flight, bounce and targets, the biting flower and the plant wall.
#include "hazard_fixture.h"

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "mechanisms/hazards/plants.h"

namespace game::testing {
namespace {

class PlantTest : public HazardTest {
 protected:
  size_t Bullets() const { return world->FindObjectsOfType<PlantBullet>().size(); }
  PlantBullet* Shoot(eng::Vec2 at, int mv) {
    eng::GameObject* o = Place("plantBullet", at);
    auto* b = o->GetComponent<PlantBullet>();
    b->InitData(mv, 15);
    return b;
  }
  eng::GameObject* Marker(const char* name, eng::Vec2 at) {
    eng::GameObject* o = world->CreateObject(name);
    o->transform().SetPosition(eng::Vec3(at, 0));
    o->AddComponent<eng::BoxCollider2D>()->size = {24, 24};
    o->GetComponent<eng::BoxCollider2D>()->isTrigger = true;
    return o;
  }
};

TEST_F(PlantTest, APlantWithDelay2AndRate3SpitsJustAfter5sThenEvery3s) {
  // High above the floor, so its drops fly on into the open.
  eng::GameObject* plant = Place("spittingPlant", {0, 600});
  auto* gear = plant->GetComponent<GearPlantEnemy>();
  gear->startDelay = 2;
  gear->fireRate = 3;
  Seconds(4.95);
  EXPECT_EQ(Bullets(), 0u);
  Seconds(0.45);  // the spit's key frame is 0.3 s in
  EXPECT_EQ(Bullets(), 1u);
  Seconds(2.5);
  EXPECT_EQ(Bullets(), 1u);
  Seconds(0.6);
  EXPECT_EQ(Bullets(), 2u);
}

TEST_F(PlantTest, ABulletFliesDownDiagonallyTurnsUpAtABoundOnceAndBurstsOnTheHero) {
  // mv 1: down-left at 100 units/s along 45 degrees.
  PlantBullet* drop = Shoot({300, 300}, 1);
  eng::GameObject* o = &drop->gameObject();
  Seconds(1);
  const eng::Vec3 at = o->transform().position();
  EXPECT_NEAR(at.x, 300 - 70.7, 2);
  EXPECT_NEAR(at.y, 300 - 70.7, 2);
  // A bound turns it up-left; a second one changes nothing.
  Marker("bound", {at.x - 3, at.y - 3});
  Frames(3);
  const eng::Vec3 turned = o->transform().position();
  Seconds(0.5);
  EXPECT_GT(o->transform().position().y, turned.y) << "rising";
  EXPECT_LT(o->transform().position().x, turned.x);
  const eng::Vec3 p = o->transform().position();
  Marker("bound", {p.x - 3, p.y + 3});
  Seconds(0.5);
  EXPECT_GT(o->transform().position().y, p.y + 30) << "still rising";

  // mv -1 flies down-right; a poison bug in its way goes with it; on the hero it costs 15.
  Marker("射毒虫", {230, 170});
  eng::Ref<eng::GameObject> second(&Shoot({200, 200}, -1)->gameObject());
  Seconds(0.6);
  EXPECT_FALSE(second) << "burst on the bug";
  EXPECT_EQ(world->Find("射毒虫"), nullptr);
  eng::Ref<eng::GameObject> third(&Shoot({-30, 45}, -1)->gameObject());
  Seconds(0.6);
  EXPECT_FALSE(third);
  EXPECT_FLOAT_EQ(Lost(), 15);
}

TEST_F(PlantTest, TheFlowerPullsInAndBitesAStandingHeroOnceEvery2AndAHalfSeconds) {
  Place("bitingFlower", {12, 0});
  Seconds(2.4);
  EXPECT_FLOAT_EQ(Lost(), 0) << "not before 2.5 s";
  Seconds(0.6);
  EXPECT_FLOAT_EQ(Lost(), 20);
  EXPECT_NEAR(heroObject->transform().position().x, 12, 0.5) << "pulled to the flower";
  Seconds(2.2);
  EXPECT_FLOAT_EQ(Lost(), 20) << "2.5 s from the last bite";
  Seconds(0.8);
  EXPECT_FLOAT_EQ(Lost(), 40);
}

TEST_F(PlantTest, APlantWallStandsUntilToldAndThenWithersAway) {
  eng::Ref<eng::GameObject> wall(Place("plantWall", kAway));
  Seconds(2);
  ASSERT_TRUE(wall);
  EXPECT_FLOAT_EQ(wall->transform().localScale().y, 1) << "still";
  wall->GetComponent<GearPlantWall>()->StartDestory();
  Seconds(1.2);
  EXPECT_FALSE(wall);
}

}  // namespace
}  // namespace game::testing

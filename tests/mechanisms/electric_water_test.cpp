// The electric hazards, the pools and the moving floors with the real hero and the shipped
// templates: the wire's pulses, the plate's phases and its area, the stun zone, the spark run
// started twice, a dry pool, its flood and its drain (which lets the swimmer go), and the floors'
// tag rules and timings.
#include "level_fixture.h"

#include "engine/content/templates.h"
#include "mechanisms/hazards/electric.h"
#include "mechanisms/lifts/moving_floors.h"
#include "engine/render/particle_system.h"
#include "mechanisms/water/gear_water_area.h"
#include "player/effects/dizzy_effect.h"

#include <vector>

namespace game::testing {
namespace {

class ElectricWaterTest : public LevelPieceTest {
 protected:
  eng::GameObject* Make(const char* path, eng::Vec2 at) {
    eng::GameObject* o = Instantiate(path, at);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  eng::Collider& HeroCollider() { return *heroObject->GetComponent<eng::Collider>(); }
};

TEST_F(ElectricWaterTest, TheLiveWireShocksOnlyDuringItsPulsesAtMostOnceASecond) {
  Make("mechanisms/hazards/liveWire", {0, 12});
  const float full = health->curHp;
  Frames(170);  // 2.8 s: dark
  EXPECT_FLOAT_EQ(health->curHp, full) << "a dark wire cannot be touched";
  Frames(20);  // the pulse at 3 s
  EXPECT_FLOAT_EQ(health->curHp, full - 40);
  EXPECT_FLOAT_EQ(health->slowVelocity, 0.3f) << "and slowed";
  Frames(60);  // still glowing after more than 1 s
  EXPECT_FLOAT_EQ(health->curHp, full - 80);
  Frames(100);  // dark again until 6 s
  EXPECT_FLOAT_EQ(health->curHp, full - 80);
  EXPECT_FLOAT_EQ(health->slowVelocity, 1);
}

TEST_F(ElectricWaterTest, ThePlateIsDeadThenLiveFiveAndDeadThreeAndItsAreaHurtsOnlyWhileLive) {
  eng::GameObject* o = Make("mechanisms/hazards/electricPlate", {0, 0});
  auto* plate = o->GetComponent<ElectricFloor>();
  health->curHp = health->hp = 100000;  // a long stand
  std::vector<double> changes;
  bool was = plate->isElectric;
  float hp = health->curHp;
  for (int f = 0; f < 60 * 30; ++f) {
    Frames(1);
    if (plate->isElectric != was) {
      changes.push_back(world->time().time);
      was = plate->isElectric;
    }
    if (health->curHp != hp) {
      EXPECT_TRUE(plate->isElectric) << "hurt by a dead plate at " << world->time().time;
      hp = health->curHp;
    }
  }
  ASSERT_GE(changes.size(), 5u);
  EXPECT_TRUE(plate->isElectric || changes.size() % 2 == 0);
  // The first phase is the random start (0 to 4 s) plus its wait and the fade: 6 to 10 s.
  EXPECT_GE(changes[0], 6 - 0.1);
  EXPECT_LE(changes[0], 10 + 0.2);
  const double phases[] = {5, 3, 5, 3};  // live 5 s, dead 3 s from then on
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(changes[i + 1] - changes[i], phases[i], 0.05) << "phase " << i + 1;
  EXPECT_LT(health->curHp, health->hp) << "the live phases hurt";
}

TEST_F(ElectricWaterTest, TheStunZoneStunsAnEnemyOnceWhileHeIsDizzyAndAgainOnceItHasWornOff) {
  eng::GameObject* zone = Make("mechanisms/hazards/stunZone", {200, 0});
  eng::GameObject* walker = Make("MaleEnemy", {150, 0});
  Frames(2);
  auto* stun = zone->GetComponent<ElectircEnemy>();
  eng::Collider& body = *walker->GetComponent<eng::Collider>();
  auto marks = [&] { return walker->GetComponentsInChildren<DizzyEffect>().size(); };
  stun->OnTriggerEnter(body);
  EXPECT_EQ(marks(), 1u);
  stun->OnTriggerEnter(body);
  EXPECT_EQ(marks(), 1u) << "no second stun while dizzy";
  Frames(60 * 5 + 10);
  EXPECT_EQ(marks(), 0u);
  stun->OnTriggerEnter(body);
  EXPECT_EQ(marks(), 1u);
  // The hero is never stunned by it.
  stun->OnTriggerEnter(HeroCollider());
  EXPECT_EQ(heroObject->GetComponentsInChildren<DizzyEffect>().size(), 0u);
}

TEST_F(ElectricWaterTest, StartTrapTwiceRunsTwoOverlappingSparkRoutines) {
  eng::GameObject* o = Make("mechanisms/hazards/sparkRun", {0, 0});
  auto* trap = o->GetComponent<TrapElectircFoor>();
  Frames(2);
  EXPECT_FALSE(trap->ps->gameObject().activeSelf()) << "hidden until started";
  trap->StartTrap();
  Frames(30);
  trap->StartTrap();
  EXPECT_EQ(trap->runs(), 2);
  EXPECT_TRUE(trap->ps->gameObject().activeSelf());
  Frames(40);
  EXPECT_FALSE(trap->ps->gameObject().activeSelf()) << "both runs have arrived";
  Frames(60 * 8 - 60);
  EXPECT_TRUE(trap->ps->gameObject().activeSelf()) << "the first routine's next run, 8 s on";
}

TEST_F(ElectricWaterTest, ADryPoolFloodsBeforeAnyoneSwimsAndItsDrainLetsTheSwimmerGo) {
  eng::GameObject* o = world->Service<eng::Templates>().Instantiate("mechanisms/water/pool", eng::Vec3(0, -4, 0), 0);
  ASSERT_NE(o, nullptr);
  auto* pool = o->GetComponent<GearWaterArea>();
  pool->status = GearWaterArea::WaterStatus::Flood;  // dry at load, as a switch's pool is
  Frames(10);
  EXPECT_FALSE(player->inWater) << "a dry area does not make him swim";
  pool->FloodWater();
  Frames(100);
  EXPECT_FALSE(player->inWater) << "not until the flood has run";
  Frames(40);
  EXPECT_TRUE(player->inWater);
  EXPECT_NEAR(Y(), pool->waterPosY->transform().position().y, 0.5) << "held at the surface";
  pool->NoFloodWater();
  Frames(60);
  EXPECT_TRUE(player->inWater) << "still water while it drains";
  Frames(80);
  EXPECT_FALSE(player->inWater) << "the drained pool let him go";
}

TEST_F(ElectricWaterTest, TheFloorsCompareTheTagAsEachSaysAndTheStairRisesBlockByBlock) {
  // A hero's collider tagged "Player": the exact floors ignore it, the others take it.
  heroObject->SetTag("Player");
  eng::GameObject* sink = world->CreateObject("sink");
  auto* sinking = sink->AddComponent<AutoTrigerFloor>();
  sinking->downPosY = -50;
  eng::GameObject* slide = world->CreateObject("slide");
  auto* stone = slide->AddComponent<GearWaterStone>();
  stone->endPosX = -100;
  stone->moveLeftTime = 1;
  sinking->OnTriggerStay(HeroCollider());
  stone->OnTriggerEnter(HeroCollider());
  EXPECT_EQ(world->scheduler().IsTweening(sink), false) << "exact: \"Player\" is not \"player\"";
  EXPECT_EQ(world->scheduler().IsTweening(slide), false) << "before the puzzle nothing moves";
  stone->canTigger = true;
  stone->OnTriggerEnter(HeroCollider());
  EXPECT_TRUE(world->scheduler().IsTweening(slide)) << "lower-cased, once the puzzle has set it";
  heroObject->SetTag("player");

  // A door left while rising stays up until he comes and goes again.
  eng::GameObject* door = world->CreateObject("door");
  auto* area = world->CreateObject("doorArea")->AddComponent<GearAutoTriggerArea>();
  area->door.Reset(door);
  area->upPosY = 60;
  area->OnTriggerEnter(HeroCollider());
  Frames(30);
  area->OnTriggerExit(HeroCollider());
  Frames(60);
  EXPECT_FLOAT_EQ(door->transform().localPosition().y, 60);
  area->OnTriggerEnter(HeroCollider());
  Frames(70);
  area->OnTriggerExit(HeroCollider());
  Frames(70);
  EXPECT_FLOAT_EQ(door->transform().localPosition().y, 0);

  eng::GameObject* stair = Make("mechanisms/floors/stoneStair", {0, 200});
  auto* steps = stair->GetComponent<GearLaGanStone>();
  eng::GameObject* blocks[] = {steps->block1.get(), steps->block2.get(), steps->block3.get(), steps->block4.get(),
                               steps->block5.get(), steps->block6.get(), steps->block7.get(), steps->block8.get()};
  for (int k = 0; k < 8; ++k) blocks[k]->transform().SetLocalPosition(eng::Vec3(24.0f * (k + 1), -24.0f * (k + 1), 0));  // sunk, as a lever's scene puts them
  bool called = false;
  steps->MoveUp(1, [&] { called = true; });
  Frames(8);  // 0.133 s
  EXPECT_FLOAT_EQ(steps->block1->transform().localPosition().y, 0) << "block 1 after 0.125 s";
  EXPECT_LT(steps->block2->transform().localPosition().y, -0.1);
  Frames(50);
  EXPECT_FALSE(called);
  Frames(3);
  EXPECT_TRUE(called) << "the last block's arrival at 1 s calls back";
  EXPECT_FLOAT_EQ(steps->block8->transform().localPosition().y, 0);
}

}  // namespace
}  // namespace game::testing

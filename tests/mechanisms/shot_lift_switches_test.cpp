// The shot targets and the lift, ladder, floor and water switches with the shipped templates: the
// gate held open by shots, the counterweight's rope once, the fuse flame's name rule, the lift
// switches' gates, the shaft drum's sequence and the spin pad's turns.
#include "level_fixture.h"

#include "engine/content/templates.h"
#include "engine/render/camera_follow.h"
#include "mechanisms/lifts/gear_electrical_lift.h"
#include "mechanisms/lifts/gear_trigger_lift.h"
#include "mechanisms/lifts/moving_floors.h"
#include "mechanisms/switches/ladder_floor_water_switches.h"
#include "mechanisms/switches/lift_switches.h"
#include "mechanisms/switches/shot_targets.h"
#include "mechanisms/water/gear_water_area.h"
#include "services/game_manager.h"

#include <cmath>

namespace game::testing {
namespace {

// Works the shot targets and the lift, ladder and water switches against the objects they control,
// and checks each step of their sequences by frame count. SetUp supplies what the sequences use: a
// game manager whose paused flag can be read, a HUD object that may be hidden, the scene effect
// object and a camera following the hero. A test makes the switch and its object, links them
// through the switch's references, lets two frames run and then triggers it. At the end it checks
// that the game is no longer paused and the HUD is back, where the sequence touches them.
class ShotSwitchTest : public LevelPieceTest {
 protected:
  void SetUp() override {
    LevelPieceTest::SetUp();
    if (HasFatalFailure()) return;
    // Comes before the camera template is made, since the CameraFollow on it is used a few lines
    // further down.
    eng::Register<eng::CameraFollow>();
    SetPc(false);
    manager = world->CreateObject("GameManager")->AddComponent<GameManager>();
    hud = world->CreateObject("MainUI");
    // The name is set explicitly, so the object can be found under exactly this name whatever
    // instantiation called it.
    Make("ui/SceneEffectManager", {0, 0})->SetName("SceneEffectManager");
    eng::GameObject* cam = Make("world/main_camera", {0, 40});
    cam->GetComponent<eng::CameraFollow>()->AddCameraTarget(*heroObject);
    Frames(2);
  }
  eng::GameObject* Make(const char* path, eng::Vec2 at) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(path, eng::Vec3(at, 0), 0);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  GameManager* manager = nullptr;
  eng::GameObject* hud = nullptr;
};

TEST_F(ShotSwitchTest, TheGateSinksRisesAStepPerShotAndNeverRestsAtItsTop) {
  eng::GameObject* o = Make("mechanisms/shotGate", {100, 0});
  auto* gate = o->GetComponent<GearHitParent>();
  eng::Transform* targetAt = o->transform().Find("子弹触发机关");
  // Guards against taking the address through a null transform. The ASSERT below then reports the
  // missing child.
  eng::GameObject* target = targetAt ? &targetAt->gameObject() : nullptr;
  ASSERT_NE(target, nullptr);
  auto gateY = [&] { return gate->door->transform().position().y; };
  Frames(5);
  EXPECT_FLOAT_EQ(gateY(), 0) << "resting on its floor";
  target->GetComponent<IHitGear>()->BeBulletHit();
  EXPECT_FLOAT_EQ(gateY(), 24);
  EXPECT_EQ(gate->lightSp->GetComponent<eng::SpriteRenderer>()->picture.path, gate->greenSp.path);
  Frames(30);  // 0.5 s at 30 a second
  // Half a second at 30 units a second lowers the gate by 15, from 24 to 9. The tolerance of 0.6
  // is a little more than one frame's half unit.
  EXPECT_NEAR(gateY(), 24 - 15, 0.6);
  // Five shots without a frame between them would add 120 to the 9 left, so the next frame has to
  // bring the gate back under its top.
  for (int i = 0; i < 5; ++i) target->GetComponent<IHitGear>()->BeBulletHit();
  Frames(1);
  EXPECT_FLOAT_EQ(gateY(), gate->upPosY - 1) << "at or over the top it stands just under it";
  // This makes 71 frames since the first shot but only 41 since the last five, so the lamp is red
  // here only if later shots do not put the change off.
  Frames(40);
  EXPECT_EQ(gate->lightSp->GetComponent<eng::SpriteRenderer>()->picture.path, gate->redSp.path) << "red 1 s after";
}

TEST_F(ShotSwitchTest, TheRopeBurnsOnceItsFlameEatsOnlyFusePiecesAndTheSequenceHandsTheGameBack) {
  eng::GameObject* o = Make("mechanisms/counterweight", {300, 200});
  auto* weight = o->GetComponent<GravityObjParent>();
  Frames(2);
  weight->FireDownRope();
  EXPECT_TRUE(manager->paused);
  EXPECT_FALSE(hud->activeSelf());
  // Kept so that the check after the sequence can show the stone really moved and did not start at
  // its end position.
  const float stoneX = weight->gearStone->transform().localPosition().x;
  weight->FireDownRope();  // a second call does nothing
  // Ten seconds cover the whole sequence, the burning of the six fuse pieces included.
  Frames(60 * 10);
  EXPECT_FALSE(manager->paused);
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_FLOAT_EQ(weight->gravityObj->transform().localPosition().y, weight->dropPosY);
  EXPECT_FLOAT_EQ(weight->gearStone->transform().localPosition().x, weight->gearStoneOutPosX);
  EXPECT_NE(stoneX, weight->gearStoneOutPosX);
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(o->transform().Find("引线" + std::to_string(i)), nullptr) << "fuse piece " << i << " burnt";
  const float dropped = weight->gravityObj->transform().localPosition().y;
  weight->BeHitGearObj();
  Frames(30);
  EXPECT_FLOAT_EQ(weight->gravityObj->transform().localPosition().y, dropped + weight->upSpeed) << "nothing lowers it again";

  // The flame's name rule, lower-cased, at the start only.
  auto* flame = world->CreateObject("flame")->AddComponent<RopeFire>();
  const std::pair<const char*, bool> names[] = {{"引线A", true}, {"引线b", true}, {"旧引线", false}, {"rope", false}};
  // Handles, because a burnt piece is destroyed and its plain pointer would no longer be valid.
  std::vector<eng::Ref<eng::GameObject>> pieces;
  for (auto [name, burns] : names) {
    eng::GameObject* piece = world->CreateObject(name);
    auto* c = piece->AddComponent<eng::BoxCollider2D>();
    // The flame is given the collider directly, so only the name decides. A name with the fuse
    // word later in it, or without it, must survive.
    flame->OnTriggerEnter(*c);
    pieces.emplace_back(piece);
  }
  Frames(15);
  for (size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(!pieces[i], names[i].second) << names[i].first;
}

TEST_F(ShotSwitchTest, TheFloorSwitchOpensItsGateAfterTheBlinkAndAFloorOutsideOneToFiveOpensNothing) {
  // Two stands for a valid floor and six for one past the last gate, which must leave all five
  // gates shut without failing.
  for (const int floor : {2, 6}) {
    SCOPED_TRACE(floor);
    eng::GameObject* liftObject = Make("mechanisms/lifts/fiveFloorLift", {150, 0});
    auto* lift = liftObject->GetComponent<GearTriggerLift>();
    eng::GameObject* lever = Make("mechanisms/switches/liftFloorSwitch", {0, 0});
    auto* sw = lever->GetComponent<GearLiftOnOff>();
    sw->lift.Reset(liftObject);
    sw->floor = floor;
    Frames(2);
    sw->openBar->StartOpen();
    Frames(5);
    EXPECT_TRUE(sw->isOpened);
    EXPECT_FALSE(manager->paused) << "no pause";
    EXPECT_TRUE(hud->activeSelf());
    // Five and 40 frames make 0.75 s, just before the blink ends at 0.8 s. The next 20 bring it to
    // about 1.08 s.
    Frames(40);
    EXPECT_FALSE(lift->isOpenTwo) << "not before the blink ends at 0.8 s";
    Frames(20);
    EXPECT_EQ(lift->isOpenTwo, floor == 2);
    for (int n = 1; n <= 5; ++n)
      if (n != 2) {
        EXPECT_FALSE(*lift->Gate(n));
      }
    world->Destroy(liftObject);
    world->Destroy(lever);
    Frames(1);
  }
}

TEST_F(ShotSwitchTest, TheShotDrumLowersTheStairStartsTheLiftUpAndLetsTheHeroThroughAtTheEnd) {
  eng::GameObject* liftObject = Make("mechanisms/lifts/stackedLift", {300, 0});
  auto* lift = liftObject->GetComponent<GearElectricalLift>();
  // The stops carry the lift's own x of 300. With x left at 0 the ride would also pull it
  // sideways.
  lift->middlePos = {300, 60, 0};
  lift->upPos = {300, 120, 0};
  eng::GameObject* stair = Make("mechanisms/floors/stoneStair", {200, 100});
  eng::GameObject* wall = Make("mechanisms/wall", {250, 0});
  eng::GameObject* drum = Make("mechanisms/liftDrum", {150, 0});
  auto* petrol = drum->GetComponent<GearLiftPetrol>();
  petrol->lift.Reset(liftObject);
  petrol->stone.Reset(stair);
  petrol->playerWall.Reset(wall);
  Frames(2);
  // The drum is hidden at once but destroyed only when its sequence is over, so a handle is needed
  // to tell the two apart.
  eng::Ref<eng::GameObject> drumRef(drum);
  drum->GetComponent<IGearLiftPetrol>()->BombPetrol();
  EXPECT_FALSE(drum->activeSelf());
  EXPECT_FALSE(hud->activeSelf());
  // 130 frames are about 2.17 s, enough for the first second and the stair's one second of
  // movement.
  Frames(130);  // 1 s, then the stair's 1 s
  auto* steps = stair->GetComponent<GearLaGanStone>();
  EXPECT_FLOAT_EQ(steps->block8->transform().localPosition().y, GearLaGanStone::kBlock8DownY);
  Frames(60 * 3 + 10);  // covered, uncovered at the lift, 1.5 s: the lift starts up
  EXPECT_EQ(lift->mstatus, MoveStatus::Upping);
  Frames(60 * 3 + 20);  // 1 s, covered 1.5 s, home
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_FALSE(manager->paused);
  EXPECT_TRUE(wall->activeSelf());
  // Five seconds and ten frames. The wall was still standing at the check above, so the hero is
  // held back until after the camera is home.
  Frames(60 * 5 + 10);
  EXPECT_FALSE(wall->activeSelf()) << "the wall goes 5 s after the camera's return";
  EXPECT_FALSE(drumRef) << "and the drum with it";
}

TEST_F(ShotSwitchTest, TheSpinPadTurnsOncePerStepAndShowsTheDownLadderOnlyUpsideDown) {
  eng::GameObject* pad = Make("mechanisms/switches/spinPad", {0, 0});
  auto* spin = pad->GetComponent<GearSpinLadderTigger>();
  eng::GameObject* ladder = Make("mechanisms/ladder", {100, 0});
  eng::GameObject* change = world->CreateObject("change");
  eng::GameObject* down = world->CreateObject("down");
  spin->spinLadder.Reset(ladder);
  spin->changeLadder.Reset(change);
  spin->donwLadder.Reset(down);
  eng::Collider& hero = *heroObject->GetComponent<eng::Collider>();
  // One entry for each quarter turn, and only the second, with the ladder upside down, shows the
  // down ladder. The change ladder is its opposite at each step.
  const bool downShown[] = {false, true, false, false};  // -90, -180, -270, -360
  for (int turn = 0; turn < 4; ++turn) {
    SCOPED_TRACE(turn);
    spin->OnTriggerStay(hero);
    Frames(30);
    spin->OnTriggerStay(hero);  // still standing: no second turn
    // 30 and 35 frames are just over 1 s, by which time a turn is finished. If the second contact
    // had started another, openning would still be true or the angle would be off.
    Frames(35);
    EXPECT_FALSE(spin->openning);
    // Starting from 720 keeps the value positive for fmod. The first turn gives 630, which becomes
    // 270, and the fourth gives 360, which becomes 0.
    EXPECT_NEAR(ladder->transform().localRotation(), std::fmod(720 - 90.0f * (turn + 1), 360.0f), 0.01);
    EXPECT_EQ(down->activeSelf(), downShown[turn]);
    EXPECT_EQ(change->activeSelf(), !downShown[turn]);
    // Stepping off arms the pad again. Without it the next contact would count as still standing,
    // and nothing would turn.
    spin->OnTriggerExit(hero);
  }
}


TEST_F(ShotSwitchTest, TheFadeLadderSwitchRunsItsWholeSequenceOnEachUseAndTogglesTheLadder) {
  eng::GameObject* ladder = Make("mechanisms/ladder", {120, 0});
  eng::GameObject* lever = Make("mechanisms/switches/ladderFadeSwitch", {0, 0});
  auto* sw = lever->GetComponent<GearSwitchLadder>();
  sw->ladder.Reset(ladder);
  sw->ladderUpPosY = 120;
  sw->ladderDownPosY = 0;
  Frames(2);
  // The ladder was made at height 0, so reading 120 after two frames shows that the switch put it
  // at its upper position on starting.
  ASSERT_FLOAT_EQ(ladder->transform().localPosition().y, 120);
  for (const float to : {0.0f, 120.0f}) {
    SCOPED_TRACE(to);
    sw->openBar->StartOpen();
    ASSERT_TRUE(FramesUntil("", [&] { return sw->isOpened; }, 10));
    EXPECT_TRUE(manager->paused);
    Frames(60 * 3 + 45, "");  // 0.5 s, covered 1.5 s, uncovered 1.5 s: the ladder starts at 3.5 s
    // 120 - to is the position the ladder sets out from: 120 on the way down to 0, and 0 on the
    // way back up.
    EXPECT_NE(ladder->transform().localPosition().y, 120 - to) << "moving at 3.75 s";
    // At 4.75 s the ladder has arrived. The 195 frames that follow make 480 in all, which is 8.0
    // s.
    Frames(60 * 1, "");
    EXPECT_FLOAT_EQ(ladder->transform().localPosition().y, to);
    Frames(60 * 3 + 15, "");  // shown 2 s, covered 1.5 s: home at 8.0 s
    EXPECT_FALSE(manager->paused);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(sw->isOpened) << "usable again only at 8.1 s";
    Frames(10, "");
    // Both flags must clear, the switch's and its control's, or the second pass of the loop could
    // not start.
    EXPECT_FALSE(sw->isOpened);
    EXPECT_FALSE(sw->openBar->isOpened);
  }
}

TEST_F(ShotSwitchTest, TheWaterSwitchDrainsAndLiftsTheLadderWithWayOneAndOtherwiseFloods) {
  // Only way 1 drains and raises the ladder. The values 0 and 2 show that anything else tried here
  // floods and leaves the ladder at 0.
  for (const int way : {1, 0, 2}) {
    SCOPED_TRACE(way);
    eng::GameObject* poolObject = Make("mechanisms/water/pool", {300, 0});
    auto* pool = poolObject->GetComponent<GearWaterArea>();
    pool->status = GearWaterArea::WaterStatus::Flood;  // dry
    eng::GameObject* ladder = Make("mechanisms/ladder", {400, 0});
    eng::GameObject* lever = Make("mechanisms/switches/waterSwitch", {0, 0});
    auto* sw = lever->GetComponent<GearWaterBar>();
    sw->waterPool.Reset(poolObject);
    sw->openWay = way;
    sw->ladder.Reset(ladder);
    sw->ladderPosY = 60;
    Frames(2);
    // Called after the first frames, so that starting up cannot overwrite it. For the other two
    // ways the pool stays dry and has room to flood.
    if (way == 1) pool->AnimCallFloodWaterOver();  // full at first, so that it can drain
    sw->openBar->StartOpen();
    Frames(60 * 6, "");
    EXPECT_FALSE(manager->paused);
    EXPECT_TRUE(hud->activeSelf()) << "the HUD stays through it";
    auto* water = poolObject->GetComponent<eng::Collider>();
    // The pool's collider stands for the water: on when flooded, off when drained.
    EXPECT_EQ(water->enabled(), way != 1) << "flooded, or drained away";
    EXPECT_FLOAT_EQ(ladder->transform().localPosition().y, way == 1 ? 60 : 0);
    // The next pass makes its objects at the same places, so the old ones have to go first.
    for (eng::GameObject* o : {poolObject, ladder, lever}) world->Destroy(o);
    Frames(1);
  }
}

}  // namespace
}  // namespace game::testing

// The switch sequences with the real hero and the shipped switches: the ladder switch's pan form
// (0, 0.5, 2.0, 3.0, 5.0 and 6.0 s) with the world frozen around it, used twice, and the flame
// switch's fade form to its end at 14.1 s, once.
#include "level_fixture.h"

#include "engine/content/templates.h"
#include "engine/core/scheduler.h"
#include "engine/render/camera_follow.h"
#include "engine/render/light.h"
#include "engine/core/log.h"
#include "mechanisms/hazards/electric.h"
#include "mechanisms/hazards/fire.h"
#include "mechanisms/hazards/laser_traps.h"
#include "mechanisms/switches/door_floor_switches.h"
#include "mechanisms/switches/gear_flame_on_off.h"
#include "mechanisms/lifts/moving_floors.h"
#include "mechanisms/switches/plates.h"
#include "mechanisms/switches/fire_ladder.h"
#include "mechanisms/switches/shot_targets.h"
#include "mechanisms/lifts/push_boxes.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "player/player_controller.h"
#include "mechanisms/switches/ladder_on_off.h"
#include "services/game_manager.h"
#include "world/camera/smooth_camera.h"

namespace game::testing {
namespace {

// Checks switch sequences against a clock that starts when the switch opens. A typical test makes
// a switch from its template, wires its targets by hand, lets a few frames pass, calls Open and
// then steps with At to moments just before and just after each expected change. The pause flag,
// the HUD and the camera's target list are shared by all the pieces, so they show who holds the
// game at each moment. Plates, boxes and balls have no control to hold, so their tests move
// objects and count frames directly.
class SwitchTest : public SwitchPieceTest {
 protected:
  void SetUp() override {
    SwitchPieceTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that call, so without this check the
    // frames would run on a half-built world.
    if (HasFatalFailure()) return;
    Frames(2);
  }
  /// Holds the switch's control (a press on touch) and steps to the frame the sequence begins.
  void Open(SwitchSequence& s) {
    GearOpenBar* control = s.openBar.get();
    ASSERT_NE(control, nullptr);
    control->StartOpen();
    // The clock is zeroed only after isOpened is seen, so the time spent holding the control is
    // not part of any later At value.
    ASSERT_TRUE(FramesUntil("", [&] { return s.isOpened; }, 10));
    elapsed = 0;
  }
  /// Steps on to `seconds` after the sequence began.
  void At(double seconds) {
    // Time advances in whole frames and elapsed records the frames really run, so rounding does
    // not pile up: At(0.52) runs 31 frames and leaves elapsed at 0.5167, and At(2.02) then runs
    // 90. Times must rise from call to call, because an earlier one gives a negative frame count.
    const int frames = static_cast<int>(std::lround((seconds - elapsed) * 60));
    Frames(frames, "");
    elapsed += frames / 60.0;
  }
  bool HudShown() const { return hud->activeSelf(); }
  // The object must be the sole target. While a pan has the camera the list is empty, so this is
  // false for every object then.
  bool Follows(const eng::GameObject& o) const { return follow->targetCount() == 1 && follow->IsCameraTarget(o); }

  // Seconds since the sequence began. A test that starts a sequence without Open must zero it
  // itself.
  double elapsed = 0;
};

TEST_F(SwitchTest, TheLadderSwitchShowsItsLadderMovingWhileTheWorldStandsStillAndTogglesOnEachUse) {
  eng::GameObject* ladder = Make("mechanisms/ladder", {120, 0});
  eng::GameObject* lever = Make("mechanisms/switches/ladderSwitch", {0, 0});
  auto* sw = lever->GetComponent<LadderOnOff>();
  sw->ladder.Reset(ladder);
  // The ladder was made at y 0 but is declared up, so the frames below must bring it to 120 before
  // the first use.
  sw->isUp = true;
  sw->ladderUpPosY = 120;
  sw->ladderDownPosY = 0;
  eng::GameObject* walker = Make("MaleEnemy", {-100, 0});
  eng::GameObject* blade = Make("mechanisms/hazards/bladeUpDown", {200, 60});
  Frames(40);
  EXPECT_FLOAT_EQ(ladder->transform().localPosition().y, 120) << "up at the start";
  auto* sprite = lever->GetComponent<eng::SpriteRenderer>();
  EXPECT_FALSE(sprite->flipX);
  eng::Transform& saw = blade->transform().Find("blade")->gameObject().transform();

  // `to` is the height this use should end at and `120 - to` the height it starts from: the first
  // use goes from 120 to 0, the second from 0 to 120.
  for (const float to : {0.0f, 120.0f}) {
    SCOPED_TRACE(to == 0 ? "the first use lowers it" : "the second raises it again");
    const bool flipped = sprite->flipX;
    Open(*sw);
    // Taken after the sequence has begun, so the comparisons at 5.95 s are exact: any movement
    // during the pause fails them.
    const eng::Vec3 walkerAt = walker->transform().position(), sawAt = saw.position();
    EXPECT_TRUE(manager->paused);
    // 0.45 s is frame 27 and 0.55 s frame 33, three frames either side of the half-second step.
    At(0.45);
    EXPECT_TRUE(HudShown());
    At(0.55);
    EXPECT_FALSE(HudShown());
    EXPECT_EQ(sprite->flipX, !flipped);
    EXPECT_EQ(follow->targetCount(), 0) << "the pan has taken the camera";
    At(1.95);
    EXPECT_FLOAT_EQ(ladder->transform().localPosition().y, 120 - to) << "the ladder waits for the camera";
    At(2.55);
    EXPECT_TRUE(Follows(*ladder));
    // Halfway through the move only a departure from the start is checked, so the test does not
    // depend on the easing curve.
    EXPECT_NE(ladder->transform().localPosition().y, 120 - to);
    At(3.05);
    EXPECT_FLOAT_EQ(ladder->transform().localPosition().y, to);
    At(4.95);
    EXPECT_FALSE(HudShown());
    At(5.05);
    EXPECT_TRUE(HudShown());
    At(5.95);
    EXPECT_TRUE(sw->isOpened);
    EXPECT_TRUE(manager->paused);
    EXPECT_EQ(walker->transform().position(), walkerAt) << "the walker stood still";
    EXPECT_EQ(saw.position(), sawAt) << "an older tween stood still";
    At(6.1);
    EXPECT_FALSE(manager->paused);
    EXPECT_FALSE(sw->isOpened);
    EXPECT_FALSE(sw->openBar->isOpened) << "re-armed";
    EXPECT_TRUE(sw->openBar->bar->activeSelf());
    EXPECT_TRUE(Follows(*heroObject));
    EXPECT_FLOAT_EQ(follow->horizontalFollowSmoothness, 0.22f);
    EXPECT_FLOAT_EQ(follow->verticalFollowSmoothness, 0.22f);
    EXPECT_TRUE(world->FindObjectOfType<SmoothCamera>()->enabled()) << "the look-ahead is on again";
    // Two seconds of free running prove that the blade resumed from where it was held, and
    // separate this use from the next.
    Frames(120);
    EXPECT_NE(saw.position(), sawAt) << "and goes on after the resume";
  }
}

TEST_F(SwitchTest, TheFlameSwitchLightsThreeLampsThenTheHallOnceAndHandsTheGameBackAt14s) {
  eng::GameObject* effects = Make("ui/SceneEffectManager", {0, 0});
  // Instantiated objects carry a "(Clone)" suffix, as the plate pair's lookup path shows, so the
  // plain name has to be set by hand.
  effects->SetName("SceneEffectManager");
  eng::GameObject* sunObject = world->CreateObject("Daylight");
  auto* sun = sunObject->AddComponent<eng::Light>();
  sun->kind = eng::Light::Kind::Global;
  // A starting value unlike the final one lets the test see that the sun stays at 0.4 up to 13.95
  // s and changes only at the end.
  sun->intensity = 0.4f;
  eng::GameObject* tile = world->CreateObject("panel");
  // The switch is given no reference to this object; the test sets only its tag and a sprite,
  // whose material must be unlit by the end.
  tile->SetTag("tilemap");
  auto* tileSprite = tile->AddComponent<eng::SpriteRenderer>();
  eng::GameObject* root = Make("mechanisms/switches/flameSwitch", {0, 0});
  auto* sw = root->GetComponent<GearFlameOnOff>();
  sw->sunLight.Reset(sun);
  Frames(2);
  // The lamps are fetched before the run and must outlive it, since their components are read
  // again afterwards.
  eng::GameObject* lamp[3] = {sw->light1.get(), sw->light2.get(), sw->light3.get()};
  for (eng::GameObject* l : lamp) ASSERT_NE(l, nullptr);

  Open(*sw);
  EXPECT_TRUE(manager->paused);
  At(0.55);
  EXPECT_FALSE(HudShown());
  EXPECT_TRUE(lamp[0]->activeSelf()) << "lamp 1, where the camera is";
  EXPECT_FALSE(lamp[1]->activeSelf());
  At(2.55);
  EXPECT_EQ(follow->targetCount(), 0) << "covered";
  EXPECT_FLOAT_EQ(follow->horizontalFollowSmoothness, 0);
  // Following a lamp and lighting it are separate steps: lamp 2 has the camera at 4.05 s but is
  // lit only by 5.55 s.
  At(4.05);
  EXPECT_TRUE(Follows(*lamp[1])) << "uncovered at lamp 2";
  EXPECT_FALSE(lamp[1]->activeSelf());
  At(5.55);
  EXPECT_TRUE(lamp[1]->activeSelf());
  At(9.05);
  EXPECT_TRUE(Follows(*lamp[2]));
  At(10.55);
  EXPECT_TRUE(lamp[2]->activeSelf());
  At(13.95);
  EXPECT_FLOAT_EQ(sun->intensity, 0.4f);
  EXPECT_FALSE(HudShown());
  At(14.05);
  EXPECT_FALSE(manager->paused);
  EXPECT_TRUE(HudShown());
  EXPECT_FLOAT_EQ(sun->intensity, GearFlameOnOff::kLitSunIntensity);
  EXPECT_TRUE(sw->otherLights->activeSelf());
  EXPECT_TRUE(Follows(*heroObject));
  EXPECT_FLOAT_EQ(follow->horizontalFollowSmoothness, 0) << "the smoothing comes 0.1 s later";
  At(14.2);
  EXPECT_FLOAT_EQ(follow->horizontalFollowSmoothness, 0.22f);
  EXPECT_FLOAT_EQ(follow->verticalFollowSmoothness, 0.22f);
  EXPECT_EQ(tileSprite->material, eng::Material::Unlit);
  for (eng::GameObject* l : lamp) {
    EXPECT_FALSE(l->GetComponent<FlameEffect>()->enabled());
    EXPECT_EQ(l->GetComponentInChildren<eng::Light>(), nullptr) << "its light is removed";
  }

  // Once per scene load.
  sw->openBar->isOpened = true;
  Frames(60, "");
  EXPECT_FALSE(manager->paused);
  EXPECT_TRUE(HudShown());
}

TEST_F(SwitchTest, TheDoorSwitchRaisesALoweredDoorShowsTheEnemiesDoorBeforeThePanBackAndWorksOnce) {
  eng::GameObject* gate = world->CreateObject("gate");
  gate->transform().SetPosition(eng::Vec3(120, 0, 0));
  eng::GameObject* nest = world->CreateObject("nest");
  // The nest starts hidden so that its appearance can be timed: still off at 4.95 s, on at 5.05 s.
  nest->SetActive(false);
  eng::GameObject* lever = Make("mechanisms/switches/doorSwitch", {0, 0});
  auto* sw = lever->GetComponent<AutoDoorOnOff>();
  sw->door.Reset(gate);
  sw->enemyDoor.Reset(nest);
  // The gate stands at the lowered height already, and isUp is left at its default, so the first
  // use must raise it to 60.
  sw->doorUpPosY = 60;
  sw->doorDownPosY = 0;
  Frames(5);
  EXPECT_TRUE(lever->GetComponent<eng::SpriteRenderer>()->flipX) << "a lowered door's lever is mirrored";

  Open(*sw);
  At(1.95);
  EXPECT_FLOAT_EQ(gate->transform().localPosition().y, 0) << "the door waits for the camera";
  At(3.05);
  EXPECT_FLOAT_EQ(gate->transform().localPosition().y, 60);
  EXPECT_TRUE(sw->isUp);
  At(4.95);
  EXPECT_FALSE(nest->activeSelf());
  At(5.05);
  EXPECT_TRUE(nest->activeSelf()) << "shown as the camera turns back";
  EXPECT_TRUE(HudShown());
  At(6.1);
  EXPECT_FALSE(manager->paused);
  EXPECT_TRUE(Follows(*heroObject));
  EXPECT_TRUE(sw->isOpened) << "not re-armed";
  // Forty frames are about 0.67 s, earlier than the door's move at about 2 s, so the unpaused game
  // is the telling check here.
  sw->openBar->StartOpen();
  Frames(40);
  EXPECT_FALSE(manager->paused) << "a second hold does nothing";
  EXPECT_FLOAT_EQ(gate->transform().localPosition().y, 60);
}

TEST_F(SwitchTest, TheFloorSwitchStartsItsShuttleWhenTheCameraArrivesAndTheWallShowsOnlyWhileItMoves) {
  eng::GameObject* ground = Make("mechanisms/floors/shuttleGround", {120, 40});
  auto* shuttle = ground->GetComponent<AutoMoveGround>();
  eng::GameObject* wall = world->CreateObject("rail");
  wall->SetActive(false);
  shuttle->playerWall.Reset(wall);
  // The ground is made at B's height, 40, so its first trip is up to A at 100. It sets off after
  // 1.95 s, rests at A by 4.1 s, is returning at 6.1 s and is back at 40 by 7.1 s.
  shuttle->posA = eng::Vec3(120, 100, 0);
  shuttle->posB = eng::Vec3(120, 40, 0);
  eng::GameObject* lever = Make("mechanisms/switches/shuttleSwitch", {0, 0});
  auto* sw = lever->GetComponent<AutoMoveFloorOnOff>();
  sw->target.Reset(ground);
  Frames(5);

  Open(*sw);
  At(1.95);
  EXPECT_FLOAT_EQ(ground->transform().localPosition().y, 40);
  EXPECT_FALSE(wall->activeSelf());
  At(3.0);
  EXPECT_GT(ground->transform().localPosition().y, 40) << "moving through the switch's pause";
  EXPECT_TRUE(wall->activeSelf());
  At(4.1);
  EXPECT_FLOAT_EQ(ground->transform().localPosition().y, 100);
  EXPECT_FALSE(wall->activeSelf()) << "resting at A";
  At(6.1);
  EXPECT_FALSE(manager->paused);
  EXPECT_TRUE(sw->isOpened);
  EXPECT_TRUE(wall->activeSelf()) << "on its way back to B";
  At(7.1);
  EXPECT_FLOAT_EQ(ground->transform().localPosition().y, 40);
  EXPECT_FALSE(wall->activeSelf());
}

TEST_F(SwitchTest, TheDogSwitchSlidesItsBlockAndGivesTheCameraBackToTheDog) {
  eng::GameObject* dog = Make("pet/PetDog", {10, 0});
  eng::GameObject* block = world->CreateObject("block");
  block->transform().SetPosition(eng::Vec3(100, 0, 0));
  eng::GameObject* end = world->CreateObject("blockEnd");
  end->transform().SetPosition(eng::Vec3(100, 80, 0));
  eng::GameObject* lever = Make("mechanisms/switches/dogSwitch", {0, 0});
  auto* sw = lever->GetComponent<GearDogYearOnOff>();
  // The test relies on this template flag: the control must be one meant for the dog, which stands
  // beside the lever in place of the hero.
  ASSERT_TRUE(sw->openBar->isPetDog);
  sw->target.Reset(block);
  // Block and end marker share x 100 and differ only in height, so the finished slide shows in y
  // alone.
  sw->endPos.Reset(end);
  Frames(30);

  Open(*sw);
  At(0.1);
  EXPECT_FALSE(HudShown()) << "no half-second wait";
  At(3.6);
  EXPECT_FLOAT_EQ(block->transform().position().y, 80);
  At(6.6);
  EXPECT_FALSE(manager->paused);
  EXPECT_TRUE(Follows(*dog)) << "the camera goes back to the dog, not the hero";
  EXPECT_FLOAT_EQ(follow->horizontalFollowSmoothness, 0.22f);
}

TEST_F(SwitchTest, TheLaserSwitchWithoutItsPanelSaysWhichTemplateIsMissingAndStaysUsable) {
  eng::GameObject* lever = Make("mechanisms/switches/laserSwitch", {0, 0});
  auto* sw = lever->GetComponent<GearLaserOnOff>();
  Frames(2);
  ASSERT_NE(sw->tef.get(), nullptr);
  EXPECT_EQ(sw->tef->runs(), 1) << "the spark run starts with the scene";

  sw->puzzlePanel = "noSuchPanel";
  eng::log::Capture log;
  auto said = [&] {
    // Counts how often the quoted panel name occurs in the captured errors, resuming one character
    // past each match.
    size_t n = 0;
    for (size_t at = log.errors.find("'noSuchPanel'"); at != std::string::npos;
         at = log.errors.find("'noSuchPanel'", at + 1))
      ++n;
    return n;
  };
  // `hold` is also the expected running total: one message after the first hold, two after the
  // second. Equality makes a silent hold or a doubled message fail the wait.
  for (size_t hold = 1; hold <= 2; ++hold) {  // held again, it answers again
    sw->openBar->StartOpen();
    ASSERT_TRUE(FramesUntil("", [&] { return said() == hold; }, 10)) << log.lines;
    Frames(2);
    EXPECT_FALSE(sw->isOpened);
    EXPECT_FALSE(sw->openBar->isOpened);
    EXPECT_TRUE(sw->openBar->bar->activeSelf());
    EXPECT_FALSE(manager->paused);
    EXPECT_TRUE(HudShown());
  }
}

TEST_F(SwitchTest, ASolvedLaserPuzzleSlidesTheBlockThenPutsOutTheSparksAndStartsTheTrapOnceTheCameraIsBack) {
  eng::GameObject* block = world->CreateObject("block");
  block->transform().SetPosition(eng::Vec3(120, 0, 0));
  eng::GameObject* end = world->CreateObject("blockEnd");
  end->transform().SetPosition(eng::Vec3(120, 60, 0));
  eng::GameObject* trap = Make("mechanisms/hazards/trapLasers", {200, 0});
  eng::GameObject* lever = Make("mechanisms/switches/laserSwitch", {0, 0});
  auto* sw = lever->GetComponent<GearLaserOnOff>();
  sw->target.Reset(block);
  sw->posEnd.Reset(end);
  sw->tl.Reset(trap->GetComponent<TrapLasers>());
  Frames(2);
  auto bars = [&] {
    int shown = 0;
    // An active bar adds one, so the result is the number of lasers showing.
    for (const auto& bar : sw->tl->lasers) shown += bar->activeSelf();
    return shown;
  };

  // The panel (not built here) was given up once, then solved: it calls the switch as it closes.
  manager->PauseGame();
  sw->PuzzleGivenUp();
  EXPECT_FALSE(sw->isOpened);
  EXPECT_TRUE(sw->openBar->bar->activeSelf());
  sw->OpenPuzzle();
  // OpenPuzzle starts the sequence without going through Open, so the clock is zeroed here.
  elapsed = 0;
  EXPECT_TRUE(sw->isOpened);
  EXPECT_FALSE(HudShown());
  At(1.45);
  EXPECT_FLOAT_EQ(block->transform().position().y, 0) << "the block waits for the camera";
  At(2.55);
  EXPECT_FLOAT_EQ(block->transform().position().y, 60);
  EXPECT_TRUE(sw->tef->gameObject().activeSelf());
  EXPECT_EQ(bars(), 0);
  At(4.55);
  EXPECT_TRUE(HudShown());
  EXPECT_TRUE(sw->tef->gameObject().activeSelf()) << "the sparks go only once the camera is back";
  At(5.6);
  EXPECT_FALSE(manager->paused);
  EXPECT_TRUE(Follows(*heroObject));
  EXPECT_FALSE(sw->tef->gameObject().activeSelf());
  EXPECT_EQ(bars(), 1) << "the trap's first pass";
  EXPECT_TRUE(sw->isOpened) << "not re-armed by itself";
  sw->OpenPuzzle();
  // Ten frames suffice, because the first OpenPuzzle hid the HUD at once; a second run would show
  // immediately.
  Frames(10);
  EXPECT_TRUE(HudShown()) << "solved once";
}

TEST_F(SwitchTest, AStonePlateFollowsWhoeverStandsOnItAndAnyoneLeavingLowersTheStone) {
  // Dog and plate share x 26, away from the hero at 0, so the dog alone raises the stone first.
  eng::GameObject* dog = Make("pet/PetDog", {26, 0});
  eng::GameObject* stone = Make("mechanisms/switches/plateStone", {200, 0});
  eng::GameObject* plate = Make("mechanisms/switches/stonePlate", {26, 0});
  auto* gear = plate->GetComponent<TriggerUpDownOnOff>();
  gear->gtuds.Reset(stone->GetComponent<GearTriggerUpDowStone>());
  eng::Transform& block = stone->transform().Find("block")->gameObject().transform();
  Frames(80);
  EXPECT_EQ(gear->triggerWay, TriggerUpDownOnOff::TriggerWay::Dog);
  EXPECT_FLOAT_EQ(block.localPosition().y, 48) << "the dog's weight raised it";
  // The hero steps on beside the dog and off again: down, though the dog stays.
  heroObject->transform().SetPosition(eng::Vec3(20, 0, 0));
  Frames(3);
  heroObject->transform().SetPosition(eng::Vec3(-60, 0, 0));
  // The dog has not moved, yet the stone must return from 48 to 0: the hero's leaving clears
  // triggerWay even with someone still on the plate.
  Frames(80);
  EXPECT_EQ(gear->triggerWay, TriggerUpDownOnOff::TriggerWay::None);
  EXPECT_FLOAT_EQ(block.localPosition().y, 0);
  EXPECT_TRUE(dog->activeSelf());
}

TEST_F(SwitchTest, ThePlatePairSinksOnlyForTheHeroAndTheDogAndGivesTheHeroTheControlForGood) {
  Make("mechanisms/switches/platePair", {0, 0});
  eng::GameObject* right = world->Find("platePair(Clone)/rightSlab");
  eng::GameObject* left = world->Find("platePair(Clone)/leftSlab");
  ASSERT_NE(right, nullptr);
  // Spreading the slabs 60 apart keeps one body from standing on both plates at once.
  right->transform().SetLocalPosition(eng::Vec3(60, 0, 0));
  auto* leftPlate = left->transform().Find("plate")->gameObject().GetComponent<DoubleTriggerOnOff>();
  auto* rightPlate = right->transform().Find("plate")->gameObject().GetComponent<DoubleTriggerOnOff>();
  Frames(5);
  // The hero visits the right plate and then the left. Neither may stay triggered, since the pair
  // needs both occupied together.
  heroObject->transform().SetPosition(eng::Vec3(60, 0, 0));
  Frames(5);
  heroObject->transform().SetPosition(eng::Vec3(0, 0, 0));
  Frames(5);
  EXPECT_FALSE(leftPlate->isTriggered) << "the hero on both in turn";
  EXPECT_FALSE(rightPlate->isTriggered);

  auto* hero = heroObject->GetComponent<PlayerController>();
  hero->beControl = false;  // the user drives the dog onto its plate
  // The hero still stands on the left plate at 0, so a dog made at 60 completes the pair.
  Make("pet/PetDog", {60, 0});
  Frames(5);
  EXPECT_TRUE(leftPlate->isTriggered);
  EXPECT_TRUE(rightPlate->isTriggered);
  // About 10.2 s, time for both slabs to finish sinking to -40.
  Frames(610);
  EXPECT_FLOAT_EQ(left->transform().localPosition().y, -40);
  EXPECT_FLOAT_EQ(right->transform().localPosition().y, -40);
  EXPECT_TRUE(hero->beControl);
  EXPECT_TRUE(hero->showNoChangeControl) << "the dog can no longer be taken";
  EXPECT_FALSE(manager->paused) << "the pair never pauses";
}

TEST_F(SwitchTest, AOneShotPlateShowsItsPillarRisingWithTheGamePausedAndABafflePlateNeedsNoPan) {
  eng::GameObject* pillar = world->CreateObject("pillar");
  pillar->transform().SetPosition(eng::Vec3(150, 0, 0));
  // Made away from the hero and moved under him only after its fields are set, so it cannot fire
  // before it has a target.
  eng::GameObject* plate = Make("mechanisms/switches/feetPlate", {160, 0});
  auto* gear = plate->GetComponent<GearFeetTrigger>();
  gear->target.Reset(pillar);
  gear->endPos = 80;
  Frames(3);
  plate->transform().SetPosition(eng::Vec3(0, 0, 0));  // under the hero
  Frames(2);
  EXPECT_TRUE(gear->isTrigger);
  EXPECT_TRUE(manager->paused);
  EXPECT_TRUE(HudShown()) << "the HUD stays";
  // With the two frames above this makes 59, just under one second. The next 63 bring it to 122,
  // just past two, so the pillar's whole rise falls between the checks.
  Frames(57);
  EXPECT_FLOAT_EQ(pillar->transform().localPosition().y, 0) << "the pan first";
  Frames(63);
  EXPECT_FLOAT_EQ(pillar->transform().localPosition().y, 80);
  Frames(70);
  EXPECT_FALSE(manager->paused);
  EXPECT_TRUE(Follows(*heroObject));
  EXPECT_FLOAT_EQ(follow->horizontalFollowSmoothness, 0.22f);

  // Held by reference because the wall is destroyed during the test and must be checked
  // afterwards.
  eng::Ref<eng::GameObject> wall(Make("mechanisms/hazards/plantWall", {200, 0}));
  eng::GameObject* baffle = Make("mechanisms/switches/feetPlate", {160, 0});
  auto* tear = baffle->GetComponent<GearFeetTrigger>();
  tear->targetType = GearFeetTrigger::TargetType::Baffle;
  tear->target = wall;
  Frames(3);
  baffle->transform().SetPosition(eng::Vec3(0, 0, 0));
  Frames(2);
  EXPECT_FALSE(manager->paused);
  EXPECT_TRUE(Follows(*heroObject)) << "no pan";
  Frames(70);
  EXPECT_FALSE(wall) << "torn down";
}


TEST_F(SwitchTest, TheFireRopeLadderRunsItsTimelineOnceWithTheCameraTrailingTheFlame) {
  eng::GameObject* o = Make("mechanisms/switches/fireLadder", {0, 0});
  auto* sw = o->GetComponent<GearFireLadder>();
  // The campfire and the flame under it are switched on separately, so the child needs its own
  // handle: the fire is active at 0.52 s, the flame only by 2.02 s.
  eng::GameObject& flame = sw->campFire->transform().GetChild(0)->gameObject();
  Frames(2, "");
  Open(*sw);
  EXPECT_FALSE(manager->paused) << "no pause as the control opens";
  At(0.52);
  EXPECT_TRUE(sw->campFire->activeSelf());
  EXPECT_FALSE(HudShown());
  EXPECT_TRUE(manager->paused);
  EXPECT_EQ(follow->targetCount(), 0);
  EXPECT_FLOAT_EQ(follow->horizontalFollowSmoothness, 0.1f);
  EXPECT_FALSE(flame.activeSelf());
  At(2.02);
  EXPECT_TRUE(flame.activeSelf());
  EXPECT_TRUE(Follows(*sw->firePoint));
  EXPECT_FALSE(sw->firePoint->activeSelf());
  At(3.52);
  EXPECT_TRUE(sw->firePoint->activeSelf()) << "the flame sets off along the rope";
  // 6.27 s lands on frame 376 and 6.33 s on frame 380, a window of four frames for the flame's
  // arrival.
  At(6.27);
  EXPECT_TRUE(sw->firePoint->activeSelf());
  At(6.33);
  EXPECT_FALSE(sw->firePoint->activeSelf()) << "at the weight";
  At(6.85);
  EXPECT_NEAR(sw->graveObj->transform().localPosition().y, 12, 0.01);
  // Read once the weight has dropped, then compared at 8.75 s to show that the ladder has not
  // started; by 9.85 s it must be at 0.
  const float ladderFrom = sw->ladderObj->transform().localPosition().y;
  At(8.75);
  EXPECT_FLOAT_EQ(sw->ladderObj->transform().localPosition().y, ladderFrom) << "not before the camera reaches it";
  At(9.85);
  EXPECT_FLOAT_EQ(sw->ladderObj->transform().localPosition().y, 0);
  EXPECT_TRUE(manager->paused);
  At(11.85);
  EXPECT_FALSE(manager->paused);
  EXPECT_TRUE(HudShown());
  EXPECT_FLOAT_EQ(follow->horizontalFollowSmoothness, 0.22f);
  EXPECT_TRUE(Follows(*heroObject));
  // Ends the first hold, so that the StartOpen below counts as a new one.
  sw->openBar->StopOpen();
  Frames(5, "");
  sw->openBar->StartOpen();
  Frames(10, "");
  EXPECT_FALSE(manager->paused) << "used once";
}

TEST_F(SwitchTest, TheFlameBallCountsOnlyNewLampsAndTheSecondEndsItsRunAtHalfLight) {
  for (bool firstLit : {false, true}) {
    SCOPED_TRACE(firstLit);
    eng::GameObject* sunObject = world->CreateObject("Sun");
    auto* sun = sunObject->AddComponent<eng::Light>();
    sun->intensity = 0.2f;
    eng::GameObject* group = Make("mechanisms/hazards/flameBall", {40, 0});
    eng::GameObject& ball = group->transform().GetChild(0)->gameObject();
    auto* fb = ball.GetComponent<GearFlameBall>();
    fb->sunLight.Reset(sun);
    eng::GameObject& lampA = group->transform().GetChild(1)->gameObject();
    // A lamp counts as lit when its first child is active, so this lights lamp A before the ball
    // sets off.
    if (firstLit) lampA.transform().GetChild(0)->gameObject().SetActive(true);
    const eng::Ref<eng::GameObject> ballRef(&ball);
    manager->PauseGame();
    ball.SetActive(true);
    // The reference is tested first because `ball` may not be touched once destroyed. With both
    // lamps new the wait ends at a count of two; with lamp A already lit the count stays at one
    // and passing x 170 ends it.
    ASSERT_TRUE(FramesUntil("", [&] { return !ballRef || ball.transform().position().x > 170 || fb->count >= 2; }, 600));
    if (firstLit) {
      EXPECT_EQ(fb->count, 1) << "a lamp already lit does not count";
      EXPECT_FLOAT_EQ(sun->intensity, 0.45f);
    } else {
      EXPECT_EQ(fb->count, 2);
      EXPECT_FLOAT_EQ(sun->intensity, 0.5f);
      // The 1.5 s and the camera's enterDuration are turned into frames at 60 a second, with five
      // spare for the cast's truncation and the final steps.
      Frames(static_cast<int>(60 * (1.5 + follow->enterDuration)) + 5, "");
      EXPECT_FALSE(ballRef);
      EXPECT_FALSE(manager->paused);
      EXPECT_TRUE(Follows(*heroObject));
    }
    // The round with a lit lamp ends while the test's own pause may still hold, so the pause is
    // lifted before the pieces are removed.
    manager->ResumeGame();
    world->Destroy(group);
    world->Destroy(sunObject);
    Frames(2, "");
  }
}

TEST_F(SwitchTest, PushedBoxesStopAtTheirLimitsAndTheFlameBoxLightsTheRopePastMinus55) {
  eng::GameObject* weight = Make("mechanisms/counterweight", {-300, 200});
  auto* rope = weight->GetComponent<GravityObjParent>();
  eng::GameObject* group = Make("mechanisms/flameBox", {400, 0});
  eng::GameObject& box = group->transform().GetChild(0)->gameObject();
  auto* flame = box.GetComponent<GearMoveBox>();
  Frames(2, "");
  EXPECT_TRUE(flame->gearSpotFireUp->activeSelf());
  // Beyond the left limit and off the plane: one frame must pull x back to -100 and z to 0. That
  // is still left of -55, so the rope stays unlit.
  box.transform().SetLocalPosition(eng::Vec3(-130, 0, 5));
  Frames(1, "");
  EXPECT_FLOAT_EQ(box.transform().localPosition().x, -100);
  EXPECT_FLOAT_EQ(box.transform().localPosition().z, 0);
  EXPECT_FALSE(rope->ropeFired());
  // -50 is past -55 but short of the right limit at -40, so the rope lights without the box being
  // stopped.
  box.transform().SetLocalPosition(eng::Vec3(-50, 0, 0));
  Frames(1, "");
  EXPECT_TRUE(rope->ropeFired());
  EXPECT_FALSE(flame->gearSpotFireUp->activeSelf());
  EXPECT_TRUE(flame->gearSpotFireRight->activeSelf());
  EXPECT_FLOAT_EQ(flame->floor->transform().position().x, box.transform().position().x);
  // Past the right limit, so the box is set back from -10 to -40.
  box.transform().SetLocalPosition(eng::Vec3(-10, 0, 0));
  Frames(1, "");
  EXPECT_FLOAT_EQ(box.transform().localPosition().x, -40);
}

TEST_F(SwitchTest, TheBallIsReleasedOnlyWhenItMovesRightFasterThanTen) {
  struct Case {
    float vx;
    // The cases separate direction from speed: -30 is fast but leftward, 8 is rightward but below
    // ten, and only 30 meets both conditions.
    bool released;
  } const cases[] = {{-30, false}, {8, false}, {30, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vx);
    // Each case gets a fresh ball, so a release in one cannot carry over to the next.
    eng::GameObject* o = Make("mechanisms/pushBall", {200, 0});
    auto* ball = o->GetComponent<GearPushBall>();
    Frames(2, "");
    auto* body = o->GetComponent<eng::Rigidbody2D>();
    // Rotation starts locked, so the check after the velocity is set shows that the release, and
    // nothing earlier, unlocked it.
    EXPECT_TRUE(body->freezeRotation);
    body->SetVelocity({c.vx, 0});
    Frames(1, "");
    EXPECT_EQ(ball->released(), c.released);
    EXPECT_EQ(!body->freezeRotation, c.released);
    EXPECT_EQ(ball->leftTrigger->activeSelf(), !c.released);
    world->Destroy(o);
    Frames(1, "");
  }
}

}  // namespace
}  // namespace game::testing

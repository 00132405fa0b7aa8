// The power station's gun chase with the real hero and the shipped guns, shots, boxes and
// switches: the machine gun's muzzles, climb and contact, the entry clip that starts either gun,
// what each shot does to what it meets, and the switches' step tables with side mission 28.
#include "level_fixture.h"

#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/render/camera_follow.h"
#include "engine/render/light.h"
#include "enemies/base_enemy.h"
#include "mechanisms/guns/boss_gun.h"
#include "mechanisms/guns/gun_chase_bullets.h"
#include "mechanisms/guns/gun_chase_switches.h"
#include "mechanisms/lifts/moving_floors.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "world/camera/smooth_camera.h"

#include <cmath>

namespace game::testing {
namespace {

// The hero gets 1000 health here, so his death in a test shows a hit that kills outright, and his
// survival shows that nothing of that kind touched him.
class GunChaseTest : public SwitchPieceTest {
 protected:
  void SetUp() override {
    SwitchPieceTest::SetUp();
    // A fatal failure in the base SetUp ends only that function, so this check keeps the lines
    // below from using a hero that was not made.
    if (HasFatalFailure()) return;
    health->hp = health->curHp = kHealth;
    hero_.Reset(health);
    // 100 frames are about 1.67 s at 60 a second, just over the machine gun's 1.5 s between shots.
    Frames(100);  // past the guns' first fire rate, so each fires on its first running frame
  }
  // Searches the world anew on each call. A caller that takes [0] first makes sure there is
  // exactly one shot.
  std::vector<BigGunBullet*> HeavyShots() const { return world->FindObjectsOfType<BigGunBullet>(); }
  /// A shot from the pool at `at`, flying along +x (or -x for the laser's, whose template turns it).
  template <class Shot>
  Shot* Fire(const char* shot, eng::Vec2 at) {
    eng::GameObject* o = world->Service<eng::Pool>().Spawn(shot, eng::Vec3(at, 0), 0);
    EXPECT_NE(o, nullptr) << shot;
    auto* s = o->GetComponent<Shot>();
    // Called once the shot is in place. Tests read hitObj straight after Fire, before another
    // frame runs, so its target has to be settled by then.
    s->SetInitData();
    return s;
  }
  // The reference is tested first, so curHp is never read from a hero whose object has been
  // destroyed.
  bool HeroDead() const { return !hero_ || hero_->curHp <= 0; }  // a dead hero's object goes
  // Rounds to whole frames: 0.72 s is 43.2, so 43 frames run. Cutting instead of rounding could
  // lose a frame when a product falls a hair under a whole number.
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }

  static constexpr float kHealth = 1000;
  // A checked reference beside the raw health pointer: it turns false when the hero's object is
  // destroyed, which is how HeroDead can still be asked after a kill.
  eng::Ref<BasePlayer> hero_;
};

TEST_F(GunChaseTest, TheMachineGunFiresFromItsSecondMuzzleFirstClimbsNoFurtherThanItsTopAndKillsOnContact) {
  eng::GameObject* o = Make("mechanisms/guns/bossMachineGun", {-150, 100});  // its shots pass over the hero
  auto* gun = o->GetComponent<GearBossGun>();
  // From y 100 at 12 a second the gun needs about 0.83 s to reach 110, so it is already at its top
  // when the second shot leaves.
  gun->maxPosY = 110;
  Frames(1);
  EXPECT_FALSE(gun->alived);
  EXPECT_FALSE(o->GetComponent<eng::Collider>()->enabled()) << "harmless while it waits";
  gun->StartMove();
  Frames(1);
  ASSERT_EQ(gun->shotsFired(), 1) << "the first running frame fires: more than 1.5 s have passed";
  ASSERT_EQ(HeavyShots().size(), 1u);
  // Read in the same frame as the shot, because the gun climbs 0.2 each frame.
  const float gunY = o->transform().position().y;
  EXPECT_NEAR(HeavyShots()[0]->transform().position().y, gunY - 3, 0.5f) << "from the second muzzle";
  // 90 frames make the gap exactly 1.5 s, which is not yet enough; the single frame after them
  // tips it over.
  Seconds(1.5);
  EXPECT_EQ(gun->shotsFired(), 1) << "strictly more than 1.5 s between shots";
  Frames(1);
  ASSERT_EQ(gun->shotsFired(), 2);
  // The gun stands at x -150 and the first shot has had 1.5 s to fly past x 0, so the one still
  // left of 0 is the new one. If none were found, 0 would fail against the expected height of
  // about 113.
  float second = 0;
  for (BigGunBullet* s : HeavyShots())
    if (s->transform().position().x < 0) second = s->transform().position().y;
  EXPECT_NEAR(second, o->transform().position().y + 3, 0.5f) << "then from the first";

  Seconds(3);  // 12 a second would take it past 110 by now
  const float top = o->transform().localPosition().y;
  EXPECT_GE(top, 110);
  // The gun may overshoot by the step that carries it past the limit, 12 / 60 = 0.2 at most; the
  // 0.01 is for float rounding.
  EXPECT_LT(top, 110 + 12 / 60.0f + 0.01f);
  const int fired = gun->shotsFired();
  Seconds(2);
  EXPECT_FLOAT_EQ(o->transform().localPosition().y, top) << "no climb past its top";
  EXPECT_GT(gun->shotsFired(), fired) << "it keeps firing there";
  EXPECT_FALSE(HeroDead()) << "every shot passed over him";

  // The running gun is put right over the hero, and two frames give the contact time to be found
  // and handled.
  o->transform().SetPosition(heroObject->transform().position() + eng::Vec3(0, 14, 0));
  Frames(2);
  EXPECT_TRUE(HeroDead()) << "its body kills at any health";
}

TEST_F(GunChaseTest, TheEntryClipStartsTheGunInItsContainerAndAContainerNotNamedGunLeftAsALaser) {
  eng::GameObject* o = Make("mechanisms/guns/laserCannon", {150, 120});
  auto* laser = o->GetComponent<GearBossLaser>();
  // Fetched before the start, because once the shutter has left its parent FindChild on the gun
  // would no longer reach it.
  eng::GameObject* shutter = o->FindChild("shutter");
  int called = 0;
  Frames(1);
  // A counter rather than a flag, so a callback made twice would fail the check for 1 below.
  laser->GunStartAnim([&] { ++called; });
  ASSERT_TRUE(FramesUntil("", [&] { return laser->alived; }, 120)) << "the shutter's clip ends in StartOver";
  EXPECT_EQ(shutter->parent(), nullptr) << "the shutter stays where it opened";
  EXPECT_TRUE(laser->firing()) << "more than 2 s in: its first firing begins inside StartMove";
  EXPECT_TRUE(o->FindChild("emitter")->activeSelf());
  EXPECT_EQ(called, 0);
  // 43 frames are about 0.717 s, one frame more than the 42 that make 0.7 s.
  Seconds(0.72);
  EXPECT_EQ(called, 1) << "the switch's next step 0.7 s after the start";
  ASSERT_TRUE(FramesUntil("", [&] { return !laser->firing(); }, 120)) << "the emitter's clip ends the firing";
  EXPECT_FALSE(o->FindChild("emitter")->activeSelf());
  Frames(2);
  // In spite of the X in their names, both limits are heights.
  EXPECT_GE(laser->travelTarget(), laser->startPosX) << "then a new height on its rail";
  EXPECT_LE(laser->travelTarget(), laser->endPosX);

  eng::GameObject* g = Make("mechanisms/guns/bossMachineGun", {-150, 200});
  g->SetName(StartGunAnim::kMachineGunContainer);  // as the scene names it; a copy's name has a suffix
  Frames(1);
  auto* gun = g->GetComponent<GearBossGun>();
  // The callback is empty here: the gun must start with no next step to call.
  gun->GunStartAnim({});
  ASSERT_TRUE(FramesUntil("", [&] { return gun->alived; }, 120)) << "named GunLeft: the machine gun";
  EXPECT_TRUE(g->FindChild("body")->activeSelf());
}

TEST_F(GunChaseTest, EachShotSettlesWhatItMeetsAndGoesBackToItsPool) {
  eng::Pool& pool = world->Service<eng::Pool>();
  // The heavy shot kills the hero outright, whatever his health.
  BigGunBullet* heavy = Fire<BigGunBullet>("mechanisms/guns/bigGunBullet", {-150, 14});
  EXPECT_EQ(heavy->hitObj.get(), heroObject);
  Seconds(0.5);
  EXPECT_TRUE(HeroDead());
  // The pointer still serves after the hit, because a pooled shot is put away and not destroyed.
  EXPECT_FALSE(pool.IsSpawned(&heavy->gameObject())) << "back in its pool";
  EXPECT_EQ(pool.Idle("mechanisms/guns/bigGunBullet"), 1);

  // And an enemy, whatever its health; a box tagged "rock" breaks; a rammed crate does not.
  eng::GameObject* walker = Make("MaleEnemy", {-60, 0});
  // A checked reference, since the enemy's object may be gone by the time it is asked; the test
  // accepts that or health at zero.
  eng::Ref<BaseEnemy> foe(walker->GetComponent<BaseEnemy>());
  Frames(2);
  Fire<BigGunBullet>("mechanisms/guns/bigGunBullet", {-150, 12});
  Seconds(1);
  EXPECT_TRUE(!foe || foe->curHp <= 0) << "it died at once";

  eng::Ref<eng::GameObject> cover(Make("mechanisms/guns/coverBox", {100, 200}));
  eng::Ref<eng::GameObject> crate(Make("mechanisms/guns/shaftCrate", {300, 200}));
  Frames(1);
  BigGunBullet* atCover = Fire<BigGunBullet>("mechanisms/guns/bigGunBullet", {0, 210});
  EXPECT_EQ(atCover->hitObj.get(), cover.get());
  Seconds(0.5);
  EXPECT_FALSE(cover) << "broken by the shot";
  EXPECT_EQ(world->FindObjectsOfType<eng::SpriteRenderer>().empty(), false);
  // Starts at x 200, beyond the cover box's place at 100, so only the crate at 300 lies ahead.
  BigGunBullet* atCrate = Fire<BigGunBullet>("mechanisms/guns/bigGunBullet", {200, 212});
  EXPECT_EQ(atCrate->hitObj.get(), nullptr) << "the crate is not on the shots' layers";
  // The same kind of shot covered 150 units to the hero within 0.5 s, so 4 s carry it well past a
  // crate 100 units away.
  Seconds(4);
  EXPECT_TRUE(crate) << "a shot leaves a rammed crate alone";
  eng::GameObject* gun = Make("mechanisms/guns/bossMachineGun", {300, 150});
  Frames(1);
  EXPECT_TRUE(crate);
  // StartMove has to come before the gun is moved onto the crate: while the gun waits its collider
  // is off and it would ram nothing.
  gun->GetComponent<GearBossGun>()->StartMove();
  gun->transform().SetPosition(eng::Vec3(300, 205, 0));
  Frames(2);
  EXPECT_FALSE(crate) << "the gun's body rams it";
}

TEST_F(GunChaseTest, TheLaserBoltSlowsTheHeroAndHurtsNobody) {
  SmallGunBullet* bolt = Fire<SmallGunBullet>("mechanisms/guns/smallGunBullet", {150, 14});
  EXPECT_EQ(bolt->hitObj.get(), heroObject) << "it flies west";
  Seconds(0.6);
  EXPECT_FLOAT_EQ(health->curHp, kHealth);
  EXPECT_FLOAT_EQ(health->slowVelocity, 0.3f);
  // The bolt had struck by 0.6 s at the latest, so 2 s more outlast the slowing whichever frame it
  // began in.
  Seconds(2);
  EXPECT_FLOAT_EQ(health->slowVelocity, 1) << "for its 2 s";
  SmallGunBullet* miss = Fire<SmallGunBullet>("mechanisms/guns/smallGunBullet", {150, 150});
  EXPECT_EQ(miss->hitObj.get(), nullptr);
  const eng::Vec3 end = miss->transform().position() - eng::Vec3(miss->distance, 0, 0);
  // A miss lasts distance / moveSpeed seconds. The two checks fall about 0.05 s before and after
  // that moment.
  Seconds(miss->distance / miss->moveSpeed - 0.05);
  EXPECT_TRUE(miss->gameObject().activeSelf()) << "a miss flies its whole range";
  Seconds(0.1);
  EXPECT_FALSE(miss->gameObject().activeSelf());
  (void)end;
}

// --- the switches ---------------------------------------------------------------------------

class GunChaseSwitchTest : public GunChaseTest {
 protected:
  void SetUp() override {
    GunChaseTest::SetUp();
    if (HasFatalFailure()) return;
    left = Make("mechanisms/guns/bossMachineGun", {-180, -100});  // its shots pass under the floor
    left->SetName("GunLeft");
    right = Make("mechanisms/guns/laserCannon", {180, 300});
    // With both limits equal the laser has a single height to travel to, 300, where it already
    // stands, so it keeps still during the switch tests.
    right->GetComponent<GearBossLaser>()->startPosX = right->GetComponent<GearBossLaser>()->endPosX = 300;
    door = Make("mechanisms/goDoor", {150, 0});
    // Hidden first, so that finding it active later proves the switch showed it.
    door->SetActive(false);
    Frames(1);
  }
  /// Holds the switch's control and steps to the frame its sequence begins.
  void Open(SwitchSequence& s) {
    s.openBar->StartOpen();
    ASSERT_TRUE(FramesUntil("", [&] { return s.isOpened; }, 10));
  }
  // Gives null until the mission has been handed out, which the tests use to show that it is not
  // there yet.
  SysMission* Mission() { return MemeryManager::Instance().GetSysMission(GunChaseSwitch::kSideMission); }

  eng::GameObject *left = nullptr, *right = nullptr, *door = nullptr;
};

TEST_F(GunChaseSwitchTest, TheLeverWithoutALaserReturnsToTheHero14999sAfterThePillarHasRisen) {
  eng::GameObject* base = world->CreateObject("pillar base");
  eng::GameObject* pillar = Make("mechanisms/floors/stoneStair", {60, 40});
  pillar->transform().SetParent(&base->transform(), true);
  auto* stones = pillar->GetComponent<GearLaGanStone>();
  // Both blocks are sunk 60 below their places, and block8 coming back to local y 0 marks the
  // pillar as risen.
  for (const auto& block : {stones->block1, stones->block8}) block->transform().SetLocalPosition(eng::Vec2(0, -60));
  eng::GameObject* lever = Make("mechanisms/guns/laGanSwitch", {0, 0});
  auto* sw = lever->GetComponent<GearLaGan>();
  sw->pillar.Reset(pillar);
  Frames(1);
  Open(*sw);
  EXPECT_TRUE(manager->paused);
  // An exact comparison: a rise that ended near 0 and not on it would let the 8 s run out.
  ASSERT_TRUE(FramesUntil("", [&] { return stones->block8->transform().localPosition().y == 0; }, 60 * 8));
  int frames = 0;
  // The comma expression counts each check and passes on only the pause test. 1.4999 s is 89.99
  // frames, hence 90, with one frame of leeway.
  ASSERT_TRUE(FramesUntil("", [&] { return ++frames, !manager->paused; }, 200));
  EXPECT_NEAR(frames, 90, 1) << "1.4999 s after the pillar";
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_FALSE(right->GetComponent<GearBossLaser>()->alived);
  Frames(60);
  // A second opening after the sequence is over must not pause the game again.
  sw->openBar->StartOpen();
  Frames(60);
  EXPECT_FALSE(manager->paused) << "it works once";
}

TEST_F(GunChaseSwitchTest, TheLadderSwitchGivesSideMission28AndTheOffSwitchWrecksBothGunsAndCompletesIt) {
  eng::GameObject* ladder = Make("mechanisms/ladder", {100, 0});
  auto* on = Make("mechanisms/guns/bossLadderSwitch", {0, 0})->GetComponent<GearBossLadder>();
  on->ladder.Reset(ladder);
  // The ladder was made at y 0; the switch lifts it to 120 by its first frame, and its sequence
  // brings it down to 0 again.
  on->ladderUpPosY = 120;
  on->bossGun.Reset(left);
  auto* off = Make("mechanisms/guns/gunOffSwitch", {0, 0})->GetComponent<GearGunOff>();
  off->bossLeftGun.Reset(left);
  off->bossRightGun.Reset(right);
  off->outDoor.Reset(door);
  Frames(1);
  EXPECT_FLOAT_EQ(ladder->transform().position().y, 120);
  ASSERT_EQ(Mission(), nullptr);
  Open(*on);
  ASSERT_TRUE(FramesUntil("", [&] { return !manager->paused; }, 60 * 20));
  EXPECT_FLOAT_EQ(ladder->transform().localPosition().y, 0);
  EXPECT_TRUE(left->GetComponent<GearBossGun>()->alived);
  EXPECT_EQ(Mission(), nullptr) << "the mission comes 0.1 s after the hand-back";
  // 0.1 s is 6 frames; the seventh makes sure the delay has passed.
  Frames(7);
  ASSERT_NE(Mission(), nullptr);
  // Status 0 is a mission given and still open; the off switch turns it to 1.
  EXPECT_EQ(Mission()->missionStatus, 0);

  Open(*off);
  EXPECT_TRUE(hud->activeSelf()) << "the HUD stays up";
  ASSERT_TRUE(FramesUntil("", [&] { return !manager->paused; }, 60 * 20));
  EXPECT_TRUE(door->activeSelf());
  Frames(7);
  EXPECT_EQ(Mission()->missionStatus, 1);
  EXPECT_TRUE(left->FindChild("wreck")->activeSelf());
  EXPECT_FALSE(left->FindChild("body")->activeSelf());
  EXPECT_TRUE(right->FindChild("wreck")->activeSelf()) << "a laser never started is wrecked all the same";
}

TEST_F(GunChaseSwitchTest, TheOffSwitchBeforeTheChaseWrecksBothGunsAndOpensTheDoorOutsideTheStoryToo) {
  // Set before the switch is made, so it holds from the switch's first frame. Neither gun has been
  // started either.
  manager->isStory = false;
  auto* off = Make("mechanisms/guns/gunOffSwitch", {0, 0})->GetComponent<GearGunOff>();
  off->bossLeftGun.Reset(left);
  off->bossRightGun.Reset(right);
  off->outDoor.Reset(door);
  Frames(1);
  Open(*off);
  ASSERT_TRUE(FramesUntil("", [&] { return !manager->paused; }, 60 * 20));
  Frames(7);
  EXPECT_TRUE(door->activeSelf());
  EXPECT_TRUE(left->FindChild("wreck")->activeSelf());
  EXPECT_TRUE(right->FindChild("wreck")->activeSelf());
  EXPECT_FALSE(left->GetComponent<eng::Collider>()->enabled());
  EXPECT_EQ(Mission(), nullptr) << "nothing to complete, and none made outside the story";
}

}  // namespace
}  // namespace game::testing

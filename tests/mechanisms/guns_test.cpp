// The turret, the fixed gun and the sinking platform from the shipped templates with the real hero.
#include "hazard_fixture.h"

#include "enemies/base_enemy.h"
#include "enemies/bullets/gear_enemy_bullet.h"
#include "engine/ui/text.h"
#include "mechanisms/guns/gear_enemy_gun.h"
#include "mechanisms/guns/gear_gun.h"
#include "mechanisms/guns/gear_trigger_down.h"
#include "mechanisms/hazards/rebot_bass_laser_light.h"
#include "player/i_be_attatck.h"

namespace game::testing {
namespace {

class GunsTest : public HazardTest {
 protected:
  // Takes the whole template path, unlike Place, which puts the hazards' folder in front.
  eng::GameObject* Make(const char* path, eng::Vec2 at) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(path, eng::Vec3(at, 0), 0);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  // CellEntry looks the cells up by the same key, so the two must change together.
  void Cells(int n) {
    PlayerBagItemSave cell;
    cell.Item_Id = GearGun::kCellItemId;
    cell.Qty.Set(n);
    Data().playerBag->Set("162", cell);
  }
  // Null means the bag has no such entry at all, which is different from an entry with a count of
  // 0.
  const PlayerBagItemSave* CellEntry() { return Data().playerBag->Find("162"); }
  std::string Tip(const GearGun& gun) { return gun.tipTxt->text; }
  // One frame with the key down and one with it up, so that the next call counts as a new press.
  void Press(eng::Key key) {
    Key(key, true);
    Frames(1);
    Key(key, false);
    Frames(1);
  }
};

TEST_F(GunsTest, TheTurretSpendsItsLastCellOnceCountsDownAndFiresOnlyWhileAnEnemyIsOnItsLine) {
  SetPc(true);
  Cells(1);
  auto* gun = Make("mechanisms/guns/turret", {-20, 15})->GetComponent<GearGun>();
  Frames(2);
  EXPECT_TRUE(gun->needTip->activeSelf()) << "the hint while off";
  Press(eng::Key::E);
  ASSERT_TRUE(gun->gunStatus);
  EXPECT_EQ(CellEntry(), nullptr) << "the last cell removes the bag entry";
  // The 30 s count shows one second less from its start: 00:29 comes first, and 00:00 stays up for
  // the whole last second.
  EXPECT_EQ(Tip(*gun), "00:29");
  // A fresh cell goes into the bag so that a second activation would have something to spend, and
  // the loss would show.
  Cells(1);
  Press(eng::Key::E);
  EXPECT_EQ(CellEntry()->Qty.Get(), 1) << "no second activation while it runs";
  // The same check by a direct call, without the key.
  gun->SetStatus();
  EXPECT_EQ(CellEntry()->Qty.Get(), 1);
  EXPECT_FALSE(gun->firing());

  eng::GameObject* walker = Make("MaleEnemy", {200, 0});
  auto* enemy = walker->GetComponent<BaseEnemy>();
  enemy->hp = enemy->curHp = 100000;  // lives through the run
  ASSERT_TRUE(FramesUntil("Stop", [&] { return gun->firing(); }, 10));
  const float hp = enemy->curHp;
  Seconds(1);
  EXPECT_LT(enemy->curHp, hp) << "its bullets hit";
  MoveTo(walker, {200, 300});  // off the line
  Frames(2);
  EXPECT_FALSE(gun->firing());
  // Read only after the firing has stopped, so the half second that follows must add no damage.
  const float after = enemy->curHp;
  Seconds(0.5);
  EXPECT_FLOAT_EQ(enemy->curHp, after);

  // The count: 00:09 with nine seconds left, 00:00 last, and off one second after it.
  ASSERT_TRUE(FramesUntil("Stop", [&] { return Tip(*gun) == "00:09"; }, 60 * 30));
  ASSERT_TRUE(FramesUntil("Stop", [&] { return Tip(*gun) == "00:00"; }, 60 * 10));
  // The two waits bracket the last second: still on after 0.95 s, off by 1.05 s.
  Seconds(0.95);
  EXPECT_TRUE(gun->gunStatus);
  Seconds(0.1);
  EXPECT_FALSE(gun->gunStatus);
  EXPECT_EQ(Tip(*gun), "");
}

// Both records say the gun is on with 30 s to live, so the age alone decides: 5 s is within the
// count, 40 s is past it.
TEST_F(GunsTest, ATurretOnlyReadsItsRecordAndAYoungOneRestartsAFullCount) {
  struct Case {
    const char* what;
    float age;  // seconds since the record's activation
    bool on;
  } const cases[] = {{"young", 5, true}, {"spent", 40, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!Data().gearGunDic) Data().gearGunDic.emplace();
    MemeryGearGun record;
    record.gearGunId = "yard turret";
    record.gunStatus = true;
    record.aliveTime = 30;
    // Counted back from the world's clock, so the value can be below zero early in a run.
    record.activeStartTime = static_cast<float>(world->time().time) - c.age;
    Data().gearGunDic->Set("yard turret", record);
    eng::GameObject* o = Make("mechanisms/guns/turret", kAway);
    auto* gun = o->GetComponent<GearGun>();
    gun->gearGunId = "yard turret";  // before its first frame
    Frames(2);
    EXPECT_EQ(gun->gunStatus, c.on);
    // The spent turret's record was stored as on and must read off afterwards.
    EXPECT_EQ(Data().gearGunDic->Find("yard turret")->gunStatus, c.on);
    if (c.on) {
      EXPECT_EQ(Tip(*gun), "00:29") << "from its full 30 s, not the record's remainder";
    }
    // Both cases use one gearGunId, so the first turret has to go before the second takes up the
    // record.
    world->Destroy(o);
    Frames(1);
  }
}

TEST_F(GunsTest, FixedGunBulletsFlyTheirFourWaysAndHurtTheHeroAndTheAlly) {
  struct Case {
    bool horizontal, normal;
    eng::Vec2 way;
    float rotation;
  } const cases[] = {{true, true, {1, 0}, 0}, {true, false, {-1, 0}, 0}, {false, true, {0, 1}, 90}, {false, false, {0, -1}, -90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.horizontal << c.normal);
    eng::GameObject* shot = Make("enemies/gearEnemyBullet", {kAway.x, 100});
    auto* b = shot->GetComponent<GearEnemyBullet>();
    b->isHorizontal = c.horizontal;
    b->isNormal = c.normal;
    // 60 a second is one unit a frame, so the 30 frames measured below should cover 30 units.
    b->moveSpeed = 60;
    Frames(1);
    const eng::Vec3 from = shot->transform().position();
    Frames(30);
    const eng::Vec3 to = shot->transform().position();
    EXPECT_NEAR(to.x - from.x, c.way.x * 30, 1.5);
    EXPECT_NEAR(to.y - from.y, c.way.y * 30, 1.5);
    // Compares the angles modulo 360, so a rotation read back as 270 matches the expected -90.
    EXPECT_NEAR(std::remainder(shot->transform().localRotation() - c.rotation, 360.0f), 0, 1e-3);
    const bool mirrored = shot->transform().localScale().x < 0;
    // Of the four cases only the left-flying one, horizontal and not normal, stays unmirrored.
    EXPECT_EQ(mirrored, !c.horizontal || c.normal) << "vertical ones and right-flying ones are mirrored";
    world->Destroy(shot);
  }

  // A gun without a body fires without recoil; its bullet meets the hero, and the ally.
  eng::GameObject* gun = Make("mechanisms/guns/enemyGun", {-60, 14});
  gun->GetComponent<GearEnemyGun>()->gunBody.Reset(nullptr);
  Seconds(1);
  EXPECT_FLOAT_EQ(Lost(), 15);
  struct Ally final : eng::Component, IBeAttatck {
    static void Describe(eng::Type<Ally>&) {}
    void BeAttack(float attackNum) override { taken += attackNum; }
    float taken = 0;
  };
  // The type is made known to the engine before AddComponent uses it.
  eng::Register<Ally>();
  eng::GameObject* smith = world->CreateObject("史密斯");
  smith->AddComponent<eng::BoxCollider2D>()->size = {8, 20};
  auto* ally = smith->AddComponent<Ally>();
  // At x -30 the ally stands between the gun at -60 and the hero at 0, so bullets reach it first.
  MoveTo(smith, {-30, 14});
  Seconds(1.5);
  EXPECT_FLOAT_EQ(ally->taken, 15);
  EXPECT_FLOAT_EQ(Lost(), 15) << "the ally stood in the way";
}

TEST_F(GunsTest, TheSinkingPlatformSkipsABeamStillFiringAndStopsChoosingWhenItArrives) {
  eng::GameObject* group = Make("mechanisms/guns/sinkingPlatform", {kAway.x, 0});
  auto* platform = group->GetComponentInChildren<GearTriggerDown>();
  // Done while the platform is still away from the hero, so the beams are already active when the
  // first choice is made.
  for (auto& beam : platform->rbls) beam->SetActive(true);  // all still firing
  MoveTo(group, {0, 0});
  Frames(2);
  ASSERT_TRUE(platform->isDown);
  Frames(2);
  // The platform has two children of its own; a marker would be the third.
  EXPECT_EQ(platform->transform().childCount(), 2) << "no marker: the chosen beam was active, and none other is chosen";
  for (auto& beam : platform->rbls) beam->SetActive(false);
  Seconds(3.1);
  EXPECT_GE(platform->transform().childCount(), 3) << "a marker over the next beam chosen";
  ASSERT_TRUE(FramesUntil("Stop", [&] { return platform->transform().localPosition().y <= -160; }, 60 * 8));
  Seconds(3);  // markers and beams already on their way have gone
  const int children = platform->transform().childCount();
  // 4 s is longer than the 3.1 s in which a new choice showed up earlier, so a platform that went
  // on choosing would be noticed.
  Seconds(4);
  EXPECT_EQ(platform->transform().childCount(), children) << "no more choices after the arrival";
}

}  // namespace
}  // namespace game::testing

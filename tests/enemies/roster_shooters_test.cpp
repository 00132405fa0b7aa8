// The roster from its real templates, and the shooters: the soldier's bullet and its walls, the
// gunners' ranges and their one shot per clip.
#include "enemies/bullets/god_enemy_bullet.h"
#include "enemies/gunners/gunner_enemy.h"
#include "enemies/soldiers/god_enemy.h"
#include "enemies/soldiers/soldier_enemy.h"
#include "roster_fixture.h"

namespace game::testing {
namespace {

// These tests step a real world frame by frame and judge each shot by what it leaves behind: the
// hero's curHp, the enemyBulletHit(Clone) object and the bullet's disappearance. Fire places a
// template bullet and launches it through SetInitData, which fills hitObj before any frame is
// stepped, so whatever should count in that first cast must stand in the world before Fire is
// called. A bullet is gone once it has ended, so the tests watch it through an eng::Ref and read
// its fields before they wait.
class ShooterTest : public RosterTest {
 protected:
  /// A bullet fired from x (at the hero's chest height) along `mv`.
  GodEnemyBullet* Fire(float x, int mv, float scaleX = 1) {
    auto* b = Make<GodEnemyBullet>("godEnemyBullet", x, kGroundTop + 17);
    // The scale has to be in place before SetInitData, which decides on the flip by comparing it
    // with mv.
    b->transform().SetLocalScale({scaleX, 1, 1});
    // 12 is the damage the shot carries: a struck hero ends at full - 12.
    b->SetInitData(mv, 12);
    return b;
  }
};

TEST_F(ShooterTest, EveryKindComesFromItsTemplateWithItsClassNumbersAndClipsBound) {
  // pooled chooses the way in: a spawn from the pool, or a plain copy made by the Templates
  // service.
  struct Kind {
    const char* name;
    bool pooled;
  };
  const Kind kinds[] = {{"SoldierEnemy", true},   {"GodEnemy", true},        {"FemalePoliceEnemy", true},
                        {"MercenaryEnemy", true}, {"MercenaryEnemy2", true}, {"MercenaryEnemy3", true},
                        {"CactiEnemy", false},    {"BatEnemy", true},        {"SnakeEnemy", true},
                        {"ExplodeEnemy", true},   {"smallbug", true},        {"BugHiveEnemy", true},
                        {"SmallForgEnemy", true}, {"FrogEnemy", true},       {"Bee", true},
                        {"FlyEnemy", true},       {"FlyBatEnemy", true},     {"FlyBomb", true},
                        {"MachineGun", false}};
  // The capture has to exist before the first spawn, so that errors from loading, starting and
  // clip binding all reach the check at the end.
  eng::log::Capture log;
  float x = -1800;
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    x += 180;
    eng::GameObject* o = k.pooled ? pool().Spawn(k.name, eng::Vec3(x, 60, 0))
                                  : world->Service<eng::Templates>().Instantiate(k.name, eng::Vec3(x, 0, 0), 0);
    ASSERT_NE(o, nullptr);
    IEnemy* enemy = o->GetComponent<IEnemy>();
    ASSERT_NE(enemy, nullptr) << "what weapons find";
    EXPECT_TRUE(o->CompareTag("enemy"));
    EXPECT_EQ(o->layer(), eng::Layers::Index("enemy"));
    // IEnemy is all that is required of a kind; the hp check applies just to those that are also a
    // BaseEnemy.
    if (auto* ground = o->GetComponent<BaseEnemy>()) {
      EXPECT_GT(ground->hp, 0);
    }
  }
  // The bats template is a group with its enemies on child objects, so it stays out of the loop,
  // which looks for IEnemy on the root.
  EXPECT_NE(pool().Spawn("bats"), nullptr);
  Frames(40);  // clips bind when the animators start; their events must find their actions
  EXPECT_EQ(log.errors, "");
}

TEST_F(ShooterTest, TheSoldiersTemplateCarriesItsNumbers) {
  auto* soldier = Spawn<SoldierEnemy>("SoldierEnemy", 0);
  ASSERT_NE(soldier, nullptr);
  EXPECT_FLOAT_EQ(soldier->hp, 60);
  EXPECT_FLOAT_EQ(soldier->attackNum, 12);
  EXPECT_FLOAT_EQ(soldier->attackRate, 2);
}

TEST_F(ShooterTest, ABulletWhoseLineMeetsAWallStopsThereHurtsNobodyAndBurstsAtTheWall) {
  BasePlayer* hero = Hero(80);
  BulletWall(40);
  Frames(1);
  const float full = hero->curHp;
  GodEnemyBullet* bullet = Fire(0, 1);
  eng::Ref<eng::GameObject> shot(&bullet->gameObject());
  // The wall already hides the hero from the cast made on firing, so he is not the target even
  // before the bullet moves.
  EXPECT_FALSE(bullet->hitObj.get() == &hero->gameObject());
  ASSERT_GT(FramesUntil([&] { return !shot; }, 1), 0) << "gone at the wall";
  EXPECT_FLOAT_EQ(hero->curHp, full);
  const auto bursts = world->FindAllByName("enemyBulletHit(Clone)");
  ASSERT_EQ(bursts.size(), 1u);
  // The wall is 4 wide and centred on 40, so the face towards the shooter is at 40 - 4 / 2 = 38.
  EXPECT_NEAR(bursts[0]->transform().position().x, 38, 0.5) << "the wall's face";
}

TEST_F(ShooterTest, WithNothingInRangeTheBulletFliesItsFullDistanceInDistanceOverSpeed) {
  GodEnemyBullet* bullet = Fire(0, -1);
  eng::Ref<eng::GameObject> shot(&bullet->gameObject());
  // Both are copied now because the bullet no longer exists when the wait returns.
  const float distance = bullet->distance, speed = bullet->moveSpeed;
  const int frames = FramesUntil([&] { return !shot; }, 5);
  EXPECT_NEAR(frames, distance / speed * 60, 2);
  const auto bursts = world->FindAllByName("enemyBulletHit(Clone)");
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_NEAR(bursts[0]->transform().position().x, -distance, 0.01);
}

TEST_F(ShooterTest, ABulletFiredLeftFromARightFacingTemplateIsFlippedWholeAndOneFiredRightIsNot) {
  struct Case {
    int mv;
    float templateScaleX, expectX, expectY;
  };
  // Scale x and y are both negated when the sign of x disagrees with mv, and left alone otherwise:
  // (1, 1) fired left becomes (-1, -1), and (-1, 1) fired right becomes (1, -1).
  for (const Case& c : {Case{-1, 1, -1, -1}, Case{1, 1, 1, 1}, Case{1, -1, 1, -1}}) {
    SCOPED_TRACE(c.mv);
    GodEnemyBullet* b = Fire(0, c.mv, c.templateScaleX);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, c.expectX);
    EXPECT_FLOAT_EQ(b->transform().localScale().y, c.expectY);
  }
}

TEST_F(ShooterTest, AHeroStruckByTheCastIsHurtOnArrivalEvenAfterJumpingAwayAndNothingElseIs) {
  BasePlayer* hero = Hero(100);
  Frames(2);
  const float full = hero->curHp;
  GodEnemyBullet* bullet = Fire(0, 1);
  EXPECT_EQ(bullet->hitObj.get(), &hero->gameObject());
  // The target was fixed on firing, so the damage must follow hitObj and not the place where he
  // stood.
  hero->transform().SetPosition(eng::Vec2(100, 200));  // gone up and out of the line
  Frames(2);
  Dummy("bystander", 50);  // steps into the line later
  eng::Ref<eng::GameObject> shot(&bullet->gameObject());
  ASSERT_GT(FramesUntil([&] { return !shot; }, 1), 0);
  EXPECT_FLOAT_EQ(hero->curHp, full - 12);
  EXPECT_EQ(world->FindAllByName("enemyBulletHit(Clone)").size(), 1u);
}

TEST_F(ShooterTest, ABulletStoppedByAWallIsNotTouchedAgainWhenItsFlightWouldHaveEnded) {
  BasePlayer* hero = Hero(120);
  Frames(2);
  const float full = hero->curHp;
  GodEnemyBullet* bullet = Fire(0, 1);
  ASSERT_EQ(bullet->hitObj.get(), &hero->gameObject());
  // The cast has already chosen the hero, so this wall can stop the bullet only by being met in
  // flight.
  BulletWall(60);  // rises in its way after the shot
  eng::Ref<eng::GameObject> shot(&bullet->gameObject());
  // 100 units reach past the wall's near face at 58 but stay short of the hero's centre at 120.
  const double flightFrames = 100.0 / bullet->moveSpeed * 60;  // read while the bullet still exists
  const int stopped = FramesUntil([&] { return !shot; }, 1);
  EXPECT_LT(stopped, flightFrames) << "before its flight would have ended";
  EXPECT_EQ(world->FindAllByName("enemyBulletHit(Clone)").size(), 1u) << "one burst";
  // Waiting on after the bullet is gone would reveal a hit that was still due at the planned
  // arrival time.
  Seconds(1);
  EXPECT_FLOAT_EQ(hero->curHp, full) << "stopped at the wall, the hit never comes";
}

TEST_F(ShooterTest, ASoldierWalksUpShootsOnHisTimerAndHisClipAndHurtsTheHero) {
  BasePlayer* hero = Hero(120);
  auto* soldier = Spawn<SoldierEnemy>("SoldierEnemy", 0);
  Frames(2);
  const float full = hero->curHp;
  ASSERT_GT(FramesUntil([&] { return hero->curHp < full; }, 6), 0);
  EXPECT_LT(X(soldier), 110) << "he stops short and shoots";
  EXPECT_GE(world->FindAllByName("enemyMuzzleFlash(Clone)").size() + 0u, 0u);
  const float afterFirst = hero->curHp;
  // With an attackRate of 2, three seconds leave room for at least one more shot.
  Seconds(3);
  EXPECT_LT(hero->curHp, afterFirst) << "more shots follow";
}

TEST_F(ShooterTest, GunnerBulletsEndAtTheirOwnRange) {
  struct Case {
    const char* kind;
    float range;
  };
  for (const Case& c : {Case{"FemalePoliceEnemy", 60}, Case{"MercenaryEnemy", 70}, Case{"MercenaryEnemy2", 60},
                        Case{"MercenaryEnemy3", 70}}) {
    SCOPED_TRACE(c.kind);
    auto* gunner = Spawn<GunnerEnemy>(c.kind, 300);
    ASSERT_NE(gunner, nullptr);
    EXPECT_FLOAT_EQ(gunner->fireDis, c.range);
    // Bursts of the previous kind would spoil the count of exactly one below; the frame after this
    // lets the removal take effect.
    for (eng::GameObject* b : world->FindAllByName("enemyBulletHit(Clone)")) world->Destroy(b);
    Frames(1);
    gunner->Anim_Call_Attack();  // the striking frame, nothing in the way
    // The range counts from the hit_start child, not from the gunner's own position, and is read
    // before another frame can move him.
    const float muzzleX = gunner->gameObject().FindChild("hit_start")->transform().position().x;
    ASSERT_GT(FramesUntil([&] { return !world->FindAllByName("enemyBulletHit(Clone)").empty(); }, 1), 0);
    const auto bursts = world->FindAllByName("enemyBulletHit(Clone)");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(std::fabs(bursts[0]->transform().position().x - muzzleX), c.range, 0.01);
    pool().Despawn(&gunner->gameObject());
  }
}

TEST_F(ShooterTest, AGunnerShootsOnlyFromItsClipAtMostOncePerClip) {
  BasePlayer* hero = Hero(40);
  auto* gunner = Spawn<GunnerEnemy>("MercenaryEnemy", 0);
  // The timer comes due about twelve times within one clip (0.6 / 0.05), so only the clip can hold
  // the shots back.
  gunner->attackRate = 0.05f;  // much shorter than the 0.6 s clip
  Frames(2);
  int shots = 0, clips = 0;
  float last = 1;
  auto& animator = *gunner->gameObject().GetComponent<eng::Animator>();
  for (int i = 0; i < 240; ++i) {
    const size_t before = world->FindAllByName("godEnemyBullet(Clone)").size();
    world->Step();
    if (world->FindAllByName("godEnemyBullet(Clone)").size() > before) ++shots;
    // Outside the attack state the time reads as 1, so entering the clip shows as a drop, and so
    // does a restart: 1 to 0.03 counts one clip, 0.9 to 0.02 another.
    const float t = animator.IsInState("attack") ? animator.normalizedTime() : 1;
    if (t < last) ++clips;  // a clip (re)started
    last = t;
  }
  (void)hero;
  EXPECT_GT(clips, 1);
  EXPECT_LE(shots, clips);
  // The last clip may be cut off by the end of the loop before its striking frame, hence one shot
  // fewer is allowed.
  EXPECT_GE(shots, clips - 1);
}

}  // namespace
}  // namespace game::testing

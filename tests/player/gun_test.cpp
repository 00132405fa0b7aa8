// The hero's guns in the yard: built from the save, the ammunition rule, the pause between
// shots, the reload through the bar, the arrow guns and the aim.
#include "player/effects/gun_fire_effect.h"
#include "weapon_fixture.h"

namespace game::testing {
namespace {

class GunTest : public WeaponWorld {
 protected:
  /// The hero holding gun `id` with these rounds.
  void HoldGun(int id, int clip, int reserve) {
    GiveGun(id, clip, reserve);
    Build();
  }
  /// Fires (HUD frames) until `done` holds; checks the ammunition rule after every frame.
  template <class F>
  bool FireUntil(int id, F done, int limit = 2000) {
    for (int i = 0; i < limit && !done(); ++i) {
      FireFrames(1);
      const int sum = Clip(id) + Reserve(id);
      EXPECT_EQ(BagQty(id * kAmmoIdFactor), sum > 0 ? sum : -1) << "frame " << i;
      if (::testing::Test::HasFailure()) return false;
    }
    return done();
  }
};

TEST_F(GunTest, ANewGameBuildsTheHeroWithGun15AndHeShootsAWalkerDeadThroughAReload) {
  Build();
  ASSERT_NE(Gun(), nullptr);
  EXPECT_EQ(player->curWaponId, 15);
  EXPECT_EQ(Data().curWaponId, 15);
  EXPECT_EQ(player->CurWapon()->tag(), "gun");
  EXPECT_EQ(Clip(15), 12) << "the first frame fills the clip";
  EXPECT_EQ(Reserve(15), kStartRounds - 12);
  EXPECT_EQ(BagQty(1500), kStartRounds) << "and leaves the bag alone";
  EXPECT_EQ(hud.updateBulletNums.back(), 12);

  eng::GameObject* walker = MakeEnemy(400, 0, 150);  // 15 rounds of 10: one reload on the way.
  const int kills = Data().killNum;
  double reloadStart = -1, reloadEnd = -1;
  ASSERT_TRUE(FireUntil(15, [&] {
    const double now = world->time().time;
    if (player->is_changeBullet && reloadStart < 0) reloadStart = now;
    if (!player->is_changeBullet && reloadStart >= 0 && reloadEnd < 0) reloadEnd = now;
    return !walker->activeSelf();
  }));
  EXPECT_EQ(Data().killNum, kills + 1);
  EXPECT_EQ(Enemy(walker).hits.size(), 15u);
  EXPECT_FLOAT_EQ(Enemy(walker).hits.front().attNum, 10) << "gun 15 at level 1";
  EXPECT_EQ(Enemy(walker).hits.front().vector, 1) << "fired to the right";
  ASSERT_GE(reloadEnd, 0);
  EXPECT_NEAR(reloadEnd - reloadStart, Record(15).Change_Bullet_Time, 2.0 / 60);
  EXPECT_EQ(Clip(15) + Reserve(15), kStartRounds - 15);
  EXPECT_EQ(BagQty(1500), kStartRounds - 15);
}

TEST_F(GunTest, TheAmmunitionRuleThroughEquipShotsAndReloads) {
  struct Case {
    const char* what;
    int clip, reserve;        // saved before equipping gun 22 (clip size 30)
    int fire;                 // rounds fired after equipping
    int clipAfter, reserveAfter;  // once everything has settled (reloads included)
  };
  const Case cases[] = {
      {"equip with 25 in reserve", 0, 25, 0, 25, 0},
      {"equip with 90 in reserve", 0, 90, 0, 30, 60},
      {"30 and 45: fire the clip out, reload", 30, 45, 30, 30, 15},
      {"12 and 10: reload", 12, 10, 0, 22, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    HoldGun(22, c.clip, c.reserve);
    const int before = c.clip + c.reserve;
    EXPECT_EQ(BagQty(2200), before) << "equipping keeps the sum";
    int fired = 0;
    hud.changeBullet = 0;
    while (fired < c.fire) {
      const int clip = Clip(22);
      FireFrames(1);
      fired += clip - Clip(22);
      EXPECT_EQ(BagQty(2200), Clip(22) + Reserve(22));
    }
    if (c.fire > 0) {
      EXPECT_EQ(BagQty(2200), c.reserve) << "the last round of the clip";
      Frames(static_cast<int>(Record(22).Rate * 60));
      EXPECT_GT(hud.changeBullet, 0) << "the gun asks for the reload within Rate";
    } else if (c.clip > 0 && c.clip < 30) {
      Send(ControlPlayerEvent::ChangeBullet);
    }
    Frames(static_cast<int>(Record(22).Change_Bullet_Time * 60) + 5);
    EXPECT_EQ(Clip(22), c.clipAfter);
    EXPECT_EQ(Reserve(22), c.reserveAfter);
    EXPECT_EQ(BagQty(2200), c.clipAfter + c.reserveAfter);
  }
}

TEST_F(GunTest, TheLastRoundRemovesTheBagEntryAndLaterPullsOnlyClick) {
  HoldGun(15, 1, 0);
  FireFrames(30);
  EXPECT_EQ(Clip(15), 0);
  EXPECT_EQ(Bag(1500), nullptr);
  const int subs = hud.subBullet;
  FireFrames(60);
  EXPECT_EQ(hud.subBullet, subs) << "no more shots";
  EXPECT_EQ(hud.changeBullet, 0) << "nothing to reload";
}

TEST_F(GunTest, TwoPullsWithinRateFireOnce) {
  HoldGun(15, 12, 0);
  Frames(30);
  Send(ControlPlayerEvent::Fire);
  Send(ControlPlayerEvent::Fire);
  world->Step();
  EXPECT_EQ(Clip(15), 11);
  FireFrames(static_cast<int>(Record(15).Rate * 60) - 2);
  EXPECT_EQ(Clip(15), 11) << "still inside the pause between shots";
  FireFrames(4);
  EXPECT_EQ(Clip(15), 10);
}

TEST_F(GunTest, TheCrossbowFiresTwoBoltsOrTheOneThatIsLeft) {
  struct Case {
    int clip, bolts;
  } cases[] = {{1, 1}, {3, 2}};
  for (auto c : cases) {
    SCOPED_TRACE(c.clip);
    TearDown();
    SetUp();
    HoldGun(14, c.clip, 0);
    Frames(60);
    FireFrames(1);
    EXPECT_EQ(BulletsInFlight(), c.bolts);
    EXPECT_EQ(Clip(14), c.clip - c.bolts);
  }
}

TEST_F(GunTest, ArrowsTakeTheFloorsColourAndOnlyPlainGunsAlertTheLevel) {
  HoldGun(11, 1, 5);
  player->SetArrawColor(BaseBullet::kGreen);
  Frames(60);
  FireFrames(1);
  auto bullets = world->FindObjectsOfType<BaseBullet>();
  ASSERT_EQ(bullets.size(), 1u);
  EXPECT_EQ(bullets[0]->gameObject().GetComponent<eng::SpriteRenderer>()->picture.path.empty(), false);
  EXPECT_EQ(hud.alertForg, 1) << "every gun shot tells the frogs";
  EXPECT_EQ(hud.alertEnemy, 0) << "not in Level_6 or Level_39";
}

TEST_F(GunTest, TheAimFoldsIntoTheFacingHalfPlane) {
  struct Case {
    eng::Vec2 v;
    float degrees;
  } cases[] = {
      {{1, 1}, 45}, {{-1, 1}, -45}, {{1, -1}, -45}, {{-1, -1}, 45},
      {{0, 5}, 0},  {{0, -5}, 0},   {{5, 0}, 0},    {{-5, 0}, 0},
  };
  for (auto c : cases) EXPECT_NEAR(BaseGun::FoldAimAngle(c.v), c.degrees, 1e-3) << c.v.x << "," << c.v.y;
}

TEST_F(GunTest, TheGunAimsAtTheNearestEnemyAheadAndTheJumpShowsOnAnActiveGun) {
  HoldGun(15, 12, 0);
  eng::GameObject* above = MakeEnemy(360, 40);
  Frames(2);
  EXPECT_EQ(Gun()->curObj.get(), above);
  const float gunAngle = Gun()->transform().rotation();
  EXPECT_GT(gunAngle, 0) << "up and to the right";
  Frames(30);
  FireFrames(1);
  EXPECT_NEAR(Gun()->transform().localScale().x, BaseGun::kJumpScale, 1e-4);
  Frames(8);
  EXPECT_FLOAT_EQ(Gun()->transform().localScale().x, 1);
  Frames(30);
  EXPECT_EQ(Enemy(above).hits.size(), 1u) << "the shot went where the gun pointed";
}

TEST_F(GunTest, AReusedMuzzleFlashShowsForItsWholeTime) {
  HoldGun(15, 12, 0);
  auto& pool = world->Service<eng::Pool>();
  eng::GameObject* flash = pool.Spawn("gunFire");
  Frames(30);
  EXPECT_FALSE(flash->activeSelf()) << "back after its first showing";
  eng::GameObject* again = pool.Spawn("gunFire");
  ASSERT_EQ(again, flash) << "the same flash, reused";
  world->Step();
  EXPECT_TRUE(again->activeSelf()) << "a reused flash starts its time afresh";
}

}  // namespace
}  // namespace game::testing

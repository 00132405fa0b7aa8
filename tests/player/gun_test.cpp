// The hero's guns in the yard: built from the save, the ammunition rule, the pause between
// shots, the reload through the bar, the arrow guns and the aim.
#include "engine/render/camera_follow.h"
#include "player/aim/pc_controller.h"
#include "player/effects/gun_fire_effect.h"
#include "services/angles.h"
#include "weapon_fixture.h"

namespace game::testing {
namespace {

// Fixture for a hero with a chosen gun. The rounds in the clip and in reserve must together match
// the ammunition entry in the bag, and most tests check that sum.
class GunTest : public WeaponWorld {
 protected:
  // The result lies between -180 and 180, so the difference of two directions has to be wrapped
  // before it is compared.
  static float Degrees(eng::Vec2 v) { return std::atan2(v.y, v.x) * kDegreesPerRadian; }
  /// The hero holding gun `id` with these rounds.
  void HoldGun(int id, int clip, int reserve) {
    // The hero is built from the save, so the gun has to be in it before Build.
    GiveGun(id, clip, reserve);
    Build();
  }
  /// Fires (HUD frames) until `done` holds; checks the ammunition rule after every frame.
  template <class F>
  bool FireUntil(int id, F done, int limit = 2000) {
    // done is asked before each frame and once more at the end, so it must bear being called again
    // after it has held. The limit of 2000 frames is about 33 s of play.
    for (int i = 0; i < limit && !done(); ++i) {
      FireFrames(1);
      const int sum = Clip(id) + Reserve(id);
      // The ammunition has its own bag id: gun 15 uses entry 1500. With 11 in the clip and 48 in
      // reserve the bag must hold 59. At a sum of 0 the entry is gone and BagQty gives -1.
      EXPECT_EQ(BagQty(id * kAmmoIdFactor), sum > 0 ? sum : -1) << "frame " << i;
      // Stops at the first broken frame, so one fault is not reported again for the rest of the
      // limit.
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
    // The times are noted between frames, so the start and the end can each be off by a frame.
    // That is why the reload length below is allowed 2/60 s.
    const double now = world->time().time;
    if (player->is_changeBullet && reloadStart < 0) reloadStart = now;
    if (!player->is_changeBullet && reloadStart >= 0 && reloadEnd < 0) reloadEnd = now;
    // A dead walker is made inactive and not destroyed, so his hits can still be read after the
    // loop.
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

// A reload moves as many rounds as the clip has room for and the reserve can give. With a clip
// size of 30, 0 and 90 become 30 and 60, while 12 and 10 become 22 and 0. The sum does not change,
// so the bag changes with shots and not with reloads.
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
    // TearDown and SetUp by hand give every row a new world and save. The calls stay paired with
    // those the test framework makes before and after the test body.
    TearDown();
    SetUp();
    HoldGun(22, c.clip, c.reserve);
    const int before = c.clip + c.reserve;
    EXPECT_EQ(BagQty(2200), before) << "equipping keeps the sum";
    int fired = 0;
    // Cleared after equipping, so that the later check counts requests made from here on.
    hud.changeBullet = 0;
    while (fired < c.fire) {
      const int clip = Clip(22);
      FireFrames(1);
      // Not every frame fires, because of the pause between shots, so rounds are counted by the
      // fall of the clip. The row that fires starts with 30 and fires 30, so no reload refills the
      // clip inside the loop.
      fired += clip - Clip(22);
      EXPECT_EQ(BagQty(2200), Clip(22) + Reserve(22));
    }
    if (c.fire > 0) {
      EXPECT_EQ(BagQty(2200), c.reserve) << "the last round of the clip";
      // No trigger is pulled during these frames: the empty gun must ask for its reload by itself.
      Frames(static_cast<int>(Record(22).Rate * 60));
      EXPECT_GT(hud.changeBullet, 0) << "the gun asks for the reload within Rate";
    } else if (c.clip > 0 && c.clip < 30) {
      // A clip that still has rounds is not topped up unasked, so the row with 12 and 10 needs the
      // command. The rows with an empty clip are filled by equipping.
      Send(ControlPlayerEvent::ChangeBullet);
    }
    Frames(static_cast<int>(Record(22).Change_Bullet_Time * 60) + 5);
    EXPECT_EQ(Clip(22), c.clipAfter);
    EXPECT_EQ(Reserve(22), c.reserveAfter);
    EXPECT_EQ(BagQty(2200), c.clipAfter + c.reserveAfter);
  }
}

// The single round goes within the first 30 frames and takes the bag entry with it. The next 60
// frames of pulling must neither use a round nor ask for a reload.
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
  // Both pulls reach the gun before the world steps, so the game time is the same for both and the
  // second falls inside the pause.
  Send(ControlPlayerEvent::Fire);
  world->Step();
  EXPECT_EQ(Clip(15), 11);
  // With a Rate of 0.5 s this is 28 frames, still short of the pause. The four below bring it to
  // 32, past the 30 that the pause lasts.
  FireFrames(static_cast<int>(Record(15).Rate * 60) - 2);
  EXPECT_EQ(Clip(15), 11) << "still inside the pause between shots";
  FireFrames(4);
  EXPECT_EQ(Clip(15), 10);
}

TEST_F(GunTest, HeldFireShootsAtEachGunsRate) {
  // A shot needs more than Rate since the last, counted in whole frames: one second of held fire
  // gives 60 / (floor(Rate × 60) + 1) shots.
  for (int id : {25, 18, 20, 15}) {
    SCOPED_TRACE(id);
    TearDown();
    SetUp();
    const int clip = ConfigManager::Instance()->tables().FindGun(id).Clip_Num.Get();
    // With nothing in reserve no reload can refill the clip, so its fall equals the number of
    // shots.
    HoldGun(id, clip, 0);
    Frames(30);
    ASSERT_EQ(Clip(id), clip);
    FireFrames(60);
    // A Rate of 0.25 s gives floor(15) + 1 = 16 frames per shot, or 3.75 shots in the 60 frames.
    // The tolerance of one shot covers where in the cycle the second begins and ends.
    const int framesPerShot = static_cast<int>(std::floor(Record(id).Rate * 60)) + 1;
    EXPECT_NEAR(clip - Clip(id), 60.0 / framesPerShot, 1.0) << "rate " << Record(id).Rate << " s";
  }
}

// A shot takes two bolts or what the clip holds, whichever is less: a clip of 3 keeps 1, and a
// clip of 1 sends a single bolt. The count is taken after one frame, while the bolts are still
// flying.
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
  // One arrow in the clip means a single shot, so the list of bullets below holds exactly the one
  // to look at.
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

// The angle is that of y / x, so opposite vectors fold together: (-1, 1) gives -45 like (1, -1).
// With x = 0 the result is 0 and not 90.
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
  // The gun picks its target by itself within these frames. The enemy is placed above the line of
  // fire so that the aim has to turn the gun upwards.
  EXPECT_EQ(Gun()->curObj.get(), above);
  const float gunAngle = Gun()->transform().rotation();
  EXPECT_GT(gunAngle, 0) << "up and to the right";
  Frames(30);
  FireFrames(1);
  EXPECT_NEAR(Gun()->transform().localScale().x, BaseGun::kJumpScale, 1e-4);
  // The enlarged scale shown right after the shot must be back at exactly 1 within eight frames.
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
  // More than the showing time has passed since the flash first appeared. If it kept its old start
  // time, the single step below would already put it away.
  eng::GameObject* again = pool.Spawn("gunFire");
  ASSERT_EQ(again, flash) << "the same flash, reused";
  world->Step();
  EXPECT_TRUE(again->activeSelf()) << "a reused flash starts its time afresh";
}

TEST_F(GunTest, WithTheMouseAimTheShotGoesWhereThePointerIs) {
  // Facing right the hero is mirrored: the arm's turn must still come out as seen on the screen.
  ConfigManager::Instance()->isPc = true;
  // Both switches are set before HoldGun, so the hero is built with the mouse aim in force.
  ConfigManager::Instance()->isAutoAim = false;
  HoldGun(15, 12, 0);
  auto* follow = world->FindObjectOfType<eng::CameraFollow>();
  ASSERT_NE(follow, nullptr);
  follow->AddCameraTarget(*heroObject);
  // The pointer's place is worked out through the camera. A camera still moving would shift the
  // point in the world that the pointer stands for.
  Frames(120);  // the camera settles on him
  struct Case {
    const char* where;
    float degrees;
    // The row at 95 degrees lies just left of straight up but keeps the facing of the row before
    // it, so the order of the rows matters.
    bool facesRight;
  } cases[] = {{"up-right", 40, true},    {"up, in the dead band", 95, true}, {"up-left", 140, false},
               {"left", 175, false},      {"down-left", -140, false},         {"down", -80, true},
               {"down-right", -30, true}, {"right", 0, true}};
  for (auto c : cases) {
    SCOPED_TRACE(c.where);
    // Taken anew for every row, because the pointer is placed 200 screen units from where the hero
    // is seen at that moment.
    const eng::Vec2 hero = eng::Camera::main()->WorldToScreenPoint(eng::Vec2(heroObject->transform().position()));
    const float r = c.degrees / kDegreesPerRadian;
    eng::InputEvent e{eng::InputEvent::Type::MouseMove};
    e.position = hero + 200.0f * eng::Vec2(std::cos(r), std::sin(r));
    world->input().Queue(e);
    Frames(40);
    // The arm lowers the aim by its 10 degrees, clockwise facing right and anticlockwise facing left.
    const float wanted = c.degrees + (c.facesRight ? -10 : 10);
    // The picture's muzzle points along its own negative x. TransformVector includes the mirrored
    // scale of the hero, which the plain rotation would leave out.
    const eng::Vec2 front = Gun()->transform().TransformVector({-1, 0});  // as the gun is drawn
    // remainder takes out whole turns. For the row at 175 the wanted angle is 185 while Degrees
    // gives -175: the difference of -360 becomes 0.
    EXPECT_NEAR(std::remainder(Degrees(front) - wanted, 360.f), 0, 1) << "the gun points at " << Degrees(front);
    // With no older bullet in the air, the one found below must be the shot of this row.
    ASSERT_EQ(BulletsInFlight(), 0);
    FireFrames(1);
    // Shots downwards strike the ground at his feet within the frame.
    if (c.degrees > -20) {
      BaseBullet* shot = nullptr;
      for (auto* b : world->FindObjectsOfType<BaseBullet>())
        if (b->inFlight()) shot = b;
      ASSERT_NE(shot, nullptr);
      const eng::Vec3 way = shot->endPos() - shot->transform().position();
      EXPECT_NEAR(std::remainder(Degrees({way.x, way.y}) - wanted, 360.f), 0, 1) << "shot at " << Degrees({way.x, way.y});
    }
    // The hero is drawn facing left, so a negative x scale means that he faces right.
    EXPECT_EQ(heroObject->transform().localScale().x < 0, c.facesRight) << "he faces the pointer";
    Frames(120);
  }
}

// Every gun fires once at a walker in each place, facing right and then left. Close walkers must
// be hit although the muzzle is already inside or past them, a walker behind him must not be, and
// a far one is hit after the flight.
TEST_F(GunTest, AWalkerPressedAgainstTheHeroIsHitOnEitherSideAndFarShotsFlyAsBefore) {
  // The muzzle stands some 10 (pistol) to 23 (heavy machine gun) units ahead of him, and the
  // crossbow's first bolt 14 more: already inside or past a walker whose box touches his, or
  // one that has walked into him.
  struct Gun {
    int id, bolts;
  } guns[] = {{15, 1}, {14, 2}, {25, 1}};
  struct Place {
    const char* what;
    float ahead;  ///< Of the walker's centre, along his facing; its box is 12 wide.
    int hits;     ///< Per bolt.
  } places[] = {{"pressed against him", 12, 1}, {"walked into him", 3, 1}, {"against his back", -12, 0}, {"far", 150, 1}};
  for (auto g : guns) {
    TearDown();
    SetUp();
    // Two facings times four places, one shot each: 8 rounds for a gun with one bolt and 16 for
    // the crossbow. No shot is left without ammunition.
    HoldGun(g.id, 2 * 4 * g.bolts, 0);
    for (int facing : {1, -1}) {
      for (auto p : places) {
        SCOPED_TRACE(::testing::Message() << "gun " << g.id << " facing " << facing << ", " << p.what);
        Face(facing);
        Frames(30);
        // Multiplying by the facing mirrors the place: 12 ahead is X() + 12 facing right and X() -
        // 12 facing left. The health of 1000 keeps him alive for the hit count.
        eng::GameObject* walker = MakeEnemy(X() + facing * p.ahead, 0, 1000);
        Frames(2);
        const int clip = Clip(g.id);
        FireFrames(1);
        ASSERT_EQ(Clip(g.id), clip - g.bolts) << "fired";
        const size_t hits = static_cast<size_t>(p.hits * g.bolts);
        if (p.ahead > 100) {
          EXPECT_TRUE(Enemy(walker).hits.empty()) << "a far shot still takes its time";
        }
        Frames(30);
        ASSERT_EQ(Enemy(walker).hits.size(), hits);
        for (const auto& hit : Enemy(walker).hits) {
          EXPECT_EQ(hit.vector, facing);
          // Turns the hit point into a distance in front of the hero, so one range serves both
          // facings.
          const float at = (hit.point.x - X()) * facing;  // along his facing
          if (p.ahead > 100) {
            // The box is 12 wide, so its near side is 6 before the centre: 144 for the walker at
            // 150.
            EXPECT_NEAR(at, p.ahead - 6, 1) << "on its near side";
          } else {
            // The upper limit is the walker's far side: 18 for the one at 12 and 9 for the one at
            // 3. The walker at his back has no hits, so this loop does not run for him.
            EXPECT_TRUE(at >= -0.5f && at <= p.ahead + 6) << "on the walker and not behind him: " << at;
          }
        }
        // Removed before the next place, so that its shot meets no walker but its own.
        world->Service<eng::Pool>().Despawn(walker);
      }
    }
  }
}

}  // namespace
}  // namespace game::testing

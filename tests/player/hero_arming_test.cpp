// The hero armed from the save by the game manager, the weapon cycle, and the reload bar.
#include "services/sound_manager.h"
#include "weapon_fixture.h"

#include <set>

namespace game::testing {
namespace {

// Each test writes guns and the weapon in hand into the save, builds the hero from it, then drives
// him with published commands and counted frames at 60 a second. The order matters: what a test
// wants him armed with goes into the save before Build, because arming happens there. Tests that
// loop over cases call TearDown and SetUp themselves, so that no case inherits the guns of the one
// before.
class ArmingTest : public WeaponWorld {};

TEST_F(ArmingTest, TheSavedWeaponsChooseWhatIsInHand) {
  using T = PlayerController::CurWaponType;
  struct Case {
    const char* what;
    bool small, big;
    int savedInHand;
    int inHand;
    T type;
  } cases[] = {
      {"no guns, nothing in hand yet", false, false, 0, 1, T::StellWapn},
      {"both guns, nothing in hand yet: the small one", true, true, 0, 16, T::SmallGun},
      {"both guns, the big one saved in hand", true, true, 22, 22, T::BigGun},
      {"only a big gun", false, true, 0, 22, T::BigGun},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    // The fixture's save starts with gun 15 in the small slot, as the weapon cycle below relies
    // on. It is taken out here, or the "no guns" and "only a big gun" cases would still find a
    // small one.
    Data().playerGuns->Remove("15");
    Data().curSmallGun.reset();
    if (c.small) GiveGun(16, 6, 0);
    if (c.big) GiveGun(22, 30, 0);
    Data().curWaponId = c.savedInHand;
    Build();
    EXPECT_EQ(player->curWaponId, c.inHand);
    // The choice is written back to the save too: with no guns and 0 saved, both the hero and the
    // save end at 1.
    EXPECT_EQ(Data().curWaponId, c.inHand);
    EXPECT_EQ(player->curWaponType, c.type);
  }
}

TEST_F(ArmingTest, GetPlayerTwiceGivesOneHeroAndAfterHisEndANewOne) {
  Build();
  eng::GameObject* first = heroObject.get();
  EXPECT_EQ(manager->GetPlayer(eng::Vec3(400, 0, 0)), first);
  // The second call builds nobody. It moves the living hero to the position asked for.
  EXPECT_FLOAT_EQ(first->transform().position().x, 400);
  manager->SavePlayer(first);
  Frames(1);
  eng::GameObject* second = manager->GetPlayer(eng::Vec3(350, 0, 0));
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  // The manager is not told of this end, unlike the SavePlayer one above, so it still holds an
  // entry for a hero who is gone.
  world->Destroy(second);  // As a scene load would.
  Frames(1);
  EXPECT_NE(manager->GetPlayer(eng::Vec3(350, 0, 0)), nullptr) << "a stale entry is rebuilt";
}

// The full round is big, small, melee and big again. An empty slot is passed over, so with no big
// gun the blade leads straight to the small one, and with no guns at all the blade stays.
TEST_F(ArmingTest, ChangeGunCyclesBigSmallMeleeSkippingEmptySlots) {
  using T = PlayerController::CurWaponType;
  struct Case {
    bool big, small;
    T from, to;
    int id;
  } cases[] = {
      {true, true, T::StellWapn, T::BigGun, 22},   {true, true, T::BigGun, T::SmallGun, 15},
      {true, true, T::SmallGun, T::StellWapn, 1},  {false, true, T::StellWapn, T::SmallGun, 15},
      {true, false, T::BigGun, T::StellWapn, 1},   {false, false, T::StellWapn, T::StellWapn, 1},
  };
  GiveGun(22, 30, 0);
  Build();
  // Copies of both slots, since the loop blanks the hero's own fields and has to restore them for
  // later cases.
  const eng::TemplatePath big = player->bigGun, small = player->smallGun;
  ASSERT_FALSE(big.empty());
  ASSERT_FALSE(small.empty());
  for (const Case& c : cases) {
    // Packs the pair into one number for the failure message, the tens being the type before the
    // change and the units the type after it.
    SCOPED_TRACE(static_cast<int>(c.from) * 10 + static_cast<int>(c.to));
    player->bigGun = c.big ? big : eng::TemplatePath{};
    player->smallGun = c.small ? small : eng::TemplatePath{};
    player->curWaponType = c.from;
    Frames(1, ControlPlayerEvent::ChangeGun);
    // A second frame, with "Stop", lets the change settle before the weapon in hand is looked at.
    Frames(1);
    EXPECT_EQ(player->curWaponType, c.to);
    EXPECT_EQ(player->curWaponId, c.id);
    EXPECT_EQ(Data().curWaponId, c.id);
    ASSERT_NE(player->CurWapon(), nullptr);
    EXPECT_EQ(player->CurWapon()->tag(), c.id > 10 ? "gun" : "wapon");
  }
  // Guns and blades are counted together after six changes. A weapon left behind by any of them
  // would make the sum more than one.
  EXPECT_EQ(world->FindObjectsOfType<BaseGun>().size() + world->FindObjectsOfType<BaseWapon>().size(), 1u)
      << "the old weapon goes at every change";
}

TEST_F(ArmingTest, AReloadBarOfOneAndAHalfSecondsFillsThenEndsTheReloadOnce) {
  Build();
  ChangeBar& bar = *player->changeBar;
  EXPECT_FALSE(bar.gameObject().activeSelf()) << "hidden until a reload";
  // The reload state is set by hand, so the bar is tested without a clip or reserve having to
  // allow a reload.
  player->is_changeBullet = true;
  bar.changeTime = 1.5f;
  bar.ResetStatus();
  // 45 frames are 0.75 s, half of the 1.5 s. The tolerance of 0.03 is worth under three frames.
  Frames(45);
  EXPECT_NEAR(bar.fill(), 0.5f, 0.03f);
  EXPECT_TRUE(bar.gameObject().activeSelf());
  EXPECT_LT(bar.transform().localScale().x, 0) << "turned with the hero, who faces right";
  // This makes 89 frames, about 1.48 s, so the reload must still be running. The two frames after
  // it make 91, about 1.52 s, just past the end.
  Frames(44);
  EXPECT_TRUE(player->is_changeBullet);
  Frames(2);
  EXPECT_FALSE(player->is_changeBullet);
  EXPECT_FALSE(bar.gameObject().activeSelf());
  EXPECT_TRUE(bar.changeOver);
}

TEST_F(ArmingTest, AReloadWithAFullClipOrAnEmptyReserveDoesNothing) {
  struct Case {
    // In the first case gun 15 has no room in its clip although rounds are left; in the second
    // there is room but nothing to fill it with.
    int clip, reserve;
  } cases[] = {{12, 30}, {5, 0}};
  for (auto c : cases) {
    TearDown();
    SetUp();
    GiveGun(15, c.clip, c.reserve);
    Build();
    Frames(1, ControlPlayerEvent::ChangeBullet);
    EXPECT_FALSE(player->is_changeBullet) << c.clip << "/" << c.reserve;
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(ArmingTest, EveryWeaponTemplateLoadsWithTheIdItsNameSays) {
  auto& templates = world->Service<eng::Templates>();
  // Guns take the ids 11 to 25 and blades 1 to 9; neither loop asks for 10.
  for (int id = 11; id <= 25; ++id) {
    std::vector<std::string> errors;
    eng::GameObject* gun = templates.Load("gun_" + std::to_string(id), &errors);
    ASSERT_NE(gun, nullptr) << (errors.empty() ? "" : errors.front());
    EXPECT_EQ(gun->tag(), "gun");
    EXPECT_EQ(gun->GetComponent<BaseGun>()->wapon_id, id);
  }
  for (int id = 1; id <= 9; ++id) {
    eng::GameObject* blade = templates.Load("melee_" + std::to_string(id));
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(blade->tag(), "wapon");
    EXPECT_EQ(blade->GetComponent<BaseWapon>()->wapon_id, id);
  }
  for (const char* name : {"手榴弹", "西瓜手雷", "burnBomb", "flashBomb", "bullet", "mp5Bullet", "arrow", "hitPs",
                           "gunFire", "clokFire", "bulletShell", "dizzyEffect", "bloodEffect", "BombEffect",
                           "BombEffect_2", "BurnBombEffect", "FlashBombEffect"}) {
    std::vector<std::string> errors;
    EXPECT_NE(templates.Load(name, &errors), nullptr) << name << ": " << (errors.empty() ? "" : errors.front());
  }
  EXPECT_EQ(templates.Load("西瓜手雷")->GetComponent<BaseBobm>()->wapon_id, 119) << "so that it leaves BombEffect_2";
}

TEST_F(ArmingTest, EveryGunSoundsItsOwnShotItsEmptyClickAndItsReload) {
  std::set<std::string> firearmShots;
  for (int id = 11; id <= 25; ++id) {
    SCOPED_TRACE(id);
    TearDown();
    SetUp();
    // One round and no reserve, so the first pull fires the last round and the second finds the
    // clip empty.
    GiveGun(id, 1, 0);
    Build();
    // With no child named, the weapon's own source is asked. A missing child or source counts as
    // silence, so a template without it fails the expectation instead of crashing the test.
    auto sounding = [&](const char* child) {
      eng::GameObject* holder = child ? player->CurWapon()->FindChild(child) : player->CurWapon();
      auto* source = holder ? holder->GetComponent<eng::AudioSource>() : nullptr;
      return source && source->isPlaying();
    };
    // The cast drops part of a frame and the two extra frames make up for it: a Rate of 0.25 s
    // gives 15 + 2 = 17 frames.
    const int afterRate = static_cast<int>(Record(id).Rate * 60) + 2;  // frames past the pause between shots
    Frames(afterRate);
    FireFrames(1);  // the last round
    EXPECT_TRUE(sounding(nullptr));
    const std::string shot = player->CurWapon()->GetComponent<eng::AudioSource>()->clip.path;
    EXPECT_NE(shot, "AkQiangSheng");  // the turret's
    // insert reports false for a clip already in the set. Guns 11 to 14 are left out, so they may
    // share a shot sound.
    if (id >= 15) {
      EXPECT_TRUE(firearmShots.insert(shot).second) << shot << " is another firearm's too";
    }
    Frames(afterRate);
    FireFrames(1);  // nothing left: the click
    EXPECT_TRUE(sounding("empty click"));
    // The record changes while the gun is in hand. The reload has to go by the 10 rounds in
    // reserve now, not the 0 he was built with.
    GiveGun(id, 0, 10);
    Frames(1, ControlPlayerEvent::ChangeBullet);
    EXPECT_TRUE(sounding("reload"));
  }
}

TEST_F(ArmingTest, TheSoundSwitchGovernsTheAk47sShot) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    TearDown();
    SetUp();
    GiveGun(22, 30, 0);
    Build();
    // Set after the gun is built, so the switch must work on a weapon already in hand.
    SoundManager::Instance()->isSoundOn = on;
    Frames(30);
    FireFrames(1);
    auto* source = player->CurWapon()->GetComponent<eng::AudioSource>();
    EXPECT_EQ(source->isPlaying(), on);
  }
}

}  // namespace
}  // namespace game::testing

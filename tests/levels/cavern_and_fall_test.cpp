// The way down to the flying mother and out again, in the shipped scenes: the fall (Level_27),
// the cavern with Smith beside the hero (Level_25), the rope (Level_28), the tunnels' plates and
// crawlway (Level_23) and the forest's archers while Smith is missing (Level_3).
#include "level_scene_fixture.h"

#include "bosses/boss_fingh_record.h"
#include "bosses/fly/fly_boss.h"
#include "bosses/fly/fly_boss_hole.h"
#include "enemies/base_enemy.h"
#include "enemies/spawners/pos_spawner.h"
#include "engine/content/templates.h"
#include "engine/render/renderer.h"
#include "levels/level25_spawner.h"
#include "levels/level27_spawner.h"
#include "levels/level28_spawner.h"
#include "levels/level3_spawner.h"
#include "player/bullets/base_bullet.h"
#include "levels/plain_level_spawner.h"
#include "player/pet/pet_controller.h"
#include "rooms/ally/gear_smisi.h"
#include "services/config_manager.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/sence_manager.h"
#include "story/game_dialog.h"
#include "story/missions/sys_mission_tip.h"
#include "ui/game_over_layer.h"
#include "ui/menu_common.h"

#include <algorithm>
#include <cmath>

namespace game::testing {
namespace {

// Loads the shipped scenes with a chosen mission, story flag and platform, runs their scripts
// frame by frame and checks the saved data, the talks and the scene travelled to. The mission and
// flags live in shared managers and are set before Load, so that the scene starts with them. Tests
// with several cases call TearDown and SetUp for each, which keeps one case's progress out of the
// next. The derived tunnel fixture adds the dog, held keys and the sinking plates.
class CavernTest : public LevelSceneTest {
 protected:
  void SetUp() override {
    LevelSceneTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so without this check
    // the rest would run on a half-built fixture.
    if (HasFatalFailure()) return;
    eng::Preferences::SetString("curLan", "en");
    Builder();
  }
  /// Frames until the scene change under way names `scene` (at most `seconds`).
  bool TravelsTo(const std::string& scene, double seconds) {
    // Steps count as 60 to the second, so 3 seconds are at most 180 steps. It returns once the
    // change names the scene, which may be before that scene has loaded.
    for (int i = 0; i < seconds * 60; ++i) {
      if (SenceManager::Instance()->travel().scene == scene) return true;
      world->Step();
    }
    return SenceManager::Instance()->travel().scene == scene;
  }
  MemeryData& Data() { return MemeryManager::Instance().memeryData; }
  void Story(bool on) { GameManager::Instance()->isStory = on; }
  void Desktop(bool on) { ConfigManager::Instance()->isPc = on; }
  GearSmisi* Smith() { return world->FindObjectOfType<GearSmisi>(); }
  int FailedLayers() {
    int n = 0;
    // Other game-over layers may exist, so only those marked as a failed mission are counted.
    for (GameOverLayer* layer : world->FindObjectsOfType<GameOverLayer>()) n += layer->isMissionOver ? 1 : 0;
    return n;
  }
};

TEST_F(CavernTest, TheCavernsEndFinishesMission21OnlyWhenCurrentAndAlwaysLeadsUpTheRope) {
  struct Case {
    int mission;
    bool alreadyPassed;
    int nextMission;
  };
  // In the first case the current mission is finished and the next one taken. In the second the
  // player has come back during another mission with the scene already passed: the mission must
  // stay 19 and the scene must not be listed twice.
  for (const Case c : {Case{21, false, 22}, Case{19, true, 19}}) {
    SCOPED_TRACE(c.mission);
    // The framework has already run SetUp once, so even the first case begins by taking that world
    // down.
    TearDown();
    SetUp();
    Desktop(true);
    Story(true);
    Mission(c.mission, 0);
    if (c.alreadyPassed) Data().passedSence.push_back("Level_25");
    Load("Level_25");
    auto* script = world->FindObjectOfType<Level25Spawner>();
    ASSERT_NE(script, nullptr);
    ASSERT_NE(Smith(), nullptr) << "Smith stands on his ledge from the start";
    EXPECT_FALSE(Smith()->isFighting);
    EXPECT_FALSE(script->startTrigger->activeSelf()) << "no fight before the two have talked";
    Seconds(0.5);
    ASSERT_TRUE(Talking()) << "the opening";
    ReadThrough();
    EXPECT_TRUE(Smith()->isFighting);
    EXPECT_TRUE(script->startTrigger->activeSelf());

    // The script is called directly, as if the panel had closed, so the boss need not be fought
    // here.
    script->AnimBossOver();  // the result panel closed
    EXPECT_FALSE(Talking()) << "a second passes first";
    Seconds(1.1);
    ASSERT_TRUE(Talking()) << "the closing words";
    ReadThrough();
    EXPECT_EQ(Data().curMissionId, c.nextMission);
    if (c.mission == 21) {
      EXPECT_EQ(MemeryManager::Instance().GetMainMission(21).missionStatus, 1);
    }
    // The save already points to the camp in Level_3 while the journey goes through Level_28, so a
    // game stopped on the rope continues at the camp.
    EXPECT_EQ(Data().saveSenceName.value_or(""), "Level_3");
    const auto camp = MarkerPosition("Level_3", "fromLevel25");
    ASSERT_TRUE(camp);
    EXPECT_EQ(eng::Vec2(Data().saveSencePos.x, Data().saveSencePos.y), eng::Vec2(camp->x, camp->y));
    EXPECT_EQ(std::count(Data().passedSence.begin(), Data().passedSence.end(), "Level_25"), 1);
    EXPECT_TRUE(TravelsTo("Level_28", 3));
  }
}

TEST_F(CavernTest, PhonesGetAGentlerMotherAndQuickerZombiesFromTheLevelList) {
  struct Case {
    bool desktop;
    int bossHp;
    eng::Vec2 delay;
  };
  // The phone's mother has half the health, 2000 against 4000, and its zombies come after 1 to 3
  // instead of 10 to 15.
  for (const Case c : {Case{true, 4000, {10, 15}}, Case{false, 2000, {1, 3}}}) {
    SCOPED_TRACE(c.desktop ? "desktop" : "phone");
    TearDown();
    SetUp();
    Desktop(c.desktop);
    Story(false);
    Mission(5, 0);
    Load("Level_25");
    auto* script = world->FindObjectOfType<Level25Spawner>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(world->FindObjectOfType<BossFinghtRecord>()->bossHp, c.bossHp);
    auto* zombies = script->gameObject().FindChild("zombie box")->GetComponent<PosSpawner>();
    EXPECT_EQ(zombies->delayTime, c.delay);
    EXPECT_FALSE(Talking()) << "from the level list there is no talk";
    EXPECT_TRUE(Smith()->isFighting);
    EXPECT_TRUE(script->startTrigger->activeSelf());
    // Outside the story the same ending leads to the menu and leaves the current mission at 5.
    script->AnimBossOver();
    EXPECT_TRUE(TravelsTo("StartSence", 2)) << "back to the menu";
    EXPECT_EQ(Data().curMissionId, 5);
  }
}

TEST_F(CavernTest, SmithWatchesOnlyWhatHisGunReachesAndTheZombiesClimbToHisBack) {
  Desktop(true);
  Story(false);
  Mission(5, 0);
  Load("Level_25");
  GearSmisi* smith = Smith();
  ASSERT_NE(smith, nullptr);
  ASSERT_TRUE(smith->isFighting) << "from the level list he fights at once";
  // A round is made just to read how far it flies, and removed at once so that it takes no part in
  // the fight.
  eng::GameObject* round = world->Service<eng::Templates>().Instantiate(smith->bulletPoolName);
  ASSERT_NE(round, nullptr);
  const float reach = round->GetComponent<BaseBullet>()->distance;
  world->Destroy(round);

  // Each corner of his search area as he faces it: the muzzle stands mirrored about him.
  const eng::Vec3 self = smith->transform().position(), muzzle = smith->bulletPos->transform().position();
  const eng::Vec3 a = smith->pointA->transform().position(), b = smith->pointB->transform().position();
  for (const eng::Vec2 corner : {eng::Vec2{a.x, a.y}, eng::Vec2{a.x, b.y}, eng::Vec2{b.x, a.y}, eng::Vec2{b.x, b.y}}) {
    // For a corner behind him the muzzle is mirrored about his own x. If he stood at 100 with the
    // muzzle at 110, it would be at 90 when he faces left.
    const float muzzleX = corner.x >= self.x ? muzzle.x : 2 * self.x - muzzle.x;
    EXPECT_LE(std::hypot(corner.x - muzzleX, corner.y - muzzle.y), reach) << corner.x << ", " << corner.y;
  }
  // The two points may be placed in either order, so the edges are sorted before they are
  // compared.
  const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
  auto* mother = world->FindObjectOfType<FlyBoss>();
  ASSERT_NE(mother, nullptr);
  for (FlyBossHole* hole : mother->gameObject().GetComponentsInChildren<FlyBossHole>())
    EXPECT_GT(hole->transform().position().x, right) << "the mother hovers beyond his reach";
  EXPECT_GT(left, self.x) << "his back is the hero's to keep";

  // The zombies' box holds him, so it keeps sending them while he stands there, and one climbs
  // the ramp behind him and strikes him with no hero near.
  auto* zombies = world->FindObjectOfType<Level25Spawner>()->gameObject().FindChild("zombie box")->GetComponent<PosSpawner>();
  const eng::Vec3 za = zombies->pointA->transform().position(), zb = zombies->pointB->transform().position();
  EXPECT_TRUE(self.x > std::min(za.x, zb.x) && self.x < std::max(za.x, zb.x) && self.y > std::min(za.y, zb.y) &&
              self.y < std::max(za.y, zb.y));
  // Runs for at most 60 * 60 = 3600 frames, a minute, and stops at the first damage, while the one
  // who struck is still close to him.
  for (int i = 0; i < 60 * 60 && smith->curHp == smith->hp; ++i) world->Step();
  EXPECT_LT(smith->curHp, smith->hp) << "a zombie reached his ledge within a minute";
  const auto walkers = world->FindObjectsOfType<BaseEnemy>();
  EXPECT_TRUE(std::any_of(walkers.begin(), walkers.end(), [&](BaseEnemy* w) {
    const eng::Vec3 at = w->transform().position();
    return std::fabs(at.x - self.x) < 30 && at.y > self.y - 4;
  })) << "the one that struck him stands on his ledge";
  EXPECT_FALSE(smith->isDie);
}

TEST_F(CavernTest, SmithsGunArmStaysWithinAQuarterTurnEitherWay) {
  struct Case {
    float dx, dy, degrees;
  };
  // The angles follow atan(dy / dx), so opposite directions share one: (1, 1) and (-1, -1) both
  // give 45, and (1, 2) gives 63.43. Straight above and below are a case of their own, where dx is
  // 0 and the result is 0, not 90.
  const Case cases[] = {
      {1, 1, 45},   {-1, 1, -45}, {-1, -1, 45}, {1, -1, -45},   // the four quarters
      {0, 5, 0},    {0, -5, 0},   {5, 0, 0},    {-5, 0, 0},      // straight above, below, level
      {1, 2, 63.43f}, {-1, 2, -63.43f},
  };
  for (const Case& c : cases) EXPECT_NEAR(GearSmisi::GunAngle(c.dx, c.dy), c.degrees, 0.01f) << c.dx << ", " << c.dy;
}

TEST_F(CavernTest, SmithFallsOnlyOnceHeFightsAndAHitToExactlyNothingStillFlashes) {
  struct Case {
    float damage;
    bool flashes;
  };
  // 400 brings his health to exactly 0 and he still flashes. 650 goes past it: health stops at 0
  // rather than turning negative, and there is no flash.
  for (const Case c : {Case{400, true}, Case{650, false}}) {
    SCOPED_TRACE(c.damage);
    TearDown();
    SetUp();
    Desktop(true);
    Story(true);
    Mission(21, 0);
    Load("Level_25");
    GearSmisi* smith = Smith();
    ASSERT_NE(smith, nullptr);
    auto* look = smith->gameObject().FindChild("look")->GetComponent<eng::SpriteRenderer>();
    smith->BeAttack(c.damage);  // before the two have talked
    EXPECT_EQ(smith->curHp, 0);
    EXPECT_EQ(look->color == eng::Color(1, 0, 0), c.flashes);
    Seconds(0.2);
    EXPECT_EQ(look->color, eng::Color::White());
    EXPECT_EQ(FailedLayers(), 0) << "waiting, he cannot fall";
    // With the 0.2 seconds above this makes half a second, by when the opening talk is up. Reading
    // it through starts his fight, and only then does his empty health count.
    Seconds(0.3);
    ReadThrough();
    EXPECT_EQ(FailedLayers(), 1) << "his first fighting frame fails the mission";
    EXPECT_TRUE(smith->isDie);
  }
}

TEST_F(CavernTest, TheFallTakesSideMission43OnceAndAContinuedGameStartsOnTheCavernsLedge) {
  struct Case {
    bool story;
    std::optional<int> sideBefore;  ///< Side mission 43's status before the fall, if held.
    int sideAfter;
  };
  // In the story a mission not yet held is taken with status 0. From the level list it is already
  // held with status 1, and the fall must not set it back to 0.
  for (const Case c : {Case{true, std::nullopt, 0}, Case{false, 1, 1}}) {
    SCOPED_TRACE(c.story ? "story" : "level list");
    TearDown();
    SetUp();
    Story(c.story);
    Mission(21, 0);
    // A different scene is saved beforehand, so finding Level_25 afterwards proves that the fall
    // stored it.
    Data().saveSenceName = "Level_24";
    if (c.sideBefore) MemeryManager::Instance().UpdateSysMission(SysMission{.missionId = 43, .missionStatus = *c.sideBefore});
    Load("Level_27");
    ASSERT_NE(world->FindObjectOfType<Level27Spawner>(), nullptr);
    EXPECT_EQ(world->FindObjectOfType<PlayerController>(), nullptr) << "a cut-scene places no hero";
    Seconds(4.2);
    ASSERT_TRUE(Talking()) << "at the crest";
    ReadThrough();
    const SysMission* side = MemeryManager::Instance().GetSysMission(43);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->missionStatus, c.sideAfter);
    EXPECT_TRUE(world->FindObjectsOfType<SysMissionTip>().empty()) << "taken quietly";
    ASSERT_TRUE(TravelsTo("Level_25", 4));
    EXPECT_EQ(Data().saveSenceName.value_or(""), "Level_25");
    EXPECT_EQ(eng::Vec2(Data().saveSencePos.x, Data().saveSencePos.y), eng::Vec2(-146, 173));
  }
  // A story game continued from that save, as the start menu continues one: the position
  // remembered for the saved scene, and a change there that names no marker.
  Story(true);
  const MemeryData& data = Data();
  // The position must be remembered before the change starts, because the change names no marker
  // and nothing else says where the hero is to stand.
  SenceManager::Instance()->UpdateBackPos(*data.saveSenceName, eng::Vec3(data.saveSencePos.x, data.saveSencePos.y, 0));
  ChangeSceneThroughCover(*world, *data.saveSenceName, true);
  Level25Spawner* script = nullptr;
  // The script is looked up again after each step, as the scene changes meanwhile and an older
  // pointer would not survive it. The wait ends when the hero has been placed too, or after 600
  // frames, ten seconds.
  for (int i = 0; i < 600 && !(script && script->player()); ++i) {
    world->Step();
    script = world->FindObjectOfType<Level25Spawner>();
  }
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(SenceManager::Instance()->travel().arrival, "") << "no marker named";
  ASSERT_NE(script->player(), nullptr);
  const eng::Vec3 at = script->player()->transform().position();
  EXPECT_NEAR(at.x, -146, 0.5f);
  EXPECT_NEAR(at.y, 173, 3.f);
}

TEST_F(CavernTest, TheRopeMakesMission22CurrentInMemoryAndLeadsToTheCamp) {
  Story(true);
  Mission(21, 1);
  Data().saveSenceName = "Level_3";
  // The number of passed scenes is noted before loading, to show that the rope adds none.
  const size_t passed = Data().passedSence.size();
  Load("Level_28");
  auto* script = world->FindObjectOfType<Level28Spawner>();
  ASSERT_NE(script, nullptr);
  Seconds(8.2);
  EXPECT_TRUE(script->smi->activeSelf()) << "Smith comes up on the rope";
  // The mission is still 21 while Smith climbs; it becomes 22 by the time the change to the camp
  // is under way.
  EXPECT_EQ(Data().curMissionId, 21);
  ASSERT_TRUE(TravelsTo("Level_3", 5));
  EXPECT_EQ(SenceManager::Instance()->travel().arrival, "fromLevel28");
  EXPECT_EQ(Data().curMissionId, 22);
  EXPECT_EQ(Data().passedSence.size(), passed) << "nothing stored";
}

TEST_F(CavernTest, SmithsArchersKeepTheCampOnlyAsMission21Begins) {
  struct Case {
    int mission, status;
    bool shown;
  };
  // The archers need both the mission and its status: 21 with status 0 shows them, while the same
  // mission with status 1 and the missions on either side do not.
  for (const Case c : {Case{21, 0, true}, Case{21, 1, false}, Case{20, 0, false}, Case{22, 0, false}}) {
    // Mission and status are joined into one number for the trace, so 21 with status 1 reads 211.
    SCOPED_TRACE(c.mission * 10 + c.status);
    TearDown();
    SetUp();
    Story(true);
    Mission(c.mission, c.status);
    Load("Level_3");
    auto* script = world->FindObjectOfType<Level3Spawner>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(Shown(script->gameObject(), "map/弓箭守卫"), c.shown);
  }
}

// Adds what the two tunnel tests share. `level` starts null and must be set after loading, before
// SlabY is called.
class SandTunnelTest : public CavernTest {
 protected:
  // Null while there is no dog in the world, so the tests check it after pressing Tab.
  eng::GameObject* Dog() {
    auto* dog = world->FindObjectOfType<PetController>();
    return dog ? &dog->gameObject() : nullptr;
  }
  float SlabY(const char* slab) { return level->FindChild(std::string("plates/") + slab)->transform().position().y; }
  /// `key` held down for `frames` frames, as the keyboard gives it.
  void HoldKey(eng::Key key, int frames) {
    // A single key-down keeps the key held until its key-up. The two frames after the release let
    // it take effect before the next key is pressed.
    world->input().Queue({eng::InputEvent::Type::KeyDown, key});
    Frames(frames, "");
    world->input().Queue({eng::InputEvent::Type::KeyUp, key});
    Frames(2, "");
  }
  void Place(eng::GameObject* o, float x) {
    // The height is set to 1 whatever it was before, which suits slabs still standing at 0 but not
    // ones that have sunk.
    o->transform().SetPosition(eng::Vec3(x, 1, 0));
    Frames(3, "");
  }
  eng::GameObject* level = nullptr;
};

TEST_F(SandTunnelTest, TheCrawlwayLetsTheDogThroughAndStopsTheHero) {
  Desktop(true);
  Story(true);
  Mission(21, 0);
  Load("Level_23");
  auto* script = world->FindObjectOfType<Level23Spawner>();
  ASSERT_NE(script, nullptr);
  Bind(script->player());
  EXPECT_FALSE(player->showNoChangeControl) << "the dog may take over here";
  HoldKey(eng::Key::D, 300);
  EXPECT_GT(X(), 150) << "he walked up to it";
  EXPECT_LT(X(), 200) << "the gate hangs too low for the hero";
  HoldKey(eng::Key::Tab, 1);
  ASSERT_NE(Dog(), nullptr);
  // The same key for the same 300 frames now drives the dog, so the difference in how far they get
  // comes from the gate.
  HoldKey(eng::Key::D, 300);
  EXPECT_GT(Dog()->transform().position().x, 330) << "the dog crawls under it";
}

TEST_F(SandTunnelTest, ThePlatesSinkOnlyWithTheHeroOnOneAndTheDogOnTheOther) {
  Desktop(true);
  Story(true);
  Mission(21, 0);
  Load("Level_23");
  auto* script = world->FindObjectOfType<Level23Spawner>();
  ASSERT_NE(script, nullptr);
  level = &script->gameObject();
  Bind(script->player());
  HoldKey(eng::Key::Tab, 1);
  ASSERT_NE(Dog(), nullptr);
  Place(heroObject.get(), 690);  // the hero alone on the right plate
  // At 450 the dog is on neither plate, so the hero's weight is tested alone. The next step swaps
  // the roles, with the hero at 450 and the dog at 590.
  Place(Dog(), 450);
  Seconds(2);
  EXPECT_FLOAT_EQ(SlabY("rightSlab"), 0);
  Place(heroObject.get(), 450);  // the dog alone on the left plate
  Place(Dog(), 590);
  Seconds(2);
  EXPECT_FLOAT_EQ(SlabY("leftSlab"), 0);
  // The dog is still on the left plate from the step before, so moving the hero completes the
  // pair.
  Place(heroObject.get(), 690);  // both
  // The slabs sink slowly, and this leaves them time for the full 40 units down.
  Seconds(10.5);
  EXPECT_NEAR(SlabY("leftSlab"), -40, 0.1f);
  EXPECT_NEAR(SlabY("rightSlab"), -40, 0.1f);
  EXPECT_NEAR(Y(), -40, 1.f) << "the hero rode down to the low passage";
  // No key-up follows, so the hero keeps walking until the way on removes him. The loop then ends
  // early, as `heroObject` turns false once he is gone.
  world->input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::D});
  for (int i = 0; i < 5 * 60 && heroObject; ++i) world->Step();
  EXPECT_FALSE(heroObject) << "and walks on east in it, out through the way on, which takes him";
}

}  // namespace
}  // namespace game::testing

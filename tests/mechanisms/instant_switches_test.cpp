// The switches that act at once, with the real hero and the shipped templates: the slow time and
// what may break it, the oxygen bottle's words and seconds, laying a trap with the carried tool,
// the ladder door that only a climber sees and the obstacle switch that reroutes a blade.
#include "level_fixture.h"

#include "engine/content/templates.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "mechanisms/hazards/blade_movers.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "mechanisms/switches/instant_switches.h"
#include "services/player_bag_manager.h"
#include "ui/tip_canvas.h"

namespace game::testing {
namespace {

// These tests work the instant switches through the hold control, the E key, a walk onto the
// switch or a direct trigger call, and then read what changed in the world, the hero, the bag and
// the missions. The probe stands in for a level with a countdown and sums the seconds it is given.
// Times are counted in frames at 60 a second, so they run on while the world's clock is slowed or
// stopped. Objects that may be destroyed on the way are watched through an eng::Ref, which turns
// false once they are gone.
class CountdownProbe final : public eng::Component, public ICountdownLevel {
 public:
  static void Describe(eng::Type<CountdownProbe>&) {}
  void AddTime(float seconds) override { added += seconds; }
  float added = 0;
};

class InstantSwitchTest : public LevelPieceTest {
 protected:
  void SetUp() override {
    LevelPieceTest::SetUp();
    // A fatal failure in the base SetUp ends only that function, so it has to be asked for here
    // before the half-built world is used.
    if (HasFatalFailure()) return;
    SetPc(false);
  }
  // A path that yields nothing is reported but still returned as null, so callers that use the
  // result at once rely on the template being there.
  eng::GameObject* Make(const char* path, eng::Vec2 at) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(path, eng::Vec3(at, 0), 0);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  float Gravity() const { return heroObject->GetComponent<eng::Rigidbody2D>()->gravityScale; }
  /// The frames of `seconds` of real time.
  void RealSeconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60)), ""); }
  // No bag and no entry both count as 0, so this can be asked before the hero owns anything.
  int Tools() {
    auto& bag = Data().playerBag;
    const PlayerBagItemSave* entry = bag ? bag->Find(GearTrapAnim::kToolItem) : nullptr;
    return entry ? entry->Qty.Get() : 0;
  }
  std::vector<std::string> TipTexts() {
    std::vector<std::string> out;
    for (TipCanvas* tip : world->FindObjectsOfType<TipCanvas>())
      if (tip->tipWord) out.push_back(tip->tipWord->text);
    return out;
  }
};

TEST_F(InstantSwitchTest, SlowTimeHoldsPointThreeForTenRealSecondsAndGivesTheHeroHisPaceBack) {
  auto* sw = Make("mechanisms/switches/slowTimeSwitch", {0, 0})->GetComponent<GearTimeOnOff>();
  // 150 differs from both the slowed pace of 230 and the final 100, which shows that the switch
  // sets a fixed value at its end and does not put the old one back.
  health->moveSpeed = 150;  // whatever he had, he ends at 100 and 30
  Frames(2, "");
  sw->openBar->StartOpen();
  ASSERT_TRUE(FramesUntil("", [&] { return sw->isOpened; }, 10));
  Frames(3, "");
  EXPECT_FLOAT_EQ(world->timeScale(), 0.3f);
  EXPECT_FLOAT_EQ(health->moveSpeed, 230);
  EXPECT_FLOAT_EQ(Gravity(), 40);

  // A floating tip puts the clock back to 1: the next physics step slows it again.
  RealSeconds(4);
  world->SetTimeScale(1);
  Frames(1, "");
  EXPECT_FLOAT_EQ(world->timeScale(), 0.3f) << "a tip's 1 lasts one step at most";

  // With the 3, 240 and 1 frames before, these 366 make 610, or about 10.2 real seconds. At a
  // scale of 0.3 the world's own clock has gone only about 3 s by then, so the ten cannot be world
  // time.
  RealSeconds(6.1);
  EXPECT_FALSE(sw->IsSlow());
  EXPECT_FLOAT_EQ(world->timeScale(), 1);
  EXPECT_FLOAT_EQ(health->moveSpeed, 100);
  EXPECT_FLOAT_EQ(Gravity(), 30);
  Frames(30, "");
  EXPECT_FLOAT_EQ(world->timeScale(), 1) << "once";
}

TEST_F(InstantSwitchTest, ASlowTimeEndingBehindAModalLeavesTheModalsStoppedClock) {
  auto* sw = Make("mechanisms/switches/slowTimeSwitch", {0, 0})->GetComponent<GearTimeOnOff>();
  Frames(2, "");
  sw->openBar->StartOpen();
  ASSERT_TRUE(FramesUntil("", [&] { return sw->isOpened; }, 10));
  RealSeconds(5);
  // The stop comes at about 5 s and the end at 10 s, so the switch runs out while the scale is 0
  // and must find its end without the world's clock.
  world->SetTimeScale(0);  // a pop-up opens
  RealSeconds(5.5);
  EXPECT_FALSE(sw->IsSlow());
  EXPECT_FLOAT_EQ(world->timeScale(), 0) << "the modal gives 1 back itself";
}

TEST_F(InstantSwitchTest, TheBottleAddsItsSecondsSaysSoInThePlayersLanguageAndIsGone) {
  struct Case {
    const char* language;
    float seconds;
    const char* words;
  };
  // Whole seconds are written without decimals and 2.5 keeps its one. A language without words of
  // its own, here fr, gets the bare seconds.
  for (const Case& c : {Case{"en", 10, "Get time:10s"}, Case{"CN", 2.5f, "获得时间:2.5s"},
                        Case{"tw", 10, "獲得時間:10s"}, Case{"fr", 10, "10s"}}) {
    eng::Preferences::SetString("curLan", c.language);
    EXPECT_EQ(GearO2Bottle::TipWords(c.seconds), c.words) << c.language;
  }

  eng::Register<CountdownProbe>();
  auto* level = world->CreateObject("Level16Spawner")->AddComponent<CountdownProbe>();
  // The loop above ended on fr, so the language is set again for the tip checked below.
  eng::Preferences::SetString("curLan", "en");
  eng::GameObject* bottle = Make("mechanisms/o2Bottle", {0, 0});
  eng::Ref<eng::GameObject> alive(bottle);
  Frames(2, "");
  bottle->GetComponent<GearO2Bottle>()->openBar->StartOpen();
  Frames(5, "");
  EXPECT_FLOAT_EQ(level->added, 10);
  EXPECT_FALSE(alive) << "one use";
  // Comparing the whole list also proves that exactly one tip came up.
  EXPECT_EQ(TipTexts(), std::vector<std::string>{"Get time:10s"});
}

TEST_F(InstantSwitchTest, TheTrapIsLaidByHoldingEAndTakesTheToolOnlyWhenItSprings) {
  SetPc(true);
  Make("mechanisms/trapSpot", {0, 0});
  auto* trap = world->FindObjectOfType<GearTrapAnim>();
  ASSERT_NE(trap, nullptr);
  eng::Ref<eng::GameObject> alive(&trap->gameObject());
  Frames(2, "");

  // Without the tool: the tip names it, nothing is laid.
  Key(eng::Key::E, true);
  Frames(2, "");
  EXPECT_FALSE(trap->IsLaying());
  // Fatal, because the next line reads the first tip.
  ASSERT_EQ(TipTexts().size(), 1u);
  EXPECT_NE(TipTexts()[0].find("捕兽夹"), std::string::npos) << TipTexts()[0];
  Key(eng::Key::E, false);
  Frames(2, "");

  PlayerBagManager::Instance()->GetItem(GearTrapAnim::kToolItem, 1);
  ASSERT_EQ(Tools(), 1);
  // Behind a modal the key does nothing.
  world->SetTimeScale(0);
  Key(eng::Key::E, true);
  Frames(2, "");
  EXPECT_FALSE(trap->IsLaying());
  // E is let go while the clock still stands, so no hold carries over when it runs again.
  Key(eng::Key::E, false);
  Frames(1, "");
  world->SetTimeScale(1);

  // A hold broken off at 1 s empties the bar; a new one of 3 s lays the trap.
  Key(eng::Key::E, true);
  Frames(60, "");
  Key(eng::Key::E, false);
  Frames(2, "");
  EXPECT_FALSE(trap->IsLaying());
  EXPECT_FALSE(trap->IsLaid());
  Key(eng::Key::E, true);
  // 185 frames are about 3.08 s, just past the 3 s the trap needs.
  Frames(185, "");
  Key(eng::Key::E, false);
  ASSERT_TRUE(trap->IsLaid());
  EXPECT_TRUE(trap->tool->activeSelf());
  EXPECT_FALSE(trap->layUp->activeSelf());
  EXPECT_EQ(Tools(), 1) << "not taken when laid";
  // Kept apart from the trap, whose object is destroyed below while this one stays and is shown.
  eng::Ref<eng::GameObject> sprung = trap->anim;

  Frames(4 * 60, "");
  EXPECT_TRUE(alive) << "5 s after laying";
  EXPECT_FALSE(sprung->activeSelf());
  // 240 and 62 frames make 302, a little over 5 s, so the trap goes between the two checks and not
  // before the first.
  Frames(62, "");
  EXPECT_FALSE(alive);
  ASSERT_TRUE(sprung);
  EXPECT_TRUE(sprung->activeSelf()) << "the sprung trap stays";
  EXPECT_FALSE(Data().playerBag->Contains(GearTrapAnim::kToolItem)) << "the last tool's entry goes";
}

TEST_F(InstantSwitchTest, TheMissingToolTipCannotBeBrokenByTheNameItShows) {
  // The angle brackets are dropped from the name and the rest stays: <b>x</color> becomes
  // bx/color. The name therefore cannot close the tip's own colour and bold tags early.
  EXPECT_EQ(GearTrapAnim::MissingTip("<b>x</color>"), "缺少【<color=#00ffffff><b> bx/color</b></color> 】");
}

TEST_F(InstantSwitchTest, TheLadderDoorShowsOnlyToAClimberAndMovesTheStoryOnOnce) {
  eng::GameObject* area = world->CreateObject("ladderDoorArea");
  eng::GameObject* door = world->CreateObject("door", area);
  auto* trigger = area->AddComponent<GearTriggerDoor>();
  trigger->door.Reset(door);
  auto& memory = MemeryManager::Instance();
  memory.memeryData.curMissionId = 20;
  memory.GetCurMainMission().missionStatus = 0;
  // The story step below creates this record, so a leftover one would make the check for it
  // meaningless.
  ASSERT_EQ(memory.GetSysMission(GearTriggerDoor::kSideMission), nullptr);
  auto* body = heroObject->GetComponent<eng::Collider>();

  // Called directly with the hero's collider; no frame runs in this test, so the outcome depends
  // only on the state set here.
  trigger->OnTriggerEnter(*body);  // walking in
  EXPECT_FALSE(door->activeSelf());
  EXPECT_EQ(memory.memeryData.curMissionId, 20);

  player->playerStaus = 1;
  player->inLabber = true;
  trigger->OnTriggerEnter(*body);
  EXPECT_TRUE(door->activeSelf());
  EXPECT_EQ(memory.memeryData.curMissionId, 21);
  ASSERT_NE(memory.GetSysMission(GearTriggerDoor::kSideMission), nullptr);
  EXPECT_EQ(memory.GetSysMission(GearTriggerDoor::kSideMission)->missionStatus, 1);
  // 2 is a value the trigger did not write itself: a record made anew would fall back to 1 and
  // give the second entry away.
  memory.GetSysMission(GearTriggerDoor::kSideMission)->missionStatus = 2;
  trigger->OnTriggerEnter(*body);
  EXPECT_EQ(memory.memeryData.curMissionId, 21);
  EXPECT_EQ(memory.GetSysMission(GearTriggerDoor::kSideMission)->missionStatus, 2) << "made once";

  // playerStaus is still 1, so this shows that the status alone does not open the door to view.
  player->inLabber = false;  // standing at the ladder, not climbing
  trigger->OnTriggerEnter(*body);
  EXPECT_FALSE(door->activeSelf()) << "hidden again";
}

TEST_F(InstantSwitchTest, TheObstacleSwitchClearsTheWayAndSendsItsBladeOnOnce) {
  auto* sw = Make("mechanisms/switches/obstacleSwitch", {40, 0})->GetComponent<GearObstacleOnOff>();
  eng::GameObject* shuttle = Make("mechanisms/hazards/bladeShuttle", {300, 100});
  eng::GameObject* obstacle = world->CreateObject("rubble");
  eng::GameObject* dust = world->CreateObject("rubble dust");
  // Hidden first, so that finding it active later proves the switch started it.
  dust->SetActive(false);
  eng::Ref<eng::GameObject> standing(obstacle);
  sw->obstacle.Reset(obstacle);
  sw->ps.Reset(dust);
  sw->gmc.Reset(shuttle->GetComponentInChildren<GearMoveCut>());
  ASSERT_TRUE(sw->gmc);
  Frames(2, "");

  // The hero starts at x 0 and the switch is at 40; 120 frames give him 2 s to get there.
  ASSERT_TRUE(FramesUntil(ControlPlayerEvent::MoveRight, [&] { return sw->isOpen; }, 120)) << "walked onto it";
  Frames(1, "");
  EXPECT_FALSE(standing) << "the obstacle is gone";
  EXPECT_TRUE(dust->activeSelf());
  EXPECT_TRUE(sw->gmc->isChange) << "the blade runs on to its point C";
  EXPECT_EQ(sw->gameObject().GetComponent<eng::SpriteRenderer>()->picture.path, sw->spOn.path);

  // Hidden again by hand, since a second run of the switch would show it once more.
  dust->SetActive(false);
  sw->OnTriggerEnter(*heroObject->GetComponent<eng::Collider>());
  EXPECT_FALSE(dust->activeSelf()) << "once per load";
}

}  // namespace
}  // namespace game::testing

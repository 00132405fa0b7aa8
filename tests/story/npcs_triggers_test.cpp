// The story's people and trigger areas from their real templates beside the real hero: the
// black-market men's mission steps, the lookout's talk, the wanderer's award, the stone-door
// hint, the arrow ambush, the Level_11 trigger and the fish waters.
#include "story_hero_fixture.h"

#include "engine/core/input.h"
#include "story/npc/story_npcs.h"
#include "story/props/prop_scripts.h"
#include "story/props/story_props.h"
#include "story/triggers/story_triggers.h"

namespace game::testing {
namespace {

/// The Level_2 puzzle door, counting its hints.
class DoorStandIn final : public eng::Component, public IPuzzleTipDoor {
 public:
  // No fields are described; the test reads the count straight from the component.
  static void Describe(eng::Type<DoorStandIn>&) {}
  void ShopTipDoor() override { ++hints; }
  int hints = 0;
};

/// A level script: its object holds the scene's story people.
class LevelStandIn final : public eng::Component, public ILevelScriptRoot {
 public:
  static void Describe(eng::Type<LevelStandIn>&) {}
};

// Adds side missions, walking and grenades to the story hero's world. Tests that loop over cases
// call TearDown and SetUp themselves, so no talk, pop-up or saved step carries over from one case
// to the next.
class NpcTriggerTest : public StoryHeroTest {
 protected:
  void SetUp() override {
    StoryHeroTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // here before going on.
    if (HasFatalFailure()) return;
    eng::Register<DoorStandIn>();
    eng::Register<LevelStandIn>();
  }
  // Null when the save does not hold the mission; several tests use this to prove that nothing has
  // been offered yet.
  SysMission* Side(int id) { return MemeryManager::Instance().GetSysMission(id); }
  void SaveSide(int id, int status) {
    SysMission sm;
    sm.missionId = id;
    sm.missionStatus = status;
    MemeryManager::Instance().UpdateSysMission(sm);
  }
  /// The hero walks right until x passes `x`, or a story step stands the game still.
  void WalkPast(float x) {
    // The walk ends for any of these reasons or at the limit of 400, and the caller is not told
    // which. Tests therefore check Talking() themselves afterwards.
    FramesUntil("MoveRight", [&] { return X() > x || Talking() || GameManager::Instance()->paused; }, 400);
    Frames(2);
  }
  /// Drops a grenade into `area` as a thrown one arrives: by its name.
  eng::GameObject* Grenade(float x, float y) {
    eng::GameObject* bomb = world->Service<eng::Templates>().Instantiate("weapons/bombs/手榴弹", eng::Vec3(x, y, 0), 0);
    EXPECT_NE(bomb, nullptr);
    return bomb;
  }
};

TEST_F(NpcTriggerTest, TheGuardRepliesToATapOnlyAtMissionSevenStepOne) {
  struct {
    int mission, status;
    bool talks;
  } cases[] = {{7, 1, true}, {7, 0, false}, {4, 1, false}};
  // The two silent cases each miss by one thing: 7/0 is the right mission at the wrong step, and
  // 4/1 is the right step of another mission.
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    auto* guard = Place("story/blackNpc1", 60)->GetComponent<BlackNpc1>();
    // The step is set after the guard is placed, so his reply has to follow the save as it is at
    // the tap.
    SetMain(c.mission, c.status);
    guard->ClickNpc();
    Frames(2);
    EXPECT_EQ(Talking(), c.talks) << c.mission << "/" << c.status;
    if (c.talks) {
      ReadThrough();
      EXPECT_FALSE(guard->isShowWord);
      EXPECT_FALSE(GameManager::Instance()->paused);
    }
  }
}

TEST_F(NpcTriggerTest, SmithsWalkOffStepsMissionFourOnlyFromStepZeroAndOffersSevenOnce) {
  struct {
    int mission, status;
    bool sevenHeld;
    int fourAfter;
  } cases[] = {{4, 0, false, 1}, {4, 1, false, 1}, {5, 0, true, 0}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    SetMain(c.mission, c.status);
    // Side mission 7 is saved with status 1, while a fresh offer has status 0. If the boss offered
    // it again, both the status and the number of banners below would show it.
    if (c.sevenHeld) SaveSide(7, 1);
    auto* boss = Place("story/blackBoss", 60)->GetComponent<BlackBoss>();
    boss->missionPos = eng::Vec3(100, 0, 0);
    boss->MoveMissionPos();
    Frames(130);
    ASSERT_TRUE(Talking());
    ReadThrough();
    Frames(130);
    EXPECT_FALSE(boss->gameObject().activeSelf());
    // Step 0 moves on to 1 and step 1 stays at 1. With main mission 5 current, mission 4 keeps its
    // 0.
    EXPECT_EQ(MemeryManager::Instance().GetMainMission(4).missionStatus, c.fourAfter) << c.mission;
    ASSERT_NE(Side(7), nullptr);
    EXPECT_EQ(Side(7)->missionStatus, c.sevenHeld ? 1 : 0);
    EXPECT_EQ(static_cast<int>(world->FindObjectsOfType<SysMissionTip>().size()), c.sevenHeld ? 0 : 1);
    EXPECT_FALSE(GameManager::Instance()->paused);
  }
}

TEST_F(NpcTriggerTest, TheManOfSideMissionFortyOneTalksOnceAndRecordsFortyTwoLater) {
  // Run with and without side mission 41 in the save: the talk may finish it only if it is held,
  // but 42 must follow either way.
  for (bool fortyOneHeld : {true, false}) {
    TearDown();
    SetUp();
    if (fortyOneHeld) SaveSide(41, 0);
    eng::GameObject* man = Place("story/blackMissionNpc", 60);
    WalkPast(40);
    ASSERT_TRUE(Talking());
    ReadThrough();
    Frames(60 * 3 + 10);  // His walk off.
    EXPECT_FALSE(man->activeSelf());
    // He has already walked off, yet 42 is not recorded until about three more seconds have
    // passed.
    EXPECT_EQ(Side(42), nullptr);
    Frames(60 * 3 + 10);
    // Here -1 stands for a mission absent from the save, so the second case proves that the talk
    // does not create 41.
    EXPECT_EQ(Side(41) ? Side(41)->missionStatus : -1, fortyOneHeld ? 1 : -1);
    ASSERT_NE(Side(42), nullptr) << fortyOneHeld;
    EXPECT_EQ(Side(42)->missionStatus, 0);
    // Walking back through where he stood opens nothing.
    FramesUntil("MoveLeft", [&] { return X() < 0; }, 300);
    // He stood at 60, so going from below 0 to beyond 70 crosses the whole place again.
    FramesUntil("MoveRight", [&] { return X() > 70; }, 300);
    EXPECT_FALSE(Talking());
  }
}

TEST_F(NpcTriggerTest, TheLookoutTalksOnEachNewTouchButTouchesOnlyReadAnOpenDialogue) {
  Place("story/npcLookout", 200);
  // Press and release get a frame each, so every call counts as a new touch.
  auto touch = [&] {
    world->input().Queue({eng::InputEvent::Type::TouchDown});
    Frames(1);
    world->input().Queue({eng::InputEvent::Type::TouchUp});
    Frames(1);
  };
  touch();
  ASSERT_TRUE(Talking());
  ReadThrough();  // Keys read it: touches would each reopen it when it closes.
  touch();
  EXPECT_TRUE(Talking());
}

TEST_F(NpcTriggerTest, TheWandererRewardsOnceDuringMissionFourteen) {
  auto* wanderer = Place("story/luckyNpc", 60)->GetComponent<LuckyNpc>();
  // During mission 13 he must stay silent, and this meeting must not use up the award that mission
  // 14 gives.
  SetMain(13, 0);
  WalkPast(45);
  EXPECT_FALSE(Talking());
  // The hero leaves the area so that the next walk enters it afresh, now with mission 14 current.
  FramesUntil("MoveLeft", [&] { return X() < 0; }, 300);
  SetMain(14, 0);
  WalkPast(45);
  ASSERT_TRUE(Talking());
  ReadThrough();
  EXPECT_EQ(Bag(162), 3);
  ASSERT_NE(PopUp(), nullptr);
  EXPECT_EQ(PopUp()->tipText->text.find("Power Cell X 3") != std::string::npos, true) << PopUp()->tipText->text;
  // The reference turns empty when he is destroyed, which lets the test see him go; the plain
  // pointer could not be tested after that.
  eng::Ref<LuckyNpc> alive(wanderer);
  ClosePopUp();
  Frames(130);
  EXPECT_FALSE(alive);
  EXPECT_FALSE(GameManager::Instance()->paused);
}

TEST_F(NpcTriggerTest, TheStoneDoorHintTellsUpToMissionTwoAndBlinksTheDoorOnlyAtStepThree) {
  struct {
    int mission, status;
    bool tells;
    int hints;
  } cases[] = {{3, 0, false, 0}, {2, 2, true, 0}, {2, 3, true, 1}};
  // Mission 3 is too late for any hint. At mission 2 both steps bring the talk, but only step 3
  // also reaches the door.
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    auto* door = world->CreateObject("door")->AddComponent<DoorStandIn>();
    SetMain(c.mission, c.status);
    Place("story/stoneDoorTip", 60);
    WalkPast(50);
    EXPECT_EQ(Talking(), c.tells) << c.mission << "/" << c.status;
    if (c.tells) ReadThrough();
    EXPECT_EQ(door->hints, c.hints);
    EXPECT_FALSE(GameManager::Instance()->paused);
  }
}

TEST_F(NpcTriggerTest, TheArrowsFlyOnlyAtMissionFourStepZeroAndCallTheGuard) {
  // At step 1 the area must neither fire nor switch itself off, which leaves it ready for the
  // second walk at step 0.
  SetMain(4, 1);
  eng::GameObject* area = Place("story/arrowArea", 60);
  WalkPast(50);
  EXPECT_TRUE(area->activeSelf());
  EXPECT_TRUE(area->GetComponent<GearArrow>()->shot().empty());

  // At step 0 the ambush begins; the level script's guard walks up once the arrows are gone.
  eng::GameObject* level = world->CreateObject("level");
  level->AddComponent<LevelStandIn>();
  eng::GameObject* guard = world->Service<eng::Templates>().Instantiate("story/blackNpc1", eng::Vec3(300, 0, 0), 0, level);
  // The guard waits inactive under the level script's object with the name the ambush uses for its
  // first man, so he can be seen to appear only when called.
  guard->SetName(GearArrow::kFirstMan);
  guard->SetActive(false);
  FramesUntil("MoveLeft", [&] { return X() < 0; }, 300);
  SetMain(4, 0);
  WalkPast(50);
  EXPECT_FALSE(area->activeSelf());
  // Switching the area off does not destroy it, so its component and list of arrows can still be
  // read.
  auto* arrows = area->GetComponent<GearArrow>();
  ASSERT_EQ(arrows->shot().size(), 3u);
  const std::vector<eng::Ref<eng::GameObject>> shot = arrows->shot();
  Frames(60);
  const float tree = arrows->arrowEndPos->transform().position().x;
  // After one second the third arrow rests 4 units to the right of the end mark.
  EXPECT_NEAR(shot[2]->transform().position().x, tree + 4, 0.01f);
  EXPECT_TRUE(GameManager::Instance()->paused);
  Frames(60 * 4 + 10);
  EXPECT_TRUE(guard->activeSelf());
  Frames(70);
  EXPECT_TRUE(Talking());
}

TEST_F(NpcTriggerTest, TheDesertTriggerFiresOnceAVisit) {
  SetMain(7, 3);
  Place("story/storyTrigger", 60);
  WalkPast(50);
  EXPECT_FALSE(Talking());
  FramesUntil("MoveLeft", [&] { return X() < 0; }, 300);
  // Step 3 opened no talk, but the first walk has still spent the trigger, so changing to step 4
  // and entering again stays silent.
  SetMain(7, 4);
  WalkPast(50);
  EXPECT_FALSE(Talking());
}

TEST_F(NpcTriggerTest, AGrenadeThrowsOneFishAtATimeAndThePondACopyEachTime) {
  eng::Ref<eng::GameObject> water(Place("story/bombWater", 200));
  eng::GameObject* pond = Place("story/fishPond", 500);
  eng::Ref<eng::GameObject> first(Grenade(200, 20));
  Frames(5);
  // Five frames after the first grenade its fish is still in the air, so this one must not throw
  // another.
  eng::Ref<eng::GameObject> second(Grenade(200, 20));
  Frames(5);
  EXPECT_TRUE(water->GetComponent<GearBombFishArea>()->flying());
  Frames(70);
  // The story fish has landed on the shore and the water has gone; no second fish came.
  EXPECT_EQ(world->FindObjectsOfType<GearMissionFish>().size(), 1u);
  EXPECT_FALSE(water);

  auto* fishPond = pond->GetComponent<GearFishMission>();
  Grenade(500, 20);
  // Each fish gets time to land before the next grenade, because the pond is meant to answer every
  // one of them.
  Frames(80);
  Grenade(500, 20);
  Frames(80);
  auto fish = world->FindObjectsOfType<GearSysMissionFish>();
  ASSERT_EQ(fish.size(), 2u);  // The hidden one in the pond is not among the active ones.
  EXPECT_NE(&fish[0]->gameObject(), &fish[1]->gameObject());
  for (auto* f : fish) {
    // The copies stand at the top level of the scene rather than under the pond.
    EXPECT_EQ(f->transform().parent(), nullptr);
    // Landed on the shore, 92.6 to the water's left; its hold control shows when the hero comes.
    EXPECT_NEAR(f->transform().position().x, 500 - 92.6f, 0.1f);
  }
  EXPECT_FALSE(fishPond->flying());
}

TEST_F(NpcTriggerTest, EitherFishHeldOpenOnTheShoreGivesAFishAndLeavesTheBoarMeat) {
  struct Case {
    const char* water;
    float x;
    bool story;  ///< The story fish moves main mission 7 on; the side mission's fish does not.
  } cases[] = {{"story/bombWater", 200, true}, {"story/fishPond", 150, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.water);
    TearDown();
    SetUp();
    SetMain(7, 4);
    // One boar meat, id 166, is in the bag beforehand, so a wrong item being added or taken would
    // show in the count after the fish, id 165, is given.
    PutInBag(166, 1);
    Place(c.water, c.x);
    Grenade(c.x, 20);
    Frames(80);
    std::vector<BaseProp*> landed;
    // Only one of the two waters is placed in a case, so one of these loops finds nothing;
    // gathering both as BaseProp lets the rest serve either fish.
    for (auto* f : world->FindObjectsOfType<GearMissionFish>()) landed.push_back(f);
    for (auto* f : world->FindObjectsOfType<GearSysMissionFish>()) landed.push_back(f);
    ASSERT_EQ(landed.size(), 1u);
    eng::Ref<BaseProp> fish(landed.front());
    // Copied now, because the fish is gone by the end of the hold.
    const float shore = fish->transform().position().x;
    FramesUntil("MoveRight", [&] { return X() > shore - 10; }, 600);
    Frames(2);
    ASSERT_TRUE(fish->openBar->gameObject().activeSelf()) << "the hold control shows beside the fish";
    fish->openBar->StartOpen();
    FramesUntil("Stop", [&] { return !fish; }, 400);
    ASSERT_FALSE(fish) << "held long enough, the fish is taken";
    EXPECT_EQ(Bag(165), 1);
    EXPECT_EQ(Bag(166), 1) << "the boar meat stays as it was";
    EXPECT_EQ(MemeryManager::Instance().GetMainMission(7).missionStatus, c.story ? 5 : 4);
    ASSERT_NE(PopUp(), nullptr);
    const std::string& text = PopUp()->tipText->text;
    EXPECT_NE(text.find("<b> Fish X 1</b>"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace game::testing

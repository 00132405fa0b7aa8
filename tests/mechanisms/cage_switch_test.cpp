// The cage switch with the shipped templates and a stand-in for the cage's light-order puzzle:
// no control before the puzzle is solved, the story cage of main mission 24 (its dialogue, the
// survivor gone, the gold, side mission 47 given once, mission 25 current), the quick form, and a
// story cage seen again once the story has moved past it.
#include "level_fixture.h"

#include "engine/content/templates.h"
#include "mechanisms/switches/cage_switch.h"
#include "mechanisms/switches/light_switches.h"
#include "services/game_manager.h"
#include "services/mission_service.h"

namespace game::testing {
namespace {

class PuzzleProbe final : public eng::Component, public ICagePuzzle {
 public:
  static void Describe(eng::Type<PuzzleProbe>&) {}
  bool IsPuzzleSolved() const override { return solved; }
  eng::GameObject* SurvivorCageObject() const override { return cage.get(); }
  bool solved = false;
  eng::Ref<eng::GameObject> cage;
};

class CageSwitchTest : public LevelPieceTest {
 protected:
  void SetUp() override {
    LevelPieceTest::SetUp();
    if (HasFatalFailure()) return;
    SetPc(false);
    eng::Register<PuzzleProbe>();
    Builder();
    SetStoryDialogueHook([this](const std::string& resource, std::function<void()> onClose) {
      shown.push_back(resource);
      close = std::move(onClose);
      return true;
    });
    MakeCage();
  }
  /// A cage with its switch, stand-in puzzle and survivor; the hero holds 100 gold.
  void MakeCage() {
    auto& templates = world->Service<eng::Templates>();
    cage = templates.Instantiate("mechanisms/survivorCage", eng::Vec3(60, 0, 0), 0);
    sw = templates.Instantiate("mechanisms/switches/cageSwitch", eng::Vec3(0, 0, 0), 0)->GetComponent<GearCageOnOff>();
    puzzle = world->CreateObject("cage pads")->AddComponent<PuzzleProbe>();
    puzzle->cage.Reset(cage);
    survivor = world->CreateObject("survivor");
    sw->gsc.Reset(&puzzle->gameObject());
    sw->luckyPlayer.Reset(survivor);
    sw->goldNum = 50;
    Data().player->Gold.Set(100);
  }
  void TearDown() override {
    SetStoryDialogueHook(nullptr);
    LevelPieceTest::TearDown();
  }
  int Gold() { return Data().player->Gold.Get(); }

  std::vector<std::string> shown;
  std::function<void()> close;
  eng::GameObject* cage = nullptr;
  GearCageOnOff* sw = nullptr;
  PuzzleProbe* puzzle = nullptr;
  eng::GameObject* survivor = nullptr;
};

TEST_F(CageSwitchTest, TheStoryCageOfMissionTwentyFourOpensTalksPaysAndGivesSideMission47Once) {
  sw->mainMissionId = 24;
  Data().curMissionId = 24;
  Frames(3, "");
  EXPECT_FALSE(sw->openBar->gameObject().activeSelf()) << "no control before the puzzle";
  sw->openBar->StartOpen();
  Frames(3, "");
  EXPECT_FALSE(sw->isOpened);

  puzzle->solved = true;
  Frames(2, "");
  EXPECT_TRUE(sw->openBar->gameObject().activeSelf());
  sw->openBar->StartOpen();
  Frames(3, "");
  ASSERT_TRUE(sw->isOpened);
  EXPECT_TRUE(GameManager::Instance()->paused);
  Frames(80, "");  // the cage's clip
  ASSERT_EQ(shown, std::vector<std::string>{"Dialog_Text/Level_29/story1"});
  EXPECT_EQ(Data().curMissionId, 25);
  EXPECT_TRUE(survivor->activeSelf()) << "until the dialogue closes";
  ASSERT_TRUE(close);
  close();
  EXPECT_FALSE(survivor->activeSelf());
  EXPECT_EQ(Gold(), 150);
  EXPECT_FALSE(GameManager::Instance()->paused);
  auto& memory = MemeryManager::Instance();
  ASSERT_NE(memory.GetSysMission(GearCageOnOff::kSideMission), nullptr);
  EXPECT_EQ(memory.GetSysMission(GearCageOnOff::kSideMission)->missionStatus, 0) << "accepted";
  memory.GetSysMission(GearCageOnOff::kSideMission)->missionNum = 7;
  sw->ShowDialogOver();  // a second close gives nothing new
  EXPECT_EQ(memory.GetSysMission(GearCageOnOff::kSideMission)->missionNum, 7);
}

// The second cage moves the chain from 25 on to 26 and ends the side mission the first gave.
TEST_F(CageSwitchTest, TheCageOfMissionTwentyFiveMovesTheChainOnAndCompletesSideMission47) {
  sw->mainMissionId = 25;
  Data().curMissionId = 25;
  ASSERT_TRUE(MissionService::AcceptSide(GearCageOnOff::kSideMission, MissionTip::Quiet));
  puzzle->solved = true;
  Frames(2, "");
  sw->openBar->StartOpen();
  Frames(83, "");
  ASSERT_EQ(shown, std::vector<std::string>{"Dialog_Text/Level_31/story1"});
  EXPECT_EQ(Data().curMissionId, 26);
  ASSERT_TRUE(close);
  close();
  EXPECT_EQ(MissionService::Side(GearCageOnOff::kSideMission)->missionStatus, 1);
}

TEST_F(CageSwitchTest, TheQuickFormPaysSilentlyAndTheSurvivorGoesWithTheCage) {
  sw->notPause = true;
  puzzle->solved = true;
  Frames(2, "");
  sw->openBar->StartOpen();
  Frames(3, "");
  EXPECT_EQ(Gold(), 150);
  EXPECT_FALSE(GameManager::Instance()->paused);
  EXPECT_TRUE(survivor->activeSelf());
  Frames(80, "");
  EXPECT_FALSE(survivor->activeSelf());
  EXPECT_TRUE(shown.empty());
}

// Coming back through a level whose cage was opened: the cage and its survivor are gone and nothing
// is told, paid or moved on again; a cage the story has not passed is still shut.
TEST_F(CageSwitchTest, AStoryCageTheStoryHasPassedStaysOpenOnALaterVisit) {
  struct Case {
    int cageMission, current;
    bool open;
  } cases[] = {{24, 24, false}, {24, 25, true}, {24, 27, true}, {25, 25, false}, {25, 26, true}, {0, 27, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "cage of " << c.cageMission << " at " << c.current);
    MakeCage();
    shown.clear();
    sw->mainMissionId = c.cageMission;
    Data().curMissionId = c.current;
    const eng::Ref<eng::GameObject> cageLeft(cage);
    Frames(3, "");
    EXPECT_EQ(sw->isOpened, c.open);
    EXPECT_EQ(!cageLeft, c.open) << "the cage";
    EXPECT_EQ(survivor->activeSelf(), !c.open) << "the survivor";
    EXPECT_FALSE(sw->openBar->gameObject().activeSelf());
    puzzle->solved = true;  // the pads lit again change nothing on an open cage
    Frames(2, "");
    EXPECT_EQ(sw->openBar->gameObject().activeSelf(), !c.open);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(Data().curMissionId, c.current);
  }
}

}  // namespace
}  // namespace game::testing

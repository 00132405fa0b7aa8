// The laboratory door with the shipped template: the quiz while main mission 6 waits (or always
// in a test scene), the way in that saves the laboratory at (98, -82) and raises mission 6, and
// the start menu outside story mode.
#include "level_fixture.h"

#include "engine/content/templates.h"
#include "engine/core/call.h"
#include "mechanisms/exits/gear_lab_door.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/sence_manager.h"

namespace game::testing {
namespace {

class LabDoorTest : public LevelPieceTest {
 protected:
  GearLabDoor* MakeDoor() {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate("mechanisms/labDoor", eng::Vec3(0, 0, 0), 0);
    EXPECT_NE(o, nullptr);
    auto* door = o->GetComponent<GearLabDoor>();
    door->curSceneName = "Level_1";
    door->sceneName = "Level_2";
    door->puzzlePanel = eng::TemplatePath{"ui/tipCanvas"};  // stands in for the quiz panel
    door->playerBackPos = eng::Vec3(5, 5, 0);
    return door;
  }
  void Mission(int id, int status) {
    Data().curMissionId = id;
    MemeryManager::Instance().GetMainMission(id).missionStatus = status;
  }
  void Hold(GearLabDoor& door) {
    door.openBar->StartOpen();
    Frames(3, "");
  }
};

TEST_F(LabDoorTest, WhileMissionSixWaitsTheQuizComesFirstAndItsCloseLeadsIn) {
  SetPc(false);
  Mission(6, 0);
  GearLabDoor* door = MakeDoor();
  Frames(2, "");
  Hold(*door);
  ASSERT_TRUE(door->isOpened);
  EXPECT_TRUE(door->pp) << "the quiz panel";
  EXPECT_TRUE(GameManager::Instance()->paused);
  EXPECT_NE(SenceManager::Instance()->changeToSceneName, "Level_2");

  // The quiz closes: it gives its order by name, as its panel's template writes it.
  eng::Call order;
  order.target.Reset(&door->gameObject());
  order.component = "GearLabDoor";
  order.action = "GoInLab";
  ASSERT_TRUE(order.Invoke());
  Frames(2, "");
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(6).missionStatus, 1);
  EXPECT_EQ(Data().saveSenceName, "Level_2");
  const auto lab = MarkerPosition("Level_2", kEntryMarker);  // the laboratory's entry, always
  ASSERT_TRUE(lab);
  EXPECT_EQ(eng::Vec3(Data().saveSencePos.x, Data().saveSencePos.y, Data().saveSencePos.z), *lab);
  EXPECT_EQ(SenceManager::Instance()->GetPlayerPos("Level_2"), *lab);
  EXPECT_EQ(SenceManager::Instance()->changeToSceneName, "Level_2");
}

TEST_F(LabDoorTest, PastMissionSixTheHoldLeadsStraightInUnlessTheSceneTestsTheQuiz) {
  SetPc(false);
  Mission(6, 1);
  GearLabDoor* quiz = MakeDoor();
  quiz->isTestPuzzle = true;
  Frames(2, "");
  Hold(*quiz);
  EXPECT_TRUE(quiz->pp) << "a test scene always shows the quiz";
  EXPECT_TRUE(SenceManager::Instance()->changeToSceneName.empty());
  GameManager::Instance()->ResumeGame();
  world->Destroy(&quiz->gameObject());

  GearLabDoor* door = MakeDoor();
  Frames(2, "");
  Hold(*door);
  EXPECT_EQ(SenceManager::Instance()->changeToSceneName, "Level_2") << "straight in";
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(6).missionStatus, 1);
}

TEST_F(LabDoorTest, OutsideStoryModeTheDoorLeadsToTheStartMenuAndStoresNothing) {
  SetPc(false);
  Mission(6, 1);
  Builder().isStory = false;
  Data().saveSenceName = "Level_1";
  GearLabDoor* door = MakeDoor();
  Frames(2, "");
  Hold(*door);
  EXPECT_EQ(SenceManager::Instance()->changeToSceneName, "StartSence");
  EXPECT_EQ(Data().saveSenceName, "Level_1");
}

}  // namespace
}  // namespace game::testing

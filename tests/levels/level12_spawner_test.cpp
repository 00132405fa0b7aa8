// The factory floor (Level_12) in its shipped scene: at 16/0 in a story game main mission 17 from
// the first frame, the works frozen two seconds, the hero's words, then the old man's side mission
// done and three seconds later the factory's given; in any other state a pause brought in ends.
#include "level_scene_fixture.h"

#include "player/player_controller.h"
#include "services/game_manager.h"
#include "story/game_dialog.h"

namespace game::testing {
namespace {

class FactoryFloorTest : public LevelSceneTest {
 protected:
  bool HeroPaused() {
    auto* pc = world->FindObjectOfType<PlayerController>();
    return pc && pc->paused;
  }
};

TEST_F(FactoryFloorTest, AtSixteenTheWorksFreezeForTheStoryAndHandTheSideMissionsOn) {
  Mission(16, 0);
  MemeryManager& save = MemeryManager::Instance();
  save.UpdateSysMission(SysMission{32, 0});
  Load("Level_12");
  if (HasFatalFailure()) return;
  EXPECT_EQ(save.memeryData.curMissionId, 17) << "from the first frame";
  GameDialog* box = GameDialog::share();
  ASSERT_NE(box, nullptr);
  Frames(110, "");
  EXPECT_TRUE(HeroPaused());
  EXPECT_FALSE(box->isChat()) << "two seconds first";
  ASSERT_TRUE(FramesUntil("", [&] { return box->isChat(); }, 20));
  for (int i = 0; i < 3000 && box->isChat(); ++i) {
    if (i % 20 == 0) world->input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::Space});
    if (i % 20 == 1) world->input().Queue({eng::InputEvent::Type::KeyUp, eng::Key::Space});
    world->Step();
  }
  EXPECT_FALSE(HeroPaused()) << "the box resumes the game";
  EXPECT_EQ(save.GetSysMission(32)->missionStatus, 1);
  Frames(170, "");
  EXPECT_EQ(save.GetSysMission(33), nullptr) << "three seconds later";
  Frames(20, "");
  ASSERT_NE(save.GetSysMission(33), nullptr);
  EXPECT_EQ(save.GetSysMission(33)->missionStatus, 0);
}

TEST_F(FactoryFloorTest, AnyOtherStateEndsAPauseBroughtIn) {
  struct Case {
    int mission, status;
    bool story;
  } cases[] = {{16, 0, false}, {16, 1, true}, {15, 0, true}, {17, 0, true}, {19, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mission << "/" << c.status << (c.story ? " story" : " level list"));
    NewWorld();
    Mission(c.mission, c.status);
    Load("Level_14");  // the way in: its managers stay for the next scene
    if (HasFatalFailure()) return;
    ASSERT_NE(GameManager::Instance(), nullptr);
    GameManager::Instance()->isStory = c.story;
    GameManager::Instance()->PauseGame();
    ASSERT_TRUE(GameManager::Instance()->paused);
    Load("Level_12");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(GameManager::Instance()->paused);
    EXPECT_EQ(MemeryManager::Instance().memeryData.curMissionId, c.mission);
    Frames(150, "");
    EXPECT_FALSE(GameDialog::share()->isChat());
  }
}

}  // namespace
}  // namespace game::testing

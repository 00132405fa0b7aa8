// The lift defence in the shipped Level_32: one story per scene load, the survivors' ride (the lift
// up at 723 ten seconds after the start, back at 258 ten seconds later, without them), the end in
// the first frame after 360 s of mission time, side mission 48 from the first dialogue's close to
// the last's, the win stored and kept past a death, and a fallen lift's mission-failed layer
// whatever the main mission.
#include "level_scene_fixture.h"

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "player/base_player.h"
#include "player/player_controller.h"
#include "rooms/defence/guarded_object.h"
#include "rooms/defence/lab_defence_time.h"
#include "rooms/defence/trigger_story.h"
#include "services/mission_service.h"
#include "story/game_dialog.h"
#include "ui/game_over_layer.h"

namespace game::testing {
namespace {

class LiftDefenceTest : public LevelSceneTest {
 protected:
  TriggerStory* LoadLift(int mission = 26) {
    Mission(mission, 0);
    Load("Level_32");
    auto* defence = world->FindObjectOfType<TriggerStory>();
    EXPECT_NE(defence, nullptr);
    if (auto* pc = world->FindObjectOfType<PlayerController>()) Bind(&pc->gameObject());
    return defence;
  }
  /// The hero stood at `x` on the tunnel floor for a few frames.
  void StandAt(float x) {
    heroObject->transform().SetPosition(eng::Vec3(x, -40, 0));
    Frames(4, "");
  }
  /// Reads the open dialogue to its end with Space; whether it closed.
  bool ReadOn() {
    GameDialog* box = GameDialog::share();
    int frame = 0;
    return box && FramesUntil("", [&] {
             const bool down = ++frame % 20 == 0;
             if (down || frame % 20 == 1)
               world->input().Queue({down ? eng::InputEvent::Type::KeyDown : eng::InputEvent::Type::KeyUp, eng::Key::Space});
             return !box->isChat();
           }, 3000);
  }
  float LiftY(TriggerStory& d) const { return d.lift->transform().localPosition().y; }
  int SideStatus() const {
    const SysMission* side = MissionService::Side(TriggerStory::kSideMission);
    return side ? side->missionStatus : -1;
  }
  bool Blocking(TriggerStory& d) const { return d.machine->GetComponent<eng::Collider>()->enabled(); }
};

TEST_F(LiftDefenceTest, TheFirstEntryTellsTheStoryOnceAndTheSurvivorsRideUpAndTheLiftComesBack) {
  TriggerStory* defence = LoadLift();
  ASSERT_NE(defence, nullptr);
  ASSERT_TRUE(heroObject);
  EXPECT_FALSE(defence->light->activeSelf());
  EXPECT_FALSE(Blocking(*defence));
  EXPECT_FLOAT_EQ(LiftY(*defence), TriggerStory::kLiftDownY);
  StandAt(defence->transform().position().x);
  EXPECT_TRUE(defence->isShow);
  EXPECT_TRUE(defence->light->activeSelf());
  ASSERT_TRUE(Talking()) << "story1";
  EXPECT_EQ(SideStatus(), -1) << "side mission 48 comes when the dialogue closes";
  ASSERT_TRUE(ReadOn());
  EXPECT_EQ(SideStatus(), 0);
  eng::Animator* nv = defence->npcNv->GetComponent<eng::Animator>();
  ASSERT_NE(nv, nullptr);
  EXPECT_FALSE(nv->GetBool(TriggerStory::kStopFlag)) << "walking onto the lift";
  EXPECT_FALSE(defence->isStart);

  // Out of the area and back in: nothing more in this scene load.
  StandAt(120);
  StandAt(defence->transform().position().x);
  EXPECT_FALSE(Talking());

  ASSERT_TRUE(FramesUntil("", [&] { return defence->isStart; }, 120)) << "the mission starts when the walk ends";
  EXPECT_TRUE(nv->GetBool(TriggerStory::kStopFlag));
  EXPECT_NEAR(defence->npcNv->transform().localPosition().x, TriggerStory::kNvX, 0.01);
  EXPECT_NEAR(defence->npcPangzi->transform().localPosition().x, TriggerStory::kPangziX, 0.01);
  EXPECT_TRUE(Blocking(*defence));
  EXPECT_NE(world->FindObjectOfType<LabDefenceTime>(), nullptr);
  const double start = defence->startTime;
  eng::Ref<eng::GameObject> rider = defence->npcNan;
  ASSERT_TRUE(FramesUntil("", [&] { return world->time().time - start >= 9.9; }, 1200));
  EXPECT_GT(LiftY(*defence), TriggerStory::kLiftUpY - 5) << "nearly up";
  EXPECT_TRUE(rider) << "still riding";
  ASSERT_TRUE(FramesUntil("", [&] { return world->time().time - start >= 10.1; }, 60));
  EXPECT_FALSE(rider) << "the survivors got off at the top";
  EXPECT_NEAR(LiftY(*defence), TriggerStory::kLiftUpY, 5);
  ASSERT_TRUE(FramesUntil("", [&] { return world->time().time - start >= 20.1; }, 1200));
  EXPECT_FLOAT_EQ(LiftY(*defence), TriggerStory::kLiftDownY) << "back at the floor";
  EXPECT_TRUE(defence->isStart);
}

TEST_F(LiftDefenceTest, TheFirstFrameAfterTheTimeOpensTheWayAndTheLastDialogueEndsIt) {
  TriggerStory* defence = LoadLift();
  ASSERT_NE(defence, nullptr);
  MissionService::AcceptSide(TriggerStory::kSideMission);
  defence->StartMission();
  Frames(1, "");
  // Mission time from the start, not from the entry.
  defence->startTime = world->time().time - 359.9;
  Frames(1, "");
  EXPECT_TRUE(defence->isStart);
  EXPECT_TRUE(defence->machineWall->activeSelf());
  defence->startTime = world->time().time - 360.1;
  Frames(1, "");
  EXPECT_FALSE(defence->isStart);
  EXPECT_TRUE(defence->isOver);
  EXPECT_FALSE(Blocking(*defence));
  EXPECT_FALSE(defence->machineWall->activeSelf());
  ASSERT_TRUE(Talking()) << "story2";
  EXPECT_EQ(SideStatus(), 0) << "done only when the dialogue closes";
  ASSERT_TRUE(ReadOn());
  Frames(2, "");
  EXPECT_EQ(SideStatus(), 1);
  EXPECT_EQ(world->FindObjectOfType<LabDefenceTime>(), nullptr) << "the countdown removed";
  EXPECT_EQ(world->FindObjectOfType<GameOverLayer>(), nullptr);
}

// The win is stored as the last words close: a hero who falls in the tunnel after it, to the walkers
// left there, goes back to the tunnel's way in with side mission 48 done, the way on open and no
// defence to fight again. A hero who falls before the time is up wins nothing, though the clock
// passes the end under his game-over layer.
TEST_F(LiftDefenceTest, AWinOutlastsADeathAfterItAndADeathBeforeItWinsNothing) {
  for (bool diesAfterEnd : {true, false}) {
    SCOPED_TRACE(diesAfterEnd);
    NewWorld();
    MemeryManager& memory = MemeryManager::Instance();
    ASSERT_TRUE(memory.ResetMemeryData());  // no win kept from the case before
    memory.memeryData.saveSenceName = "Level_32";  // the way in from Level_31 stores it
    ASSERT_TRUE(memory.SaveMemeryData());
    TriggerStory* defence = LoadLift();
    ASSERT_NE(defence, nullptr);
    ASSERT_TRUE(heroObject);
    const float area = defence->transform().position().x;
    StandAt(area);
    ASSERT_TRUE(ReadOn()) << "story1";
    ASSERT_TRUE(FramesUntil("", [&] { return defence->isStart; }, 120));
    if (diesAfterEnd) {
      defence->startTime = world->time().time - 360.1;
      Frames(1, "");
      ASSERT_TRUE(Talking()) << "story2";
      ASSERT_TRUE(ReadOn());
      Frames(2, "");
    } else {
      defence->startTime = world->time().time - 359;
      Frames(1, "");
    }
    heroObject->GetComponent<BasePlayer>()->BeAttack(100000);
    world->Step();
    auto* over = world->FindObjectOfType<GameOverLayer>();
    ASSERT_NE(over, nullptr);
    defence->startTime = world->time().time - 361;  // the mission clock runs on under the layer
    Frames(1, "");
    EXPECT_FALSE(Talking()) << "no last words over the game-over layer";
    EXPECT_EQ(SideStatus(), diesAfterEnd ? 1 : -1);
    const auto stored = memory.GetDiskMemeryCountData();
    ASSERT_TRUE(stored.has_value());
    const SysMission* side = stored->sysMissionDic ? stored->sysMissionDic->Find(std::to_string(TriggerStory::kSideMission)) : nullptr;
    EXPECT_EQ(side ? side->missionStatus : -1, diesAfterEnd ? 1 : -1);
    EXPECT_EQ(stored->saveSenceName, "Level_32");
    if (diesAfterEnd) {
      const float entryX = world->Find("Level_32")->FindChild(TriggerStory::kEntryArrival)->transform().position().x;
      EXPECT_EQ(stored->saveSencePos.x, entryX) << "continued at the tunnel's way in";
    }
    over->ClickTryAgain();
    world->Step();
    EXPECT_EQ(SideStatus(), diesAfterEnd ? 1 : -1);
    // Back in the tunnel: the defence only while it is still to be won.
    defence = LoadLift();
    ASSERT_NE(defence, nullptr);
    StandAt(area);
    EXPECT_EQ(Talking(), !diesAfterEnd) << "story1";
    EXPECT_EQ(defence->machineWall->activeSelf(), !diesAfterEnd) << "the way on";
    EXPECT_EQ(static_cast<bool>(defence->npcPangzi), !diesAfterEnd) << "Roy by the lift";
  }
}

TEST_F(LiftDefenceTest, AFallenLiftStopsTheDefenceAndOpensOneLayerWhateverTheMission) {
  for (int mission : {26, 12}) {
    SCOPED_TRACE(mission);
    NewWorld();
    TriggerStory* defence = LoadLift(mission);
    ASSERT_NE(defence, nullptr);
    defence->StartMission();
    Frames(1, "");
    LabLift* lift = defence->lift->GetComponent<LabLift>();
    ASSERT_NE(lift, nullptr);
    EXPECT_EQ(lift->hp, 800);
    lift->BeAttack(799);
    EXPECT_TRUE(defence->isStart);
    lift->BeAttack(10);
    lift->BeAttack(10);  // a fallen lift ignores hits
    EXPECT_FALSE(lift->isGood);
    EXPECT_FALSE(defence->isStart);
    Frames(2, "");
    const auto layers = world->FindObjectsOfType<GameOverLayer>();
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_TRUE(layers.front()->isMissionOver);
    EXPECT_EQ(world->FindObjectOfType<LabDefenceTime>(), nullptr);
    // Time up after the fall ends nothing: the defence has stopped.
    defence->startTime = world->time().time - 400;
    Frames(1, "");
    EXPECT_FALSE(defence->isOver);
  }
}

}  // namespace
}  // namespace game::testing

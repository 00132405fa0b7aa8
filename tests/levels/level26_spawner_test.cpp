// The second desert (Level_26) in its shipped scene: its map by main mission, the camera placed
// sideways only, the giant's side mission done on entry; and its companions (GearTiggerMission):
// at 18/0 the status moved before the talk and the gifts set to one each, at 16/0 the hero sent
// on to the factory floor with 16 kept at 0.
#include "level_scene_fixture.h"

#include "engine/render/camera.h"
#include "enemies/spawners/screen_spawner.h"
#include "levels/level26_spawner.h"
#include "rooms/triggers/gear_tigger_mission.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/mission_service.h"
#include "story/game_dialog.h"
#include "ui/tip_layer.h"

#include <algorithm>

namespace game::testing {
namespace {

// The helpers build on each other: LoadDesert first, MeetTheCompanions with the script it returns,
// then ReadToTheEnd, which uses the shared dialogue box without checking it and so needs a meeting
// that succeeded.
class SecondDesertTest : public LevelSceneTest {
 protected:
  // The mission and the arrival are set before Load because the scene's map and camera place
  // depend on them. The null check is an EXPECT, since ASSERT cannot be used in a function that
  // returns a value; callers therefore assert the returned pointer themselves.
  Level26Spawner* LoadDesert(int mission, int status) {
    Mission(mission, status);
    RememberArrival({"Level_26", "fromLevel11"}, "test");
    Load("Level_26");
    auto* script = world->FindObjectOfType<Level26Spawner>();
    EXPECT_NE(script, nullptr);
    return script;
  }
  /// The hero walked into the meeting place, then frames until the old man speaks.
  bool MeetTheCompanions(Level26Spawner& script) {
    GameManager::Instance()->isStory = true;
    eng::GameObject* area = script.gameObject().FindChild("triggerMission");
    // The hero is put straight into the area, 10 above its origin, so the meeting does not depend
    // on his walk there.
    script.player()->transform().SetPosition(area->transform().position() + eng::Vec3(0, 10, 0));
    GameDialog* box = GameDialog::share();
    // Returns on the first frame the box is open, so the caller can still check what happened
    // before the talk was read. The wait is at most 360 frames, 6 s.
    return box && FramesUntil("", [&] { return box->isChat(); }, 6 * 60);
  }
  // Space goes down on frames 0, 20, 40 and up one frame later, so each page gets a fresh press.
  // The limit of 3000 frames keeps a dialogue that never ends from hanging the run; the checks
  // that follow in the caller have to notice it.
  void ReadToTheEnd() {
    GameDialog* box = GameDialog::share();
    for (int i = 0; i < 3000 && box->isChat(); ++i) {
      if (i % 20 == 0) world->input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::Space});
      if (i % 20 == 1) world->input().Queue({eng::InputEvent::Type::KeyUp, eng::Key::Space});
      world->Step();
    }
  }
  // Gives -1 when there is no bag or no entry for the item, which keeps "never given" apart from
  // an entry that holds 0. Bag entries are looked up by the item number as text.
  static int Qty(int item) {
    const auto& bag = MemeryManager::Instance().memeryData.playerBag;
    const PlayerBagItemSave* entry = bag ? bag->Find(std::to_string(item)) : nullptr;
    return entry ? entry->Qty.Get() : -1;
  }
};

// The order matters: each digit of a case's string belongs to the object at the same place here.
// "011" means triggerMission hidden and both GearScene groups shown.
constexpr const char* kGroups[] = {"triggerMission", "GearSceneLeft", "GearSceneRight"};

TEST_F(SecondDesertTest, TheMapFollowsTheMainMissionAndTheGiantsSideMissionIsDone) {
  struct Case {
    MapCase map;
    bool walkers;
  } cases[] = {
      {{16, 0, "100", false}, false}, {{16, 1, "111", true}, false},  // 16 at another status: as built
      {{17, 0, "111", true}, false},  {{18, 0, "101", false}, false}, {{18, 1, "111", true}, false},
      {{19, 0, "011", true}, true},   {{25, 2, "011", true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.map.mission << "/" << c.map.status);
    NewWorld();
    // Put back to 0 for each case, so the 1 expected after the load can only come from that load.
    MemeryManager::Instance().UpdateSysMission(SysMission{34, 0});
    Level26Spawner* script = LoadDesert(c.map.mission, c.map.status);
    ASSERT_NE(script, nullptr);
    ExpectMap(script->gameObject(), kGroups, c.map);
    EXPECT_EQ(script->gameObject().GetComponent<ScreenSpawner>()->isProduceEnemy, c.walkers);
    EXPECT_EQ(MemeryManager::Instance().GetSysMission(34)->missionStatus, 1);
  }
}

TEST_F(SecondDesertTest, TheCameraIsPlacedSidewaysAtTheArrivalAndKeepsItsHeight) {
  Level26Spawner* script = LoadDesert(19, 0);
  ASSERT_NE(script, nullptr);
  auto* camera = world->FindObjectOfType<eng::Camera>();
  ASSERT_NE(camera, nullptr);
  // Both values are far from what the script would set: x has to jump from 999 to 80, while y
  // staying at 77 shows that the height is left alone.
  camera->transform().SetPosition(eng::Vec3(999, 77, camera->transform().position().z));
  script->gameObject().SetActive(false);
  script->gameObject().SetActive(true);  // enabled again: the camera step
  EXPECT_EQ(camera->transform().position().x, 80) << "the road's arrival, not the entry's 205";
  EXPECT_EQ(camera->transform().position().y, 77);
}

TEST_F(SecondDesertTest, AtEighteenTheCompanionsLeaveOneOfEachGiftAndTheOldRecordsMission) {
  MemeryManager::Instance().UpdateSysMission(SysMission{34, 1});
  Level26Spawner* script = LoadDesert(18, 0);
  ASSERT_NE(script, nullptr);
  // With 4 in the bag beforehand, a final count of 1 proves the gift is set and not added, which
  // would give at least 5. The other gift gets no such start and must also end at 1.
  MissionService::AddToBag(GearTiggerMission::kGiftA, 4);  // more than one already
  auto* companions = world->FindObjectOfType<GearTiggerMission>();
  ASSERT_NE(companions, nullptr);
  ASSERT_TRUE(MeetTheCompanions(*script));
  EXPECT_EQ(MissionService::StatusOf(18), 1) << "moved before the talk";
  ReadToTheEnd();
  TipLayer* gifts = nullptr;
  // The condition also stores the pop-up it finds, because the test has to close it by hand
  // further down.
  ASSERT_TRUE(FramesUntil("", [&] { return (gifts = world->FindObjectOfType<TipLayer>()) != nullptr; }, 4 * 60));
  EXPECT_EQ(Qty(GearTiggerMission::kGiftA), 1);
  EXPECT_EQ(Qty(GearTiggerMission::kGiftB), 1);
  EXPECT_TRUE(script->gameObject().GetComponent<ScreenSpawner>()->isProduceEnemy);
  EXPECT_FALSE(companions->gameObject().activeSelf());
  EXPECT_EQ(MemeryManager::Instance().GetSysMission(35), nullptr) << "only once the pop-up closes";
  gifts->CloseLayer();
  Frames(60, "");
  ASSERT_NE(MemeryManager::Instance().GetSysMission(35), nullptr);
  EXPECT_EQ(MemeryManager::Instance().GetSysMission(35)->missionStatus, 0);
  EXPECT_EQ(MemeryManager::Instance().memeryData.curMissionId, 18) << "the keeper moves it on";
}

TEST_F(SecondDesertTest, AtSixteenTheCompanionsSendTheHeroToTheFactoryFloorKeepingSixteenAtZero) {
  Level26Spawner* script = LoadDesert(16, 0);
  ASSERT_NE(script, nullptr);
  ASSERT_TRUE(MeetTheCompanions(*script));
  ReadToTheEnd();
  // Three seconds for the journey to be carried out. What follows is read from the save data:
  // scene, position, passed scenes and mission.
  Frames(3 * 60, "");
  const MemeryData& data = MemeryManager::Instance().memeryData;
  EXPECT_EQ(data.saveSenceName, "Level_12");
  const auto marker = MarkerPosition("Level_12", "fromLevel26");
  ASSERT_TRUE(marker);
  EXPECT_EQ(data.saveSencePos.x, marker->x);
  // Exactly one entry: the scene left behind is recorded, and not twice.
  EXPECT_EQ(std::count(data.passedSence.begin(), data.passedSence.end(), "Level_26"), 1);
  EXPECT_EQ(data.curMissionId, 16);
  EXPECT_EQ(MissionService::StatusOf(16), 0);
  EXPECT_EQ(world->FindObjectOfType<TipLayer>(), nullptr) << "no gifts at 16";
}

TEST_F(SecondDesertTest, AnotherMissionLeavesTheCompanionsSpentForTheVisit) {
  Level26Spawner* script = LoadDesert(17, 0);
  ASSERT_NE(script, nullptr);
  auto* companions = world->FindObjectOfType<GearTiggerMission>();
  ASSERT_NE(companions, nullptr);
  // At 17/0 the area is shown, as "111" in the map table says, so the hero does enter it; the wait
  // then runs its full 6 s without a word. The entry still uses the companions up, which is why
  // playing is true.
  EXPECT_FALSE(MeetTheCompanions(*script));
  EXPECT_TRUE(companions->playing) << "spent";
  EXPECT_FALSE(companions->gameObject().FindChild("saDan")->activeSelf());
}

}  // namespace
}  // namespace game::testing

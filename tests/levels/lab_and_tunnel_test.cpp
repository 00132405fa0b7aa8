// The laboratory (Level_5) and the elevator tunnel (Level_6) in their shipped scenes: the
// laboratory's map by main mission and the escort's start, which shows its door only once the
// store has finished; the tunnel's elevator by entry height and main mission, its boxes and lamp.
#include "level_scene_fixture.h"

#include "levels/level5_spawner.h"
#include "levels/level6_spawner.h"
#include "engine/render/light.h"
#include "mechanisms/lifts/gear_elevator.h"
#include "player/player_controller.h"
#include "services/destination.h"
#include "services/mission_service.h"
#include "story/survivors/luck_player.h"

namespace game::testing {
namespace {

// Adds nothing to the fixture: each test sets the mission, and where needed the arrival, before
// Load, because the level arranges itself from them.
class LabAndTunnelTest : public LevelSceneTest {};

TEST_F(LabAndTunnelTest, TheLaboratoryFollowsTheMainMission) {
  // The position of a name here is its index into the shown strings below, so a name added or
  // moved needs the same change in each string, which must stay seven characters long. For mission
  // 9/0, "1111000" means both survivors, missionDoor and machineShop are shown and the last three
  // are hidden.
  constexpr const char* kObjects[] = {"luckyPlayerMale", "luckyPlayerFemale", "missionDoor", "machineShop",
                                      "GearScene (1)",   "initEnemy",         "fadianshiDoor"};
  struct Case {
    int mission, status;
    const char* shown;  ///< '1' shown, in the order of kObjects.
    bool following;
  } cases[] = {
      {7, 0, "0000100", false}, {8, 1, "0000100", false}, {8, 2, "1100000", true},
      {9, 0, "1111000", true},  {11, 1, "0000110", false}, {12, 0, "0000001", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mission << "/" << c.status);
    NewWorld();
    Mission(c.mission, c.status);
    Load("Level_5");
    auto* script = world->FindObjectOfType<Level5Spawner>();
    ASSERT_NE(script, nullptr);
    for (size_t i = 0; i < std::size(kObjects); ++i)
      EXPECT_EQ(Shown(script->gameObject(), kObjects[i]), c.shown[i] == '1') << kObjects[i];
    for (LuckPlayer* survivor : script->gameObject().GetComponentsInChildren<LuckPlayer>())
      EXPECT_EQ(survivor->isFlowerPlayer, c.following);
  }
}

TEST_F(LabAndTunnelTest, TheEscortStartsWithTheShopAndItsDoorComesOnceStored) {
  Mission(8, 3);
  Load("Level_5");
  auto* script = world->FindObjectOfType<Level5Spawner>();
  ASSERT_NE(script, nullptr);
  // Called directly, without playing the scene that leads up to it. The mission and the shop
  // change within the call, while the door needs frames to pass.
  script->ChangeSenceAndStartGo();
  EXPECT_EQ(MissionService::CurrentId(), 9);
  EXPECT_TRUE(Shown(script->gameObject(), "machineShop"));
  Frames(30, "");
  EXPECT_TRUE(Shown(script->gameObject(), "missionDoor")) << "after the store";
}

// The first two rows share the arrival fromLevel1 and differ in status alone: at 6/0 the elevator
// stands in the middle with the boxes out, at 6/1 the entry height decides and it waits up.
TEST_F(LabAndTunnelTest, TheElevatorWaitsByTheEntryHeightOrAtTheMiddleWhileTheBoxesWait) {
  struct Case {
    int mission, status;
    const char* arrival;
    GearElevator::Floor floor;
    bool boxes;
  } cases[] = {
      {6, 0, "fromLevel1", GearElevator::Floor::Middle, true},
      {6, 1, "fromLevel1", GearElevator::Floor::Up, false},
      {7, 0, "fromLevel5", GearElevator::Floor::Down, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrival);
    NewWorld();
    Mission(c.mission, c.status);
    // The arrival must be remembered before the load, since the elevator's floor is checked
    // straight after it with no frames stepped here.
    RememberArrival({"Level_6", c.arrival}, "test");
    Load("Level_6");
    auto* script = world->FindObjectOfType<Level6Spawner>();
    ASSERT_NE(script, nullptr);
    ASSERT_TRUE(script->elevator);
    EXPECT_EQ(script->elevator->floor, c.floor);
    EXPECT_EQ(Shown(script->gameObject(), "missBox1"), c.boxes);
    // A missing player gives a null hero, so the assertion below reports it before the lamp is
    // read.
    auto* hero = script->player() ? script->player()->GetComponent<PlayerController>() : nullptr;
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->playerLight);
    EXPECT_TRUE(hero->playerLight->gameObject().activeSelf());
    // Compared with the spawner's own constant, so retuning the lamp there needs no change here.
    EXPECT_FLOAT_EQ(hero->playerLight->intensity, Level6Spawner::kLampIntensity);
  }
}

}  // namespace
}  // namespace game::testing

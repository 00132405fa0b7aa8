// The hub's script in the real Level_2 scene: its map by main mission, the dawn at the arrival,
// side mission 40 on every load, and the reminder areas.
#include "level_scene_fixture.h"

#include "engine/content/templates.h"
#include "engine/physics/collider2d.h"
#include "levels/level2_spawner.h"
#include "player/player_controller.h"
#include "rooms/spawner_randow_box.h"
#include "rooms/triggers/level2_tips.h"
#include "services/destination.h"
#include "services/sence_manager.h"
#include "story/game_dialog.h"
#include "story/survivors/luck_player.h"
#include "story/survivors/lucky_mission_area.h"
#include "services/game_manager.h"
#include "world/daynight/day_time_manager.h"

namespace game::testing {
namespace {

// The script pointer belongs to the scene loaded last. A test that makes a new world or loads
// again has to fetch it anew before using it or On.
class HubTest : public LevelSceneTest {
 protected:
  // A failed ASSERT in here leaves only this helper, so each caller checks HasFatalFailure before
  // it touches script.
  void LoadHub() {
    Load("Level_2");
    script = world->FindObjectOfType<Level2Spawner>();
    ASSERT_NE(script, nullptr);
  }
  bool On(const char* path) { return Shown(script->gameObject(), path); }
  Level2Spawner* script = nullptr;
};

// The order is that of the digits in the table below, whose three pieces join into one string of
// 14. For 2/3, "1110" "1111" "100000" shows food, wallTip and wall, hides GearScene (1), shows the
// next four, and of the last six only GearShopDoor. An object added here needs a digit at the same
// place in every row.
constexpr const char* kMapObjects[] = {
    "map/food", "map/wallTip", "map/wall", "map/GearScene (1)", "map/PuzzleDoor", "map/PuzzleDoor/puzzleBtn",
    "map/StoneDoorTip", "map/GunBulletBox", "map/GearShopDoor", "map/shopMission", "map/GearGuns", "map/防守对象",
    "map/工厂门", "map/工厂关卡入口"};

TEST_F(HubTest, TheMapFollowsTheMainMission) {
  const MapCase cases[] = {
      //  food wallTip wall GearScene(1) PuzzleDoor puzzleBtn StoneDoorTip GunBulletBox
      //  GearShopDoor shopMission GearGuns 防守对象 工厂门 工厂关卡入口
      {2, 0, "1110" "1100" "100000", false},  // the arrival
      {2, 1, "0110" "1100" "100000", false},
      {2, 3, "1110" "1111" "100000", false},  // the wheels: the door, its hint and the ammunition
      {3, 1, "0110" "1000" "100000", true},   // the door is open: no button
      {4, 0, "0001" "1000" "100000", true},   // the road east open, the side street's crates
      {7, 5, "0001" "0000" "100000", true},
      {12, 1, "0001" "1000" "011000", false},
      {13, 0, "0001" "1000" "011000", true},
      {15, 0, "0000" "0000" "101000", true},
      {16, 0, "0001" "1000" "101110", true},
      {27, 0, "0001" "1000" "101101", true},
  };
  for (const MapCase& row : cases) {
    SCOPED_TRACE(::testing::Message() << "main mission " << row.mission << " status " << row.status);
    NewWorld();
    Mission(row.mission, row.status);
    // Mission 2 is edited as a copy and has to be written back, and that before the load, because
    // the script lays out the map from the saved missions.
    if (row.mission > 2) {  // past the stone door
      MainMission two = MemeryManager::Instance().GetMainMission(2);
      two.missionStatus = 4;
      MemeryManager::Instance().UpdateMainMissionStatus(two);
    }
    LoadHub();
    if (HasFatalFailure()) return;
    ExpectMap(script->gameObject(), kMapObjects, row);
  }
}

TEST_F(HubTest, TheArrivalIsAtDawnWithTheLampOnAndSideMission40IsDoneOnEveryLoad) {
  // Mission 2 is the arrival and 5 an ordinary later visit. Both must finish side mission 40,
  // which starts at 0 in each new world; the dawn, the lamp and the hidden hero are checked for
  // the arrival alone.
  for (int mission : {2, 5}) {
    SCOPED_TRACE(::testing::Message() << "main mission " << mission);
    NewWorld();
    Mission(mission, 0);
    MemeryManager::Instance().UpdateSysMission(SysMission{40, 0});
    LoadHub();
    if (HasFatalFailure()) return;
    EXPECT_EQ(MemeryManager::Instance().GetSysMission(40)->missionStatus, 1);
    if (mission != 2) continue;
    EXPECT_EQ(DayTimeManager::Instance()->curHour, 5 /* dawn */);
    PlayerController* pc = script->player()->GetComponent<PlayerController>();
    ASSERT_TRUE(pc->playerLight);
    // activeSelf reads the lamp's own switch, so the check holds although the hero object is
    // switched off at this moment.
    EXPECT_TRUE(pc->playerLight->gameObject().activeSelf()) << "dawn is dark: the lamp is on";
    EXPECT_FALSE(script->player()->activeSelf()) << "hidden until the arrival's figure has told its story";
  }
}

TEST_F(HubTest, TheHeroStandsWhereTheChangeThatBroughtHimLeads) {
  Mission(13, 0);
  LoadHub();  // the scene manager outlives the loads below
  if (HasFatalFailure()) return;
  const auto fromForest = MarkerPosition("Level_2", "fromLevel3");
  const auto fromTunnel = MarkerPosition("Level_2", "fromLevel1");
  ASSERT_TRUE(fromForest && fromTunnel);
  struct Case {
    Destination to;
    eng::Vec3 at;
  };
  // Both cases remember the tunnel's marker. The first names the forest's marker and must land
  // there, which shows that a named arrival wins over the remembered place; the second names none
  // and falls back on it.
  const Case cases[] = {
      {{"Level_2", "fromLevel3", false}, *fromForest},  // its marker, whatever was remembered
      {{"Level_2", "", true}, *fromTunnel},             // none named: the place remembered (a continue save's)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "arrival '" << c.to.arrival << "'");
    // Set again on each pass, because a load stores a return position of its own and would
    // otherwise decide the next case.
    SenceManager::Instance()->UpdateBackPos("Level_2", *fromTunnel);
    SenceManager::Instance()->LoadStraight(c.to);
    world->Step();
    world->Step();
    // The load replaced the scene, so the pointer from the earlier one must not be used any more.
    script = world->FindObjectOfType<Level2Spawner>();
    ASSERT_NE(script, nullptr);
    ASSERT_NE(script->player(), nullptr);
    EXPECT_NEAR(script->player()->transform().position().x, c.at.x, 0.5f);
  }
}

TEST_F(HubTest, TheRemindersSpeakOncePerStayAndOnlyForTheirMissions) {
  struct Case {
    int mission, status;
    bool isLeft, speaks;
  };
  // 3/1 tells the two areas apart: the west one speaks, the other is silent. 3/0 and 2/1 show that
  // the status counts as well as the mission number.
  for (const Case& c : {Case{2, 0, false, true}, Case{2, 0, true, true}, Case{3, 1, true, true},
                        Case{3, 1, false, false}, Case{3, 0, true, false}, Case{2, 1, true, false}}) {
    SCOPED_TRACE(::testing::Message() << "main mission " << c.mission << " status " << c.status
                                      << (c.isLeft ? ", west area" : ""));
    NewWorld();
    Mission(c.mission, c.status);
    // The real hub is not loaded here. A hero, a dialogue box and one hand-made area are enough,
    // and nothing else in the scene can open a dialogue.
    MakeHeroOnFloor();
    world->Service<eng::Templates>().Instantiate("story/GameDialog");
    eng::GameObject* area = world->CreateObject("tip");
    area->transform().SetPosition(eng::Vec3(100, 0, 0));
    auto* box = area->AddComponent<eng::BoxCollider2D>();
    // With the box centred on its offset, the area covers x from 85 to 115 and y from 0 to 60. The
    // hero is inside at x 100 and outside at x 0, the two places used below.
    box->size = {30, 60};
    box->offset = {0, 30};
    box->isTrigger = true;
    auto* tip = area->AddComponent<TiggerTip>();
    // Set before the first frame runs, so the area already knows its side when the hero comes in.
    tip->isLeft = c.isLeft;
    Frames(5, "");
    GameDialog* dialog = GameDialog::share();
    ASSERT_NE(dialog, nullptr);
    auto walkIn = [&] {
      heroObject->transform().SetPosition(eng::Vec3(100, 0, 0));
      Frames(3, "");
    };
    walkIn();
    EXPECT_EQ(dialog->isChat(), c.speaks);
    EXPECT_TRUE(tip->isShowWord) << "marked as shown even with nothing to say";
    if (!c.speaks) continue;
    int frame = 0;  // read on with Space, as a player would
    // The condition also plays the reader: calls 20, 40 and so on press Space, and calls 21, 41
    // release it, before it reports whether the box has closed.
    ASSERT_TRUE(FramesUntil("", [&] {
      const bool down = ++frame % 20 == 0;
      if (down || frame % 20 == 1) world->input().Queue({down ? eng::InputEvent::Type::KeyDown : eng::InputEvent::Type::KeyUp, eng::Key::Space});
      return !dialog->isChat();
    }, 3000));
    Frames(30, "");
    EXPECT_FALSE(dialog->isChat()) << "standing inside never repeats it";
    // Leaving is what clears isShowWord, and only a cleared mark lets the next entry speak.
    heroObject->transform().SetPosition(eng::Vec3(0, 0, 0));
    Frames(3, "");
    EXPECT_FALSE(tip->isShowWord);
    walkIn();
    EXPECT_TRUE(dialog->isChat()) << "leaving and coming back: again";
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The escort's goal as the hub places it: the survivors' walk ends in it, and only the hero's
// entry after both are in ends main mission 9's first step with the forest's camp saved.
TEST_F(HubTest, TheEscortEndsWhenTheHeroWalksIntoTheSignsAreaAfterBothSurvivors) {
  Mission(9, 0);
  LoadHub();
  if (HasFatalFailure()) return;
  GameManager::Instance()->isStory = true;
  eng::GameObject* goal = script->gameObject().FindChild("map/wallTip/luckyArea");
  ASSERT_NE(goal, nullptr);
  ASSERT_TRUE(goal->activeInHierarchy());
  auto* area = goal->GetComponent<LuckyMissionArea>();
  ASSERT_NE(area, nullptr);
  const float goalX = goal->transform().position().x;
  auto survivors = world->FindObjectsOfType<LuckPlayer>();
  ASSERT_EQ(survivors.size(), 2u);
  for (LuckPlayer* s : survivors) EXPECT_FLOAT_EQ(s->targetPosX, goalX) << "they walk to the sign";

  // Only x changes; the hero keeps his height and depth. The three frames give the area time to
  // notice him entering or leaving.
  auto heroTo = [&](float x) {
    eng::Transform& at = script->player()->transform();
    at.SetPosition(eng::Vec3(x, at.position().y, at.position().z));
    Frames(3, "");
  };
  heroTo(goalX);  // first: nothing
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(9).missionStatus, 0);
  // He has to be out again before the survivors arrive, so that his return at the end counts as a
  // new entry.
  heroTo(goalX - 120);
  for (LuckPlayer* s : survivors) {
    eng::Transform& at = s->transform();
    // Placed 40 short of the goal, they still walk into the area themselves, within the 240 frames
    // allowed below. Once that wait is over both objects are gone, and the pointers in survivors
    // must not be followed.
    at.SetPosition(eng::Vec3(goalX - 40, at.position().y, 0));  // the last steps of their walk
  }
  ASSERT_TRUE(FramesUntil("", [&] { return world->FindObjectsOfType<LuckPlayer>().empty(); }, 240));
  // Both arrivals are counted while the mission still stands at 0: the count alone does not end
  // the step, it only makes the hero's next entry do so.
  EXPECT_EQ(area->num, 2);
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(9).missionStatus, 0) << "not before the hero";
  heroTo(goalX);
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(9).missionStatus, 1);
  // Read back from the disk and not from memory, which proves that the save was written. It names
  // Level_3 although the hero is standing in Level_2; a save without a scene name would compare as
  // empty and fail.
  std::optional<MemeryData> stored = MemeryManager::Instance().GetDiskMemeryCountData();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->saveSenceName.value_or(""), "Level_3");
}

}  // namespace
}  // namespace game::testing

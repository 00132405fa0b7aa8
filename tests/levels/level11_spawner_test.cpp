// The desert (Level_11) in its shipped scene: its map by main mission (and side mission 45's fish
// count), the lamp by the hour at entry, and the meeting of main mission 28 ending in the save
// back to the forest's marker.
#include "level_scene_fixture.h"

#include "enemies/spawners/screen_spawner.h"
#include "levels/level11_spawner.h"
#include "player/player_controller.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "story/game_dialog.h"
#include "world/daynight/day_time_manager.h"

namespace game::testing {
namespace {

class DesertTest : public LevelSceneTest {
 protected:
  // A missing script is only an EXPECT failure here, so the test carries on with null. Each caller
  // has to assert on the result before using it.
  Level11Spawner* LoadDesert() {
    Load("Level_11");
    auto* script = world->FindObjectOfType<Level11Spawner>();
    EXPECT_NE(script, nullptr);
    return script;
  }
  eng::Vec3 HeroAt(Level11Spawner& script) { return script.player()->transform().position(); }
};

// Order matters: each map string in the cases below has nine digits, one for each of these nine
// names. The two rows at 24/0 with fish counts 1 and 2 differ in the seventh digit alone, which is
// the seventh name, 支线任务炸鱼. A name added or moved here means editing the string of every row.
constexpr const char* kDesertObjects[] = {"投雷提示", "missBox1", "missBox2", "石子水", "sandDoor",
                                          "第六关入口", "支线任务炸鱼", "众人", "老婆"};

TEST_F(DesertTest, TheMapFollowsTheMainMission) {
  struct Case {
    MapCase map;
    bool pickBox;
    int fishCaught;  ///< Side mission 45's count; -1: not accepted.
    bool walkers;
    float heroX;
  } cases[] = {
      {{7, 4, "111000000", false}, false, -1, true, 42},
      {{7, 4, "100000000", false}, true, -1, true, 42},
      {{7, 3, "000000000", true}, false, -1, true, 42},
      {{13, 1, "000100000", false}, false, -1, true, 42},
      {{13, 0, "000000000", true}, false, -1, true, 42},
      {{21, 2, "000010000", true}, false, -1, true, 42},
      {{24, 0, "000001000", true}, false, -1, true, 42},
      {{24, 0, "000001100", true}, false, 1, true, 42},
      {{24, 0, "000001000", true}, false, 2, true, 42},
      {{25, 0, "000001000", true}, false, -1, true, 42},
      {{26, 0, "000001010", true}, false, -1, false, 130},
      {{26, 1, "000001000", true}, false, -1, true, 42},
      {{27, 0, "000001000", true}, false, -1, false, 42},
      {{28, 0, "000000001", true}, false, -1, false, 42},
  };
  // Rows that share a mission and status differ in one input: at 7/4 a picked box turns
  // "111000000" into "100000000", so missBox1 and missBox2 go and 投雷提示 stays.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.map.mission << "/" << c.map.status << " box picked " << c.pickBox
                                      << " fish " << c.fishCaught);
    NewWorld();
    Mission(c.map.mission, c.map.status);
    MemeryManager& save = MemeryManager::Instance();
    // Written into the current main mission's own record, so it has to follow Mission(), which
    // chooses that mission.
    save.GetCurMainMission().pickBox = c.pickBox;
    // With -1 no record is added at all, which is a different state from an accepted mission with
    // a count of zero.
    if (c.fishCaught >= 0) {
      SysMission fish{45, 0};
      fish.missionNum = c.fishCaught;
      save.UpdateSysMission(fish);
    }
    // Noted ahead of the load, because the arrival decides where the hero starts. Every row
    // arrives by the same marker and expects x 42, except 26/0, which expects 130.
    RememberArrival({"Level_11", "fromLevel3"}, "test");  // along the road from the forest
    Level11Spawner* script = LoadDesert();
    ASSERT_NE(script, nullptr);
    ExpectMap(script->gameObject(), kDesertObjects, c.map);
    EXPECT_EQ(script->gameObject().GetComponent<ScreenSpawner>()->isProduceEnemy, c.walkers);
    EXPECT_NEAR(HeroAt(*script).x, c.heroX, 0.5f);
  }
}

TEST_F(DesertTest, TheLampFollowsTheHourAtEntry) {
  // The four hours sit on both sides of each switch: lit at 7, out at 8, still out at 17, lit
  // again at 18.
  for (auto [hour, lamp] : {std::pair{7, true}, {8, false}, {17, false}, {18, true}}) {
    SCOPED_TRACE(::testing::Message() << "hour " << hour);
    NewWorld();
    Mission(7, 0);
    // The first load is there to bring up the day clock, so that its hour can be set. The second
    // load is the entry under test.
    ASSERT_NE(LoadDesert(), nullptr);
    DayTimeManager::Instance()->curHour = hour;  // the clock lives across loads
    Level11Spawner* script = LoadDesert();
    ASSERT_NE(script, nullptr);
    // If the load moved the hour, the lamp check below would be judging a different hour from the
    // one in the case.
    EXPECT_EQ(DayTimeManager::Instance()->curHour, hour);
    PlayerController* pc = script->player()->GetComponent<PlayerController>();
    ASSERT_TRUE(pc->playerLight);
    EXPECT_EQ(pc->playerLight->gameObject().activeSelf(), lamp);
  }
}

TEST_F(DesertTest, TheMeetingOfMission28SavesTheWayBackToTheForest) {
  Mission(28, 0);
  // Side mission 53 starts as taken on with status 0, so the status 1 checked after the talk can
  // only come from the meeting.
  MemeryManager::Instance().UpdateSysMission(SysMission{53, 0});
  Level11Spawner* script = LoadDesert();
  ASSERT_NE(script, nullptr);
  ASSERT_NE(GameManager::Instance(), nullptr);
  GameManager::Instance()->isStory = true;
  GameDialog* box = GameDialog::share();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->isChat()) << "a second passes first";
  ASSERT_TRUE(FramesUntil("", [&] { return box->isChat(); }, 120)) << "her words a second in";
  // The main mission has already moved to 29 when the box opens, before any of the words are read.
  EXPECT_EQ(MemeryManager::Instance().memeryData.curMissionId, 29);
  // Space goes down on one step and up on the next, once in 20 steps, so each press is a new one.
  // The 3000 steps are a cap that keeps a stuck dialogue from hanging the test.
  for (int i = 0; i < 3000 && box->isChat(); ++i) {
    if (i % 20 == 0) world->input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::Space});
    if (i % 20 == 1) world->input().Queue({eng::InputEvent::Type::KeyUp, eng::Key::Space});
    world->Step();
  }
  // Tells a dialogue read to its end from a loop that ran into its cap.
  ASSERT_FALSE(box->isChat());
  Frames(5, "");
  const MemeryData& data = MemeryManager::Instance().memeryData;
  EXPECT_EQ(MemeryManager::Instance().GetSysMission(53)->missionStatus, 1);
  EXPECT_EQ(data.saveSenceName, "Level_3");
  // The marker is checked against a literal position as well as against the save, so moving it in
  // Level_3 fails here even if the save follows it.
  const auto marker = MarkerPosition("Level_3", "fromLevel11");
  ASSERT_TRUE(marker);
  EXPECT_EQ(*marker, eng::Vec3(790, -50, 0));
  EXPECT_EQ(data.saveSencePos.x, marker->x);
  EXPECT_EQ(data.saveSencePos.y, marker->y);
  EXPECT_EQ(std::count(data.passedSence.begin(), data.passedSence.end(), "Level_11"), 0) << "not passed here";
}

TEST_F(DesertTest, HerWordsAreToldOnceWhileTheHeroTriesToWalkUpToHer) {
  Mission(28, 0);
  ASSERT_NE(LoadDesert(), nullptr);
  GameManager::Instance()->isStory = true;
  GameDialog* box = GameDialog::share();
  ASSERT_NE(box, nullptr);
  // D stays down for the whole loop, so the hero keeps pushing towards her before, during and
  // after the talk.
  world->input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::D});  // towards her, 28 away
  int opened = 0;
  bool was = false;
  for (int i = 0; i < 4000; ++i) {
    // No Space before step 100, the first multiple of 20 past 90: the meeting's opening, due about
    // a second in, comes with only D held.
    if (i > 90 && i % 20 == 0) world->input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::Space});
    if (i > 90 && i % 20 == 1) world->input().Queue({eng::InputEvent::Type::KeyUp, eng::Key::Space});
    world->Step();
    // Counts the change from closed to open, so a box that stays open over many steps counts once
    // and a second opening makes it 2.
    if (box->isChat() && !was) ++opened;
    was = box->isChat();
    // The box state was refreshed just above, so this leaves only when the save is written and the
    // box is closed on the same step.
    if (MemeryManager::Instance().memeryData.saveSenceName == "Level_3" && !was) break;
  }
  world->input().Queue({eng::InputEvent::Type::KeyUp, eng::Key::D});
  EXPECT_EQ(opened, 1) << "the meeting's words, not her trigger's as well";
  EXPECT_EQ(MemeryManager::Instance().memeryData.curMissionId, 29);
}

}  // namespace
}  // namespace game::testing

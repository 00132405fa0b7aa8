// The laboratory's lower floors in their shipped scenes: the oxygen floor's clock (its text, a
// bottle, the pause, the death at zero), the record floor's story when the dialogue box is busy,
// the power room's story on every entry and its one way out, and the crates of rounds on the way
// to the robot.
#include "level_scene_fixture.h"

#include "levels/level16_spawner.h"
#include "player/base_player.h"
#include "player/player_controller.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/mission_service.h"
#include "services/records/memery_records.h"
#include "story/game_dialog.h"
#include "story/props/story_props.h"
#include "story/story_language.h"

namespace game::testing {
namespace {

class LabFloorsTest : public LevelSceneTest {
 protected:
  /// `scene` loaded in story mode or from the level list (the game manager comes with the first
  /// load, so the scene is loaded again with the mode set).
  void LoadStory(const char* scene, bool story = true) {
    Load(scene);
    if (HasFatalFailure()) return;
    ASSERT_NE(GameManager::Instance(), nullptr);
    GameManager::Instance()->isStory = story;
    Load(scene);
  }
  /// One real second of frames (the world steps 1/60 s).
  void Second() { Frames(60, ""); }
  /// The open dialogue read to its end with Space.
  void ReadDialogue() {
    GameDialog* box = GameDialog::share();
    ASSERT_NE(box, nullptr);
    for (int i = 0; i < 3000 && box->isChat(); ++i) {
      if (i % 20 == 0) world->input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::Space});
      if (i % 20 == 1) world->input().Queue({eng::InputEvent::Type::KeyUp, eng::Key::Space});
      world->Step();
    }
    ASSERT_FALSE(box->isChat());
  }
  SysMission* Side(int id) { return MemeryManager::Instance().GetSysMission(id); }
  static eng::ui::Text* CountdownText(eng::World& world) {
    eng::GameObject* hud = world.Find("MainUI");
    eng::GameObject* text = hud ? hud->FindChild("limitTime(Clone)/text") : nullptr;
    return text ? text->GetComponent<eng::ui::Text>() : nullptr;
  }
};

TEST_F(LabFloorsTest, TheAirLeftReadsAsMinutesAndSecondsRedOnEachWholeMinute) {
  struct Case {
    float seconds;
    const char* shown;
  };
  for (const Case& c : {Case{125, "02:05"}, Case{119, "01:59"}, Case{120, "<color=red>02:00</color>"},
                        Case{60, "<color=red>01:00</color>"}, Case{65, "01:05"}, Case{9, "00:09"},
                        Case{0, "<color=red>00:00</color>"}, Case{-1, "<color=red>00:00</color>"}}) {
    EXPECT_EQ(LeftTimeText(c.seconds), c.shown) << c.seconds;
  }
}

TEST_F(LabFloorsTest, TheOxygenClockShowsTwoSecondsInCountsThroughPausesAndABottleAddsTenSeconds) {
  Mission(20, 0);
  Load("Level_16");
  if (HasFatalFailure()) return;
  auto* level = world->FindObjectOfType<Level16Spawner>();
  ASSERT_NE(level, nullptr);
  EXPECT_FLOAT_EQ(level->totalTime, 90) << "the scene's air";
  Frames(100, "");
  EXPECT_EQ(CountdownText(*world), nullptr) << "no text before 2 s";
  Frames(25, "");
  eng::ui::Text* text = CountdownText(*world);
  ASSERT_NE(text, nullptr) << "made 2 s in, under the HUD";
  EXPECT_EQ(text->text, "O2") << "its template's own text until the first refresh";
  Second();
  EXPECT_EQ(text->text, "01:29") << "the time from 3 s in";

  // The pause layer (time scale 0) and a game pause: the air runs out all the same.
  world->SetTimeScale(0);
  GameManager::Instance()->PauseGame();
  for (int i = 0; i < 5; ++i) Second();
  EXPECT_EQ(text->text, "01:24");
  GameManager::Instance()->ResumeGame();
  world->SetTimeScale(1);

  // A bottle at 00:55 gives 01:05, on the HUD at its next refresh.
  level->totalTime = 55;
  ASSERT_EQ(level->GetLeftTime(), "00:55");
  auto* bottle = world->Find("Bottles")->FindChild("bottle 1")->GetComponent<GearO2Bottle>();
  ASSERT_NE(bottle, nullptr);
  static_cast<ICountdownLevel*>(level)->AddTime(bottle->addTimeNum);
  EXPECT_EQ(level->GetLeftTime(), "01:05");
  Second();
  EXPECT_EQ(text->text, "01:05");
}

TEST_F(LabFloorsTest, AtZeroTheGameStopsAndTheHeroDiesASecondLaterUnlessABottleCameInTheLastSecond) {
  Mission(20, 0);
  for (bool bottle : {true, false}) {
    SCOPED_TRACE(bottle ? "a bottle at 00:00" : "no bottle");
    Load("Level_16");
    if (HasFatalFailure()) return;
    auto* level = world->FindObjectOfType<Level16Spawner>();
    // A weak handle: the dead hero's object goes within the second.
    eng::Ref<BasePlayer> hero(world->FindObjectOfType<BasePlayer>());
    auto* pc = world->FindObjectOfType<PlayerController>();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(hero);
    ASSERT_NE(pc, nullptr);
    Frames(125, "");  // the countdown has started
    ASSERT_FALSE(pc->paused);
    level->totalTime = 1;
    ASSERT_TRUE(FramesUntil("", [&] { return level->totalTime <= 0; }, 70)) << "down to 00:00";
    Frames(30, "");  // within the second before the check
    if (bottle) static_cast<ICountdownLevel*>(level)->AddTime(10);
    Frames(45, "");  // the check has come
    EXPECT_EQ(pc->paused, !bottle) << "the game stops at zero";
    EXPECT_GT(hero->curHp, 0) << "a second before the death";
    Second();
    if (bottle) {
      ASSERT_TRUE(hero);
      EXPECT_GT(hero->curHp, 0);
    } else {
      EXPECT_TRUE(!hero || hero->curHp == 0) << "dealt his whole health";
    }
    if (GameManager* game = GameManager::Instance()) game->ResumeGame();
  }
}

TEST_F(LabFloorsTest, TheRecordFloorsStoryWaitsForABusyBoxAndHandsOnTheSideMissions) {
  Mission(20, 0);
  MemeryManager::Instance().UpdateSysMission(SysMission{36, 0});
  LoadStory("Level_15");
  if (HasFatalFailure()) return;
  // Another dialogue holds the box when the record floor's story is due (0.3 s in).
  GameDialog* box = GameDialog::share();
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->CreateDialogue(LoadStoryText("Dialog_Text/Level_21/story"), nullptr));
  Frames(60, "");
  ReadDialogue();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(FramesUntil("", [&] { return box->isChat(); }, 60)) << "shown once the box is free";
  ReadDialogue();
  if (HasFatalFailure()) return;
  ASSERT_NE(Side(36), nullptr);
  EXPECT_EQ(Side(36)->missionStatus, 1);
  EXPECT_EQ(Side(37), nullptr) << "3 s later";
  Frames(185, "");
  ASSERT_NE(Side(37), nullptr);
  EXPECT_EQ(Side(37)->missionStatus, 0);
}

TEST_F(LabFloorsTest, TheRecordFloorTellsOnlyAtTheStartOfMission20InTheStoryAndThePowerRoomOnEveryEntry) {
  struct Case {
    const char* scene;
    int mission, status;
    bool story, told;
  };
  for (const Case& c : {Case{"Level_15", 20, 0, true, true}, Case{"Level_15", 20, 1, true, false},
                        Case{"Level_15", 20, 0, false, false}, Case{"Level_21", 20, 0, true, true},
                        Case{"Level_21", 25, 3, true, true}, Case{"Level_21", 20, 0, false, false}}) {
    SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(c.mission) + "/" + std::to_string(c.status) +
                 (c.story ? " in the story" : " from the level list"));
    Mission(c.mission, c.status);
    LoadStory(c.scene, c.story);
    if (HasFatalFailure()) return;
    GameDialog* box = GameDialog::share();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(FramesUntil("", [&] { return box->isChat(); }, 60), c.told);
    if (!c.told || std::string(c.scene) != "Level_21") continue;
    ReadDialogue();
    if (HasFatalFailure()) return;
    ASSERT_NE(Side(40), nullptr) << "side mission 40 taken on";
    EXPECT_EQ(Side(40)->missionStatus, 0);
  }
}

TEST_F(LabFloorsTest, WestFromThePowerRoomsWayInTheHeroStaysThereAndTheContinuePointWithHim) {
  // Back in the robot's arena the fight would start again with its way on shut: the power room
  // leads out only by the ladder door up to the town.
  Mission(20, 0);
  LoadStory("Level_21");
  if (HasFatalFailure()) return;
  ConfigManager::Instance()->isPc = true;
  MemeryData& data = MemeryManager::Instance().memeryData;
  data.saveSenceName = "Level_21";
  ASSERT_TRUE(FramesUntil("", [] { return GameDialog::share() && GameDialog::share()->isChat(); }, 60));
  ReadDialogue();
  if (HasFatalFailure()) return;
  auto* hero = world->FindObjectOfType<BasePlayer>();
  ASSERT_NE(hero, nullptr);
  const float start = hero->transform().position().x;
  world->input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::A});
  Frames(240, "");
  world->input().Queue({eng::InputEvent::Type::KeyUp, eng::Key::A});
  Frames(2, "");
  EXPECT_EQ(world->Service<eng::Scenes>().current(), "Level_21");
  EXPECT_EQ(data.saveSenceName, "Level_21");
  hero = world->FindObjectOfType<BasePlayer>();
  ASSERT_NE(hero, nullptr) << "still in the room";
  EXPECT_LT(hero->transform().position().x, start - 40) << "he walked to the west end";
}

TEST_F(LabFloorsTest, EachCrateOfRoundsBeforeTheRobotFeedsWhicheverBigGunTheShopsSoldTheHero) {
  // The robot takes more rounds than one gun's bag holds: the crates on the way must feed the gun
  // the hero carries (the keeper's rifle, Smith's AK47 or his heavy machine gun), not one alone.
  struct Crate {
    const char* scene;
    const char* root;
    const char* path;
  };
  // The power station's switch room is the same case: its crate is the only one there.
  const Crate crates[] = {{"Level_7", "Soldiers", "supply crate"},
                          {"Level_17", "Hall", "supply crate"},
                          {"Level_20", "Hall", "supply crate"},
                          {"Level_20", "Corridor", "arena crate"}};
  MemeryData& data = MemeryManager::Instance().memeryData;
  for (int gun : {20, 22, 25}) {
    for (const Crate& crate : crates) {
      SCOPED_TRACE(std::string(crate.scene) + " " + crate.path + ", gun " + std::to_string(gun));
      const Weapon_Gun& record = ConfigManager::Instance()->tables().FindGun(gun);
      ASSERT_EQ(record.Item_Id, gun);
      const int clip = record.Clip_Num.Get();
      data.playerGuns.emplace();  // this gun alone, its clip full and nothing in reserve
      data.playerGuns->Set(std::to_string(gun), record).CurClipNum.Set(clip);
      data.playerGuns->Find(std::to_string(gun))->CurBulletNum.Set(0);
      data.playerBag.emplace();
      PlayerBagItemSave* rounds = MissionService::AddToBag(gun * 100, clip);
      ASSERT_NE(rounds, nullptr);
      rounds->Qty.Set(clip);
      Load(crate.scene);
      if (HasFatalFailure()) return;
      eng::GameObject* root = world->Find(crate.root);
      eng::GameObject* box = root ? root->FindChild(crate.path) : nullptr;
      auto* prop = box ? box->GetComponent<GunBulletBox>() : nullptr;
      ASSERT_NE(prop, nullptr);
      static_cast<BaseProp*>(prop)->PickUpProp();
      world->Step();
      const int reserve = data.playerGuns->Find(std::to_string(gun))->CurBulletNum.Get();
      EXPECT_GT(reserve, 0) << "rounds for the gun in hand";
      EXPECT_EQ(data.playerBag->Find(std::to_string(gun * 100))->Qty.Get(), clip + reserve) << "the bag is clip plus reserve";
    }
  }
}

}  // namespace
}  // namespace game::testing

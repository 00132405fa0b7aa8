// The forest hub in the real Level_3 scene: its map by main mission, the tree, the stories of
// main missions 22 and 29, and the black market's keeper and room on their shipped templates.
#include "level_scene_fixture.h"

#include "enemies/critters/bat_enemy.h"
#include "enemies/flyers/fly_enemy.h"
#include "enemies/spawners/pos_spawner.h"
#include "player/base_player.h"
#include "enemies/spawners/screen_spawner.h"
#include "levels/level3_spawner.h"
#include "mechanisms/exits/go_door.h"
#include "mechanisms/hold/gear_open_bar.h"
#include "player/player_controller.h"
#include "rooms/hub/black_shop_room.h"
#include "rooms/hub/gear_black_shop_door.h"
#include "rooms/spawner_randow_box.h"
#include "services/config_manager.h"
#include "services/destination.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/sence_manager.h"
#include "shop/backpack/backpack_button_controller.h"
#include "story/game_dialog.h"
#include "story/missions/sys_mission_tip.h"
#include "ui/tip_layer.h"
#include "ui/ui_controller.h"
#include "world/daynight/day_time_manager.h"

namespace game::testing {
namespace {

// Drives the shipped forest scene frame by frame. A test writes missions and other saved state
// into MemeryManager, calls LoadForest, then moves the hero, completes holds, invokes buttons and
// reads the result from the scene, the memory and at times the disk copy. The order matters: what
// the forest shows is settled from the save as it loads. The script and keeper pointers belong to
// the world loaded last, so after NewWorld a test loads the forest again before it uses them.
class ForestTest : public LevelSceneTest {
 protected:
  // A failed ASSERT in the base SetUp leaves just that function, hence the check before going on.
  // English is set because a later test compares a banner's text with EN_Name.
  void SetUp() override {
    LevelSceneTest::SetUp();
    if (HasFatalFailure()) return;
    eng::Preferences::SetString("curLan", "en");
  }
  // An ASSERT in here returns to the caller without ending the test, so callers check
  // HasFatalFailure before they touch script or keeper. Set the mission first, since the scene
  // reads it while loading.
  void LoadForest() {
    Load("Level_3");
    script = world->FindObjectOfType<Level3Spawner>();
    ASSERT_NE(script, nullptr);
    keeper = script->gameObject().FindChild("map/GearBlackShopDoor");
    ASSERT_NE(keeper, nullptr);
  }
  bool On(const char* path) { return Shown(script->gameObject(), path); }
  GameDialog& Box() { return *GameDialog::share(); }
  SysMission* Side(int id) { return MemeryManager::Instance().GetSysMission(id); }
  MemeryData& Data() { return MemeryManager::Instance().memeryData; }
  // Gives -1 when there is no bag or no entry for the item, which keeps a removed entry apart from
  // an entry holding 0. The bag is keyed by the id as text.
  int Bag(int id) {
    const PlayerBagItemSave* e = Data().playerBag ? Data().playerBag->Find(std::to_string(id)) : nullptr;
    return e ? e->Qty.Get() : -1;
  }
  // Overwrites the entry for this item instead of adding to it. It dereferences playerBag without
  // a test, so it needs a bag to exist; the tests call it after LoadForest.
  void PutInBag(int id, int qty) {
    PlayerBagItemSave e;
    e.Item_Id = id;
    e.Qty.Set(qty);
    Data().playerBag->Set(std::to_string(id), e);
  }
  int Banners() { return static_cast<int>(world->FindObjectsOfType<SysMissionTip>().size()); }
  /// The hero walks up to the keeper.
  void ToKeeper() {
    // Takes the keeper's current x, so it works wherever the scene has put him. The three frames
    // let the approach take effect before a test looks for a story or a hint.
    player()->transform().SetPosition(eng::Vec3(keeper->transform().position().x, -40, 0));
    Frames(3, "");
  }
  eng::GameObject* player() { return script->player(); }
  GearBlackShopDoor* Keeper() { return keeper->GetComponent<GearBlackShopDoor>(); }
  /// The keeper's hold completed, then the cover and the 1.4999 s to the panel.
  BlackShopRoom* Hold() {
    // Desktop and touch reach the room by different routes: on desktop E stays down through the
    // whole wait, otherwise the bar is started directly.
    const bool pc = ConfigManager::Instance()->isPc;
    if (pc) world->input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::E});
    else Keeper()->openBar->StartOpen();
    // Waits at most 240 frames, 4 s at 60 frames a second, which covers the hold and the 1.4999 s
    // after it. If no room appears the method returns null, and the test of main mission 18 counts
    // on that for an ignored hold.
    for (int i = 0; i < 240 && !world->FindObjectOfType<BlackShopRoom>(); ++i) world->Step();
    if (pc) world->input().Queue({eng::InputEvent::Type::KeyUp, eng::Key::E});
    Frames(2, "");
    return world->FindObjectOfType<BlackShopRoom>();
  }
  // Invokes onClick directly, so it checks by itself that the button is interactable and active in
  // the hierarchy. A button that is not is skipped without a failure, which lets a test press a
  // blocked button and then check that nothing happened. The two frames let the click's effects
  // settle.
  void Press(const eng::Ref<eng::GameObject>& button) {
    ASSERT_TRUE(button);
    auto* b = button->GetComponent<eng::ui::Button>();
    ASSERT_NE(b, nullptr);
    if (b->interactable && button->activeInHierarchy()) b->onClick.Invoke();
    Frames(2, "");
  }

  // Neither pointer is owned here; both are set by LoadForest.
  Level3Spawner* script = nullptr;
  eng::GameObject* keeper = nullptr;
};

// The order is the meaning: mark n of a MapCase row speaks of object n here. ExpectMap insists on
// equal lengths, so a new object needs a new mark in every row, at the same place.
constexpr const char* kForestObjects[] = {
    "missBox1", "missBox2", "GearScene", "GearScene (1)", "捕兽区域/捕兽夹", "野猪肉和血", "luckyPlayerMale",
    "luckyPlayerFemale", "任务木材物品", "工厂门", "map/GearBlackShopDoor", "工厂关卡入口", "众人剧情入口"};

TEST_F(ForestTest, TheForestFollowsTheMainMission) {
  // The four literals of a row join into one string of 13 marks; the gaps are for the reader. In
  // the row for main mission 20, "0011" shows both GearScene objects and hides the two crates,
  // "0000" hides trap, bait and survivors, "0100" shows 工厂门 but hides the keeper, and the last "0"
  // hides 众人剧情入口.
  const MapCase cases[] = {
      //  missBox1 missBox2 GearScene GearScene(1) | trap bait male female | wood 工厂门 keeper 工厂关卡入口 | 众人
      {4, 0, "1110" "0000" "0010" "0", false},  // the market still to find: its crates
      {4, 1, "0010" "0000" "0010" "0", false},
      {7, 3, "0010" "1000" "0010" "0", true},   // the trap laid hides the boar, and the side crates
      {7, 4, "0011" "0000" "0010" "0", true},
      {9, 1, "0011" "0011" "0010" "0", false},  // the escorted survivors in the camp
      {13, 0, "0011" "0000" "1010" "0", false},
      {18, 1, "0011" "0000" "0110" "0", true},
      {20, 0, "0011" "0000" "0100" "0", true},  // the keeper away in the desert
      {27, 0, "0011" "0000" "0011" "0", true},
      {29, 0, "0000" "0000" "0110" "1", true},  // everyone gathers
  };
  for (const MapCase& row : cases) {
    SCOPED_TRACE(::testing::Message() << "main mission " << row.mission << " status " << row.status);
    // A fresh world for every row keeps the objects of the row before from answering the lookups.
    NewWorld();
    Mission(row.mission, row.status);
    // Side mission 6 is stored open, so the status 1 expected further down must come from loading
    // the forest.
    MemeryManager::Instance().UpdateSysMission(SysMission{6, 0});
    LoadForest();
    if (HasFatalFailure()) return;
    ExpectMap(script->gameObject(), kForestObjects, row);
    // Only the two area spawners send enemies, whatever the mission; the clock runs.
    auto* edge = script->gameObject().GetComponent<ScreenSpawner>();
    // Two separate switches: isProduceEnemy is off in every row, while the component itself is
    // disabled at main mission 4 alone.
    EXPECT_FALSE(edge->isProduceEnemy);
    EXPECT_EQ(edge->enabled(), row.mission != 4) << "at main mission 4 the screen spawner is off as a whole";
    for (const char* side : {"leftPos", "rightPos"})
      EXPECT_TRUE(script->gameObject().FindChild(side)->GetComponent<PosSpawner>()->isProduceEnemy) << side;
    EXPECT_FALSE(DayTimeManager::Instance()->stopped());
    EXPECT_EQ(Side(6)->missionStatus, 1) << "side mission 6 ends here";
    EXPECT_EQ(script->gameObject().FindChild("map/npc")->transform().position().x, row.mission == 4 ? 240 : 200);
  }
  // A crate of main mission 4 taken: neither comes back.
  NewWorld();
  Mission(4, 0);
  MainMission taken = MemeryManager::Instance().GetCurMainMission();
  // pickBox is one flag for both crates. With the same mission and status but no flag, the first
  // row of the table shows the two of them.
  taken.pickBox = true;
  MemeryManager::Instance().UpdateMainMissionStatus(taken);
  LoadForest();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(On("missBox1"));
  EXPECT_FALSE(On("missBox2"));
  EXPECT_EQ(eng::log::ErrorCount(), 0);
}

TEST_F(ForestTest, ByNightTheAreaBatsFlyAtTheHeroAndBiteWithoutMovingHim) {
  // A daytime start would make the wait for bats meaningless, hence the check on IsDay after
  // loading.
  Mission(13, 0);
  LoadForest();
  if (HasFatalFailure()) return;
  ASSERT_FALSE(ScreenSpawner::IsDay()) << "the clock starts at midnight";
  // He stands in the west box; its bats come within 9 s and hunt him for a few seconds.
  player()->transform().SetPosition(eng::Vec3(-500, -40, 0));
  // Half a second to settle after the jump, so that x and hp are read from a hero at rest and
  // later changes come from the bats.
  Frames(30, "");
  auto* hero = player()->GetComponent<BasePlayer>();
  const float x = player()->transform().position().x, hp = hero->curHp;
  // The limit is 1200 frames, 20 s, well above the 9 s in which they are due; the loop ends with
  // the first bat.
  for (int i = 0; i < 20 * 60 && world->FindObjectsOfType<FlyBatEnemy>().empty(); ++i) world->Step();
  ASSERT_FALSE(world->FindObjectsOfType<FlyBatEnemy>().empty());
  Seconds(4);
  EXPECT_TRUE(world->FindObjectsOfType<BatEnemy>().empty()) << "no ledge bats on the open floor";
  EXPECT_NEAR(player()->transform().position().x, x, 1) << "nothing shoves him";
  EXPECT_LT(hero->curHp, hp) << "they bite";
}

// Two halves: the event swaps the live tree for the felled one and records it, then a new world
// with the record set beforehand must load with the tree already down.
TEST_F(ForestTest, TheTreeFallsOnceAndStaysFelled) {
  Mission(5, 0);
  LoadForest();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(script->aliveTree->activeSelf());
  EXPECT_FALSE(script->disAliveTree->activeSelf());
  EventService::Instance().GetEvent<GearTreeEvent>().Publish();
  EXPECT_FALSE(script->aliveTree->activeSelf());
  EXPECT_TRUE(script->disAliveTree->activeSelf());
  ASSERT_TRUE(Data().player);
  EXPECT_TRUE(Data().player->treeIsDown);
  NewWorld();
  // emplace replaces any player record with a fresh one, so treeIsDown is the one thing set here
  // for the load to go by. It has to be in place before LoadForest.
  Data().player.emplace().treeIsDown = true;
  Mission(5, 0);
  LoadForest();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(script->aliveTree->activeSelf());
  EXPECT_TRUE(script->disAliveTree->activeSelf());
}

// Follows one timed chain: the mission number moves on during the load, the story opens about 2 s
// later, side mission 44 is there once it has been read, and 46 comes about 3 s after that.
TEST_F(ForestTest, TheAllyTurnsUpAtTwentyTwoThenSideMissions44And46) {
  Mission(22, 0);
  LoadForest();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Data().curMissionId, 23) << "moved on at once, so a reload never tells it twice";
  EXPECT_TRUE(On("map/npcGongjina"));
  EXPECT_TRUE(script->gameObject().FindChild("map/GearBlackShopDoor/look")->GetComponent<eng::SpriteRenderer>()->flipX)
      << "Smith turns to his guard";
  EXPECT_TRUE(On("map/GearBlackShopDoor"));
  EXPECT_TRUE(GameManager::Instance()->paused);
  // The two waits bracket the delay: 114 frames in, still silent; 12 frames more and the dialogue
  // is open. A changed delay in the level breaks one side or the other.
  Seconds(1.9);
  EXPECT_FALSE(Talking());
  Seconds(0.2);
  ASSERT_TRUE(Talking()) << "story_36 2 s in";
  ReadThrough();
  ASSERT_NE(Side(44), nullptr);
  EXPECT_FALSE(On("GearScene (1)"));
  // Checked before the next wait, to prove that 46 does not arrive together with 44.
  EXPECT_EQ(Side(46), nullptr);
  Seconds(3.1);
  ASSERT_NE(Side(46), nullptr);
  EXPECT_GE(Banners(), 1) << "side mission 46's tip";
}

TEST_F(ForestTest, TheCrowdsStoryAtTwentyNineSavesTheChaseAsTheContinuePoint) {
  Mission(29, 0);
  MemeryManager::Instance().UpdateSysMission(SysMission{54, 0});   // given on the way out of the power station
  // Starts the continue point at the forest itself, so that Level_41 afterwards can only be the
  // story's doing.
  Data().saveSenceName = "Level_3";
  LoadForest();
  if (HasFatalFailure()) return;
  EXPECT_NEAR(player()->transform().position().x, 790, 1);
  // The number still stands at 29 after loading and becomes 30 when the story starts, unlike main
  // mission 22, which moves on during the load.
  EXPECT_EQ(Data().curMissionId, 29);
  Seconds(1.1);
  EXPECT_EQ(Data().curMissionId, 30) << "the story has begun";
  ASSERT_TRUE(Talking()) << "story_37";
  ReadThrough();
  EXPECT_EQ(Data().saveSenceName.value_or(""), "Level_41");
  // What the save point wrote to the file.
  std::optional<MemeryData> stored = MemeryManager::Instance().GetDiskMemeryCountData();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->saveSenceName.value_or(""), "Level_41");
  EXPECT_EQ(stored->curMissionId, 30);
  // The stored dictionary is optional and keyed by text. Finding 54 done in the disk copy shows
  // that the side mission was closed before that copy was written.
  const SysMission* side = stored->sysMissionDic ? stored->sysMissionDic->Find("54") : nullptr;
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->missionStatus, 1) << "Linda is back at the camp";
}

TEST_F(ForestTest, AtFourOneTheKeeperOnlyHintsAndHisMarketLeadsTheBuyGuide) {
  // Chooses the desktop route, on which Hold uses the E key and the keeper shows tipFIngerPc
  // instead of tipFinger.
  ConfigManager::Instance()->isPc = true;
  Mission(4, 1);
  LoadForest();
  if (HasFatalFailure()) return;
  ToKeeper();
  EXPECT_FALSE(Talking());
  EXPECT_TRUE(Keeper()->tipFIngerPc->activeSelf()) << "the hold hint of the desktop";
  EXPECT_FALSE(Keeper()->tipFinger->activeSelf());
  BlackShopRoom* room = Hold();
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(Keeper()->tipFIngerPc->activeSelf());
  ASSERT_TRUE(Talking()) << "story_16_1";
  // Entering the room already moves the save on: main mission 4 gets status 2, 5 becomes current
  // and the map is in the bag, all before the dialogue is read.
  EXPECT_EQ(Data().curMissionId, 5);
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(4).missionStatus, 2);
  EXPECT_EQ(Bag(158), 1) << "the forest map";
  ReadThrough();
  // The buy guide: every button shows, only the shop takes a press.
  EXPECT_TRUE(room->tipFinger->activeSelf());
  for (const auto& b : {room->btnShop, room->btnTalk, room->btn_back}) EXPECT_TRUE(b->activeSelf());
  Press(room->btnTalk);
  EXPECT_FALSE(Talking());
  Press(room->btnShop);
  auto* window = world->FindObjectOfType<BackpackButtonController>();
  ASSERT_NE(window, nullptr);
  // The shop window is opened and closed before btn_back is pressed, following the guide's order.
  window->CloseBackPack();
  Frames(2, "");
  Press(room->btn_back);
  EXPECT_EQ(world->FindObjectOfType<BlackShopRoom>(), nullptr);
  // The room is gone but the pause stays, handed over to the next guide.
  EXPECT_TRUE(GameManager::Instance()->paused) << "the change-weapon guide keeps the game still";
  EXPECT_EQ(world->FindObjectOfType<UIController>()->guideType, 2) << "the finger on the backpack";
  EXPECT_NE(Side(8), nullptr);
  EXPECT_EQ(Banners(), 1) << "side mission 8's tip on the way out";
  EXPECT_NE(world->FindObjectOfType<TipLayer>(), nullptr) << "the award's tip";
  EXPECT_FALSE(Keeper()->isOpened) << "re-armed";
  // The guide is followed: the bag opens.
  world->FindObjectOfType<TipLayer>()->CloseLayer();
  Frames(2, "");
  Press(eng::Ref<eng::GameObject>(world->Find("MainUI")->FindChild("btn_bag")));
  EXPECT_NE(world->FindObjectOfType<BackpackButtonController>(), nullptr);
}

TEST_F(ForestTest, TheMarketsOtherStepsByMission) {
  // (7, 1) with neither side mission accepted: both stored, the tip on leaving is 15's.
  Mission(7, 1);
  LoadForest();
  if (HasFatalFailure()) return;
  // Starting from 2 shows that the visit adds to a stack: 2 + 1 = 3. Item 112 has no entry put in
  // here and ends at 1.
  PutInBag(161, 2);
  ToKeeper();
  BlackShopRoom* room = Hold();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(Bag(161), 3);
  EXPECT_EQ(Bag(112), 1);
  ReadThrough();
  Press(room->btn_back);
  ASSERT_NE(Side(14), nullptr);
  ASSERT_NE(Side(15), nullptr);
  auto tips = world->FindObjectsOfType<SysMissionTip>();
  // Two side missions are stored but one banner is up, so its text is compared with mission 15's
  // English name to tell which.
  ASSERT_EQ(tips.size(), 1u);
  const MissionAttribute* fifteen = ConfigManager::Instance()->tables().FindMission(15);
  ASSERT_NE(fifteen, nullptr);
  ASSERT_TRUE(tips.front()->content);
  EXPECT_EQ(tips.front()->content->text, fifteen->EN_Name);
  EXPECT_FALSE(GameManager::Instance()->paused);

  // (9, 1): the survivors go in, side mission 8 is done whatever its count, a herb is taken.
  NewWorld();
  Mission(9, 1);
  MemeryManager::Instance().UpdateSysMission(SysMission{8, 0});
  LoadForest();
  if (HasFatalFailure()) return;
  // With a single herb the visit empties the stack, and Bag then gives -1, not 0.
  PutInBag(128, 1);
  ToKeeper();
  ASSERT_NE(Hold(), nullptr);
  EXPECT_EQ(Data().curMissionId, 11);
  EXPECT_FALSE(On("luckyPlayerMale"));
  EXPECT_EQ(Side(8)->missionStatus, 1);
  EXPECT_EQ(Bag(128), -1) << "the last one taken, the entry gone";
  ReadThrough();
  EXPECT_EQ(Banners(), 0) << "no tip while the room is open";

  // (14, 0): story_31 at the keeper opens the market by itself; five herbs and the dog food go.
  NewWorld();
  Mission(14, 0);
  LoadForest();
  if (HasFatalFailure()) return;
  // Seven herbs less five leave 2 and keep the entry; the one dog food is used up and its entry
  // goes.
  PutInBag(128, 7);
  PutInBag(63, 1);
  ToKeeper();
  ASSERT_TRUE(Talking()) << "story_31";
  ReadThrough();
  // No Hold here, since the end of story_31 opens the room. 100 frames outlast the 1.4999 s to the
  // panel, which is about 90.
  Frames(100, "");
  room = world->FindObjectOfType<BlackShopRoom>();
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(Talking()) << "story_32";
  EXPECT_EQ(Data().curMissionId, 15);
  EXPECT_EQ(Bag(128), 2);
  EXPECT_EQ(Bag(63), -1);
  ReadThrough();
  Press(room->btn_back);
  EXPECT_FALSE(Keeper()->isOpened) << "the keeper can be held again";
  EXPECT_NE(Hold(), nullptr);
  EXPECT_EQ(eng::log::ErrorCount(), 0);
}

TEST_F(ForestTest, AtEighteenOneTheKeeperTellsHisLastStoriesAndWalksOff) {
  Mission(18, 1);
  MemeryManager::Instance().UpdateSysMission(SysMission{29, 0});
  LoadForest();
  if (HasFatalFailure()) return;
  // Read before he moves, as the walk is measured from here.
  const float from = keeper->transform().position().x;
  ToKeeper();
  ASSERT_TRUE(Talking()) << "story_33";
  EXPECT_EQ(Data().curMissionId, 19);
  ASSERT_NE(Side(36), nullptr);
  EXPECT_EQ(Banners(), 0) << "side mission 36 comes quietly";
  // A hold during his story is ignored.
  EXPECT_EQ(Hold(), nullptr);
  ReadThrough();
  // The HUD's finger on the mission book; opening it lets him tell story_34.
  EXPECT_TRUE(GameManager::Instance()->paused);
  eng::GameObject* book = world->Find("MainUI")->FindChild("btn_mission");
  ASSERT_NE(book, nullptr);
  // story_34 starts from this click while the mission layer is still up; the layer is closed
  // through its own back button before the story is read.
  book->GetComponent<eng::ui::Button>()->onClick.Invoke();
  Frames(3, "");
  ASSERT_TRUE(Talking()) << "story_34";
  eng::GameObject* layer = world->Find("MissionLayer(Clone)");
  ASSERT_NE(layer, nullptr);
  eng::GameObject* back = layer->FindChild("back");
  ASSERT_NE(back, nullptr);
  back->GetComponent<eng::ui::Button>()->onClick.Invoke();
  Frames(3, "");
  ReadThrough();
  EXPECT_TRUE(keeper->activeSelf());
  // The walk begins when story_34 ends and takes about 2 s; he stays active on the way and is
  // switched off at its end.
  Seconds(2.2);
  EXPECT_FALSE(keeper->activeSelf()) << "gone east";
  EXPECT_NEAR(keeper->transform().position().x, from + GearBlackShopDoor::kWalkOffX, 1);
  EXPECT_FALSE(GameManager::Instance()->paused);
  EXPECT_EQ(Side(29)->missionStatus, 1);
  EXPECT_EQ(Banners(), 1);
}

TEST_F(ForestTest, TheRoadToTownSavesByItsMarkersAndTheTownBuildsTheHeroOnTheOneItNames) {
  Mission(6, 0);
  LoadForest();
  if (HasFatalFailure()) return;
  GoDoor* road = nullptr;
  for (GoDoor* door : world->FindObjectsOfType<GoDoor>())
    if (door->sceneName == "Level_2") road = door;
  ASSERT_NE(road, nullptr) << "the forest's road up to the town";
  // The expected places are read from the two scenes' markers by the names the door carries, so
  // moving a marker in the content does not break the test.
  const auto there = MarkerPosition("Level_2", road->arrival);
  const auto back = MarkerPosition("Level_3", road->backArrival);
  ASSERT_TRUE(there && back);

  road->ShowPassCallBack();  // the route, as the door runs it once the hero is in
  auto disk = MemeryManager::Instance().GetDiskMemeryCountData();
  // Checked before any frame runs: the door writes the save and the way back at once, ahead of the
  // scene change.
  ASSERT_TRUE(disk);
  EXPECT_EQ(disk->saveSenceName, "Level_2");
  EXPECT_EQ(eng::Vec3(disk->saveSencePos.x, disk->saveSencePos.y, disk->saveSencePos.z), *there);
  EXPECT_EQ(SenceManager::Instance()->GetPlayerPos("Level_3"), *back) << "the way back into the forest";

  // Cover, loading scene, the town: its script builds the hero where the door said.
  auto* scenes = &world->Service<eng::Scenes>();
  // Waits for the scene name and the hero together, because the town's script builds him and the
  // name alone would not prove he exists.
  ASSERT_TRUE(FramesUntil("", [&] { return scenes->current() == "Level_2" && world->FindObjectOfType<PlayerController>(); }, 1500));
  const eng::Vec3 at = world->FindObjectOfType<PlayerController>()->transform().position();
  EXPECT_FLOAT_EQ(at.x, there->x);
  // The height has a tolerance of 1 because he comes to rest on the floor; x must match the
  // marker.
  EXPECT_NEAR(at.y, there->y, 1.0f) << "on the floor at the marker";
}

}  // namespace
}  // namespace game::testing

// The level exit's save route and perfect pass, and the tunnel's petrol drum and TNT.
#include "level_fixture.h"

#include "engine/content/scenes.h"
#include "engine/core/yaml.h"
#include "mechanisms/exits/arrival.h"
#include "mechanisms/exits/go_door.h"
#include "mechanisms/exits/pass_recoder.h"
#include "mechanisms/petrol/gear_petrol.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/piece_petrols.h"
#include "services/sence_manager.h"

#include <algorithm>
#include <fstream>

#include <unistd.h>

namespace game::testing {
namespace {

// Counts how often an event is published. It derives from EventOwner because it is handed to
// Subscribe as the owner of its handler.
struct Counter : EventOwner {
  int n = 0;
  void Hit() { ++n; }
};

// Fixture for the walk-in exit. A test calls MakeDoor and runs two frames: the trigger already
// covers the hero, so the entry happens without moving him. Whatever must be in place at the exit,
// such as a recorder or a load callback, is therefore set up before MakeDoor.
class ExitTest : public LevelPieceTest {
 protected:
  /// A walk-in exit from Level_1 to Level_2 standing where the hero is.
  GoDoor* MakeDoor() {
    eng::GameObject* o = world->CreateObject("nextDoor");
    o->SetLayer(eng::Layers::Index("money"));
    auto* area = o->AddComponent<eng::BoxCollider2D>();
    // With the offset of half its height, the box reaches from the door's origin up to y 40 and 10
    // units to either side, so it stands on the ground line instead of being centred on it.
    area->size = {20, 40};
    area->offset = {0, 20};
    area->isTrigger = true;
    auto* door = o->AddComponent<GoDoor>();
    door->curSceneName = "Level_1";
    door->sceneName = "Level_2";
    door->arrival = "fromLevel1";      // Level_2's marker gives the next position
    door->backArrival = "fromLevel2";  // and the tunnel's the way back in
    return door;
  }
  // Reads the save back from disk, not from the data in memory, so it proves that a write took
  // place. No save at all and a save without a continue point both give an empty result.
  std::optional<std::string> DiskTarget() {
    auto disk = MemeryManager::Instance().GetDiskMemeryCountData();
    return disk ? disk->saveSenceName : std::nullopt;
  }
};

TEST_F(ExitTest, ExitWritesTheSaveBeforeTheLoad) {
  std::optional<std::string> savedWhenLoaded;
  // The disk is read inside the load callback, at the moment of the load. Reading it after the
  // frames would also pass if the save were written too late.
  world->Service<eng::Scenes>().OnLoaded([&](const std::string&) { savedWhenLoaded = DiskTarget(); });
  MakeDoor();
  Frames(2);
  ASSERT_TRUE(savedWhenLoaded.has_value()) << "a scene load followed the entry";
  EXPECT_EQ(*savedWhenLoaded, "Level_2") << "the continue point was on disk when the load came";
  auto disk = MemeryManager::Instance().GetDiskMemeryCountData();
  ASSERT_TRUE(disk);
  // Exactly one entry: the level is recorded, and not twice.
  EXPECT_EQ(std::count(disk->passedSence.begin(), disk->passedSence.end(), "Level_1"), 1);
  // The door holds only the marker's name; this position is looked up from Level_2's own scene.
  EXPECT_EQ(eng::Vec3(disk->saveSencePos.x, disk->saveSencePos.y, disk->saveSencePos.z), eng::Vec3(-573, -50, 0))
      << "where Level_2's arrival marker stands";
  EXPECT_TRUE(disk->perfectPassSence.empty()) << "no hurt counter: never a perfect pass";
  EXPECT_EQ(SenceManager::Instance()->travel(), (Destination{"Level_2", "fromLevel1", true}))
      << "the door's whole destination goes on to the next scene's placement";
  EXPECT_EQ(SenceManager::Instance()->GetPlayerPos("Level_1"), eng::Vec3(1306, -50, 0)) << "the tunnel's fromLevel2";
}

TEST_F(ExitTest, LeftUnhurtTheAwardComesFirstThenTheRoute) {
  world->CreateObject("passRecoder")->AddComponent<PassRecoder>();
  MakeDoor();
  Frames(2);
  auto tips = world->FindObjectsOfType<PassTip>();
  ASSERT_EQ(tips.size(), 1u);
  // The perfect pass is already recorded while the layer is open; only the save and the route wait
  // for it to close.
  EXPECT_EQ(Data().perfectPassSence, std::vector<std::string>{"Level_1"});
  EXPECT_EQ(Data().perfectPassNum, 1);
  EXPECT_FALSE(DiskTarget().has_value()) << "the route waits for the layer";
  tips.front()->CloseLayer();
  EXPECT_EQ(DiskTarget(), "Level_2");
  const auto* ammo = Data().playerBag->Find("2200");
  ASSERT_NE(ammo, nullptr);
  EXPECT_EQ(ammo->Qty.Get(), PassTip::kAwardRounds) << "without gun 22 the rounds stay uncapped";
  EXPECT_NE(Data().playerBag->Find("2300"), nullptr);
}

TEST_F(ExitTest, AHurtMeansNoAwardAndOwnedGunsAreCapped) {
  world->CreateObject("passRecoder")->AddComponent<PassRecoder>();
  // The recorder gets a frame before the hurt is published, and the door comes only afterwards, so
  // the hurt has to be remembered until the exit.
  Frames(1);
  EventService::Instance().GetEvent<PlayerHurtEvent>().Publish();
  MakeDoor();
  Frames(2);
  EXPECT_TRUE(world->FindObjectsOfType<PassTip>().empty());
  EXPECT_TRUE(Data().perfectPassSence.empty());
  // With no award layer to close, the route runs straight through and the save is on disk after
  // the same two frames.
  EXPECT_EQ(DiskTarget(), "Level_2");
}

TEST_F(ExitTest, TheAwardCapsTheAmmunitionOfAnOwnedGun) {
  Weapon_Gun gun = ConfigManager::Instance()->tables().FindGun(23);
  // Gun 23 is made an owned gun, with item 2300 as its ammunition; owning it is what brings the
  // cap in.
  Data().playerGuns.emplace().Set("23", gun);
  eng::GameObject* layer = world->CreateObject("PassTip");
  auto* tip = layer->AddComponent<PassTip>();
  tip->Init({});
  tip->ReceiveAward();
  const int cap = gun.Bullet_Num.Get();
  // Guards the test itself: were the cap not below the award, a capped and an uncapped result
  // could not be told apart.
  ASSERT_LT(cap, PassTip::kAwardRounds);
  EXPECT_EQ(Data().playerBag->Find("2300")->Qty.Get(), cap);
  // The cap applies in two places, the bag's item and the gun's own bullet count, and they have to
  // agree.
  EXPECT_EQ(Data().playerGuns->Find("23")->CurBulletNum.Get(), cap);
}

TEST_F(ExitTest, OutsideStoryModeNothingIsStored) {
  // Set before the door exists, so the entry already sees the mode. The door still names Level_2,
  // yet the travel goes to the start menu.
  world->CreateObject("GameManagers")->AddComponent<GameManager>()->isStory = false;
  MakeDoor();
  Frames(2);
  EXPECT_EQ(SenceManager::Instance()->travel().scene, "StartSence") << "back to the start menu";
  EXPECT_FALSE(DiskTarget().has_value());
  EXPECT_TRUE(Data().passedSence.empty());
}

TEST_F(ExitTest, TheCheckFailsExitsToAMissingSceneOrMarkerAndMarkersInTheAir) {
  // Named as the tunnel, whose file holds the marker "fromLevel2" that a way back may name.
  const eng::Value doc = eng::ParseYaml(R"(
- {name: floor, at: [0, -60], BoxCollider2D: {size: [600, 20]}}
- {name: onTheFloor, at: [0, -50], Arrival: {}}
- {name: inTheAir, at: [100, 40], Arrival: {}}
- {name: sound, GoDoor: {sceneName: Level_2, arrival: fromLevel1, backArrival: fromLevel2}}
- {name: toNoMarker, GoDoor: {sceneName: Level_2, arrival: nowhere}}
- {name: toNoScene, GoDoor: {sceneName: Level_99, arrival: fromLevel1}}
- {name: namesNone, GoDoor: {sceneName: Level_2}}
- {name: badWayBack, GoDoor: {sceneName: Level_2, arrival: fromLevel1, backArrival: gone}}
- {name: badWays, GoDoor: {sceneName: Level_2, arrival: fromLevel1, ways: [{cameIn: byNoMarker, sceneName: Level_99, arrival: fromLevel1}]}}
)", "tiny");
  std::vector<std::string> errors;
  ASSERT_TRUE(world->Service<eng::Scenes>().LoadDocument(doc, "Level_1", &errors)) << errors.front();
  const std::vector<std::string> problems = CheckArrivals(*world, "Level_1");
  // Counts the problems containing a phrase, so each fault has to be reported once under the right
  // object's name, whatever the order of the list.
  auto names = [&](const char* what) {
    return std::count_if(problems.begin(), problems.end(), [&](const std::string& p) { return p.find(what) != std::string::npos; });
  };
  // One each for toNoMarker, toNoScene, namesNone, badWayBack and inTheAir, and two for badWays,
  // whose extra way has both a bad scene and a bad entry marker. The total also shows that leaving
  // out backArrival is not a problem, as toNoMarker does without being reported for it.
  EXPECT_EQ(problems.size(), 7u);
  EXPECT_EQ(names("toNoMarker leads to a missing arrival marker 'nowhere'"), 1);
  EXPECT_EQ(names("toNoScene leads to a missing scene 'Level_99'"), 1);
  EXPECT_EQ(names("namesNone names no arrival marker"), 1);
  EXPECT_EQ(names("badWayBack comes back to a missing arrival marker 'gone'"), 1);
  EXPECT_EQ(names("inTheAir stands in no floor's reach"), 1);
  EXPECT_EQ(names("badWays leads to a missing scene 'Level_99'"), 1);
  EXPECT_EQ(names("badWays takes a way by a missing arrival marker 'byNoMarker'"), 1);
  EXPECT_EQ(names("sound"), 0);
  EXPECT_EQ(names("onTheFloor"), 0);
}

TEST_F(ExitTest, AScenesMarkersAreReadAfreshFromItsFileEachTimeItLoads) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("houndfall-markers-" + std::to_string(::getpid()));
  fs::create_directories(root / "scenes");
  auto write = [&](int x) {
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before Refresh looks at the folder. Opening it again replaces the earlier text.
    std::ofstream(root / "scenes/moved_gate.yaml") << "- {name: gate, at: [" << x << ", -40], Arrival: {}}\n";
    eng::Resources::Refresh();
  };
  // Kept so that the shared list of roots can be put back at the end, before the folder is
  // deleted.
  const std::vector<fs::path> roots = eng::Resources::roots();
  std::vector<fs::path> withFixture = roots;
  withFixture.insert(withFixture.begin(), root);
  eng::Resources::SetRoots(withFixture);
  SenceManager::Instance();  // it answers every load
  write(100);
  EXPECT_EQ(MarkerPosition("moved_gate", "gate"), eng::Vec3(100, -40, 0)) << "built on first ask";
  write(250);  // the file edited while the game runs
  EXPECT_EQ(MarkerPosition("moved_gate", "gate"), eng::Vec3(100, -40, 0)) << "named again: the index as built";
  std::vector<std::string> errors;
  // Loading the scene is what drops the remembered positions; the edit and the Refresh alone left
  // x at 100.
  ASSERT_TRUE(world->Service<eng::Scenes>().LoadNow("moved_gate", &errors)) << errors.front();
  EXPECT_EQ(MarkerPosition("moved_gate", "gate"), eng::Vec3(250, -40, 0)) << "loaded: the file it came from";
  eng::Resources::SetRoots(roots);
  fs::remove_all(root);
}

// Fixture for the drum and the charge. It builds a small Level_1 by hand: a TNT and a drum under
// GearScene, a wall under missionObjs and a hidden door, with counters on the blast and escape
// events.
class PetrolTest : public LevelPieceTest {
 protected:
  void SetUp() override {
    LevelPieceTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the set-up would go on with a half-built world.
    if (HasFatalFailure()) return;
    SetPc(true);
    eng::GameObject* script = world->CreateObject("Level_1");
    eng::GameObject* group = world->CreateObject("GearScene", script);
    eng::GameObject* tntObject = world->CreateObject("tnt", group);
    tntObject->transform().SetPosition(eng::Vec3(140, 0, 0));
    tnt = tntObject->AddComponent<GearTnt>();
    // The TNT is handed the door below but not this wall, so the wall's name and place in the tree
    // are all that links it to the blast. Keep both when changing the set-up.
    wall = world->CreateObject("bombWall", world->CreateObject("missionObjs", script));
    door = world->CreateObject("nextDoor", script);
    // Hidden at first, so that finding it active later proves the blast opened it.
    door->SetActive(false);
    tnt->nextDoor = door;
    eng::GameObject* drumObject = world->CreateObject("Petrol", group);
    drumObject->transform().SetPosition(eng::Vec3(100, 0, 0));
    drumObject->SetLayer(eng::Layers::Index("bulletWall"));
    auto* area = drumObject->AddComponent<eng::BoxCollider2D>();
    area->size = {16, 22};
    area->isTrigger = true;
    a = world->CreateObject("pointA", drumObject);
    b = world->CreateObject("pointB", drumObject);
    // The points are children of the drum but are placed in world coordinates. They are opposite
    // corners of the standing area, here x 300 to 360 and y -4 to 40.
    a->transform().SetPosition(eng::Vec3(300, -4, 0));  // Away from the hero at first.
    b->transform().SetPosition(eng::Vec3(360, 40, 0));
    drum = drumObject->AddComponent<GearPetrol>();
    drum->pointA = a;
    drum->pointB = b;
    // The drum is destroyed by its blast. This reference then turns false, while the plain pointer
    // must not be used any more.
    drumRef.Reset(drumObject);
    bus().GetEvent<GearPetrolEvent>().Subscribe(&blasts, &Counter::Hit);
    bus().GetEvent<EscapeHoleEvent>().Subscribe(&escapes, &Counter::Hit);
    Frames(1);
  }
  static EventService& bus() { return EventService::Instance(); }
  GearTnt* tnt = nullptr;
  GearPetrol* drum = nullptr;
  eng::Ref<eng::GameObject> drumRef, wall, door, a, b;
  Counter blasts, escapes;
};

TEST_F(PetrolTest, AShotCountsOnlyOnceThePlayerHasStoodInTheArea) {
  // Nobody has stood in the area yet, so this shot has to leave the drum, the event count and the
  // mission untouched.
  drum->Bomb();
  Frames(1);
  EXPECT_TRUE(drumRef) << "the drum stays";
  EXPECT_EQ(blasts.n, 0);
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(1).missionStatus, 0);

  // The test moves the area instead of the hero: x -30 to 30 now surrounds him, and one frame is
  // enough to set canShoot.
  a->transform().SetPosition(eng::Vec3(-30, -4, 0));
  b->transform().SetPosition(eng::Vec3(30, 40, 0));
  Frames(1);
  EXPECT_TRUE(drum->canShoot);
  a->transform().SetPosition(eng::Vec3(300, -4, 0));  // Leaving does not clear it.
  b->transform().SetPosition(eng::Vec3(360, 40, 0));
  Frames(1);
  EXPECT_TRUE(drum->canShoot);

  drum->Bomb();
  // The event, the mission, the wall and the door are checked without running a frame, so all of
  // them must change inside Bomb. Only the drum's removal is given a frame.
  EXPECT_EQ(blasts.n, 1);
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(1).missionStatus, 1);
  EXPECT_EQ(Data().curMissionId, 2);
  EXPECT_FALSE(wall->activeSelf()) << "the rubble wall is blown away";
  EXPECT_TRUE(door->activeSelf()) << "the way on opens";
  Frames(1);
  EXPECT_FALSE(drumRef) << "the drum is gone";
  const auto pieces = world->FindObjectsOfType<PiecePetrols>().size();
  EXPECT_GE(pieces, 1u);
  EXPECT_LE(pieces, 9u);
  // One frame after the blast the escape has not been published, which together with the next
  // check shows that it is delayed: 1.5 s is 90 frames, and 101 will have passed.
  EXPECT_EQ(escapes.n, 0);
  Frames(100);  // 1.5 s at 60 frames a second, and a little more.
  EXPECT_EQ(escapes.n, 1) << "the run to the station, 1.5 s later";
  // The charge outlives the drum and can be set off again directly; the count must stay at one.
  tnt->StartExplosion();
  EXPECT_EQ(blasts.n, 1) << "one charge, one blast";
}

}  // namespace
}  // namespace game::testing

// The laboratory defence in the shipped Level_5: its sides by mission time, its end by time, the
// fall of a machine (one mission-failed layer, and none outside main mission 11), and the award
// after the doctor's end talk. The mission clock is moved by setting its start back.
#include "level_scene_fixture.h"

#include "engine/core/world.h"
#include "mechanisms/hold/gear_open_bar.h"
#include "rooms/defence/guarded_object.h"
#include "rooms/defence/lab_defence_time.h"
#include "rooms/defence/lab_room_spawner.h"
#include "rooms/hub/gear_dr_w.h"
#include "services/mission_service.h"
#include "services/sound_manager.h"
#include "ui/game_over_layer.h"
#include "enemies/base_enemy.h"
#include "services/game_manager.h"
#include "player/base_player.h"
#include "shop/entrances/machine_shop_time.h"

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace game::testing {
namespace {

class LabDefenceTest : public LevelSceneTest {
 protected:
  LabRoomSpawner* Start(int mission = 11) {
    Mission(mission, 0);
    Load("Level_5");
    auto* defence = world->FindObjectOfType<LabRoomSpawner>();
    EXPECT_NE(defence, nullptr);
    if (!defence) return nullptr;
    EXPECT_FALSE(defence->upMachine->activeSelf()) << "hidden until the defence starts";
    defence->RestartMission();
    world->Step();
    return defence;
  }
  /// The mission clock at `seconds`, then one frame.
  void At(LabRoomSpawner& defence, double seconds) {
    defence.startTime = world->time().time - seconds;
    world->Step();
  }
  LabMachine& Machine(LabRoomSpawner& defence, bool up) {
    return *(up ? defence.upMachine : defence.downMachine)->GetComponent<LabMachine>();
  }
  int Count(int item) {
    const auto& bag = MemeryManager::Instance().memeryData.playerBag;
    const PlayerBagItemSave* entry = bag ? bag->Find(std::to_string(item)) : nullptr;
    return entry ? entry->Qty.Get() : 0;
  }
};

TEST_F(LabDefenceTest, TheSidesStartOnTheirTimesAndTheWordsShowOnce) {
  LabRoomSpawner* defence = Start();
  ASSERT_NE(defence, nullptr);
  auto* doctor = world->FindObjectOfType<GearDrW>();
  ASSERT_NE(doctor, nullptr);
  EXPECT_FALSE(doctor->openBar->gameObject().activeSelf()) << "no doctor while the defence runs";
  EXPECT_TRUE(doctor->animator->GetBool(GearDrW::kMendParameter));
  EXPECT_NE(world->FindObjectOfType<LabDefenceTime>(), nullptr);
  struct Case {
    double t;
    bool left, right, up;
  } cases[] = {{0.5, true, false, false}, {59.9, true, false, false}, {60.1, true, true, false},
               {179.9, true, true, false}, {180.1, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    At(*defence, c.t);
    EXPECT_EQ(defence->isStartLeft, c.left);
    EXPECT_EQ(defence->isStartRight, c.right);
    EXPECT_EQ(defence->isStartUp, c.up);
    EXPECT_EQ(defence->isShowWord, c.up) << "the words come with the upper side";
  }
  EXPECT_TRUE(defence->isStart);
  EXPECT_EQ(MissionService::StatusOf(11), 0);
}

// A step's list is the one of the time the step began: begun at 299 s it spawns from the first
// list even when its delay ends past 300 s. Under a game pause (the words, a dialogue) none comes.
TEST_F(LabDefenceTest, ALeftStepSpawnsFromTheListOfItsStartAndNothingUnderAPause) {
  LabRoomSpawner* defence = Start();
  ASSERT_NE(defence, nullptr);
  defence->StopAll();  // only the calls below spawn
  auto spawned = [&] {
    std::set<std::string> kinds;
    for (BaseEnemy* e : world->FindObjectsOfType<BaseEnemy>())
      if (e->gameObject().activeInHierarchy()) kinds.insert(e->type().name);
    return kinds;
  };
  for (BaseEnemy* e : world->FindObjectsOfType<BaseEnemy>()) world->Destroy(&e->gameObject());
  world->Step();
  struct Case {
    float begun;
    bool secondList;
  } cases[] = {{299, false}, {300, true}, {330, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.begun);
    for (BaseEnemy* e : world->FindObjectsOfType<BaseEnemy>()) world->Destroy(&e->gameObject());
    world->Step();
    for (int i = 0; i < 40; ++i) defence->BuilderEnemyLeft(c.begun);
    const std::set<std::string> kinds = spawned();
    ASSERT_FALSE(kinds.empty());
    const bool late = kinds.contains("DoctorEnemy") || kinds.contains("ExplodeEnemy");
    EXPECT_EQ(late, c.secondList);
    for (const std::string& kind : kinds)
      EXPECT_TRUE(kind == "PatientEnemy" || kind == "NurseEnemy" || c.secondList) << kind;
  }
  for (BaseEnemy* e : world->FindObjectsOfType<BaseEnemy>()) world->Destroy(&e->gameObject());
  world->Step();
  GameManager::Instance()->PauseGame();
  for (int i = 0; i < 10; ++i) {
    defence->BuilderEnemyLeft(10);
    defence->BuilderEnemyUp();
  }
  EXPECT_TRUE(spawned().empty()) << "nothing while the game is paused";
  GameManager::Instance()->ResumeGame();
}

TEST_F(LabDefenceTest, TheFirstFrameAfterTheTimeEndsItAndMovesTheChainOn) {
  LabRoomSpawner* defence = Start();
  ASSERT_NE(defence, nullptr);
  At(*defence, 359.9);
  EXPECT_TRUE(defence->isStart);
  At(*defence, 360.1);
  EXPECT_FALSE(defence->isStart);
  EXPECT_TRUE(defence->isOver);
  EXPECT_EQ(MissionService::StatusOf(11), 2);
  EXPECT_EQ(MissionService::CurrentId(), 12);
  EXPECT_FALSE(defence->upMachine->activeSelf());
  EXPECT_FALSE(defence->downMachine->activeSelf());
  EXPECT_EQ(SoundManager::Instance()->musicName(), "Sui_Dao_Bg");
  EXPECT_FALSE(world->FindObjectOfType<GearDrW>()->animator->GetBool(GearDrW::kMendParameter)) << "mending ends";
  world->Step();
  EXPECT_EQ(world->FindObjectOfType<LabDefenceTime>(), nullptr) << "the countdown removed";
  EXPECT_EQ(world->FindObjectOfType<GameOverLayer>(), nullptr);
}

// The win is stored as it comes: a hero who falls in the hall after it, to the walkers left there,
// goes back to the laboratory with main mission 12 current and no defence to fight again. A hero
// who falls before the time is up wins nothing, though the clock passes the end under the layer.
TEST_F(LabDefenceTest, AWinOutlastsADeathAfterItAndADeathBeforeItWinsNothing) {
  struct Case {
    bool diesAfterEnd;
    int mission;  // current once the game-over layer has gone back to the last save point
  } cases[] = {{true, 12}, {false, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.diesAfterEnd);
    NewWorld();
    Mission(11, 0);
    MemeryManager& memory = MemeryManager::Instance();
    memory.memeryData.saveSenceName = "Level_5";  // the laboratory door's store on the way in
    ASSERT_TRUE(memory.SaveMemeryData());
    Load("Level_5");
    Seconds(2);
    ReadThrough();  // the briefing, whose end starts the defence
    auto* defence = world->FindObjectOfType<LabRoomSpawner>();
    ASSERT_NE(defence, nullptr);
    ASSERT_TRUE(defence->isStart);
    At(*defence, 181);
    ReadThrough();  // the words with the upper side
    if (c.diesAfterEnd) {
      At(*defence, 360.1);
      ASSERT_TRUE(Talking()) << "the end talk";
      ReadThrough();
    } else {
      At(*defence, 359);
    }
    auto* hero = world->FindObjectOfType<BasePlayer>();
    ASSERT_NE(hero, nullptr);
    hero->BeAttack(100000);
    world->Step();
    auto* over = world->FindObjectOfType<GameOverLayer>();
    ASSERT_NE(over, nullptr);
    At(*defence, 361);  // the mission clock runs on under the layer
    world->Step();
    EXPECT_FALSE(Talking()) << "no end talk over the game-over layer";
    EXPECT_EQ(MissionService::CurrentId(), c.mission);
    const auto stored = memory.GetDiskMemeryCountData();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->curMissionId, c.mission);
    EXPECT_EQ(stored->saveSenceName, "Level_5");
    if (c.diesAfterEnd) {
      const float entryX = world->Find("Level_5")->FindChild("heroEntry")->transform().position().x;
      EXPECT_EQ(stored->saveSencePos.x, entryX) << "continued at the hall's entry";
    }
    over->ClickTryAgain();
    world->Step();
    EXPECT_EQ(MissionService::CurrentId(), c.mission);
    EXPECT_EQ(MissionService::StatusOf(11), c.mission == 12 ? 2 : 0);
    // Back in the laboratory: the defence's briefing only while it is still to be won.
    Load("Level_5");
    Seconds(2);
    EXPECT_EQ(Talking(), c.mission == 11);
    auto* again = world->FindObjectOfType<LabRoomSpawner>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->fadianshiDoor->activeSelf(), c.mission == 12) << "the power room's gate";
  }
}

TEST_F(LabDefenceTest, AFallenMachineStopsTheDefenceAndOpensOneLayerOnlyInItsMission) {
  struct Case {
    int mission;
    bool layer;
  } cases[] = {{11, true}, {12, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mission);
    NewWorld();
    LabRoomSpawner* defence = Start(c.mission);
    ASSERT_NE(defence, nullptr);
    LabMachine& up = Machine(*defence, true);
    up.BeAttack(up.hp - 10);
    EXPECT_TRUE(up.isGood);
    EXPECT_TRUE(defence->isStart);
    up.BeAttack(25);  // from 10 to -15: fallen, the bar empty
    EXPECT_FALSE(up.isGood);
    EXPECT_LE(up.hpBar->fillAmount(), 0.f);
    EXPECT_FALSE(defence->isStart);
    Machine(*defence, false).BeAttack(Machine(*defence, false).hp + 1);  // the second machine falls too
    world->Step();
    const auto layers = world->FindObjectsOfType<GameOverLayer>();
    ASSERT_EQ(layers.size(), c.layer ? 1u : 0u);
    if (c.layer) {
      EXPECT_TRUE(layers.front()->isMissionOver);
    }
    EXPECT_EQ(world->FindObjectOfType<LabDefenceTime>(), nullptr);
    // Time up after the fall ends nothing: the defence has stopped.
    At(*defence, 400);
    EXPECT_FALSE(defence->isOver);
    EXPECT_EQ(MissionService::StatusOf(c.mission), 0);
  }
}

// The briefing's end opens the vending machine for its ten seconds beside the started defence and
// gives the restock side mission; on a later visit, with the side mission already done, the machine
// opens again and the side mission stays done.
TEST_F(LabDefenceTest, TheBriefingOpensTheVendingMachineForTenSecondsAndTheRestockOnce) {
  for (const bool restocked : {false, true}) {
    SCOPED_TRACE(restocked);
    NewWorld();
    if (restocked) {
      MissionService::AcceptSide(25, MissionTip::Quiet);
      MissionService::CompleteSide(25, MissionTip::Quiet);
    }
    Mission(11, 0);
    Load("Level_5");
    Seconds(2);
    ASSERT_TRUE(Talking()) << "the briefing";
    eng::GameObject* shop = world->Find("Level_5")->FindChild("machineShop");
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->activeSelf()) << "shut while he is told";
    ReadThrough();
    auto* defence = world->FindObjectOfType<LabRoomSpawner>();
    ASSERT_NE(defence, nullptr);
    EXPECT_TRUE(defence->isStart);
    EXPECT_TRUE(shop->activeSelf());
    auto* countdown = shop->GetComponent<MachineShopTime>();
    ASSERT_NE(countdown, nullptr);
    ASSERT_NE(MissionService::Side(25), nullptr);
    EXPECT_EQ(MissionService::Side(25)->missionStatus, restocked ? 1 : 0);
    Seconds(4.5);
    EXPECT_NE(countdown->time->text.find("00:0"), std::string::npos) << countdown->time->text;
    Seconds(6.5);
    EXPECT_EQ(world->Find("Level_5")->FindChild("machineShop"), nullptr) << "gone after its ten seconds";
    EXPECT_TRUE(defence->isStart) << "the defence goes on";
  }
}

// The whole 360 s with the shipped sides, enemies and machines, the hero standing between the
// machines (his health kept up, so only the machines can lose). A guard that cuts down each enemy
// once it has stood at a machine for `lag` game seconds (a blow or two) stands for a player who goes
// from side to side; one twice as slow loses a machine late, and the left side left alone fells one
// within two minutes.
TEST_F(LabDefenceTest, AGuardedDefenceHoldsTheWholeTimeAndAnUnguardedOneFalls) {
  struct Case {
    float lag;           // game seconds an enemy stands at a machine before it falls; 0: nobody fights
    bool holds;
    double fallsBefore;  // mission seconds
  } cases[] = {{3, true, 0}, {6, true, 0}, {15, false, 300}, {0, false, 120}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lag);
    NewWorld();
    LabRoomSpawner* defence = Start();
    ASSERT_NE(defence, nullptr);
    auto* hero = world->FindObjectOfType<BasePlayer>();
    ASSERT_NE(hero, nullptr);
    const float betweenX = (defence->upMachine->transform().position().x +
                            defence->downMachine->transform().position().x) / 2;
    const float machinesX[] = {defence->upMachine->transform().position().x,
                               defence->downMachine->transform().position().x};
    std::map<const BaseEnemy*, float> striking;
    double fell = -1;
    int cut = 0, mostOut = 0;
    for (int frame = 0; frame < 365 * 60 && defence->isStart; ++frame) {
      int out = 0;
      const eng::Vec3 at = hero->transform().position();
      hero->transform().SetPosition(eng::Vec3(betweenX, at.y, at.z));
      hero->curHp = hero->hp;
      if (Talking()) ReadThrough();  // the words at 180 s
      for (BaseEnemy* e : world->FindObjectsOfType<BaseEnemy>()) {
        if (!e->gameObject().activeInHierarchy() || e->GetCurrentHealth() <= 0) {
          striking.erase(e);
          continue;
        }
        ++out;
        const float x = e->transform().position().x;
        const bool atMachine = std::abs(x - machinesX[0]) < 50 || std::abs(x - machinesX[1]) < 50;
        if (!atMachine || c.lag <= 0) continue;
        if ((striking[e] += 1.f / 60) >= c.lag) {
          e->BeAttack(1000, {x, e->transform().position().y}, 1, 1);
          striking.erase(e);
          ++cut;
        }
      }
      mostOut = std::max(mostOut, out);
      world->Step();
      const bool standing = Machine(*defence, true).isGood && Machine(*defence, false).isGood;
      if (fell < 0 && !defence->isOver && !standing) fell = defence->MissionTime();
    }
    // Each kind's pool holds at most maxEachEnemy out, so even nobody fighting leaves a hall a
    // player can clear after the end.
    EXPECT_LE(mostOut, defence->maxEachEnemy * 5) << "five kinds of enemy";
    if (c.holds) {
      EXPECT_LT(fell, 0) << "a machine fell at " << fell << " s";
      EXPECT_TRUE(defence->isOver);
      EXPECT_GT(cut, 60) << "enemies from three sides";
      EXPECT_EQ(MissionService::CurrentId(), 12);
    } else {
      EXPECT_GT(fell, 0);
      EXPECT_LT(fell, c.fallsBefore);
      EXPECT_FALSE(defence->isOver);
    }
  }
}

TEST_F(LabDefenceTest, TheAwardAddsFiveOfTwoItemsAndOpensThePowerRoomsGate) {
  Mission(12, 0);
  Load("Level_5");
  auto* defence = world->FindObjectOfType<LabRoomSpawner>();
  ASSERT_NE(defence, nullptr);
  MissionService::AddToBag(63, 2);
  defence->ShowDwAwardWord();
  EXPECT_EQ(Count(63), 7);
  EXPECT_EQ(Count(128), 5);
  EXPECT_TRUE(defence->fadianshiDoor->activeSelf());
  EXPECT_FALSE(defence->gameObject().FindChild("GearScene (1)")->activeSelf());
}

}  // namespace
}  // namespace game::testing

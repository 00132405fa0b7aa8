// The shipped Level_39 played through its script: the tunnel blast only after the beast is out,
// the side missions that exist keep their records without a tip, the survivor lowered only by a
// damaging hit below a third, a fight won with a second left, and the save route to the epilogue.
#include "bosses/final/plant_glass.h"
#include "bosses/final/sa_dan_boss.h"
#include "bosses/final/train_boss.h"
#include "levels/level39_spawner.h"

#include "../player/hero_fixture.h"
#include "engine/content/scenes.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/memery_manager.h"
#include "story/game_dialog.h"
#include "story/missions/sys_mission_tip.h"
#include "ui/game_over_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace game::testing {
namespace {

constexpr int kFps = 60;

class FinalArenaTest : public HeroWorld {
 protected:
  void Load() {
    std::vector<std::string> errors;
    ASSERT_TRUE(world->Service<eng::Scenes>().LoadNow("Level_39", &errors)) << (errors.empty() ? "" : errors.front());
    Step(2);
    glass = world->FindObjectOfType<PlantGlass>();
    ASSERT_NE(glass, nullptr);
  }
  /// Plays on, closing every dialogue as a reader would, until `done` holds or `seconds` pass.
  bool PlayUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < seconds * kFps; ++i) {
      if (done()) return true;
      if (GameDialog* box = GameDialog::share(); box && box->state() == GameDialog::State::Open) box->HideDialog();
      Step();
    }
    return done();
  }
  void Seconds(double s) { PlayUntil([] { return false; }, s); }
  void Side(int id, int status) { MemeryManager::Instance().UpdateSysMission(SysMission{id, status, 0, false, false}); }
  int SideStatus(int id) {
    const SysMission* sm = MemeryManager::Instance().GetSysMission(id);
    return sm ? sm->missionStatus : -1;
  }
  size_t Tips() const { return world->FindObjectsOfType<SysMissionTip>().size(); }
  eng::GameObject* Blast() const { return glass->bombPs.get(); }
  SaDanBoss* Villain() const { return world->FindObjectOfType<SaDanBoss>(); }
  /// Through the beast's fight (a bomb ends it) into the colour fight.
  void ToColourFight() {
    ASSERT_TRUE(PlayUntil([this] { return glass->stage() == PlantGlass::Stage::TrainFight && glass->alertHeard(); }, 20));
    Seconds(2.5);
    TrainBoss* beast = world->FindObjectOfType<TrainBoss>();
    ASSERT_NE(beast, nullptr);
    beast->BeBomb(5000);
    ASSERT_TRUE(PlayUntil([this] { return glass->stage() == PlantGlass::Stage::ColourFight; }, 30));
    ASSERT_NE(Villain(), nullptr);
    ASSERT_TRUE(Villain()->fighting());
  }
  /// A damaging hit of `a` from the floor that beats the villain's colour.
  void Hurt(SaDanBoss& v, float a) {
    v.colorPosType = (v.colorSelfType + 1) % 3;
    v.BeAttack(a, {0, 40}, 1, 0);
  }

  PlantGlass* glass = nullptr;
};

TEST_F(FinalArenaTest, AGunBringsTheTunnelDownOnlyOnceTheBeastIsOut) {
  Load();
  auto& alert = EventService::Instance().GetEvent<FireAlertEnemy>();
  alert.Publish();  // before step 7 nobody listens
  Seconds(2.2);
  ASSERT_NE(Blast(), nullptr);
  EXPECT_FALSE(Blast()->activeSelf());
  EXPECT_EQ(SideStatus(51), 0);  // taken on arrival in story mode
  ASSERT_TRUE(PlayUntil([this] { return glass->alertHeard(); }, 20));
  EXPECT_EQ(SideStatus(52), 0);
  ASSERT_TRUE(PlayUntil([this] { return glass->laser && glass->laser->activeSelf(); }, 6));
  EXPECT_EQ(SideStatus(51), 1);  // the beast fights
  alert.Publish();
  EXPECT_TRUE(Blast()->activeSelf());
  Seconds(1.8);
  ASSERT_NE(world->FindObjectOfType<BasePlayer>(), nullptr);
  Seconds(0.4);
  BasePlayer* hero = world->FindObjectOfType<BasePlayer>();
  EXPECT_TRUE(hero == nullptr || hero->curHp <= 0);
}

TEST_F(FinalArenaTest, SidesAlreadyRecordedKeepTheirStatusAndShowNoTip) {
  Side(51, 1);
  Side(52, 1);
  Side(53, 1);
  Load();
  ToColourFight();
  EXPECT_EQ(SideStatus(51), 1);
  EXPECT_EQ(SideStatus(52), 1);
  EXPECT_EQ(SideStatus(53), 1);
  EXPECT_EQ(Tips(), 0u);
}

TEST_F(FinalArenaTest, ABombKillAboveAThirdLowersNobody) {
  Load();
  ToColourFight();
  Villain()->BeBomb(5000);
  Seconds(3);
  EXPECT_EQ(glass->countdown(), nullptr);
  EXPECT_FALSE(glass->isTimeLimit);
  EXPECT_EQ(SideStatus(53), 1);
}

TEST_F(FinalArenaTest, WonWithASecondLeftTheCountdownGoesAndNoGameOverFollows) {
  Load();
  ToColourFight();
  SaDanBoss& v = *Villain();
  Hurt(v, 2100);  // 900 of 3000: Linda goes into the tank
  EXPECT_TRUE(v.survivorSent());
  ASSERT_TRUE(PlayUntil([this] { return glass->isTimeLimit; }, 5));
  ASSERT_NE(glass->countdown(), nullptr);
  Seconds(glass->allTime - 1);
  v.BeBomb(5000);
  Seconds(3);
  EXPECT_FALSE(glass->isTimeLimit);
  EXPECT_EQ(glass->countdown(), nullptr);
  EXPECT_EQ(world->FindObjectOfType<GameOverLayer>(), nullptr);
}

TEST_F(FinalArenaTest, TheStoryEndSavesTheContinuePointOnceAndLoadsTheEpilogue) {
  MemeryManager::Instance().memeryData.passedSence = {"Level_39"};
  Load();
  auto* level = world->FindObjectOfType<Level39Spawner>();
  ASSERT_NE(level, nullptr);
  level->CallChangeSence();
  Step(3);
  const MemeryData& data = MemeryManager::Instance().memeryData;
  EXPECT_EQ(data.saveSenceName.value_or(""), "Level_37");
  EXPECT_FLOAT_EQ(data.saveSencePos.x, -633);
  EXPECT_FLOAT_EQ(data.saveSencePos.y, -14);
  EXPECT_EQ(std::count(data.passedSence.begin(), data.passedSence.end(), "Level_39"), 1);
  EXPECT_EQ(world->Service<eng::Scenes>().current(), "Level_40");
}

}  // namespace
}  // namespace game::testing

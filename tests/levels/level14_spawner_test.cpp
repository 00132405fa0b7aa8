// The powder store (Level_14) in its shipped scene: the bomb's time as the HUD shows it, its
// real-time countdown through the pause layer and the panels' pause, the explosion sequence to the
// hero's death (a wire panel left open closed first), and the two wires acting on the level's own
// countdown.
#include "level_scene_fixture.h"

#include "engine/content/templates.h"
#include "engine/render/camera_follow.h"
#include "levels/level14_spawner.h"
#include "player/base_player.h"
#include "player/player_controller.h"
#include "puzzles/hosts/puzzle_host.h"
#include "services/game_manager.h"

#include <cmath>

namespace game::testing {
namespace {

class BombLevelTest : public LevelSceneTest {
 protected:
  // Puts the store at main mission 17/0 and keeps the script for HudText(). It returns null after
  // a failed lookup, so callers assert on it.
  Level14Spawner* LoadStore() {
    Mission(17, 0);
    Load("Level_14");
    // The store's enemies stay out of the bomb's business.
    if (eng::GameObject* store = world->Find("Store")) world->Destroy(store);
    script_ = world->FindObjectOfType<Level14Spawner>();
    EXPECT_NE(script_, nullptr);
    return script_;
  }
  // Rounding keeps a product that lands just under a whole number from losing a frame to the cast:
  // 0.2 s is 12 frames and 1.6 s is 96.
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60)), ""); }
  // Null stands both for no script and for no countdown text, so tests use it to check that the
  // text is absent.
  eng::GameObject* HudText() { return script_ ? script_->gearBombTime.get() : nullptr; }
  /// The wire panel, as the armed defuse switch makes it.
  GearRemoveBombPanel* OpenWires() {
    eng::GameObject* panel = world->Service<eng::Templates>().Instantiate("puzzles/GearRemoveBombPanel");
    Frames(1, "");
    return panel ? panel->GetComponent<GearRemoveBombPanel>() : nullptr;
  }
  // Also false when the hero is gone, so it is only of use while he lives.
  bool GamePaused() {
    auto* hero = world->FindObjectOfType<BasePlayer>();
    return hero && hero->gameObject().GetComponent<PlayerController>()->paused;
  }
  // Belongs to the world it was found in: after NewWorld(), call LoadStore() before HudText().
  Level14Spawner* script_ = nullptr;
};

TEST_F(BombLevelTest, TheTimeShowsMinutesAndSecondsRedOnEveryWholeMinute) {
  Level14Spawner* script = LoadStore();
  ASSERT_NE(script, nullptr);
  // Fractions are dropped, so 9.5 reads 00:09. Zero counts as a whole minute and is red. Minutes
  // may pass two digits: 6005 is 100 minutes and 5 seconds.
  const std::pair<float, const char*> cases[] = {
      {125, "02:05"}, {120, "<color=red>02:00</color>"}, {119, "01:59"}, {60, "<color=red>01:00</color>"},
      {9.5f, "00:09"}, {0, "<color=red>00:00</color>"}, {6005, "100:05"},
  };
  for (auto [left, shown] : cases) {
    script->totalTime = left;
    EXPECT_EQ(script->GetLeftTime(), shown) << left;
  }
}

TEST_F(BombLevelTest, TheCountdownWaitsForTheTrapThenRunsInRealSecondsThroughEveryPause) {
  Level14Spawner* script = LoadStore();
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->totalTime, 300) << "the scene's time";
  Seconds(2);
  EXPECT_FALSE(script->BombTimeRunning());
  EXPECT_EQ(HudText(), nullptr);
  EXPECT_EQ(script->totalTime, 300);

  // The half second makes the last step a short one: 0.5 has to end at 0 and not at -0.5.
  script->totalTime = 10.5f;
  script->StartGearBombTime();
  script->StartGearBombTime();  // a second start is no second countdown
  ASSERT_NE(HudText(), nullptr);
  EXPECT_EQ(HudText()->FindChild("text")->GetComponent<eng::ui::Text>()->text, "--:--") << "its own text at first";
  EXPECT_FLOAT_EQ(script->totalTime, 9.5f) << "the first second comes off at once";
  GameManager::Instance()->PauseGame();  // a panel's pause
  world->SetTimeScale(0);                // the pause layer's
  std::vector<float> seen{script->totalTime};
  // Ten more steps are due after the first, about 600 frames, so 660 leaves a second to spare.
  // Looking after every frame catches a skipped or doubled step.
  for (int frame = 0; frame < 11 * 60 && script->totalTime > 0; ++frame) {
    Frames(1, "");
    if (script->totalTime != seen.back()) seen.push_back(script->totalTime);
  }
  // Exact comparison works because halves have exact float values.
  const std::vector<float> expected{9.5f, 8.5f, 7.5f, 6.5f, 5.5f, 4.5f, 3.5f, 2.5f, 1.5f, 0.5f, 0};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(HudText()->FindChild("text")->GetComponent<eng::ui::Text>()->text, "<color=red>00:00</color>");
}

TEST_F(BombLevelTest, AtZeroTheCoverFallsOnTheBombItGoesOffAndTheHeroDies) {
  Level14Spawner* script = LoadStore();
  ASSERT_NE(script, nullptr);
  eng::Ref<BasePlayer> hero(world->FindObjectOfType<BasePlayer>());  // a dead hero's object goes
  ASSERT_TRUE(hero);
  GearRemoveBombPanel* wires = OpenWires();
  ASSERT_NE(wires, nullptr);
  eng::Ref<eng::GameObject> panel(&wires->gameObject());
  // The start takes one second off at once, so a time of 1 is at zero straight away and the waits
  // below count from there.
  script->totalTime = 1;
  script->StartGearBombTime();
  EXPECT_EQ(script->totalTime, 0);
  Seconds(0.9);
  EXPECT_TRUE(panel && panel->activeSelf()) << "not yet";
  Seconds(0.2);
  EXPECT_FALSE(panel && panel->activeSelf()) << "the open panel goes before the sequence";
  EXPECT_TRUE(GamePaused()) << "and the sequence pauses the game after it";
  EXPECT_FALSE(script->timeBomb->activeSelf());
  // About 2.7 s after zero: the camera has reached the bomb, which is still hidden. The next wait,
  // to about 4.2 s, has to take in the blast, and the last, to about 6.3 s, the death.
  Seconds(1.6);
  auto* follow = world->FindObjectOfType<eng::CameraFollow>();
  ASSERT_NE(follow, nullptr);
  EXPECT_TRUE(follow->IsCameraTarget(*script->timeBomb)) << "the camera on the bomb";
  EXPECT_FALSE(script->timeBomb->activeSelf());
  Seconds(1.5);
  EXPECT_TRUE(script->timeBomb->activeSelf()) << "the blast";
  ASSERT_TRUE(hero);
  EXPECT_GT(hero->curHp, 0);
  Seconds(2.1);
  EXPECT_TRUE(!hero || hero->curHp <= 0) << "killed two seconds after the blast";
}

TEST_F(BombLevelTest, TheBlueWireStopsTheBombForGoodAndTheRedOneSetsItOff) {
  for (bool blue : {true, false}) {
    SCOPED_TRACE(blue ? "blue" : "red");
    // The red wire's blast kills the hero, so each wire gets a world of its own.
    NewWorld();
    Level14Spawner* script = LoadStore();
    ASSERT_NE(script, nullptr);
    eng::Ref<BasePlayer> hero(world->FindObjectOfType<BasePlayer>());  // a dead hero's object goes
    script->StartGearBombTime();
    Seconds(3);
    GearRemoveBombPanel* wires = OpenWires();
    ASSERT_NE(wires, nullptr);
    // Read after OpenWires(), which runs a frame of its own while the countdown is still going.
    // Read earlier, it could miss a second taken off in that frame.
    const float left = script->totalTime;
    if (blue)
      wires->ClickBlueLine();
    else
      wires->ClickRedLine();
    // No frame runs between the click and these checks: either wire has to stop the countdown and
    // remove its text within the call itself.
    EXPECT_FALSE(script->BombTimeRunning());
    EXPECT_EQ(HudText(), nullptr) << "the HUD text goes with the countdown";
    // Far longer than the explosion sequence takes, so for blue a blast that was merely delayed
    // would show, and for red the death has come.
    Seconds(12);
    // Holds for red too: the blast is set off without the time being run down to zero.
    EXPECT_EQ(script->totalTime, left) << "the time left is kept";
    EXPECT_EQ(script->timeBomb->activeSelf(), !blue);
    EXPECT_EQ(!hero || hero->curHp <= 0, !blue);
  }
}

}  // namespace
}  // namespace game::testing

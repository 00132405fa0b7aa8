// The time trap and wire-cutting panels on their shipped templates, with a stand-in for the bomb
// level's countdown: the trap's tip by language, its button counted once and what it does to the
// two switches, its back; the red wire's race to zero at the steps it takes, the blue wire's
// frozen time and close, and a second cut changing nothing.
#include "puzzle_fixture.h"

#include "engine/platform/preferences.h"
#include "puzzles/hosts/puzzle_host.h"
#include "puzzles/panels/bomb_panels.h"

#include <vector>

namespace game::testing {
namespace {

/// The level's countdown as the panels see it; its time is set by the test.
class StandInBomb final : public eng::Component, public IBombCountdownLevel {
 public:
  static void Describe(eng::Type<StandInBomb>& type) { type.Implements<IBombCountdownLevel>(); }
  bool BombTimeRunning() const override { return running; }
  void StartGearBombTime() override {
    running = true;
    ++starts;
  }
  // Uses the panel's own formatter, so the level's text and the panel's have one form: 299 gives
  // "04:59".
  std::string GetLeftTime() const override { return GearRemoveBombPanel::GetStringTime(left); }
  void StopTimer() override {
    running = false;
    ++stops;
  }
  float BombTotalTime() const override { return left; }
  // Records the call and ends nothing, so a test can go on checking after the bomb goes off.
  void GameOverByTimeLimit() override { ++explosions; }

  bool running = false;
  float left = 300;
  int starts = 0, stops = 0, explosions = 0;
};

class BombPanelTest : public PuzzleWorld {
 protected:
  void SetUp() override {
    PuzzleWorld::SetUp();
    if (HasFatalFailure()) return;
    eng::Register<StandInBomb>();
    bomb = world->CreateObject("Level")->AddComponent<StandInBomb>();
    eng::Preferences::SetString("curLan", "cn");
  }
  // Builds a switch post from the shared template and adds the host `H` to it. The bar and the
  // panel path are wired by hand before any frame runs. `panel` is a pointer to member because
  // each host keeps its path in a field of a different name.
  template <class H>
  H* Switch(float x, eng::TemplatePath H::*panel, const char* path) {
    eng::GameObject* post = Make("puzzles/puzzleSwitch", {x, 0});
    auto* host = post->AddComponent<H>();
    host->openBar = post->FindChild("openBar")->GetComponent<GearOpenBar>();
    host->*panel = eng::TemplatePath{path};
    return host;
  }
  GearTimeTrapOnOff* Trap() {
    return Switch<GearTimeTrapOnOff>(0, &GearTimeTrapOnOff::gearTimeTrapPanelPreab, "puzzles/GearTimeTrapPanel");
  }
  /// The defuse switch, placed spent as the level places it.
  GearBombOnOff* Defuse() {
    auto* host = Switch<GearBombOnOff>(0, &GearBombOnOff::gearBombPanelPreab, "puzzles/GearRemoveBombPanel");
    host->isOpened = true;
    return host;
  }
  // Opens the wire panel with `left` seconds on a running countdown. Sets `running` directly, so
  // `starts` does not count it, and arms the switch by hand, which in play is the trap's doing.
  // Each call places a new post and points `defuse` at it. Gives null if the panel does not open
  // within 10 frames, so callers must check.
  GearRemoveBombPanel* Wires(float left) {
    bomb->left = left;
    bomb->running = true;
    defuse = Defuse();
    defuse->isOpened = false;
    Frames(2, "");
    defuse->openBar->StartOpen();
    // EXPECT, since a fatal ASSERT can stand only in a function returning void.
    EXPECT_TRUE(FramesUntil("", [&] { return defuse->gbpp.get() != nullptr; }, 10));
    return defuse->gbpp ? defuse->gbpp->GetComponent<GearRemoveBombPanel>() : nullptr;
  }
  StandInBomb* bomb = nullptr;
  GearBombOnOff* defuse = nullptr;
};

TEST_F(BombPanelTest, TheTrapsTipFollowsTheLanguageInAnyCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"EN", "Don't <color=red>click</color>"}, {"en", "Don't <color=red>click</color>"},
      {"tw", "不要<color=red>點</color>"},       {"cn", "不要<color=#ff6a6a>点</color>"},
  };
  // The language is set before each panel is made, and the old panel is destroyed before the next,
  // so no tip carries over.
  for (const auto& [lan, tip] : cases) {
    eng::Preferences::SetString("curLan", lan);
    eng::GameObject* o = Make("puzzles/GearTimeTrapPanel", {0, 0});
    Frames(1, "");
    EXPECT_EQ(o->GetComponent<GearTimeTrapPanel>()->showTip->text, tip) << lan;
    world->Destroy(o);
    Frames(1, "");
  }
}

TEST_F(BombPanelTest, TheTrapPressedTwiceStartsTheCountdownOnceSpendsItsSwitchAndArmsTheDefuse) {
  GearTimeTrapOnOff* trap = Trap();
  GearBombOnOff* defuseSwitch = Defuse();
  Frames(2, "");
  trap->openBar->StartOpen();
  ASSERT_TRUE(FramesUntil("", [&] { return trap->gttpl.get() != nullptr; }, 10));
  // A Ref of the test's own turns false when the panel destroys itself, which a raw pointer would
  // not show.
  eng::Ref<eng::GameObject> made = trap->gttpl;
  auto* panel = made->GetComponent<GearTimeTrapPanel>();
  EXPECT_TRUE(panel->btn_bomb->interactable) << "no countdown yet";
  EXPECT_TRUE(Paused());

  // All three calls come within one frame, so the second press must be refused at once, not on a
  // later update. The back after a press must leave the trap spent; without a press it re-arms it.
  panel->ClickBomb();
  panel->ClickBomb();
  panel->ClickBack();
  EXPECT_EQ(bomb->starts, 1);
  EXPECT_FALSE(panel->btn_bomb->interactable);
  EXPECT_TRUE(trap->isOpened) << "spent";
  EXPECT_FALSE(trap->openBar->bar->activeSelf());
  EXPECT_FALSE(defuseSwitch->isOpened) << "armed";
  EXPECT_TRUE(defuseSwitch->openBar->bar->activeSelf()) << "its bar shown, for a finger to hold";
  bomb->left = 299;
  // 0.9 s and then 1.1 s after the back: the two checks bracket the one-second shrink.
  Seconds(0.9);
  EXPECT_TRUE(made) << "shrinking";
  Seconds(0.2);
  EXPECT_FALSE(made) << "shrunk away in a second";
  EXPECT_FALSE(Paused());

  // Opened while the countdown runs, the trap cannot be pressed.
  eng::GameObject* again = Make("puzzles/GearTimeTrapPanel", {0, 0});
  Frames(1, "");
  EXPECT_FALSE(again->GetComponent<GearTimeTrapPanel>()->btn_bomb->interactable);
  Seconds(1.05);
  EXPECT_EQ(again->GetComponent<GearTimeTrapPanel>()->showTip->text, "04:59") << "the tip turns to the time left";
}

TEST_F(BombPanelTest, BackingOutOfTheTrapReArmsItAndLeavesTheDefuseSpent) {
  GearTimeTrapOnOff* trap = Trap();
  GearBombOnOff* defuseSwitch = Defuse();
  Frames(2, "");
  trap->openBar->StartOpen();
  ASSERT_TRUE(FramesUntil("", [&] { return trap->gttpl.get() != nullptr; }, 10));
  trap->gttpl->GetComponent<GearTimeTrapPanel>()->ClickBack();
  EXPECT_FALSE(trap->isOpened);
  EXPECT_TRUE(trap->openBar->bar->activeSelf());
  EXPECT_TRUE(defuseSwitch->isOpened);
  Seconds(1.1);
  EXPECT_FALSE(trap->gttpl);
  EXPECT_FALSE(Paused());
  EXPECT_EQ(bomb->starts, 0);
  trap->openBar->StartOpen();
  EXPECT_TRUE(FramesUntil("", [&] { return trap->gttpl.get() != nullptr; }, 10)) << "it opens again";
}

TEST_F(BombPanelTest, TheRedWireRacesTheTimeToZeroInItsStepsThenTheBombGoesOff) {
  struct Case {
    float left;
    std::vector<std::string> shown;
  };
  // The drops from 75 are 15 to reach 60, then tens to 30, then fives to 20, then ones: 6 texts
  // here and 21 from `from20` make 27.
  std::vector<std::string> from20, from75{"01:15", "01:00", "00:50", "00:40", "00:30", "00:25"};
  for (int s = 20; s >= 0; --s) from20.push_back(GearRemoveBombPanel::GetStringTime(static_cast<float>(s)));
  from75.insert(from75.end(), from20.begin(), from20.end());
  const Case cases[] = {
      {5, {"00:05", "00:04", "00:03", "00:02", "00:01", "00:00"}},
      {20, from20},  // 20 is not above 20: steps of 1 all the way
      {75, from75},  // 27 shown, 1.35 s in all
  };
  for (const Case& c : cases) {
    GearRemoveBombPanel* panel = Wires(c.left);
    ASSERT_NE(panel, nullptr);
    eng::Ref<eng::GameObject> made(&panel->gameObject());
    // The counters run on through all the cases in one world, so each case compares with its own
    // starting values.
    const int stopsBefore = bomb->stops, explosionsBefore = bomb->explosions;
    panel->ClickRedLine();
    panel->ClickBlueLine();  // a second cut: nothing
    EXPECT_EQ(bomb->stops, stopsBefore + 1) << c.left;
    EXPECT_FALSE(panel->btn_red_line->interactable);
    EXPECT_FALSE(panel->btn_blue_line->interactable);
    // Read before any frame runs, so the time at the cut is the first entry.
    std::vector<std::string> shown{panel->showTip->text};
    const double race = GearRemoveBombPanel::kShearSeconds + 0.05 * c.shown.size();
    // Each text lasts 0.05 s, 3 frames at 60 a second, so a look every frame catches them all. For
    // 5 s left, 6 texts add 18 frames to the shears' time. The 3 spare frames are 0.05 s, well
    // inside the 0.3 s before the explosion.
    for (int frame = 0; frame < std::lround(race * 60) + 3 && made; ++frame) {
      Frames(1, "");
      if (made && panel->showTip->text != shown.back()) shown.push_back(panel->showTip->text);
    }
    EXPECT_EQ(shown, c.shown) << c.left;
    // Holds whether the panel is hidden or already destroyed; `made` is tested first because a
    // dead Ref must not be followed.
    EXPECT_FALSE(made && made->activeSelf()) << "hidden at zero, " << c.left;
    EXPECT_EQ(bomb->explosions, explosionsBefore) << "the bomb waits 0.3 s";
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(defuse->isOpened) << "spent";
    Seconds(0.3);
    EXPECT_EQ(bomb->explosions, explosionsBefore + 1) << c.left;
    Seconds(0.5);
    EXPECT_FALSE(made);
  }
}

TEST_F(BombPanelTest, TheBlueWireFreezesTheTimeInYellowAndClosesAfterItsBlinksWithNoExplosion) {
  // The fraction is cut off, not rounded: 83.6 is 60 + 23.6 and shows "01:23".
  GearRemoveBombPanel* panel = Wires(83.6f);
  ASSERT_NE(panel, nullptr);
  eng::Ref<eng::GameObject> made(&panel->gameObject());
  panel->ClickBack();
  Seconds(1.05);
  EXPECT_TRUE(made && made->activeSelf()) << "back does not close it";
  EXPECT_EQ(panel->showTip->text, "01:23");
  panel->ClickBlueLine();
  EXPECT_EQ(bomb->stops, 1) << "the HUD countdown goes at once";
  bomb->left = 83.6f;
  EXPECT_TRUE(panel->shearObj->activeSelf());
  const eng::Vec3 shears = panel->shearObj->transform().localPosition();
  const eng::Vec3 wire = panel->btn_blue_line->transform().localPosition();
  EXPECT_LT(shears.x, wire.x);
  EXPECT_LT(shears.y, wire.y) << "on the blue wire's lower left";
  // The red wire is tried 0.1 s after the cut, while the shears are still at work; the text is
  // read at 0.25 s, just after their 0.2 s.
  Seconds(0.1);
  panel->ClickRedLine();
  Seconds(0.15);
  EXPECT_EQ(panel->showTip->text, "01:23") << "frozen";
  EXPECT_GT(panel->showTip->color.g, 0.8f) << "yellow";
  EXPECT_LT(panel->showTip->color.b, 0.2f);
  Seconds(2.35);  // 2.6 s after the cut
  EXPECT_TRUE(made && made->activeSelf());
  // Now 2.75 s after the cut, just past the 2.7 s at which it closes.
  Seconds(0.15);
  EXPECT_FALSE(made && made->activeSelf()) << "closed 0.2 + 2.5 s after the cut";
  EXPECT_TRUE(defuse->isOpened);
  EXPECT_FALSE(Paused());
  // Long enough for a red race let through by the second cut to end and explode: from 75 s that
  // takes 1.35 s of steps and 0.3 s of waiting.
  Seconds(2);
  EXPECT_EQ(bomb->explosions, 0);
  EXPECT_EQ(bomb->stops, 1);
}

}  // namespace
}  // namespace game::testing

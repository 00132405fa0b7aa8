// The route goals that work the UI by path: a click or a touch reaches the control as a pointer or
// a finger would, an expected text is read from a shown UI text, a dialogue is read on until its
// box goes, the saved game is looked into by path, a sprite's picture and the hero's place are
// read; all fail naming what is missing.
#include "engine/core/yaml.h"
#include "engine/render/view.h"
#include "engine/render/render_components.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/resources.h"
#include "engine/platform/data_folder.h"
#include "route.h"
#include "services/memery_manager.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

/// A dialogue box that goes after three presses of Space.
class ThreeLines final : public eng::Component {
 public:
  // Counts only frames in which Space went down, and the box hides itself when the count is
  // exactly 3. A test can set a negative start to keep the box open through many presses.
  int presses = 0;

 protected:
  void OnUpdate() override {
    // GetKeyDown reports the press itself, so a key held over several frames still counts as one
    // press.
    if (!world().input().GetKeyDown(eng::Key::Space)) return;
    if (++presses == 3) gameObject().SetActive(false);
  }
};

/// A pad a finger holds down: counts the fingers on it now, and how far the last one moved.
class HeldPad final : public eng::Component, public eng::ui::IPointerDownHandler, public eng::ui::IPointerUpHandler {
 public:
  // Goes up on each press and down on each lift, so it returns to 0 only when every finger that
  // landed here has been lifted.
  int fingers = 0;
  eng::Vec2 swipe{0, 0};  ///< Window pixels from press to lift.
  void OnPointerDown(const eng::ui::PointerEvent&) override { ++fingers; }
  void OnPointerUp(const eng::ui::PointerEvent& e) override {
    --fingers;
    // Lift point minus press point: a finger that lands at y 300 and lifts at y 200 leaves a swipe
    // of -100 in y.
    swipe = e.position - e.pressPosition;
  }
};

/// A hero who walks right while the right pad is held, and counts the frames he also fires.
class PadWalker final : public eng::Component {
 public:
  // Both pads belong to the world, not to the walker. The test must set them before the first
  // frame, since OnUpdate reads them without a null check.
  HeldPad* right = nullptr;
  HeldPad* fire = nullptr;
  int firingSteps = 0;

 protected:
  void OnUpdate() override {
    // Firing is counted only below this return, so a step counts only when both pads are held in
    // the same frame.
    if (right->fingers == 0) return;
    // Scaled by the frame time, so he covers 100 units a second at any frame rate: 40 units take
    // 0.4 s.
    transform().Translate(eng::Vec3(100 * static_cast<float>(world().time().deltaTime), 0, 0));
    if (fire->fingers > 0) ++firingSteps;
  }
};

// Builds a small menu in a world of its own: a button inside a panel, and a text label beside the
// panel. Each test plays short YAML routes against it and checks both the result and what the
// controls themselves recorded, so a route cannot pass merely by claiming a click.
class UiGoalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::ui::RegisterUiComponents();
    eng::RegisterRenderComponents();
    constexpr int kWindowW = 1136, kWindowH = 640;
    // Fixes the view at 1136 by 640 pixels, so that the places of the controls do not depend on a
    // real window.
    world.Service<eng::ui::UiSystem>().OverrideView(
        eng::View::Make({0, 0}, eng::View::kDefaultHalfHeight, kWindowW, kWindowH));
    eng::GameObject* canvas = world.CreateObject("Menu");
    canvas->AddComponent<eng::ui::Canvas>();
    canvas->AddComponent<eng::ui::CanvasScaler>();
    eng::GameObject* panel = world.CreateObject("panel", canvas);
    panel->AddComponent<eng::ui::RectTransform>()->SetSizeDelta({400, 300});
    button = world.CreateObject("button", panel);
    button->AddComponent<eng::ui::RectTransform>()->SetSizeDelta({200, 60});
    button->AddComponent<eng::ui::Image>();
    // The listener captures the fixture, and counts completed clicks rather than presses.
    button->AddComponent<eng::ui::Button>()->onClick.AddListener([this] { ++clicks; });
    eng::GameObject* label = world.CreateObject("label", canvas);
    auto* labelRect = label->AddComponent<eng::ui::RectTransform>();
    labelRect->SetSizeDelta({200, 40});
    labelRect->SetAnchoredPosition({0, 200});  // clear of the button, which it would cover
    label->AddComponent<eng::ui::Text>()->SetText("Kill zombies:12");
  }
  // Each call makes a new Runner over the same world, so what one route changed (the hero's place,
  // a hidden box, the click count) is still there for the next.
  RouteResult Play(const std::string& yaml) {
    Runner runner(world);
    return runner.Play(eng::ParseYaml(yaml, "route.yaml"), std::nullopt);
  }
  eng::World world;
  eng::GameObject* button = nullptr;
  int clicks = 0;
};

TEST_F(UiGoalsTest, AClickByPathPressesTheControlAndTextsAreRead) {
  // The expected text is only a part of the label's "Kill zombies:12"; a match anywhere in it is
  // enough.
  RouteResult r = Play("- click: Menu/panel/button\n- expect: {text: {Menu/label: \"zombies:12\"}}\n");
  EXPECT_TRUE(r.passed) << r.message;
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiGoalsTest, AHiddenControlOrAnotherTextFailsNamingIt) {
  button->SetActive(false);
  RouteResult hidden = Play("- click: Menu/panel/button\n");
  EXPECT_FALSE(hidden.passed);
  EXPECT_NE(hidden.message.find("no shown UI control 'Menu/panel/button'"), std::string::npos) << hidden.message;
  EXPECT_EQ(clicks, 0);
  // The label is still shown while the button is hidden, so this failure comes from the words and
  // not from a missing control.
  RouteResult other = Play("- expect: {text: {Menu/label: \"golds\"}}\n");
  EXPECT_FALSE(other.passed);
  EXPECT_NE(other.message.find("reads 'Kill zombies:12', without 'golds'"), std::string::npos) << other.message;
}

TEST_F(UiGoalsTest, ATouchByPathPressesTheControlAsAFingerWould) {
  // Covers both forms of the step, a bare path and a map with a hold time. The 0.2 s hold still
  // makes one click, hence two in all.
  RouteResult r = Play("- touch: Menu/panel/button\n- touch: {at: Menu/panel/button, seconds: 0.2}\n");
  EXPECT_TRUE(r.passed) << r.message;
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiGoalsTest, AWalkByTouchHoldsASecondFingerOnTheControlItNamesAndASwipeMovesByPixels) {
  auto pad = [&](const char* name, float x) {
    eng::GameObject* o = world.CreateObject(name, world.Find("Menu"));
    auto* rect = o->AddComponent<eng::ui::RectTransform>();
    rect->SetSizeDelta({100, 100});
    // The pads are 100 wide and their centres at least 150 apart, so no finger can land on two of
    // them.
    rect->SetAnchoredPosition({x, -220});
    o->AddComponent<eng::ui::Image>();
    return o->AddComponent<HeldPad>();
  };
  HeldPad* left = pad("left", -450);
  HeldPad* right = pad("right", -300);
  HeldPad* fire = pad("fire", 450);
  eng::GameObject* hero = world.CreateObject("hero");
  hero->SetTag("player");
  auto* walker = hero->AddComponent<PadWalker>();
  walker->right = right;
  walker->fire = fire;

  // The hero starts at x 0, so the walk needs the right pad. The wait runs further frames after
  // it, giving the lifts time to arrive before the finger counts are read.
  RouteResult r = Play("- walk_to: {x: 40, within: 3, left: Menu/left, right: Menu/right, touching: Menu/fire}\n- wait: 0.1\n");
  EXPECT_TRUE(r.passed) << r.message;
  EXPECT_NEAR(hero->transform().position().x, 40, 4);
  // Stopping within 3 of x 40 takes about 0.37 s at his speed, some 22 frames at 60 a second, so
  // the second finger must be down for nearly the whole walk.
  EXPECT_GT(walker->firingSteps, 20) << "the fire pad was held as he walked";
  EXPECT_EQ(fire->fingers, 0) << "and let go at the end";
  EXPECT_EQ(right->fingers + left->fingers, 0);

  // A swipe down on a control: lifted the given pixels from where it pressed.
  r = Play("- drag: {from: Menu/fire, by: [0, -100], touch: true}\n");
  EXPECT_TRUE(r.passed) << r.message;
  EXPECT_NEAR(fire->swipe.x, 0, 0.5f);
  EXPECT_NEAR(fire->swipe.y, -100, 0.5f);
  EXPECT_EQ(fire->fingers, 0);

  fire->gameObject().SetActive(false);
  r = Play("- walk_to: {x: 80, timeout: 0.5, left: Menu/left, right: Menu/right, touching: Menu/fire}\n");
  EXPECT_FALSE(r.passed);
  // The message is checked as well as the failure, because a walk that ran out of its 0.5 s would
  // fail too.
  EXPECT_NE(r.message.find("no shown touch button 'Menu/fire'"), std::string::npos) << r.message;
}

TEST_F(UiGoalsTest, ASpritesPictureAndTheHerosPlaceAreReadAndAMismatchIsNamed) {
  eng::GameObject* lampObject = world.CreateObject("lamp", world.CreateObject("Room"));
  auto* sprite = lampObject->AddComponent<eng::SpriteRenderer>();
  sprite->picture.path = "Images/Mechanisms/lamp_green";
  eng::GameObject* hero = world.CreateObject("hero");
  hero->SetTag("player");
  hero->transform().SetPosition(eng::Vec3(700, -560, 0));

  // The place asked for is 2 off in x and 3 off in y from where the hero stands, and still passes:
  // the check allows a small distance.
  RouteResult r = Play(
      "- expect: {picture: {Room/lamp: Images/Mechanisms/lamp_green}, player: {x: 702, y: -557}}\n");
  EXPECT_TRUE(r.passed) << r.message;
  r = Play("- expect: {picture: {Room/lamp: Images/Mechanisms/lamp_red}}\n");
  EXPECT_FALSE(r.passed);
  EXPECT_NE(r.message.find("shows 'Images/Mechanisms/lamp_green', not 'Images/Mechanisms/lamp_red'"),
            std::string::npos)
      << r.message;
  // Only y is given, so x is not compared; 360 units off is well beyond the allowance.
  r = Play("- expect: {player: {y: -200}}\n");
  EXPECT_FALSE(r.passed);
  EXPECT_NE(r.message.find("the hero's y is -560.0, not -200"), std::string::npos) << r.message;
  // The picture is unchanged and the same check passed above; hiding the lamp alone makes it fail.
  lampObject->SetActive(false);
  r = Play("- expect: {picture: {Room/lamp: Images/Mechanisms/lamp_green}}\n");
  EXPECT_FALSE(r.passed);
  EXPECT_NE(r.message.find("no shown sprite 'Room/lamp'"), std::string::npos) << r.message;
  r = Play("- expect: {player: {z: 1}}\n");
  EXPECT_NE(r.message.find("player cannot check 'z'"), std::string::npos) << r.message;
}

TEST_F(UiGoalsTest, ReadingPressesSpaceUntilTheBoxGoesAndFailsWhileItStays) {
  eng::GameObject* dialog = world.CreateObject("Dialog");
  auto* lines = world.CreateObject("box", dialog)->AddComponent<ThreeLines>();
  RouteResult r = Play("- read: {every: 0.1}\n");  // the box's default path is the game's
  EXPECT_FALSE(r.passed) << "no GameDialog/box was ever open";
  r = Play("- read: {box: Dialog/box, every: 0.1, within: 5}\n");
  EXPECT_TRUE(r.passed) << r.message;
  EXPECT_EQ(lines->presses, 3);
  // The third press hid the box, so it has to be shown again before it can be read a second time.
  lines->gameObject().SetActive(true);
  // From -100 the box needs 103 presses to go. One every 0.1 s for 1 s gives only about ten, so
  // the time runs out first.
  lines->presses = -100;
  r = Play("- read: {box: Dialog/box, every: 0.1, within: 1}\n");
  EXPECT_FALSE(r.passed);
  EXPECT_NE(r.message.find("the dialogue 'Dialog/box' is still open"), std::string::npos) << r.message;
}

TEST(SaveCheckTest, PathsIntoTheSavedGameMatchNameOrBoundAndMissingOnesAreNamed) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("save-check-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  eng::DataFolder::Set(dir);
  eng::Resources::SetRoots({std::filesystem::path(HOUNDFALL_SOURCE_DIR) / "content"});
  eng::World world;
  // A reference into the manager's single instance: the values set below are what the in-memory
  // checks read.
  game::MemeryData& data = game::MemeryManager::Instance().memeryData;
  data.curMissionId = 2;
  // The player part is optional and must be created before a path such as player/Gold can lead
  // anywhere.
  data.player.emplace().Gold.Set(3045);
  data.passedSence = {"Level_1"};
  // The last argument picks the source: false looks at the game in memory, true at the save on
  // disk.
  auto check = [](const std::string& yaml) { return SaveMismatch(eng::ParseYaml(yaml, "route.yaml"), false); };
  // A path steps through members by name and through lists by index. A value is matched as it
  // stands or, when it begins with a comparison, as a bound: 3045 meets ">= 3010".
  EXPECT_EQ(check("{curMissionId: 2, player/Gold: \">= 3010\", passedSence/0: Level_1}"), "");
  EXPECT_EQ(check("{player/Gold: \"<= 3000\"}"), "the saved game has player/Gold = 3045, not <= 3000");
  EXPECT_EQ(check("{curMissionId: 3}"), "the saved game has curMissionId = 2, not 3");
  // The list holds one entry, so index 1 does not exist and is reported as missing rather than as
  // a wrong value.
  EXPECT_EQ(check("{passedSence/1: Level_2}"), "the saved game has no 'passedSence/1'");
  EXPECT_EQ(check("{player/Gold: 3045}"), "");
  EXPECT_NE(SaveMismatch(eng::ParseYaml("{curMissionId: 2}", "route.yaml"), true), "") << "nothing written to disk yet";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace playtest

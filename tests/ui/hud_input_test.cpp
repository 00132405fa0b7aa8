// The HUD's input: the desktop key table with its early frame ends, the touch flags, the
// change-gun gate, crosshairs, the window openers and the developer's aids.
#include "engine/core/game_object.h"
#include "services/desktop_cursor.h"
#include "services/game_manager.h"
#include "ui/hud_interfaces.h"
#include "ui/pause_layer.h"
#include "ui/hud_hold_button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui_fixture.h"

#include <functional>

namespace game::testing {
namespace {
using eng::Key;
using Type = eng::InputEvent::Type;
using Commands = std::vector<std::string>;

/// A window opened from a test template: it keeps its close callback.
class TestWindow final : public eng::Component, public IHudWindow, public IBackpackWindow {
 public:
  static void Describe(eng::Type<TestWindow>&) {}
  void SetCallAction(std::function<void()> close) override { callAction = std::move(close); }
  void OpenOwnItems() override { ownItems = true; }
  std::function<void()> callAction;
  bool ownItems = false;
};

/// The fire widget's guide state.
class TestFireWidget final : public eng::Component, public IFireGuideWidget {
 public:
  static void Describe(eng::Type<TestFireWidget>&) {}
  int GuideFire() const override { return guideFire; }
  int guideFire = 0;
};

class HudInputTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    eng::Register<TestWindow>();
    eng::Register<TestFireWidget>();
  }
  /// A desktop HUD past its first frame, with nothing held.
  UIController& DesktopHud() {
    SetPc(true);
    UIController& c = MakeHud();
    Step();
    log.Take();
    return c;
  }
  UIController& TouchHud() {
    SetPc(false);
    UIController& c = MakeHud();
    Step();
    log.Take();
    return c;
  }
  void StoryMission(int id, int status) {
    GameManager* manager = world->CreateObject("managers")->AddComponent<GameManager>();
    manager->isStory = true;
    save().curMissionId = id;
    MainMission& m = MemeryManager::Instance().GetCurMainMission();
    m.missionId = id;
    m.missionStatus = status;
  }
};

TEST_F(HudInputTest, EachDesktopKeyPublishesItsCommandInTableOrder) {
  DesktopHud();
  struct Case {
    std::vector<Key> keys;
    Commands expected;
  };
  const Case cases[] = {
      {{}, {"Stop"}},
      {{Key::A}, {"MoveLeft", "MoveOutLeftLadder"}},
      {{Key::D}, {"MoveRight", "MoveOutRightLadder"}},
      {{Key::W, Key::S}, {"MoveUp", "MoveDown"}},
      {{Key::Tab}, {"Stop", "changeControl"}},
      {{Key::Q}, {"Stop", "ChangeGun"}},  // outside story mode the gate always passes
      {{Key::J}, {"Stop", "Fire"}},
      {{Key::F}, {"Stop", "RecoverHp"}},
      {{Key::K}, {"Stop", "Jump"}},
      {{Key::Space}, {"Stop", "Jump"}},
      {{Key::U}, {"Stop", "Bomb"}},
      {{Key::R}, {"Stop", "ChangeBullet"}},
      {{Key::R, Key::F, Key::A, Key::Tab}, {"MoveLeft", "MoveOutLeftLadder", "changeControl", "RecoverHp", "ChangeBullet"}},
  };
  for (const Case& c : cases) {
    for (Key k : c.keys) KeyDown(k);
    Step();
    EXPECT_EQ(log.Take(), c.expected) << "keys: " << c.keys.size();
    for (Key k : c.keys) KeyUp(k);
    Step();
    log.Take();
  }
}

TEST_F(HudInputTest, HoldingADuringAGuideEndsTheFrameBeforeAnyLaterKey) {
  UIController& c = DesktopHud();
  c.isGuiding = true;
  for (Key k : {Key::A, Key::W, Key::J, Key::Space, Key::U, Key::R}) KeyDown(k);
  Step();
  EXPECT_TRUE(log.Take().empty());
  KeyUp(Key::A);
  Step();  // W still held; jump is refused by the guide, which ends the frame there too
  EXPECT_EQ(log.Take(), (Commands{"MoveUp", "Fire"}));
}

TEST_F(HudInputTest, QOnStoryMissionOneBlocksTheLaterKeysButNotTheMovesBeforeIt) {
  DesktopHud();
  StoryMission(1, 0);
  for (Key k : {Key::A, Key::Q, Key::J, Key::F, Key::K, Key::U, Key::R}) KeyDown(k);
  Step();
  EXPECT_EQ(log.Take(), (Commands{"MoveLeft", "MoveOutLeftLadder"}));

  struct Gate {
    int mission, status;
    bool passes;
  };
  for (Gate g : {Gate{1, 2, false}, Gate{2, 1, false}, Gate{2, 2, true}, Gate{3, 0, true}}) {
    save().curMissionId = g.mission;
    MainMission& m = MemeryManager::Instance().GetCurMainMission();
    m.missionStatus = g.status;
    KeyUp(Key::Q);
    Step();
    log.Take();
    KeyDown(Key::Q);
    Step();
    const Commands got = log.Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "ChangeGun"), g.passes ? 1 : 0) << g.mission << "/" << g.status;
  }
}

TEST_F(HudInputTest, TheRightButtonBombsEveryFrameWhileUBombsOncePerPress) {
  DesktopHud();
  Mouse(Type::MouseDown, 1);
  Step(kFps);
  Commands got = log.Take();
  EXPECT_EQ(std::count(got.begin(), got.end(), "Bomb"), kFps);
  Mouse(Type::MouseUp, 1);
  KeyDown(Key::U);
  Step(kFps);
  got = log.Take();
  EXPECT_EQ(std::count(got.begin(), got.end(), "Bomb"), 1);
}

TEST_F(HudInputTest, KeysAreStillReadWhileTimeStandsStill) {
  DesktopHud();
  world->SetTimeScale(0);  // an item-collected pop-up over a shown HUD
  KeyDown(Key::K);
  Step();
  EXPECT_EQ(log.Take(), (Commands{"Stop", "Jump"}));
}

TEST_F(HudInputTest, APausedHudPublishesNothing) {
  UIController& c = DesktopHud();
  c.OnPauseGame();
  KeyDown(Key::K);
  Step();
  EXPECT_TRUE(log.Take().empty());
  c.OnResumeGame();
  Step();
  EXPECT_EQ(log.Take(), (Commands{"Stop"}));
}

TEST_F(HudInputTest, TheMouseFiresOnlyOffTheUiAndSwitchesTheCrosshairs) {
  DesktopHud();
  const eng::Vec2 open{568, 320};  // the middle of the 1136 x 640 window
  const eng::Vec2 pause = ScreenCentre(*Child("btn_pause_pc"));
  DesktopCursor& cursor = DesktopCursor::Of(*world);
  Mouse(Type::MouseMove, 0, open);
  Step();
  EXPECT_EQ(cursor.shown(), "Images/UI/crosshair");
  Mouse(Type::MouseDown, 0, open);
  Step();
  EXPECT_EQ(log.Take(), (Commands{"Stop", "Stop", "Fire"}));
  EXPECT_EQ(cursor.shown(), "Images/UI/crosshair_red");
  // A hold that began on the world keeps firing as the pointer crosses a control; over it the
  // cursor is left as it was.
  Mouse(Type::MouseMove, 0, pause);
  Step();
  Commands got = log.Take();
  EXPECT_EQ(std::count(got.begin(), got.end(), "Fire"), 1);
  EXPECT_EQ(cursor.shown(), "Images/UI/crosshair_red");
  Mouse(Type::MouseMove, 0, open);
  Mouse(Type::MouseUp, 0, open);
  Step();
  EXPECT_EQ(cursor.shown(), "Images/UI/crosshair");
}

TEST_F(HudInputTest, JFiresWithThePointerOnEachControlAndAPressOnAControlDoesNot) {
  DesktopHud();
  const eng::Vec2 open{568, 320};
  auto fires = [](const Commands& got) { return std::count(got.begin(), got.end(), "Fire"); };
  for (const char* control : {"btn_pause_pc", "btn_mission", "btn_bag"}) {
    SCOPED_TRACE(control);
    const eng::Vec2 on = ScreenCentre(*Child(control));
    Mouse(Type::MouseMove, 0, on);
    Step();
    ASSERT_TRUE(world->Service<eng::ui::UiSystem>().IsPointerOverUi());
    KeyDown(Key::J);
    Step(3);
    EXPECT_EQ(fires(log.Take()), 3);  // a keyboard player shoots wherever the mouse rests
    KeyUp(Key::J);
    Step();
    log.Take();
    // The left button pressed on the control works it, and fires nothing while held, even once
    // the pointer leaves the control.
    Mouse(Type::MouseDown, 0, on);
    Step(2);
    Mouse(Type::MouseMove, 0, open);
    Step(2);
    EXPECT_EQ(fires(log.Take()), 0);
    Mouse(Type::MouseUp, 0, open);
    Step();
    log.Take();
    // The next press off the controls fires again.
    Mouse(Type::MouseDown, 0, open);
    Step();
    EXPECT_EQ(fires(log.Take()), 1);
    Mouse(Type::MouseUp, 0, open);
    Step();
    log.Take();
  }
}

TEST_F(HudInputTest, AClickHeldOnAHandIconIsTheHeldUseKeyOnTheDesktopOnly) {
  // A hand icon on a screen canvas of its own, as a door's or a crate's stands over the world.
  eng::GameObject* canvas = world->CreateObject("hand canvas");
  canvas->AddComponent<eng::ui::Canvas>();
  canvas->AddComponent<eng::ui::RectTransform>();
  eng::GameObject* hand = world->CreateObject("hand", canvas);
  hand->AddComponent<eng::ui::RectTransform>()->SetSizeDelta({80, 80});
  hand->AddComponent<eng::ui::Image>();
  hand->AddComponent<UseKeyClick>();
  Step();
  const eng::Vec2 on = ScreenCentre(*hand);
  eng::Input& input = world->input();
  for (const bool pc : {true, false}) {
    SCOPED_TRACE(pc ? "desktop" : "touch");
    SetPc(pc);
    Mouse(Type::MouseMove, 0, on);
    Mouse(Type::MouseDown, 0, on);
    Step();  // the press is routed
    Step();  // the key it queued goes down
    EXPECT_EQ(input.GetKeyDown(Key::E), pc);
    Step(5);
    EXPECT_EQ(input.GetKey(Key::E), pc) << "held as long as the click";
    Mouse(Type::MouseUp, 0, on);
    Step();
    Step();
    EXPECT_FALSE(input.GetKey(Key::E));
    // Let go when the icon goes away under a held click (the door it stood at opened).
    Mouse(Type::MouseDown, 0, on);
    Step(2);
    hand->SetActive(false);
    Step(2);
    EXPECT_FALSE(input.GetKey(Key::E));
    Mouse(Type::MouseUp, 0, on);
    hand->SetActive(true);
    Step(2);
  }
}

TEST_F(HudInputTest, EscOpensThePauseLayerAndEscClosesIt) {
  DesktopHud();
  KeyDown(Key::Escape);
  Step();
  KeyUp(Key::Escape);
  Step();
  EXPECT_EQ(world->timeScale(), 0);
  ASSERT_NE(world->FindObjectOfType<PauseLayer>(), nullptr);
  EXPECT_FALSE(hud->activeSelf());
  // Esc on the control help closes the help first, the layer on the next press.
  world->FindObjectOfType<PauseLayer>()->ShowPcTip();
  KeyDown(Key::Escape);
  Step();
  KeyUp(Key::Escape);
  Step();
  ASSERT_NE(world->FindObjectOfType<PauseLayer>(), nullptr);
  EXPECT_FALSE(world->FindObjectOfType<PauseLayer>()->pcHelpPanel->activeSelf());
  KeyDown(Key::Escape);
  Step();
  KeyUp(Key::Escape);
  Step();
  EXPECT_EQ(world->FindObjectOfType<PauseLayer>(), nullptr);
  EXPECT_EQ(world->timeScale(), 1);
  EXPECT_TRUE(hud->activeSelf());
}

TEST_F(HudInputTest, TouchUpClearsRightAndNothingHeldIsStop) {
  UIController& c = TouchHud();
  c.MoveRight();
  Step();
  EXPECT_EQ(log.Take(), (Commands{"MoveRight", "MoveOutRightLadder"}));
  c.MoveUp();
  Step();
  EXPECT_EQ(log.Take(), (Commands{"MoveUp"}));
  c.StopMoveRight();
  Step();
  EXPECT_EQ(log.Take(), (Commands{"MoveUp"}));
  c.StopMoveUp();
  Step();
  EXPECT_EQ(log.Take(), (Commands{"Stop"}));
  c.Fire();
  Step(2);
  EXPECT_EQ(log.Take(), (Commands{"Fire", "Stop", "Fire", "Stop"}));
}

TEST_F(HudInputTest, AFingerOnThePadsRightArrowWalksRightUntilItLifts) {
  TouchHud();
  eng::GameObject* right = hud->FindChild("方向键控制/Btn_right");
  ASSERT_NE(right, nullptr);
  const eng::Vec2 at = ScreenCentre(*right);
  Touch(Type::TouchDown, at);
  Step(3);
  Commands got = log.Take();
  EXPECT_EQ(std::count(got.begin(), got.end(), "MoveRight"), 3);
  Touch(Type::TouchUp, at);
  Step(2);
  EXPECT_EQ(log.Take().back(), "Stop");
}

TEST_F(HudInputTest, HidingTheHudClearsWhatWasHeld) {
  UIController& c = TouchHud();
  c.MoveLeft();
  c.Fire();
  Step();
  log.Take();
  hud->SetActive(false);
  Step();
  EXPECT_TRUE(log.Take().empty());
  hud->SetActive(true);
  Step();
  EXPECT_EQ(log.Take(), (Commands{"Stop"}));
}

TEST_F(HudInputTest, GuidesRefuseTheGatedTouchOperations) {
  UIController& c = TouchHud();
  c.isGuiding = true;
  c.MoveLeft();
  c.MoveRight();
  c.Fire();
  c.Jump();
  c.Bobm();
  Step();
  EXPECT_EQ(log.Take(), (Commands{"Stop"}));
  c.MoveDown();  // not gated
  Step();
  EXPECT_EQ(log.Take(), (Commands{"MoveDown"}));
}

TEST_F(HudInputTest, ChangeGunFollowsTheFireWidgetsGuideBeforeTheMission) {
  UIController& c = TouchHud();
  StoryMission(1, 0);
  auto* widget = Child("btn_fire")->AddComponent<TestFireWidget>();
  struct Case {
    int guideFire;
    bool passes;
  };
  for (Case k : {Case{0, false}, Case{1, false}, Case{2, true}}) {
    widget->guideFire = k.guideFire;
    c.ChangeGun();
    EXPECT_EQ(log.Take(), k.passes ? Commands{"ChangeGun"} : Commands{}) << k.guideFire;
  }
  save().curMissionId = 3;
  MemeryManager::Instance().GetCurMainMission().missionId = 3;
  widget->guideFire = 1;
  c.ChangeGun();
  EXPECT_TRUE(log.Take().empty());  // the fire guide refuses even where the mission allows
}

TEST_F(HudInputTest, TheTouchButtonsFollowWhoIsControlled) {
  UIController& c = TouchHud();
  (void)c;
  auto* player = world->CreateObject("player")->AddComponent<FakeHudPlayer>();
  Step();
  EXPECT_TRUE(Child("btn_change")->activeSelf());  // Init hid it; the sync shows it again
  // The switch shows whom it hands over to, in pictures of its own (never the hand of "use").
  auto switchPicture = [&] { return Child("btn_change")->GetComponent<eng::ui::Image>()->sprite.path; };
  EXPECT_EQ(switchPicture(), "Images/UI/btn_dog");
  player->player = false;
  Step();
  for (const char* b : {"btn_bomb", "btn_bullet", "btn_jijiu"}) EXPECT_FALSE(Child(b)->activeSelf()) << b;
  EXPECT_EQ(switchPicture(), "Images/UI/btn_hero");
  player->player = true;
  player->noChange = true;
  Step();
  for (const char* b : {"btn_bomb", "btn_bullet", "btn_jijiu"}) EXPECT_TRUE(Child(b)->activeSelf()) << b;
  EXPECT_FALSE(Child("btn_change")->activeSelf());
}

TEST_F(HudInputTest, TheDesktopHidesTheTouchControlsAndShowsItsPause) {
  DesktopHud();
  for (const char* b : {"btn_jump", "btn_fire", "btn_set", "btn_bomb", "btn_bullet", "btn_jijiu", "btn_change", "方向键控制"})
    EXPECT_FALSE(Child(b)->activeSelf()) << b;
  EXPECT_TRUE(Child("btn_pause_pc")->activeSelf());
}

TEST_F(HudInputTest, DeveloperAidsAnswerOnlyWithTheDeveloperSetting) {
  UIController& c = DesktopHud();
  auto* player = world->CreateObject("player")->AddComponent<FakeHudPlayer>();
  KeyDown(Key::Num0);
  Step();
  c.DebugTime();
  EXPECT_FALSE(player->isDebug);
  EXPECT_EQ(world->timeScale(), 1);

  GameSettings::Current().developer = true;
  KeyUp(Key::Num0);
  Step();
  KeyDown(Key::Num0);
  Step();
  EXPECT_TRUE(player->isDebug);
  const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.2f};
  for (float e : expected) {
    c.DebugTime();
    EXPECT_FLOAT_EQ(world->timeScale(), e);
  }
  EXPECT_EQ(Child("debug")->GetComponent<eng::ui::Text>()->text, "调试速度:0.2");
  world->SetTimeScale(0);
  c.DebugTime();
  EXPECT_FLOAT_EQ(world->timeScale(), 0.2f);
}

TEST_F(HudInputTest, TheShippedHudsPauseButtonOpensThePauseLayerAndStopsTime) {
  UIController& c = TouchHud();
  c.PauseClick();
  EXPECT_EQ(world->timeScale(), 0);
  Step();
  ASSERT_NE(world->FindObjectOfType<PauseLayer>(), nullptr);
  EXPECT_EQ(world->Find("MainUI"), nullptr);  // hidden while the layer is open
}

TEST_F(HudInputTest, OpenersStopTimeAndTheWindowsCloseStartsItAgain) {
  SetPc(false);
  auto& c = *world->Service<eng::Templates>().Instantiate("tests/hudWithWindows")->GetComponent<UIController>();
  Step();
  auto windows = [&] { return world->FindObjectsOfType<TestWindow>(); };
  c.PauseClick();
  ASSERT_EQ(windows().size(), 1u);
  EXPECT_EQ(world->timeScale(), 0);
  windows().back()->callAction();
  EXPECT_EQ(world->timeScale(), 1);

  c._guideWay = UIController::GuideWay::GuidStatus;
  c.OpenBackPack();
  c._guideWay = UIController::GuideWay::None;
  c.guideType = 3;
  c.OpenBackPack();
  EXPECT_EQ(windows().size(), 1u);  // both refused
  c.guideType = 0;
  c.OpenBackPack();
  ASSERT_EQ(windows().size(), 2u);
  EXPECT_TRUE(windows().back()->ownItems);
  EXPECT_EQ(world->timeScale(), 0);
  c.CloseBackPack();
  EXPECT_EQ(world->timeScale(), 1);

  c._guideWay = UIController::GuideWay::GuideFireBomb;  // the window opens, time runs on
  c.OpenMission();
  EXPECT_EQ(windows().size(), 3u);
  EXPECT_EQ(world->timeScale(), 1);
  c.guideType = 2;  // the backpack finger keeps the mission window shut
  c.OpenMission();
  EXPECT_EQ(windows().size(), 3u);
}

}  // namespace
}  // namespace game::testing

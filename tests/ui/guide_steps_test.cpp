// The tutorial steps on the real HUD: the fire step with frozen enemies and the reload finger,
// the move step and the door arrow against the view's x, the change-gun step, the fire-bomb and
// bomb steps, and the button fingers that keep the other window shut.
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/render/view.h"
#include "engine/ui/rect_transform.h"
#include "player/i_enemy.h"
#include "services/game_pause.h"
#include "touch_fixture.h"
#include "ui/guides/guide_blink.h"
#include "ui/guides/guide_interfaces.h"
#include "ui/guides/guide_tip.h"
#include "ui/hud_interfaces.h"
#include "ui/tip_canvas.h"
#include "ui/touch/ui_fire_and_change.h"
#include "engine/platform/preferences.h"

#include <functional>

namespace game::testing {
namespace {
using Way = UIController::GuideWay;

/// An enemy as the guides see it: it can be counted and frozen.
class GuideTestEnemy final : public GamePause, public HitOnlyTarget {
 public:
  static void Describe(eng::Type<GuideTestEnemy>& type) { type.Base<GamePause>(); }
  void BeAttack(float, eng::Vec2, float, int) override {}
  float GetCurrentHealth() override { return 1; }  // alive
};

/// The level scripts' side: the run dialogue (closed at once) and the shop door.
class GuideTestScript final : public eng::Component, public IGuideRunDialog, public IGuideShopDoorOwner {
 public:
  static void Describe(eng::Type<GuideTestScript>&) {}
  void ShowGuideRun(std::function<void()> onClosed) override {
    ++runDialogs;
    // Runs the callback before returning, so whatever the HUD starts on closing has already begun
    // when `ShowGuideRun` ends. A test can check the count and the following step after the same
    // `Step`.
    onClosed();
  }
  int runDialogs = 0;
};

/// The mission and backpack windows, remembering what the finger guides told them.
class GuideTestWindow final : public eng::Component,
                              public IHudWindow,
                              public IGuideMissionWindow,
                              public IGuideBackpackWindow {
 public:
  static void Describe(eng::Type<GuideTestWindow>&) {}
  void SetCallAction(std::function<void()>) override {}
  void SetShowGuideMission(int guide) override { showGuideMission = guide; }
  void SetGuideType(int guide) override { guideType = guide; }
  int showGuideMission = 0, guideType = 0;
};

class GuideTest : public TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    eng::Register<GuideTestEnemy>();
    eng::Register<GuideTestScript>();
    eng::Register<GuideTestWindow>();
  }
  // The world owns the enemies. The pointers are good only until the object is destroyed and a
  // step has run.
  std::vector<GuideTestEnemy*> Enemies(int n) {
    std::vector<GuideTestEnemy*> out;
    for (int i = 0; i < n; ++i) out.push_back(world->CreateObject("enemy")->AddComponent<GuideTestEnemy>());
    return out;
  }
  // Builds the path `map/GearShopDoor` under the object that carries the script. The door starts
  // inactive, so finding it active later proves that a guide opened it.
  GuideTestScript& Script() {
    eng::GameObject* level = world->CreateObject("Level");
    eng::GameObject* map = world->CreateObject("map", level);
    world->CreateObject("GearShopDoor", map)->SetActive(false);
    return *level->AddComponent<GuideTestScript>();
  }
  /// The blinking copy laid over a control, if any.
  /// The child made from a template (its name begins with the template's).
  eng::GameObject* Made(const std::string& name) {
    // `rfind(name, 0) == 0` is a prefix test: it looks for a match at position 0 only. An object
    // already marked for destruction is passed over.
    for (auto& child : hud->children())
      if (child->name().rfind(name, 0) == 0 && !child->isDestroyPending()) return child.get();
    return nullptr;
  }
  // Knows the copy by its `GuideBlink` and looks at direct children only. Unlike `Made` it does
  // not pass over a child waiting to be destroyed, so tests run a `Step` before they expect null.
  eng::GameObject* CopyOver(const char* control) {
    for (auto& child : Child(control)->children())
      if (child->GetComponent<GuideBlink>()) return child.get();
    return nullptr;
  }
  // The step after the override lets the guides see the new view before the caller checks
  // anything.
  void ViewAtX(float x) {
    world->Service<eng::ui::UiSystem>().OverrideView(eng::View::Make({x, 0}, eng::View::kDefaultHalfHeight, 1136, 640));
    Step();
  }
  int FireGuide() { return Child("btn_fire")->GetComponent<UiFireAndChange>()->GuideFire(); }
};

// Two kills end the step however many enemies there are: here 5 go down to 3, in the desktop test
// 4 go down to 2, and in the next test both of 2 die. `guideKillNum` holds the count at the start.
TEST_F(GuideTest, TheFireStepFreezesFiveEnemiesAndEndsOnTheSecondKill) {
  UIController& c = TouchHud();
  auto enemies = Enemies(5);
  c.GuideFire();
  EXPECT_TRUE(c.isGuiding);
  EXPECT_EQ(c._guideWay, Way::GuideFire);
  EXPECT_EQ(c.guideKillNum, 5);
  EXPECT_EQ(FireGuide(), UiFireAndChange::kFireGuide);
  for (auto* e : enemies) EXPECT_TRUE(e->paused);
  ASSERT_NE(CopyOver("btn_fire"), nullptr);

  // The copy takes no touches: the real fire button beneath still shoots during the step.
  const eng::Vec2 fire = Centre("btn_fire");
  // The finger is held for 7 steps and the release gets 4 more, time enough for at least two shots
  // to reach the log.
  Finger(Type::TouchDown, 1, fire);
  Step(7);
  Finger(Type::TouchUp, 1, fire);
  Step(4);
  EXPECT_GE(TakeFires(), 2);

  // Destroying the object is what the guide counts as a kill, so no damage has to be dealt. The
  // steps let the removal happen and the guide notice it.
  world->Destroy(&enemies[0]->gameObject());
  Step(2);
  EXPECT_NE(CopyOver("btn_fire"), nullptr) << "one kill leaves the step running";
  EXPECT_EQ(c.shownGuideFinger(), nullptr);
  world->Destroy(&enemies[1]->gameObject());
  Step(2);
  EXPECT_EQ(CopyOver("btn_fire"), nullptr);
  EXPECT_EQ(FireGuide(), UiFireAndChange::kNoGuide);
  ASSERT_NE(c.shownGuideFinger(), nullptr) << "the reload finger";
  EXPECT_TRUE(c.isGuideChangeBullet);
  EXPECT_TRUE(c.isGuiding) << "blocking until the reload";
  EXPECT_EQ(eng::log::ErrorCount(), errorsBefore);
}

TEST_F(GuideTest, AfterTheFireStepOnlyTheReloadFreesTheControlsAndTheRunDialogFollows3sLater) {
  UIController& c = TouchHud();
  GuideTestScript& script = Script();
  auto enemies = Enemies(2);
  c.GuideFire();
  for (auto* e : enemies) world->Destroy(&e->gameObject());
  Step(2);
  // Empties the log, so the count below covers only the calls made while the reload finger is up.
  log.Take();
  // `isGuiding` is still set, so none of these three may reach the player. `ChangeBullet` below is
  // the one call let through.
  c.MoveRight();
  c.Jump();
  c.Bobm();
  Step();
  auto got = log.Take();
  EXPECT_EQ(Count(got, "MoveRight") + Count(got, "Jump") + Count(got, "Bomb"), 0);

  c.ChangeBullet();
  EXPECT_EQ(log.Take(), std::vector<std::string>{"ChangeBullet"});
  Step();
  EXPECT_EQ(c.shownGuideFinger(), nullptr) << "removed at once";
  EXPECT_FALSE(c.isGuiding);
  // At 60 steps a second the wait of 3 s is 180 steps. One step has run since the reload, so this
  // makes 171, still too early, and the 15 below make 186, just past it.
  Step(170);
  EXPECT_EQ(script.runDialogs, 0);
  Step(15);  // 3 s after the reload
  EXPECT_EQ(script.runDialogs, 1);
  EXPECT_EQ(c._guideWay, Way::GuideMove) << "the dialogue's callback starts the move step";
  EXPECT_NE(CopyOver("方向键控制/Btn_right"), nullptr);
  // A second reload followed by 200 steps, longer than the 180-step wait, would bring a second
  // dialogue if the reload still counted as part of the guide.
  c.ChangeBullet();
  Step(200);
  EXPECT_EQ(script.runDialogs, 1) << "the reload finger shows once";
}

// The bounds are exclusive: 611 and 629 lie 9 from 620 and end the step, while 610 and 630 lie
// exactly 10 away and do not.
TEST_F(GuideTest, TheMoveStepEndsWhenTheViewComesWithin10Of620) {
  struct Case {
    float viewX;
    bool ends;
  };
  for (Case k : {Case{0, false}, Case{600, false}, Case{610, false}, Case{611, true}, Case{629, true}, Case{630, false}}) {
    UIController& c = TouchHud();
    auto enemies = Enemies(3);
    // Frozen by hand, because the fire step that normally does it is not run here. Otherwise the
    // check after `GuideMove` would pass without anything being released.
    for (auto* e : enemies) e->SetPaused(true);
    eng::GameObject* tip = world->Service<eng::Templates>().Instantiate("ui/touch/guideTip", hud);
    ASSERT_NE(tip, nullptr);
    // The arrow gets its own target of 620, apart from the move step, so the two checks below test
    // two separate endings that must agree.
    tip->GetComponent<GuideTip>()->StartGuide(GuideTip::kRight, 620);
    c.GuideMove();
    for (auto* e : enemies) EXPECT_FALSE(e->paused);
    ViewAtX(k.viewX);
    Step(30);  // the copy keeps blinking meanwhile
    EXPECT_EQ(CopyOver("方向键控制/Btn_right") == nullptr, k.ends) << k.viewX;
    EXPECT_EQ(world->FindObjectOfType<GuideTip>() == nullptr, k.ends) << "the door arrow ends there too: " << k.viewX;
    // Only the copy and the arrow go away. The guide state stays at `GuideMove` even in the cases
    // that end.
    EXPECT_EQ(c._guideWay, Way::GuideMove);
    world->Destroy(hud);
    for (auto* e : enemies) world->Destroy(&e->gameObject());
    // The world is shared by all cases, so an arrow left from one that did not end would make the
    // next case's search find it. The `Step` after this carries out the destruction.
    if (auto* left = world->FindObjectOfType<GuideTip>()) world->Destroy(&left->gameObject());
    Step();
  }
}

TEST_F(GuideTest, TheChangeGunStepEndsOnlyWithGun20AndOpensTheShopDoor) {
  UIController& c = TouchHud();
  // The step needs a player in the world to end at all; `TheChangeGunStepWaitsForAPlayer` covers
  // its absence.
  world->CreateObject("player")->AddComponent<FakeHudPlayer>();
  // With gun 20 as the worn big gun, the step holds out for exactly that gun. With another big gun
  // or none, a change to a different gun is enough, as the next test shows.
  save().curBigGun = ConfigManager::Instance()->tables().FindGun(20);  // bought and worn
  GuideTestScript& script = Script();
  eng::GameObject* door = script.gameObject().FindChild("map/GearShopDoor");
  c.GuidChangeGun();
  EXPECT_TRUE(c.isGuiding);
  EXPECT_EQ(FireGuide(), UiFireAndChange::kChangeGunGuide);
  ASSERT_NE(CopyOver("btn_bullet"), nullptr);
  // 21 is in the list as well as the lower numbers, so a comparison such as "20 or above" would
  // fail here.
  for (int gun : {15, 21, 10}) {
    save().curWaponId = gun;
    Step(3);
    EXPECT_EQ(c._guideWay, Way::GuideChangeGun) << gun;
    EXPECT_FALSE(door->activeSelf()) << gun;
  }
  c.GuidChangeGun();  // refused while it runs
  save().curWaponId = 20;
  Step();
  EXPECT_EQ(c._guideWay, Way::None);
  EXPECT_FALSE(c.isGuiding);
  EXPECT_EQ(FireGuide(), UiFireAndChange::kNoGuide);
  EXPECT_TRUE(door->activeSelf());
  // The state clears in the same step as the gun change, but the copy over the button is given one
  // more step to disappear.
  Step();
  EXPECT_EQ(CopyOver("btn_bullet"), nullptr);
}

TEST_F(GuideTest, TheChangeGunStepGoesOnFromWhicheverGunIsInHandWhenTheRifleIsNotWorn) {
  // Bought and kept in the bag, the bow still the big gun: a change brings the bow, never the rifle.
  struct Case {
    const char* what;
    std::optional<int> bigGun;
  };
  for (const Case& k : {Case{"the bow worn", 11}, Case{"no big gun", std::nullopt}}) {
    SCOPED_TRACE(k.what);
    if (hud) world->Destroy(hud);
    Step();
    UIController& c = TouchHud();
    // The player is not part of the HUD and outlives it, so the second case uses the one made in
    // the first.
    if (!world->FindObjectOfType<FakeHudPlayer>()) world->CreateObject("player")->AddComponent<FakeHudPlayer>();
    GuideTestScript& script = Script();
    eng::GameObject* door = script.gameObject().FindChild("map/GearShopDoor");
    door->SetActive(false);
    save().curBigGun.reset();
    if (k.bigGun) save().curBigGun = ConfigManager::Instance()->tables().FindGun(*k.bigGun);
    // Set before the guide starts, so that 15 is the gun already in hand. The two steps below
    // leave it alone and must not count as a change.
    save().curWaponId = 15;
    c.GuidChangeGun();
    Step(2);
    EXPECT_EQ(c._guideWay, Way::GuideChangeGun) << "nothing changed yet";
    // Gives 11 in the first case and 1 in the second, both different from the 15 in hand and
    // neither of them gun 20.
    save().curWaponId = k.bigGun.value_or(1);  // the change of guns
    Step();
    EXPECT_EQ(c._guideWay, Way::None);
    EXPECT_FALSE(c.isGuiding);
    EXPECT_TRUE(door->activeSelf()) << "the shop door shows without a new load";
  }
}

TEST_F(GuideTest, TheChangeGunStepWaitsForAPlayer) {
  UIController& c = TouchHud();
  c.GuidChangeGun();
  // The gun that would end the step is in hand, yet it goes on because no `FakeHudPlayer` has been
  // created.
  save().curWaponId = 20;
  Step(3);
  EXPECT_EQ(c._guideWay, Way::GuideChangeGun);
}

TEST_F(GuideTest, TheFireBombStepIsRefusedTwiceAndOnTheDesktopAndEndsAtTheDrum) {
  UIController& c = TouchHud();
  c.GuideFireBomb();
  EXPECT_EQ(c._guideWay, Way::GuideFireBomb);
  eng::GameObject* first = CopyOver("btn_fire");
  ASSERT_NE(first, nullptr);
  c.GuideFireBomb();
  Step();
  EXPECT_EQ(CopyOver("btn_fire"), first) << "no second copy";
  c.PauseGame();
  EXPECT_EQ(world->timeScale(), 1) << "time runs on during the fire-bomb step";
  // Stopping leaves `GuidStatus`, not `None`, so a tutorial phase still counts as running. The tip
  // test below sets the same state to show that it holds the Bag back.
  c.GuideFireBombStop();
  EXPECT_EQ(c._guideWay, Way::GuidStatus);
  Step();
  EXPECT_EQ(CopyOver("btn_fire"), nullptr);

  SetPc(true);
  // Sets the starting state outright, so the check below does not depend on what the touch half
  // left behind.
  c._guideWay = Way::GuidStatus;
  c.GuideFireBomb();
  EXPECT_EQ(c._guideWay, Way::GuidStatus) << "nothing at all on the desktop";
}

TEST_F(GuideTest, TheBombStepClearsTheEnemiesAndTheNextBombEndsIt) {
  UIController& c = TouchHud();
  Enemies(3);
  c.GuideBomb();
  Step();
  EXPECT_TRUE(world->FindObjectsOfType<GuideTestEnemy>().empty());
  ASSERT_NE(CopyOver("btn_bomb"), nullptr);
  log.Take();
  // Here the bomb call reaches the player and also ends the guide at once, whereas the same call
  // is swallowed while the reload finger is up.
  c.Bobm();
  EXPECT_EQ(log.Take(), std::vector<std::string>{"Bomb"});
  EXPECT_EQ(c._guideWay, Way::None);
  Step();
  EXPECT_EQ(CopyOver("btn_bomb"), nullptr);
}

TEST_F(GuideTest, AButtonFingerKeepsTheOtherWindowShutAndOpeningItsOwnRemovesIt) {
  // Searches anew at each call, since windows are opened and destroyed between the checks.
  auto windows = [&] { return world->FindObjectsOfType<GuideTestWindow>(); };
  {
    UIController& c = TouchHud("tests/hudWithGuideWindows");
    c.GuidChangeWeapon();  // the backpack finger
    ASSERT_NE(c.shownGuideFinger(), nullptr);
    // The finger's place is compared before and after two steps, because a layout pass that took
    // it for one of its own children would move it.
    const eng::Vec3 placed = c.shownGuideFinger()->transform().localPosition();
    EXPECT_NE(placed, eng::Vec3(0, 0, 0));
    Step(2);
    EXPECT_EQ(c.shownGuideFinger()->transform().localPosition(), placed) << "the layout leaves it over the button";
    c.OpenMission();
    EXPECT_TRUE(windows().empty()) << "the mission button does nothing";
    c.OpenBackPack();
    ASSERT_EQ(windows().size(), 1u);
    // The window is told 5 when it opens, while the controller's own `guideType` goes back to 0,
    // so a later opening is not taken for a guided one.
    EXPECT_EQ(windows()[0]->guideType, 5);
    EXPECT_EQ(c.shownGuideFinger(), nullptr);
    EXPECT_EQ(c.guideType, 0);
  }
  struct Case {
    const char* what;
    std::function<void(UIController&, std::function<void()>)> start;
    // The number the mission window must receive. It differs for each way of starting, so a mix-up
    // between the three calls shows.
    int told;
  };
  const Case cases[] = {
      {"mission panel", [](UIController& c, std::function<void()> f) { c.GuideOpenMissionPanel(f); }, 1},
      {"mission dr", [](UIController& c, std::function<void()> f) { c.GuideOpneMissonDr(f); }, 3},
      {"mission over", [](UIController& c, std::function<void()> f) { c.GuideOpemMissionOverPanel(f); }, 2},
  };
  for (const Case& k : cases) {
    // The previous case's window must go first: it would break both the check that none is open
    // and the one that exactly one is.
    for (auto* w : windows()) world->Destroy(&w->gameObject());
    if (hud) world->Destroy(hud);
    Step();
    // The time scale belongs to the world and outlives the HUD, so each case starts again from 1
    // whatever the last window did to it.
    world->SetTimeScale(1);
    UIController& c = TouchHud("tests/hudWithGuideWindows");
    int called = 0;
    k.start(c, [&] { ++called; });
    c.OpenBackPack();
    EXPECT_TRUE(windows().empty()) << k.what << ": the backpack stays shut";
    c.OpenMission();
    ASSERT_EQ(windows().size(), 1u) << k.what;
    // Counted after both presses: the refused backpack press must not run the callback, and
    // opening the missions must run it exactly once.
    EXPECT_EQ(called, 1) << k.what;
    EXPECT_EQ(windows()[0]->showGuideMission, k.told) << k.what;
    EXPECT_EQ(c.shownGuideFinger(), nullptr) << k.what;
    EXPECT_EQ(c.guideType, 0) << k.what;
  }
}

TEST_F(GuideTest, AButtonFingerPointsAtItsButtonOnTheShippedHud) {
  for (const bool pc : {false, true}) {
    SetPc(pc);
    for (const char* button : {"btn_mission", "btn_bag"}) {
      if (hud) world->Destroy(hud);
      Step();
      UIController& c = *world->Service<eng::Templates>().Instantiate("ui/MainUI")->GetComponent<UIController>();
      // This HUD does not come from `TouchHud`, so it is recorded by hand. The cleanup at the top
      // of the loop and the lookups below rely on it.
      hud = &c.gameObject();
      Step();
      if (std::string(button) == "btn_bag")
        c.GuidChangeWeapon();
      else
        c.GuideOpenMissionPanel([] {});
      Step(2);  // laid out
      eng::GameObject* finger = c.shownGuideFinger();
      ASSERT_NE(finger, nullptr) << button;
      // Corner 0 is the bottom left and corner 1 the top left, so the tip must lie on the line
      // between them: at the left edge, and strictly between bottom and top.
      const auto corners = hud->FindChild(button)->GetComponent<eng::ui::RectTransform>()->WorldCorners();
      const eng::Vec2 tip(finger->transform().position());
      EXPECT_NEAR(tip.x, corners[0].x, 1) << button << (pc ? " desktop" : " touch") << ": the tip at the left edge";
      EXPECT_GT(tip.y, corners[0].y) << button;
      EXPECT_LT(tip.y, corners[1].y) << button;
      // The finger lies over neither button: the Missions finger once hid the Bag's caption.
      const auto fingerCorners = finger->GetComponent<eng::ui::RectTransform>()->WorldCorners();
      // Starts far below any position on screen, so the largest x of the four corners wins. Taking
      // all four finds the right edge even if the finger is turned.
      float fingerRight = -1e9f;
      for (eng::Vec2 c : fingerCorners) fingerRight = std::max(fingerRight, c.x);
      for (const char* other : {"btn_mission", "btn_bag"}) {
        const auto o = hud->FindChild(other)->GetComponent<eng::ui::RectTransform>()->WorldCorners();
        // Checked against both buttons, its own included, with one unit of slack for rounding
        // where the tip touches the edge.
        EXPECT_LE(fingerRight, o[0].x + 1) << button << "'s finger over " << other;
      }
    }
  }
}

TEST_F(GuideTest, AButtonAGuideHoldsBackSaysSoInATipBesideIt) {
  // The tips are compared with English text, so the language is fixed before a HUD is made.
  eng::Preferences::SetString("curLan", "en");
  struct Case {
    const char* what;
    // `start` brings up the guide and `press` tries the button it holds back. `button` names the
    // one the tip must appear beside, which is the pressed one, not the one the finger points at.
    std::function<void(UIController&)> start, press;
    const char* button;
    const char* says;
  };
  const Case cases[] = {
      {"the Bag under the Missions finger", [](UIController& c) { c.GuideOpenMissionPanel([] {}); },
       [](UIController& c) { c.OpenBackPack(); }, "btn_bag", "Open Missions first."},
      {"Missions under the Bag finger", [](UIController& c) { c.GuidChangeWeapon(); },
       [](UIController& c) { c.OpenMission(); }, "btn_mission", "Open the Bag first."},
      {"the Bag while a tutorial phase runs", [](UIController& c) { c._guideWay = UIController::GuideWay::GuidStatus; },
       [](UIController& c) { c.OpenBackPack(); }, "btn_bag", "Finish the tutorial step first."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    if (hud) world->Destroy(hud);
    Step();
    UIController& c = TouchHud();
    k.start(c);
    k.press(c);
    Step();
    const auto tips = world->FindObjectsOfType<TipCanvas>();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->tipWord->text, k.says);
    EXPECT_EQ(tips[0]->transform().parent(), &hud->transform());
    // Beside its button, to its left.
    const auto button = Child(k.button)->GetComponent<eng::ui::RectTransform>()->WorldCorners();
    EXPECT_LT(tips[0]->transform().position().x, button[0].x);
    // The search covers the whole world, so a tip left here could be counted along with the next
    // case's.
    world->Destroy(&tips[0]->gameObject());
  }
}

TEST_F(GuideTest, TheDesktopFireStepShowsTheMouseAndAsksForTheRunDialog) {
  SetPc(true);
  UIController& c = *world->Service<eng::Templates>().Instantiate("ui/MainUI")->GetComponent<UIController>();
  // `Made` searches the children of `hud`, so it must point at this HUD before the mouse picture
  // is looked for.
  hud = &c.gameObject();
  GuideTestScript& script = Script();
  Step();
  auto enemies = Enemies(4);
  c.GuidePcFire();
  Step();
  ASSERT_NE(Made("mouseAnim"), nullptr);
  world->Destroy(&enemies[0]->gameObject());
  world->Destroy(&enemies[1]->gameObject());
  Step(2);
  EXPECT_FALSE(c.isGuiding);
  // On the desktop the dialogue comes within two steps of the second kill, with neither the reload
  // finger nor the 3 s wait of the touch HUD.
  EXPECT_EQ(script.runDialogs, 1);
  Step();
  EXPECT_EQ(Made("mouseAnim"), nullptr);
  EXPECT_EQ(eng::log::ErrorCount(), errorsBefore);
}

}  // namespace
}  // namespace game::testing

// The touch widgets with real fingers: the fire button's repeat, stop and change-gun swipe on
// the real HUD, two fingers at once, the long-press repeat, the swipe trigger, the joystick and
// the swipe direction.
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/scene_effect_manager.h"
#include "ui/hud_medicine_count.h"
#include "touch_fixture.h"
#include "ui/touch/repeat_press_event_trigger.h"
#include "ui/touch/touch_event.h"
#include "ui/touch/touch_move_event_trigger.h"
#include "ui/touch/touch_target_size.h"
#include "ui/touch/ui_fire_and_change.h"
#include "ui/touch/ui_move.h"
#include "ui/touch/vj_handler.h"

#include <cmath>
#include <set>

namespace game::testing {
namespace {

constexpr int kFingerA = 3, kFingerB = 7;

class TouchWidgetTest : public TouchTest {};

TEST_F(TouchWidgetTest, TheFireButtonRepeatsWhileHeldAndADragDownStopsIt) {
  struct Case {
    const char* what;
    int heldFrames;     // frames between the press and the lift
    float dragPixels;   // down, one frame after the press; 0 none
    int fires;
  };
  const Case cases[] = {
      {"held 0.22 s: 0.05, 0.10, 0.15, 0.20 and the step already waiting", 13, 0, 5},
      {"tapped 0.02 s: one shot 0.05 s after the press", 1, 0, 1},
      {"dragged 20 down, held, returned and lifted where it went down", 13, 20, 0},
      {"dragged 8 down: not enough to stop", 13, 8, 5},
  };
  TouchHud();
  const eng::Vec2 at = Centre("btn_fire");
  for (const Case& k : cases) {
    Finger(Type::TouchDown, kFingerA, at);
    Step();
    int frame = 1;
    if (k.dragPixels > 0) {
      Finger(Type::TouchMove, kFingerA, at - eng::Vec2(0, k.dragPixels));
      Step();
      ++frame;
    }
    for (; frame < k.heldFrames; ++frame) Step();
    Finger(Type::TouchMove, kFingerA, at);
    Finger(Type::TouchUp, kFingerA, at);
    Step(20);
    EXPECT_EQ(TakeFires(), k.fires) << k.what;
  }
  EXPECT_EQ(eng::log::ErrorCount(), errorsBefore);
}

TEST_F(TouchWidgetTest, AQuickSecondPressJoinsTheWaitingShotInsteadOfDoublingTheRate) {
  TouchHud();
  const eng::Vec2 at = Centre("btn_fire");
  Finger(Type::TouchDown, kFingerA, at);
  Step();
  Finger(Type::TouchUp, kFingerA, at);
  Step();
  Finger(Type::TouchDown, kFingerA, at);
  Step(30);  // half a second held
  const int fires = TakeFires();
  EXPECT_GE(fires, 9);
  EXPECT_LE(fires, 11);  // one shot every 0.05 s, not two
}

TEST_F(TouchWidgetTest, NoShotWhileTimeStandsStillAndHidingTheHudEndsTheRepeat) {
  UIController& c = TouchHud();
  const eng::Vec2 at = Centre("btn_fire");
  world->SetTimeScale(0);
  Finger(Type::TouchDown, kFingerA, at);
  Step(12);
  EXPECT_EQ(TakeFires(), 0);
  world->SetTimeScale(1);
  Step(12);
  EXPECT_GE(TakeFires(), 3);
  c.gameObject().SetActive(false);
  c.gameObject().SetActive(true);
  Step(12);
  EXPECT_EQ(TakeFires(), 0);
  EXPECT_FALSE(Child("btn_fire")->GetComponent<UiFireAndChange>()->held());
}

TEST_F(TouchWidgetTest, ASwipeDownTheFireButtonChangesGunsOnlyWhenLiftedFarEnoughBelow) {
  struct Case {
    float below;
    int changes;
  };
  TouchHud();
  const eng::Vec2 at = Centre("btn_fire");
  for (Case k : {Case{40, 0}, Case{60, 1}}) {
    Finger(Type::TouchDown, kFingerA, at);
    Step();
    Finger(Type::TouchMove, kFingerA, at - eng::Vec2(0, k.below));
    Step(4);  // past the first step after the drag, which ends the shots
    Finger(Type::TouchUp, kFingerA, at - eng::Vec2(0, k.below));
    Step(6);
    auto got = log.Take();
    EXPECT_EQ(Count(got, "ChangeGun"), k.changes) << k.below;
    EXPECT_EQ(Count(got, "Fire"), 0) << "a swipe is not a shot: " << k.below;
  }
}

TEST_F(TouchWidgetTest, TwoFingersWalkAndShootAtOnce) {
  TouchHud();
  const eng::Vec2 right = Centre("方向键控制/Btn_right"), fire = Centre("btn_fire");
  Finger(Type::TouchDown, kFingerA, right);
  Finger(Type::TouchDown, kFingerB, fire);
  Step(12);
  auto got = log.Take();
  EXPECT_GE(Count(got, "MoveRight"), 11);
  EXPECT_GE(Count(got, "Fire"), 3);
  Finger(Type::TouchUp, kFingerB, fire);  // the shooting finger lifts; the walking one stays
  Step(10);
  got = log.Take();
  EXPECT_EQ(Count(got, "MoveRight"), 10);
  EXPECT_LE(Count(got, "Fire"), 1);
  Finger(Type::TouchUp, kFingerA, right);
  Step(2);
  EXPECT_EQ(log.Take().back(), "Stop");
}

TEST_F(TouchWidgetTest, AnArrowHeldBeforeItCouldBeHitActsOnceItCanAndLetsGoOnTheLift) {
  // What covered the arrow when the finger went down: a scene's cover over the whole screen, or
  // the HUD's own window that hid it (the finger pressed the arrow itself then, and the HUD
  // shown again hears nothing of it, as a hidden HUD let go of everything it held).
  enum class Cover { SceneCover, HiddenHud };
  struct Case {
    Cover cover;
    int moves;  // of the five frames after the cover went (it goes at the end of the first)
  };
  TouchHud();
  const eng::Vec2 right = Centre("方向键控制/Btn_right");
  for (Case k : {Case{Cover::SceneCover, 4}, Case{Cover::HiddenHud, 0}}) {
    eng::GameObject* cover = world->CreateObject("cover");
    auto* canvas = cover->AddComponent<eng::ui::Canvas>();
    canvas->sortingOrder = 100;
    cover->AddComponent<eng::ui::CanvasScaler>();
    eng::GameObject* veil = world->CreateObject("veil", cover);
    veil->AddComponent<eng::ui::RectTransform>()->SetSizeDelta({4000, 4000});
    veil->AddComponent<eng::ui::Image>();
    if (k.cover == Cover::HiddenHud) cover->SetActive(false);
    Step();
    Finger(Type::TouchDown, kFingerA, right);
    Step();
    if (k.cover == Cover::HiddenHud) hud->SetActive(false);
    Step(3);
    log.Take();
    if (k.cover == Cover::SceneCover) world->Destroy(cover);
    else hud->SetActive(true);
    Step(5);
    auto got = log.Take();
    EXPECT_EQ(Count(got, "MoveRight"), k.moves) << static_cast<int>(k.cover);
    Finger(Type::TouchUp, kFingerA, right);
    Step(2);
    EXPECT_EQ(log.Take().back(), "Stop");
  }
}

TEST_F(TouchWidgetTest, ASwipeWhileTheUncoverStillShrinksChangesGuns) {
  // Leaving a room uncovers the scene; an award opened at once stops time, so its tiles still lie
  // over the HUD when it closes. The first swipe on the fire button must change guns all the same.
  TouchHud();
  eng::GameObject* effects = Instantiate("ui/SceneEffectManager");
  ASSERT_NE(effects, nullptr);
  effects->SetName(SceneEffectManager::kObjectName);
  Step();
  effects->GetComponent<SceneEffectManager>()->PlayInEffect();
  world->SetTimeScale(0);  // the award's pop-up
  Step(3);
  world->SetTimeScale(1);  // closed
  ASSERT_FALSE(effects->children().empty()) << "the uncover's tiles still lie over the screen";
  const eng::Vec2 at = Centre("btn_fire");
  Finger(Type::TouchDown, kFingerA, at);
  Step();
  for (int i = 1; i <= 8; ++i) {
    Finger(Type::TouchMove, kFingerA, at - eng::Vec2(0, 12.5f * i));
    Step();
  }
  Finger(Type::TouchUp, kFingerA, at - eng::Vec2(0, 100));
  Step(2);
  EXPECT_EQ(Count(log.Take(), "ChangeGun"), 1);
}

TEST_F(TouchWidgetTest, EveryHudControlIsAFingertipWideInsideTheScreenAndApartOnEveryPhone) {
  struct Case {
    int w, h;            // window pixels
    float pixelsPerDp;   // 0: the window's guess
    bool apart;          // the layout's own sizes suffice, so nothing grows into a neighbour
  };
  const Case cases[] = {{2400, 1080, 0, true}, {1280, 600, 0, true}, {1136, 640, 0, true}, {1024, 768, 0, true},
                        {2400, 1080, 3.5f, false}};  // a denser screen than the guess: the controls grow
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " at " << c.pixelsPerDp);
    world->Service<eng::Renderer>().SetWindowSize(c.w, c.h);
    world->Service<eng::ui::UiSystem>().SetPixelsPerDp(c.pixelsPerDp);
    TouchHud();
    Step(2);
    const auto targets = TouchTargetsUnder(*hud);
    std::set<std::string> names;
    for (const TouchTarget& t : targets) {
      names.insert(t.path);
      EXPECT_GE(t.shortDp, TouchTargetSize::kFingerDp - 0.01f) << t.path;
      EXPECT_GE(t.min.x, 0) << t.path;
      EXPECT_GE(t.min.y, 0) << t.path;
      EXPECT_LE(t.max.x, c.w) << t.path;
      EXPECT_LE(t.max.y, c.h) << t.path;
    }
    for (const char* needed : {"btn_set", "btn_mission", "btn_bag", "btn_jijiu", "btn_fire", "方向键控制/Btn_left"})
      EXPECT_TRUE(names.count(needed)) << needed;
    if (c.apart)
      for (size_t i = 0; i < targets.size(); ++i)
        for (size_t j = i + 1; j < targets.size(); ++j) {
          const TouchTarget &a = targets[i], &b = targets[j];
          EXPECT_FALSE(eng::ui::UiRect({a.min, a.max}).Overlaps({b.min, b.max})) << a.path << " overlaps " << b.path;
        }
    world->Destroy(hud);
    Step();
  }
}

TEST_F(TouchWidgetTest, TheMedicineHeartShowsTheDosesLeftOfTheMedicineInUse) {
  TouchHud();
  auto shown = [&] { return Child("btn_jijiu/count/number")->GetComponent<eng::ui::Text>()->text; };
  EXPECT_EQ(shown(), "0");  // none in use
  auto& data = save();
  Item medicine;
  medicine.Item_Id = 127;
  data.curMedicine = medicine;
  PlayerBagItemSave entry;
  entry.Item_Id = 127;
  entry.Qty.Set(3);
  data.playerBag->Set("127", entry);
  Step();
  EXPECT_EQ(shown(), "3");
  data.playerBag->Find("127")->Use(1);
  Step();
  EXPECT_EQ(shown(), "2");
}

TEST_F(TouchWidgetTest, TheLongPressRepeatsAtThePressAndAfterEachInterval) {
  auto& trigger = MakeControl<RepeatPressEventTrigger>();
  int raised = 0;
  trigger.m_OnLongpress.AddListener([&] { ++raised; });
  Step();
  const eng::Vec2 at = ScreenCentre(trigger.gameObject());
  Finger(Type::TouchDown, kFingerA, at);
  Step(22);  // 0.36 s at 60 frames a second
  Finger(Type::TouchUp, kFingerA, at);
  Step(10);
  EXPECT_EQ(raised, 4);  // at 0 and about 0.12, 0.23 and 0.35 s
  Finger(Type::TouchDown, kFingerA, at);
  Step(3);
  Finger(Type::TouchMove, kFingerA, at + eng::Vec2(400, 0));  // slides off the control
  Step(20);
  EXPECT_EQ(raised, 5);
  EXPECT_FALSE(trigger.held());
}

TEST_F(TouchWidgetTest, ThePadArrowRaisesItsMoveOnThePressAndItsStopOnTheLift) {
  auto& arrow = MakeControl<UIMove>();
  int moves = 0, stops = 0;
  arrow.moveEvent.AddListener([&] { ++moves; });
  arrow.stopEvent.AddListener([&] { ++stops; });
  Step();
  const eng::Vec2 at = ScreenCentre(arrow.gameObject());
  Finger(Type::TouchDown, kFingerA, at);
  Step(5);
  EXPECT_EQ(moves, 1);
  EXPECT_TRUE(arrow.held());
  Finger(Type::TouchUp, kFingerA, at + eng::Vec2(300, 0));  // lifted off the arrow
  Step();
  EXPECT_EQ(stops, 1);
  EXPECT_FALSE(arrow.held());
}

TEST_F(TouchWidgetTest, TheJoystickGivesADirectionOfAtMostOneAndMovesTheKnobAThird) {
  eng::GameObject* root = world->CreateObject("stick canvas");
  root->AddComponent<eng::ui::Canvas>();
  root->AddComponent<eng::ui::CanvasScaler>();
  eng::GameObject* stick = world->CreateObject("stick", root);
  stick->AddComponent<eng::ui::RectTransform>()->SetSizeDelta({kControlSize, kControlSize});
  eng::GameObject* base = world->CreateObject("base", stick);
  auto* baseRect = base->AddComponent<eng::ui::RectTransform>();
  baseRect->SetSizeDelta({kControlSize, kControlSize});
  baseRect->SetPivot({0, 0});
  base->AddComponent<eng::ui::Image>();
  eng::GameObject* knob = world->CreateObject("knob", stick);
  auto* knobRect = knob->AddComponent<eng::ui::RectTransform>();
  knob->AddComponent<eng::ui::Image>()->raycastTarget = false;
  auto* handler = stick->AddComponent<VJHandler>();
  Step();
  const auto corners = baseRect->WorldCorners();
  auto& ui = world->Service<eng::ui::UiSystem>();
  const eng::Vec2 lowerLeft = ui.WorldToScreen(corners[0]), upperRight = ui.WorldToScreen(corners[2]);
  Finger(Type::TouchDown, kFingerA, (lowerLeft + upperRight) * 0.5f);
  Step();
  Finger(Type::TouchMove, kFingerA, upperRight - eng::Vec2(0.5f, 0.5f));
  Step();
  const float diagonal = std::sqrt(0.5f);
  EXPECT_NEAR(handler->InputDirection.x, diagonal, 0.01f);
  EXPECT_NEAR(handler->InputDirection.y, diagonal, 0.01f);
  EXPECT_EQ(handler->InputDirection.z, 0);
  EXPECT_NEAR(knobRect->anchoredPosition().x, diagonal * kControlSize / 3, 1);
  EXPECT_NEAR(knobRect->anchoredPosition().y, diagonal * kControlSize / 3, 1);
  Finger(Type::TouchUp, kFingerA, upperRight);
  Step();
  EXPECT_EQ(handler->InputDirection, eng::Vec3(0, 0, 0));
  EXPECT_EQ(knobRect->anchoredPosition(), eng::Vec2(0, 0));
}

TEST_F(TouchWidgetTest, TheSwipeDirectionIsTheLargerMoveFromWhereTheFingerWentDown) {
  auto* swipe = world->CreateObject("swipe")->AddComponent<TouchEvent>();
  struct Case {
    eng::Vec2 moved;
    int code;
  };
  const eng::Vec2 start{300, 300};
  // The start point is taken only after a finger has been lifted once.
  Finger(Type::TouchDown, kFingerA, start);
  Step();
  swipe->JudueFinger();
  Finger(Type::TouchUp, kFingerA, start);
  Step();
  swipe->JudueFinger();
  Step();
  for (Case k : {Case{{30, 10}, TouchEvent::kRight}, Case{{10, -30}, TouchEvent::kDown}, Case{{-30, 5}, TouchEvent::kLeft},
                 Case{{5, 30}, TouchEvent::kUp}}) {
    Finger(Type::TouchDown, kFingerA, start);
    Step();
    EXPECT_TRUE(swipe->SingletonTouch());
    swipe->JudueFinger();
    Finger(Type::TouchMove, kFingerA, start + k.moved);
    Step();
    EXPECT_TRUE(swipe->MoveSingleTouch());
    EXPECT_EQ(swipe->JudueFinger(), k.code) << k.moved.x << "," << k.moved.y;
    Finger(Type::TouchUp, kFingerA, start + k.moved);
    Step();
    swipe->JudueFinger();
    Step();
    EXPECT_FALSE(swipe->SingletonTouch());
  }
}

}  // namespace
}  // namespace game::testing

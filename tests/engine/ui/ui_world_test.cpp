// The UI in tiny real worlds: canvas scaling and travel, rectangles, hit order, taps, calls by
// name, fill, alpha hits, layout, scrolling, pointer events and a drawn Chinese text.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font_library.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

#include <glm/common.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace eng::ui {
namespace {

// Tests of the UI run against a real World with a fixed view and one canvas matched on height, so
// 640 canvas units span the window's height. A test builds boxes and controls, has the layout turn
// canvas points into pixels, queues touches or mouse events there and steps the world. Queued
// input does nothing until a step, so results are read after stepping, from counters, component
// state or transforms. The tests that draw drop the fixed view, open a headless renderer instead
// and read pixels, quads or the glyph atlas.
constexpr int kWindowW = 1136, kWindowH = 640;  // the default window, pixels

/// Counts calls made by name from controls.
class Counter : public Component {
 public:
  // Registers the names a control's call can look up. Bump takes nothing; Add takes an int, which
  // the click test supplies as the text "5".
  static void Describe(Type<Counter>& t) { t.Action("Bump", &Counter::Bump).Action("Add", &Counter::Add); }
  void Bump() { ++count; }
  void Add(int n) { count += n; }
  int count = 0;
};

/// Writes down the pointer events it gets.
class Journal : public Component,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler,
                public IPointerExitHandler,
                public IDragHandler {
 public:
  std::vector<std::string> events;
  void OnPointerDown(const PointerEvent&) override { events.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { events.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { events.push_back("click"); }
  void OnPointerExit(const PointerEvent&) override { events.push_back("exit"); }
  // Keeps the vertical delta alone, cut toward zero to a whole number, so the expected lists can
  // hold plain strings such as "drag -16".
  void OnDrag(const PointerEvent& e) override { events.push_back("drag " + std::to_string(static_cast<int>(e.delta.y))); }
};

class UiWorldTest : public ::testing::Test {
 protected:
  // The view is fixed before the canvas exists, so layout has a known size with no renderer
  // opened. Match 1 makes height alone set the scale, which is 640/640 = 1 in this window.
  void SetUp() override {
    ui().OverrideView(View::Make({0, 0}, View::kDefaultHalfHeight, kWindowW, kWindowH));
    canvas = world.CreateObject("HUD");
    canvas->AddComponent<Canvas>();
    scaler = canvas->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 1;
  }

  UiSystem& ui() { return world.Service<UiSystem>(); }

  /// A UI object with a rectangle at `pos` (canvas units from the parent's centre).
  GameObject* Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
    // Anchors and pivot keep their defaults here. A test that changes them afterwards also changes
    // what `pos` and `size` mean: under stretched anchors the size is added to the parent's.
    GameObject* o = world.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return o;
  }
  Button* MakeButton(const std::string& name, Vec2 pos, Vec2 size, int* clicks) {
    GameObject* o = Box(name, canvas, pos, size);
    // The image makes the button a target: without a graphic on it, no pointer would hit it.
    o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    // The lambda copies the pointer, not the number, so the caller's counter must live for as long
    // as clicks can arrive.
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  /// Screen pixel of a canvas-local point.
  Vec2 Screen(GameObject* o, Vec2 local = {0, 0}) {
    // Layout comes first because a box just added, moved or scrolled may not have its final place
    // yet, and the pixel would be taken from the old one.
    ui().UpdateLayout();
    return ui().WorldToScreen(o->transform().TransformPoint(local));
  }
  void Touch(InputEvent::Type type, Vec2 at, int finger = 0) {
    InputEvent e{type};
    e.position = at;
    e.fingerId = finger;
    world.input().Queue(e);
  }
  // Down and up are queued together and reach the world in the same frame. The click follows later
  // than that first frame, hence the several steps before a test reads its counter.
  void Tap(Vec2 at, int finger = 0) {
    Touch(InputEvent::Type::TouchDown, at, finger);
    Touch(InputEvent::Type::TouchUp, at, finger);
    Steps(3);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }

  World world;
  GameObject* canvas = nullptr;
  CanvasScaler* scaler = nullptr;
};

TEST(CanvasScalerTest, MatchBlendsWidthAndHeightOnALogScale) {
  struct Case {
    Vec2 screen;
    float match;
    float factor;
  };
  // The scale is 2^(blend of log2(width/960) and log2(height/640)). For 1920x640 at match 0.5 the
  // logs are 1 and 0, their blend is 0.5 and the factor 1.414; a plain average of 2 and 1 would
  // give 1.5. For 480x320 both logs are -1, so the match makes no difference.
  const Case cases[] = {
      {{1920, 1080}, 1, 1080.0f / 640},  {{1920, 1080}, 0, 2},           {{1024, 768}, 0, 1024.0f / 960},
      {{960, 640}, 0.5f, 1},             {{1920, 640}, 0.5f, std::sqrt(2.0f)}, {{960, 1280}, 0.5f, std::sqrt(2.0f)},
      {{1136, 640}, 1, 1},               {{480, 320}, 0.3f, 0.5f},
  };
  CanvasScaler s;
  for (const Case& c : cases) {
    s.matchWidthOrHeight = c.match;
    EXPECT_NEAR(s.ScaleFactorFor(c.screen), c.factor, 1e-4) << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
  // In this mode the screen's size must not count. The match left over from the last case, 0.3,
  // would give about 1.90 for this screen, so an exact 2 shows that the constant was used.
  s.scaleMode = ScaleMode::ConstantPixelSize;
  s.constantScaleFactor = 2;
  EXPECT_EQ(s.ScaleFactorFor({1920, 1080}), 2);
}

TEST_F(UiWorldTest, ScreenCanvasFitsTheViewAndTravelsWithTheCamera) {
  // The canvas reaches 568 units to the right and 320 down from its centre, so this box sits near
  // the bottom right corner, where an error of scale shows clearly.
  GameObject* counter = Box("gold", canvas, {464, -222}, {40, 40});
  world.Step();
  const auto* rt = canvas->GetComponent<RectTransform>();
  EXPECT_NEAR(rt->rect().size().y, 640, 1e-3);                        // matched on height
  EXPECT_NEAR(rt->rect().size().x, 640.0f * 444 / 250, 1.0);          // as wide as the view
  // The view is 250 world units high and the canvas 640, so one canvas unit is 0.390625 world
  // units. The box at (464, -222) should stand at about (181.25, -86.72) in the world.
  constexpr float kUnitsPerCanvasUnit = 250.0f / 640;
  EXPECT_NEAR(counter->transform().position().x, 464 * kUnitsPerCanvasUnit, 1e-3);
  EXPECT_NEAR(counter->transform().position().y, -222 * kUnitsPerCanvasUnit, 1e-3);

  // The view's centre moves while the anchored position stays the same. The box must follow to x =
  // 620 + 181.25 = 801.25, keeping its place on the screen.
  ui().OverrideView(View::Make({620, 40}, View::kDefaultHalfHeight, kWindowW, kWindowH));
  world.Step();
  EXPECT_NEAR(canvas->transform().position().x, 620, 1e-3);  // the HUD's x is the view's x
  EXPECT_NEAR(counter->transform().position().x, 620 + 464 * kUnitsPerCanvasUnit, 1e-3);

  // A tween of the local position moves the anchored position with it.
  counter->transform().SetLocalPosition(Vec2(0, 10));
  world.Step();
  EXPECT_EQ(counter->GetComponent<RectTransform>()->anchoredPosition(), Vec2(0, 10));
}

TEST_F(UiWorldTest, AnchorsPivotsAndScreenPointsRoundTrip) {
  GameObject* panel = Box("panel", canvas, {0, 0}, {400, 300});
  // With both anchors moved to (1, 1) below, the offset counts from the panel's top right corner
  // at (200, 150), so (-10, -10) gives (190, 140). The pivot at (1, 1) puts the whole rectangle
  // left of and below that point.
  GameObject* corner = Box("corner", panel, {-10, -10}, {50, 20});
  auto* rt = corner->GetComponent<RectTransform>();
  rt->SetAnchors({1, 1}, {1, 1});
  rt->SetPivot({1, 1});
  // Anchors at opposite corners make the size a difference from the parent's: 400 - 20 = 380 wide
  // and 300 - 40 = 260 high. A negative size is therefore valid here.
  GameObject* fill = Box("fill", panel, {0, 0}, {-20, -40});
  fill->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
  world.Step();
  // Top right corner inset by 10: the rectangle's local max is at the pivot.
  EXPECT_EQ(Vec2(corner->transform().localPosition()), Vec2(190, 140));
  EXPECT_EQ(rt->rect().min, Vec2(-50, -20));
  EXPECT_EQ(fill->GetComponent<RectTransform>()->rect().size(), Vec2(380, 260));

  // The middle of the 50x20 rectangle goes to pixels and back. The rectangle lies off the canvas
  // centre and its pivot off its own, so a conversion that forgets either one misses.
  const Vec2 screen = Screen(corner, {-25, -10});
  Vec2 local;
  // `local` has a meaning only when the conversion succeeds, so a failure ends the test here.
  ASSERT_TRUE(ui().ScreenPointToLocal(*rt, screen, local));
  EXPECT_NEAR(local.x, -25, 1e-2);
  EXPECT_NEAR(local.y, -10, 1e-2);
  const auto corners = rt->WorldCorners();
  EXPECT_NEAR(corners[2].x, corner->transform().position().x, 1e-4);  // top right is the pivot
}

TEST_F(UiWorldTest, LaterSiblingWinsAndAGroupThatDoesNotBlockLetsClicksThrough) {
  int below = 0, above = 0;
  Button* first = MakeButton("below", {0, 0}, {200, 100}, &below);
  Button* second = MakeButton("above", {50, 0}, {200, 100}, &above);
  // The first button covers x from -100 to 100 and the second from -50 to 150. The point at -50
  // from the second's centre is x = 0 on the canvas, inside both.
  const Vec2 overlap = Screen(&second->gameObject(), {-50, 0});
  Tap(overlap);
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);

  first->transform().SetAsLastSibling();  // now drawn and hit on top
  Tap(overlap);
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 1);

  // The group sits on the button that is now on top, so its settings decide whether a tap ends
  // there or goes on to the one beneath.
  auto* group = first->gameObject().AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  Tap(overlap);
  EXPECT_EQ(above, 2);
  EXPECT_EQ(below, 1);

  group->blocksRaycasts = true;
  // This differs from not blocking: the disabled button still takes the hit, so neither counter
  // moves. Were it skipped in the hit search, the tap would reach the second button and make
  // `above` 3.
  group->interactable = false;  // hit, but disabled: the click stops there
  Tap(overlap);
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 2);
  world.Step();
  EXPECT_EQ(first->state(), SelectionState::Disabled);
}

TEST_F(UiWorldTest, ATapWithinOneFrameClicksOnceEvenAtTimeScaleZero) {
  int clicks = 0;
  Button* b = MakeButton("ok", {0, 0}, {100, 60}, &clicks);
  // With game time stopped, scaled delta times are zero, so a click that waited for them would
  // never arrive.
  world.SetTimeScale(0);
  const Vec2 at = Screen(&b->gameObject());
  Touch(InputEvent::Type::TouchDown, at);
  Touch(InputEvent::Type::TouchUp, at);
  // One step sees both events, yet the button must still show as pressed with no click counted.
  // The release is held back for a later frame, so even the shortest tap has a visible pressed
  // state.
  world.Step();
  EXPECT_TRUE(ui().IsPointerOverUi());
  EXPECT_EQ(b->state(), SelectionState::Pressed);
  EXPECT_EQ(clicks, 0);
  Steps(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(ui().IsPointerOverUi());

  // Released off the button: no click. Two fingers on it at once: one click each.
  Touch(InputEvent::Type::TouchDown, at);
  world.Step();
  // The button is 60 units high at one pixel per unit, so 200 pixels from its centre is well clear
  // of it.
  Touch(InputEvent::Type::TouchMove, at + Vec2(0, 200));
  Touch(InputEvent::Type::TouchUp, at + Vec2(0, 200));
  Steps(3);
  EXPECT_EQ(clicks, 1);
  // Both fingers go down before either is lifted, so presses have to be kept apart by finger id.
  // Held in one shared slot, the second press would replace the first and one click would be lost.
  Touch(InputEvent::Type::TouchDown, at, 1);
  Touch(InputEvent::Type::TouchDown, at + Vec2(5, 0), 2);
  Touch(InputEvent::Type::TouchUp, at, 1);
  Touch(InputEvent::Type::TouchUp, at + Vec2(5, 0), 2);
  Steps(3);
  EXPECT_EQ(clicks, 3);

  // The desktop mouse clicks too; over nothing, the game may take the click as a shot.
  InputEvent down{InputEvent::Type::MouseDown};
  down.position = at;
  InputEvent up = down;
  up.type = InputEvent::Type::MouseUp;
  world.input().Queue(down);
  world.input().Queue(up);
  Steps(3);
  EXPECT_EQ(clicks, 4);
  // A finger stops being over the UI once it is lifted, but the mouse has a position with no
  // button held. It still counts as over the button until it moves away.
  EXPECT_TRUE(ui().IsPointerOverUi(kMousePointerId));
  InputEvent away{InputEvent::Type::MouseMove};
  // The button covers about 518 to 618 across and 290 to 350 down the window's height, so (5, 5)
  // is over nothing.
  away.position = {5, 5};
  world.input().Queue(away);
  world.Step();
  EXPECT_FALSE(ui().IsPointerOverUi());
}

TEST_F(UiWorldTest, ClicksCallDescribedActionsByName) {
  GameObject* target = world.CreateObject("shop");
  auto* counter = target->AddComponent<Counter>();
  int code = 0;
  Button* b = MakeButton("buy", {0, 0}, {100, 60}, &code);
  // One tap runs both calls and the code listener: Bump adds 1 and Add adds 5, so the count is 6,
  // and `code` goes up by 1.
  b->onClick.calls.push_back({target, "", "Bump", "", nullptr});
  b->onClick.calls.push_back({target, "Counter", "Add", "5", nullptr});
  Tap(Screen(&b->gameObject()));
  EXPECT_EQ(counter->count, 6);
  EXPECT_EQ(code, 1);

  // Capturing starts after the first tap, so the single line expected below can come only from
  // what follows.
  log::Capture capture;
  // The list is kept between taps, so the second tap runs all three calls: the two good ones add 6
  // again and the unknown name must log one error without ending the click.
  b->onClick.calls.push_back({target, "", "NoSuchAction", "", nullptr});
  Tap(Screen(&b->gameObject()));
  EXPECT_EQ(counter->count, 12);  // the other calls still ran
  EXPECT_EQ(std::count(capture.errors.begin(), capture.errors.end(), '\n'), 1);
  EXPECT_TRUE(capture.Contains("NoSuchAction"));
}

// Sums the quads' areas by the shoelace formula. The sign is dropped only at the end, so the quads
// must all wind the same way or they cancel out, and overlapping quads count twice. A quad with a
// repeated corner works as a triangle, since the empty edge adds 0.
double Area(const std::vector<LocalQuad>& quads) {
  double area = 0;
  for (const LocalQuad& q : quads)
    for (int i = 0; i < 4; ++i) {
      const Vec2 a = q.corners[i], b = q.corners[(i + 1) % 4];
      area += 0.5 * (a.x * b.y - b.x * a.y);
    }
  return std::abs(area);
}

TEST_F(UiWorldTest, FillAmountCutsTheImage) {
  // The bar spans (-100, -50) to (100, 50), an area of 20000. A quarter filled from one side is 50
  // x 100 = 5000; a tenth filled from the top is 200 x 10 = 2000.
  GameObject* bar = Box("hp", canvas, {0, 0}, {200, 100});
  auto* image = bar->AddComponent<Image>();
  image->imageType = ImageType::Filled;
  struct Case {
    FillMethod method;
    int origin;
    float amount;
    double area;
    Vec2 min, max;  ///< Bounds of what shows.
  };
  // The radial sweep is stretched with the rectangle. An eighth reaches the corner of this 2:1 bar
  // and cuts the triangle (0, 0), (0, 50), (100, 50), with an area of 2500; a true 45 degree cut
  // would leave 1250.
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.25f, 5000, {-100, -50}, {-50, 50}},
      {FillMethod::Horizontal, 1, 0.25f, 5000, {50, -50}, {100, 50}},
      {FillMethod::Vertical, 0, 0.5f, 10000, {-100, -50}, {100, 0}},
      {FillMethod::Vertical, 1, 0.1f, 2000, {-100, 40}, {100, 50}},
      {FillMethod::Radial360, 2, 0.5f, 10000, {0, -50}, {100, 50}},  // from the top, clockwise: right half
      {FillMethod::Radial360, 2, 0.125f, 2500, {0, 0}, {100, 50}},   // to the top right corner
      {FillMethod::Radial360, 0, 1, 20000, {-100, -50}, {100, 50}},
      {FillMethod::Horizontal, 0, 0, 0, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->SetFillAmount(c.amount);
    // A new list for each case, so area and bounds hold no quads from the case before.
    std::vector<LocalQuad> quads;
    image->Populate(quads, {});
    EXPECT_NEAR(Area(quads), c.area, 1) << static_cast<int>(c.method) << " " << c.amount;
    // An amount of 0 may give no quads at all. The area check above has already covered it, and
    // the bounds below would keep their starting values of 1e9.
    if (quads.empty()) continue;
    Vec2 lo(1e9f), hi(-1e9f);
    for (const auto& q : quads)
      for (Vec2 p : q.corners) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
    EXPECT_NEAR(lo.x, c.min.x, 1e-3);
    EXPECT_NEAR(lo.y, c.min.y, 1e-3);
    EXPECT_NEAR(hi.x, c.max.x, 1e-3);
    EXPECT_NEAR(hi.y, c.max.y, 1e-3);
  }
  // Amounts outside the range are clamped when set, so 3 is stored as 1.
  image->SetFillAmount(3);
  EXPECT_EQ(image->fillAmount(), 1);
}

TEST_F(UiWorldTest, TransparentPixelsLetPointersThroughAboveTheThreshold) {
  int below = 0;
  MakeButton("behind", {0, 0}, {200, 100}, &below);
  GameObject* over = Box("shape", canvas, {0, 0}, {200, 100});
  auto* image = over->AddComponent<Image>();
  // Left half clear, right half solid.
  auto texture = Texture::FromPixels(2, 1, {255, 255, 255, 0, 255, 255, 255, 255});
  // The two pixels are stretched across 200 units, 100 each, so x = -50 falls on the clear one and
  // x = 50 on the solid one.
  image->SetPicture(Pictures::Whole(texture));
  int shape = 0;
  over->AddComponent<Button>()->onClick.AddListener([&] { ++shape; });

  const Vec2 clear = Screen(over, {-50, 0}), solid = Screen(over, {50, 0});
  Tap(clear);
  EXPECT_EQ(shape, 1);  // threshold 0: the whole rectangle takes hits
  // From here a hit needs enough alpha under it: 0 on the left is below 0.5, so the tap goes on to
  // the button behind, while 1 on the right still stops it.
  image->alphaHitTestMinimumThreshold = 0.5f;
  Tap(clear);
  EXPECT_EQ(shape, 1);
  EXPECT_EQ(below, 1);
  Tap(solid);
  EXPECT_EQ(shape, 2);
  EXPECT_EQ(below, 1);
}

TEST_F(UiWorldTest, LayoutGroupsLineUpChildrenAndTheFitterSizesToThem) {
  // The row starts 10 wide, so the 120 expected below can come only from the fitter.
  GameObject* row = Box("row", canvas, {0, 0}, {10, 40});
  auto* group = row->AddComponent<HorizontalLayoutGroup>();
  group->padding = {5, 5, 0, 0};
  group->spacing = 10;
  group->childForceExpandWidth = false;
  group->childAlignment = TextAnchor::MiddleLeft;
  row->AddComponent<ContentSizeFitter>()->horizontalFit = FitMode::PreferredSize;
  std::vector<GameObject*> items;
  for (int i = 0; i < 3; ++i) items.push_back(Box("item" + std::to_string(i), row, {0, 0}, {50, 20}));
  // Were the hidden item counted, the row would be 180 wide: another 50 for the item and 10 for
  // its spacing.
  items[1]->SetActive(false);  // hidden children take no room
  world.Step();
  EXPECT_FLOAT_EQ(row->GetComponent<RectTransform>()->rect().size().x, 5 + 50 + 10 + 50 + 5);
  // The row is centred on its pivot, so its left edge is at -60. The two visible items then have
  // their centres at -30 and 30.
  const float left = row->GetComponent<RectTransform>()->rect().min.x;
  EXPECT_FLOAT_EQ(items[0]->transform().localPosition().x, left + 5 + 25);
  EXPECT_FLOAT_EQ(items[2]->transform().localPosition().x, left + 5 + 50 + 10 + 25);
  EXPECT_FLOAT_EQ(items[2]->transform().localPosition().y, 0);  // middle of the row

  GameObject* column = Box("column", canvas, {0, 0}, {100, 300});
  auto* vertical = column->AddComponent<VerticalLayoutGroup>();
  // The group now sets the child's size itself, which is why the label can start at nothing. Its
  // height is the preferred 30, but its width is stretched to the column's 100 in spite of the
  // preferred 80, as expanding in width was left on.
  vertical->controlChildWidth = vertical->controlChildHeight = true;
  vertical->childForceExpandHeight = false;
  GameObject* label = Box("label", column, {0, 0}, {0, 0});
  label->AddComponent<LayoutElement>()->preferredHeight = 30;
  label->GetComponent<LayoutElement>()->preferredWidth = 80;
  world.Step();
  EXPECT_EQ(label->GetComponent<RectTransform>()->rect().size(), Vec2(100, 30));  // width stretched
  // The column's top edge is at 150 and the label hangs from it, so its centre lies half its
  // height lower, at 135.
  EXPECT_FLOAT_EQ(label->transform().localPosition().y, 150 - 15);
}

TEST_F(UiWorldTest, PointerEventsReachTheNearestListeningParent) {
  GameObject* pad = Box("pad", canvas, {0, 0}, {200, 200});
  auto* journal = pad->AddComponent<Journal>();
  GameObject* knob = Box("knob", pad, {0, 0}, {50, 50});
  knob->AddComponent<Image>();  // only graphics take hits; the event climbs to the pad
  // Each event below gets a step of its own, so the journal shows which frame's movement a drag
  // reports.
  const Vec2 at = Screen(knob);
  Touch(InputEvent::Type::TouchDown, at);
  world.Step();
  Touch(InputEvent::Type::TouchMove, at + Vec2(0, -4));  // under the drag threshold
  world.Step();
  // Each drag reports the movement since the last event, not since the press: from -4 to -20 is
  // -16, and from -20 to -300 is -280. The release still goes to the pad that took the press, but
  // makes no click because it happens off the knob.
  Touch(InputEvent::Type::TouchMove, at + Vec2(0, -20));
  world.Step();
  Touch(InputEvent::Type::TouchMove, at + Vec2(0, -300));  // off the knob
  world.Step();
  Touch(InputEvent::Type::TouchUp, at + Vec2(0, -300));
  Steps(2);
  EXPECT_EQ(journal->events, (std::vector<std::string>{"down", "drag -16", "exit", "drag -280", "up"}));
}

TEST_F(UiWorldTest, ScrollRectDragsClampedContentAndAMaskClipsHits) {
  GameObject* view = Box("list", canvas, {0, 0}, {200, 100});
  view->AddComponent<Image>();
  view->AddComponent<Mask>();
  auto* scroll = view->AddComponent<ScrollRect>();
  // Sideways movement is off, and without inertia the content stays where the finger leaves it, so
  // the positions below are exact.
  scroll->horizontal = false;
  scroll->inertia = false;
  GameObject* content = Box("content", view, {0, 0}, {200, 300});
  auto* crt = content->GetComponent<RectTransform>();
  // The content is stretched along the viewport's top edge and hangs from its own. An anchored y
  // of 0 then shows its top, and a larger y moves it up to show what lies further down.
  crt->SetAnchors({0, 1}, {1, 1});
  crt->SetPivot({0.5f, 1});
  // The width must be set again: under stretched anchors the old 200 would be added to the
  // viewport's 200 and make the content 400 wide.
  crt->SetSizeDelta({0, 300});
  scroll->content = crt;
  int hidden = 0;
  // 250 below the content's top (its centre is 150 below), out of the 100-high viewport.
  GameObject* far = Box("far", content, {0, -100}, {100, 40});
  far->AddComponent<Image>();
  far->AddComponent<Button>()->onClick.AddListener([&] { ++hidden; });
  world.Step();

  Tap(Screen(far));
  EXPECT_EQ(hidden, 0);  // outside the mask: not hit

  // Touches are in pixels and the scroll position in canvas units, so the finger's path is scaled
  // to move the content by a known amount.
  const float pixelsPerUnit = ui().PixelsPerUnit(view->transform());
  const Vec2 start = Screen(view);
  Touch(InputEvent::Type::TouchDown, start);
  world.Step();
  Touch(InputEvent::Type::TouchMove, start + Vec2(0, 100 * pixelsPerUnit));
  world.Step();
  EXPECT_NEAR(crt->anchoredPosition().y, 100, 0.5);
  Touch(InputEvent::Type::TouchMove, start + Vec2(0, 500 * pixelsPerUnit));  // past the end
  world.Step();
  Touch(InputEvent::Type::TouchUp, start + Vec2(0, 500 * pixelsPerUnit));
  Steps(2);
  // The range is 300 - 100 = 200, so a drag of 500 stops there. At that end the viewport shows 200
  // to 300 below the content's top, and the far button, at 230 to 270, lies wholly inside.
  EXPECT_NEAR(crt->anchoredPosition().y, 200, 0.5);  // content 300 in a viewport of 100
  EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-3);

  Tap(Screen(far));
  EXPECT_EQ(hidden, 1);  // scrolled into view
}

TEST_F(UiWorldTest, AChineseTextDrawsPixelsInAHeadlessFrame) {
  constexpr int kW = 480, kH = 320;
  // Without the override the view comes from the renderer's own frame, so scale and glyph size
  // follow its 480x320 pixels.
  ui().OverrideView(std::nullopt);
  world.Service<Renderer>().OpenHeadless(kW, kH);
  GameObject* label = Box("title", canvas, {0, 0}, {600, 200});
  auto* text = label->AddComponent<Text>();
  text->text = "你好，<color=#ff0000>世界</color> Hello";
  text->fontSize = 40;
  text->alignment = TextAnchor::MiddleCenter;
  world.Step();
  world.Service<Renderer>().Present();
  int lit = 0, red = 0;
  for (int y = 0; y < kH; y += 1)
    for (int x = 0; x < kW; x += 1) {
      const Color c = world.Service<Renderer>().ReadPixel(x, y);
      // The two counts keep white and red apart: pure red sums to 1 and is not lit, while white
      // has too much green to count as red.
      if (c.r + c.g + c.b > 1.5f) ++lit;
      if (c.r > 0.6f && c.g < 0.3f) ++red;
    }
  EXPECT_GT(lit, 200);
  EXPECT_GT(red, 50);  // the colour span is drawn in its colour
  // Glyphs were rasterised at the final pixel size: 40 canvas units on a 320-pixel-high frame
  // matched to a 640-unit-high canvas is 20 pixels.
  EXPECT_EQ(text->pixelSize(), 20);

  // An immediate-mode label shows for one frame.
  DrawList list(ui().view());
  ui().Label({10, 300}, "FPS 60");
  ui().Draw(list);
  const size_t withLabel = list.entries().size();
  // Cleared so that the second count stands alone. The first Draw has used the label up, so this
  // one must come out shorter.
  list.Clear();
  ui().Draw(list);
  EXPECT_GT(withLabel, list.entries().size());
}

TEST_F(UiWorldTest, AnOutlinedTextDrawsItsRimUnderItsGlyphs) {
  constexpr int kW = 480, kH = 320;
  ui().OverrideView(std::nullopt);
  world.Service<Renderer>().OpenHeadless(kW, kH);
  // White words over a white plate: only a rim can show them.
  GameObject* plate = Box("plate", canvas, {0, 0}, {600, 200});
  plate->AddComponent<Image>()->color = Color::White();
  GameObject* label = Box("count", plate, {0, 0}, {600, 200});
  auto* text = label->AddComponent<Text>();
  text->text = "100 / 200";
  text->fontSize = 40;
  text->alignment = TextAnchor::MiddleCenter;
  // Each call steps and presents again, so a change to the text made between two calls shows in
  // the second count.
  auto darkPixels = [&] {
    world.Step();
    world.Service<Renderer>().Present();
    // Inside the plate only (300 × 100 pixels about the middle); the frame around it is black.
    int dark = 0;
    // The plate covers 300x100 pixels at this scale of one half. Reading 280x80 stays 10 pixels
    // inside each edge, so the black frame is never counted as rim.
    for (int y = kH / 2 - 40; y < kH / 2 + 40; ++y)
      for (int x = kW / 2 - 140; x < kW / 2 + 140; ++x) {
        const Color c = world.Service<Renderer>().ReadPixel(x, y);
        if (c.r + c.g + c.b < 1.0f) ++dark;
      }
    return dark;
  };
  EXPECT_EQ(darkPixels(), 0) << "without a rim the words vanish into the plate";
  text->outline = Color(0.1f, 0.1f, 0.12f, 1);
  EXPECT_GT(darkPixels(), 100);
  // The rim lies under the glyphs: eight moved copies each, first, then the glyphs themselves.
  std::vector<LocalQuad> quads;
  text->Populate(quads, {2, Color::White()});
  ASSERT_FALSE(quads.empty());
  ASSERT_EQ(quads.size() % 9, 0u);
  // The first eight ninths of the quads are rim. With 7 glyphs there would be 63 quads: 0 to 55
  // rim, and 56, which is glyphs * 8, the first glyph drawn over it.
  const size_t glyphs = quads.size() / 9;
  EXPECT_EQ(quads.front().color, text->outline);
  EXPECT_EQ(quads.back().color, Color::White());
  EXPECT_EQ(quads[glyphs * 8].color, Color::White());
}

TEST_F(UiWorldTest, TheGlyphAtlasGrowsWithItsGlyphsAndTextsDrawTheSameAcrossAGrowth) {
  constexpr int kW = 480, kH = 320;
  ui().OverrideView(std::nullopt);
  Renderer& renderer = world.Service<Renderer>();
  renderer.OpenHeadless(kW, kH);
  FontLibrary& fonts = world.Service<FontLibrary>();
  ASSERT_TRUE(fonts.loaded());
  GameObject* label = Box("title", canvas, {0, 0}, {600, 200});
  auto* text = label->AddComponent<Text>();
  text->text = "你好，<color=#ff0000>世界</color> Hello";
  text->fontSize = 40;
  text->alignment = TextAnchor::MiddleCenter;
  // Returns the whole frame, so two frames can be compared exactly, pixel by pixel.
  auto frame = [&] {
    world.Step();
    renderer.Present();
    std::vector<Color> pixels;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) pixels.push_back(renderer.ReadPixel(x, y));
    return pixels;
  };
  // This first frame must come before the atlas is looked at, since drawing the text is what puts
  // its glyphs there.
  const std::vector<Color> before = frame();
  const Texture& atlas = fonts.AtlasTexture();
  EXPECT_EQ(atlas.width(), FontLibrary::kAtlasSize);
  EXPECT_EQ(atlas.height(), FontLibrary::kAtlasFirstHeight) << "one line of glyphs fits the first rows";
  // Copied by value, because this entry is compared with the one found after the atlas has grown.
  const AtlasGlyph first = *fonts.Glyph(U'你', text->pixelSize(), false);
  std::vector<uint8_t> firstPixels;
  auto glyphPixels = [&](const AtlasGlyph& g) {
    std::vector<uint8_t> out;
    for (int y = g.y; y < g.y + g.h; ++y) {
      // Pixels are four bytes each, stored row after row, so a glyph's row starts at (y * width +
      // x) * 4. The copy leaves out the atlas's width, so the same glyph compares equal whatever
      // surrounds it.
      const auto* row = atlas.pixels().data() + (static_cast<size_t>(y) * atlas.width() + g.x) * 4;
      out.insert(out.end(), row, row + static_cast<size_t>(g.w) * 4);
    }
    return out;
  };
  firstPixels = glyphPixels(first);

  // Many large glyphs: the atlas doubles its height as its shelves fill, never past its size.
  const unsigned generation = fonts.generation();
  int lastHeight = atlas.height();
  // These glyphs are asked for at size 64, not the text's own size, so they need new room in the
  // atlas and force it to grow.
  for (char32_t c = U'一'; c < U'一' + 120; ++c) {
    ASSERT_NE(fonts.Glyph(c, 64, false), nullptr);
    // One new glyph may double the height once at most; a larger jump would mean that room was
    // taken needlessly.
    EXPECT_TRUE(atlas.height() == lastHeight || atlas.height() == lastHeight * 2) << atlas.height();
    lastHeight = atlas.height();
  }
  EXPECT_GT(atlas.height(), FontLibrary::kAtlasFirstHeight);
  EXPECT_LE(atlas.height(), FontLibrary::kAtlasSize);
  EXPECT_GT(fonts.generation(), generation) << "texture coordinates changed with its height";
  const AtlasGlyph* again = fonts.Glyph(U'你', text->pixelSize(), false);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->x, first.x);
  EXPECT_EQ(again->y, first.y);
  EXPECT_EQ(glyphPixels(*again), firstPixels) << "a glyph keeps its place and pixels as the atlas grows";
  // When the height doubles, a vertical coordinate of 0.5 has to become 0.25 to point at the same
  // row. The text must notice this and draw with new coordinates, or this frame would show the
  // wrong part of the atlas.
  EXPECT_EQ(frame(), before);
}

}  // namespace
}  // namespace eng::ui

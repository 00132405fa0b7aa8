/*
 * Turns rings by swipes and opens the laser door once all six stand near their targets.
 * UITouchMove turns a press and a release into a direction and passes it to RotationCirle on the
 * panel above it, which turns the ring and any partner, snaps them and runs the solved test. A
 * solve sets isOpened, which stops further swipes, and leads through a delay and the shrink to
 * ClosePanel. The back action reaches ClosePanel directly, and closed_ lets its work run once.
 */
#include "puzzles/panels/ring_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_system.h"
#include "mechanisms/switches/gear_laser_door.h"
#include "puzzles/hosts/puzzle_host.h"
#include "services/game_manager.h"

#include <cmath>

namespace game {

namespace {
// Open windows (both ends excluded) and the angle each snaps to.
struct Window {
  float from, to, snap;
};
// The stops are unevenly spaced while a step is a fixed 51 degrees, and seven steps make 357, not
// 360. Snapping after each turn keeps that difference from adding up: 205 + 51 = 256 falls between
// 253 and 263 and becomes 258.
constexpr Window kLeftDial[] = {{46, 56, 52},    {98, 108, 103}, {150, 160, 155}, {200, 210, 205},
                                {253, 263, 258}, {304, 314, 309}, {355, 365, 0}};
constexpr Window kRightDial[] = {{21, 31, 26},    {72, 82, 77},   {123, 133, 128}, {175, 185, 180},
                                 {226, 236, 231}, {278, 288, 283}, {330, 340, 335}};

template <size_t N>
void Snap(eng::GameObject& ring, const Window (&dial)[N]) {
  const float a = ring.transform().localRotation();
  for (const Window& w : dial)
    if (a > w.from && a < w.to) {
      ring.transform().SetLocalRotation(w.snap);
      return;
    }
  // Between windows (1 degree, turned back from 52): the ring stays where it is.
}
}  // namespace

void GearColorPanel::Describe(eng::Type<GearColorPanel>& type) {
  type.Base<PuzzlePanel>()
      .Field("circle1", &GearColorPanel::circle1)
      .Field("circle2", &GearColorPanel::circle2)
      .Field("circle3", &GearColorPanel::circle3)
      .Field("circle4", &GearColorPanel::circle4)
      .Field("circle5", &GearColorPanel::circle5)
      .Field("circle6", &GearColorPanel::circle6)
      .Field("middle", &GearColorPanel::middle)
      .Field("turnSound", &GearColorPanel::turnSound)
      .Field("isOpened", &GearColorPanel::isOpened)
      .Action("GoBack", &GearColorPanel::GoBack)
      .Action("ClosePanel", &GearColorPanel::ClosePanel);
}

// The start angles are set without snapping. A left ring at 257 turned one step clockwise reaches
// 206, which the dial pulls to 205, the target of ring 1.
void GearColorPanel::OnStart() {
  for (int n = 1; n <= 6; ++n)
    if (eng::GameObject* ring = Ring(n)) ring->transform().SetLocalRotation(n <= 3 ? kLeftStart : kRightStart);
  if (middle) middle->SetActive(false);
  isOpened = false;
}

eng::GameObject* GearColorPanel::Ring(int num) const {
  const std::array<const eng::Ref<eng::GameObject>*, 6> rings{&circle1, &circle2, &circle3,
                                                              &circle4, &circle5, &circle6};
  return num >= 1 && num <= 6 ? rings[num - 1]->get() : nullptr;
}

// A missing ring reads as 0, which is further than the tolerance from each target, so the panel
// cannot be solved without it.
float GearColorPanel::Angle(int num) const {
  const eng::GameObject* ring = Ring(num);
  return ring ? ring->transform().localRotation() : 0;
}

bool GearColorPanel::Turn(int num, float by) {
  eng::GameObject* ring = Ring(num);
  if (!ring) return false;
  // The transform wraps the angle into [0, 360) as the dial wants it (-50 is 310, 360 is 0).
  ring->transform().SetLocalRotation(ring->transform().localRotation() + by);
  if (num <= 3)
    CorrectLeftDegree(*ring);
  else
    CorrectRightDegree(*ring);
  return true;
}

void GearColorPanel::CorrectLeftDegree(eng::GameObject& ring) { Snap(ring, kLeftDial); }
void GearColorPanel::CorrectRightDegree(eng::GameObject& ring) { Snap(ring, kRightDial); }

void GearColorPanel::RotationCirle(int num, int type) {
  if (isOpened || closed_) return;
  const bool clockwise = type == 1;
  const float by = clockwise ? -kStep : kStep;
  // Which rings a swipe turns, in order: ring 3 only with ring 1 and clockwise, ring 6 only with
  // ring 5 and anticlockwise.
  bool turned = false;
  // Turn stands before the ||, so a partner is still turned when the first ring has already set
  // the flag.
  auto turn = [&](int ring) { turned = Turn(ring, by) || turned; };
  switch (num) {
    case 1: turn(1); if (clockwise) turn(3); break;
    case 2: turn(2); break;
    case 3: if (clockwise) { turn(3); turn(1); } break;
    case 4: turn(4); break;
    case 5: turn(5); if (!clockwise) turn(6); break;
    case 6: if (!clockwise) { turn(6); turn(5); } break;
    default: break;
  }
  if (turned && turnSound) turnSound->Play();
  // A successful test sets isOpened, so the next swipe returns at the top and the delayed call is
  // scheduled only once.
  if (CheckIsOpened()) {
    if (middle) middle->SetActive(true);
    // A panel closed within this second has opened the door already: the call then does nothing.
    world().scheduler().DelayedCall(*this, kSolvedDelay, [this] {
      if (!closed_) OpenOtherGear();
    });
  } else if (middle) {
    middle->SetActive(false);
  }
}

bool GearColorPanel::CheckIsOpened() {
  for (int n = 1; n <= 6; ++n) {
    // The distance is taken the shorter way round the circle: 0 against a target of 231 is 231 one
    // way and 129 the other, and 129 counts.
    const float off = std::fabs(Angle(n) - kTargets[n - 1]);
    if (std::fmin(off, 360 - off) > kTolerance) return false;
  }
  isOpened = true;
  return true;
}

void GearColorPanel::MarkPassed() {
  if (GameManager* gm = GameManager::Instance()) gm->passLaserDoor = true;
}

// The door is marked before the shrink, so the mark does not depend on the panel lasting until the
// tween ends.
void GearColorPanel::OpenOtherGear() {
  MarkPassed();
  eng::Ref<GearColorPanel> self(this);
  ShrinkAway([self] {
    if (self) self->ClosePanel();
  });
}

// Both the back action and the end of the shrink lead here, possibly one after the other. Setting
// closed_ first makes the later call return, so the door or the switch is called once.
void GearColorPanel::ClosePanel() {
  if (closed_) return;
  closed_ = true;
  if (isOpened) {
    // Closed in the second after the solve: the run still counts the door as passed.
    MarkPassed();
    // The door, like the switch below, is looked up by type in the world and not through
    // linkOnOff.
    if (auto* door = world().FindObjectOfType<GearLaserDoor>())
      door->OpenLaserDoor();
    else
      eng::log::Error("{}: no laser door to open", Path());
  } else if (auto* host = world().FindObjectOfType<GearLaserDoorOnOff>()) {
    host->ReArm();
  }
  if (GameManager* gm = GameManager::Instance()) gm->ResumeGame();
  world().Destroy(&gameObject());
}

// --- the swipe --------------------------------------------------------------------------------------

void UITouchMove::Describe(eng::Type<UITouchMove>& type) {
  type.Field("num", &UITouchMove::num).Field("firstPos", &UITouchMove::firstPos).Field("secondPos", &UITouchMove::secondPos);
}

void UITouchMove::OnStart() {
  if (auto* img = gameObject().GetComponent<eng::ui::Image>()) img->alphaHitTestMinimumThreshold = kHitAlpha;
}

void UITouchMove::OnPointerDown(const eng::ui::PointerEvent& e) { firstPos = e.position; }

// Only the release height is compared with the centre. With the centre at 300, a swipe 40 to the
// right released at 350 gives 1, and released at 250 gives -1. A purely vertical swipe gives 0.
int UITouchMove::SwipeType(eng::Vec2 firstPos, eng::Vec2 secondPos, float centreY) {
  const float dx = secondPos.x - firstPos.x;
  if (dx == 0) return 0;
  // Rightwards over the top, or leftwards under it, is clockwise.
  const bool above = secondPos.y > centreY;
  return (above == (dx > 0)) ? 1 : -1;
}

void UITouchMove::OnPointerUp(const eng::ui::PointerEvent& e) {
  secondPos = e.position;
  const eng::Vec3 p = transform().position();
  // The pivot is converted to window pixels because the pointer positions it is compared with are
  // in those units.
  const float centreY = world().Service<eng::ui::UiSystem>().WorldToScreen(eng::Vec2(p.x, p.y)).y;
  const int type = SwipeType(firstPos, secondPos, centreY);
  // Without a direction the panel is not called at all, so there is no sound and no solved test.
  if (type == 0) return;
  if (auto* panel = gameObject().GetComponentInParent<GearColorPanel>())
    panel->RotationCirle(num, type);
  else
    eng::log::Error("{}: a ring with no colour panel above it", Path());
}

}  // namespace game

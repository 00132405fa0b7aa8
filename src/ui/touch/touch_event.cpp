// Finger counts, moves and swipe directions.
#include "ui/touch/touch_event.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <cmath>

namespace game {

// Answers from the touch list of the current frame. The three yes-or-no questions keep nothing,
// while JudueFinger carries a start point from call to call, so it has to be called in the frames
// where the first finger goes down and lifts for that point to follow the finger.
void TouchEvent::Describe(eng::Type<TouchEvent>& type) { type.Field("backValue", &TouchEvent::backValue); }

bool TouchEvent::SingletonTouch() const { return world().input().touchCount() == 1; }

bool TouchEvent::MoveSingleTouch() const {
  const auto& touches = world().input().touches();
  return !touches.empty() && touches[0].phase == eng::TouchPhase::Moved;
}

bool TouchEvent::MoveMultiTouch() const {
  const auto& touches = world().input().touches();
  if (touches.empty()) return false;
  if (touches[0].phase == eng::TouchPhase::Moved) return true;
  return touches.size() > 1 && touches[1].phase == eng::TouchPhase::Moved;
}

int TouchEvent::JudueFinger() {
  const auto& touches = world().input().touches();
  if (touches.empty()) return 0;
  const eng::Touch& first = touches[0];
  if (first.phase == eng::TouchPhase::Began && startPosFlag) {
    startFingerPos = first.position;
    startPosFlag = false;
  } else if (first.phase == eng::TouchPhase::Ended) {
    startPosFlag = true;
  }
  nowFingerPos = first.position;
  const eng::Vec2 moved = nowFingerPos - startFingerPos;
  xMoveDistance = std::abs(moved.x);
  yMoveDistand = std::abs(moved.y);
  // A move of (60, 30) gives kRight. Equal distances count as vertical, and no movement at all
  // gives kDown, because neither comparison holds.
  if (xMoveDistance > yMoveDistand)
    backValue = moved.x > 0 ? kRight : kLeft;
  else
    backValue = moved.y > 0 ? kUp : kDown;
  eng::log::Info("backValue ====== {}", backValue);
  return backValue;
}

}  // namespace game

// Camera follow and shake.
#include "engine/render/camera_follow.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Moves the camera's object towards its targets and works out the shake offset and the cover of
// the enter transition. StepCamera first advances the target blends and drops finished targets,
// then smooths the position towards Goal and clamps it to the bounds, and last steps the shakes
// and hands their sum to the Camera. The shake stays out of the transform, so the next frame's
// smoothing starts from the unshaken place. The cover is drawn by a renderer source that
// TransitionEnter adds and OnDestroy removes.
constexpr float kHalfTurn = 180;          ///< Degrees: each shake hop turns about this far.
constexpr float kShakeRestEpsilon = 1e-4f;
constexpr int kCoverOrder = 1 << 20;  ///< Above every overlay the game sorts.

/// Critically damped approach of `target` taking about `smoothTime` seconds; 0 snaps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // A smooth time of 0 snaps even when no time has passed; otherwise a frame without time keeps
  // both position and velocity.
  if (smoothTime <= 0 || dt <= 0) {
    if (smoothTime <= 0) {
      velocity = 0;
      return target;
    }
    return current;
  }
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // Rational approximation of exp(-x), good for the small steps of a frame.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  // From rest at 0 towards 10 with smoothTime 0.2 and dt 0.02: omega is 10, decay about 0.82, temp
  // -2. The result is about 0.17 and the velocity about 16.4, a gentle start that gathers speed.
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never overshoot.
  if ((target - current > 0) == (result > target)) {
    result = target;
    // Leftover speed would carry the next step past the target again.
    velocity = 0;
  }
  return result;
}

}  // namespace

void CameraFollow::Describe(Type<CameraFollow>& type) {
  // Shake is overloaded, so its action needs the cast to pick the version without arguments, which
  // uses the `shake` settings.
  type.Field("horizontalFollowSmoothness", &CameraFollow::horizontalFollowSmoothness)
      .Field("verticalFollowSmoothness", &CameraFollow::verticalFollowSmoothness)
      .Field("followHorizontal", &CameraFollow::followHorizontal)
      .Field("followVertical", &CameraFollow::followVertical)
      .Field("following", &CameraFollow::following)
      .Field("overallOffset", &CameraFollow::overallOffset)
      .Field("useBounds", &CameraFollow::useBounds)
      .Field("boundsMin", &CameraFollow::boundsMin)
      .Field("boundsMax", &CameraFollow::boundsMax)
      .Field("enterDuration", &CameraFollow::enterDuration)
      .Field("transitionColor", &CameraFollow::transitionColor)
      .Action("TransitionEnter", &CameraFollow::TransitionEnter)
      .Field("startTarget", &CameraFollow::startTarget)
      .Action("Shake", static_cast<void (CameraFollow::*)()>(&CameraFollow::Shake))
      .Action("StopShaking", &CameraFollow::StopShaking);
}

CameraFollow* CameraFollow::Main() {
  Camera* main = Camera::main();
  return main ? main->gameObject().GetComponent<CameraFollow>() : nullptr;
}

void CameraFollow::OnEnable() { world().Service<Renderer>(); }

void CameraFollow::OnDestroy() {
  if (coverSource_ >= 0) world().Service<Renderer>().RemoveSource(coverSource_);
  coverSource_ = -1;
}

void CameraFollow::TransitionEnter() {
  // The restart comes before the early return: a second call begins the fade anew and keeps the
  // one source, instead of laying two covers over each other.
  entering_ = true;
  enterElapsed_ = 0;
  if (coverSource_ >= 0) return;
  // The renderer holds this function, so it captures a Ref and draws nothing once the component is
  // gone.
  Ref<CameraFollow> self(this);
  coverSource_ = world().Service<Renderer>().AddSource([self](DrawList& list) {
    if (!self) return;
    const float cover = self->transitionCover();
    if (cover <= 0) return;
    Color c = self->transitionColor;
    c.a *= cover;
    // Over everything, the HUD included: the scene is not yet shown.
    list.AddRect(list.view().min(), list.view().max(), c, DrawKey{SortingLayer::Overlay, kCoverOrder, 0});
  });
}

float CameraFollow::transitionCover() const {
  if (!entering_) return 0;
  // Avoids dividing by zero; a transition without length covers the view until the next StepCamera
  // ends it.
  if (enterDuration <= 0) return enterElapsed_ > 0 ? 0 : 1;
  return std::clamp(1 - enterElapsed_ / enterDuration, 0.0f, 1.0f);
}

void CameraFollow::OnStart() {
  // A script may have added the same object already; a second entry would double its weight.
  if (startTarget && !IsCameraTarget(*startTarget)) AddCameraTarget(*startTarget);
}

// Does not look for an existing entry: an object added twice pulls twice, and RemoveCameraTarget
// takes out one entry a call.
void CameraFollow::AddCameraTarget(GameObject& target, float influenceH, float influenceV, float duration,
                                   Vec2 offset) {
  CameraTarget t;
  t.target.Reset(&target);
  t.influence = {influenceH, influenceV};
  t.offset = offset;
  t.blendTime = std::max(duration, 0.0f);
  t.blendFrom = 0;
  t.blendTo = 1;
  t.blend = t.blendTime > 0 ? 0 : 1;
  targets_.push_back(t);
}

void CameraFollow::RemoveCameraTarget(GameObject& target, float duration) {
  for (auto it = targets_.begin(); it != targets_.end(); ++it) {
    if (it->target.get() != &target || it->removing) continue;
    if (duration <= 0) {
      targets_.erase(it);
    } else {
      it->removing = true;
      // Starts from the present blend, so a target removed while half blended in goes from 0.5 to
      // 0 without a jump.
      it->blendFrom = it->blend;
      it->blendTo = 0;
      it->blendTime = duration;
      it->blendElapsed = 0;
    }
    return;
  }
}

void CameraFollow::RemoveAllCameraTargets(float duration) {
  if (duration <= 0) {
    targets_.clear();
    return;
  }
  // Holds an object once per entry, so that with duplicates every RemoveCameraTarget call finds
  // another entry to blend out.
  std::vector<GameObject*> all;
  for (auto& t : targets_)
    if (GameObject* o = t.target.get()) all.push_back(o);
  for (GameObject* o : all) RemoveCameraTarget(*o, duration);
}

bool CameraFollow::IsCameraTarget(const GameObject& target) const {
  return std::any_of(targets_.begin(), targets_.end(), [&](const CameraTarget& t) { return t.target.get() == &target; });
}

int CameraFollow::targetCount() const { return static_cast<int>(targets_.size()); }

Vec2 CameraFollow::Goal(bool& any) const {
  const Vec3 here3 = transform().position();
  const Vec2 here(here3.x, here3.y);
  Vec2 sum{0, 0}, weight{0, 0};
  any = false;
  for (const CameraTarget& t : targets_) {
    const GameObject* o = t.target.get();
    if (!o) continue;
    any = true;
    const Vec3 p = o->transform().position();
    const Vec2 w = t.influence * t.blend;
    sum += w * (Vec2(p.x, p.y) + t.offset);
    weight += w;
  }
  // Weights short of 1 leave part of the pull with where the camera is.
  Vec2 goal;
  for (int axis = 0; axis < 2; ++axis) {
    const float rest = std::max(0.0f, 1 - weight[axis]);
    // Per axis: one target at 100 with weight 0.5 and the camera at 0 gives 50 + 0.5 * 0 = 50. Two
    // full targets at 100 and 200 give 300 / 2 = 150.
    goal[axis] = (sum[axis] + rest * here[axis]) / std::max(1.0f, weight[axis]);
  }
  return goal;
}

void CameraFollow::StepCamera() {
  const TimeState& time = world().time();
  const float dt = static_cast<float>(time.deltaTime);

  for (auto& t : targets_) {
    if (t.blendTime <= 0) {
      t.blend = t.blendTo;
      continue;
    }
    t.blendElapsed = std::min(t.blendElapsed + dt, t.blendTime);
    t.blend = Lerp(t.blendFrom, t.blendTo, t.blendElapsed / t.blendTime);
  }
  // Runs after the blends, so a target blending out has reached weight 0 when it goes and the goal
  // does not jump.
  std::erase_if(targets_, [](const CameraTarget& t) {
    return t.target.IsDestroyed() || (t.removing && t.blendElapsed >= t.blendTime);
  });

  bool any = false;
  const Vec2 goal = Goal(any) + overallOffset;
  if (any && following) {
    Vec3 p = transform().position();
    if (followHorizontal) p.x = SmoothDamp(p.x, goal.x, velocity_.x, horizontalFollowSmoothness, dt);
    if (followVertical) p.y = SmoothDamp(p.y, goal.y, velocity_.y, verticalFollowSmoothness, dt);
    if (useBounds) {
      const Camera* cam = gameObject().GetComponent<Camera>();
      // Only the half sizes are used, so the shake offset inside this view has no effect on the
      // clamping.
      const View v = cam ? cam->view() : world().Service<Renderer>().view();
      auto clampAxis = [](float c, float half, float lo, float hi) {
        // Bounds smaller than the view centre it: -100 to 100 with a half width of 220 gives 0.
        // This also keeps the limits of std::clamp in order; 0 to 1000 with half 200 allows 200 to
        // 800.
        if (hi - lo <= 2 * half) return (lo + hi) / 2;
        return std::clamp(c, lo + half, hi - half);
      };
      p.x = clampAxis(p.x, v.halfWidth, boundsMin.x, boundsMax.x);
      p.y = clampAxis(p.y, v.halfHeight, boundsMin.y, boundsMax.y);
    }
    transform().SetPosition(p);
  } else {
    // Following starts from rest when a target comes back.
    velocity_ = {0, 0};
  }

  StepShakes(dt, static_cast<float>(time.unscaledDeltaTime));
  if (entering_) {
    // Unscaled time, so the view is uncovered even while the game's time is slowed or stopped.
    enterElapsed_ += static_cast<float>(time.unscaledDeltaTime);
    if (enterElapsed_ >= enterDuration) entering_ = false;
  }
  if (Camera* cam = gameObject().GetComponent<Camera>()) cam->shakeOffset = shakeOffset_;
}

void CameraFollow::Shake() { Shake(shake); }

void CameraFollow::Shake(const ShakeSettings& settings) {
  // StepShakes divides by the duration.
  if (settings.duration <= 0) return;
  RunningShake s;
  s.s = settings;
  s.angle = settings.randomStartAngle ? world().random().Range(0.0f, 360.0f) : settings.initialAngle;
  s.hop = 0;
  shakes_.push_back(s);
}

void CameraFollow::StopShaking() {
  shakes_.clear();
  shakeOffset_ = {0, 0};
}

void CameraFollow::StepShakes(float dt, float unscaledDt) {
  Vec2 total{0, 0};
  for (RunningShake& s : shakes_) {
    const float step = s.s.ignoreTimeScale ? unscaledDt : dt;
    // 0.5 seconds with a vibrato of 10 gives hops of 0.05 seconds; the floor of 1 avoids dividing
    // by zero.
    const float hopLength = s.s.duration / static_cast<float>(std::max(s.s.vibrato, 1));
    s.elapsed += step;
    s.hop += step;
    if (s.hop >= hopLength) {
      // Keeps the remainder so hops stay on their beat; a frame longer than several hops still
      // turns once.
      s.hop = std::fmod(s.hop, hopLength);
      // A randomness of 0.1 strays up to 18 degrees, so each turn is between 162 and 198.
      const float stray = std::clamp(s.s.randomness, 0.0f, 1.0f) * kHalfTurn;
      s.angle = WrapDegrees(s.angle + kHalfTurn + world().random().Range(-stray, stray));
    }
    const float left = std::max(0.0f, 1 - s.elapsed / s.s.duration);
    const float a = s.angle * kDegToRad;
    s.aim = {std::cos(a) * s.s.strength.x * left, std::sin(a) * s.s.strength.y * left};
    // Capped at the hop's length, so that the offset can come near one direction before the next
    // begins.
    const float smooth = std::min(s.s.smoothness, hopLength);
    s.value.x = SmoothDamp(s.value.x, s.aim.x, s.velocity.x, smooth, step);
    s.value.y = SmoothDamp(s.value.y, s.aim.y, s.velocity.y, smooth, step);
    total += s.value;
  }
  std::erase_if(shakes_, [](const RunningShake& s) { return s.elapsed >= s.s.duration; });
  shakeOffset_ = shakes_.empty() ? Vec2(0, 0) : total;
  if (std::abs(shakeOffset_.x) < kShakeRestEpsilon && std::abs(shakeOffset_.y) < kShakeRestEpsilon) shakeOffset_ = {0, 0};
}

}  // namespace eng

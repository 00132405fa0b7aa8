// Camera follow: moves its object (the camera) towards the weighted centre of its targets with
// per-axis smoothing, keeps the view inside the level bounds, and runs overlapping shakes. With
// no target it leaves the camera alone, so tweens may move it. Runs at Phase::Camera.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <vector>

namespace eng {

struct CameraTarget {
  Ref<GameObject> target;
  Vec2 influence{1, 1};  ///< Weight per axis, 0..1.
  Vec2 offset{0, 0};     ///< World units added to the target's position.
  // Blending in or out, seconds.
  float blend = 1, blendFrom = 1, blendTo = 1, blendTime = 0, blendElapsed = 0;
  bool removing = false;
};

struct ShakeSettings {
  Vec2 strength{10, 10};  ///< World units at the start; fades to 0 over the duration.
  float duration = 0.5f;  ///< Seconds.
  int vibrato = 10;       ///< Changes of direction over the duration.
  float smoothness = 0.1f;   ///< Seconds to ease towards each new direction (0: jumps).
  float randomness = 0.1f;   ///< 0..1: share of a half turn each new direction may stray.
  bool randomStartAngle = false;
  float initialAngle = 0;    ///< Degrees; the first direction without a random start.
  bool ignoreTimeScale = false;
};

class CameraFollow final : public Component {
 public:
  static constexpr float kGameSmoothness = 0.22f;  ///< Seconds; what the game follows with.
  static void Describe(Type<CameraFollow>& type);
  /// The follow on the main camera; null without a main camera or a follow on it.
  static CameraFollow* Main();

  /// Adds a target; `duration` seconds to blend its influence in.
  void AddCameraTarget(GameObject& target, float influenceH = 1, float influenceV = 1, float duration = 0,
                       Vec2 offset = {0, 0});
  /// Blends a target out over `duration` seconds, then drops it.
  void RemoveCameraTarget(GameObject& target, float duration = 0);
  void RemoveAllCameraTargets(float duration = 0);
  bool IsCameraTarget(const GameObject& target) const;
  /// Targets that are not yet removed (blending out counts until it ends).
  int targetCount() const;
  std::vector<CameraTarget>& cameraTargets() { return targets_; }

  float horizontalFollowSmoothness = kGameSmoothness;  ///< Seconds; 0 snaps.
  float verticalFollowSmoothness = kGameSmoothness;
  bool followHorizontal = true, followVertical = true;
  /// Off: targets are kept but the camera is not moved.
  bool following = true;
  Vec2 overallOffset{0, 0};
  bool useBounds = false;
  Vec2 boundsMin{-1e6f, -1e6f}, boundsMax{1e6f, 1e6f};  ///< World rectangle the view stays inside.
  /// A target from the start, for scenes that place their character themselves (a level's script
  /// adds the one it builds instead).
  Ref<GameObject> startTarget;

  /// The settings the next Shake() uses.
  ShakeSettings shake;
  /// Starts a shake with `shake`; running ones go on and add up.
  void Shake();
  void Shake(const ShakeSettings& settings);
  void StopShaking();
  bool shaking() const { return !shakes_.empty(); }
  Vec2 shakeOffset() const { return shakeOffset_; }

  /// Seconds of the scene-enter transition: the view fades in from `transitionColor`.
  float enterDuration = 0.5f;
  Color transitionColor{0, 0, 0, 1};
  /// Starts the scene-enter transition: the view is covered now and uncovered over `enterDuration`.
  void TransitionEnter();
  /// 0 (clear) to 1 (covered): what the enter transition still hides of the view.
  float transitionCover() const;

  /// Follow and shake for one frame (the world calls it at Phase::Camera).
  void StepCamera();

 protected:
  void OnEnable() override;
  void OnDestroy() override;
  void OnStart() override;

 private:
  struct RunningShake {
    ShakeSettings s;
    float elapsed = 0, angle = 0, hop = 0;
    Vec2 aim{0, 0}, value{0, 0}, velocity{0, 0};
  };
  Vec2 Goal(bool& any) const;
  void StepShakes(float dt, float unscaledDt);

  std::vector<CameraTarget> targets_;
  Vec2 velocity_{0, 0};  ///< Of the smoothing, units a second.
  std::vector<RunningShake> shakes_;
  Vec2 shakeOffset_{0, 0};
  float enterElapsed_ = 0;
  bool entering_ = false;
  int coverSource_ = -1;  ///< The renderer's source that draws the transition's cover.
};

}  // namespace eng

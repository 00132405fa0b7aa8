// A state machine that plays clips on its object's rig: bool, int, float and trigger parameters
// drive transitions between states, each of which plays a clip at a speed; clip events call actions
// by name on the object's components. Much of the game advances on those events (jumps, swings,
// enemy attacks, every boss).
#pragma once

#include "engine/animation/animation_system.h"
#include "engine/animation/clip_binding.h"
#include "engine/animation/controller.h"
#include "engine/core/component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Animator : public Component, public IFrameAnimated {
 public:
  static void Describe(Type<Animator>& type);

  // --- what it plays ------------------------------------------------------------------------
  /// Loads the controller at resource path `path`; errors are logged with file and line.
  void SetController(std::string_view path);
  /// A controller made or parsed by code (tests, tools).
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller();

  // --- parameters: an unknown name (or one of another type) is ignored ----------------------
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name);
  int GetInteger(std::string_view name);
  float GetFloat(std::string_view name);
  bool HasParameter(std::string_view name);

  // --- states -------------------------------------------------------------------------------
  /// Switches to `state` at the next animation step. Without `normalizedTime` the running state
  /// is not restarted; with it, or when several plays come in one frame, the last one (re)starts
  /// at that time (0 when not given). An unknown state is logged and ignored.
  void Play(std::string_view state, std::optional<float> normalizedTime = std::nullopt);
  /// Advances by `seconds` at once (0: applies a pending play and writes its pose now).
  void Update(double seconds);

  /// The state playing now; a play or a transition shows from the animation step that makes it.
  const std::string& GetCurrentStateName();
  bool IsInState(std::string_view state) { return GetCurrentStateName() == state; }
  bool HasState(std::string_view state);
  /// 0 at the state's start, 1 at the end of its clip's first pass; keeps growing past 1.
  float normalizedTime();
  /// Seconds of the current state's clip.
  float currentLength();

  float speed = 1;  ///< Multiplies every state's speed.
  AnimationUpdateMode updateMode = AnimationUpdateMode::Normal;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void AnimateFrame(const TimeState& time) override;

 private:
  struct PendingPlay {
    int state = 0;
    std::optional<float> normalizedTime;
  };

  void PlayByName(std::string name) { Play(name); }
  bool EnsureController();
  void EnsureBound();
  int Parameter(std::string_view name, ParameterType type, const char* setter);
  void EnterState(int state, double seconds);
  void ApplyPendingPlay();
  bool TryTransition();
  bool Holds(const TransitionCondition& c) const;
  float StateLength(int state) const;
  ClipBinding* Binding(int state) const;
  void WritePose();

  ControllerPath controllerPath_;
  std::string loadedPath_;
  std::shared_ptr<const AnimatorController> controller_;
  bool controllerFailed_ = false;
  std::vector<float> values_;
  std::vector<bool> raised_;  ///< Bools set true since the last step, so a one-frame flag is seen.
  std::vector<std::unique_ptr<ClipBinding>> bindings_;
  std::vector<int> bindingOfState_;
  bool bound_ = false;
  int state_ = -1;
  double elapsed_ = 0;     ///< Seconds into the current state, at its own speed.
  double firedUntil_ = 0;  ///< Events up to this time of the current state have been called.
  unsigned entries_ = 0;   ///< Grows on every state entry, so events can tell they were overtaken.
  std::optional<PendingPlay> pending_;
  /// Another state was asked for before the pending play in this step: that play restarts.
  bool playOverruled_ = false;
  bool resetWhenShown_ = false;
};

}  // namespace eng

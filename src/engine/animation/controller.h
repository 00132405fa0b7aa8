// An animator's state machine as written in a controller file: parameters, states that each play
// a clip at a speed, transitions with conditions and exit times, and the default state.
#pragma once

#include "engine/animation/clip.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class ParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  float defaultValue = 0;  ///< Bools and triggers: 0 or 1.
};

enum class ConditionOp { IsTrue, IsFalse, Equals, NotEquals, Greater, Less };

struct TransitionCondition {
  int parameter = -1;
  ConditionOp op = ConditionOp::IsTrue;
  float value = 0;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  std::vector<TransitionCondition> conditions;
  /// Normalized time of the source state (1 = the end of its first pass) the transition waits for.
  std::optional<float> exitTime;
  /// Any-state transitions only: whether they may restart the state they lead to.
  bool toSelf = false;
  SourceMark mark;
};

struct AnimatorState {
  std::string name;
  std::string clipPath;  ///< Empty: the state holds the pose and lasts one second.
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
  SourceMark mark;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  ///< Any-state ones first, then as written.
  int defaultState = 0;

  int FindState(std::string_view state) const;
  int FindParameter(std::string_view parameter) const;
};

/// Reads a controller document; clips are loaded through LoadClip. Throws LoadError with file and
/// line on anything malformed, an unknown state, parameter or clip.
std::shared_ptr<const AnimatorController> ParseController(const Value& doc, std::string name);

/// The controller at resource path `path` ("animations/hero" finds "animations/hero.controller.yaml"),
/// parsed once per process until its file changes. Throws LoadError.
std::shared_ptr<const AnimatorController> LoadController(std::string_view path);

struct ControllerTag {
  static constexpr const char* kKind = "controller";
};
using ControllerPath = AssetPath<ControllerTag>;

}  // namespace eng

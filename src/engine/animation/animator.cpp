// The animator's state machine.
#include "engine/animation/animator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <cmath>

namespace eng {
namespace {
/// A state without a clip lasts this long, so exit times on it still mean something.
constexpr float kEmptyStateSeconds = 1;
/// Normalized times within this of an exit time count as having reached it (float rounding).
constexpr double kExitSlack = 1e-6;
// GetCurrentStateName returns a reference, so its empty answer has to be an object that outlives
// the call.
const std::string kNoState;
}  // namespace

void Animator::Describe(Type<Animator>& type) {
  RegisterAnimationResources();
  type.Field("controller", &Animator::controllerPath_)
      .Field("speed", &Animator::speed)
      .Enum("updateMode", &Animator::updateMode,
            {{"normal", AnimationUpdateMode::Normal}, {"unscaledTime", AnimationUpdateMode::UnscaledTime}})
      .Action("Play", &Animator::PlayByName)
      .Action("SetTrigger", &Animator::SetTrigger);
}

// --- the controller ---------------------------------------------------------------------------

void Animator::SetController(std::string_view path) {
  controllerPath_.path = std::string(path);
  EnsureController();
}

// Resets all that depends on the controller: parameters go back to their defaults, and bindings,
// pending plays and the state are dropped. Taking over the current path as loaded keeps
// EnsureController from replacing a controller that was handed in directly.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  loadedPath_ = controllerPath_.path;
  controllerFailed_ = false;
  values_.clear();
  raised_.clear();
  if (controller_)
    for (auto& p : controller_->parameters) values_.push_back(p.defaultValue);
  // raised_ runs parallel to values_, both indexed by parameter number, so the two must keep the
  // same length.
  raised_.assign(values_.size(), false);
  bindings_.clear();
  bindingOfState_.clear();
  bound_ = false;
  pending_.reset();
  playOverruled_ = false;
  state_ = -1;
  if (controller_) EnterState(controller_->defaultState, 0);
}

const AnimatorController* Animator::controller() {
  EnsureController();
  return controller_.get();
}

// Loads lazily whenever the path differs from the one last tried, which also picks up a path
// written straight into the field. The path is noted before loading, so one that fails is logged
// once and not tried again on each call.
bool Animator::EnsureController() {
  if (controllerPath_.path != loadedPath_) {
    loadedPath_ = controllerPath_.path;
    std::shared_ptr<const AnimatorController> loaded;
    controllerFailed_ = false;
    if (!loadedPath_.empty()) {
      try {
        loaded = LoadController(loadedPath_);
      } catch (const LoadError& e) {
        log::Error("{}: {}", Path(), e.what());
        controllerFailed_ = true;
      }
    }
    // SetController clears the failure flag, so it is saved before the call and put back after.
    const bool failed = controllerFailed_;
    SetController(loaded);
    controllerFailed_ = failed;
  }
  return controller_ != nullptr;
}

// Binds clips to the object once per controller; SetController lowers bound_ so that the next step
// binds afresh.
void Animator::EnsureBound() {
  if (bound_ || !EnsureController()) return;
  bound_ = true;
  std::vector<std::string> errors;
  bindingOfState_.assign(controller_->states.size(), -1);
  for (size_t s = 0; s < controller_->states.size(); ++s) {
    const auto& clip = controller_->states[s].clip;
    if (!clip) continue;
    // States sharing a clip share its binding.
    for (size_t b = 0; b < bindings_.size() && bindingOfState_[s] < 0; ++b)
      if (&bindings_[b]->clip() == clip.get()) bindingOfState_[s] = static_cast<int>(b);
    if (bindingOfState_[s] >= 0) continue;
    bindingOfState_[s] = static_cast<int>(bindings_.size());
    bindings_.push_back(std::make_unique<ClipBinding>(clip, gameObject(), errors));
  }
  for (const std::string& e : errors) log::Error("{}", e);
}

// Gives null for a state that is out of range, has no clip or is not bound yet, so callers need
// only test the pointer.
ClipBinding* Animator::Binding(int state) const {
  if (state < 0 || state >= static_cast<int>(bindingOfState_.size()) || bindingOfState_[state] < 0) return nullptr;
  return bindings_[bindingOfState_[state]].get();
}

float Animator::StateLength(int state) const {
  if (!controller_ || state < 0) return kEmptyStateSeconds;
  const auto& clip = controller_->states[state].clip;
  return clip ? clip->length : kEmptyStateSeconds;
}

// --- parameters -------------------------------------------------------------------------------

int Animator::Parameter(std::string_view name, ParameterType type, const char* setter) {
  if (!EnsureController()) return -1;
  const int i = controller_->FindParameter(name);
  // The type must match as well as the name: SetBool on a trigger is ignored just like an unknown
  // name.
  if (i < 0 || controller_->parameters[i].type != type) {
    log::Debug("{}: {}('{}') ignored: the controller has no such parameter", Path(), setter, name);
    return -1;
  }
  return i;
}

void Animator::SetBool(std::string_view name, bool value) {
  const int i = Parameter(name, ParameterType::Bool, "SetBool");
  if (i < 0) return;
  values_[i] = value ? 1.0f : 0.0f;
  // Remembers the raise until the end of the next full update. A flag set to true and then false
  // between two updates reads as 0, yet still satisfies an IsTrue condition once.
  if (value) raised_[i] = true;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (const int i = Parameter(name, ParameterType::Int, "SetInteger"); i >= 0) values_[i] = static_cast<float>(value);
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const int i = Parameter(name, ParameterType::Float, "SetFloat"); i >= 0) values_[i] = value;
}

void Animator::SetTrigger(std::string_view name) {
  // A trigger stays up across updates until a transition that tests it is taken or ResetTrigger
  // lowers it.
  if (const int i = Parameter(name, ParameterType::Trigger, "SetTrigger"); i >= 0) values_[i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  if (const int i = Parameter(name, ParameterType::Trigger, "ResetTrigger"); i >= 0) values_[i] = 0;
}

bool Animator::GetBool(std::string_view name) {
  const int i = Parameter(name, ParameterType::Bool, "GetBool");
  return i >= 0 && values_[i] > 0.5f;
}

int Animator::GetInteger(std::string_view name) {
  const int i = Parameter(name, ParameterType::Int, "GetInteger");
  return i >= 0 ? static_cast<int>(std::lround(values_[i])) : 0;
}

float Animator::GetFloat(std::string_view name) {
  const int i = Parameter(name, ParameterType::Float, "GetFloat");
  return i >= 0 ? values_[i] : 0.0f;
}

bool Animator::HasParameter(std::string_view name) {
  return EnsureController() && controller_->FindParameter(name) >= 0;
}

// --- states -----------------------------------------------------------------------------------

void Animator::Play(std::string_view state, std::optional<float> normalizedTime) {
  if (!EnsureController()) {
    log::Warn("{}: Play('{}') ignored: no controller", Path(), state);
    return;
  }
  const int s = controller_->FindState(state);
  if (s < 0) {
    log::Warn("{}: Play('{}') ignored: controller '{}' has no such state", Path(), state, controller_->name);
    return;
  }
  // While A runs, Play(B) followed by Play(A) leaves A pending and marks it as overruling, so A
  // starts again; Play(A) alone lets it run on.
  if (pending_ && pending_->state != s) playOverruled_ = true;
  pending_ = PendingPlay{s, normalizedTime};
}

const std::string& Animator::GetCurrentStateName() {
  if (!EnsureController() || state_ < 0) return kNoState;
  return controller_->states[state_].name;
}

bool Animator::HasState(std::string_view state) { return EnsureController() && controller_->FindState(state) >= 0; }

// The value is not wrapped for loops: 2.5 s into a looping 1 s clip it is 2.5.
float Animator::normalizedTime() {
  EnsureController();
  return static_cast<float>(elapsed_ / StateLength(state_));
}

float Animator::currentLength() {
  EnsureController();
  return StateLength(state_);
}

void Animator::EnterState(int state, double seconds) {
  state_ = state;
  elapsed_ = seconds;
  // Inclusive of the starting time: an event at 0 (or at the time a play starts from) is called.
  firedUntil_ = std::nextafter(seconds, -1.0);
  // The count changes even when the same state is entered again, which comparing state numbers
  // would miss; Update relies on this around events.
  ++entries_;
  if (ClipBinding* b = Binding(state)) b->ForgetDiscrete();
}

void Animator::ApplyPendingPlay() {
  const bool overruled = playOverruled_;
  playOverruled_ = false;
  if (!pending_) return;
  const PendingPlay p = *pending_;
  pending_.reset();
  // The running state asked for again (however often) goes on; asked for over another play of
  // the same step it wins and starts again.
  if (p.state == state_ && !p.normalizedTime && !overruled) return;
  // The given time is a fraction of the state's length: 0.25 on a 2 s clip starts at 0.5 s.
  EnterState(p.state, static_cast<double>(p.normalizedTime.value_or(0)) * StateLength(p.state));
}

bool Animator::Holds(const TransitionCondition& c) const {
  const float v = values_[c.parameter];
  switch (c.op) {
    case ConditionOp::IsTrue: return v > 0.5f || raised_[c.parameter];
    // The raise memory is not consulted here, so after a quick true and false both IsTrue and
    // IsFalse hold in the same update.
    case ConditionOp::IsFalse: return v <= 0.5f;
    case ConditionOp::Equals:
      return controller_->parameters[c.parameter].type == ParameterType::Int ? std::lround(v) == std::lround(c.value)
                                                                             : v == c.value;
    case ConditionOp::NotEquals:
      return controller_->parameters[c.parameter].type == ParameterType::Int ? std::lround(v) != std::lround(c.value)
                                                                             : v != c.value;
    case ConditionOp::Greater: return v > c.value;
    case ConditionOp::Less: return v < c.value;
  }
  return false;
}

// Takes the first transition in list order whose tests all pass, and at most one per call, so the
// order in the controller is its priority. It needs a loaded controller and a valid current state.
bool Animator::TryTransition() {
  const double nt = elapsed_ / StateLength(state_);
  for (const AnimatorTransition& t : controller_->transitions) {
    if (t.from != AnimatorTransition::kAnyState && t.from != state_) continue;
    // Without this test, an any-state transition whose condition stays true would restart its own
    // target at every step.
    if (t.from == AnimatorTransition::kAnyState && t.to == state_ && !t.toSelf) continue;
    // The time compared is unwrapped, so on a looping clip an exit time of 0.9 is met from then
    // on, in later loops too.
    if (t.exitTime && nt + kExitSlack < *t.exitTime) continue;
    bool all = true;
    for (const TransitionCondition& c : t.conditions) all = all && Holds(c);
    if (!all) continue;
    // Triggers are used up only once the whole transition has passed; a failed one leaves them for
    // transitions further down the list.
    for (const TransitionCondition& c : t.conditions)
      if (controller_->parameters[c.parameter].type == ParameterType::Trigger) values_[c.parameter] = 0;
    EnterState(t.to, 0);
    return true;
  }
  return false;
}

void Animator::WritePose() {
  if (ClipBinding* b = Binding(state_)) b->Apply(b->ClipTime(elapsed_, b->clip().loop));
}

// One step runs in a fixed order: requested play, transition, clock, events, transition again,
// pose. With a transition on each side of the clock, a single update can pass through two states,
// and the pose written belongs to the last one entered.
void Animator::Update(double seconds) {
  if (!EnsureController()) return;
  EnsureBound();
  ApplyPendingPlay();
  // Transitions look at parameters before the clip moves on, and exit times after.
  TryTransition();
  // The factors multiply: a 0.02 s frame at animator speed 0.5 and state speed 1 moves the clip
  // 0.01 s.
  const double step = seconds * speed * controller_->states[state_].speed;
  // At zero or negative speed the clock stands still, but transitions are still tested and the
  // pose is still written.
  if (step > 0) elapsed_ += step;
  if (ClipBinding* b = Binding(state_)) {
    const unsigned entry = entries_;
    firedUntil_ = b->FireEvents(firedUntil_, elapsed_, b->clip().loop,
                                [&] { return entries_ == entry && isActiveAndEnabled(); });
    if (entries_ != entry) return;  // an event moved the machine on; its own step writes the pose
  }
  TryTransition();
  WritePose();
  // Cleared after the second transition test, so a raise is seen by both tests of the step.
  raised_.assign(raised_.size(), false);
}

// --- life -------------------------------------------------------------------------------------

void Animator::AnimateFrame(const TimeState& time) { Update(AnimationSystem::FrameSeconds(time, updateMode)); }

void Animator::OnEnable() {
  world().Service<AnimationSystem>().Add(*this);
  // Hiding and showing the object therefore restarts the state but leaves the parameter values as
  // they were.
  if (resetWhenShown_ && EnsureController()) EnterState(controller_->defaultState, 0);
  resetWhenShown_ = false;
}

void Animator::OnStart() { EnsureBound(); }

void Animator::OnDisable() {
  // The lookup can come back null, in which case there is no list to leave.
  if (auto* s = world().FindService<AnimationSystem>()) s->Remove(*this);
  // Switched off by itself it holds its pose and goes on from there; hidden with its object, it
  // starts again from the default state when shown (plays made while hidden are forgotten).
  if (enabled()) {
    resetWhenShown_ = true;
    pending_.reset();
    playOverruled_ = false;
  }
}

}  // namespace eng

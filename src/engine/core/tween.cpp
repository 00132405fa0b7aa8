/*
 * Shapes progress with easing curves, works out how long a tween runs, and lets handles adjust a
 * tween that already exists. A Tween holds a weak pointer to a TweenCore; each setter looks the
 * record up through Live(), changes it if the tween is still alive, and returns the handle so that
 * calls can be chained. On an empty handle or a killed tween the setters do nothing.
 */
#include "engine/core/tween.h"

#include <cmath>
#include <limits>

namespace eng {
namespace {
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of the same steepness; the later three are centred on their own low points and
// raised so that neighbours meet at 1. For t = 0.5 the second applies: t becomes about -0.045, and
// the result is 0.0156 + 0.75 = 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

struct EaseName {
  Ease ease;
  const char* name;
};
constexpr EaseName kNames[] = {
    {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},       {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},       {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},     {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},     {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},     {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},       {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},   {Ease::InCirc, "InCirc"},       {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},   {Ease::InBack, "InBack"},       {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"}, {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};
}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are returned exactly because some curves miss them: OutExpo at 1 would give 1 -
  // 2^-10, about 0.999. The clamp also keeps the square roots of the Circ curves from going
  // negative.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  using std::cos, std::sin, std::pow, std::sqrt;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - cos(t * kPi / 2);
    case Ease::OutSine: return sin(t * kPi / 2);
    case Ease::InOutSine: return -(cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return pow(t, 4.0f);
    case Ease::OutQuart: return 1 - pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * pow(t, 4.0f) : 1 - pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return pow(t, 5.0f);
    case Ease::OutQuint: return 1 - pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * pow(t, 5.0f) : 1 - pow(-2 * t + 2, 5.0f) / 2;
    case Ease::InExpo: return pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - pow(2.0f, -10 * t);
    case Ease::InOutExpo: return t < 0.5f ? pow(2.0f, 20 * t - 10) / 2 : (2 - pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - sqrt(1 - t * t);
    case Ease::OutCirc: return sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - sqrt(1 - 4 * t * t)) / 2 : (sqrt(1 - pow(-2 * t + 2, 2.0f)) + 1) / 2;
    // Back and Elastic curves leave the range 0 to 1, so an apply function must cope with values
    // outside it; InBack dips to about -0.1 near t = 0.42.
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1 + (kBack + 1) * pow(t - 1, 3.0f) + kBack * pow(t - 1, 2.0f);
    case Ease::InOutBack:
      return t < 0.5f ? (pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                      : (pow(2 * t - 2, 2.0f) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    // The phase offset makes the sine -1 just where the growing power reaches 1, so the curve
    // lands on its end: at t = 1 the angle is -0.75 * 2 pi / 3, a quarter turn back.
    case Ease::InElastic: return -pow(2.0f, 10 * t - 10) * sin((t * 10 - 10.75f) * (2 * kPi / 3));
    case Ease::OutElastic: return pow(2.0f, -10 * t) * sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::InOutElastic: {
      const float c = 2 * kPi / 4.5f;
      return t < 0.5f ? -(pow(2.0f, 20 * t - 10) * sin((20 * t - 11.125f) * c)) / 2
                      : (pow(2.0f, -20 * t + 10) * sin((20 * t - 11.125f) * c)) / 2 + 1;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  return t;
}

bool EaseFromName(std::string_view name, Ease& out) {
  for (auto& e : kNames)
    if (name == e.name) {
      out = e.ease;
      return true;
    }
  return false;
}

double TweenCore::Total() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  // A ping-pong loop counts as two legs, so 3 loops of 0.5 s last 3 s.
  const int legs = loopType == LoopType::PingPong ? 2 * loops : loops;
  return duration * std::max(1, legs);
}

namespace {
// The returned pointer keeps the record alive while the caller uses it. A killed tween can still
// be held elsewhere, so the flag is tested as well as the weak pointer.
std::shared_ptr<TweenCore> Live(const std::weak_ptr<TweenCore>& w) {
  auto c = w.lock();
  return c && !c->killed ? c : nullptr;
}
}  // namespace

Tween& Tween::SetEase(Ease e) {
  if (auto c = Live(core_)) c->ease = e;
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto c = Live(core_)) {
    c->loops = loops == 0 ? 1 : loops;
    c->loopType = type;
  }
  return *this;
}
Tween& Tween::SetDelay(double seconds) {
  if (auto c = Live(core_)) c->delay = std::max(0.0, seconds);
  return *this;
}
Tween& Tween::SetUnscaled(bool on) {
  if (auto c = Live(core_)) c->unscaled = on;
  return *this;
}
Tween& Tween::SetId(std::string id) {
  if (auto c = Live(core_)) c->id = std::move(id);
  return *this;
}
Tween& Tween::SetTarget(const Object* target) {
  if (auto c = Live(core_)) {
    c->target = target ? target->anchor() : nullptr;
    // Keeps a tween that was given a target distinct from one that has none. Passing null unties
    // the tween again.
    c->hasTarget = target != nullptr;
  }
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> f) {
  if (auto c = Live(core_)) c->onComplete = std::move(f);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> f) {
  if (auto c = Live(core_)) c->onUpdate = std::move(f);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> f) {
  if (auto c = Live(core_)) c->onStepComplete = std::move(f);
  return *this;
}
bool Tween::active() const { return Live(core_) != nullptr; }
// Asks just for alive and not paused, so a tween still waiting out its delay counts as playing.
bool Tween::playing() const {
  auto c = Live(core_);
  return c && !c->paused;
}
void Tween::Pause() {
  if (auto c = Live(core_)) c->paused = true;
}
void Tween::Play() {
  if (auto c = Live(core_)) c->paused = false;
}

}  // namespace eng

// The paths and colours of the sun and the moon.
#include "world/daynight/sun_moon.h"

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "world/daynight/sky_tweens.h"

namespace game {
namespace {

// The hour a body's path begins and its three late starts (covered share, duration factor, k).
constexpr int kSunRaiseHour = 7, kSunSetHour = 16, kMoonRaiseHour = 20, kMoonSetHour = 4;
// Lengths of the colour changes begun at 7, 11 and 16. At 10 s an hour, the clock's default, the
// morning change lasts four hours and ends as the noon one begins.
constexpr double kMorningColourSeconds = 40, kNoonColourSeconds = 10, kEveningColourSeconds = 40;
constexpr int kNoonHour = 11;

// One slot for the whole process, made at first use. It holds a handle, so Instance can return
// null.
eng::Ref<SunMoon>& Slot() {
  static eng::Ref<SunMoon> slot;
  return slot;
}

}  // namespace

void SunMoon::Describe(eng::Type<SunMoon>& type) {
  type.Base<GamePause>()
      .Field("Sun_Default", &SunMoon::Sun_Default)
      .Field("Sun_Top", &SunMoon::Sun_Top)
      .Field("Sun_Set", &SunMoon::Sun_Set)
      .Field("Moon_Default", &SunMoon::Moon_Default)
      .Field("Moon_Set", &SunMoon::Moon_Set)
      .Field("Moon_Top", &SunMoon::Moon_Top)
      .Field("Sun", &SunMoon::Sun)
      .Field("Moon", &SunMoon::Moon)
      .Field("SunDuration", &SunMoon::SunDuration)
      .Field("MoonDuration", &SunMoon::MoonDuration)
      .Field("sunSp1", &SunMoon::sunSp1)
      .Field("sunSp2", &SunMoon::sunSp2)
      .Field("sunSp3", &SunMoon::sunSp3)
      .Field("sunDefaultColor1", &SunMoon::sunDefaultColor1)
      .Field("sunMoveColor1", &SunMoon::sunMoveColor1)
      .Field("sunTopColor1", &SunMoon::sunTopColor1)
      .Field("sunDefaultColor2", &SunMoon::sunDefaultColor2)
      .Field("sunMoveColor2", &SunMoon::sunMoveColor2)
      .Field("sunTopColor2", &SunMoon::sunTopColor2)
      .Field("sunDefaultColor3", &SunMoon::sunDefaultColor3)
      .Field("sunMoveColor3", &SunMoon::sunMoveColor3)
      .Field("sunTopColor3", &SunMoon::sunTopColor3)
      .Action("SunRaise", &SunMoon::SunRaise)
      .Action("SunSet", &SunMoon::SunSet)
      .Action("MoonRaise", &SunMoon::MoonRaise)
      .Action("MoonSet", &SunMoon::MoonSet)
      .Action("SunTop", &SunMoon::SunTop)
      .Action("MoonTop", &SunMoon::MoonTop)
      .Action("CanelTween", &SunMoon::CanelTween);
}

SunMoon* SunMoon::Instance() { return Slot().get(); }

// The scene loaded last owns the slot; the handle empties when its scene goes.
void SunMoon::OnCreate() { Slot() = this; }

// The three late starts of each path, from the first hour of its movement on.
constexpr SunMoon::LateStart kSunRaiseLate[] = {{1.f / 5, 1 / 1.2f, 83.33333f}, {1.f / 3, 0.5f, 50}, {1.f / 2, 1 / 3.f, 33.333332f}};
constexpr SunMoon::LateStart kSunSetLate[] = {{1.f / 5, 1 / 1.2f, 83.33333f}, {1.f / 3, 0.5f, 33.333332f}, {1.f / 2, 1 / 3.f, 50}};
// Serves both moon paths: hours 20 to 22 for the rise and 4 to 6 for the set.
constexpr SunMoon::LateStart kMoonLate[] = {{1.f / 5, 1 / 1.2f, 20}, {1.f / 3, 0.5f, 33.333332f}, {1.f / 2, 1 / 3.f, 50}};

SunMoon::LateStart SunMoon::LateFor(const LateStart (&starts)[3], int firstHour, int curHour) {
  // The first hour itself takes row 0. For the sunrise, hour 8 gives 1, so a third is covered, the
  // duration is halved and k is 50. Hours before the first or more than two after it get the
  // default LateStart.
  const int late = curHour - firstHour;
  return late >= 0 && late < 3 ? starts[late] : LateStart{};
}

void SunMoon::SunRaise(int curHour) {
  Move(Sun.get(), Moon.get(), Moon_Default.get(), Sun_Default.get(), Sun_Top.get(), SunDuration, Curve::Rise,
       LateFor(kSunRaiseLate, kSunRaiseHour, curHour));
}

void SunMoon::SunSet(int curHour) {
  Move(Sun.get(), Moon.get(), Moon_Default.get(), Sun_Top.get(), Sun_Set.get(), SunDuration, Curve::Set,
       LateFor(kSunSetLate, kSunSetHour, curHour));
}

void SunMoon::MoonRaise(int curHour) {
  Move(Moon.get(), Sun.get(), Sun_Default.get(), Moon_Default.get(), Moon_Top.get(), MoonDuration, Curve::Rise,
       LateFor(kMoonLate, kMoonRaiseHour, curHour));
}

void SunMoon::MoonSet(int curHour) {
  Move(Moon.get(), Sun.get(), Sun_Default.get(), Moon_Top.get(), Moon_Set.get(), MoonDuration, Curve::Set,
       LateFor(kMoonLate, kMoonSetHour, curHour));
}

// Parks the other body at its rest mark, puts this one on the covered part of its way and sends it
// along a curve to the end mark. Body and marks should share a parent, since the path is worked
// out from the marks' local positions and applied to the body's.
void SunMoon::Move(eng::GameObject* body, eng::GameObject* other, eng::GameObject* otherRest, eng::GameObject* from,
                   eng::GameObject* to, float duration, Curve curve, LateStart late) {
  // Comes before the check below, so the other body is parked even when this one cannot move.
  if (other && otherRest) other->transform().SetPosition(otherRest->transform().position());
  if (!body || !from || !to) return;
  body->transform().SetPosition(from->transform().position());
  const eng::Vec3 a = from->transform().localPosition();
  const eng::Vec3 b = to->transform().localPosition();
  // With a third covered, a way from x 0 to 90 starts at 30. Depth stays that of the start mark.
  const eng::Vec3 s(a.x + late.covered * (b.x - a.x), a.y + late.covered * (b.y - a.y), a.z);
  body->transform().SetLocalPosition(s);
  // A rise climbs steeply from the start and arrives level; a set leaves level and drops.
  const float k = late.k;
  // Despite its name this point lies k from the end b: beside it on a rise, above it on a set. The
  // signs suit a way that runs towards greater x. A rise from (30, 0) to (90, 60) with k 50 gives
  // (40, 60).
  const eng::Vec3 nearStart = curve == Curve::Rise ? eng::Vec3(b.x - k, b.y, a.z) : eng::Vec3(b.x, b.y + k, a.z);
  // This one lies k from the body's start s: above it on a rise, beside it on a set. The same
  // example gives (30, 50).
  const eng::Vec3 nearEnd = curve == Curve::Rise ? eng::Vec3(s.x, s.y + k, a.z) : eng::Vec3(s.x + k, s.y, a.z);
  // Recorded so that CanelTween can reach it. The duration shrinks with the late start, as less of
  // the way is left.
  ltTweens.push_back(world()
                         .scheduler()
                         .LocalPath(*body, {nearStart, nearEnd, b}, duration * late.durationFactor)
                         .SetEase(eng::Ease::Linear));
}

// Places the sun at once, starts no tween and leaves the moon where it is.
void SunMoon::SunTop() {
  if (Sun && Sun_Top) Sun->transform().SetPosition(Sun_Top->transform().position());
}

void SunMoon::MoonTop() {
  if (Moon && Moon_Top) Moon->transform().SetPosition(Moon_Top->transform().position());
}

// Acts only at the three hours where a change begins and runs from the colours the layers have
// then. A scene entered between them needs SetSunColor for its starting colours.
void SunMoon::ChangeSunColor(int curHour) {
  if (curHour == kSunRaiseHour) TweenLayers(sunMoveColor1, sunMoveColor2, sunMoveColor3, kMorningColourSeconds);
  else if (curHour == kNoonHour) TweenLayers(sunTopColor1, sunTopColor2, sunTopColor3, kNoonColourSeconds);
  else if (curHour == kSunSetHour) TweenLayers(sunDefaultColor1, sunDefaultColor2, sunDefaultColor3, kEveningColourSeconds);
}

void SunMoon::SetSunColor(int curHour) {
  // Hour 16 still counts as top, because the evening change that begins in that hour leads away
  // from these colours.
  if (curHour >= kNoonHour && curHour <= kSunSetHour) SetLayers(sunTopColor1, sunTopColor2, sunTopColor3);
  else if (curHour == 7 || curHour == 8) SetLayers(sunMoveColor1, sunMoveColor2, sunMoveColor3);
  else if (curHour >= 17 && curHour <= kMoonRaiseHour) SetLayers(sunDefaultColor1, sunDefaultColor2, sunDefaultColor3);
}

// Writes the whole colour, alpha included, and skips a layer that is unset or has no sprite. A
// colour tween still running would write over it, so cancel first.
void SunMoon::SetLayers(const eng::Color& c1, const eng::Color& c2, const eng::Color& c3) {
  const std::pair<eng::GameObject*, const eng::Color*> layers[] = {{sunSp1.get(), &c1}, {sunSp2.get(), &c2}, {sunSp3.get(), &c3}};
  for (auto [layer, colour] : layers)
    if (layer)
      if (auto* sprite = layer->GetComponent<eng::SpriteRenderer>()) sprite->color = *colour;
}

void SunMoon::TweenLayers(const eng::Color& c1, const eng::Color& c2, const eng::Color& c3, double seconds) {
  const std::pair<eng::GameObject*, const eng::Color*> layers[] = {{sunSp1.get(), &c1}, {sunSp2.get(), &c2}, {sunSp3.get(), &c3}};
  // Goes into the same list as the paths, so one cancel covers movement and colour.
  for (auto [layer, colour] : layers)
    if (layer)
      if (auto* sprite = layer->GetComponent<eng::SpriteRenderer>()) ltTweens.push_back(TintSprite(*sprite, *colour, seconds));
}

// Call it before placing or colouring the bodies anew: SunTop, MoonTop and SetSunColor write
// directly and end no tween themselves.
void SunMoon::CanelTween() {
  for (eng::Tween& t : ltTweens) t.Kill();
}

}  // namespace game

// The falling tree and its road.
#include "mechanisms/switches/tree_road.h"

#include "mechanisms/mend_payment.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/layers.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/lang_text.h"
#include "services/memery_manager.h"
#include "services/sound_manager.h"
#include "ui/tip_canvas.h"

#include <cstdio>
#include <ctime>

namespace game {

// Uses one saved calendar text, disAliveTreeStartTime, as the age of the road: the standing tree
// writes it when shot, and the fallen tree reads it every frame outside a repair and renews it
// when a repair is done. The two classes do not call each other; they meet in the save. While the
// age is within aliveTime the road is shown whole, otherwise the mend halves appear and MendRoad
// may be paid for. OnUpdate then fills the bars and writes the new moment.
std::string LocalDateText(int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
  return text;
}

std::optional<int64_t> LocalDateSeconds(const std::string& text) {
  std::tm local{};
  char rest = 0;
  // The extra %c catches anything after the seconds: "2026-12-29T10:25:00" gives 6 and is
  // accepted, while a trailing "Z" or fraction gives 7 and is refused.
  if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d%c", &local.tm_year, &local.tm_mon, &local.tm_mday, &local.tm_hour,
                  &local.tm_min, &local.tm_sec, &rest) != 6)
    return std::nullopt;
  // std::tm counts years from 1900 and months from 0, so 2026 becomes 126 and December 11.
  local.tm_year -= 1900;
  local.tm_mon -= 1;
  // Lets mktime work out daylight saving from the date; the 0 left by the initialiser would put
  // summer times an hour off where it applies.
  local.tm_isdst = -1;
  const std::time_t t = std::mktime(&local);
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  return static_cast<int64_t>(t);
}

// --- standing tree ---------------------------------------------------------------------------

void GearTree::Describe(eng::Type<GearTree>& type) {
  type.Implements<IGearTree>();
  type.Base<GamePause>().Field("isAlive", &GearTree::isAlive).Action("BeAttack", &GearTree::BeAttack);
}

void GearTree::BeAttack() {
  if (!isAlive) return;
  // Cleared before the fall starts: another shot during the 4 s would otherwise renew the saved
  // moment and add a second turn.
  isAlive = false;
  // The road ages from the hit, not from the landing: with 360 s, about 356 are left when the 4 s
  // fall ends.
  MemeryManager::Instance().memeryData.disAliveTreeStartTime = LocalDateText(world().clock().UnixSeconds());
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio2dEffect(kFallSound);
  world()
      .scheduler()
      .LocalRotate(gameObject(), transform().localRotation() + kFallDegrees, kFallSeconds)
      .SetEase(eng::Ease::InQuint)
      .OnComplete([] { EventService::Instance().GetEvent<GearTreeEvent>().Publish(); });
}

// --- fallen tree and road --------------------------------------------------------------------

void GearDisAliveTree::Describe(eng::Type<GearDisAliveTree>& type) {
  type.Field("tipMendCoin", &GearDisAliveTree::tipMendCoin)
      .Field("road", &GearDisAliveTree::road)
      .Field("trap", &GearDisAliveTree::trap)
      .Field("aliveTime", &GearDisAliveTree::aliveTime)
      .Field("startAliveTime", &GearDisAliveTree::startAliveTime)
      .Field("leftMend", &GearDisAliveTree::leftMend)
      .Field("rightMend", &GearDisAliveTree::rightMend)
      .Field("barLeft", &GearDisAliveTree::barLeft)
      .Field("barRight", &GearDisAliveTree::barRight)
      .Field("mendTime", &GearDisAliveTree::mendTime)
      .Field("pointA", &GearDisAliveTree::pointA)
      .Field("pointB", &GearDisAliveTree::pointB)
      .Action("MendRoad", &GearDisAliveTree::MendRoad);
}

// Both mend halves stay hidden until the first OnUpdate has compared the ages and Show picks a
// side.
void GearDisAliveTree::OnCreate() {
  if (leftMend) leftMend->SetActive(false);
  if (rightMend) rightMend->SetActive(false);
  sp.Reset(gameObject().GetComponent<eng::SpriteRenderer>());
}

std::optional<int64_t> GearDisAliveTree::Elapsed() {
  const auto since = LocalDateSeconds(MemeryManager::Instance().memeryData.disAliveTreeStartTime);
  if (!since) return std::nullopt;
  // Negative when the system clock has been set back behind the saved moment; OnUpdate counts that
  // as rotten.
  return world().clock().UnixSeconds() - *since;
}

void GearDisAliveTree::Show(bool whole) {
  if (sp) sp->SetEnabled(whole);
  if (road) road->SetActive(whole);
  if (leftMend) leftMend->SetActive(!whole);
  if (rightMend) rightMend->SetActive(!whole);
}

void GearDisAliveTree::Fill(float amount) {
  if (barLeft) barLeft->SetFillAmount(amount);
  if (barRight) barRight->SetFillAmount(amount);
}

void GearDisAliveTree::OnUpdate() {
  if (isMending) {
    // A repair begun at 10 with mendTime 2 stands at 0.5 at time 11. A mendTime of 0 or less
    // counts as full at once, which avoids the division.
    const float fill = mendTime > 0 ? static_cast<float>((world().time().time - startMendTime) / mendTime) : 1.0f;
    Fill(std::min(fill, 1.0f));
    if (fill >= 1) {
      // Written when the bar is full, not at payment, so the next frame finds an age of about 0
      // and shows the road whole. Until then the early return below keeps the rotten look.
      MemeryManager::Instance().memeryData.disAliveTreeStartTime = LocalDateText(world().clock().UnixSeconds());
      isMending = false;
    }
    return;
  }
  // Whole from the moment of the repair on: the second after it is not charged again.
  const auto e = Elapsed();
  // Both ends count: at the default 360 the road is whole at age 360 and rotten at 361. A missing
  // or unreadable moment is rotten too.
  const bool whole = e && *e >= 0 && *e <= static_cast<int64_t>(aliveTime);
  Show(whole);
  if (whole) return;
  ConfigManager* config = ConfigManager::Instance();
  if (!config || !config->isPc || !pointA || !pointB) return;
  const eng::Vec3 a = pointA->transform().position(), b = pointB->transform().position();
  // The two points are corners of the area the hero must stand in; E does nothing elsewhere. Touch
  // play has left above and comes in through the MendRoad action.
  if (!eng::Physics2D::Of(world()).OverlapArea({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({"player"}))) return;
  if (world().input().GetKeyDown(eng::Key::E)) MendRoad();
}

void GearDisAliveTree::MendRoad() {
  // Behind a modal the clock stands: no tip may set it going again.
  if (isMending || world().timeScale() == 0) return;
  if (!MemeryManager::Instance().memeryData.player) return;
  // Payment is the last test, so a call refused above costs nothing, and isMending keeps a second
  // press from paying twice.
  if (!PayForMend(world(), tipMendCoin, transform().position(), kMendGold)) return;
  isMending = true;
  // World time drives the bar, while the road's age runs on the calendar clock; the two must not
  // be mixed.
  startMendTime = world().time().time;
}

}  // namespace game

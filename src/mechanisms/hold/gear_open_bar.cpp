// The press-and-hold use control.
#include "mechanisms/hold/gear_open_bar.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "services/config_manager.h"
#include "services/lang_text.h"
#include "services/memery_manager.h"
#include "ui/tip_canvas.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

// Runs a use control that counts as opened once it has been held long enough. On a PC the E key
// begins and ends the hold from the frame update; elsewhere StartOpen and StopOpen do. Both ways
// share one start time and one running flag, and the update turns them into the fill of the bar
// and, when it is full, into the opened state. Beginning a hold needs the user inside the area
// between two points and, where a condition is set, the item it names.
constexpr eng::Color kTipRed{1, 0, 0, 1};
constexpr const char* kFirstKey = "8001";
constexpr const char* kSecondKey = "8002";

bool IsPc() {
  ConfigManager* config = ConfigManager::Instance();
  // Without a configuration the control behaves as on a touch device.
  return config && config->isPc;
}

/// The name of a needed item in the tip: only the two keys have one.
LangText KeyName(const std::string& condition) {
  if (condition == kFirstKey || condition == kSecondKey) return {"钥匙", "KEY", "鑰匙"};
  return {};
}

eng::Vec2 At(const eng::Ref<eng::GameObject>& point) {
  // Dereferences the point unchecked, so callers must test it first, as CheckReachOpenArea does.
  const eng::Vec3 p = point->transform().position();
  return {p.x, p.y};
}

}  // namespace

void GearOpenBar::Describe(eng::Type<GearOpenBar>& type) {
  type.Base<GamePause>()
      .Field("bar", &GearOpenBar::bar)
      .Field("processBar", &GearOpenBar::processBar)
      .Field("isOpened", &GearOpenBar::isOpened)
      .Field("needTime", &GearOpenBar::needTime)
      .Field("pointA", &GearOpenBar::pointA)
      .Field("pointB", &GearOpenBar::pointB)
      .Field("tipUi", &GearOpenBar::tipUi)
      .Field("condition", &GearOpenBar::condition)
      .Field("isPetDog", &GearOpenBar::isPetDog)
      .Action("StartOpen", &GearOpenBar::StartOpen)
      .Action("StopOpen", &GearOpenBar::StopOpen)
      .Action("OpenOver", &GearOpenBar::OpenOver);
}

// Shows the control only while the user is in reach, calling SetActive just when the state
// changes. The result needs both reach and `isOpened`, so an opened control still gives false once
// the user has walked away.
bool GearOpenBar::WatchReach() {
  eng::GameObject& control = gameObject();
  if (!CheckReachOpenArea()) {
    if (control.activeSelf()) control.SetActive(false);
    return false;
  }
  if (!control.activeSelf()) control.SetActive(true);
  return isOpened;
}

void GearOpenBar::OnStart() {
  needTime = 0;  // Every hold completes on the frame after it began.
  if (!bar) return;
  if (isOpened) {
    bar->SetActive(false);
    return;
  }
  bar->SetActive(true);
  // Only the touch version pulses. The tween loops without end, so nothing but a kill stops it.
  if (!IsPc())
    pulse_ = world()
                 .scheduler()
                 .Scale(*bar, eng::Vec3(kPulseScale, kPulseScale, 1), kPulseSeconds)
                 .SetEase(eng::Ease::Linear)
                 .SetLoops(-1, eng::LoopType::PingPong);
}

void GearOpenBar::OnDestroy() {
  // The bar is a separate object and may outlive the control, so its endless pulse is ended here.
  if (bar) world().scheduler().KillTarget(bar.get());
}

void GearOpenBar::OnUpdate() {
  // Comes before the progress, so a key released in this frame cancels the hold before it can
  // complete.
  if (IsPc()) PcCheck();
  if (!isStarting) return;
  const float elapsed = static_cast<float>(world().time().time) - startOpenTime;
  // With a hold time of 0 the first frame (elapsed 0) gives no fill and any later one completes.
  const float fill = needTime > 0 ? elapsed / needTime : (elapsed > 0 ? 1.0f : 0.0f);
  // The drawn amount is capped at 1 because a frame can overshoot: 2.1 seconds of a 2-second hold
  // would give 1.05.
  SetFill(std::min(fill, 1.0f));
  if (fill >= 1) OpenOver();
}

bool TaggedInArea(eng::World& world, eng::Vec2 a, eng::Vec2 b, const char* layer, const char* tag) {
  for (eng::Collider* found : eng::Physics2D::Of(world).OverlapAreaAll(a, b, eng::Layers::Mask({layer})))
    if (found->gameObject().tag() == tag) return true;
  return false;
}

bool GearOpenBar::CheckReachOpenArea() {
  // A missing corner counts as nobody in reach, so no hold can begin.
  if (!pointA || !pointB) return false;
  // Others share the user's layer (a shopkeeper enemies strike stands on the player's): look
  // past them rather than at the first found.
  return isPetDog ? TaggedInArea(world(), At(pointA), At(pointB), kPetLayer, kPetTag)
                  : TaggedInArea(world(), At(pointA), At(pointB), kPlayerLayer, kPlayerTag);
}

void GearOpenBar::PcCheck() {
  if (!CheckReachOpenArea()) return;  // A hold under way is not stopped by leaving the area.
  const eng::Input& input = world().input();
  // The key test stands first because CheckNeedCondiction can put up a tip. The other way round, a
  // user without the item would get a new tip every frame.
  if (input.GetKeyDown(eng::Key::E) && !CheckNeedCondiction() && !isOpened) {
    startOpenTime = static_cast<float>(world().time().time);
    isStarting = true;
  }
  if (input.GetKeyUp(eng::Key::E)) {
    isStarting = false;
    SetFill(0);
  }
}

void GearOpenBar::StartOpen() {
  if (CheckNeedCondiction()) return;  // First, so the tip shows even when the rest refuses.
  if (IsPc() || isOpened || !CheckReachOpenArea()) return;
  startOpenTime = static_cast<float>(world().time().time);
  isStarting = true;
}

void GearOpenBar::StopOpen() {
  // On a PC only the key ends a hold, so a pointer release must not clear it.
  if (IsPc()) return;
  isStarting = false;
  SetFill(0);
}

bool GearOpenBar::HasCondition() const {
  // A condition of nothing but spaces counts as none. The parameter is unsigned because `isspace`
  // is undefined for negative values, which the bytes of non-ASCII text can be.
  return std::any_of(condition.begin(), condition.end(), [](unsigned char c) { return !std::isspace(c); });
}

// True means the hold is refused. From the item test on, each path returns true, so a missing tip
// or canvas costs only the message and never lets the user through.
bool GearOpenBar::CheckNeedCondiction() {
  if (!HasCondition()) return false;
  if (MemeryManager::Instance().GetPropItem(condition)) return false;
  if (tipUi.empty()) return true;
  const eng::Vec3 at = transform().position();
  eng::GameObject* tip = world().Service<eng::Templates>().Instantiate(tipUi.path, at, 0);
  auto* canvas = tip ? tip->GetComponent<TipCanvas>() : nullptr;
  if (!canvas) return true;
  const std::string name = KeyName(condition).CurrentOrEmpty();
  const LangText words{"需要物品【<color=#00ffffff><b> " + name + "</b></color> 】",
                       "Need【<color=#00ffffff><b>" + name + "</b></color> 】",
                       "需要物品【<color=#00ffffff><b> " + name + "</b></color> 】"};
  // Another language leaves the tip without text.
  if (auto text = words.Current()) canvas->ShowTip(at, *text, kTipRed, kTipFontSize, kTipSeconds, false, kTipRise);
  return true;
}

void GearOpenBar::OpenOver() {
  // Cleared so that the next update does not complete the same hold again.
  isStarting = false;
  isOpened = true;
  if (bar) bar->SetActive(false);
  // The item is taken on completion rather than at the press, so a hold broken off early costs
  // nothing.
  if (HasCondition()) MemeryManager::Instance().SubPropItem(condition, 1);
}

void GearOpenBar::SetFill(float amount) {
  if (processBar) processBar->SetFillAmount(amount);
}

}  // namespace game

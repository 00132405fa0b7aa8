// The side-mission banner's text, stamps and timeline.
#include "story/missions/sys_mission_tip.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "services/config_manager.h"
#include "story/missions/mission_text.h"
#include "ui/touch/touch_target_size.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <vector>

namespace game {

// Plays the banner as a chain of timed steps, each started when the one before completes. Init has
// to run before OnStart, since it sets isComplete, which picks the path: an accepted mission
// slides in, waits and slides out, while a finished one has its stamp and line animated before the
// wait. OnStart joins the HUD, settles restAt and starts the chain, or leaves that to OnResumeGame
// during a pause. Tween callbacks hold a Ref and test it, because the banner may be gone by then.
void SysMissionTip::Describe(eng::Type<SysMissionTip>& type) {
  type.Implements<ISysMissionTip>();
  type.Base<GamePause>()
      .Field("content", &SysMissionTip::content)
      .Field("completeIcon", &SysMissionTip::completeIcon)
      .Field("acceptIcon", &SysMissionTip::acceptIcon)
      .Field("line", &SysMissionTip::line)
      .Field("inMainUIpos", &SysMissionTip::inMainUIpos)
      .Field("isComplete", &SysMissionTip::isComplete);
}

void SysMissionTip::Init(const SysMission& sm) {
  // Kept first because WriteName looks the record up by this id, both below and on a later
  // OnEnable.
  missionId_ = sm.missionId;
  const MissionAttribute* conf = ConfigManager::Instance()->tables().FindMission(sm.missionId);
  // Several missions the levels offer have no record yet; the banner still tells of the step.
  if (!conf || conf->MissionId != sm.missionId)
    eng::log::Warn("{}: side mission {} has no record in the side-mission table", Path(), sm.missionId);
  else
    WriteName();

  isComplete = sm.missionStatus != 0;
  if (completeIcon) completeIcon->SetActive(isComplete);
  if (acceptIcon) acceptIcon->SetActive(!isComplete);
  if (line) line->SetActive(isComplete);
  if (!isComplete) return;
  // The stamp swells in and the line is drawn across once the banner is up.
  if (completeIcon) completeIcon->transform().SetLocalScale(0);
  // Only x starts at 0, because ShowLineAnim tweens x alone; a y of 0 would never grow back.
  if (line) line->transform().SetLocalScale(eng::Vec3(0, 1, 1));
}

void SysMissionTip::WriteName() {
  const MissionAttribute* conf = ConfigManager::Instance()->tables().FindMission(missionId_);
  if (!conf || conf->MissionId != missionId_) return;
  if (auto name = MissionName(*conf).Current(); name && content) content->SetText(*name);
}

void SysMissionTip::OnEnable() {
  // An id of 0 means Init has not run yet, so there is no name to write.
  if (missionId_ != 0) WriteName();
}

void SysMissionTip::OnStart() {
  UIController* hud = world().FindObjectOfType<UIController>();
  if (!hud) {
    world().Destroy(&gameObject());
    return;
  }
  transform().SetParent(&hud->transform(), false);
  // The rectangle takes the place first, so the layout keeps it rather than the template's.
  if (auto* rect = gameObject().GetComponent<eng::ui::RectTransform>())
    rect->SetAnchoredPosition(eng::Vec2(inMainUIpos));
  transform().SetLocalPosition(inMainUIpos);
  transform().SetLocalScale(1);
  restAt = eng::Vec2(inMainUIpos.x, kShownY);
  // restAt must already hold the default place: the search starts from it and returns it unchanged
  // when nothing can be measured.
  if (!ConfigManager::Instance()->isPc) restAt = RestClearOfControls(hud->gameObject());
  // MoveShow tweens only y, so a sideways shift has to be applied before the slide: with restAt.x
  // 120 the banner starts at (120, -388) and rises straight up.
  if (restAt.x != inMainUIpos.x) {
    const eng::Vec3 below(restAt.x, inMainUIpos.y, inMainUIpos.z);
    if (auto* rect = gameObject().GetComponent<eng::ui::RectTransform>()) rect->SetAnchoredPosition(eng::Vec2(below));
    transform().SetLocalPosition(below);
  }
  if (paused) {
    waitingForResume_ = true;
    return;
  }
  MoveShow();
}

void SysMissionTip::OnResumeGame() {
  GamePause::OnResumeGame();
  if (!waitingForResume_) return;
  // Cleared so that later resumes do not start the slide a second time.
  waitingForResume_ = false;
  MoveShow();
}

// Tries three places in turn: restAt itself, the nearest free gap at the same height, then a spot
// above the controls in the way. All boxes are compared in the HUD's local units.
eng::Vec2 SysMissionTip::RestClearOfControls(eng::GameObject& hud) {
  auto* own = gameObject().GetComponent<eng::ui::RectTransform>();
  auto* screen = hud.GetComponent<eng::ui::RectTransform>();
  if (!own || !screen) return restAt;
  eng::ui::UiSystem& ui = world().Service<eng::ui::UiSystem>();
  const float pixels = ui.PixelsPerUnit(hud.transform());
  if (pixels <= 0) return restAt;
  // Each control's box from window pixels into the HUD's local units (about its centre).
  const eng::Vec3 centreWorld = hud.transform().position();
  // Window pixels become local units by subtracting this centre and dividing by the scale: an edge
  // at pixel 1040 with the centre at 640 and 2 pixels per unit lies at 200.
  const eng::Vec2 centre = ui.WorldToScreen(eng::Vec2(centreWorld.x, centreWorld.y));
  std::vector<eng::ui::UiRect> controls;
  for (const TouchTarget& t : TouchTargetsUnder(hud))
    if (!t.control->transform().IsChildOf(transform()))  // its own parts, if it had any
      controls.push_back({(t.min - centre) / pixels, (t.max - centre) / pixels});
  const eng::ui::UiRect size = own->rect();
  const eng::ui::UiRect bounds = screen->rect();
  const eng::Vec2 gap(kControlGap);
  auto hits = [&](eng::Vec2 at, const eng::ui::UiRect& b) { return eng::ui::UiRect{at + size.min - gap, at + size.max + gap}.Overlaps(b); };
  auto clear = [&](eng::Vec2 at) { return std::none_of(controls.begin(), controls.end(), [&](const eng::ui::UiRect& b) { return hits(at, b); }); };
  eng::Vec2 at = restAt;
  if (clear(at)) return at;
  // Aside along the bottom: the gap between the controls beside it, nearest the centre.
  std::vector<std::pair<float, float>> taken;  // x spans of the controls level with it
  for (const eng::ui::UiRect& b : controls)
    if (at.y + size.max.y + kControlGap > b.min.y && at.y + size.min.y - kControlGap < b.max.y)
      taken.push_back({b.min.x - kControlGap, b.max.x + kControlGap});
  // The areas beyond both screen edges count as taken, which keeps the banner on screen and means
  // the list is never empty.
  taken.push_back({-1e9f, bounds.min.x});
  taken.push_back({bounds.max.x, 1e9f});
  std::sort(taken.begin(), taken.end());
  bool found = false;
  float best = 0, end = taken.front().second;  // the furthest right any span so far reaches
  for (size_t i = 1; i < taken.size(); ++i) {
    // With a banner reaching 100 to either side, `end` at -480 and the next span starting at -150,
    // the centre may lie from -380 to -250; a wanted x of 0 is clamped to -250.
    const float left = end - size.min.x, right = taken[i].first - size.max.x;  // the centre's room
    // The maximum matters when a short span lies inside a longer one, and it is taken before the
    // skip so that a gap too narrow still moves the search on.
    end = std::max(end, taken[i].second);
    if (left > right) continue;
    const float x = std::clamp(at.x, left, right);
    if (!found || std::abs(x - at.x) < std::abs(best - at.x)) best = x, found = true;
  }
  if (found) return {best, at.y};
  // No gap wide enough (a squarer tablet): up, above every control under it.
  for (size_t pass = 0; pass <= controls.size(); ++pass) {
    bool moved = false;
    for (const eng::ui::UiRect& b : controls)
      if (hits(at, b)) {
        // Puts the banner's lower edge kControlGap above this control: a top at -200 and
        // size.min.y of -20 give y = -174. The new height may meet another control, hence the
        // repeated passes.
        at.y = b.max.y + kControlGap - size.min.y;
        moved = true;
      }
    if (!moved) break;
  }
  return at;
}

void SysMissionTip::MoveShow() {
  eng::Ref<SysMissionTip> self(this);
  world().scheduler().LocalMoveY(gameObject(), restAt.y, kSlideSeconds).SetEase(eng::Ease::Linear).OnComplete([self] {
    if (self) self->ShowDelayTime();
  });
}

// From slide to removal an accepted banner takes 0.1 + 2 + 0.1 = 2.2 seconds; a finished one adds
// 0.2 for the swell, 0.1 for settling and 0.2 for the line, 2.7 in all. A missing stamp or line
// skips its own step.
void SysMissionTip::ShowDelayTime() {
  if (!isComplete) {
    world().scheduler().DelayedCall(*this, kReadSeconds, [this] { MoveHide(); });
    return;
  }
  if (!completeIcon) {
    ShowLineAnim();
    return;
  }
  eng::Ref<SysMissionTip> self(this);
  world().scheduler().Scale(*completeIcon, kStampSwell, kSwellSeconds).OnComplete([self] {
    if (self) self->RemuseScale();
  });
}

void SysMissionTip::RemuseScale() {
  eng::Ref<SysMissionTip> self(this);
  world().scheduler().Scale(*completeIcon, 1, kSettleSeconds).OnComplete([self] {
    if (self) self->ShowLineAnim();
  });
}

void SysMissionTip::ShowLineAnim() {
  if (!line) {
    DelayMoveHide();
    return;
  }
  eng::Ref<SysMissionTip> self(this);
  world().scheduler().ScaleX(*line, 1, kStrikeSeconds).OnComplete([self] {
    if (self) self->DelayMoveHide();
  });
}

void SysMissionTip::DelayMoveHide() {
  world().scheduler().DelayedCall(*this, kReadSeconds, [this] { MoveHide(); });
}

void SysMissionTip::MoveHide() {
  eng::Ref<SysMissionTip> self(this);
  world().scheduler().LocalMoveY(gameObject(), kHiddenY, kSlideSeconds).SetEase(eng::Ease::Linear).OnComplete([self] {
    if (self) self->DestoryTip();
  });
}

void SysMissionTip::DestoryTip() { world().Destroy(&gameObject()); }

}  // namespace game

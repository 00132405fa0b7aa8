// The side-mission banner's text, stamps and timeline.
#include "story/missions/sys_mission_tip.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "services/config_manager.h"
#include "story/missions/mission_text.h"
#include "ui/ui_controller.h"

namespace game {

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
  if (line) line->transform().SetLocalScale(eng::Vec3(0, 1, 1));
}

void SysMissionTip::WriteName() {
  const MissionAttribute* conf = ConfigManager::Instance()->tables().FindMission(missionId_);
  if (!conf || conf->MissionId != missionId_) return;
  if (auto name = MissionName(*conf).Current(); name && content) content->SetText(*name);
}

void SysMissionTip::OnEnable() {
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
  if (paused) {
    waitingForResume_ = true;
    return;
  }
  MoveShow();
}

void SysMissionTip::OnResumeGame() {
  GamePause::OnResumeGame();
  if (!waitingForResume_) return;
  waitingForResume_ = false;
  MoveShow();
}

void SysMissionTip::MoveShow() {
  eng::Ref<SysMissionTip> self(this);
  world().scheduler().LocalMoveY(gameObject(), kShownY, kSlideSeconds).SetEase(eng::Ease::Linear).OnComplete([self] {
    if (self) self->ShowDelayTime();
  });
}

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

// The reload bar: shown and filling from ResetStatus until full.
#include "player/effects/change_bar.h"

#include "engine/core/world.h"
#include "player/player_controller.h"

namespace game {

void ChangeBar::Describe(eng::Type<ChangeBar>& type) {
  type.Base<GamePause>()
      .Field("processBar", &ChangeBar::processBar)
      .Field("changeTime", &ChangeBar::changeTime)
      .Field("offset", &ChangeBar::offset)
      .Field("player", &ChangeBar::player)
      .Action("CallChangeComplete", &ChangeBar::CallChangeComplete);
}

void ChangeBar::OnStart() {
  // A reload begun before the bar's first frame keeps it shown.
  if (!filling_.active()) gameObject().SetActive(false);
}

void ChangeBar::OnUpdate() {
  if (changeOver) return;
  // Reads the same way round whichever way the hero faces.
  const eng::Transform* parent = transform().parent();
  const float parentX = parent ? parent->localScale().x : 1;
  const float ownX = transform().localScale().x;
  if (parentX < 0 && ownX > 0) transform().SetLocalScale(eng::Vec3(-1, 1, 1));
  else if (parentX >= 0 && ownX < 0) transform().SetLocalScale(eng::Vec3(1, 1, 1));
}

void ChangeBar::ResetStatus() {
  changeOver = false;
  startTime = world().time().time;
  UpdatePercent(0);
  gameObject().SetActive(true);
  filling_.Kill();  // One fill at a time: a second start begins again rather than ending twice.
  filling_ = world()
                 .scheduler()
                 .Value(0, 1, changeTime, [this](float v) { UpdatePercent(v); }, this)
                 .SetEase(eng::Ease::Linear)
                 .OnComplete([this] { CallChangeComplete(); });
}

void ChangeBar::UpdatePercent(float value) {
  fill_ = value;
  if (processBar) processBar->SetFillAmount(value);
}

void ChangeBar::CallChangeComplete() {
  changeOver = true;
  if (player)
    if (auto* controller = player->GetComponent<PlayerController>()) controller->ChangeBulletAnimOver();
  gameObject().SetActive(false);
}

}  // namespace game

// The hurt counter and the perfect-pass award layer.
#include "mechanisms/exits/pass_recoder.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/mission_service.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/lang_text.h"
#include "services/sound_manager.h"

namespace game {

// Counts the player's hurts through the event service and pays out the award for an unhurt level.
// The exit reads beHurtNum, and at zero it opens the award layer and gives it a callback through
// Init. Closing the layer grants the ammunition, then runs that callback.
void PassRecoder::Describe(eng::Type<PassRecoder>& type) {
  type.Field("beHurtNum", &PassRecoder::beHurtNum).Action("RecordBeHurtNum", &PassRecoder::RecordBeHurtNum);
}

void PassRecoder::OnStart() {
  EventService::Instance().GetEvent<PlayerHurtEvent>().Subscribe(this, &PassRecoder::RecordBeHurtNum);
}

// Undoes the subscription made in OnStart, so no later hurt event is sent to a destroyed counter.
void PassRecoder::OnDestroy() {
  EventService::Instance().GetEvent<PlayerHurtEvent>().UnSubscribe(this, &PassRecoder::RecordBeHurtNum);
  eng::log::Info("beHurtNum={}", beHurtNum);
}

void PassTip::Describe(eng::Type<PassTip>& type) {
  type.Field("title", &PassTip::title)
      .Field("gold", &PassTip::gold)
      .Field("bullet", &PassTip::bullet)
      .Action("CloseLayer", &PassTip::CloseLayer)
      .Action("ReceiveAward", &PassTip::ReceiveAward);
}

void PassTip::Init(std::function<void()> close) {
  awardType = AwardType::Ammunition;
  if (gold) gold->SetActive(false);
  if (bullet) bullet->SetActive(true);
  callAction = std::move(close);
}

void PassTip::OnStart() {
  // Another language keeps the template's heading.
  if (auto heading = LangText{"完美通关奖励", "Perfect Passed Award ", "完美通關獎勵"}.Current(); heading && title)
    title->SetText(*heading);
}

// The ammunition is granted before the callback, because GoDoor's callback starts the save route
// and the rounds must be in the bag by then.
void PassTip::CloseLayer() {
  ReceiveAward();
  if (callAction) callAction();
  world().Destroy(&gameObject());
  PlaySoundEffect(kClickSound);
}

void PassTip::ReceiveAward() {
  if (awardType != AwardType::Ammunition) return;
  // The item id is the gun number times kAmmunitionFactor. Guns 22 and 23 get 200 rounds each; a
  // gun whose item could not be added is skipped.
  for (int gun : kAwardGuns)
    if (PlayerBagItemSave* ammo = MissionService::AddToBag(gun * kAmmunitionFactor, kAwardRounds)) MissionService::SyncAmmunition(gun, *ammo);
}

}  // namespace game

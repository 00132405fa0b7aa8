// The money bar's counts.
#include "ui/top_money_bar.h"

#include "services/event_service.h"
#include "services/events.h"
#include "services/memery_manager.h"

#include <string>

namespace game {

// Copies the player's gold and diamond counts from the save data into two text fields, at each
// enabling and again at each UIGoldEvent until the component is disabled.
void TopMoneyBar::Describe(eng::Type<TopMoneyBar>& type) {
  type.Field("Gold", &TopMoneyBar::Gold).Field("Diaomd", &TopMoneyBar::Diaomd).Action("UpdateGold", &TopMoneyBar::UpdateGold);
}

void TopMoneyBar::OnEnable() {
  // Written before subscribing, since a change made while disabled raised nothing here.
  UpdateGold();
  EventService::Instance().GetEvent<UIGoldEvent>().Subscribe(this, &TopMoneyBar::UpdateGold);
}

void TopMoneyBar::OnDisable() {
  EventService::Instance().GetEvent<UIGoldEvent>().UnSubscribe(this, &TopMoneyBar::UpdateGold);
}

void TopMoneyBar::UpdateGold() {
  const auto& player = MemeryManager::Instance().memeryData.player;
  // With no player loaded the texts stay as they were.
  if (!player) return;
  if (Gold) Gold->SetText(std::to_string(player->Gold.Get()));
  if (Diaomd) Diaomd->SetText(std::to_string(player->diamond));
}

}  // namespace game

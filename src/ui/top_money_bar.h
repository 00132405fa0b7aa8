// The gold and diamond counts at the top of the shop and backpack screens.
#pragma once

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "engine/core/component.h"

namespace game {

class TopMoneyBar final : public eng::Component {
 public:
  static void Describe(eng::Type<TopMoneyBar>& type);

  /// Writes both counts from the save data.
  void UpdateGold();

  eng::Ref<eng::ui::Text> Gold;
  eng::Ref<eng::ui::Text> Diaomd;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game

// The common base of the hero's guns, bullets and bombs: the item id and the shop's price fields.
#pragma once

#include "services/game_pause.h"

#include <string>

namespace game {

enum class CostType { Gold = 0, Diamond = 1 };

class BaseItem : public GamePause {
 public:
  static void Describe(eng::Type<BaseItem>& type);

  int wapon_id = 0;  ///< Item id of the weapon (template value).
  std::string name;  ///< Guns set it to their record's English name.
  int level_id = 0;  ///< Not read by weapon code.
  int cost = 0;      ///< Not read by weapon code.
  CostType costType = CostType::Gold;
};

}  // namespace game

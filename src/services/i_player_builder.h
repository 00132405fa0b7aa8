// How the game manager builds the hero from the save: the hero's template root implements this,
// so services need not know his weapons.
#pragma once

#include "services/records/memery_records.h"

namespace game {

class IPlayerBuilder {
 public:
  virtual ~IPlayerBuilder() = default;
  /// Fills the weapon slots from the saved guns and melee weapon, picks the weapon in hand
  /// (writing `curWaponId` when it is still 0) and equips it.
  virtual void EquipFromSave(MemeryData& data) = 0;
};

}  // namespace game

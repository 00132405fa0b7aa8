// The vending machines: pickups whose use bar, once held, opens the backpack window as a shop
// (the Level_2 goods, or all goods), and that can be used again when the window closes.
#pragma once

#include "story/props/base_prop.h"

namespace game {

class MachineShop : public BaseProp {
 public:
  static void Describe(eng::Type<MachineShop>& type);

  /// The use bar was held to the end: no reward, the window instead.
  void PickUpProp() override;
  void PickUpOver() override;
  /// Run by the window as it closes.
  void ResumeGame();

  eng::TemplatePath shopPrefb;

 protected:
  virtual int ShopType() const;
};

/// The all-goods machine.
class MachineShopAll final : public MachineShop {
 public:
  static void Describe(eng::Type<MachineShopAll>& type) { type.Base<MachineShop>(); }

 protected:
  int ShopType() const override;
};

}  // namespace game

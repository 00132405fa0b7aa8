// The shop entrances: the Level_2 one, with its story steps of main missions 2, 3 and 5, and the
// black market's, with its step of main mission 4 when the player walks in.
#pragma once

#include "shop/entrances/base_shop_open.h"

#include <string>

namespace game {

class ShopOpen final : public BaseShopOpen {
 public:
  static void Describe(eng::Type<ShopOpen>& type);
  bool ShowStory() override;

  std::string _textAsset = "Dialog_Text/Level_2/story_23";           ///< Mission 2.
  std::string _textAssetBlackBoss = "Dialog_Text/Level_2/story_26";  ///< Mission 3.
  std::string _textAsset3 = "Dialog_Text/Level_2/story_26";          ///< Mission 5.
};

class BlackShopOpen final : public BaseShopOpen {
 public:
  static void Describe(eng::Type<BlackShopOpen>& type);
  bool ShowStory() override;

  std::string _textAsset = "Dialog_Text/Level_3/story_24";  ///< Mission 4.

 protected:
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  bool isShowWord = false;
};

}  // namespace game

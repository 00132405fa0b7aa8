// The black market's keeper in the Level_3 forest (GearBlackShopDoor): held open he lets the
// player into his market (BlackShopRoom). At main mission 4 step 1 walking up to him only shows
// the hold hint; his dialogue rows (content/prefabs/rooms/gearBlackShopDoor.yaml): at 14/0 his
// story_31 opens the market by itself; at 18/1 he tells story_33, the HUD points at the mission
// book, he tells story_34 and walks off for good (main mission 19).
#pragma once

#include "engine/render/sprite_renderer.h"
#include "rooms/hub/hold_door.h"

namespace game {

class GearBlackShopDoor final : public HoldDoor {
 public:
  static constexpr int kHintMission = 4, kHintStatus = 1;
  static constexpr int kDoneSideMission = 29;
  static constexpr float kWalkOffX = 200;
  static constexpr double kWalkOffSeconds = 2;
  static constexpr const char* kMoveFlag = "move";

  static void Describe(eng::Type<GearBlackShopDoor>& type);

  /// The keeper walks off to the right, then `ShopOver`.
  void ShowOver() override;
  /// Gone: the game resumed, side mission 29 done with its tip.
  void ShopOver();

  eng::Ref<eng::SpriteRenderer> keeperSprite;  ///< The picture flipped when he walks off.

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
  /// Leaving his area changes nothing.
  void OnTriggerExit(eng::Collider&) override {}
};

}  // namespace game

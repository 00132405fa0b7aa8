// The forest hub. Its map by main mission, the ally's story of main mission 22 and the crowd's of
// 29 (whose dialogue ends in a continue point on to Level_41) are the scene's rows; the class
// holds the great tree (standing or felled, kept in the save), the market's man of main mission
// 4, Smith's turn and the crowd's gathering. The hour clock runs; the hero's lamp is left as it is.
// The black market reaches it as `IHubRoomScene`.
#pragma once

#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"
#include "levels/level_script.h"
#include "rooms/hub/hub_interfaces.h"

namespace game {

class Level3Spawner final : public LevelScript, public IHubRoomScene {
 public:
  static constexpr eng::Vec2 kCrowdAt{790, 40};  ///< Where the crowd gathers: hero and camera.

  static void Describe(eng::Type<Level3Spawner>& type);

  eng::GameObject& SceneObject() override { return gameObject(); }
  /// The felled tree swapped in for the standing one; kept by the next save point.
  void GearTreeDown();
  /// The guide arrow east to the black market.
  void GuideToLevelBlackShop() { ShowGuideArrow(1, 285); }
  /// Main mission 4: the market's man at his post and the screen-edge spawner off as a whole.
  void MarketMission();
  /// Smith turns to his guard.
  void TurnSmith() {
    if (smisSprite) smisSprite->flipX = !smisSprite->flipX;
  }
  /// The hero and the camera at the crowd's post.
  void GatherCrowd();

  eng::Ref<eng::GameObject> aliveTree, disAliveTree, npc;
  float npcPosX = 0;
  eng::Ref<eng::SpriteRenderer> smisSprite;

 protected:
  LevelStyle Style() const override { return {"Level_3", "SenLin_Bg", LevelForm::Untouched}; }
  void OnStart() override;
  void OnDisable() override;
  void InitMapByStatus() override;
};

}  // namespace game

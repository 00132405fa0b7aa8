// The forest hub: the great tree standing or felled from the save, the black market's keeper and
// its room, the boxes, trap, survivors, doors and guards by main mission (the scene's map table),
// and the two stories told here: the ally who turns up at main mission 22 (then 23, side missions
// 44 and 46) and the crowd of main mission 29, whose dialogue ends in a save point on to Level_41.
// The hour clock runs; the hero's lamp is left as it is.
#pragma once

#include "engine/core/handle.h"
#include "engine/render/sprite_renderer.h"
#include "enemies/spawners/pos_spawner.h"
#include "levels/level_script.h"
#include "rooms/hub/hub_interfaces.h"

namespace game {

class Level3Spawner final : public LevelScript, public IHubRoomScene {
 public:
  static constexpr const char* kScene = "Level_3";
  static constexpr const char* kMusic = "SenLin_Bg";
  static constexpr const char* kStory36 = "Dialog_Text/Level_3/story_36";
  static constexpr const char* kStory37 = "Dialog_Text/Level_3/story_37";
  static constexpr const char* kChaseScene = "Level_41";
  static constexpr int kBoxMission = 4;
  static constexpr int kAllyMission = 22, kAfterAlly = 23, kAllySideMission = 44, kNextSideMission = 46;
  static constexpr int kCrowdMission = 29, kAfterCrowd = 30;
  static constexpr int kDoneSideMissions[] = {6, 35};
  static constexpr double kAllyStoryDelay = 2, kNextSideDelay = 3, kCrowdStoryDelay = 1;
  static constexpr eng::Vec2 kCrowdAt{790, 40};  ///< Where the crowd gathers: hero and camera.
  static constexpr int kMarketArrow = 1;
  static constexpr float kMarketStopX = 285;

  static void Describe(eng::Type<Level3Spawner>& type);

  eng::GameObject& SceneObject() override { return gameObject(); }
  /// The felled tree swapped in for the standing one; kept by the next save point.
  void GearTreeDown();
  /// The guide arrow east to the black market.
  void GuideToLevelBlackShop();
  /// The crowd's save point is stored: on to the desert chase.
  void UpdateMemeryDataOverCall() override;

  eng::Ref<eng::GameObject> aliveTree, disAliveTree, npc, blackBoss, npcGongjina;
  float npcPosX = 0;
  float blackPossPosX = 0;  ///< Kept for the scene files; not read.
  eng::Ref<eng::SpriteRenderer> smisSprite;
  eng::Ref<PosSpawner> leftPos, rightPos;

 protected:
  LevelStyle Style() const override { return {kScene, kMusic, LevelForm::Untouched}; }
  void OnStart() override;
  void OnDisable() override;
  void InitMapByStatus() override;
  void Opening(MainMission& mission) override;

 private:
  eng::Routine AllyStory();
  eng::Routine CrowdStory();
  void ShowOverStory();
  void ShoTaoliOver();
  void SetTree(bool down);
};

}  // namespace game

// The forest hub. Its map by main mission, the ally's story of main mission 22 and the crowd's of
// 29 (whose dialogue ends in a continue point on to Level_41) are the scene's rows; the class
// holds the great tree's fall (kept in the save), the market's man of main mission 4 and Smith's
// turn. The hour clock runs; the hero's lamp is left as it is. The black market reaches it as
// `IHubRoomScene`.
#pragma once

#include "engine/core/handle.h"
#include "levels/level_script.h"
#include "rooms/hub/hub_interfaces.h"

namespace game {

class Level3Spawner final : public LevelScript, public IHubRoomScene {
 public:
  static void Describe(eng::Type<Level3Spawner>& type);

  eng::GameObject& SceneObject() override { return gameObject(); }
  /// The felled tree swapped in for the standing one; kept by the next save point.
  void GearTreeDown();
  /// Main mission 4: the market's man at his post and the screen-edge spawner off as a whole.
  void MarketMission();
  /// A figure turns round (its picture flipped): Smith to his guard.
  void TurnRound(eng::Ref<eng::GameObject> who);

  eng::Ref<eng::GameObject> aliveTree, disAliveTree, npc;
  float npcPosX = 0;

 protected:
  LevelStyle Style() const override { return {"Level_3", "SenLin_Bg", LevelForm::UnderTrees}; }
  void OnStart() override;
  void OnDisable() override;
};

}  // namespace game

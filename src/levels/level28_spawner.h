// The rope (Level_28): Jack walks up to the cavern's mouth, lets the rope down and pulls Smith up
// on it; main mission 22 becomes current (in memory: the forest's next save stores it) and the
// forest hub (Level_3) loads at the camp. Nothing is saved here.
#pragma once

#include "levels/cut_scene.h"
#include "mechanisms/exits/scene_link.h"

namespace game {

class Level28Spawner final : public CutScene, public ISceneLink {
 public:
  static constexpr const char* kNextScene = "Level_3";
  static constexpr const char* kArrival = "fromLevel28";
  static constexpr int kNextMission = 22;
  static constexpr double kStepSeconds = 4;  ///< The walk, the rope down, the rope up.

  static void Describe(eng::Type<Level28Spawner>& type);
  std::string LeadsTo() const override { return kNextScene; }

  void PutDownRope();
  void PutUpRopeAndSmis();
  void ChangeOutSence();

  eng::Ref<eng::GameObject> player;  ///< The walking figure, with its animator.
  eng::Ref<eng::GameObject> rope;
  eng::Ref<eng::GameObject> smi;     ///< Smith, hidden until the rope goes up.
  float playerMoveEndPosY = 12;
  float ropeDownPosY = -60;          ///< The lowered rope's local height.

 protected:
  void Play() override;
};

}  // namespace game

// The fall (Level_27): Jack walks up the dune where Smith's tracks end, says so, the ground shakes
// and he drops out of sight; the fall takes side mission 43 (quietly, once), the continue point
// goes to the cavern's ledge and the cavern (Level_25) loads.
#pragma once

#include "levels/cut_scene.h"
#include "mechanisms/exits/scene_link.h"

#include <string>

namespace game {

class Level27Spawner final : public CutScene, public ISceneLink {
 public:
  static constexpr const char* kNextScene = "Level_25";
  static constexpr const char* kArrival = "fromLevel27";
  static constexpr const char* kStory = "Dialog_Text/Level_27/story";
  static constexpr int kSideMission = 43;
  static constexpr double kWalkSeconds = 4, kDropSeconds = 3;
  static constexpr float kDropDepth = 400;  ///< Units the figure falls below where it stood.

  static void Describe(eng::Type<Level27Spawner>& type);
  std::string LeadsTo() const override { return kNextScene; }

  void ShowStory();
  void ShowDropPlayer();
  void ChangeSence();

  eng::Ref<eng::GameObject> player;  ///< The falling figure, with its animator.
  float playerMoveEndPosY = 12;      ///< The local height it walks to.
  std::string story = kStory;        ///< The Chinese text.

 protected:
  void Play() override;
  void UpdateMemeryDataOverCall() override;
};

}  // namespace game

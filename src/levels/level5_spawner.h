// The laboratory (Level5Spawner), the doctor's hub. Its map by main mission (the survivors of the
// escort, the escort's door and the machine shop, the power room's door) and its opening are the
// scene's rows; the class holds the music, which follows the defence, and the escort's start that
// the doctor's room asks for once its supplies' pop-up is closed: the machine shop, main mission 9
// current, the store, and then the escort's door.
#pragma once

#include "levels/level_script.h"
#include "rooms/hub/hub_interfaces.h"

namespace game {

class Level5Spawner final : public LevelScript, public IHubRoomScene {
 public:
  static constexpr int kEscortMission = 9;
  static constexpr int kDefenceMission = 11, kDefenceLastStatus = 1;

  static void Describe(eng::Type<Level5Spawner>& type);

  void ChangeSenceAndStartGo();
  /// The survivors shown follow the hero (their health bars hidden).
  void SurvivorsFollow();
  eng::GameObject& SceneObject() override { return gameObject(); }

  eng::Ref<eng::GameObject> missionDoor, machineShop, fadianshiDoor;
  std::string story32 = "Dialog_Text/Level_5/story_32";  ///< The defence's opening, in Chinese.

 protected:
  /// "BOSS-A" while the defence is due (main mission 11 up to status 1), else the tunnel's music.
  LevelStyle Style() const override;
  void UpdateMemeryDataOverCall() override;

 private:
  bool escortStored_ = false;
};

}  // namespace game

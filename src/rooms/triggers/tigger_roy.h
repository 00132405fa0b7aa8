// The power station's last room, reached only coming back from the embrace: the hero's figure
// gives way to the story figures; the fat man walks up and talks, Jack and Linda run, he fires and
// the room blows. Then, in story mode, main mission 28 and the continue point by the wife in the
// desert; outside it the start menu, nothing stored.
#pragma once

#include "engine/core/handle.h"
#include "mechanisms/exits/scene_link.h"
#include "services/base_net.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

namespace game {

class TiggerRoy final : public BaseNet, public ISceneLink {
 public:
  static constexpr const char* kStory = "Dialog_Text/Level_37/story1";
  static constexpr const char* kBlastSound = "SuiDaoYouTongBaoZha";
  static constexpr const char* kScene = "Level_37";
  static constexpr const char* kNextScene = "Level_11";
  static constexpr const char* kNextArrival = "fromLevel37";
  static constexpr int kNextMission = 28;
  static constexpr float kPangziStopX = 23, kJackRunX = 97, kLidaRunX = 81;  ///< Local x.
  static constexpr double kWalkSeconds = 1, kBlastSeconds = 3;
  static void Describe(eng::Type<TiggerRoy>& type);
  std::string LeadsTo() const override { return kNextScene; }

  void ShowStory();
  void ShowDialog();
  void ShowDialogOver();
  void PangZiFire();
  void ChangeSence();

  eng::Ref<eng::GameObject> npcPangzi, npcLiDa, npcJack, bombPs;
  bool isShow = false;

 protected:
  void OnTriggerEnter(eng::Collider& other) override;
  void UpdateMemeryDataOverCall() override;
};

}  // namespace game

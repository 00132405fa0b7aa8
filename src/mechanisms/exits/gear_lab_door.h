// The laboratory door: held, it shows the video-phone quiz while main mission 6 waits (or always,
// in a test scene), else it saves with the laboratory as the place to go on and leads in.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "mechanisms/hold/gear_open_bar.h"
#include "mechanisms/exits/scene_link.h"
#include "services/base_net.h"
#include "services/destination.h"

#include <string>

namespace game {

class GearLabDoor final : public BaseNet, public ISceneLink {
 public:
  static constexpr int kQuizMission = 6;
  /// Where the hero appears in the laboratory, every time: its default entry marker.
  Destination To() const { return {sceneName, kEntryMarker}; }
  static void Describe(eng::Type<GearLabDoor>& type);

  /// The way in: mission 6 raised, enemies gone, the hero saved, the progress stored (or, out of
  /// story mode, back to the start menu). The quiz calls it too when it closes.
  void GoInLab();
  std::string LeadsTo() const override { return sceneName; }

  bool isTestPuzzle = false;
  eng::TemplatePath puzzlePanel;
  eng::Ref<eng::GameObject> pp;
  bool isOpened = false;
  eng::Ref<GearOpenBar> openBar;
  std::string curSceneName, sceneName;
  eng::Vec3 playerBackPos{0};  ///< Not read.

 protected:
  void OnUpdate() override;
  void UpdateMemeryDataOverCall() override;
};

}  // namespace game

// The ordinary level exit: walking into it clears the enemies, removes the player, records a
// perfect pass, saves the progress and goes on to the next scene. ChooseDoor is the same exit
// used on purpose, with the key E or its on-screen button.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "mechanisms/exits/scene_link.h"
#include "services/base_net.h"
#include "services/destination.h"

#include <string>
#include <vector>

namespace game {

/// Where a door leads instead when the hero came into its scene by the arrival marker `cameIn`:
/// a way back out of a scene with two ways in returns him through the one he took.
struct DoorWay {
  static void Describe(eng::Type<DoorWay>& type);

  std::string cameIn;     ///< The arrival marker of the door's scene the hero came in by.
  std::string sceneName;  ///< The scene the door then leads to.
  std::string arrival;    ///< Its arrival marker there.
};

class GoDoor : public BaseNet, public ISceneLink {
 public:
  static constexpr const char* kPlayerTag = "player";
  static constexpr const char* kStartScene = "StartSence";
  /// The perfect-pass award layer, a template under prefabs/.
  static constexpr const char* kPassTip = "mechanisms/PassTip";

  static void Describe(eng::Type<GoDoor>& type);

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  /// The save route; the perfect-pass award calls it when it closes.
  void ShowPassCallBack();
  /// Loads `sceneName` through the scene-effect object.
  void ChangeSence();
  std::string LeadsTo() const override { return sceneName; }

  bool isDebug = false;  ///< Not read.
  std::string curSceneName;  ///< The scene the door stands in.
  std::string sceneName;     ///< The scene it leads to.
  bool goNextSence = true;   ///< It leads forward.
  bool isGoing = false;      ///< In use; blocks a second entry.
  std::string arrival;      ///< The arrival marker of sceneName: where the player is placed there.
  std::string backArrival;  ///< The arrival marker of curSceneName: where the player comes back in.
  /// Ways taken instead of sceneName by how the hero came in; none matching (a continued game
  /// names no marker) leaves sceneName.
  std::vector<DoorWay> ways;

  /// sceneName at arrival, or the way of `ways` the change that brought the hero here names.
  Destination To() const;
  Destination Back() const { return {curSceneName, backArrival}; }

 protected:
  void UpdateMemeryDataOverCall() override;
  /// Records a perfect pass and opens its award layer; false (nothing done) when the level was
  /// not passed unhurt.
  bool PerfectPass();
  /// The save route to To(), coming back by Back().
  void RunRoute();
};

class ChooseDoor final : public GoDoor {
 public:
  static constexpr float kReachHalfWidth = 50, kReachHalfHeight = 20;  ///< Units around the door.

  static void Describe(eng::Type<ChooseDoor>& type);

  bool CheckReachOpenArea();
  /// Touch: bound to btnOpen.
  void GoInSecene();
  /// Desktop: the key E in reach while the button is usable.
  virtual void PcCheck();

  eng::Ref<eng::ui::Button> btnOpen;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void UpdateMemeryDataOverCall() override;

 private:
  void GoIn();
};

}  // namespace game

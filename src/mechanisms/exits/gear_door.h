// A closed door that rises once the player completes its press-and-hold control; walking into
// the open door saves the progress and changes the scene.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "mechanisms/hold/gear_open_bar.h"
#include "mechanisms/exits/scene_link.h"
#include "services/base_net.h"
#include "services/destination.h"

#include <string>

namespace game {

class GearDoor final : public BaseNet, public ISceneLink {
 public:
  static constexpr double kOpenDelaySeconds = 0.5;  ///< Game seconds between the hold and the rise.
  static constexpr float kRise = 70;                ///< Units the door picture rises.

  static void Describe(eng::Type<GearDoor>& type);

  void OpenDoor();
  void OpenDoorOver();
  void ChangeScene();
  std::string LeadsTo() const override { return nextSceneName; }
  Destination To() const { return {nextSceneName, arrival}; }
  Destination Back() const { return {curSceneName, backArrival}; }
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;

  eng::Ref<eng::GameObject> tipUi;  ///< Not read.
  eng::Ref<GearOpenBar> openBar;
  bool isOpened = false;
  /// A closed door blocks the way; false: a door in the back wall that the hero walks past until
  /// he has held it open.
  bool blocking = true;
  float openTime = 3;  ///< Seconds the door takes to rise.
  std::string curSceneName, nextSceneName;
  eng::Ref<eng::GameObject> spTransform;  ///< The picture that rises.
  /// Arrival markers of nextSceneName and curSceneName: where the player is placed there, and
  /// where he comes back in.
  std::string arrival, backArrival;
  bool isChangeScene = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void UpdateMemeryDataOverCall() override;

 private:
  void SetPassable();
  void Touched(eng::Collider& other);
};

}  // namespace game

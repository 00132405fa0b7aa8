// The story door that sends the player back to the hub "Level_2" in the evening, with main
// mission 9 as the current one. It writes no file: the next save point stores the step.
#pragma once

#include "engine/core/component.h"
#include "mechanisms/exits/scene_link.h"

namespace game {

class MissionDoor final : public eng::Component, public ISceneLink {
 public:
  static constexpr const char* kHubScene = "Level_2";
  static constexpr int kEveningHour = 18;
  static constexpr int kChurchMission = 8;  ///< Its step makes the escort current.
  static constexpr const char* kHubMarker = "eveningArrival";  ///< The hub's arrival marker.

  static void Describe(eng::Type<MissionDoor>& type);
  void OnTriggerEnter(eng::Collider& other) override;
  std::string LeadsTo() const override { return kHubScene; }

  bool isGoing = false;  ///< Once per scene load.
};

}  // namespace game

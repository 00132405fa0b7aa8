// The laser row: its bars cross the room one after another, once, when the row is set off (by a
// crumbling floor, or by an event bound in the scene).
#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "mechanisms/hazards/contact_damage.h"

#include <vector>

namespace game {

/// Each bar of `lasers` in turn runs from the local x of `startPos` to that of `endPos` over
/// `moveAllTime` and is destroyed; the next starts `moveDelayTime` later. `isDebug`, found set in
/// a frame, starts the run (a scene value, never set from input or a save).
class GearLaserGroup final : public eng::Component {
 public:
  static void Describe(eng::Type<GearLaserGroup>& type);

  void StartMoveLaser();

  std::vector<eng::Ref<eng::GameObject>> lasers;
  eng::Ref<eng::GameObject> startPos, endPos;
  float moveAllTime = 2.5f;
  float moveDelayTime = 0.8f;
  bool isDebug = false;

 protected:
  void OnUpdate() override;

 private:
  eng::Routine MoveLaser();
};

}  // namespace game

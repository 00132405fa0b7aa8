// The laser door: two halves that open when the colour-ring puzzle is solved (or at once when the
// hero has passed it before), recording the pass and, in story mode, handing out side mission 38.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/picture.h"

namespace game {

class GearLaserDoor final : public eng::Component {
 public:
  static constexpr int kSideMission = 38;
  static constexpr double kSpriteSeconds = 0.5;  ///< The opened look shows before the halves move.
  static void Describe(eng::Type<GearLaserDoor>& type);

  void OpenLaserDoor();
  void ShowMoveDoor();
  void ShowSysMission();
  void CloseLaserDoor();

  eng::Ref<eng::GameObject> upDoor, downDoor;
  eng::PicturePath openedSp;
  float upPos = 0, downPos = 0;  ///< Local y of the halves when open.
  float moveTime = 1;

 protected:
  void OnStart() override;

 private:
  float upDownPos_ = 0, downDownPos_ = 0;  ///< Local y of the halves when closed.
};

}  // namespace game

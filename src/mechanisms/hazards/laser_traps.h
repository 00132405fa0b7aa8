// The laser rooms' traps: the trap whose floor slides shut while one bar sweeps across, over and
// over once its switch starts it, and the red-green lamp whose beam fires at a hero who moves
// while it is red. None stands still in a game pause (the trap's tweens do).
#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/picture.h"
#include "mechanisms/hazards/contact_damage.h"

#include <vector>

namespace eng {
class SpriteRenderer;
}  // namespace eng

namespace game {

class RebotBassLaserLight;

/// One pass: the floor to `closePos` in 1 s, a bar drawn from all but the last of `lasers` runs
/// to the local x of `endPos` over `moveTime`; then every bar back to `startPos` and hidden, the
/// floor to `openPos` in 1 s, and `moveDelayTime` later the next pass.
class TrapLasers final : public eng::Component {
 public:
  static constexpr double kFloorSeconds = 1;
  static void Describe(eng::Type<TrapLasers>& type);

  void MoveLaser();
  void HideLasers();

  eng::Ref<eng::GameObject> floor;
  eng::Ref<eng::GameObject> closePos, openPos;
  std::vector<eng::Ref<eng::GameObject>> lasers;
  eng::Ref<eng::GameObject> startPos, endPos;
  float moveTime = 2;
  float moveDelayTime = 2;
};

/// Red and green by turns, 2 to 3 s each; every 1.3 to 1.5 s, while red, a hero moving faster
/// than 3 units/s in the watched box (pointA to pointB) is fired at from a random angle.
class ChangeColorLaser final : public eng::Component {
 public:
  static constexpr float kStillSpeed = 3;  ///< Units per second; slower counts as standing still.
  static constexpr float kMinAngle = 60, kMaxAngle = 125;
  static constexpr double kGrowSeconds = 0.5;
  static void Describe(eng::Type<ChangeColorLaser>& type);

  void ChangeColor();
  void LaserFire();
  bool CheckPlayerInMove();

  eng::PicturePath redSp, greenSp;
  eng::Ref<eng::SpriteRenderer> sr;
  int colorType = 0;  ///< 1 red, 0 green.
  eng::Ref<eng::GameObject> pointA, pointB;
  eng::Ref<RebotBassLaserLight> rbl;

 protected:
  void OnStart() override;

 private:
  eng::Routine StartChangeColor();
  eng::Routine StartFire();
};

}  // namespace game

// Small set-up pieces of a level's camera and physics: the screen fit of narrow windows, the
// delayed scene-enter transition, a plain follow, and the switch that lets effects pass floors.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class PlayerController;

/// Widens the view on windows narrower than the design, so its whole width always shows.
class PPCamera final : public eng::Component {
 public:
  /// Design pixels a world unit: the 960 x 640 design shows 375 x 250 units.
  static constexpr float kPixelsPerUnit = 960.0f / 375.0f;

  static void Describe(eng::Type<PPCamera>& type);

  /// The half height that fits the design width into a window of that many pixels.
  static float FittedHalfHeight(float halfHeight, float designWidthUnits, int windowWidth, int windowHeight);

  float devWidth = 960;   ///< Design width, pixels.
  float devHeight = 640;  ///< Design height, pixels; not used.

 protected:
  void OnCreate() override;
};

/// Plays the camera's scene-enter transition a while after the scene starts.
class CameraBase final : public eng::Component {
 public:
  static constexpr double kDelaySeconds = 3;
  static void Describe(eng::Type<CameraBase>& type);
  void ShowChange();

 protected:
  void OnStart() override;
};

/// Puts its object on the assigned player's x and y every frame, keeping its own z.
class CameraMove final : public eng::Component {
 public:
  static void Describe(eng::Type<CameraMove>& type);

  bool isFollowing = false;  ///< Set when the component is created.
  eng::Ref<PlayerController> player;  ///< Assigned by the scene; followed only when set.

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

/// Lets effects pass through floors: the layers "ground" and "effect" no longer collide.
class GroundIgnorl final : public eng::Component {
 public:
  static void Describe(eng::Type<GroundIgnorl>& type);

 protected:
  void OnStart() override;
};

}  // namespace game

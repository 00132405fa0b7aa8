// Pooled debris thrown out by an explosion (the TNT barrel's "bombPiece"): a random
// picture at a random angle, flung at a random speed, back in the pool after 2 s of game time.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"

#include <vector>

namespace game {

class PiecePetrols final : public eng::Component {
 public:
  static constexpr double kLifeSeconds = 2;  ///< Game seconds, paused or not.
  static constexpr int kTurnFrom = -180;     ///< Whole degrees about z, from this…
  static constexpr int kTurnToExcluded = 0;  ///< …up to one below this.

  static void Describe(eng::Type<PiecePetrols>& type);

  std::vector<eng::PicturePath> sps;  ///< The pictures a scrap of debris may show.
  eng::Vec2 forceMin{0, 0};           ///< Slowest launch, units/s per axis.
  eng::Vec2 forceMax{0, 0};           ///< Fastest launch, units/s per axis.

  eng::Vec2 launchVelocity() const { return launch_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnUpdate() override;

 private:
  eng::Ref<eng::SpriteRenderer> sr_;
  double startTime_ = 0;  ///< Game seconds.
  eng::Vec2 launch_{0, 0};
  bool launchPending_ = false;
};

}  // namespace game

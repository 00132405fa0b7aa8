// Bombs dropped on the hero: the dropper that drops while its carrier ("dropBomb") passes over it,
// the bomb (thrown by a random impulse, fused, bursting on the hero), and the pulsing marker that
// shows where a bomb is wanted.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"

namespace eng {
class Collider;
struct Collision;
class Rigidbody2D;
}  // namespace eng

namespace game {

class DropBombTrigger final : public eng::Component {
 public:
  static constexpr const char* kCarrierName = "dropBomb";
  static constexpr float kMinWait = 3, kMaxWait = 8;  ///< Seconds between two bombs of a run.
  static void Describe(eng::Type<DropBombTrigger>& type);

  void DropBomb();
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  bool bombing() const { return isTrigger; }

  eng::TemplatePath dropBomb;  ///< The bomb.
  bool isLeft = false;         ///< Not read.

 private:
  eng::Routine Dropping();
  bool isTrigger = false;
};

class DropBomb final : public eng::Component {
 public:
  static constexpr const char* kBlastClip = "showlei_baozha";
  static void Describe(eng::Type<DropBomb>& type);

  void Reinit();
  void Bobmed();
  void Recycle();
  bool exploded() const { return isBobmed; }

  float aliveTime = 0;   ///< Fuse, seconds from its start.
  float attackNum = 0;   ///< To the hero in the blast.
  float bombRadius = 0;  ///< World units.
  float minPowerY = 0, maxPowerY = 0;  ///< The downward impulse.
  float minPowerX = 0, maxPowerX = 0;  ///< The impulse along +x (negative: toward -x).
  eng::TemplatePath bombEffectPreafb;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionEnter(const eng::Collision& collision) override;

 private:
  double startTime = 0;
  eng::Ref<eng::Rigidbody2D> body;
  bool isBobmed = false;
  bool gone_ = false;  ///< Burst already: a fuse and a touch in one frame burst once.
};

/// Pulses between its scale and 1.1 for ever; `tipPc`, the desktop hint, shows only on desktop.
class GearBombTip final : public eng::Component {
 public:
  static constexpr float kPulseScale = 1.1f;
  static constexpr double kPulseSeconds = 0.3;
  static void Describe(eng::Type<GearBombTip>& type);

  eng::Ref<eng::GameObject> tipPc, tipRound;  ///< `tipRound` is not read.

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace game

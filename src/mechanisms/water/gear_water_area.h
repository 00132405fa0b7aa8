// Water the hero swims in: a pool that may be dry at first, floods or drains by its animations,
// holds a swimmer at its surface and releases him on leaving; its side borders, the floating box,
// the rising water and the glass-water animation.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace eng {
class Animator;
class Collider;
struct Collision;
}  // namespace eng

namespace game {

class PlayerController;

class GearWaterArea final : public eng::Component {
 public:
  enum class WaterStatus { Flood = 0, NoFlood = 1, Idel = 2 };
  static constexpr double kBoxSeconds = 2.5;  ///< The box's ride to its floating height.

  static void Describe(eng::Type<GearWaterArea>& type);
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  void FloodWater();
  void AnimCallFloodWaterOver();
  void NoFloodWater();
  void NoFloodWaterOver();

  eng::Ref<eng::GameObject> box;        ///< Carries a GearBoxInWater; may be unset.
  float boxIdelPoxY = 0;                ///< The box's local y with the water in.
  eng::Ref<eng::GameObject> waterPosY;  ///< Its world y is the surface; none: no hold.
  WaterStatus status = WaterStatus::NoFlood;

 protected:
  void OnStart() override;

 private:
  void Release(PlayerController& player);
  eng::Ref<eng::Collider> coll_;
  eng::Ref<eng::Animator> anim_;
  eng::Ref<PlayerController> swimmer_;  ///< The hero while he is inside.
};

/// A side of a pool: swimming further that way is refused.
class GearWaterBorder final : public eng::Component {
 public:
  static void Describe(eng::Type<GearWaterBorder>& type);
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  bool isLeft = false;  ///< The pool's left side.
};

/// A box floating in a pool: it sinks while the hero stands on it (without a lower limit) and
/// rises back to its floating height when he leaves; it moves only with the water in.
class GearBoxInWater final : public eng::Component {
 public:
  enum class MoveType { MoveUp = 0, MoveDown = 1 };
  static void Describe(eng::Type<GearBoxInWater>& type);
  void OnCollisionStay(const eng::Collision& c) override;
  void OnCollisionExit(const eng::Collision& c) override;

  float stopPosUpY = 0;
  float moveSpeed = 10;  ///< Units per second.
  bool inWater = false;

 protected:
  void OnUpdate() override;

 private:
  bool isMove_ = false;
  MoveType moveType_ = MoveType::MoveUp;
};

/// Water that climbs to its height once started (the divine puzzle; piece scripts write isStart).
class GearBadWater final : public eng::Component {
 public:
  static void Describe(eng::Type<GearBadWater>& type);
  void StartUp() { isStart = true; }

  float endPosY = 0;
  float upSpeed = 50;  ///< Units per second.
  bool isStart = false;

 protected:
  void OnUpdate() override;
};

/// A glass-water animation that hides itself at its end.
class GlassWaterAnim final : public eng::Component {
 public:
  static void Describe(eng::Type<GlassWaterAnim>& type);
  void AnimCallOver() { gameObject().SetActive(false); }
};

}  // namespace game

// The stone hazards: the pit that kills, stones that hurt on impact, the stone that keeps rolling
// left, the dispenser and the breakers of the big stone balls, the telescoping column, the
// ground stones and the three-stone controller, the crusher, the sliding stone and the blinking
// mark where a falling stone will land. Movers carry no damage; a hazard on the moving part does.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "mechanisms/hazards/spikes.h"

namespace eng {
class Animator;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

/// The big stone ball's name: exact for the pit, the spikes and the stick heads, a prefix for the
/// breakers, so a dispenser's copies ("大石球(Clone)") are only smashed by breakers.
inline constexpr const char* kBigStoneBall = StayingHazard::kStoneBall;
/// The engine's suffix for an object copied at run time.
inline constexpr const char* kCopySuffix = "(Clone)";

bool IsBigStoneBall(const eng::GameObject& object);  ///< Name begins with "大石球".

/// A pit: the hero dies in it, and a ball named exactly "大石球" falling in is gone.
class GearDieTrap final : public eng::Component {
 public:
  static void Describe(eng::Type<GearDieTrap>& type);
  void OnTriggerEnter(eng::Collider& other) override;
  void AttackPalyer(eng::GameObject* go);
};

/// A solid ball that hurts the hero (tag exactly "player") once per new collision.
class GearBallHit final : public eng::Component {
 public:
  static void Describe(eng::Type<GearBallHit>& type);
  void OnCollisionEnter(const eng::Collision& collision) override;
  float attackNum = 20;
};

/// A stone that hurts like the ball and is pushed left whenever it rolls slower than 100 units/s.
class GearStone final : public eng::Component {
 public:
  static constexpr float kMinSpeed = 100;
  static void Describe(eng::Type<GearStone>& type);
  void OnCollisionEnter(const eng::Collision& collision) override;
  float attackNum = 20;
  float addForceX = 1000;  ///< Impulse each frame while slow.

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  eng::Ref<eng::Rigidbody2D> rbody;
};

/// Smashes every big stone ball that rolls into it, leaving its effect where the ball was.
class HitBroken : public eng::Component {
 public:
  static void Describe(eng::Type<HitBroken>& type);
  void OnTriggerEnter(eng::Collider& other) override;
  eng::TemplatePath brokenPs;
};

/// A breaker that also releases a new stone every `fireRate` seconds (the first after one wait).
class GearStoneBrokenTrigger final : public eng::Component {
 public:
  static void Describe(eng::Type<GearStoneBrokenTrigger>& type);
  void OnTriggerEnter(eng::Collider& other) override;
  void StartFireStone();

  float fireRate = 5;
  eng::Ref<eng::GameObject> startStonePos;
  eng::TemplatePath stone, brokenPs;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  double startFire = 0;
};

/// A column of five blocks that telescopes into its top block and out again, without end.
class GearTrapStone final : public eng::Component {
 public:
  static void Describe(eng::Type<GearTrapStone>& type);
  void MoveUp();
  void MoveDown();
  void DelaySafe();
  void DelayHurt();

  eng::Ref<eng::GameObject> block0, block1, block2, block3, block4;
  eng::Vec3 block0DownPos{0}, block1DownPos{0}, block2DownPos{0}, block3DownPos{0}, block4DownPos{0};
  float moveInTime = 0, moveOutTime = 0, safeDelayTime = 0, hurtDelayTime = 0;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void MoveBlocks(bool in, float seconds);
};

/// A ground stone that sinks and rises, without end.
class GearTrapStoneGround final : public eng::Component {
 public:
  static void Describe(eng::Type<GearTrapStoneGround>& type);
  void MoveDown();
  void MoveUp();
  void DelaySafe();
  void DelayHurt();

  eng::Vec3 upPos{0}, downPos{0};
  float moveInTime = 0, moveOutTime = 0, safeDelayTime = 0, hurtDelayTime = 0, startDelayTime = 0;

 protected:
  void OnStart() override;
  void OnDisable() override;
};

/// Drives three ground stones in a fixed order, each stage raising one: 2, then 3, then 1.
class GearContrHeadMove final : public eng::Component {
 public:
  static void Describe(eng::Type<GearContrHeadMove>& type);
  void MoveStage3Over();
  void MoveStage1Delay();
  void MoveStage1Over();
  void MoveStage2();
  void MoveStage2Delay();
  void MoveStage2Over();
  void MoveStage3();
  void MoveStage3Delay();

  eng::Ref<GearTrapStoneGround> headTrap1, headTrap2, headTrap3;

 protected:
  void OnStart() override;

 private:
  /// Moves the three stones (true: down) and calls `next` when stone 1 arrives.
  void Stage(bool down1, bool down2, bool down3, void (GearContrHeadMove::*next)());
  void After(double seconds, void (GearContrHeadMove::*next)());
};

/// A crusher that travels between two points, stretching its part as it goes down.
class GearSpanwer final : public eng::Component {
 public:
  static constexpr float kStretchedScale = 1.57f;
  static void Describe(eng::Type<GearSpanwer>& type);
  void MoveUp();
  void MoveDown();
  void DelayUp();
  void DelayDown();
  void OnTriggerEnter(eng::Collider& other) override;
  void OnCollisionEnter(const eng::Collision& collision) override;

  eng::Ref<eng::GameObject> upPos, downPos, blet;
  float moveTime = 0, upDelayTime = 0, downDelayTime = 0;
  int attackNum = 0;

 protected:
  void OnStart() override;

 private:
  void Moving(bool on);
  void Travel(const eng::Ref<eng::GameObject>& to, float stretch, void (GearSpanwer::*next)());
  void Hit(eng::GameObject& other);
};

/// A stone that slides out and back along its local X, without end.
class GearMoveStone final : public eng::Component {
 public:
  static void Describe(eng::Type<GearMoveStone>& type);
  void MoveOut();
  void OutDealyTime();
  void MoveIn();
  void InDelayTime();

  float outX = 0, inX = 0, moveOutTime = 0, moveInTime = 0, outDelayTime = 0, inDelayTime = 0, startDelayTime = 0;

 protected:
  void OnStart() override;
  void OnDisable() override;
};

/// The mark where a dropped stone will land: two quick blinks, a fade, and back to the pool.
class StoneTargeFlag final : public eng::Component {
 public:
  static constexpr double kBlinkSeconds = 0.1, kFadeSeconds = 0.3;
  static void Describe(eng::Type<StoneTargeFlag>& type);
  void CallChanel();
  void RecyleObj();

 protected:
  void OnStart() override;
  /// Taken from the pool again: it blinks anew from full sight.
  void OnSpawn() override;
  void OnDespawn() override { begun_ = false; }

 private:
  void Begin();
  void Alpha(float to, double seconds, bool blink);
  eng::Ref<eng::SpriteRenderer> sp;
  bool begun_ = false;
};

}  // namespace game

// The snakes' own attacks, started by their attack clips: the fire snake throws two burning
// balls, the frozen snake three freezing balls, the summon snake raises the slowing floor at a
// random place of the pit. A ball flies straight at where the hero stood when it was thrown.
#pragma once

#include "bosses/snakes/base_snake.h"
#include "engine/core/resources.h"
#include "engine/core/tween.h"

namespace eng {
class ParticleSystem;
}  // namespace eng

namespace game {

class BasePlayer;
class SummonSnakeFloor;

/// Throws balls of `bulletPreab` from `firePos` at the hero; shared by the two ball throwers.
class BallSnake : public BaseSnake {
 public:
  static constexpr double kVolleyGapSeconds = 0.3;

  static void Describe(eng::Type<BallSnake>& type);

  eng::TemplatePath bulletPreab;       ///< Pooled ball.
  eng::Ref<eng::GameObject> firePos;   ///< Launch point.

 protected:
  /// One volley of `balls`, `kVolleyGapSeconds` apart, the first at once.
  eng::Routine Volley(int balls);
  /// One ball at the hero; none without him.
  void Throw();
};

class FireSnakeEnemy final : public BallSnake {
 public:
  static constexpr int kBalls = 2;
  static void Describe(eng::Type<FireSnakeEnemy>& type);
  void Attack() override;
  eng::Routine StartFireBurnBall() { return Volley(kBalls); }
  void FireburnBall() { Throw(); }
};

class IceSnakeEnemy final : public BallSnake {
 public:
  static constexpr int kBalls = 3;
  static void Describe(eng::Type<IceSnakeEnemy>& type);
  void Attack() override;
  eng::Routine StartFireIceBall() { return Volley(kBalls); }
  void FireIceBall() { Throw(); }
};

class SummonSnakeEnemy final : public BaseSnake {
 public:
  static void Describe(eng::Type<SummonSnakeEnemy>& type);
  void Attack() override { CallSmallSnake(); }
  void CallSmallSnake();

  eng::Ref<SummonSnakeFloor> ssf;
  eng::Ref<eng::ParticleSystem> ps;
};

/// What the two balls share: the straight flight in their own frame, the timeout, the blast.
class SnakeBall : public eng::Component {
 public:
  static void Describe(eng::Type<SnakeBall>& type);

  /// Launch: flies along its own right axis for `mv` 1, its left axis otherwise.
  void FlyToPos(int mv, int attNum);
  void Explodestone();

  eng::TemplatePath explodePrefab;
  float attackNum = 0;
  int moveSpeed = 10;  ///< Units per second.
  float flyTime = 4;   ///< Seconds before it bursts by itself.

 protected:
  void OnUpdate() override;
  void OnTriggerEnter(eng::Collider& other) override;
  /// The hit on the hero.
  virtual void Hurt(BasePlayer& hero) = 0;

  double startTime = 0;
  int moveVector = 1;
};

class BurnBallBullet final : public SnakeBall {
 public:
  static void Describe(eng::Type<BurnBallBullet>& type);

 protected:
  void Hurt(BasePlayer& hero) override;
};

class IceBallBullet final : public SnakeBall {
 public:
  static void Describe(eng::Type<IceBallBullet>& type);
  float frozenTime = 1;  ///< Seconds the hero stays frozen.

 protected:
  void Hurt(BasePlayer& hero) override;
};

/// The floor the summon snake raises across the pit: the hero on it walks at half speed.
class SummonSnakeFloor final : public eng::Component {
 public:
  static constexpr float kSlowFactor = 0.5f;
  static constexpr double kUpSeconds = 3;  ///< Up this long once fully risen.

  static void Describe(eng::Type<SummonSnakeFloor>& type);

  void ShowSlowFloor();
  void DelaySafe();
  void HideSlowFloor();

  bool isBeSlow = true;
  float moveTime = 1;  ///< Seconds to rise or sink.
  float upPos = 0, downPos = 0;  ///< Local y raised and sunk.
  eng::Vec2 randomPosx{0, 0};    ///< Range of the local x.

 protected:
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  eng::Tween move_;
};

}  // namespace game

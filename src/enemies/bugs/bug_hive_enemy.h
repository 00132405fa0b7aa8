// A bug hive stuck to the ground: while the hero stands on its line it throws fresh small bugs
// out every few seconds; destroyed, it stays as a dead husk.
#pragma once

#include "enemies/shared/ground_enemy.h"
#include "engine/render/picture.h"

namespace game {

class BugHiveEnemy final : public GroundEnemy {
 public:
  static void Describe(eng::Type<BugHiveEnemy>& type);
  static constexpr float kThrowSpread = 3;  ///< Seconds a throw may come after delayTime.

  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) override;
  void Reinit() override;
  /// The throw clip's key frame: one new bug out of the hive.
  void BearnBug();

  bool husk() const { return state_ == State::Husk; }

  eng::TemplatePath bugTemplate;   ///< The bug it throws (a new object each time).
  float delayTime = 3;             ///< Shortest seconds between two throws.
  eng::Ref<eng::GameObject> bugPos;  ///< Where thrown bugs appear.
  eng::Vec2 minForce{0, 0};        ///< Throw impulse bounds: x sideways (times the hive's
  eng::Vec2 maxForce{0, 0};        ///< facing), y upward; mass × units/s.
  float gScale = 20;               ///< Gravity scale of a thrown bug.
  eng::PicturePath dieSp;          ///< The husk.

 protected:
  void OnCreate() override;
  void OnStart() override {}  // it never walks
  void OnUpdate() override;
  void Anim_Die(int pVector) override;

 private:
  enum class State { Alive, Husk };
  /// Its own line from leftPosX to rightPosX at its height, used only by its frame step.
  eng::GameObject* SearchHiveLine();

  State state_ = State::Alive;
  eng::PicturePath aliveSp;  ///< Its picture when made.
};

}  // namespace game

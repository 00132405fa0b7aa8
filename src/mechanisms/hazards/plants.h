// The lab's plants: the spitting plant and its bullet (which bounces up off "bound" markers), the
// row that makes plants spit one after another, the flower that pulls in and bites a hero who
// stands by it, and the plant wall that a plate tears down. None stands still in a game pause.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "mechanisms/hazards/contact_damage.h"

#include <vector>

namespace eng {
class Animator;
}  // namespace eng

namespace game {

/// Spits a `bullet` from `firePos` every `fireRate` seconds, the first `startDelay` later, unless
/// `isOtherControll` leaves the timing to its row. The spit clip's key frame lets the bullet go.
class GearPlantEnemy final : public eng::Component {
 public:
  static constexpr const char* kAttack = "is_attack";
  static void Describe(eng::Type<GearPlantEnemy>& type);

  void Fire();
  void AnimCallFireBullet();
  void CallBeAttack();

  eng::TemplatePath bullet;
  float fireRate = 3;
  float attackNum = 15;
  int mv = 1;  ///< 1 flies down-left, -1 down-right (mv x 45 degrees).
  eng::Ref<eng::GameObject> firePos;
  float startDelay = 0;
  bool isOtherControll = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  eng::Ref<eng::Animator> animator_;
  double startFireTime_ = 0;
};

/// Flies at `moveSpeed` units a second diagonally down; a "bound" marker turns it up once. It
/// hurts the hero and bursts on him, on ground and bullet walls, and takes a "射毒虫" with it.
class PlantBullet final : public eng::Component {
 public:
  static constexpr const char* kBound = "bound";
  static constexpr const char* kBug = "射毒虫";
  static void Describe(eng::Type<PlantBullet>& type);

  void InitData(int mv, float attackNum);
  void OnTriggerEnter(eng::Collider& other) override;

  eng::TemplatePath hitPs;
  float attackNum = 15;
  float moveSpeed = 100;

 protected:
  void OnUpdate() override;

 private:
  void Burst();
  bool isChangeVector_ = false;
  int mv_ = 1;
};

/// A row of plants spitting 0.3 s apart, first to last, 0.3 s, last to first, 1 s, for ever.
class GearControlPlant final : public eng::Component {
 public:
  static constexpr double kStepSeconds = 0.3;
  static constexpr double kTurnSeconds = 0.3;  ///< After the run from the first.
  static constexpr double kRestSeconds = 1;    ///< After the run back.
  static void Describe(eng::Type<GearControlPlant>& type);

  std::vector<eng::Ref<eng::GameObject>> objs;

 protected:
  void OnStart() override;

 private:
  eng::Routine Sweep();
  void FirePlant(size_t i);
};

/// Bites a hero who stays in its area once more than `attackRate` seconds have passed since its
/// last bite: the bite clip's key frame pulls him to the flower, holds him 1.2 s and hurts him.
class GearPlantFlower final : public eng::Component {
 public:
  static constexpr float kHoldSeconds = 1.2f;
  static void Describe(eng::Type<GearPlantFlower>& type);

  void AnimCallAttack();
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  float attackRate = 2.5f;
  float attackNum = 20;

 protected:
  void OnStart() override;

 private:
  void SetAttack(bool on);
  eng::Ref<eng::Animator> animator_;
  double startFireTime_ = 0;
};

/// Stands still until `StartDestory` plays its tearing clip, whose end removes it.
class GearPlantWall final : public eng::Component {
 public:
  static void Describe(eng::Type<GearPlantWall>& type);
  void StartDestory();
  void AnimCallDestoryOver();

 protected:
  void OnStart() override;

 private:
  eng::Ref<eng::Animator> animator_;
};

/// A marker the lab scenes carry; it holds nothing and does nothing.
class GearPlantTrigger final : public eng::Component {
 public:
  static void Describe(eng::Type<GearPlantTrigger>&) {}
};

}  // namespace game

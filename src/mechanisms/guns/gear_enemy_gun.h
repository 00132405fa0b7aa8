// A fixed gun of the factories: from its scene's start it fires one straight bullet every
// `fireRate` seconds, for ever, its body kicking back 2 units at each shot.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"

namespace game {

class GearEnemyGun final : public eng::Component {
 public:
  static constexpr float kRecoil = 2;            ///< Local units.
  static constexpr double kRecoilSeconds = 0.1;  ///< Back into place.
  static void Describe(eng::Type<GearEnemyGun>& type);

  eng::TemplatePath bulletPreab;  ///< A GearEnemyBullet; a copy is made for each shot.
  float fireRate = 1.5f;
  eng::Ref<eng::GameObject> bulletPos;
  float attackNum = 15;
  float aliveTime = 2.5f;
  float moveSpeed = 150;
  bool isHorizontal = true;  ///< Else vertical.
  bool isNormal = true;      ///< Right (horizontal) or up (vertical); else left or down.
  eng::Ref<eng::GameObject> gunBody;  ///< The part that kicks back; may be empty.

 protected:
  void OnStart() override;

 private:
  eng::Routine FireEnemy();
  void Shoot();
};

}  // namespace game

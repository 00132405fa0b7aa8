// A blade in the hero's hand (knife, machete, axe…): it limits the rate of blows and, at the key
// frame of his swing, hits every enemy and boss on the line between its two hit points.
// GaggerWapon and BishowWapon are the same blade under two more content names.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/physics/physics2d.h"
#include "services/game_pause.h"

#include <vector>

namespace game {

class BaseWapon : public GamePause {
 public:
  static void Describe(eng::Type<BaseWapon>& type);

  /// True when a blow may start now; starts the rate timer again.
  bool AttackEnemyAnim();
  void PlayAttackSound();
  /// Lands the blow on everything on the hit line.
  void AttackEneyHurt();
  /// Everything on the hit line on the "enemy" and "boss" layers, nearest first.
  std::vector<eng::RaycastHit2D> CheckHitGameObj() const;

  int wapon_id = 0;        ///< Item id (template value).
  float attackNum = 0;     ///< Damage of one blow (template value).
  float attackRate = 0.5f; ///< Least seconds between two blows (template value).
  bool is_attacking = false;
  bool is_using = false;   ///< Not read.

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  eng::TemplatePath bloodPs;  ///< Made at every enemy hit; removes itself.
  eng::Ref<eng::AudioSource> fireSound, changeSound;
  eng::Ref<eng::GameObject> hit_start, hit_end;
  double startAttackTime = 0;
  double durTime = 0;  ///< Seconds since the last blow, measured while not paused.
};

class GaggerWapon final : public BaseWapon {
 public:
  static void Describe(eng::Type<GaggerWapon>& type) { type.Base<BaseWapon>(); }
};

class BishowWapon final : public BaseWapon {
 public:
  static void Describe(eng::Type<BishowWapon>& type) { type.Base<BaseWapon>(); }
};

}  // namespace game

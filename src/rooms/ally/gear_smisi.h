// The ally of the flying mother's cavern, Smith (GearSmisi): hurt in the leg he stands at his
// ledge, and once the level lets him fight he shoots the first enemy in his search area every
// `fireRate` seconds with the hero's pooled bullet, turning himself and his gun arm towards it.
// Enemies strike him as they strike the hero (the enemy bullets know him by his object's name);
// when his health is gone the mission fails.
//
//   waiting   plays "hurt"; takes damage but cannot fall
//   fighting  plays "fight"; shoots; at 0 health the mission-failed layer opens (once)
//
// He runs on through a game pause, as the level's own enemies do not: his frame has no pause test.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "player/i_be_attatck.h"
#include "services/base_net.h"

#include <string>

namespace eng {
class Animator;
class SpriteRenderer;
}  // namespace eng

namespace game {

class GearSmisi final : public BaseNet, public IBeAttatck {
 public:
  static constexpr const char* kWaitState = "hurt";
  static constexpr const char* kFightState = "fight";
  static constexpr const char* kEnemyLayer = "enemy";
  static constexpr double kFlashSeconds = 0.1;  ///< Game seconds the hit tints him red.

  static void Describe(eng::Type<GearSmisi>& type);

  /// The gun arm's angle in degrees for an aim of (dx, dy): kept within -90 .. 90, since his
  /// mirrored scale already turns him to a target on the left; straight above, below or level
  /// gives 0.
  static float GunAngle(float dx, float dy);

  /// The first enemy collider's object in the search area; null when none.
  eng::GameObject* SearchEnemys();
  /// One shot at `target`: faced, aimed, a bullet from the pool.
  void FireEnemy(eng::GameObject& target);
  /// Damage; health stops at 0. The fall itself waits for his next fighting frame.
  void BeAttack(float attackNum) override;
  /// The mission lost: the game-over layer in its mission-failed form, once.
  void Die();

  eng::TemplatePath gameOverPrefab;
  float hp = 400;
  float curHp = 400;
  double fireRate = 0.4;  ///< Least game seconds between two shots.
  float attackNum = 20;
  eng::Ref<eng::ui::Image> hpBar;  ///< Its parent is the bar's holder, kept unmirrored.
  eng::Ref<eng::GameObject> pointA, pointB;  ///< Opposite corners of the search area.
  eng::Ref<eng::GameObject> jade;            ///< The gun arm.
  eng::Ref<eng::GameObject> jadeArraw;       ///< Shown while he is not shooting.
  bool isFighting = false;
  std::string bulletPoolName = "bullet";
  eng::Ref<eng::GameObject> bulletPos;  ///< The muzzle.
  eng::TemplatePath tipLayerPreafab;    ///< Kept for the scene files; not read.
  double startFireTime = 0;
  bool isDie = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void KeepBarUnmirrored();
  /// The hit flash: red, then white again.
  eng::Routine BeAttackEffect();
  eng::Ref<eng::Animator> animator_;
  eng::Ref<eng::SpriteRenderer> sprite_;
};

}  // namespace game

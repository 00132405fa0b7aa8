// The hero's health, speeds and slow factor, and every way the world can hurt, freeze or heal him.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/tween.h"
#include "services/game_pause.h"

#include <string>

namespace eng {
class SpriteRenderer;
}  // namespace eng

namespace game {

class PlayerController;

/// Lives on the hero's object beside PlayerController and PlayerAnimController. Enemies, hazards
/// and bosses find it with GetComponent<BasePlayer>() on the object tagged "player".
class BasePlayer final : public GamePause {
 public:
  static void Describe(eng::Type<BasePlayer>& type);

  // --- damage and effects ------------------------------------------------------------------
  /// Plain damage: the common entry of enemies, bullets, hazards and bosses. Pass `curHp` or
  /// `hp` for certain death. Ignored while `isDebug`, and once dead (health at 0 or the death
  /// begun), so two blows in one frame give one death.
  void BeAttack(float attNum);
  /// The snake boss's fire ball: exactly BeAttack.
  void BeBurnBallBulletHurt(float attNum);
  /// The snake boss's ice ball: frozen for `frozenTime` seconds, no damage.
  void BeIceBallBulletHurt(float attNum, float frozenTime);
  /// A plant's grab: frozen and slowed for `stayTime` seconds, then damage.
  void BeFlowerAttack(float attNum, float stayTime);
  /// An electric slow for `sTime` seconds of game time.
  void BeSlowVelocity(float sTime);
  /// Ends a freeze.
  void RemuseNoFrozen();
  /// One dose of the equipped medicine (command "RecoverHp").
  void RecoverHp();
  /// Maximum health from the worn armour; the shop calls it after armour changes.
  void SetAmmorCloth();
  /// Kept for the shop; does nothing.
  void UpdateArmorCloth() {}

  /// The particle hits that hurt, by the emitter's object name.
  void OnParticleCollision(eng::GameObject& emitter) override;

  /// True from the killing blow on.
  bool IsDead() const { return dead_; }

  // --- read and set by the controller, floors, enemies and the HUD -------------------------
  float hp = 0;            ///< Maximum health.
  float moveSpeed = 100;   ///< Walking speed, units per second.
  float moveSpeedY = 50;   ///< Climbing speed record, units per second.
  float jumpHeiht = 200;   ///< Jump velocity, units per second.
  float curSpeed = 0;      ///< Current walking speed, set by the controller.
  float curSpeedY = 0;     ///< Current climbing speed record.
  float curHp = 0;         ///< Current health.
  float slowVelocity = 1;  ///< Factor on the walking velocity; special floors set 0.3, 0.5, 1.5.
  /// While true BeAttack does nothing (the HUD's debug key).
  bool isDebug = false;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  /// Fades the freeze overlay out over `seconds` and ends the freeze then (at once if none).
  void FadeFreeze(eng::SpriteRenderer* ice, float seconds);
  void ArmourCoins();
  void SaveHp();
  eng::Routine SlowFor(float seconds);
  PlayerController* Controller() const;

  eng::TemplatePath flyCoin;    ///< The flying coin made by the gold armours.
  eng::TemplatePath shockEffect;  ///< Shown on the hero during an electric slow.
  int _medicine_item_id = 0;
  float lGoldTime = 5;   ///< Seconds between coins of armour 60.
  float xlGoldTime = 3;  ///< Seconds between coins of armour 61.
  double updatGoldTime = 0;  ///< Game time of the last coin.
  eng::Tween frozenId;       ///< The running fade of the ice overlay.
  eng::Ref<eng::GameObject> frozenObj;  ///< The ice overlay over a frozen hero.
  bool dead_ = false;
};

}  // namespace game

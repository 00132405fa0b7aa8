// The villain's colour form: it turns red, blue or green at random, moves between four points
// and works the press and the control gear. A hit counts only from the floor colour that beats
// its own, and heals it from the colour its own beats; bombs always count. Below a third of its
// health the survivor goes into the tank; its death closes the fight through the level script.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "enemies/base_enemy.h"
#include "services/records/guarded.h"

namespace eng {
class Collider;
class SpriteRenderer;
}  // namespace eng

namespace game {

class BossHpBar;
class ChangeColorAnim;
class ControlContainer;
class PlayerController;
class PressContainer;

/// Colour codes shared by the boss, the floors and the hero's arrows.
enum ColorCode : int { kNoColor = -1, kRed = 0, kBlue = 1, kGreen = 2 };

/// What a hit from floor colour `floor` does to a boss of colour `boss`.
enum class ColorHit { Nothing, Heal, Damage };
ColorHit JudgeColorHit(int floor, int boss);
/// The colour after `current`: one of the other two, by `r` in [0, 1].
int NextColor(int current, float r);

class SaDanBoss final : public BaseEnemy {
 public:
  static constexpr int kColourSideMission = 53;
  static constexpr float kDeathTimeScale = 0.3f;
  static constexpr double kTintDelay = 0.5;            ///< Game seconds from a change to the new look.
  static constexpr double kCallDieDelay = 0.5, kTimeBackDelay = 1;
  static constexpr double kStopFireDelay = 0.5, kRemoveDelay = 0.6;
  static constexpr double kToC = 3, kToD = 2, kToB = 3, kToDown = 2;  ///< Seconds of each move.

  static void Describe(eng::Type<SaDanBoss>& type);

  void CallPlayChange();
  void AniCallChangeOver();
  void StartFire();
  void SetPlayerInColor(int playerColor) { colorPosType = playerColor; }
  void CallPressGear();
  void CallPressGearOver();
  void CallControlGear();
  void CallControlGearOver();

  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int moveVector) override;
  void BeBomb(float attNum) override;
  void Reinit() override;
  void RealAttack(float attNum, eng::Vec2 hitPoint, float scaleX);

  int Bosshp() const { return bosshp_.Get(); }
  int Bosscurhp() const { return bosscurhp_.Get(); }
  void SetBosscurhp(int v) { bosscurhp_.Set(v); }
  bool fighting() const { return isStartFire; }
  bool survivorSent() const { return putLinda; }

  eng::Ref<ControlContainer> gc;
  eng::Ref<PressContainer> pc;
  eng::Ref<ChangeColorAnim> cca;
  float changeColorRate = 8, moveRate = 5, controlGearRate = 4, pressGearRate = 6;
  double startChangeColorTime = 0, startMoveTime = 0, startControlGearTime = 0, startPressControlTime = 0;
  eng::Vec3 pressPos{0, 0, 0}, downPos{0, 0, 0}, posC{0, 0, 0}, posD{0, 0, 0};
  float changeColorTime = 0.5f;
  int colorPosType = kNoColor;
  int colorSelfType = kGreen;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void Anim_Die(int pVector) override;

 private:
  void ChangeColor(double t);
  void MoveNext();
  void AttackCheck(double t);
  void SetPose(const char* on);
  void ShowHp();
  void CallDie();
  bool At(eng::Vec3 p) const;

  int sceneHp_ = 3000;
  GuardedInt bosshp_, bosscurhp_;
  bool isStartFire = false;
  eng::Ref<eng::Collider> bossColl;
  eng::Ref<BossHpBar> bosshpBar;
  bool putLinda = false;
};

/// A floor piece of one colour: the hero standing on it sets the boss's judged colour and his
/// arrows' colour, every physics step; leaving it clears both.
class ColorFloor final : public eng::Component {
 public:
  static void Describe(eng::Type<ColorFloor>& type);

  int posColor = kRed;
  eng::Ref<SaDanBoss> sdb;

 protected:
  void OnUpdate() override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  void Set(int colour);
  eng::Ref<PlayerController> _player;
};

/// The flash of a colour change, tinted the new colour; its clip hides it at its end.
class ChangeColorAnim final : public eng::Component {
 public:
  static void Describe(eng::Type<ChangeColorAnim>& type);

  void ChangeColor(eng::Color colour);
  void ChangeColorOver();

  eng::Ref<eng::SpriteRenderer> sprite;
};

}  // namespace game

// The base of the bosses that keep their health in one place: what bullets, swings and bombs
// call on a body tagged "boss".
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "player/bullets/bullet_targets.h"
#include "services/game_pause.h"
#include "services/records/guarded.h"

namespace game {

class BaseBoss : public GamePause, public IBossHit {
 public:
  static void Describe(eng::Type<BaseBoss>& type);

  int Hp() const { return hp_.Get(); }
  void SetHp(int value) { hp_.Set(value); }

  /// Inside an exploding bomb's radius.
  void BeBombed(float attackNum) override { (void)attackNum; }
  /// A bullet or swing lands at `hitPoint`; `scaleX` is the attacker's facing (+1 or -1).
  void BeAttack(float Num, eng::Vec2 hitPoint, float scaleX) override {
    (void)Num;
    (void)hitPoint;
    (void)scaleX;
  }

  float attackNum = 0;  ///< Damage to the player per hit.
  eng::Ref<eng::ui::Image> hpBar;

 protected:
  /// Takes the scene's starting health into the guarded form; a subclass calls it first.
  void OnCreate() override { hp_.Set(sceneHp_); }

 private:
  int sceneHp_ = 0;  ///< The scene's starting health, read once.
  GuardedInt hp_;
};

}  // namespace game

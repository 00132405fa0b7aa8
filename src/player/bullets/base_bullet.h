// The pooled bullet of the hero's guns (and of the mechanism guns and towers): it casts one line
// over its range when fired, settles there what it hits, then only travels there by a linear tween;
// the damage lands on arrival.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/tween.h"
#include "engine/render/picture.h"
#include "player/base_item.h"

#include <optional>
#include <string>

namespace game {

class BaseBullet : public BaseItem {
 public:
  static void Describe(eng::Type<BaseBullet>& type);

  /// Pool name of the impact effect shown when `hitPs` is set.
  static constexpr const char* kHitPsPool = "hitPs";
  // Exact names of the mechanism objects a shot sets off when it is fired.
  static constexpr std::string_view kPetrol = "Petrol";
  static constexpr std::string_view kAliveTree = "AliveTree";
  static constexpr std::string_view kLiftPetrol = "油桶";
  static constexpr std::string_view kHitGear = "子弹触发机关";
  static constexpr int kRed = 0, kBlue = 1, kGreen = 2;

  /// The layers a bullet stops on.
  static unsigned StopMask();

  /// Fires the bullet, already placed at the muzzle and turned like the gun: it flies along its
  /// right direction times `mv` for `distance` units or to the first thing on the stop layers.
  void SetInitData(int mv, float attackNum);
  /// For the next shot only: its cast begins back along the line, as far as the bullet stands ahead
  /// of the shooter's body at world x `bodyX`, so a target pressed against him, with the muzzle
  /// already inside or past it, is still hit. Without it the cast begins at the bullet.
  void CastFromBehind(float bodyX) { castBodyX_ = bodyX; }
  /// 0 red, 1 blue, 2 green, any other value the plain arrow.
  void SetArrawColor(int arrawColor);

  float attackNum = 0;
  float moveSpeed = 300;  ///< Units per second.
  float distance = 300;   ///< Range in units.
  int moveVector = 1;
  eng::Ref<eng::GameObject> hitObj;  ///< What the cast hit; empty on a miss.

  /// Where the last shot's cast struck; false on a miss.
  bool struck() const { return struck_; }
  eng::Vec2 hitPoint() const { return hitPoint_; }
  eng::Vec3 endPos() const { return endPos_; }
  bool inFlight() const { return flight_.active(); }

 protected:
  void OnCreate() override;
  virtual void Reset() {}
  void OnDespawn() override;

 private:
  void HitGameObj();
  void Recycle();
  void ReactByName(eng::GameObject& object) const;

  eng::TemplatePath hitPs;  ///< Set: an impact effect (the pool's "hitPs") where the bullet ends.
  std::string poolName, diepoolName;  ///< Not read.
  float flyTime = 0;                  ///< Not read.
  eng::PicturePath redSp, blueSp, greenSp, normarlSp;
  bool struck_ = false;
  eng::Vec2 hitPoint_{0, 0};
  eng::Vec3 endPos_{0};
  eng::Tween flight_;
  bool out_ = false;  ///< Fired and not yet recycled.
  std::optional<float> castBodyX_;
};

/// The MP5's bullet; the same as the base.
class Mp5Bullet final : public BaseBullet {
 public:
  static void Describe(eng::Type<Mp5Bullet>& type) { type.Base<BaseBullet>(); }
};

}  // namespace game

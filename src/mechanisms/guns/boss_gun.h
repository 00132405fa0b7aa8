// The two wall guns of the power station's gun chase. The machine gun climbs its shaft firing
// pairs of heavy shots from alternating muzzles and kills the hero (and rams cover crates) on
// contact; the laser cannon rides its rail to random heights and stops every `fireRate` seconds
// for a slowing shot timed by its barrel's clip. Each starts with an entry clip and is wrecked by
// the chase's off switch. Both freeze in a game pause unless something clears their flag.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "services/game_pause.h"

#include <functional>

namespace eng {
class Animator;
class AudioSource;
class Collider;
}  // namespace eng

namespace game {

class BasePlayer;

/// The machine gun in the left shaft (its container is named "GunLeft").
class GearBossGun final : public GamePause {
 public:
  static constexpr const char* kUselessBoxTag = "uselessbox";
  static constexpr const char* kBlastSound = "showlei_baozha";
  static constexpr const char* kStopSound = "机枪停止";
  static constexpr double kCallBackSeconds = 1;  ///< From the start to the switch's next step.
  static constexpr double kWreckSeconds = 0.7;   ///< From the blast to the wreck.
  static constexpr float kBodyClipSpeed = 1, kBarrelClipSpeed = 2;
  static void Describe(eng::Type<GearBossGun>& type);

  void GunStartAnim(std::function<void()> callBack);
  void StartMove();
  void StopMove();
  void DestroyGun();
  void OnTriggerEnter(eng::Collider& other) override;

  eng::Ref<eng::GameObject> diePs;
  float moveSpeed = 1;  ///< Units a second along its local up axis.
  float fireRate = 1.5f;
  float maxPosY = 0;  ///< Local y where the climb ends.
  bool alived = false;
  eng::Ref<eng::GameObject> gunBack, gunBarrel, destroyGun;
  eng::TemplatePath bulletPrefab;  ///< Pool template of the shot (a BigGunBullet).
  eng::Ref<eng::GameObject> bulletPos, bulletPos2;
  eng::TemplatePath fireEffect;  ///< Pool template of the muzzle flash.
  eng::Ref<eng::GameObject> effectPos, effectPos2;
  eng::Ref<eng::GameObject> startGun;  ///< Holds its StartGunAnim.
  eng::Ref<eng::AudioSource> fireSound, changeSound;
  std::function<void()> callAction;

  int shotsFired() const { return count_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Fire();
  void Clips(bool on);
  eng::Ref<eng::Collider> coll2d_;
  double startFire_ = 0;
  int count_ = 0;
};

/// The laser cannon on the right rail, between the heights `startPosX` and `endPosX`.
class GearBossLaser final : public GamePause {
 public:
  static constexpr double kCallBackSeconds = 0.7;
  static constexpr double kWreckSeconds = 1;
  static void Describe(eng::Type<GearBossLaser>& type);

  void GunStartAnim(std::function<void()> callBack);
  void StartMove();
  void DestroyGun();
  /// The barrel's clip: the shot leaves, and the firing ends.
  void Fire();
  void FireOver();

  eng::Ref<eng::GameObject> diePs;
  float fireRate = 2;
  float startPosX = 0, endPosX = 0;  ///< Lowest and highest world y of the rail, despite the names.
  float moveSpeed = 1;  ///< Units a second.
  eng::Ref<eng::GameObject> destroyGun;
  eng::TemplatePath bulletPrefab;  ///< Pool template of the shot (a SmallGunBullet).
  eng::Ref<eng::GameObject> bulletPos, gunBack, gunBarrel, wheelGear, startGun;
  eng::Ref<eng::AudioSource> fireSound, changeSound;
  bool alived = false;
  std::function<void()> callAction;

  bool firing() const { return isFiring_; }
  float travelTarget() const { return moveToPosY_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void CheckFire();
  void Travel();
  void Wheel(bool on);
  eng::Ref<BasePlayer> player_;
  double startFire_ = 0;
  float moveToPosY_ = 0;  ///< 0: none chosen.
  bool isFiring_ = false;
};

/// A gun's entry clip; its end event StartOver starts the gun in `continer`.
class StartGunAnim final : public eng::Component {
 public:
  static constexpr const char* kMachineGunContainer = "GunLeft";
  static constexpr float kClipSpeed = 1.5f;
  static void Describe(eng::Type<StartGunAnim>& type);

  void StartAnim();
  void StartOver();

  eng::Ref<eng::GameObject> continer;

 protected:
  void OnStart() override;
};

/// The laser's barrel: its firing clip calls Fire (the beam shows) and FireOver.
class LaserBarrel final : public eng::Component {
 public:
  static void Describe(eng::Type<LaserBarrel>& type);

  void Fire();
  void FireOver();

  eng::Ref<GearBossLaser> gbl;
  eng::Ref<eng::GameObject> light;

 protected:
  void OnStart() override;
};

}  // namespace game

// The base of the hero's guns: clip and reserve of the saved record, the pause between shots,
// the empty click and the reload request, the aim at the controller's target, and one shot as a
// pooled bullet, muzzle flash and shell. The fifteen guns differ only by their GunTraits.
//
// The ammunition rule: the bag entry gun id × 100 holds clip + reserve of the saved record. The
// gun writes it after every shot and every finished reload, and removes it at 0.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "player/base_item.h"
#include "player/guns/gun_traits.h"
#include "player/i_gun.h"
#include "services/angles.h"
#include "services/records/config_records.h"

#include <string>

namespace game {

class PlayerController;
class BaseBullet;

class BaseGun : public BaseItem, public IGun {
 public:
  static void Describe(eng::Type<BaseGun>& type);

  static constexpr float kHeadAimShare = 0.5f;   ///< The head turns this share of the gun's angle.
  static constexpr float kJumpScale = 0.95f;     ///< Of the gun's x scale during the gun jump.
  static constexpr double kJumpSeconds = 0.1;    ///< Real seconds the gun jump lasts.
  static constexpr float kFirstArrowAhead = 14;  ///< World units the first of two arrows starts ahead.
  static constexpr float kArrowGap = 2;           ///< World units below / above the muzzle.

  BaseGun() : BaseGun(GunTraits{}) {}
  explicit BaseGun(const GunTraits& traits) : traits_(traits) {}

  // --- IGun --------------------------------------------------------------------------------------
  void Fire() override;
  void StopFire() override;
  void ChangeBulletAnimOver() final;

  /// Stores the arrow colour for the next shot (0 red, 1 blue, 2 green, else plain).
  void SetArrawColor(int arrawColor) { _arrawColor = arrawColor; }
  /// Starts a reload on the hero's bar, unless one runs.
  void ChangeBulletClip();
  void PlayChangeBulletSound();
  void ChangeGun() { is_change = true; }
  void FireAnimOver() {}

  /// The saved record of this gun (the one in playerGuns); null when the save has none. Looked up
  /// each time, since loads replace the save data and new guns move the records.
  Weapon_Gun* confGun() const;

  /// The aim angle in degrees of a target at `v` from the gun, folded into the facing half-plane.
  static float FoldAimAngle(eng::Vec2 v);

  int attackNum = 0;  ///< Damage of one bullet, from the attribute table by id and level.
  bool is_fire = false;
  bool is_change = false;      ///< A reload is under way.
  int gunVector = 1;           ///< Firing direction, +1 right, -1 left.
  eng::Ref<eng::GameObject> curObj;  ///< Aim target, written every frame by the controller.
  bool canbeFire = false;      ///< The pause between shots is over.
  double startFireTime = 0;    ///< Game time of the last shot or enable.

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnUpdate() override;

  virtual void Reset();
  void BulletSigleGenerator();
  /// Spends one round, tells the HUD and writes the bag.
  void SendSubBulletevent();

 private:
  BaseBullet* SpawnBullet(eng::Vec3 at, float rotation);
  void WriteBag(const Weapon_Gun& gun) const;
  void Aim();
  void Announce(const std::string& eventName, int bulletNum) const;
  void PlaySound(const eng::Ref<eng::AudioSource>& source) const;
  eng::Routine ShowGunJump();

  GunTraits traits_;
  eng::Ref<eng::AudioSource> fireSound, changeBulletSound, changeGunSound, noBulletFire;
  std::string bulletPoolName;
  std::string gunEffectPoolName;   ///< Blank: no muzzle flash.
  std::string bulletDropPoolName;  ///< Blank: no shell.
  std::string poolName;            ///< Not read.
  eng::Ref<eng::GameObject> bulletPos, effectPos, dropPos;
  eng::Ref<eng::GameObject> arraw;  ///< Shown while ready to fire.
  eng::Ref<PlayerController> pc;
  int _arrawColor = -1;
};

}  // namespace game

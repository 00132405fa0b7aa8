// One gun in the hero's hand: its record, the pause between shots, the aim and the shot.
#include "player/guns/base_gun.h"

#include "engine/content/pool.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "player/bullets/base_bullet.h"
#include "player/effects/bullet_drop.h"
#include "player/effects/change_bar.h"
#include "player/player_controller.h"
#include "services/angles.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/memery_manager.h"
#include "services/records/new_game.h"
#include "services/sound_manager.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Runs one gun on the ammunition counts of its saved record, which every step looks up again
// through confGun. OnUpdate opens and closes the pause between shots and aims; Fire checks clip
// and pause, then BulletSigleGenerator spawns bullet, flash and shell and spends the rounds. A
// reload has two halves: ChangeBulletClip starts the bar and the sound, and ChangeBulletAnimOver
// moves the rounds at the end. Each change of the counts in a shot or finished reload is followed
// by a HUD event and a bag write.
bool Blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

// The routine name "ShowGunJump" is repeated as text in BulletSigleGenerator, so the two must
// change together.
void BaseGun::Describe(eng::Type<BaseGun>& type) {
  type.Base<BaseItem>()
      .Field("fireSound", &BaseGun::fireSound)
      .Field("changeBulletSound", &BaseGun::changeBulletSound)
      .Field("changeGunSound", &BaseGun::changeGunSound)
      .Field("noBulletFire", &BaseGun::noBulletFire)
      .Required("bulletPoolName", &BaseGun::bulletPoolName)
      .Field("gunEffectPoolName", &BaseGun::gunEffectPoolName)
      .Field("bulletDropPoolName", &BaseGun::bulletDropPoolName)
      .Field("poolName", &BaseGun::poolName)
      .Required("bulletPos", &BaseGun::bulletPos)
      .Field("effectPos", &BaseGun::effectPos)
      .Field("dropPos", &BaseGun::dropPos)
      .Field("gunVector", &BaseGun::gunVector)
      .Field("arraw", &BaseGun::arraw)
      .Action("FireAnimOver", &BaseGun::FireAnimOver)
      .Action("ChangeGun", &BaseGun::ChangeGun)
      .Routine("ShowGunJump", &BaseGun::ShowGunJump);
}

// Records are keyed by the weapon id as decimal text, so id 12 is found under "12". Callers have
// to test for null, both for a missing gun and for a save without a gun table.
Weapon_Gun* BaseGun::confGun() const {
  auto& guns = MemeryManager::Instance().memeryData.playerGuns;
  return guns ? guns->Find(std::to_string(wapon_id)) : nullptr;
}

// --- life ------------------------------------------------------------------------------------

void BaseGun::OnCreate() {
  const Weapon_Gun* gun = confGun();
  if (!gun) {
    eng::log::Error("gun {} is not among the saved guns", wapon_id);
    return;
  }
  name = gun->EN_Name;
  const auto& rows = ConfigManager::Instance()->tables().WeaponAttribures;
  // Both id and level must match. The damage is read only here in this class, so a level gained
  // later does not change attackNum on an existing gun.
  auto row = std::find_if(rows.begin(), rows.end(), [&](const WeaponAttribute& a) {
    return a.Item_Id == gun->Item_Id && a.Level == gun->Level;
  });
  if (row == rows.end()) {
    eng::log::Error("no weapon attribute for gun {} at level {}: its damage stays 0", gun->Item_Id, gun->Level);
    return;
  }
  attackNum = row->Attack_Num;
}

void BaseGun::OnEnable() { Reset(); }
void BaseGun::OnDisable() { StopAllRoutines(); }

void BaseGun::Reset() {
  is_fire = false;
  // The pause is counted from here, so a gun just enabled also waits out its Rate before OnUpdate
  // lets it fire.
  startFireTime = world().time().time;
}

void BaseGun::OnStart() {
  if (Weapon_Gun* gun = confGun()) {
    // The refill keeps clip + reserve, so the bag is not written here.
    const int clip = gun->CurClipNum.Get(), reserve = gun->CurBulletNum.Get(), size = gun->Clip_Num.Get();
    if (clip <= 0 && reserve > 0) {
      // With a clip size of 30, an empty clip and 12 in reserve, 12 rounds move and the reserve
      // drops to 0.
      const int moved = std::min(size, reserve);
      gun->CurClipNum.Set(clip + moved);
      gun->CurBulletNum.Set(reserve - moved);
    }
  }
  // Found before the reload check below, since ChangeBulletClip reaches the bar through pc. It may
  // stay null, so its uses are guarded.
  pc.Reset(gameObject().GetComponentInParent<PlayerController>());
  if (!pc) pc.Reset(world().FindObjectOfType<PlayerController>());
  if (Weapon_Gun* gun = confGun(); gun && gun->CurClipNum.Get() <= 0 && gun->CurBulletNum.Get() > 0)
    ChangeBulletClip();
  const Weapon_Gun* gun = confGun();
  Announce(UIEventName::UpdateBullet, gun ? gun->Clip_Num.Get() : 0);
  Announce(UIEventName::SubBullet, 0);
  if (changeGunSound) PlaySound(changeGunSound);
}

void BaseGun::OnUpdate() {
  // Done before the pause check, so it also holds while paused. Only a negative x is put right;
  // the 0.95 of a running gun jump is left alone.
  if (transform().localScale().x < 0) transform().SetLocalScale(eng::Vec3(1, 1, 1));
  if (paused) return;
  Weapon_Gun* gun = confGun();
  if (!gun) return;
  // The comparison is strict: with a Rate of 0.2 and a shot at 5.0, the gun is ready on the first
  // frame later than 5.2.
  if (world().time().time - startFireTime > gun->Rate) {
    canbeFire = true;
    if (arraw) arraw->SetActive(true);
  } else {
    canbeFire = false;
    if (arraw) arraw->SetActive(false);
    // Asked on every frame of the window after the shot that emptied the clip; the controller
    // ignores it while a reload runs.
    if (gun->CurClipNum.Get() <= 0 && gun->CurBulletNum.Get() >= 1)
      EventService::Instance().GetEvent<ControlPlayerEvent>().Publish(ControlPlayerEvent::ChangeBullet);
  }
  // A positive x scale on the hero means he faces left, hence -1. Without a controller the gun
  // fires right.
  gunVector = pc && pc->transform().localScale().x > 0 ? -1 : 1;
  Aim();
}

// --- aim -------------------------------------------------------------------------------------

float BaseGun::FoldAimAngle(eng::Vec2 v) {
  // A target exactly level, above or below gives a level aim; the folding below needs both parts
  // to be nonzero.
  if (v.x == 0 || v.y == 0) return 0;
  const float t = std::atan2(v.y, v.x) * kDegreesPerRadian;
  // A target at (-10, 10) has t = 135 and gives -45; fired with gunVector -1, that line runs up
  // and to the left, at the target. The result stays between -90 and 90, so the gun is never
  // turned upside down.
  if (v.x < 0) return v.y > 0 ? t - 180 : t + 180;
  return t;
}

void BaseGun::Aim() {
  auto* config = ConfigManager::Instance();
  if (config && config->isPc && !config->isAutoAim) return;  // The mouse aim turns the gun.
  eng::GameObject* head = pc ? pc->Head().get() : nullptr;
  // Stays 0 without a target, which brings gun and head back to level.
  float t = 0;
  if (curObj) {
    const eng::Vec3 v = curObj->transform().position() - transform().position();
    t = FoldAimAngle({v.x, v.y});
  }
  // World angles are what a viewer sees; the facing mirrors the rig, so the front of the gun (its
  // local -x) points along rotation() facing right and against it facing left, as gunVector says.
  if (head) head->transform().SetRotation(t * kHeadAimShare);
  transform().SetRotation(t);
}

// --- firing ----------------------------------------------------------------------------------

void BaseGun::Fire() {
  Weapon_Gun* gun = confGun();
  if (!gun) return;
  // Tested before the pause, so an empty gun answers a pull at once. The click is silent during a
  // reload, and unless clickOverClick is set it does not restart while still playing.
  if (gun->CurClipNum.Get() <= 0) {
    StopFire();
    if (!is_change && noBulletFire && (traits_.clickOverClick || !noBulletFire->isPlaying())) PlaySound(noBulletFire);
    return;
  }
  if (!canbeFire) return;  // Within the pause between shots.
  BulletSigleGenerator();
  startFireTime = world().time().time;
  // A second pull in the same frame waits for the next frame's measure like any other.
  canbeFire = false;
}

void BaseGun::StopFire() {
  is_fire = false;
  // Ends the squeeze of a gun jump at once instead of waiting for the routine.
  transform().SetLocalScale(eng::Vec3(1, 1, 1));
}

BaseBullet* BaseGun::SpawnBullet(eng::Vec3 at, float rotation) {
  eng::GameObject* object = world().Service<eng::Pool>().Spawn(bulletPoolName, at, rotation);
  BaseBullet* bullet = object ? object->GetComponent<BaseBullet>() : nullptr;
  if (!bullet) {
    eng::log::Error("gun {}: bullet template '{}' has no bullet", wapon_id, bulletPoolName);
    return nullptr;
  }
  if (traits_.colouredArrow) bullet->SetArrawColor(_arrawColor);
  if (traits_.logsColour) eng::log::Info("_arrawColor = {}", _arrawColor);
  // Must come before SetInitData, which casts the line immediately and needs the body position for
  // it.
  if (pc) bullet->CastFromBehind(pc->transform().position().x);
  bullet->SetInitData(gunVector, static_cast<float>(attackNum));
  return bullet;
}

void BaseGun::BulletSigleGenerator() {
  auto& pool = world().Service<eng::Pool>();
  const eng::Vec3 muzzle = bulletPos ? bulletPos->transform().position() : transform().position();
  const float rotation = transform().rotation();
  // Each bolt pays for itself, and the second flies only if a round is left after the first.
  // Facing left with the muzzle at (100, 50), they start at (86, 48) and (100, 52).
  if (traits_.shot == GunShot::TwoArrows) {
    // Ahead is the way he faces: facing left a fixed +14 would start the bolt inside him.
    SpawnBullet(eng::Vec3(muzzle.x + static_cast<float>(gunVector) * kFirstArrowAhead, muzzle.y - kArrowGap, 0), rotation);
    SendSubBulletevent();
    if (const Weapon_Gun* gun = confGun(); gun && gun->CurClipNum.Get() > 0) {
      SpawnBullet(eng::Vec3(muzzle.x, muzzle.y + kArrowGap, 0), rotation);
      SendSubBulletevent();
    }
  } else {
    SpawnBullet(traits_.bulletAtDepthZero ? eng::Vec3(muzzle.x, muzzle.y, 0) : muzzle, rotation);
  }
  if (!Blank(gunEffectPoolName)) {
    if (eng::GameObject* flash = pool.Spawn(gunEffectPoolName)) {
      // The flash becomes a sibling of the gun and copies its local scale and turn, so both are
      // mirrored alike. The world position is set last, once the parent is in place.
      flash->transform().SetParent(transform().parent(), false);
      flash->transform().SetLocalScale(transform().localScale());
      flash->transform().SetLocalRotation(transform().localRotation());
      flash->transform().SetPosition(effectPos ? effectPos->transform().position() : transform().position());
    }
  }
  if (!Blank(bulletDropPoolName)) {
    // The shell starts its flight when enabled; without shellSound it is thrown just the same,
    // only silently.
    const eng::Vec3 at = dropPos ? dropPos->transform().position() : transform().position();
    if (eng::GameObject* shell = pool.Spawn(bulletDropPoolName, at))
      if (auto* drop = shell->GetComponent<BulletDrop>(); drop && traits_.shellSound) drop->Reset();
  }
  // The exact comparison works because the scale is set to exactly 1 after a jump. While one holds
  // it at 0.95 no other starts, so the squeezes never multiply.
  if (std::fabs(transform().localScale().x) == 1 && (!traits_.jumpNeedsActive || isActiveAndEnabled())) {
    // StopFire may have restored the scale while an older jump still waits; left running, that one
    // would cut the new jump short.
    StopRoutine("ShowGunJump");
    StartRoutine("ShowGunJump");
  }
  // TwoArrows has already paid for its bolts above.
  if (traits_.shot == GunShot::Standard) SendSubBulletevent();
  if (fireSound) PlaySound(fireSound);
}

eng::Routine BaseGun::ShowGunJump() {
  const float sx = transform().localScale().x;
  transform().SetLocalScale(eng::Vec3(kJumpScale * sx, 1, 1));
  co_await eng::RealSeconds(kJumpSeconds);
  transform().SetLocalScale(eng::Vec3(1, 1, 1));
}

void BaseGun::SendSubBulletevent() {
  Weapon_Gun* gun = confGun();
  if (!gun) return;
  // No check for zero here: Fire and the test before the second bolt make sure a round is left.
  // The count drops before the bag is written, so a clip of 8 with 20 in reserve is saved as 27.
  gun->CurClipNum.Add(-1);
  Announce(UIEventName::SubBullet, 0);
  WriteBag(*gun);
}

void BaseGun::WriteBag(const Weapon_Gun& gun) const {
  auto& bag = MemeryManager::Instance().memeryData.playerBag;
  if (!bag) bag.emplace();
  // Gun 12 keeps its ammunition under "1200".
  const int ammoId = wapon_id * kAmmoIdFactor;
  const std::string key = std::to_string(ammoId);
  const int sum = gun.CurClipNum.Get() + gun.CurBulletNum.Get();
  if (sum <= 0) {
    bag->Remove(key);
    return;
  }
  PlayerBagItemSave* entry = bag->Find(key);
  if (!entry) {
    // The entry should exist while the gun holds rounds; made again so that the rule holds.
    eng::log::Warn("gun {} had no ammunition entry {}; made one", wapon_id, key);
    PlayerBagItemSave made;
    made.Item_Id = ammoId;
    // Points at the entry held by the bag, not at the local one, so the quantity set below is
    // saved.
    entry = &bag->Set(key, made);
  }
  entry->Qty.Set(sum);
}

// --- reload ----------------------------------------------------------------------------------

void BaseGun::ChangeBulletClip() {
  if (is_change) return;
  is_change = true;
  if (pc && pc->changeBar)
    if (const Weapon_Gun* gun = confGun()) {
      // Set before ResetStatus, which reads the time when it starts the fill.
      pc->changeBar->changeTime = gun->Change_Bullet_Time;
      pc->changeBar->ResetStatus();
    }
  PlayChangeBulletSound();
}

void BaseGun::PlayChangeBulletSound() {
  if (changeBulletSound) PlaySound(changeBulletSound);
}

void BaseGun::ChangeBulletAnimOver() {
  Weapon_Gun* gun = confGun();
  if (!gun) return;
  // Read at the end of the reload, so rounds spent since it began are counted.
  const int clip = gun->CurClipNum.Get(), reserve = gun->CurBulletNum.Get(), size = gun->Clip_Num.Get();
  if (reserve > 0) {
    // For a clip size of 30 with 5 loaded, a reserve of 40 gives a full clip and 15 left; a
    // reserve of 10 gives a clip of 15 and none left.
    if (reserve + clip > size) {
      gun->CurBulletNum.Set(reserve + clip - size);
      gun->CurClipNum.Set(size);
    } else {
      gun->CurClipNum.Set(reserve + clip);
      gun->CurBulletNum.Set(0);
    }
  }
  // Cleared even when there was no reserve to load, or ChangeBulletClip would refuse every later
  // reload.
  is_change = false;
  Announce(UIEventName::UpdateBullet, 0);
  Announce(UIEventName::SubBullet, 0);
  WriteBag(*gun);
}

// --- helpers ---------------------------------------------------------------------------------

void BaseGun::Announce(const std::string& eventName, int bulletNum) const {
  UIEventName e(eventName);
  e.bulletNum = bulletNum;
  EventService::Instance().GetEvent<UIEvent>().Publish(e);
}

// An unset sound is simply silent.
void BaseGun::PlaySound(const eng::Ref<eng::AudioSource>& source) const {
  if (source) PlaySoundEffect(*source);
}

}  // namespace game

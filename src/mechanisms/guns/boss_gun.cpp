// The gun chase's machine gun, laser cannon, entry clip and barrel.
#include "mechanisms/guns/boss_gun.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "mechanisms/guns/gun_chase_bullets.h"
#include "mechanisms/player_zone.h"
#include "player/base_player.h"
#include "services/sound_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {
namespace {

// Drives both guns of the chase from their entry clip to their wreck. GunStartAnim keeps the
// caller's callback and starts the entry clip; the clip's StartOver calls StartMove on the gun,
// which runs the callback after a delay. From then on each gun's OnUpdate moves and fires it while
// alived is set and paused is not. The machine gun spawns its shots directly, while the laser
// shows its barrel, whose Fire and FireOver call back into the cannon. Stopping a gun clears
// alived at once and shows the wreck after a delay.
void Show(const eng::Ref<eng::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// Gives null both for an empty reference and for an object without an animator, so callers need
// one test.
eng::Animator* AnimatorOf(const eng::Ref<eng::GameObject>& o) { return o ? o->GetComponent<eng::Animator>() : nullptr; }

void PlayEffect(const eng::Ref<eng::AudioSource>& source) {
  SoundManager* sound = SoundManager::Instance();
  if (sound && source) sound->PlayAudioEffect(*source);
}

void Play2d(const char* clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio2dEffect(clip);
}

/// Spawns `shot` from the pool at `muzzle`, turned like `gun`, and starts it.
void FireShot(eng::World& world, const eng::TemplatePath& shot, const eng::Ref<eng::GameObject>& muzzle,
              const eng::Transform& gun) {
  // A gun without a shot template or a muzzle still runs its firing cycle; it just spawns nothing.
  if (shot.empty() || !muzzle) return;
  eng::GameObject* o = world.Service<eng::Pool>().Spawn(shot.path, muzzle->transform().position(), gun.rotation());
  if (!o) return;
  if (auto* flight = o->GetComponent<GunChaseShot>())
    flight->SetInitData();
  else
    eng::log::Error("{}: the shot template has no gun-chase shot", o->Path());
}

/// A gun's start: its start-up sound and its entry clip, whose end lets the gun out.
void StartEntry(const eng::Component& gun, const eng::Ref<eng::AudioSource>& changeSound,
                const eng::Ref<eng::GameObject>& startGun) {
  PlayEffect(changeSound);
  auto* entry = startGun ? startGun->GetComponent<StartGunAnim>() : nullptr;
  if (entry)
    entry->StartAnim();
  else
    eng::log::Error("{}: no entry clip to start the gun", gun.Path());
}

}  // namespace

// --- machine gun --------------------------------------------------------------------------------

void GearBossGun::Describe(eng::Type<GearBossGun>& type) {
  type.Base<GamePause>()
      .Field("diePs", &GearBossGun::diePs)
      .Field("moveSpeed", &GearBossGun::moveSpeed)
      .Field("fireRate", &GearBossGun::fireRate)
      .Field("maxPosY", &GearBossGun::maxPosY)
      .Field("alived", &GearBossGun::alived)
      .Field("gunBack", &GearBossGun::gunBack)
      .Field("gunBarrel", &GearBossGun::gunBarrel)
      .Field("destroyGun", &GearBossGun::destroyGun)
      .Field("bulletPrefab", &GearBossGun::bulletPrefab)
      .Field("bulletPos", &GearBossGun::bulletPos)
      .Field("bulletPos2", &GearBossGun::bulletPos2)
      .Field("fireEffect", &GearBossGun::fireEffect)
      .Field("effectPos", &GearBossGun::effectPos)
      .Field("effectPos2", &GearBossGun::effectPos2)
      .Field("startGun", &GearBossGun::startGun)
      .Field("fireSound", &GearBossGun::fireSound)
      .Field("changeSound", &GearBossGun::changeSound)
      .Action("StartMove", &GearBossGun::StartMove)
      .Action("StopMove", &GearBossGun::StopMove)
      .Action("DestroyGun", &GearBossGun::DestroyGun);
}

void GearBossGun::OnStart() {
  Show(destroyGun, false);
  coll2d_.Reset(gameObject().GetComponent<eng::Collider>());
  // The collider stays off until StartMove, so a gun that has not come out yet cannot kill on
  // contact.
  if (coll2d_) coll2d_->SetEnabled(false);
}

// The callback is stored, not run: StartMove schedules it once the entry clip has ended.
void GearBossGun::GunStartAnim(std::function<void()> callBack) {
  callAction = std::move(callBack);
  StartEntry(*this, changeSound, startGun);
}

void GearBossGun::StartMove() {
  alived = true;
  Show(destroyGun, false);
  Show(gunBack, true);
  Show(gunBarrel, true);
  paused = false;  // it runs through the pause of the switch that started it
  if (coll2d_) coll2d_->SetEnabled(true);
  if (callAction) {
    eng::Ref<GearBossGun> self(this);
    // The handle is tested when the delay ends, since the gun may have been destroyed within that
    // second.
    world().scheduler().DelayedCall(*this, kCallBackSeconds, [self] {
      if (self && self->callAction) self->callAction();
    });
  }
}

void GearBossGun::Clips(bool on) {
  for (const auto& part : {gunBack, gunBarrel})
    if (eng::Animator* a = AnimatorOf(part)) a->SetEnabled(on);
}

void GearBossGun::OnUpdate() {
  if (paused) return;
  // Holds both clips still in each frame before the start and after the stop; Fire switches them
  // on again.
  if (!alived) {
    Clips(false);
    return;
  }
  eng::Transform& t = transform();
  // The height is tested before the step, so the climb can end up to one frame's movement above
  // maxPosY. Reaching the top ends the climb but not the firing.
  if (t.localPosition().y < maxPosY) {
    const eng::Vec2 up = t.up() * moveSpeed * static_cast<float>(world().time().deltaTime);
    t.Translate(eng::Vec3(up, 0));
  }
  const double now = world().time().time;
  // Despite its name, fireRate is the number of seconds between shots: at 1.5, a shot at time 10
  // is followed by one in the first running frame after 11.5. As startFire_ begins at 0, the first
  // shot comes without a wait once world time has passed fireRate.
  if (now - startFire_ > fireRate) {
    startFire_ = now;
    Fire();
  }
}

void GearBossGun::Fire() {
  // A sound that is still playing is left to finish instead of being restarted by each shot.
  if (fireSound && !fireSound->isPlaying()) PlayEffect(fireSound);
  if (eng::Animator* a = AnimatorOf(gunBack)) {
    a->speed = kBodyClipSpeed;
    a->SetEnabled(true);
  }
  if (eng::Animator* a = AnimatorOf(gunBarrel)) {
    a->speed = kBarrelClipSpeed;
    a->SetEnabled(true);
  }
  // Counted before the choice: shot 1 is odd and uses bulletPos2 with effectPos2, shot 2 uses
  // bulletPos with effectPos.
  ++count_;
  // The muzzles alternate, beginning with the second.
  const bool second = count_ % 2 == 1;
  const eng::Ref<eng::GameObject>& flashAt = second ? effectPos2 : effectPos;
  const eng::Ref<eng::GameObject>& shotAt = second ? bulletPos2 : bulletPos;
  if (!fireEffect.empty() && flashAt) {
    if (eng::GameObject* flash = world().Service<eng::Pool>().Spawn(fireEffect.path, flashAt->transform().position(),
                                                                    transform().rotation()))
      flash->transform().SetParent(transform().parent(), true);
  }
  FireShot(world(), bulletPrefab, shotAt, transform());
}

// The hero is looked up through the parents, because the collider that touches may sit on a child
// object. The damage equals his current hp.
void GearBossGun::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  if (PlayerTagged(o))
    if (auto* hero = o.GetComponentInParent<BasePlayer>()) hero->BeAttack(hero->hp);  // the contact kills
  eng::log::Debug("{}: touched by a '{}'", Path(), o.tag());
  // The tag is lowered before the comparison, so "UselessBox" and "uselessbox" both count as a
  // cover crate.
  if (eng::ToLower(o.tag()) == kUselessBoxTag)
    if (auto* box = o.GetComponent<UselessBox>()) box->BeBossGunFire();
}

// First half of the wreck: the blast shows and alived stops the climb and the firing, while the
// gun's parts stay visible. DestroyGun swaps them for the wreck 0.7 seconds later.
void GearBossGun::StopMove() {
  Show(diePs, true);
  alived = false;
  Play2d(kBlastSound);
  eng::Ref<GearBossGun> self(this);
  world().scheduler().DelayedCall(*this, kWreckSeconds, [self] {
    if (self) self->DestroyGun();
  });
}

void GearBossGun::DestroyGun() {
  // Repeated from StopMove, because DestroyGun is also registered as an action and can be called
  // without it.
  alived = false;
  Show(destroyGun, true);
  Show(gunBack, false);
  Show(gunBarrel, false);
  if (coll2d_) coll2d_->SetEnabled(false);
  Play2d(kStopSound);
}

// --- laser cannon -------------------------------------------------------------------------------

void GearBossLaser::Describe(eng::Type<GearBossLaser>& type) {
  type.Base<GamePause>()
      .Field("diePs", &GearBossLaser::diePs)
      .Field("fireRate", &GearBossLaser::fireRate)
      .Field("startPosX", &GearBossLaser::startPosX)
      .Field("endPosX", &GearBossLaser::endPosX)
      .Field("moveSpeed", &GearBossLaser::moveSpeed)
      .Field("destroyGun", &GearBossLaser::destroyGun)
      .Field("bulletPrefab", &GearBossLaser::bulletPrefab)
      .Field("bulletPos", &GearBossLaser::bulletPos)
      .Field("gunBack", &GearBossLaser::gunBack)
      .Field("gunBarrel", &GearBossLaser::gunBarrel)
      .Field("wheelGear", &GearBossLaser::wheelGear)
      .Field("startGun", &GearBossLaser::startGun)
      .Field("alived", &GearBossLaser::alived)
      .Field("fireSound", &GearBossLaser::fireSound)
      .Field("changeSound", &GearBossLaser::changeSound)
      .Action("StartMove", &GearBossLaser::StartMove)
      .Action("DestroyGun", &GearBossLaser::DestroyGun)
      .Action("Fire", &GearBossLaser::Fire)
      .Action("FireOver", &GearBossLaser::FireOver);
}

void GearBossLaser::OnStart() {
  Show(destroyGun, false);
  Wheel(false);
}

void GearBossLaser::Wheel(bool on) {
  if (eng::Animator* a = AnimatorOf(wheelGear)) a->SetEnabled(on);
}

void GearBossLaser::GunStartAnim(std::function<void()> callBack) {
  callAction = std::move(callBack);
  StartEntry(*this, changeSound, startGun);
}

void GearBossLaser::StartMove() {
  alived = true;
  // Called here so that the cannon normally opens with a shot: startFire_ is still 0, so the
  // interval has passed unless world time is itself within fireRate. Unlike the machine gun's
  // start, this one leaves paused as it is.
  CheckFire();
  if (callAction) {
    eng::Ref<GearBossLaser> self(this);
    world().scheduler().DelayedCall(*this, kCallBackSeconds, [self] {
      if (self && self->callAction) self->callAction();
    });
  }
}

void GearBossLaser::OnUpdate() {
  if (paused) return;
  if (!alived) {
    Wheel(false);
    return;
  }
  // Comes before the travel, so the cannon already stands still in the frame in which a shot
  // begins.
  CheckFire();
  if (!isFiring_) Travel();
}

void GearBossLaser::CheckFire() {
  const double now = world().time().time;
  // The interval runs from the start of one shot to the start of the next and includes the firing
  // itself. With fireRate 2 and a barrel clip of 0.5 seconds, about 1.5 seconds remain for travel.
  if (now - startFire_ <= fireRate) return;
  // Dropping the target makes Travel draw a new height after this shot.
  moveToPosY_ = 0;
  isFiring_ = true;
  startFire_ = now;
  Wheel(false);
  // The shot itself is not spawned here: it leaves when the barrel calls Fire, and the cannon
  // stands until FireOver.
  Show(gunBarrel, true);
}

void GearBossLaser::Travel() {
  // The hero is searched for again just while the handle is empty; once found, he is kept. His
  // position is not used, as the target height is random.
  if (!player_) player_.Reset(world().FindObjectOfType<BasePlayer>());
  if (!player_) return;  // with nobody to hunt it stays where it is
  // Zero stands for no target, so a drawn height of exactly 0 is simply drawn again in the next
  // frame.
  if (moveToPosY_ == 0) moveToPosY_ = world().random().Range(startPosX, endPosX);
  const eng::Vec3 p = transform().position();
  const float step = moveSpeed * static_cast<float>(world().time().deltaTime);
  const float dy = moveToPosY_ - p.y;
  // Moves by one step towards the target and lands on it exactly when it is within reach. With
  // target 5 and step 0.5, y goes from 3 to 3.5, and from 4.8 to 5; copysign gives the step its
  // direction. Once there, the cannon waits for the next shot to clear the target.
  const float y = std::fabs(dy) <= step ? moveToPosY_ : p.y + std::copysign(step, dy);
  transform().SetPosition(eng::Vec3(p.x, y, 0));
}

void GearBossLaser::Fire() {
  PlayEffect(fireSound);
  FireShot(world(), bulletPrefab, bulletPos, transform());
}

// Clearing isFiring_ is what lets OnUpdate call Travel again; the wheel turns with it.
void GearBossLaser::FireOver() {
  isFiring_ = false;
  Wheel(true);
}

// Both sounds start at once, but the wreck replaces the gun's parts a second later. OnUpdate stops
// the wheel in its next unpaused frame, as alived is already false.
void GearBossLaser::DestroyGun() {
  alived = false;
  Show(diePs, true);
  Play2d(GearBossGun::kBlastSound);
  eng::Ref<GearBossLaser> self(this);
  world().scheduler().DelayedCall(*this, kWreckSeconds, [self] {
    if (!self) return;
    Show(self->destroyGun, true);
    Show(self->gunBarrel, false);
    Show(self->gunBack, false);
  });
  Play2d(GearBossGun::kStopSound);
}

// --- entry clip ---------------------------------------------------------------------------------

void StartGunAnim::Describe(eng::Type<StartGunAnim>& type) {
  type.Field("continer", &StartGunAnim::continer)
      .Action("StartAnim", &StartGunAnim::StartAnim)
      .Action("StartOver", &StartGunAnim::StartOver);
}

void StartGunAnim::OnStart() {
  // Keeps the clip from playing by itself; it waits for StartAnim, which the gun calls through
  // StartEntry.
  if (auto* a = gameObject().GetComponent<eng::Animator>()) a->SetEnabled(false);
}

void StartGunAnim::StartAnim() {
  if (auto* a = gameObject().GetComponent<eng::Animator>()) {
    a->speed = kClipSpeed;
    a->SetEnabled(true);
  }
}

void StartGunAnim::StartOver() {
  if (auto* a = gameObject().GetComponent<eng::Animator>()) a->SetEnabled(false);
  // Has to come before StartMove below, since the gun begins to move from there on.
  transform().SetParent(nullptr, true);  // it stays where it is when the gun moves on
  if (!continer) {
    eng::log::Error("{}: no gun container to start", Path());
    return;
  }
  // The container's name decides which gun is expected. "GunLeft" is searched for a machine gun,
  // any other name for a laser; if that component is absent, nothing starts.
  if (continer->name() == kMachineGunContainer) {
    if (auto* gun = continer->GetComponent<GearBossGun>()) gun->StartMove();
  } else if (auto* laser = continer->GetComponent<GearBossLaser>()) {
    laser->StartMove();
  }
}

// --- barrel -------------------------------------------------------------------------------------

void LaserBarrel::Describe(eng::Type<LaserBarrel>& type) {
  type.Field("gbl", &LaserBarrel::gbl)
      .Field("light", &LaserBarrel::light)
      .Action("Fire", &LaserBarrel::Fire)
      .Action("FireOver", &LaserBarrel::FireOver);
}

void LaserBarrel::OnStart() { Show(light, false); }

// The cannon spawns the shot and plays its sound, then the light is shown; without a cannon the
// light still appears.
void LaserBarrel::Fire() {
  if (gbl) gbl->Fire();
  Show(light, true);
}

void LaserBarrel::FireOver() {
  Show(light, false);
  // The barrel hides itself until CheckFire shows it for the next shot. The cannon is told last,
  // and that call releases its travel.
  gameObject().SetActive(false);
  if (gbl) gbl->FireOver();
}

}  // namespace game

// The colour boss's fight, its hit table and its floors.
#include "bosses/final/sa_dan_boss.h"

#include "bosses/boss_hp_bar.h"
#include "bosses/final/final_calls.h"
#include "bosses/final/gear_attacks.h"
#include "bosses/final/plant_glass.h"
#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "services/mission_service.h"
#include "mechanisms/player_zone.h"
#include "services/anim_flags.h"

namespace game {

namespace {
// Colour decides this fight: floors report the colour under the player, the boss keeps changing
// his own, and BeAttack compares the two to hurt, heal or ignore. OnStart leaves him untouchable,
// CallPlayChange takes over the boss bar and StartFire lets him act. From then on OnUpdate starts
// at most one thing per update, by timers: a colour change, a move or an attack pose. The pose's
// clip calls back to fire the mechanisms and to return to idle. Low health starts the survivor's
// rescue, and death stops its clock and closes the level.
constexpr const char* kIdle = "is_idel";
constexpr const char* kPress = "is_press";
constexpr const char* kControl = "is_control";
constexpr const char* kColourType = "color_type";

// The animator states in which OnUpdate may start something new; in any other state a running clip
// is left to finish.
bool IsColourIdle(const std::string& s) { return s == "redidel" || s == "greenidel" || s == "blueidel"; }
}  // namespace

ColorHit JudgeColorHit(int floor, int boss) {
  // A player on no floor has no colour to judge, so such hits do nothing, like hits in the boss's
  // own colour.
  if (floor < kRed || floor > kGreen || boss < kRed || boss > kGreen || floor == boss) return ColorHit::Nothing;
  // Blue beats red, green beats blue, red beats green.
  return floor == (boss + 1) % 3 ? ColorHit::Damage : ColorHit::Heal;
}

// The result always differs from `current`. An `r` of exactly 0.5 takes the second choice, and a
// value outside the three colours is treated as green.
int NextColor(int current, float r) {
  switch (current) {
    case kRed: return r > 0.5f ? kBlue : kGreen;
    case kBlue: return r > 0.5f ? kRed : kGreen;
    default: return r > 0.5f ? kRed : kBlue;
  }
}

void SaDanBoss::Describe(eng::Type<SaDanBoss>& type) {
  type.Base<BaseEnemy>()
      .Field("gc", &SaDanBoss::gc)
      .Field("pc", &SaDanBoss::pc)
      .Field("cca", &SaDanBoss::cca)
      .Field("changeColorRate", &SaDanBoss::changeColorRate)
      .Field("moveRate", &SaDanBoss::moveRate)
      .Field("controlGearRate", &SaDanBoss::controlGearRate)
      .Field("pressGearRate", &SaDanBoss::pressGearRate)
      .Field("pressPos", &SaDanBoss::pressPos)
      .Field("downPos", &SaDanBoss::downPos)
      .Field("posC", &SaDanBoss::posC)
      .Field("posD", &SaDanBoss::posD)
      .Field("changeColorTime", &SaDanBoss::changeColorTime)
      .Field("Bosshp", &SaDanBoss::sceneHp_)
      .Field("colorPosType", &SaDanBoss::colorPosType)
      .Field("colorSelfType", &SaDanBoss::colorSelfType)
      .Action("AniCallChangeOver", &SaDanBoss::AniCallChangeOver)
      .Action("CallPressGear", &SaDanBoss::CallPressGear)
      .Action("CallPressGearOver", &SaDanBoss::CallPressGearOver)
      .Action("CallControlGear", &SaDanBoss::CallControlGear)
      .Action("CallControlGearOver", &SaDanBoss::CallControlGearOver);
}

void SaDanBoss::SetPose(const char* on) {
  eng::Animator* a = animator();
  if (!a) return;
  // Sets one flag and clears the rest. The comparison is of pointers, not text, so callers must
  // pass one of these same constants.
  for (const char* p : {kIsMove, kIdle, kPress, kControl}) a->SetBool(p, p == on);
}

void SaDanBoss::Reinit() {
  SetPose(kIdle);
  if (eng::Animator* a = animator()) a->SetInteger(kColourType, kGreen);
}

void SaDanBoss::OnStart() {
  bossColl.Reset(gameObject().GetComponent<eng::Collider>());
  bosshp_.Set(sceneHp_);
  BaseEnemy::Reinit();
  Reinit();
  bosscurhp_.Set(bosshp_.Get());
  const double t = world().time().time;
  // The timers run from here and not from StartFire, so the time spent on the beast's fight
  // already counts towards them.
  startChangeColorTime = startMoveTime = startControlGearTime = startPressControlTime = t;
  // Keeps hits off the boss until StartFire enables the collider again.
  if (bossColl) bossColl->SetEnabled(false);
  if (eng::Animator* a = animator()) a->Play("stand");
}

void SaDanBoss::CallPlayChange() {
  if (eng::Animator* a = animator()) a->Play("change");
  bosshpBar.Reset(world().FindObjectOfType<BossHpBar>());
  // The boss can fight without a bar; ShowHp and Anim_Die both test for it.
  if (!bosshpBar) {
    eng::log::Error("{}: no boss bar in the scene to take over", Path());
    return;
  }
  bosshpBar->gameObject().SetActive(true);
  bosshpBar->Init(static_cast<float>(bosshp_.Get()), static_cast<float>(bosshp_.Get()));
  bosshpBar->PlayFillHp();
  bosshpBar->UpdateHPBar(static_cast<float>(bosshp_.Get()));
}

void SaDanBoss::AniCallChangeOver() {
  if (eng::Animator* a = animator()) a->Play("nochangeidel");
}

void SaDanBoss::StartFire() {
  if (eng::Animator* a = animator()) a->Play("greenidel");
  isStartFire = true;
  if (bossColl) bossColl->SetEnabled(true);
}

void SaDanBoss::OnUpdate() {
  if (!isStartFire) return;
  const double t = world().time().time;
  if (bosscurhp_.Get() <= 0) {
    // `startDie` lets the death begin once, and the return keeps a dead boss from moving or
    // attacking.
    if (!startDie) Anim_Die(0);
    return;
  }
  eng::Animator* a = animator();
  if (!a || !IsColourIdle(a->GetCurrentStateName())) return;
  // A pause after each colour change. With changeColorTime 2 and changeColorRate 10, moves and
  // attacks fall between 2 s and 10 s after a change, and then the next change is due and goes
  // first.
  if (t - startChangeColorTime < changeColorTime) return;
  if (t - startChangeColorTime > changeColorRate) {
    ChangeColor(t);
  } else if (t - startMoveTime > moveRate) {
    // Counted from the start of the move, so the travel time is part of the interval.
    startMoveTime = t;
    MoveNext();
  } else {
    AttackCheck(t);
  }
}

void SaDanBoss::ChangeColor(double t) {
  startChangeColorTime = t;
  // Hits are judged by the new colour from this line on, while the animator shows it only after
  // `kTintDelay`.
  colorSelfType = NextColor(colorSelfType, world().random().Value());
  // Indexed by colour number, so the order red, blue, green has to match the constants.
  static constexpr eng::Color kTints[] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}};
  if (cca) {
    cca->ChangeColor(kTints[colorSelfType]);
    cca->gameObject().SetActive(true);
  }
  world().scheduler().DelayedCall(*this, kTintDelay, [this] {
    if (eng::Animator* a = animator()) a->SetInteger(kColourType, colorSelfType);
  });
}

// Exact comparison of x and y, with z ignored. A boss even slightly off a point counts as standing
// elsewhere.
bool SaDanBoss::At(eng::Vec3 p) const {
  const eng::Vec3 own = transform().position();
  return own.x == p.x && own.y == p.y;
}

void SaDanBoss::MoveNext() {
  // The default target, used from `downPos` or any unknown place. From `posD` he always goes to
  // `posC`; from `posC` a draw of 0.7 leads to `posD` and 0.3 back here; from `pressPos` the same
  // draws lead to `posC` and `downPos`.
  eng::Vec3 to = pressPos;
  double seconds = kToB;
  const float r = world().random().Value();
  if (At(posD)) {
    to = posC, seconds = kToC;
  } else if (At(posC)) {
    if (r > 0.5f) to = posD, seconds = kToD;
  } else if (At(pressPos)) {
    if (r > 0.5f)
      to = posC, seconds = kToC;
    else
      to = downPos, seconds = kToDown;
  }
  SetPose(kIsMove);
  world().scheduler().LocalMove(gameObject(), to, seconds).SetTarget(&gameObject()).OnComplete([this] {
    SetPose(kIdle);
  });
}

void SaDanBoss::AttackCheck(double t) {
  // The press needs the boss at its height. Elsewhere, or while the press is not yet due, the
  // control gear gets its turn on its own timer. Either branch only sets the pose; the clip's
  // events do the firing.
  if (transform().position().y == pressPos.y && t - startPressControlTime > pressGearRate) {
    startPressControlTime = t;
    SetPose(kPress);
  } else if (t - startControlGearTime > controlGearRate) {
    startControlGearTime = t;
    SetPose(kControl);
  }
}

void SaDanBoss::CallPressGear() {
  eng::log::Debug("按压机关触发 ----");
  if (pc) pc->PressFire();
}

void SaDanBoss::CallControlGear() {
  eng::log::Debug("控制机关触发 ----");
  if (gc) gc->ControlFire();
}

// The press pose holds until the clip raises this event; back in idle, OnUpdate can choose again.
void SaDanBoss::CallPressGearOver() {
  eng::log::Debug("按压机关触发完成 ----");
  SetPose(kIdle);
}

void SaDanBoss::CallControlGearOver() {
  eng::log::Debug("控制机关触发完成 ----");
  SetPose(kIdle);
}

void SaDanBoss::ShowHp() {
  if (bosshpBar) bosshpBar->UpdateHPBar(static_cast<float>(bosscurhp_.Get()));
}

void SaDanBoss::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int) {
  switch (JudgeColorHit(colorPosType, colorSelfType)) {
    case ColorHit::Heal: {
      const int healed = bosscurhp_.Get() + static_cast<int>(attNum);
      // Healing stops at full health: with a maximum of 100, a hit of 10 takes 60 to 70 but 95
      // only to 100. The fraction of `attNum` is dropped from the amount added.
      bosscurhp_.Set(bosscurhp_.Get() + attNum < bosshp_.Get() ? healed : bosshp_.Get());
      break;
    }
    case ColorHit::Damage: RealAttack(attNum, hitPoint, scaleX); break;
    case ColorHit::Nothing: break;
  }
  ShowHp();
  eng::log::Debug("被击中---{}", bosscurhp_.Get());
}

void SaDanBoss::RealAttack(float attNum, eng::Vec2 hitPoint, float scaleX) {
  if (bosscurhp_.Get() <= 0) return;
  // The cast drops the fraction, so a hit of 10.9 costs 10.
  bosscurhp_.Set(bosscurhp_.Get() - static_cast<int>(attNum));
  if (!bloodPs.empty())
    if (eng::GameObject* blood = world().Service<eng::Pool>().Spawn(bloodPs.path)) {
      // A positive `scaleX` gives normal size; a value of -1 flips the effect in both x and y.
      blood->transform().SetLocalScale(scaleX > 0 ? eng::Vec3(1, 1, 1) : eng::Vec3(scaleX, scaleX, 1));
      blood->transform().SetPosition(eng::Vec3(hitPoint, blood->transform().position().z));
    }
  if (bosscurhp_.Get() <= 0) {
    bosscurhp_.Set(0);
    // Set before the death starts, so that OnUpdate, seeing health at 0, does not start it again.
    startDie = true;
    LayDown();
    Anim_Die(0);
  }
  // Integer division: with 100 health the threshold is 33, so the rescue starts at 32 or less.
  // `putLinda` makes it happen once.
  if (bosscurhp_.Get() < bosshp_.Get() / 3 && !putLinda) {
    putLinda = true;
    if (auto* glass = world().FindObjectOfType<PlantGlass>()) glass->MoveLidaToGlass();
  }
  StartHitFlash();
}

// Bombs skip the colour judgement and hurt whatever floor the player stands on.
void SaDanBoss::BeBomb(float attNum) {
  if (bosscurhp_.Get() <= 0) return;
  bosscurhp_.Set(bosscurhp_.Get() - static_cast<int>(attNum));
  if (!bloodPs.empty())
    if (eng::GameObject* blood = world().Service<eng::Pool>().Spawn(bloodPs.path))
      blood->transform().SetPosition(transform().position());
  if (bosscurhp_.Get() <= 0) {
    bosscurhp_.Set(0);
    LayDown();
    Anim_Die(0);
  }
  ShowHp();
}

void SaDanBoss::Anim_Die(int) {
  startDie = true;
  world().SetTimeScale(kDeathTimeScale);
  world().scheduler().DelayedCall(*this, kCallDieDelay, [this] { CallDie(); });
  // The delayed call below holds the world and its own copy of the bar reference instead of
  // `this`, because the boss may be gone when time returns to normal.
  eng::Ref<BossHpBar> bar = bosshpBar;
  world().scheduler().FreeDelayedCall(kTimeBackDelay, [w = &world(), bar] {
    w->SetTimeScale(1);
    if (bar) w->Destroy(&bar->gameObject());
  });
}

void SaDanBoss::CallDie() {
  if (!dieEffectPs.empty())
    if (eng::GameObject* effect = world().Service<eng::Pool>().Spawn(dieEffectPs.path, transform().position())) {
      effect->transform().SetParent(nullptr);
      effect->SetActive(true);
    }
  MissionService::CompleteSide(kColourSideMission);
  // Stops the tank's clock, so the limit cannot fail a fight that is already won.
  if (auto* glass = world().FindObjectOfType<PlantGlass>()) glass->PassLimitTime();
  eng::World* w = &world();
  // Captures only the world, since this object is due to be destroyed. The first level script
  // found closes the fight, and having none is logged.
  w->scheduler().FreeDelayedCall(kStopFireDelay, [w] {
    auto levels = w->FindObjectsOfType<IFinalFightLevel>();
    if (levels.empty())
      eng::log::Error("the arena has no level script to close the fight");
    else
      levels.front()->StopFire();
  });
  w->Destroy(&gameObject(), kRemoveDelay);
}

// --- floors ----------------------------------------------------------------------------------

void ColorFloor::Describe(eng::Type<ColorFloor>& type) {
  type.Field("posColor", &ColorFloor::posColor).Field("sdb", &ColorFloor::sdb);
}

void ColorFloor::OnUpdate() {
  // Searched again on each update until a player is found, so the floor may exist before the
  // player does.
  if (!_player) _player.Reset(world().FindObjectOfType<PlayerController>());
}

// Boss and player get the same value together, so the arrow colour agrees with the one hits are
// judged by.
void ColorFloor::Set(int colour) {
  if (sdb) sdb->SetPlayerInColor(colour);
  if (_player) _player->SetArrawColor(colour);
}

void ColorFloor::OnTriggerStay(eng::Collider& other) {
  // Repeated for as long as the player stays. When he steps across two touching floors, the exit
  // from the first clears the colour and the next stay on the second sets it again.
  if (PlayerTagged(other.gameObject())) Set(posColor);
}

void ColorFloor::OnTriggerExit(eng::Collider& other) {
  if (PlayerTagged(other.gameObject())) Set(kNoColor);
}

// --- flash -----------------------------------------------------------------------------------

void ChangeColorAnim::Describe(eng::Type<ChangeColorAnim>& type) {
  type.Field("sprite", &ChangeColorAnim::sprite)
      .Action("ChangeColorOver", &ChangeColorAnim::ChangeColorOver);
}

void ChangeColorAnim::ChangeColor(eng::Color colour) {
  if (sprite) sprite->color = colour;
}

// Switched off and not destroyed, because the boss activates the same flash at his next colour
// change.
void ChangeColorAnim::ChangeColorOver() { gameObject().SetActive(false); }

}  // namespace game

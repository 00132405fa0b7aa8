// The hero's health: damage of every kind, freezes, slows, medicine, armour and its coins.
#include "player/base_player.h"

#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "player/player_anim_controller.h"
#include "player/player_controller.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/memery_manager.h"

#include <string>

namespace game {

namespace {
// Particle effects that hurt by their emitter's name (compared in lower case).
constexpr std::string_view kPoisonDropPrefix = "毒液滴";
constexpr std::string_view kFlame = "火焰";
constexpr std::string_view kShock = "主角触电";
constexpr std::string_view kSmokeBlast = "烟尘冲击";
constexpr float kPoisonDamage = 10, kFlameDamage = 4, kShockDamage = 10, kSmokeDamage = 10;
constexpr float kShockSlowSeconds = 1;

constexpr float kSlowFactor = 0.3f;      ///< Of the walking velocity while slowed.
constexpr float kFlowerExtraSlow = 1;    ///< Seconds the plant's slow outlasts its grab.

// Medicines by item id, and the health each dose gives back.
constexpr int kSmallMedicine = 127, kMediumMedicine = 130, kLargeMedicine = 131;
constexpr float kSmallHeal = 100, kMediumHeal = 240, kLargeHeal = 600;

// Armours that make gold coins.
constexpr int kGoldArmour = 60, kBigGoldArmour = 61;

// An id outside the three known medicines heals 0.
float HealOf(int medicineId) {
  switch (medicineId) {
    case kSmallMedicine: return kSmallHeal;
    case kMediumMedicine: return kMediumHeal;
    case kLargeMedicine: return kLargeHeal;
    default: return 0;
  }
}

// Creates the saved record on first use, so callers get a reference and need no null test.
MemeryPlayer& SavedPlayer() {
  auto& data = MemeryManager::Instance().memeryData;
  if (!data.player) data.player.emplace();
  return *data.player;
}

// The event carries only its name, not the health, so the saved value has to be written before
// this is called, as SaveHp and SetAmmorCloth do.
void PublishHp() { EventService::Instance().GetEvent<UIEvent>().Publish(UIEventName(UIEventName::UpdateHp)); }
}  // namespace

void BasePlayer::Describe(eng::Type<BasePlayer>& type) {
  type.Base<GamePause>()
      .Required("flyCoin", &BasePlayer::flyCoin)
      .Field("hp", &BasePlayer::hp)
      .Field("moveSpeed", &BasePlayer::moveSpeed)
      .Field("moveSpeedY", &BasePlayer::moveSpeedY)
      .Field("jumpHeiht", &BasePlayer::jumpHeiht)
      .Field("curHp", &BasePlayer::curHp)
      .Field("slowVelocity", &BasePlayer::slowVelocity)
      .Required("shockEffect", &BasePlayer::shockEffect)
      .Field("isDebug", &BasePlayer::isDebug)
      .Field("lGoldTime", &BasePlayer::lGoldTime)
      .Field("xlGoldTime", &BasePlayer::xlGoldTime)
      .Field("frozenObj", &BasePlayer::frozenObj)
      .Action("BeAttack", &BasePlayer::BeAttack)
      .Action("BeSlowVelocity", &BasePlayer::BeSlowVelocity)
      .Action("RemuseNoFrozen", &BasePlayer::RemuseNoFrozen)
      .Action("RecoverHp", &BasePlayer::RecoverHp)
      .Action("SetAmmorCloth", &BasePlayer::SetAmmorCloth)
      .Action("UpdateArmorCloth", &BasePlayer::UpdateArmorCloth);
}

// Looked up afresh on each call and may be null, which is why callers test it before use.
PlayerController* BasePlayer::Controller() const { return gameObject().GetComponent<PlayerController>(); }

void BasePlayer::OnCreate() {
  if (frozenObj) frozenObj->SetActive(false);
  gameObject().SetTag("player");
}

// curHp is 0 on a fresh object and BeAttack ignores a hero at 0, so he cannot be hurt until this
// has loaded the saved health.
void BasePlayer::OnStart() { SetAmmorCloth(); }

// Only the coins stop while paused; freezes and slows run on their own timers.
void BasePlayer::OnUpdate() {
  if (!paused) ArmourCoins();
}

// The live curHp keeps its fraction while the save does not: 37.5 is stored as 37.
void BasePlayer::SaveHp() {
  SavedPlayer().CurHp.Set(static_cast<int>(curHp));  // Truncated toward zero.
  PublishHp();
}

// --- damage ----------------------------------------------------------------------------------

void BasePlayer::BeAttack(float attNum) {
  // This comes before everything else, so even a blow meant as certain death is ignored.
  if (isDebug) return;
  // Once the killing blow has landed, later blows (even in the same frame) change nothing, so
  // there is one death and one game-over layer.
  if (dead_ || curHp <= 0) return;
  curHp -= attNum;
  if (curHp <= 0) {
    // Set before Be_die, so a further blow struck from inside that call stops at the guard above.
    // curHp is put to 0 only afterwards: 30 health hit for 50 is −20 during Be_die, then 0 when
    // saved.
    dead_ = true;
    if (auto* controller = Controller()) controller->Be_die();
    curHp = 0;
  } else {
    // Only a hit he survives plays the hurt animation and publishes PlayerHurtEvent; the killing
    // blow does neither.
    if (auto* controller = Controller()) controller->Be_hurtAnim();
    EventService::Instance().GetEvent<PlayerHurtEvent>().Publish();
  }
  SaveHp();
}

void BasePlayer::BeBurnBallBulletHurt(float attNum) { BeAttack(attNum); }

void BasePlayer::BeIceBallBulletHurt(float /*attNum: the ice ball only freezes*/, float frozenTime) {
  eng::log::Info("被冰球击中");
  auto* controller = Controller();
  // The controller is frozen and any roll cancelled here; the animation is paused at the end.
  // RemuseNoFrozen undoes the freeze and the pause, but does not resume the roll.
  if (controller) {
    controller->SetFrozen(true);
    controller->is_roll = false;
  }
  eng::SpriteRenderer* ice = nullptr;
  if (frozenObj) {
    frozenObj->SetActive(true);
    ice = frozenObj->GetComponent<eng::SpriteRenderer>();
    // An earlier fade leaves the overlay at alpha 0, so without this reset a second freeze would
    // not be seen.
    if (ice) ice->color = eng::Color::White();
  }
  FadeFreeze(ice, frozenTime);
  if (auto* anim = gameObject().GetComponent<PlayerAnimController>()) anim->Pause();
}

// Serves as the freeze's clock as well as its picture. The earlier timer is killed first, so the
// newest freeze decides the end: a 3 s freeze renewed after 2 s ends at 5 s, not at 3 s.
void BasePlayer::FadeFreeze(eng::SpriteRenderer* ice, float seconds) {
  frozenId.Kill();
  if (ice) {
    // The callbacks run long after this call returns, when the overlay or the hero may be gone, so
    // they hold Refs and test them instead of using raw pointers.
    eng::Ref<eng::SpriteRenderer> iceRef(ice);
    frozenId = world()
                   .scheduler()
                   .To<float>(
                       ice, [iceRef] { return iceRef ? iceRef->color.a : 0.0f; },
                       [iceRef](const float& a) {
                         if (iceRef) iceRef->color.a = a;
                       },
                       0.0f, seconds)
                   .OnComplete([self = eng::Ref<BasePlayer>(this)] {
                     if (self) self->RemuseNoFrozen();
                   });
  }
  if (!frozenId.active())  // No overlay to fade: the freeze still ends on time.
    frozenId = world().scheduler().DelayedCall(*this, seconds, [this] { RemuseNoFrozen(); });
}

// The damage lands within this call, not after the grab. With stayTime 2 the freeze ends after 2 s
// and the slow after 3 s, so he first walks away slowly.
void BasePlayer::BeFlowerAttack(float attNum, float stayTime) {
  if (auto* controller = Controller()) controller->SetFrozen(true);
  StartRoutine(SlowFor(stayTime + kFlowerExtraSlow));
  // The overlay is not switched on here; the fade is used for its timing, and its end lifts the
  // freeze.
  FadeFreeze(frozenObj ? frozenObj->GetComponent<eng::SpriteRenderer>() : nullptr, stayTime);
  BeAttack(attNum);
}

// Reverses the freeze on overlay, controller and animation. slowVelocity is left alone, because
// SlowFor restores it on its own clock.
void BasePlayer::RemuseNoFrozen() {
  if (frozenObj) frozenObj->SetActive(false);
  if (auto* controller = Controller()) controller->SetFrozen(false);
  if (auto* anim = gameObject().GetComponent<PlayerAnimController>()) anim->Remuse();
}

// The effect is only decoration: with no template an error is logged and the hero is slowed all
// the same.
void BasePlayer::BeSlowVelocity(float sTime) {
  if (shockEffect.empty()) eng::log::Error("{}: slowed with no shock effect to show it", Path());
  if (!shockEffect.empty())
    if (eng::GameObject* shock = world().Service<eng::Templates>().Instantiate(shockEffect.path, &gameObject()))
      shock->transform().SetPosition(transform().position());
  StartRoutine(SlowFor(sTime));
}

eng::Routine BasePlayer::SlowFor(float seconds) {
  // Assigned, not multiplied, so overlapping slows stay at 0.3 and do not sink to 0.09. A walking
  // speed of 100 becomes 30.
  slowVelocity = kSlowFactor;
  co_await eng::Seconds(seconds);
  slowVelocity = 1;  // The first slow to end restores the full speed.
}

// Each reported hit hurts in full; there is no cooldown here. The poison drops match by prefix, so
// numbered copies of the emitter count too, while the other three names must match exactly.
void BasePlayer::OnParticleCollision(eng::GameObject& emitter) {
  const std::string name = eng::ToLower(emitter.name());
  if (name.starts_with(kPoisonDropPrefix)) {
    BeAttack(kPoisonDamage);
  } else if (name == kFlame) {
    BeAttack(kFlameDamage);
  } else if (name == kShock) {
    BeAttack(kShockDamage);
    BeSlowVelocity(kShockSlowSeconds);  // the electric slow, sparks and all
  } else if (name == kSmokeBlast) {
    BeAttack(kSmokeDamage);
  }
}

// --- medicine and armour ---------------------------------------------------------------------

void BasePlayer::RecoverHp() {
  auto& data = MemeryManager::Instance().memeryData;
  // At full health nothing is used up, so a dose is never spent for no gain.
  if (curHp >= hp || !data.curMedicine || !data.playerBag) return;
  // Copied out because curMedicine may be reset below, before the id is needed for the amount
  // healed.
  _medicine_item_id = data.curMedicine->Item_Id;
  const std::string key = std::to_string(_medicine_item_id);
  PlayerBagItemSave* entry = data.playerBag->Find(key);
  if (!entry) return;
  if (entry->Qty.Get() > 0) {
    entry->Use(1);
    if (entry->Qty.Get() <= 0) {
      // With the last dose the stack leaves the bag and the medicine is unequipped. entry must not
      // be used after this removal.
      data.playerBag->Remove(key);
      data.curMedicine.reset();
    }
    curHp += HealOf(_medicine_item_id);
    // Any excess is lost: 250 of 300 plus a small dose of 100 gives 350, cut back to 300.
    if (curHp > hp) curHp = hp;
    SaveHp();
    return;
  }
  data.curMedicine.reset();  // An exhausted stack is unequipped.
}

// Works from the saved health, not from curHp, because OnStart calls it while curHp is still 0. It
// settles the maximum first and then fits the current health to it.
void BasePlayer::SetAmmorCloth() {
  auto& data = MemeryManager::Instance().memeryData;
  MemeryPlayer& saved = SavedPlayer();
  const float baseHp = static_cast<float>(ConfigManager::Instance()->gameSetting().Player_Health);
  if (data.curAmmor) {
    const PlayerBagItemSave* entry =
        data.playerBag ? data.playerBag->Find(std::to_string(data.curAmmor->Item_Id)) : nullptr;
    if (!entry) {
      if (saved.CurHp.Get() > saved.Hp.Get()) saved.CurHp.Set(saved.Hp.Get());
      curHp = static_cast<float>(saved.CurHp.Get());
      PublishHp();
      return;
    }
    // Without an owned record the level stays 0, and without a table row for that item and level
    // the bonus stays 0, leaving the base maximum. The first matching row wins.
    int level = 0;
    if (data.PlayerAmmor)
      if (const Weapon_Armmor* owned = data.PlayerAmmor->Find(std::to_string(entry->Item_Id))) level = owned->Level;
    int extra = 0;
    for (const WeaponAttribute& row : ConfigManager::Instance()->tables().WeaponAttribures)
      if (row.Item_Id == entry->Item_Id && row.Level == level) {
        extra = row.Attack_Num;
        break;
      }
    // With a base of 200 and a bonus of 100 the maximum is 300. Saved health of exactly 200 rises
    // to 300, 150 stays 150, and 350 is cut to 300.
    hp = baseHp + static_cast<float>(extra);
    saved.Hp.Set(static_cast<int>(hp));
    if (static_cast<float>(saved.CurHp.Get()) == baseHp) {
      // A hero at full health without armour fills up to the new maximum.
      saved.CurHp.Set(static_cast<int>(hp));
      curHp = hp;
    } else {
      if (static_cast<float>(saved.CurHp.Get()) > hp) saved.CurHp.Set(static_cast<int>(hp));
      curHp = static_cast<float>(saved.CurHp.Get());
    }
  } else {
    // Taking armour off also ends here: 260 health saved under a maximum of 300 drops to a base of
    // 200, while 150 is kept.
    hp = baseHp;
    saved.Hp.Set(static_cast<int>(hp));
    // The loaded health, not this fresh object's (still 0): a save holding more than the
    // maximum (1000 of 200) comes back full, never above it.
    if (static_cast<float>(saved.CurHp.Get()) > baseHp) {
      saved.CurHp.Set(static_cast<int>(hp));
      curHp = hp;
    } else {
      curHp = static_cast<float>(saved.CurHp.Get());
    }
  }
  // The branches above have already written the save, so only the announcement is left.
  PublishHp();
}

// Runs every unpaused frame; armour other than the two gold ones leaves before the clock is looked
// at.
void BasePlayer::ArmourCoins() {
  const auto& armour = MemeryManager::Instance().memeryData.curAmmor;
  if (!armour) return;
  double interval;
  if (armour->Item_Id == kBigGoldArmour) interval = xlGoldTime;
  else if (armour->Item_Id == kGoldArmour) interval = lGoldTime;
  else return;
  const double now = world().time().time;
  // With an interval of 5 and the last coin at 12.0, the next comes on the first frame past 17.0.
  if (now - updatGoldTime <= interval) return;
  if (flyCoin.empty()) eng::log::Error("{}: gold armour with no flying coin to throw", Path());
  if (!flyCoin.empty())
    if (eng::GameObject* coin = world().Service<eng::Templates>().Instantiate(flyCoin.path, transform().position(), 0))
      coin->SetActive(true);
  // Advanced even when no coin could be made, so a missing template logs one error per interval
  // and not one per frame.
  updatGoldTime = now;
}

}  // namespace game

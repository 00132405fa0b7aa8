// The hero's weapon side: fire by weapon id, reload through the bar, weapon changes and
// equipping, bombs by item id, and being armed from the save.
#include "engine/content/pool.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "player/base_player.h"
#include "player/bombs/base_bobm.h"
#include "player/effects/change_bar.h"
#include "player/guns/base_gun.h"
#include "player/i_fire_icon_hud.h"
#include "player/melee/base_wapon.h"
#include "player/player_anim_controller.h"
#include "player/player_controller.h"
#include "services/event_service.h"
#include "services/memery_manager.h"

#include <algorithm>

namespace game {

namespace {
constexpr std::string_view kGunTag = "gun";
constexpr std::string_view kMeleeTag = "wapon";
}  // namespace

// Null with an empty hand and also while a melee weapon is held, so callers test the result before
// use; CurMelee mirrors this for guns.
BaseGun* PlayerController::CurGun() const { return curWapon ? curWapon->GetComponent<BaseGun>() : nullptr; }
BaseWapon* PlayerController::CurMelee() const { return curWapon ? curWapon->GetComponent<BaseWapon>() : nullptr; }

bool PlayerController::InAlertScene() const {
  const std::string& scene = world().Service<eng::Scenes>().current();
  // Compares whole names: "Level_6" matches, "Level_60" does not.
  return std::any_of(std::begin(kAlertScenes), std::end(kAlertScenes), [&](std::string_view s) { return s == scene; });
}

// --- firing ----------------------------------------------------------------------------------

void PlayerController::Player_Fire() {
  if (inLabber || inWater || is_roll || is_changeBullet || is_bobm) return;
  isStand = false;
  // For ids 1 to 9 the blade itself decides whether a swing may begin. When AttackEnemyAnim
  // refuses, the speed, the flags and the animation stay as they were.
  if (curWaponId >= 1 && curWaponId <= kLastMeleeId) {
    BaseWapon* blade = CurMelee();
    if (!blade || !blade->AttackEnemyAnim()) return;
    // A swing on the ground halts the walk; one begun in a jump keeps its sideways speed.
    if (!is_jump) basePlayer->curSpeed = 0;
    is_fly = is_roll = false;
    // Stays set until AttackOver, at the end of the swing, or a weapon change clears it.
    is_attack = true;
    animController->Attack(curWaponId);
    blade->PlayAttackSound();
    return;
  }
  // Stops id 0, which ChangeToWeapon leaves for an empty hand, and id 10, which is neither melee
  // nor gun.
  if (curWaponId < kFirstGunId) return;
  if (gun && !gun->activeSelf()) {
    // Idling hid the gun: this press only brings it back.
    SetHeadAndGun(true);
    animController->FireEvent();
    return;
  }
  BaseGun* inHand = CurGun();
  if (!inHand) return;
  auto& bus = EventService::Instance();
  // Id 15 in "Level_6" alerts the enemies. Ids 11 to 14 do not, in any scene; they are handed the
  // arrow colour instead, before the shot is fired.
  if (curWaponId >= kFirstPlainGunId && InAlertScene()) bus.GetEvent<FireAlertEnemy>().Publish();
  if (curWaponId < kFirstPlainGunId) inHand->SetArrawColor(colorType);
  inHand->Fire();
  // Unlike the enemy alert, this one depends on neither the scene nor the gun's id.
  bus.GetEvent<FireAlertForg>().Publish();
}

void PlayerController::Player_StopFire() {
  if (GunInHand())
    if (BaseGun* inHand = CurGun()) inHand->StopFire();
  isStand = false;
}

void PlayerController::Player_Attack() {
  if (!is_attack) is_attack = true;
}

// Damage is dealt at this moment of the swing, not when Player_Fire starts it. The blade is looked
// up again because the weapon in hand may have changed since.
void PlayerController::AnimCallAttack() {
  if (BaseWapon* blade = CurMelee()) blade->AttackEneyHurt();
}

void PlayerController::AttackOver() {
  is_attack = false;
  // A ground swing set the speed to 0, so a speed other than 0 here means he is moving and the
  // walk animation has to return.
  if (basePlayer->curSpeed != 0) animController->Move(curWaponId);
  else animController->Stop(curWaponId);
}

// --- reload ----------------------------------------------------------------------------------

void PlayerController::Player_ChangeBullet() {
  if (inLabber || is_changeBullet) return;
  BaseGun* inHand = CurGun();
  const Weapon_Gun* record = inHand ? inHand->confGun() : nullptr;
  // A reload needs a gun with a record, a clip that is not full and bullets left. With Clip_Num
  // 30, a CurClipNum of 30 does nothing; a CurClipNum of 12 starts a reload if CurBulletNum is at
  // least 1.
  if (!record || record->CurClipNum.Get() == record->Clip_Num.Get() || record->CurBulletNum.Get() <= 0) return;
  if (gun && !gun->activeSelf()) {
    isStand = false;
    SetHeadAndGun(true);
  }
  // The hero's flag blocks firing, weapon changes and a second reload; the gun carries its own.
  // ChangeBulletAnimOver ends both sides, clearing this one and passing the call on to the gun.
  is_changeBullet = true;
  inHand->is_change = true;
  inHand->PlayChangeBulletSound();
  if (changeBar) {
    // The duration comes from the gun's record and is set before the bar restarts, so the bar runs
    // with this gun's time and not the last one's.
    changeBar->changeTime = record->Change_Bullet_Time;
    changeBar->ResetStatus();
  }
}

void PlayerController::ChangeBulletAnimOver() {
  is_changeBullet = false;
  if (BaseGun* inHand = CurGun()) inHand->ChangeBulletAnimOver();
}

// --- changing and equipping ------------------------------------------------------------------

void PlayerController::ChangeGun() {
  // A change destroys the weapon in hand, so it is refused while a reload, throw or roll still
  // depends on it.
  if (inLabber || inWater || isFrozen || is_changeBullet || is_bobm || is_roll) return;
  isStand = false;
  // The melee slot is the last resort and is taken even when empty. With only a small gun equipped
  // the cycle runs small gun, melee, small gun.
  switch (curWaponType) {
    case CurWaponType::SmallGun:
      ChangeToWeapon(stellWapon, CurWaponType::StellWapn, true);
      break;
    case CurWaponType::BigGun:
      if (!smallGun.empty()) ChangeToWeapon(smallGun, CurWaponType::SmallGun, true);
      else ChangeToWeapon(stellWapon, CurWaponType::StellWapn, true);
      break;
    default:
      if (!bigGun.empty()) ChangeToWeapon(bigGun, CurWaponType::BigGun, true);
      else if (!smallGun.empty()) ChangeToWeapon(smallGun, CurWaponType::SmallGun, true);
      else ChangeToWeapon(stellWapon, CurWaponType::StellWapn, true);
  }
}

void PlayerController::SetCurGun() {
  // Fewer states block this than block ChangeGun: water and the freeze do not. The gun also keeps
  // the scale it gets on attaching, as the last argument is false.
  if (inLabber || is_changeBullet || is_bobm || is_roll) return;
  const eng::TemplatePath& slot = curWaponType == CurWaponType::SmallGun ? smallGun
                                  : curWaponType == CurWaponType::BigGun ? bigGun
                                                                         : stellWapon;
  ChangeToWeapon(slot, curWaponType, false);
}

void PlayerController::ChangeToWeapon(const eng::TemplatePath& slot, CurWaponType type, bool resetGunScale) {
  // The old weapon goes before the new one is made, and the reference is cleared at once so that
  // nothing below can reach the destroyed object.
  if (curWapon) world().Destroy(curWapon.get());
  curWapon.Reset();
  curWaponType = type;
  if (auto* hud = world().FindObjectOfType<IFireIconHud>())
    hud->ChangeFireIcon(type == CurWaponType::BigGun     ? IFireIconHud::kBigGun
                        : type == CurWaponType::SmallGun ? IFireIconHud::kSmallGun
                                                         : IFireIconHud::kMelee);
  eng::GameObject* made = slot.empty() ? nullptr : world().Service<eng::Templates>().Instantiate(slot.path);
  // Remains 0 if the slot is empty, the template cannot be made or its tag fits neither branch;
  // Player_Fire then does nothing.
  curWaponId = 0;
  if (made && made->CompareTag(kGunTag) && gun) {
    if (auto* g = made->GetComponent<BaseGun>()) curWaponId = g->wapon_id;
    SetHeadAndGun(true);
    // The arm is levelled before the gun is attached, so the gun does not inherit an angle left
    // over from aiming.
    gun->transform().SetLocalRotation(0);
    const eng::Vec3 ps = transform().localScale();
    if (moveVector >= 1) made->transform().SetLocalScale(eng::Vec3(static_cast<float>(moveVector) * ps.x, ps.y, ps.z));
    made->transform().SetPosition(gun->transform().position());
    made->transform().SetParent(&gun->transform(), true);
    // ChangeGun asks for this: a local scale of 1 under the arm replaces the one carried over from
    // the hero.
    if (resetGunScale) made->transform().SetLocalScale(eng::Vec3(1, 1, 1));
  } else if (made && made->CompareTag(kMeleeTag) && wapon) {
    if (auto* w = made->GetComponent<BaseWapon>()) curWaponId = w->wapon_id;
    made->transform().SetLocalScale(transform().localScale());
    SetHeadAndGun(false);
    made->transform().SetPosition(wapon->transform().position());
    made->transform().SetParent(&wapon->transform(), true);
  }
  curWapon.Reset(made);
  // Kept in the save so that EquipFromSave brings back the same weapon; a stored 0 makes it choose
  // afresh.
  MemeryManager::Instance().memeryData.curWaponId = curWaponId;
  // A new weapon ends a swing or throw in progress, and the animation is then picked again for the
  // new id.
  is_attack = is_bobm = false;
  EndActionAnimation();
}

void PlayerController::EndActionAnimation() {
  if (is_fly || is_jump) animController->Fly(curWaponId);
  else if (is_roll) animController->Roll(curWaponId);
  else animController->Stop(curWaponId);
}

void PlayerController::EquipFromSave(MemeryData& data) {
  // An empty gun slot in the save becomes -1, which fails the "at least 1" tests below.
  const int bigId = data.curBigGun ? data.curBigGun->Item_Id : -1;
  const int smallId = data.curSmallGun ? data.curSmallGun->Item_Id : -1;
  auto& templates = world().Service<eng::Templates>();
  for (const eng::TemplatePath& path : wapons) {
    // The loaded template is only read for its weapon id; no weapon is made until SetCurGun. If
    // two templates share an id, the later one in wapons takes the slot.
    eng::GameObject* original = templates.Load(path.path);
    if (!original) continue;
    if (auto* g = original->GetComponent<BaseGun>()) {
      if (g->wapon_id == bigId) bigGun = path;
      else if (g->wapon_id == smallId) smallGun = path;
    } else if (auto* w = original->GetComponent<BaseWapon>()) {
      if (data.stell && w->wapon_id == data.stell->Item_Id) stellWapon = path;
    }
  }
  // The small gun goes first, then the big one, then melee. Ids 16 and 20 give 16, -1 and 20 give
  // 20, and no guns at all give 1.
  if (data.curWaponId == 0) data.curWaponId = smallId >= 1 ? smallId : bigId >= 1 ? bigId : kMeleeOnlyId;
  // An id that matches neither equipped gun falls to the melee slot, so a saved 16 with guns 18
  // and 20 puts the melee weapon in hand.
  curWaponType = data.curWaponId == smallId ? CurWaponType::SmallGun
                 : data.curWaponId == bigId ? CurWaponType::BigGun
                                            : CurWaponType::StellWapn;
  SetCurGun();
}

// --- aim -------------------------------------------------------------------------------------

eng::GameObject* PlayerController::SearchEnemys() const {
  if (!pointA || !pointB) return nullptr;
  const eng::Vec3 a = pointA->transform().position(), b = pointB->transform().position();
  // Takes the first hit, which need not be the nearest enemy, and a missing corner means no
  // target.
  eng::Collider* first = eng::Physics2D::Of(world()).OverlapArea({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({"enemy"}));
  return first ? &first->gameObject() : nullptr;
}

// --- bombs -----------------------------------------------------------------------------------

eng::TemplatePath PlayerController::BombTemplate(int bombId) const {
  switch (bombId) {
    case kHandBombId: return objBobm;
    case kBigBombId: return objBigBomb;
    case kBurnBombId: return objBurnBomb;
    case kFlashBombId: return objFlashBomb;
    default: return {};  // 119 and unknown ids throw nothing.
  }
}

void PlayerController::Player_Bobm() {
  // In the air a throw is allowed only once is_fly is set; a jump without it blocks the throw.
  if (inLabber || inWater || isFrozen || (is_jump && !is_fly) || is_bobm || is_roll) return;
  auto& data = MemeryManager::Instance().memeryData;
  if (!data.waponBomb) return;
  // The bag is keyed by the item id as text, 117 as "117". A chosen bomb that has run out is also
  // taken out of the bomb slot.
  const PlayerBagItemSave* entry = data.playerBag ? data.playerBag->Find(std::to_string(data.waponBomb->Item_Id)) : nullptr;
  if (!entry || entry->Qty.Get() <= 0) {
    data.waponBomb.reset();
    return;
  }
  // Nothing is spent yet: ThrowBomb takes the bomb from the bag when the animation reaches the
  // release.
  is_bobm = true;
  if (!is_fly) basePlayer->curSpeed = 0;
  animController->Throw(0, is_fly);
  SetHeadAndGun(false);
  isStand = false;
}

void PlayerController::ThrowBomb() {
  auto& data = MemeryManager::Instance().memeryData;
  if (!data.waponBomb) return;
  const eng::TemplatePath bombTemplate = BombTemplate(data.waponBomb->Item_Id);
  // Tested before the bag is touched, so an id without a template, such as 119, costs nothing.
  if (bombTemplate.empty()) return;
  // The key and the template path are copied out now because waponBomb may be reset below, when
  // the last bomb is used.
  const std::string key = std::to_string(data.waponBomb->Item_Id);
  PlayerBagItemSave* entry = data.playerBag ? data.playerBag->Find(key) : nullptr;
  if (!entry) return;
  entry->Use(1);
  if (entry->Qty.Get() <= 0) {
    // After this removal entry must not be used again. With a quantity of 1, Use leaves 0, and
    // both the bag entry and the bomb slot are cleared.
    data.playerBag->Remove(key);
    data.waponBomb.reset();
  }
  const eng::Vec3 at = bobm_pos ? bobm_pos->transform().position() : transform().position();
  eng::GameObject* made = world().Service<eng::Templates>().Instantiate(bombTemplate.path, at, 0);
  if (!made) return;
  if (auto* bomb = made->GetComponent<BaseBobm>()) {
    // Must come before Throw for the throw to use it: a force.x of 200 at speed 100 becomes 300.
    bomb->force.x += basePlayer->curSpeed;  // Thrown on the run, it flies further.
    // The direction comes from the sign of the hero's x scale: above 0 gives -1, anything else
    // gives 1.
    static_cast<IBomb*>(bomb)->Throw(transform().localScale().x > 0 ? -1 : 1);
  }
  made->transform().SetPosition(at);
  if (InAlertScene()) EventService::Instance().GetEvent<FireAlertEnemy>().Publish();
}

// Works like AttackOver, but checks for flight first. The head and gun hidden by Player_Bobm
// return only if a gun is in hand.
void PlayerController::ThrowOver() {
  is_bobm = false;
  if (is_fly) animController->Fly(curWaponId);
  else if (basePlayer->curSpeed != 0) animController->Move(curWaponId);
  else animController->Stop(curWaponId);
  if (GunInHand()) SetHeadAndGun(true);
}

}  // namespace game

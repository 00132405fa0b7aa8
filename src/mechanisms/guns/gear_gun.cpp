// The cell-powered wall turret.
#include "mechanisms/guns/gear_gun.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "player/bullets/base_bullet.h"
#include "player/effects/bullet_drop.h"
#include "services/config_manager.h"
#include "services/memery_manager.h"
#include "services/sound_manager.h"

#include <fmt/format.h>

namespace game {

// Runs a turret that is off until a cell is paid, then counts down and shoots while an enemy
// stands on its line. SetStatus and PcCheck are the two ways in, and both lead to SetGunFire. From
// there StartCountTime owns the running time, while OnUpdate casts the line every frame and starts
// or stops the FireEnemy chain. gunStatus says whether the turret is powered and isAttack whether
// the fire chain is running; the end of the countdown clears both.
void GearGun::Describe(eng::Type<GearGun>& type) {
  type.Implements<IShownTexts>();
  type.Base<GamePause>()
      .Field("gearGunId", &GearGun::gearGunId)
      .Field("gunStatus", &GearGun::gunStatus)
      .Field("confTime", &GearGun::confTime)
      .Field("activeStartTime", &GearGun::activeStartTime)
      .Field("fireRate", &GearGun::fireRate)
      .Field("bulletPoolName", &GearGun::bulletPoolName)
      .Field("bulletDropPoolName", &GearGun::bulletDropPoolName)
      .Field("attackNum", &GearGun::attackNum)
      .Field("bulletPos", &GearGun::bulletPos)
      .Field("checkEndPos", &GearGun::checkEndPos)
      .Field("dropPos", &GearGun::dropPos)
      .Field("gunVector", &GearGun::gunVector)
      .Field("activeSp", &GearGun::activeSp)
      .Field("disActiveSp", &GearGun::disActiveSp)
      .Field("anim", &GearGun::anim)
      .Field("startPos", &GearGun::startPos)
      .Field("endPos", &GearGun::endPos)
      .Field("tipTxt", &GearGun::tipTxt)
      .Field("needTip", &GearGun::needTip)
      .Field("fireSound", &GearGun::fireSound)
      .Action("SetStatus", &GearGun::SetStatus)
      .Action("SetGunFire", &GearGun::SetGunFire)
      .Action("BulletSigleGenerator", &GearGun::BulletSigleGenerator)
      .Routine("StartCountTime", &GearGun::StartCountTime)
      .Routine("FireEnemy", &GearGun::FireEnemy)
      .Routine("ShowGunAnim", &GearGun::ShowGunAnim);
}

void GearGun::OnCreate() { aliveTime = confTime; }

void GearGun::OnStart() {
  if (!anim) anim.Reset(gameObject().GetComponent<eng::Animator>());
  srenderer.Reset(gameObject().GetComponent<eng::SpriteRenderer>());
  isAttack = false;
  // The turret only reads its saved record: it never writes one, so every turret starts off
  // when its scene loads with a save written by the game itself.
  MemeryGearGun* record = MemeryManager::Instance().GetGearGun(gearGunId);
  // A record still marked on is switched off once its time has run out. Started at 100 with an
  // aliveTime of 30, it still counts as on at 130 and is marked off at 131.
  if (record && record->gunStatus && world().time().time - record->activeStartTime > record->aliveTime)
    record->gunStatus = false;
  // The facing comes from the sign of the x scale and replaces any value loaded into gunVector; a
  // scale of 0 counts as -1.
  gunVector = transform().localScale().x > 0 ? 1 : -1;
  gunStatus = record && record->gunStatus;
  if (gunStatus) {
    StartRoutine(StartCountTime(), "StartCountTime");
    return;
  }
  if (anim) anim->SetEnabled(false);
  ShowPicture(disActiveSp);
  SetTip("");
}

void GearGun::OnUpdate() {
  if (paused) return;
  if (!gunStatus) {
    if (needTip && !needTip->activeSelf()) needTip->SetActive(true);
    if (ConfigManager::Instance()->isPc) PcCheck();
    return;
  }
  // Without both ends of the line the turret still counts down but never starts to fire.
  if (bulletPos && checkEndPos) {
    const eng::Vec3 a = bulletPos->transform().position(), b = checkEndPos->transform().position();
    const bool enemyOnLine =
        !eng::Physics2D::Of(world()).LinecastAll({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({"enemy"})).empty();
    if (!enemyOnLine) {
      ShowPicture(activeSp);
      StopRoutine("FireEnemy");
      // Clearing the flag lets the next enemy on the line start a new chain, which shoots first
      // and waits afterwards, so the rest of the last fireRate wait is not served out.
      isAttack = false;
    } else if (!isAttack) {
      // Set before the chain starts and tested above, so an enemy that stays on the line starts
      // one chain and not a new one every frame.
      isAttack = true;
      StartRoutine(FireEnemy(), "FireEnemy");
    }
  }
  if (needTip && needTip->activeSelf()) needTip->SetActive(false);
}

// The gunStatus test keeps a second press from paying another cell while the turret runs; on
// desktop the early return in OnUpdate does the same for PcCheck.
void GearGun::SetStatus() {
  if (!ConfigManager::Instance()->isPc && !gunStatus && CheckInArea()) SetGunFire();
}

void GearGun::PcCheck() {
  if (CheckInArea() && world().input().GetKeyDown(eng::Key::E)) SetGunFire();
}

// startPos and endPos are two opposite corners of the reach box. With either one missing the hero
// is never in reach, so neither way of switching on works.
bool GearGun::CheckInArea() {
  if (!startPos || !endPos) return false;
  const eng::Vec3 a = startPos->transform().position(), b = endPos->transform().position();
  return eng::Physics2D::Of(world()).OverlapArea({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({"player"})) != nullptr;
}

// Does not look at gunStatus itself, so a caller has to make sure the turret is off; otherwise
// another cell is paid and the countdown is set back to confTime. All the tests come before Use,
// so a failed call costs nothing and changes nothing.
void GearGun::SetGunFire() {
  const Item* cell = ConfigManager::Instance()->tables().FindItem(kCellItemId);
  MemeryData& data = MemeryManager::Instance().memeryData;
  if (!cell || !data.playerBag) return;
  const std::string key = std::to_string(cell->Item_Id);
  PlayerBagItemSave* entry = data.playerBag->Find(key);
  if (!entry) return;
  entry->Use(1);
  // A used-up entry leaves the bag, so the Find above fails on the next try instead of meeting an
  // entry with none left.
  if (entry->Qty.Get() <= 0) data.playerBag->Remove(key);
  gunStatus = true;
  activeStartTime = static_cast<float>(world().time().time);
  // The last run left aliveTime at 0 or below, so it has to be filled again before the countdown
  // starts.
  aliveTime = confTime;
  if (anim) anim->SetEnabled(true);
  StartRoutine(StartCountTime(), "StartCountTime");
}

// One step a second; each step starts the next, so stopping the name ends the count.
eng::Routine GearGun::StartCountTime() {
  if (aliveTime > 0) {
    // Counted down before it is shown: a confTime of 30 shows 00:29 first and 00:00 during the
    // thirtieth second, and the next run switches off. The minutes are fixed text, so a confTime
    // above 60 would show 00:60 or more.
    aliveTime -= 1;
    SetTip((aliveTime > 9 ? "00:" : "00:0") + fmt::format("{}", aliveTime));
    co_await eng::Seconds(1);
    StartRoutine(StartCountTime(), "StartCountTime");
    co_return;
  }
  gunStatus = false;
  // If this stayed true, the next activation would take the fire chain for running and never start
  // it.
  isAttack = false;
  SetTip("");
  if (anim) anim->SetEnabled(false);
  ShowPicture(disActiveSp);
  StopRoutine("StartCountTime");
  // OnUpdate returns early once gunStatus is false and no longer reaches its own StopRoutine, so
  // the chain has to be ended here.
  StopRoutine("FireEnemy");
}

eng::Routine GearGun::FireEnemy() {
  BulletSigleGenerator();
  co_await eng::Seconds(fireRate);
  StartRoutine(FireEnemy(), "FireEnemy");
}

eng::Routine GearGun::ShowGunAnim() {
  if (anim) {
    // Starting at 0.0f plays the shot state from its beginning for each bullet, even when the last
    // one has not finished.
    anim->Play(kShotState, 0.0f);
    anim->Update(0);
  }
  co_await eng::Seconds(fireRate);
}

// One shot: sound, bullet, animation and casing. The parts do not depend on each other, so without
// bulletPos the sound, the animation and the casing still come.
void GearGun::BulletSigleGenerator() {
  if (fireSound && !fireSound->isPlaying())
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioEffect(*fireSound);
  eng::Pool& pool = world().Service<eng::Pool>();
  if (bulletPos) {
    if (eng::GameObject* shot = pool.Spawn(bulletPoolName, bulletPos->transform().position(), transform().rotation()))
      if (auto* bullet = shot->GetComponent<BaseBullet>()) bullet->SetInitData(gunVector, attackNum);
  }
  StartRoutine(ShowGunAnim(), "ShowGunAnim");
  if (bulletDropPoolName.find_first_not_of(" \t\r\n") == std::string::npos) return;  // blank: no casing
  eng::GameObject* casing = pool.Spawn(bulletDropPoolName);
  if (!casing) return;
  eng::Random& random = world().random();
  // The upper bounds are left out, so x runs from -10 to 9 and y from 10 to 19: the push is always
  // upward and may go to either side.
  const int x = random.Range(kCasingMinX, kCasingMaxX), y = random.Range(kCasingMinY, kCasingMaxY);
  if (auto* drop = casing->GetComponent<BulletDrop>()) {
    // A casing from the pool may still hold the force of its last use, so the new one is written
    // before Reset.
    drop->force = {static_cast<float>(x), static_cast<float>(y)};
    drop->Reset();
  }
  if (dropPos) casing->transform().SetPosition(dropPos->transform().position());
}

// 00:29 is the first text that a run of 30 seconds shows.
std::vector<IShownTexts::Shown> GearGun::ShownTexts() const { return {{tipTxt, {"00:29", "00:29", "00:29"}}}; }

void GearGun::ShowPicture(const eng::PicturePath& picture) {
  // An empty path keeps the picture that is already there.
  if (srenderer && !picture.empty()) srenderer->SetPicture(picture.path);
}

void GearGun::SetTip(const std::string& text) {
  if (tipTxt) tipTxt->text = text;
}

}  // namespace game

// The fixed gun.
#include "mechanisms/guns/gear_enemy_gun.h"

#include "enemies/bullets/gear_enemy_bullet.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game {

// Runs an endless chain of shots. OnStart begins FireEnemy, and each run shoots, kicks the body
// back, waits and starts the next run. Shoot makes the bullet and gives it the gun's own values,
// so a change to those fields shows from the next shot on.
void GearEnemyGun::Describe(eng::Type<GearEnemyGun>& type) {
  type.Field("bulletPreab", &GearEnemyGun::bulletPreab)
      .Field("fireRate", &GearEnemyGun::fireRate)
      .Field("bulletPos", &GearEnemyGun::bulletPos)
      .Field("attackNum", &GearEnemyGun::attackNum)
      .Field("aliveTime", &GearEnemyGun::aliveTime)
      .Field("moveSpeed", &GearEnemyGun::moveSpeed)
      .Field("isHorizontal", &GearEnemyGun::isHorizontal)
      .Field("isNormal", &GearEnemyGun::isNormal)
      .Field("gunBody", &GearEnemyGun::gunBody)
      .Routine("FireEnemy", &GearEnemyGun::FireEnemy);
}

void GearEnemyGun::OnStart() { StartRoutine(FireEnemy(), "FireEnemy"); }

eng::Routine GearEnemyGun::FireEnemy() {
  Shoot();
  if (gunBody) {
    eng::Transform& body = gunBody->transform();
    // The rest place is read anew at each shot, so fireRate has to stay above the 0.1 s return.
    // With p.x = 10 the body jumps to 8 and slides back to 10; a shot during the slide would take
    // less than 10 as its rest.
    const eng::Vec3 p = body.localPosition();
    body.SetLocalPosition(eng::Vec3(p.x - kRecoil, p.y, p.z));
    world().scheduler().LocalMoveX(*gunBody, p.x, kRecoilSeconds);
  }
  co_await eng::Seconds(fireRate);
  StartRoutine(FireEnemy(), "FireEnemy");
}

void GearEnemyGun::Shoot() {
  const eng::Vec3 at = bulletPos ? bulletPos->transform().position() : transform().position();
  eng::GameObject* shot = world().Service<eng::Templates>().Instantiate(bulletPreab.path, at, 0);
  // A failed copy costs only this bullet: FireEnemy still kicks the body and goes on to the next
  // shot.
  if (!shot) {
    eng::log::Error("{}: no bullet template '{}'", Path(), bulletPreab.path);
    return;
  }
  // Filled in before SetActive(true), so a copy that comes inactive has its values when it wakes.
  if (auto* b = shot->GetComponent<GearEnemyBullet>()) {
    b->attackNum = attackNum;
    b->aliveTime = aliveTime;
    b->isHorizontal = isHorizontal;
    b->isNormal = isNormal;
    b->moveSpeed = moveSpeed;
  }
  shot->SetActive(true);
}

}  // namespace game

// The blade's rate, sound and blow.
#include "player/melee/base_wapon.h"

#include "engine/content/templates.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "player/bullets/bullet_targets.h"
#include "player/i_enemy.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/sound_manager.h"

namespace game {

namespace {
// Paces a blade's blows and deals their damage. AttackEnemyAnim grants or refuses a swing by a
// timer that OnUpdate refreshes; the damage comes separately, when the bound action AttackEneyHurt
// casts a line between the two hit points. The layer mask picks the candidates, then the tag,
// compared in lower case, decides whether a target is struck as an enemy or as a boss.
bool LowerIs(const std::string& tag, std::string_view want) { return eng::ToLower(tag) == want; }
}  // namespace

void BaseWapon::Describe(eng::Type<BaseWapon>& type) {
  type.Base<GamePause>()
      .Field("bloodPs", &BaseWapon::bloodPs)
      .Field("fireSound", &BaseWapon::fireSound)
      .Field("changeSound", &BaseWapon::changeSound)
      .Field("wapon_id", &BaseWapon::wapon_id)
      .Field("attackNum", &BaseWapon::attackNum)
      .Field("attackRate", &BaseWapon::attackRate)
      .Field("is_using", &BaseWapon::is_using)
      .Required("hit_start", &BaseWapon::hit_start)
      .Required("hit_end", &BaseWapon::hit_end)
      .Action("AttackEneyHurt", &BaseWapon::AttackEneyHurt);
}

void BaseWapon::OnStart() {
  startAttackTime = world().time().time;
  is_attacking = false;
  UIEventName e(UIEventName::UpdateBullet);  // bulletNum 0: the HUD hides the ammunition.
  EventService::Instance().GetEvent<UIEvent>().Publish(e);
  if (changeSound) PlaySoundEffect(*changeSound);
}

void BaseWapon::OnUpdate() {
  if (paused) return;
  // Taken afresh from the start time instead of being summed, so an uneven frame rate adds no
  // drift.
  durTime = world().time().time - startAttackTime;
}

bool BaseWapon::AttackEnemyAnim() {
  // The comparison is strict: at a rate of 0.5, a wait of exactly 0.5 is refused and 0.51 passes.
  // OnStart sets the timer as well, so a newly started blade waits once before its first blow.
  if (!(attackRate < durTime)) return false;
  startAttackTime = world().time().time;
  durTime = 0;  // The timer starts again now, so a second pull in the same frame is refused too.
  return true;
}

void BaseWapon::PlayAttackSound() {
  // A swing made while the sound still plays lets it run on instead of cutting it off.
  if (fireSound && !fireSound->isPlaying()) PlaySoundEffect(*fireSound);
}

std::vector<eng::RaycastHit2D> BaseWapon::CheckHitGameObj() const {
  // A missing hit point falls back to the blade's own position, so the line shrinks but the cast
  // still works.
  const eng::Vec3 a = hit_start ? hit_start->transform().position() : transform().position();
  const eng::Vec3 b = hit_end ? hit_end->transform().position() : transform().position();
  return eng::Physics2D::Of(world()).LinecastAll({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({"enemy", "boss"}));
}

void BaseWapon::AttackEneyHurt() {
  const eng::Transform* anchor = transform().parent();
  // Sides are judged from the parent when there is one, not from the blade. With the parent at x
  // 10, a target at 8 gives side -1 and one at 12 gives +1.
  const float px = (anchor ? *anchor : transform()).position().x;
  for (const eng::RaycastHit2D& hit : CheckHitGameObj()) {
    eng::Ref<eng::GameObject> o(hit.gameObject);
    if (!o) continue;  // An earlier blow of this swing may have removed it.
    const float ox = o->transform().position().x;
    const float side = ox < px ? -1.0f : 1.0f;
    if (LowerIs(o->tag(), "enemy")) {
      if (auto* enemy = o->GetComponent<IEnemy>()) enemy->BeAttack(attackNum, hit.point, side, 0);
      // The reference is tested again because the blow just dealt may have removed the enemy, and
      // its position is needed below.
      if (!bloodPs.empty() && o) {
        if (eng::GameObject* blood = world().Service<eng::Templates>().Instantiate(bloodPs.path)) {
          blood->transform().SetLocalScale(ox > px ? eng::Vec3(1, 1, 1) : eng::Vec3(-1, 1, 1));
          // Only x and y come from the enemy; the effect keeps the depth its template gave it.
          const float z = blood->transform().position().z;
          blood->transform().SetPosition(eng::Vec3(ox, o->transform().position().y, z));
        }
      }
    } else if (LowerIs(o->tag(), "boss")) {
      if (auto* boss = o->GetComponent<IBossHit>()) boss->BeAttack(attackNum, hit.point, side);
    }
  }
}

}  // namespace game

// The robot's bomb and blue bomb.
#include "bosses/lab/rebot_bombs.h"

#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "player/base_player.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/sound_manager.h"

namespace game {

namespace {
/// A copy of `effect` shown at `at`, keeping its own depth.
void ShowAt(eng::World& world, const eng::TemplatePath& effect, eng::Vec3 at, bool pooled) {
  if (effect.empty()) return;
  // The caller chooses the source: `changeFly` is a fresh copy from its template, the blast and
  // breaking effects come from the pool.
  eng::GameObject* o = pooled ? world.Service<eng::Pool>().Spawn(effect.path)
                              : world.Service<eng::Templates>().Instantiate(effect.path);
  if (!o) return;
  o->transform().SetPosition(eng::Vec3(at.x, at.y, o->transform().position().z));
  o->SetActive(true);
}
}  // namespace

void RebotBomb::Describe(eng::Type<RebotBomb>& type) {
  type.Field("bombEffectPreafb", &RebotBomb::bombEffectPreafb)
      .Field("attackNum", &RebotBomb::attackNum)
      .Field("aliveTime", &RebotBomb::aliveTime)
      .Field("bombRadius", &RebotBomb::bombRadius)
      .Field("minPowerY", &RebotBomb::minPowerY)
      .Field("maxPowerY", &RebotBomb::maxPowerY)
      .Field("minPowerX", &RebotBomb::minPowerX)
      .Field("maxPowerX", &RebotBomb::maxPowerX)
      .Action("Reinit", &RebotBomb::Reinit)
      .Action("Bobmed", &RebotBomb::Bobmed)
      .Action("Recycle", &RebotBomb::Recycle);
}

// Arms a bomb from the pool for a new life. The thrower must have written the power limits before
// this call, because the impulses are drawn here. Enabling it also undoes an earlier Disarm.
void RebotBomb::Reinit() {
  SetEnabled(true);
  startTime = static_cast<float>(world().time().time);
  isBobmed = false;
  body = gameObject().GetComponent<eng::Rigidbody2D>();
  if (!body) return;
  eng::Random& random = world().random();
  // The axis points down, so positive powers push the bomb towards the ground and negative ones
  // would throw it up.
  body->AddImpulse(eng::Vec2(0, -1) * random.Range(minPowerY, maxPowerY));
  body->AddImpulse(eng::Vec2(1, 0) * random.Range(minPowerX, maxPowerX));
}

void RebotBomb::OnUpdate() {
  if (isBobmed) return;
  if (world().time().time - startTime > aliveTime) {
    isBobmed = true;
    // Stops the bomb where its time ran out. A touch goes to Bobmed directly and skips this.
    if (body) body->SetVelocity({0, 0});
    Bobmed();
  }
}

void RebotBomb::OnCollisionEnter(const eng::Collision& c) {
  // A disarmed bomb must not go off at a touch, hence the test of enabled() here as well.
  if (!enabled() || !c.gameObject) return;
  if (eng::ToLower(c.gameObject->tag()) == "player") Bobmed();
}

void RebotBomb::Bobmed() {
  if (!gameObject().activeInHierarchy()) return;  // the timer and a touch in one step: one blast
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio2dEffect(kBlastSound);
  world().Service<EventService>().GetEvent<ShowLeiShakeEvent>().Publish();
  const eng::Vec3 p = transform().position();
  // Letter case counts here, unlike the contact that set it off.
  for (eng::Collider* c : eng::Physics2D::Of(world()).OverlapCircleAll({p.x, p.y}, bombRadius, eng::Layers::Mask({"player"})))
    if (c->gameObject().tag() == "player")
      if (auto* hero = c->gameObject().GetComponentInParent<BasePlayer>()) hero->BeAttack(attackNum);
  // Comes last, since it gives the bomb back to the pool; after that the active test above turns a
  // second call away.
  Recycle();
}

void RebotBomb::Recycle() {
  // The effect is placed before the despawn, while the position is still that of the blast.
  ShowAt(world(), bombEffectPreafb, transform().position(), true);
  world().Service<eng::Pool>().Despawn(&gameObject());
}

void RebotBlueBomb::Describe(eng::Type<RebotBlueBomb>& type) {
  type.Field("changeFly", &RebotBlueBomb::changeFly)
      .Field("brokenEffect", &RebotBlueBomb::brokenEffect)
      .Field("minPowerY", &RebotBlueBomb::minPowerY)
      .Field("maxPowerY", &RebotBlueBomb::maxPowerY)
      .Field("minPowerX", &RebotBlueBomb::minPowerX)
      .Field("maxPowerX", &RebotBlueBomb::maxPowerX)
      .Action("Reinit", &RebotBlueBomb::Reinit)
      .Action("ChangeFly", &RebotBlueBomb::ChangeFly);
}

// Called from OnStart, so the thrower has to hand over the limits and the position before it shows
// the bomb. The first impulse follows the bomb's own up axis, the second the world's x axis.
void RebotBlueBomb::Reinit() {
  body = gameObject().GetComponent<eng::Rigidbody2D>();
  if (body) {
    eng::Random& random = world().random();
    body->AddImpulse(transform().up() * random.Range(minPowerY, maxPowerY));
    body->AddImpulse(eng::Vec2(1, 0) * random.Range(minPowerX, maxPowerX));
  }
  isBobmed = false;
}

void RebotBlueBomb::OnUpdate() {
  if (isBobmed) return;
  const float vy = body ? body->velocity().y : 0;
  // The top of the arc is the first frame without upward speed: at 3 it flies on, at 0 or -0.2 it
  // changes. A bomb without a body counts as 0 and changes on its first update.
  if (vy <= 0) {
    isBobmed = true;
    ChangeFly();
  }
}

void RebotBlueBomb::ChangeFly() {
  // An inactive bomb leaves nothing behind. Destroy comes last, because both effects need the
  // bomb's position.
  if (!gameObject().activeInHierarchy()) return;
  ShowAt(world(), changeFly, transform().position(), false);
  ShowAt(world(), brokenEffect, transform().position(), true);
  world().Destroy(&gameObject());
}

}  // namespace game

// The bomb dropper, its bombs and the bomb marker.
#include "mechanisms/hazards/drop_bombs.h"

#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "player/base_player.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/sound_manager.h"

namespace game {

void DropBombTrigger::Describe(eng::Type<DropBombTrigger>& type) {
  type.Field("dropBomb", &DropBombTrigger::dropBomb)
      .Field("isLeft", &DropBombTrigger::isLeft)
      .Action("DropBomb", &DropBombTrigger::DropBomb);
}

void DropBombTrigger::DropBomb() {
  eng::GameObject* bomb = world().Service<eng::Templates>().Instantiate(dropBomb.path, transform().position(), 0);
  // The bomb appears at the dropper's own position, not at the carrier's.
  if (!bomb) {
    eng::log::Error("{}: no bomb template '{}'", Path(), dropBomb.path);
    return;
  }
  bomb->SetActive(true);
}

void DropBombTrigger::OnTriggerEnter(eng::Collider& other) {
  const std::string& name = other.gameObject().name();
  eng::log::Info("other === {}", name);
  // The flag doubles as the mark of a pass under way, so another entry before an exit starts no
  // second run.
  if (name != kCarrierName || isTrigger) return;
  isTrigger = true;
  StartRoutine(Dropping(), "Dropping");
}

void DropBombTrigger::OnTriggerExit(eng::Collider& other) {
  // Leaving only clears the flag. The routine sees it when its current wait ends, up to 8 s later,
  // and then stops without another bomb.
  if (other.gameObject().name() == kCarrierName) isTrigger = false;
}

// A run that wakes with its carrier gone ends; one that finds a new pass under way drops on
// beside the new run.
eng::Routine DropBombTrigger::Dropping() {
  while (isTrigger) {
    // The drop comes before the wait, so even a short pass gets a bomb. The wait is drawn anew
    // after each one.
    DropBomb();
    co_await eng::Seconds(world().random().Range(kMinWait, kMaxWait));
  }
}

void DropBomb::Describe(eng::Type<DropBomb>& type) {
  type.Field("aliveTime", &DropBomb::aliveTime)
      .Field("attackNum", &DropBomb::attackNum)
      .Field("bombRadius", &DropBomb::bombRadius)
      .Field("minPowerY", &DropBomb::minPowerY)
      .Field("maxPowerY", &DropBomb::maxPowerY)
      .Field("minPowerX", &DropBomb::minPowerX)
      .Field("maxPowerX", &DropBomb::maxPowerX)
      .Field("bombEffectPreafb", &DropBomb::bombEffectPreafb)
      .Action("Reinit", &DropBomb::Reinit)
      .Action("Bobmed", &DropBomb::Bobmed)
      .Action("Recycle", &DropBomb::Recycle);
}

void DropBomb::OnStart() { Reinit(); }

void DropBomb::Reinit() {
  startTime = world().time().time;
  isBobmed = false;
  // Without this reset a bomb started again would never burst, because Bobmed returns at once
  // while the flag is set.
  gone_ = false;
  body.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
  eng::Random& random = world().random();
  const float down = random.Range(minPowerY, maxPowerY);
  const float side = random.Range(minPowerX, maxPowerX);
  // Without a body the bomb is not thrown, but its fuse is already running and it still bursts.
  if (!body) return;
  // The Y draw is negated, so positive settings throw downward. Draws of 3 for Y and -2 for X add
  // up to an impulse of (-2, -3).
  body->AddImpulse({0, -down});
  body->AddImpulse({side, 0});
}

void DropBomb::OnUpdate() {
  // The fuse must be exceeded, not just reached: with aliveTime 2 and a start at 10 s, the burst
  // comes on the first frame later than 12 s.
  if (isBobmed || world().time().time - startTime <= aliveTime) return;
  isBobmed = true;
  if (body) body->SetVelocity({0, 0});
  Bobmed();
}

void DropBomb::OnCollisionEnter(const eng::Collision& collision) {
  // Touching the hero bursts the bomb before its fuse runs out. Contact with anything else leaves
  // it to the fuse.
  if (collision.gameObject && eng::ToLower(collision.gameObject->tag()) == "player") Bobmed();
}

void DropBomb::Bobmed() {
  if (gone_) return;
  // Set before the event and the damage go out, so a call that comes back here from one of them
  // does nothing.
  gone_ = true;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio2dEffect(kBlastClip);
  EventService::Instance().GetEvent<ShowLeiShakeEvent>().Publish();
  const eng::Vec3 p = transform().position();
  // One hit for every collider of the hero in the blast, as the hero's two colliders take two.
  for (eng::Collider* c : eng::Physics2D::Of(world()).OverlapCircleAll({p.x, p.y}, bombRadius, eng::Layers::Mask({"player"}))) {
    if (c->gameObject().tag() != "player") continue;
    // With attackNum 20 and two hero colliders in the circle, BeAttack(20) is called twice.
    if (auto* hero = c->gameObject().GetComponentInParent<BasePlayer>()) hero->BeAttack(attackNum);
  }
  // Comes last because it gives up the object whose position and fields are used above.
  Recycle();
}

// The bomb was made from its template, not by the pool: the pool destroys what it never made, so
// no pool entry is left pointing at it.
void DropBomb::Recycle() {
  const eng::Vec3 p = transform().position();
  // An empty path means a burst without an effect. A path that yields nothing is logged, and the
  // bomb is still removed below.
  if (!bombEffectPreafb.empty()) {
    if (eng::GameObject* effect = world().Service<eng::Templates>().Instantiate(bombEffectPreafb.path, p, 0))
      effect->SetActive(true);
    else
      eng::log::Error("{}: no explosion template '{}'", Path(), bombEffectPreafb.path);
  }
  world().Service<eng::Pool>().Despawn(&gameObject());
}

void GearBombTip::Describe(eng::Type<GearBombTip>& type) {
  type.Field("tipPc", &GearBombTip::tipPc).Field("tipRound", &GearBombTip::tipRound);
}

void GearBombTip::OnStart() {
  // The loop count of -1 never runs out, so this tween lasts until OnDestroy kills it. One swing
  // takes 0.3 s, a full pulse 0.6 s.
  world()
      .scheduler()
      .Scale(gameObject(), kPulseScale, kPulseSeconds)
      .SetEase(eng::Ease::InOutCirc)
      .SetLoops(-1, eng::LoopType::PingPong);
  // Without a config manager the hint is hidden, as on a device that is not a desktop.
  if (tipPc) tipPc->SetActive(ConfigManager::Instance() && ConfigManager::Instance()->isPc);
}

void GearBombTip::OnDestroy() {
  // The hint is a separate object that may outlive the marker, so it is hidden explicitly.
  if (tipPc) tipPc->SetActive(false);
  world().scheduler().KillTarget(&gameObject());
}

}  // namespace game

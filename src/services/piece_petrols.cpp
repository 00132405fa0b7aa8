// Debris: picked, turned, flung and taken back.
#include "services/piece_petrols.h"

#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

void PiecePetrols::Describe(eng::Type<PiecePetrols>& type) {
  type.Field("sps", &PiecePetrols::sps)
      .Field("forceMin", &PiecePetrols::forceMin)
      .Field("forceMax", &PiecePetrols::forceMax);
}

void PiecePetrols::OnCreate() { sr_ = gameObject().GetComponent<eng::SpriteRenderer>(); }

void PiecePetrols::OnEnable() {
  eng::Random& random = world().random();
  if (sr_ && !sps.empty()) sr_->SetPicture(sps[random.Range(0, static_cast<int>(sps.size()))].path);
  startTime_ = world().time().time;
  transform().SetRotation(static_cast<float>(random.Range(kTurnFrom, kTurnToExcluded)));
  launch_ = {random.Range(forceMin.x, forceMax.x), random.Range(forceMin.y, forceMax.y)};
  auto* body = gameObject().GetComponent<eng::Rigidbody2D>();
  if (body) body->SetVelocity(launch_);
  // The body may be enabled after this component and come up at rest: fling it at its first step.
  launchPending_ = true;
}

void PiecePetrols::OnPhysicsStep() {
  if (!launchPending_) return;
  launchPending_ = false;
  auto* body = gameObject().GetComponent<eng::Rigidbody2D>();
  if (body && body->velocity() == eng::Vec2(0, 0)) body->SetVelocity(launch_);
}

void PiecePetrols::OnUpdate() {
  if (world().time().time - startTime_ > kLifeSeconds) world().Service<eng::Pool>().Despawn(&gameObject());
}

}  // namespace game

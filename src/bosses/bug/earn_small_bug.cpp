// The volleys of flying bugs.
#include "bosses/bug/earn_small_bug.h"

#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"

namespace game {

// Throws volleys of pooled bugs until told to stop. StartEarn starts EarnBug by its registered
// name; each run throws earnNum bugs, waits, then starts the routine again under that name, and
// StopEarn ends it the same way. The string must therefore match in all these places. moveVector
// has to be 1 or -1 by then, as its default 0 gives no sideways push.
void EarnSmallBug::Describe(eng::Type<EarnSmallBug>& type) {
  type.Field("earnNum", &EarnSmallBug::earnNum)
      .Field("minForce", &EarnSmallBug::minForce)
      .Field("maxForce", &EarnSmallBug::maxForce)
      .Field("gScale", &EarnSmallBug::gScale)
      .Field("moveVector", &EarnSmallBug::moveVector)
      .Routine("EarnBug", &EarnSmallBug::EarnBug)
      .Action("StartEarn", &EarnSmallBug::StartEarn)
      .Action("StopEarn", &EarnSmallBug::StopEarn);
}

void EarnSmallBug::StartEarn() { StartRoutine("EarnBug"); }

void EarnSmallBug::StopEarn() { StopRoutine("EarnBug"); }

eng::Routine EarnSmallBug::EarnBug() {
  eng::Random& random = world().random();
  for (int i = 0; i < earnNum; ++i) {
    eng::GameObject* bug = world().Service<eng::Pool>().Spawn(kFlyBugPool, transform().position());
    if (!bug) {
      // An empty pool costs this bug only; the throw goes on.
      eng::log::Error("EarnSmallBug: the pool gave no \"{}\"", kFlyBugPool);
      continue;
    }
    // A bug starts at no more than half size and is scaled up to 1 in flight.
    const float s = random.Range(0.0f, 0.5f);
    bug->transform().SetLocalScale(eng::Vec3(s, s, s));
    bug->transform().SetPosition(transform().position());
    if (auto* body = bug->GetComponent<eng::Rigidbody2D>()) {
      // With moveVector -1 and a draw of 300 the sideways impulse is -300.
      body->AddImpulse(eng::Vec2(static_cast<float>(moveVector) * random.Range(minForce.x, maxForce.x), 0));
      body->AddImpulse(eng::Vec2(0, random.Range(minForce.y, maxForce.y)));
      body->gravityScale = gScale;
    }
    world().scheduler().Scale(*bug, 1.0f, kGrowSeconds).SetTarget(bug);
    bug->transform().SetParent(nullptr);
  }
  // Waits even when no bug was spawned, so an empty pool is tried again once per interval, not
  // without pause.
  co_await eng::Seconds(kVolleySeconds);
  StartRoutine("EarnBug");
}

}  // namespace game

// The flying coin's frame: find the gold counter, step towards it, pay on arrival.
#include "enemies/coins/coin_fly.h"

#include "enemies/coins/coin_drop.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

#include <cmath>

namespace game {

void CoinFly::Describe(eng::Type<CoinFly>& type) {
  type.Field("hudRoot", &CoinFly::hudRoot).Field("goldText", &CoinFly::goldText).Action("AddCoin", &CoinFly::AddCoin);
}

eng::GameObject* CoinFly::FindGoldText() {
  if (!uc) {
    uc.Reset(world().Find("/" + hudRoot));
    gold.Reset(uc ? uc->FindChild(goldText) : nullptr);
  }
  return gold.get();
}

void CoinFly::OnUpdate() {
  if (paid_) return;
  eng::GameObject* target = FindGoldText();
  if (!target) {
    AddCoin();
    return;
  }
  const eng::Vec3 at = transform().position();
  const eng::Vec3 to = target->transform().position();
  const eng::Vec2 d(to.x - at.x, to.y - at.y);
  const float distance = std::sqrt(d.x * d.x + d.y * d.y);
  if (distance <= kArriveDistance) {
    AddCoin();
    return;
  }
  // A step per frame, not per second: the time scale does not slow it.
  const float step = std::fmin(kStepPerFrame, distance);
  transform().SetPosition(eng::Vec3(at.x + d.x / distance * step, at.y + d.y / distance * step, at.z));
}

void CoinFly::AddCoin() {
  if (paid_) return;
  paid_ = true;
  AddCoinGold();
  world().Destroy(&gameObject());
}

}  // namespace game

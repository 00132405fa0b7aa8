// The mend walk's legs, rests, strikes and failure.
#include "story/keeper/mend_walk.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "enemies/spawners/screen_spawner.h"
#include "services/game_manager.h"
#include "ui/tip_layer.h"

#include <algorithm>

namespace game {

// Keeps a walker pacing between two x positions and handles his health and failure. Leg slides the
// body and on arrival calls DelayTime, which rests and then starts the opposite leg, so the loop
// runs until StopWalk. Bind must come first: without an owner the walk and Fail do nothing. Strike
// only reports that health has run out; calling Fail is left to its caller.
void MendWalk::Bind(eng::Component& owner, eng::Ref<eng::Animator> animator) {
  owner_ = &owner;
  animator_ = std::move(animator);
}

void MendWalk::PlayState(const char* state) {
  if (animator_) animator_->Play(state);
}

void MendWalk::MoveToLeft() { Leg(mendLeftPosX, false); }
void MendWalk::MoveToRight() { Leg(mendRightPosX, true); }

void MendWalk::Leg(float toX, bool facingRight) {
  if (!owner_) return;
  eng::GameObject& body = owner_->gameObject();
  facingRight_ = facingRight;
  if (auto* sprite = body.GetComponentInChildren<eng::SpriteRenderer>()) sprite->flipX = facingRight;
  PlayState(kRunState);
  // The callback also holds a raw this. As a mixin, this object lives inside the owner, so a live
  // owner reference means this is still valid.
  eng::Ref<eng::Component> owner = owner_;
  body.world().scheduler().LocalMoveX(body, toX, kLegSeconds).SetEase(eng::Ease::Linear).OnComplete([this, owner] {
    if (owner) DelayTime();
  });
}

void MendWalk::DelayTime() {
  if (!owner_) return;
  PlayState(kMendState);
  eng::World& world = owner_->gameObject().world();
  // The upper bound is exclusive, hence the + 1: Range(1, 3) draws 1 or 2.
  lastRest_ = world.random().Range(kShortestRest, kLongestRest + 1);
  // The body is set as the call's target so that StopWalk can cancel a pending rest as well as a
  // running leg.
  world.scheduler()
      .DelayedCall(*owner_, lastRest_, [this] { facingRight_ ? MoveToLeft() : MoveToRight(); })
      .SetTarget(&owner_->gameObject());
}

void MendWalk::StopWalk() {
  if (owner_) owner_->gameObject().world().scheduler().KillTarget(&owner_->gameObject());
}

bool MendWalk::Strike(float attNum) {
  curHp -= attNum;
  // With hp 100 and curHp 30, a strike of 45 leaves curHp at -15 and the bar at 0. The hp test
  // avoids dividing by zero.
  if (hpBar) hpBar->SetFillAmount(hp > 0 ? std::clamp(curHp / hp, 0.0f, 1.0f) : 0.0f);
  return curHp <= 0;
}

const LangText MendWalk::kFailureText{"【<color=#00ffffff><b> 任务失败 再来一次</b></color> 】",
                                      "【<color=#00ffffff><b> Mission failed. Try again</b></color> 】",
                                      "【<color=#00ffffff><b> 任務失敗 再來一次</b></color> 】"};

void MendWalk::ShowBar(bool shown) {
  if (hpBar && hpBar->transform().parent()) hpBar->transform().parent()->gameObject().SetActive(shown);
}

void MendWalk::Fail(std::function<void()> close) {
  if (!owner_) return;
  eng::World& world = owner_->gameObject().world();
  // Only new spawning is switched off; enemies already in the scene are not touched here.
  if (auto* spawner = world.FindObjectOfType<ScreenSpawner>()) spawner->isProduceEnemy = false;
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
  if (tipLayerPrefab.empty()) return;
  eng::GameObject* popUp = world.Service<eng::Templates>().Instantiate(tipLayerPrefab.path);
  auto* tip = popUp ? popUp->GetComponent<TipLayer>() : nullptr;
  if (!tip) return;
  if (tip->tipText) tip->tipText->SetText(kFailureText.Current().value_or(kFailureText.cn));
  tip->callAction = std::move(close);
}

}  // namespace game

// The survivor's walk, follow step, hurt flash and loss.
#include "story/survivors/luck_player.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "player/base_player.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "ui/game_over_layer.h"

#include <glm/geometric.hpp>

namespace game {
namespace {

// Moves a survivor in one of two modes: walking to a target x with health and a bar, or following
// the player as a flower survivor. OnUpdate picks the mode each frame and, when walking, ends by
// checking for death. BeAttack only lowers the health, so the loss follows in a later update,
// where Die reports the failed escort mission and removes the object. References that content left
// empty are filled in OnCreate, before the first update uses them.
constexpr eng::Color kHurtColor{1, 0, 0, 1};

/// `from` moved by at most `step` toward `to`, never past it.
eng::Vec2 MoveTowards(eng::Vec2 from, eng::Vec2 to, float step) {
  const eng::Vec2 gap = to - from;
  const float length = glm::length(gap);
  // Returning `to` here keeps the step from overshooting, and the zero test keeps the division
  // below from dividing by zero. With a gap of 3 and a step of 0.5 the result lies 0.5 along the
  // way.
  if (length <= step || length == 0) return to;
  return from + gap / length * step;
}

}  // namespace

// The strings are the names content uses for these members, so their spelling has to stay as it is
// even if a member is renamed.
void LuckPlayer::Describe(eng::Type<LuckPlayer>& type) {
  type.Implements<IBeAttatck>();
  type.Base<GamePause>()
      .Field("hp", &LuckPlayer::hp)
      .Field("curHp", &LuckPlayer::curHp)
      .Field("moveSpeed", &LuckPlayer::moveSpeed)
      .Field("hpBar", &LuckPlayer::hpBar)
      .Field("targetPosX", &LuckPlayer::targetPosX)
      .Field("isStart", &LuckPlayer::isStart)
      .Field("isRight", &LuckPlayer::isRight)
      .Field("sprite", &LuckPlayer::sprite)
      .Field("gameOverPreafab", &LuckPlayer::gameOverPreafab)
      .Field("tipLayer", &LuckPlayer::tipLayer)
      .Field("kouJuStopSp", &LuckPlayer::kouJuStopSp)
      .Field("animator", &LuckPlayer::animator)
      .Field("isFlowerPlayer", &LuckPlayer::isFlowerPlayer)
      .Field("isDestory", &LuckPlayer::isDestory)
      .Field("player", &LuckPlayer::player)
      .Action("BeAttack", &LuckPlayer::BeAttack)
      .Action("Die", &LuckPlayer::Die);
}

void LuckPlayer::OnCreate() {
  if (!animator) animator.Reset(gameObject().GetComponent<eng::Animator>());
  if (!sprite) sprite.Reset(gameObject().GetComponentInChildren<eng::SpriteRenderer>(true));
}

// Replaces whatever curHp content has set, so every survivor starts with full health.
void LuckPlayer::OnStart() { curHp = hp; }

void LuckPlayer::OnUpdate() {
  if (paused) return;
  const float dt = static_cast<float>(world().time().deltaTime);
  if (isFlowerPlayer) {
    FollowPlayer(dt);
    // A flower survivor skips the bar and the death check below, so its health plays no part.
    return;
  }
  const eng::Vec3 at = transform().position();
  // Both points share the survivor's own y, so only the horizontal distance counts.
  if (isStart && glm::distance(eng::Vec2(at), eng::Vec2(targetPosX, at.y)) > kArriveDistance)
    Walk(dt);
  else
    Stand();
  FaceBar();
  // The test of hp avoids a division by zero. With curHp 30 of hp 120 the bar shows 0.25.
  if (hpBar && hp > 0) hpBar->SetFillAmount(curHp / hp);
  if (curHp <= 0) Die();
}

void LuckPlayer::Walk(float dt) {
  const eng::Vec3 at = transform().position();
  // The picture faces left; flipped it faces the way it walks.
  if (sprite && targetPosX > at.x) sprite->flipX = true;
  if (animator) animator->speed = kWalkAnimSpeed;
  SetFlags(true, isRight);
  const eng::Vec2 next = MoveTowards(eng::Vec2(at), eng::Vec2(targetPosX, at.y), moveSpeed * dt);
  // Sets z to 0, unlike FollowPlayer, which keeps the survivor's z.
  transform().SetPosition(eng::Vec3(next, 0));
}

void LuckPlayer::Stand() { SetFlags(false, true); }

void LuckPlayer::FollowPlayer(float dt) {
  if (eng::GameObject* holder = BarHolder()) holder->SetActive(false);
  eng::GameObject* hero = FindPlayer();
  if (!hero) return;
  const eng::Vec3 at = transform().position();
  const float heroX = hero->transform().position().x;
  targetPosX = heroX;
  if (glm::distance(eng::Vec2(at), eng::Vec2(heroX, at.y)) < kFollowDistance) {
    SetFlags(false, true);
    // Reaching the player removes the survivor directly, not through Die, so no mission fails.
    if (isDestory) world().Destroy(&gameObject());
    return;
  }
  if (sprite && heroX > at.x) sprite->flipX = true;
  if (animator) animator->speed = kWalkAnimSpeed;
  SetFlags(true, true);
  // A smooth approach: the same share of the remaining gap every second.
  transform().SetPosition(glm::mix(at, eng::Vec3(heroX, at.y, at.z), kFollowRate * dt));
}

void LuckPlayer::FaceBar() {
  eng::GameObject* holder = BarHolder();
  if (!holder) return;
  // The holder mirrors against its survivor, so the bar always reads left to right.
  const float own = transform().localScale().x;
  const eng::Vec3 scale = holder->transform().localScale();
  // Flips only when the two signs differ, so the bar does not toggle every frame. An own x scale
  // of -1 turns a holder x of 1 into -1, and the product is positive again.
  if ((own < 0 && scale.x > 0) || (own >= 0 && scale.x < 0)) holder->transform().SetLocalScale(scale * -1.0f);
}

eng::GameObject* LuckPlayer::BarHolder() const { return hpBar ? hpBar->gameObject().parent() : nullptr; }

// Keeps the player found last until it is about to be destroyed. While none is found the cache
// stays empty, so the search runs again on the next call.
eng::GameObject* LuckPlayer::FindPlayer() {
  if (player && !player->isDestroyPending()) return player.get();
  eng::GameObject* found = nullptr;
  if (GameManager* manager = GameManager::Instance()) found = manager->GetSceneObject(GameManager::kPlayerKey);
  if (!found)
    if (BasePlayer* hero = world().FindObjectOfType<BasePlayer>()) found = &hero->gameObject();
  player.Reset(found);
  return found;
}

void LuckPlayer::SetFlags(bool move, bool right) {
  if (!animator) return;
  animator->SetBool(kMoveFlag, move);
  animator->SetBool(kRightFlag, right);
}

void LuckPlayer::BeAttack(float attNum) {
  if (!isStart || isFlowerPlayer) return;
  curHp -= attNum;
  // The damage above counts even for an inactive survivor or one without a sprite; only the red
  // flash is skipped.
  if (!gameObject().activeInHierarchy() || !sprite) return;
  sprite->color = kHurtColor;
  // The callback holds its own reference and tests it, since the sprite may be gone when the delay
  // ends.
  eng::Ref<eng::SpriteRenderer> look = sprite;
  world().scheduler().DelayedCall(*this, kHurtFlashSeconds, [look] {
    if (look) look->color = eng::Color::White();
  });
}

void LuckPlayer::Die() {
  // Die can be called as a content action as well as from OnUpdate; the flag keeps the failure
  // layer from opening twice.
  if (dying_) return;
  dying_ = true;
  if (MemeryManager::Instance().memeryData.curMissionId == kEscortMission)
    OpenMissionFailed(world(), gameOverPreafab, gameObject().Path());
  world().Destroy(&gameObject());
}

}  // namespace game

// The small bug: drop, crawl along its line, bite, die by its clip, or be eaten.
#include "enemies/bugs/small_bug.h"

#include "enemies/bugs/i_bug_boss.h"
#include "engine/animation/animator.h"
#include "engine/content/scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "player/base_player.h"
#include "services/anim_flags.h"

#include <cmath>

namespace game {

namespace {
constexpr const char* kAttack = "is_attack";
constexpr const char* kStop = "is_stop";
constexpr const char* kDrop = "is_drop";
constexpr float kGravityScale = 9;
constexpr float kClipSpeed = 2;
constexpr const char* kTumbleScene = "Level_25";
}  // namespace

void SmallBug::Describe(eng::Type<SmallBug>& type) {
  type.Base<GroundEnemy>()
      .Field("isBeEatBug", &SmallBug::isBeEatBug)
      .Action("CallMove", &SmallBug::CallMove)
      .Action("BeEat", &SmallBug::BeEat);
}

void SmallBug::Pose(const char* flag) { RaiseOnly({kIsMove, kAttack, kStop, kDrop}, flag); }

void SmallBug::OnEnable() {
  // Its rebirth is Reinit(bool), called by whoever drops it; whoever does, a bug back from the pool
  // must not begin its new life inside its death clip: the clip's flag would end that life too,
  // and its flip and fade (which no other clip touches) would leave it upside down and unseen.
  if (eng::Animator* a = animator(); a && a->GetBool(kIsDie)) {
    a->SetBool(kIsDie, false);
    eng::Vec3 s = transform().localScale();
    s.y = std::fabs(s.y);
    transform().SetLocalScale(s);
    for (eng::SpriteRenderer* sprite : gameObject().GetComponentsInChildren<eng::SpriteRenderer>(true))
      sprite->color.a = 1;
  }
  // In the hive level the bugs tumble freely, and every drop starts upright.
  if (world().Service<eng::Scenes>().current() != kTumbleScene) return;
  if (auto* rb = body()) rb->freezeRotation = false;
  transform().SetLocalRotation(0);
}

void SmallBug::OnStart() {
  // Its enabling does not run the base's rebirth, so a bug placed in a scene would start with no
  // health and end at its first unpaused step. Whoever drops one from a pool or a hive has reborn
  // it before this first step; a placed one is given its template's life here and drops from
  // where it stands, still held by a game pause it was placed into.
  if (alive() || startDie) return;
  const bool held = paused;
  BaseEnemy::Reinit();
  Reinit(true);
  paused = held;
}

void SmallBug::Reinit(bool isRandom) {
  paused = false;
  curHp = hp;
  curMoveSpeed = moveSpeed;
  startDie = false;
  isCanBeAttack = false;
  if (auto* c = gameObject().GetComponent<eng::Collider>()) c->SetEnabled(true);
  if (auto* rb = body()) rb->gravityScale = kGravityScale;
  if (animator()) {
    animator()->SetEnabled(true);
    animator()->speed = kClipSpeed;
  }
  if (isRandom)
    isBeEatBug = false;
  else if (world().random().Range(0.0f, 1.0f) >= kEatableDraw)
    isBeEatBug = true;  // below the mark the flag keeps what it was
  Pose(kDrop);
}

void SmallBug::OnUpdate() {
  if (paused) {
    StopMoving();
    return;
  }
  if (animator() && animator()->GetBool(kDrop)) return;  // falling until the drop clip ends
  PatrolOrChase();
}

eng::GameObject* SmallBug::SearchPlayer() {
  const eng::Vec2 p = position2();
  const unsigned mask = eng::Layers::Mask({isBeEatBug ? "boss" : "player"});
  const eng::RaycastHit2D hit =
      eng::Physics2D::Of(world()).Linecast({p.x - hatedDis, p.y}, {p.x + hatedDis, p.y}, mask);
  return hit ? hit.gameObject : nullptr;
}

void SmallBug::Move() {
  BaseEnemy::Move();
  SetBugDirection();
  if (auto* rb = body()) rb->SetVelocity({curMoveSpeed * static_cast<float>(moveVector), rb->velocity().y});
  if (curMoveSpeed > 0) Pose(kIsMove);
}

void SmallBug::SetBugDirection() {
  eng::Vec2 target;
  if (isBeEatBug) {
    IBugBoss* boss = world().FindObjectOfType<IBugBoss>();
    if (!boss) return;  // keeps its way
    target = boss->BugBossPosition();
  } else {
    if (!hero_)
      if (auto* hero = world().FindObjectOfType<BasePlayer>()) hero_.Reset(&hero->gameObject());
    if (!hero_) return;
    const eng::Vec3 h = hero_->transform().position();
    target = {h.x, h.y};
  }
  const int way = transform().position().x > target.x ? -1 : 1;
  moveVector = way;
}

void SmallBug::AttackPlayer() {
  if (!isCanBeAttack || now() - startAttackTime <= attackRate) return;
  startAttackTime = now();
  Pose(kAttack);
}

void SmallBug::Anim_Call_Attack() {
  if (CheckHitGameObj()) Attack();
  Pose(kStop);
}

void SmallBug::BeAttack(float attNum, eng::Vec2, float, int) {
  if (!alive()) {
    curMoveSpeed = 0;
    return;
  }
  curHp -= attNum;
  if (!alive()) {
    StopMoving();
    LayDown();
  }
}

void SmallBug::Anim_Die(int) {
  // Every frame while it lies at 0; the death clip ends in Anim_Call_Die: no coins, no kill.
  if (animator()) {
    animator()->SetEnabled(true);
    for (const char* f : {kIsMove, kAttack, kStop, kDrop}) animator()->SetBool(f, false);
    animator()->SetBool(kIsDie, true);
  }
}

}  // namespace game

// The snake's spit: flight, splash or puddle, one burn.
#include "enemies/critters/snake_bullet.h"

#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "player/base_player.h"

namespace game {

namespace {
// Carries a thrown gob from flight to its end. OnEnable frees the body and raises the flying flag;
// trigger and collision callbacks both lead to Touch, which picks the next pose and lets Halt
// freeze the body. isUsed is cleared at each enable and closes Touch after the hero is hit.
// OnRecycle is registered by name and ends the object.
constexpr const char* kFly = "is_fly";
constexpr const char* kHit = "is_hit";
constexpr const char* kDrop = "is_drop";
}  // namespace

void SnakeBullet::Describe(eng::Type<SnakeBullet>& type) {
  type.Field("attackNum", &SnakeBullet::attackNum).Action("OnRecycle", &SnakeBullet::OnRecycle);
}

void SnakeBullet::OnCreate() {
  animator.Reset(gameObject().GetComponent<eng::Animator>());
  rbody.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
  if (rbody) rbody->SetIsKinematic(true);
}

void SnakeBullet::OnEnable() {
  isUsed = false;
  if (rbody) rbody->SetIsKinematic(false);
  if (animator) {
    animator->SetBool(kFly, true);
    animator->SetBool(kHit, false);
    animator->SetBool(kDrop, false);
  }
}

void SnakeBullet::OnTriggerEnter(eng::Collider& other) { Touch(other.gameObject()); }

void SnakeBullet::OnCollisionEnter(const eng::Collision& c) {
  if (c.gameObject) Touch(*c.gameObject);
}

// The flag is compared by pointer, so pass one of the three constants above; any other pointer
// lowers all three flags.
void SnakeBullet::Halt(const char* flag) {
  if (rbody) {
    rbody->SetIsKinematic(true);
    rbody->SetVelocity({0, 0});
  }
  if (!animator) return;
  for (const char* f : {kFly, kHit, kDrop}) animator->SetBool(f, f == flag);
}

void SnakeBullet::Touch(eng::GameObject& other) {
  if (isUsed) return;
  if (other.CompareTag("player")) {
    Halt(kHit);
    // Set before the damage call, so a second contact, or one raised while BeAttack runs, returns
    // at the top of Touch.
    isUsed = true;
    if (auto* hero = other.GetComponent<BasePlayer>()) hero->BeAttack(attackNum);
  } else if (other.CompareTag("bulletWall") || other.CompareTag("ground")) {
    Halt(kDrop);  // still unused: a hero who steps in the puddle is burnt once
  }
}

// Made fresh by the snake, so the pool destroys it.
void SnakeBullet::OnRecycle() { world().Service<eng::Pool>().Despawn(&gameObject()); }

}  // namespace game

// The hive: throws on the hero's presence, a husk at death.
#include "enemies/bugs/bug_hive_enemy.h"

#include "enemies/bugs/small_bug.h"
#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "services/sound_manager.h"

namespace game {

namespace {
constexpr const char* kThrow = "is_throw";
constexpr const char* kDeathCry = "SangShiMoRenSiWangJiao";
constexpr double kGrowSeconds = 0.1;  ///< A thrown bug swells to full size.
}  // namespace

void BugHiveEnemy::Describe(eng::Type<BugHiveEnemy>& type) {
  // moveVector is inherited, so its member pointer has the base class's type; the cast turns it
  // into one of BugHiveEnemy like the others.
  type.Base<GroundEnemy>()
      .Field("bugTemplate", &BugHiveEnemy::bugTemplate)
      .Field("delayTime", &BugHiveEnemy::delayTime)
      .Field("bugPos", &BugHiveEnemy::bugPos)
      .Field("minForce", &BugHiveEnemy::minForce)
      .Field("maxForce", &BugHiveEnemy::maxForce)
      .Field("gScale", &BugHiveEnemy::gScale)
      .Field("dieSp", &BugHiveEnemy::dieSp)
      .Field("moveVector", static_cast<int BugHiveEnemy::*>(&BugHiveEnemy::moveVector))
      .Action("BearnBug", &BugHiveEnemy::BearnBug);
}

void BugHiveEnemy::OnCreate() {
  GroundEnemy::OnCreate();
  // Taken at creation, before a death can swap in the husk picture, so that Reinit can put the
  // living one back.
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) aliveSp = sprite->picture;
}

void BugHiveEnemy::Reinit() {
  // Its numbers and limits are its configuration: no patrol limits are worked out here.
  SetEnabled(true);
  if (animator()) {
    animator()->SetEnabled(true);
    animator()->SetBool(kThrow, false);
  }
  curHp = hp;
  curMoveSpeed = moveSpeed;
  state_ = State::Alive;
  startDie = false;
  isCanBeAttack = false;
  if (auto* c = gameObject().GetComponent<eng::Collider>()) c->SetEnabled(true);
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) {
    sprite->color = eng::Color::White();
    if (!aliveSp.empty()) sprite->SetPicture(aliveSp.path);
  }
}

// The line uses leftPosX and rightPosX as world x at the hive's own height; hatedDis plays no
// part. Both ends must be configured, because this class's Reinit does not fill them.
eng::GameObject* BugHiveEnemy::SearchHiveLine() {
  const float y = transform().position().y;
  const eng::RaycastHit2D hit =
      eng::Physics2D::Of(world()).Linecast({leftPosX, y}, {rightPosX, y}, eng::Layers::Mask({"player"}));
  return hit ? hit.gameObject : nullptr;
}

void BugHiveEnemy::OnUpdate() {
  // No pause check: a hive throws on through a game pause.
  if (state_ == State::Husk) return;
  if (!alive()) {
    if (!startDie) {
      startDie = true;
      Anim_Die(0);
    }
    return;
  }
  if (!SearchHiveLine() || !animator()) return;  // with nobody on the line the flag stays
  // The wait is drawn anew each frame, not once per throw. With delayTime 3 the draw lies between
  // 3 and 6, so 3.5 seconds after the last throw a frame has about one chance in six. Throws thus
  // gather soon after delayTime and none comes before it.
  const double threshold = world().random().Range(delayTime, delayTime + kThrowSpread);
  const bool throwNow = now() - startAttackTime > threshold;
  if (throwNow) startAttackTime = now();
  // The flag is up for a single frame step while the hero stays on the line; the next one lowers
  // it, as startAttackTime has just been renewed.
  animator()->SetBool(kThrow, throwNow);
}

void BugHiveEnemy::BearnBug() {
  eng::GameObject* o = bugTemplate.empty() ? nullptr : world().Service<eng::Templates>().Instantiate(bugTemplate.path);
  SmallBug* bug = o ? o->GetComponent<SmallBug>() : nullptr;
  if (!bug) return;
  // Must come before the settings below: it gives the bug its health, makes it not eatable and
  // sets its own gravity scale, which gScale then replaces.
  bug->Reinit(true);
  // A follower would never patrol. With this off and the hive's limits copied, the bug roams the
  // hive's line until it sees the hero.
  bug->is_follwer_palyer = false;
  bug->is_radomMove = true;
  bug->leftPosX = leftPosX;
  bug->rightPosX = rightPosX;
  const eng::Vec2 at = PointOf(bugPos);
  o->transform().SetPosition(eng::Vec3(at, o->transform().position().z));
  if (auto* rb = o->GetComponent<eng::Rigidbody2D>()) {
    // Bounds of 10 and 20 with moveVector -1 give a sideways impulse between -20 and -10; the
    // upward one ignores the facing.
    auto& random = world().random();
    rb->AddImpulse({static_cast<float>(moveVector) * random.Range(minForce.x, maxForce.x), 0});
    rb->AddImpulse({0, random.Range(minForce.y, maxForce.y)});
    rb->gravityScale = gScale;
  }
  world().scheduler().Scale(*o, 1.0f, kGrowSeconds).SetTarget(o);
}

void BugHiveEnemy::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) {
  TakeHit(attNum, hitPoint, scaleX, pVector, {});
}

void BugHiveEnemy::Anim_Die(int) {
  if (state_ == State::Husk) return;
  PlaySoundEffect(kDeathCry);
  DiePaticle(0);
  state_ = State::Husk;
  // From here on state_ guards against a second death, so startDie can be cleared.
  startDie = false;
  isCanBeAttack = false;
  // Stopped before the picture is changed, so that no running clip can draw over the husk.
  if (animator()) animator()->SetEnabled(false);
  if (auto* c = gameObject().GetComponent<eng::Collider>()) c->SetEnabled(false);
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>(); sprite && !dieSp.empty())
    sprite->SetPicture(dieSp.path);
  SetEnabled(false);  // the husk stays: no coins, no kill, no pool
}

}  // namespace game

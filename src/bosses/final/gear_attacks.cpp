// The press's balls and the control gear's weights.
#include "bosses/final/gear_attacks.h"

#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "mechanisms/player_zone.h"
#include "player/base_player.h"

namespace game {

namespace {
// Clip events and scheduler calls drive two hazards. The press raises an animator flag, its clip
// calls back to release pooled balls, and each ball then lives on its own clock until time or a
// touch of the player sends it back. The control gear instantiates two weights and gives each one
// its marker; a weight then chains rise, fall and landing through completion callbacks and
// destroys itself. Pooled balls need Reinit before each use, while weights are new objects and
// need InitData only to choose a landing spot.
constexpr const char* kFire = "is_fire";

// Null has two meanings: the object is not tagged as the player, or it is tagged but has no
// BasePlayer on itself or above it. GearBall tells the two apart.
BasePlayer* HeroOf(eng::GameObject& object) {
  return PlayerTagged(object) ? object.GetComponentInParent<BasePlayer>() : nullptr;
}
}  // namespace

// --- press -----------------------------------------------------------------------------------

void PressContainer::Describe(eng::Type<PressContainer>& type) {
  type.Base<GamePause>()
      .Field("ball", &PressContainer::ball)
      .Field("firePos", &PressContainer::firePos)
      .Action("PressFire", &PressContainer::PressFire)
      .Action("AnimCallFire", &PressContainer::AnimCallFire)
      .Action("AnimCallFireOver", &PressContainer::AnimCallFireOver);
}

void PressContainer::OnStart() {
  anim.Reset(gameObject().GetComponentInChildren<eng::Animator>(true));
  if (anim) anim->SetBool(kFire, false);
}

// Only raises the flag. The balls come later, when the clip reaches the event bound to
// AnimCallFire.
void PressContainer::PressFire() {
  if (anim) anim->SetBool(kFire, true);
}

void PressContainer::AnimCallFire() {
  // The upper bound is passed one higher so that the maximum can occur: Range(1, 4) gives 1, 2 or
  // 3 balls.
  const int n = world().random().Range(kMinBalls, kMaxBalls + 1);
  const eng::Vec3 at = firePos ? firePos->transform().position() : transform().position();
  for (int i = 0; i < n; ++i) {
    // An empty path and a failed spawn end in the same error, and the return gives up the rest of
    // the volley.
    eng::GameObject* o = ball.empty() ? nullptr : world().Service<eng::Pool>().Spawn(ball.path, at);
    if (!o) {
      eng::log::Error("{}: the press has no ball \"{}\"", Path(), ball.path);
      return;
    }
    // A reused ball still holds its last start time. Started at 10 s and reused at 30 s with an
    // aliveTime of 6, it would count as 20 s old and expire on its next update.
    if (auto* b = o->GetComponent<GearBall>()) b->Reinit();
    o->SetActive(true);
  }
}

void PressContainer::AnimCallFireOver() {
  if (anim) anim->SetBool(kFire, false);
}

// --- ball ------------------------------------------------------------------------------------

void GearBall::Describe(eng::Type<GearBall>& type) {
  type.Base<GamePause>()
      .Field("attackNum", &GearBall::attackNum)
      .Field("aliveTime", &GearBall::aliveTime)
      .Field("minPowerX", &GearBall::minPowerX)
      .Field("maxPowerX", &GearBall::maxPowerX);
}

// Restarts the lifetime and clears the expiry flag, which would otherwise keep OnUpdate from ever
// ending this use. `pushed_` is kept, because the push belongs to the object and not to the use.
void GearBall::Reinit() {
  startTime = world().time().time;
  isBobmed = false;
  body.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
}

void GearBall::OnStart() {
  // Once per ball object: one reused from the pool rolls on what its first push gave it.
  if (!body) body.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
  // The minus sign sends the ball left; with the defaults the impulse lies between 80 and 160.
  if (body && !pushed_) body->AddImpulse({-world().random().Range(minPowerX, maxPowerX), 0});
  pushed_ = true;
}

void GearBall::OnUpdate() {
  if (isBobmed || world().time().time - startTime <= aliveTime) return;
  isBobmed = true;
  if (body) body->SetVelocity({0, 0});
  Bobmed();
}

// Balls that did not come from the pool, such as one placed by hand, are destroyed instead of
// returned.
void GearBall::Bobmed() {
  eng::Pool& pool = world().Service<eng::Pool>();
  if (pool.IsSpawned(&gameObject()))
    pool.Despawn(&gameObject());
  else
    world().Destroy(&gameObject());
}

void GearBall::OnCollisionEnter(const eng::Collision& c) {
  if (!c.gameObject || !gameObject().activeSelf()) return;
  BasePlayer* hero = HeroOf(*c.gameObject);
  // A tagged object without a BasePlayer passes this test: the ball is removed but no damage is
  // dealt.
  if (!hero && !PlayerTagged(*c.gameObject)) return;  // walls and floors only bounce it
  // The ball is taken out of play before the damage, so whatever BeAttack sets off finds it
  // already given up.
  Bobmed();
  if (hero) hero->BeAttack(attackNum);
}

// --- control gear ----------------------------------------------------------------------------

void ControlContainer::Describe(eng::Type<ControlContainer>& type) {
  type.Base<GamePause>()
      .Field("leftControl", &ControlContainer::leftControl)
      .Field("rightControl", &ControlContainer::rightControl)
      .Field("alertTip", &ControlContainer::alertTip)
      .Field("leftPos", &ControlContainer::leftPos)
      .Field("rightPos", &ControlContainer::rightPos)
      .Action("ControlFire", &ControlContainer::ControlFire);
}

// The two drops are independent: a missing left weight is logged and the right one still falls.
void ControlContainer::ControlFire() {
  Drop(leftControl, leftPos);
  Drop(rightControl, rightPos);
}

void ControlContainer::Drop(const eng::TemplatePath& weight, eng::Vec3 at) {
  eng::Templates& templates = world().Service<eng::Templates>();
  eng::GameObject* o = weight.empty() ? nullptr : templates.Instantiate(weight.path, at, 0);
  if (!o) {
    eng::log::Error("{}: no weight \"{}\"", Path(), weight.path);
    return;
  }
  // Must come before InitData, which works out the landing x from the weight's position.
  o->transform().SetPosition(at);
  o->SetActive(true);
  eng::GameObject* marker = alertTip.empty() ? nullptr : templates.Instantiate(alertTip.path, at, 0);
  if (auto* gc = o->GetComponent<GearControl>()) gc->InitData(marker);
}

// --- weight ----------------------------------------------------------------------------------

void GearControl::Describe(eng::Type<GearControl>& type) {
  type.Base<GamePause>()
      .Field("upPosY", &GearControl::upPosY)
      .Field("downPosY", &GearControl::downPosY)
      .Field("attackNum", &GearControl::attackNum)
      .Field("upTime", &GearControl::upTime)
      .Field("downTime", &GearControl::downTime)
      .Field("downSp", &GearControl::downSp)
      .Field("bombEffect", &GearControl::bombEffect);
}

// Picks the landing x around the spawn x and moves the marker there, keeping the marker's own y. A
// spawn at x = 100 lands between 20 and 320. A null marker is allowed and the weight then falls
// unannounced.
void GearControl::InitData(eng::GameObject* alertTip) {
  const float x = transform().position().x;
  randPosX = world().random().Range(x - kLandLeft, x + kLandRight);
  placed_ = true;
  if (!alertTip) return;
  alertTip->transform().SetPosition(eng::Vec3(randPosX, alertTip->transform().position().y, 0));
  alertTip->SetActive(true);
}

void GearControl::OnStart() {
  // Without InitData the weight goes straight up and comes down at its own x.
  if (!placed_) randPosX = transform().position().x;
  world().scheduler().DelayedCall(*this, kRiseDelay, [this] { Rise(); });
}

// Moves sideways and up at once, so the weight is already above its landing x when Fall begins.
// The easing slows it towards the top.
void GearControl::Rise() {
  world()
      .scheduler()
      .Move(gameObject(), eng::Vec3(randPosX, upPosY, 0), upTime)
      .SetEase(eng::Ease::OutCirc)
      .SetTarget(&gameObject())
      .OnComplete([this] { Fall(); });
}

// Changes y only, which keeps the weight on the x the marker shows. An empty `downSp` leaves the
// picture as it was.
void GearControl::Fall() {
  if (auto* sprite = gameObject().GetComponentInChildren<eng::SpriteRenderer>(true); sprite && !downSp.empty())
    sprite->SetPicture(downSp.path);
  world()
      .scheduler()
      .MoveY(gameObject(), downPosY, downTime)
      .SetEase(eng::Ease::InQuart)
      .SetTarget(&gameObject())
      .OnComplete([this] { Land(); });
}

void GearControl::Land() {
  if (!bombEffect.empty()) {
    // The blast takes its height from `downPosY`, so it sits on the ground line whatever the
    // weight's last position was.
    const eng::Vec3 at(transform().position().x, downPosY, 0);
    if (eng::GameObject* blast = world().Service<eng::Templates>().Instantiate(bombEffect.path, at, 0)) {
      blast->transform().SetPosition(at);
      blast->SetActive(true);
    }
  }
  eng::log::Debug("碰到地面消失");
  world().Destroy(&gameObject());
}

// A hit neither stops nor removes the weight; its path runs on to Land.
void GearControl::OnTriggerEnter(eng::Collider& other) {
  BasePlayer* hero = HeroOf(other.gameObject());
  if (!hero) return;
  hero->BeAttack(attackNum);
  eng::log::Debug("碰到玩家攻击");
}

// --- blasts ----------------------------------------------------------------------------------

void ControlBombAnim::Describe(eng::Type<ControlBombAnim>& type) {
  type.Action("AnimCallOver", &ControlBombAnim::AnimCallOver);
}

void ControlBombAnim::AnimCallOver() { world().Destroy(&gameObject()); }

}  // namespace game

// The stone hazards and movers.
#include "mechanisms/hazards/stones.h"

#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "mechanisms/hazards/contact_damage.h"
#include "services/anim_flags.h"

#include <cmath>
#include <string_view>

namespace game {
namespace {

/// Calls `next` on `self` if it still exists: the tween chains' one way back into their owner.
template <class T>
std::function<void()> Then(T* self, void (T::*next)()) {
  // The tween may run on another object that outlives the owner, such as a block of the column, so
  // a bare `this` could be called after the owner is gone. The reference turns that late call into
  // nothing.
  return [ref = eng::Ref<T>(self), next] {
    if (ref) ((*ref).*next)();
  };
}

template <class T>
void Wait(T& self, double seconds, void (T::*next)()) {
  // The delay is registered on the component, while the moves are registered on game objects. Code
  // that stops a mover has to kill both targets.
  self.world().scheduler().DelayedCall(self, seconds, Then(&self, next));
}

void LocalY(eng::World& world, eng::GameObject& o, float y, double seconds, std::function<void()> done = {}) {
  eng::Tween t = world.scheduler().LocalMoveY(o, y, seconds).SetEase(eng::Ease::Linear);
  // Movers that only follow pass no callback, and their tween then ends without starting a further
  // step.
  if (done) t.OnComplete(std::move(done));
}

void Smash(eng::World& world, eng::GameObject& ball, const eng::TemplatePath& effect) {
  // An empty effect path switches the breaker off: the ball is not destroyed either.
  if (effect.empty() || !IsBigStoneBall(ball)) return;
  // The effect takes its place from the ball, so it is made before the ball is given up. If no
  // effect comes back, the ball is destroyed all the same.
  if (eng::GameObject* fx = world.Service<eng::Templates>().Instantiate(effect.path, ball.transform().position(), 0))
    fx->SetActive(true);
  world.Destroy(&ball);
}

}  // namespace

bool IsBigStoneBall(const eng::GameObject& object) {
  // `substr` cuts at the end of a shorter name instead of reading past it. "大石球(Clone)" is cut to
  // "大石球" and matches, while "大石" stays too short and does not.
  return std::string_view(object.name()).substr(0, std::string_view(kBigStoneBall).size()) == kBigStoneBall;
}

// --- pit, ball and rolling stone -------------------------------------------------------------

void GearDieTrap::Describe(eng::Type<GearDieTrap>& type) {
  type.Action("AttackPalyer", &GearDieTrap::AttackPalyer);
}

// Looks up through the parents, so a collider on a child of the hero still finds him. The tag is
// tested by the trigger and not here, so a call through the action hits whichever hero is found.
void GearDieTrap::AttackPalyer(eng::GameObject* go) {
  if (!go) return;
  if (auto* hero = go->GetComponentInParent<BasePlayer>()) hero->BeAttack(LethalAttack(*hero));
}

void GearDieTrap::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& object = other.gameObject();
  if (PlayerTagged(object)) AttackPalyer(&object);
  if (object.name() == kBigStoneBall) world().Destroy(&object);
}

void GearBallHit::Describe(eng::Type<GearBallHit>& type) { type.Field("attackNum", &GearBallHit::attackNum); }

void GearBallHit::OnCollisionEnter(const eng::Collision& collision) {
  if (collision.collider)
    if (BasePlayer* hero = HurtPlayerIn(*collision.collider, PlayerTag::Exact)) hero->BeAttack(attackNum);
}

void GearStone::Describe(eng::Type<GearStone>& type) {
  type.Field("attackNum", &GearStone::attackNum).Field("addForceX", &GearStone::addForceX);
}

// Looked up once; on an object without a body, OnUpdate has nothing to push.
void GearStone::OnStart() { rbody.Reset(gameObject().GetComponent<eng::Rigidbody2D>()); }

void GearStone::OnCollisionEnter(const eng::Collision& collision) {
  if (collision.collider)
    if (BasePlayer* hero = HurtPlayerIn(*collision.collider, PlayerTag::Exact)) hero->BeAttack(attackNum);
}

void GearStone::OnUpdate() {
  // Only horizontal speed counts, in either direction, so a stone falling straight down is pushed
  // too. At -99 it gets the impulse, at -100 it no longer does, because the comparison is strict.
  if (rbody && std::abs(rbody->velocity().x) < kMinSpeed) rbody->AddImpulse({-addForceX, 0});
}

// --- breakers and the dispenser --------------------------------------------------------------

void HitBroken::Describe(eng::Type<HitBroken>& type) { type.Field("brokenPs", &HitBroken::brokenPs); }

void HitBroken::OnTriggerEnter(eng::Collider& other) { Smash(world(), other.gameObject(), brokenPs); }

void GearStoneBrokenTrigger::Describe(eng::Type<GearStoneBrokenTrigger>& type) {
  type.Field("fireRate", &GearStoneBrokenTrigger::fireRate)
      .Field("startStonePos", &GearStoneBrokenTrigger::startStonePos)
      .Field("stone", &GearStoneBrokenTrigger::stone)
      .Field("brokenPs", &GearStoneBrokenTrigger::brokenPs)
      .Action("StartFireStone", &GearStoneBrokenTrigger::StartFireStone);
}

void GearStoneBrokenTrigger::OnStart() { startFire = world().time().time; }

void GearStoneBrokenTrigger::OnUpdate() {
  const double now = world().time().time;
  if (now - startFire <= fireRate) return;
  // The next wait runs from this frame, not from the moment the stone was due. With a `fireRate`
  // of 5, a stone released at 5.02 puts the next one after 10.02.
  startFire = now;
  StartFireStone();
}

void GearStoneBrokenTrigger::StartFireStone() {
  // Only the release is skipped here. OnUpdate has already restarted the clock, so the next try
  // comes a full `fireRate` later.
  if (stone.empty() || !startStonePos) return;
  eng::GameObject* copy =
      world().Service<eng::Templates>().Instantiate(stone.path, startStonePos->transform().position(), 0);
  // Named with the copy suffix, so only breakers know it for a ball.
  if (copy) copy->SetActive(true);
}

void GearStoneBrokenTrigger::OnTriggerEnter(eng::Collider& other) { Smash(world(), other.gameObject(), brokenPs); }

// --- telescoping column ----------------------------------------------------------------------

void GearTrapStone::Describe(eng::Type<GearTrapStone>& type) {
  type.Field("block0", &GearTrapStone::block0)
      .Field("block1", &GearTrapStone::block1)
      .Field("block2", &GearTrapStone::block2)
      .Field("block3", &GearTrapStone::block3)
      .Field("block4", &GearTrapStone::block4)
      .Field("moveInTime", &GearTrapStone::moveInTime)
      .Field("moveOutTime", &GearTrapStone::moveOutTime)
      .Field("safeDelayTime", &GearTrapStone::safeDelayTime)
      .Field("hurtDelayTime", &GearTrapStone::hurtDelayTime)
      .Action("MoveUp", &GearTrapStone::MoveUp)
      .Action("MoveDown", &GearTrapStone::MoveDown)
      .Action("DelaySafe", &GearTrapStone::DelaySafe)
      .Action("DelayHurt", &GearTrapStone::DelayHurt);
}

void GearTrapStone::OnStart() {
  // Two parallel lists in the same order, so that one loop can check each block and record its
  // position. Entry i of one must belong to entry i of the other.
  const eng::Ref<eng::GameObject>* blocks[] = {&block0, &block1, &block2, &block3, &block4};
  eng::Vec3* downs[] = {&block0DownPos, &block1DownPos, &block2DownPos, &block3DownPos, &block4DownPos};
  for (int i = 0; i < 5; ++i) {
    // Leaving here means MoveUp is never reached, so no tween starts and the cycle does not begin.
    if (!*blocks[i]) {
      eng::log::Error("{}: block{} is missing; the column stands still", Path(), i);
      return;
    }
    *downs[i] = (*blocks[i])->transform().localPosition();
  }
  // Comes after the loop because MoveBlocks needs `block0DownPos` and the positions of the other
  // four.
  MoveUp();
}

void GearTrapStone::MoveBlocks(bool in, float seconds) {
  // Each block travels a quarter less than the one below it, in a quarter less time.
  const eng::Ref<eng::GameObject>* blocks[] = {&block4, &block3, &block2, &block1};
  const eng::Vec3 downs[] = {block4DownPos, block3DownPos, block2DownPos, block1DownPos};
  // For evenly spaced blocks the shares give one common speed. With block0 at height 10, the
  // others at 8, 6, 4 and 2 and `seconds` at 4, block4 covers 8 units in 4 seconds and block1
  // covers 2 units in 1 second, both at 2 units per second.
  const float shares[] = {1, 0.75f, 0.5f, 0.25f};
  for (int i = 0; i < 4; ++i) {
    // A block can vanish in mid-cycle. Without block4 nothing moves and the cycle ends. Without a
    // higher one, block4 is already under way and still carries the cycle on.
    if (!*blocks[i]) return;
    // Going in, the four share one target, the height of block0, which itself never moves. These
    // are local heights, so the blocks meet only if their parents share the same frame.
    const float y = in ? block0DownPos.y : downs[i].y;
    std::function<void()> done;
    // block4 has the full share and arrives last, so its arrival stands for that of the whole
    // column. On any other block, the next step would begin while lower ones were still moving.
    if (i == 0) done = in ? Then(this, &GearTrapStone::DelaySafe) : Then(this, &GearTrapStone::DelayHurt);
    LocalY(world(), **blocks[i], y, seconds * shares[i], std::move(done));
  }
}

void GearTrapStone::MoveUp() { MoveBlocks(true, moveInTime); }
void GearTrapStone::MoveDown() { MoveBlocks(false, moveOutTime); }
// The safe time is the pause with the column drawn in, and the hurt time the pause with it
// extended.
void GearTrapStone::DelaySafe() { Wait(*this, safeDelayTime, &GearTrapStone::MoveDown); }
void GearTrapStone::DelayHurt() { Wait(*this, hurtDelayTime, &GearTrapStone::MoveUp); }

void GearTrapStone::OnDestroy() {
  eng::Scheduler& s = world().scheduler();
  s.KillTarget(&gameObject());
  // The moves run on the blocks, which are objects of their own and may outlive the column, so
  // each is killed under its own target.
  for (const eng::Ref<eng::GameObject>* b : {&block0, &block1, &block2, &block3, &block4})
    if (*b) s.KillTarget(b->get());
}

// --- ground stones and their controller ------------------------------------------------------

void GearTrapStoneGround::Describe(eng::Type<GearTrapStoneGround>& type) {
  type.Field("upPos", &GearTrapStoneGround::upPos)
      .Field("downPos", &GearTrapStoneGround::downPos)
      .Field("moveInTime", &GearTrapStoneGround::moveInTime)
      .Field("moveOutTime", &GearTrapStoneGround::moveOutTime)
      .Field("safeDelayTime", &GearTrapStoneGround::safeDelayTime)
      .Field("hurtDelayTime", &GearTrapStoneGround::hurtDelayTime)
      .Field("startDelayTime", &GearTrapStoneGround::startDelayTime)
      .Action("MoveDown", &GearTrapStoneGround::MoveDown)
      .Action("MoveUp", &GearTrapStoneGround::MoveUp)
      .Action("DelaySafe", &GearTrapStoneGround::DelaySafe)
      .Action("DelayHurt", &GearTrapStoneGround::DelayHurt);
}

void GearTrapStoneGround::OnStart() {
  // The place where the stone stands at start becomes its upper end, replacing any value set for
  // the field. `downPos` is left as set.
  upPos = transform().localPosition();
  Wait(*this, startDelayTime, &GearTrapStoneGround::MoveDown);
}

// Both ends are fixed heights rather than offsets, so repeated rounds do not drift. Only Y is
// used; the X and Z of `downPos` have no effect.
void GearTrapStoneGround::MoveDown() {
  LocalY(world(), gameObject(), downPos.y, moveInTime, Then(this, &GearTrapStoneGround::DelaySafe));
}
void GearTrapStoneGround::MoveUp() {
  LocalY(world(), gameObject(), upPos.y, moveOutTime, Then(this, &GearTrapStoneGround::DelayHurt));
}
void GearTrapStoneGround::DelaySafe() { Wait(*this, safeDelayTime, &GearTrapStoneGround::MoveUp); }
void GearTrapStoneGround::DelayHurt() { Wait(*this, hurtDelayTime, &GearTrapStoneGround::MoveDown); }

void GearTrapStoneGround::OnDisable() {
  // Covers the moves, including one that a GearContrHeadMove has running on this stone.
  world().scheduler().KillTarget(&gameObject());
  // Covers the pauses, which Wait registers on the component. Left alone, a pending one would
  // start a new move after the stone was disabled.
  world().scheduler().KillTarget(this);
}

void GearContrHeadMove::Describe(eng::Type<GearContrHeadMove>& type) {
  type.Field("headTrap1", &GearContrHeadMove::headTrap1)
      .Field("headTrap2", &GearContrHeadMove::headTrap2)
      .Field("headTrap3", &GearContrHeadMove::headTrap3)
      .Action("MoveStage3Over", &GearContrHeadMove::MoveStage3Over)
      .Action("MoveStage1Delay", &GearContrHeadMove::MoveStage1Delay)
      .Action("MoveStage1Over", &GearContrHeadMove::MoveStage1Over)
      .Action("MoveStage2", &GearContrHeadMove::MoveStage2)
      .Action("MoveStage2Delay", &GearContrHeadMove::MoveStage2Delay)
      .Action("MoveStage2Over", &GearContrHeadMove::MoveStage2Over)
      .Action("MoveStage3", &GearContrHeadMove::MoveStage3)
      .Action("MoveStage3Delay", &GearContrHeadMove::MoveStage3Delay);
}

void GearContrHeadMove::OnStart() {
  if (!headTrap1 || !headTrap2 || !headTrap3) {
    eng::log::Error("{}: a ground stone is missing; the three stand still", Path());
    return;
  }
  // The end of stage 3 is also the start of stage 1, so entering here begins the round with stone
  // 2 rising.
  MoveStage3Over();
}

void GearContrHeadMove::Stage(bool down1, bool down2, bool down3, void (GearContrHeadMove::*next)()) {
  // A stone lost since the last stage ends the cycle here, before any of the three is moved.
  if (!headTrap1 || !headTrap2 || !headTrap3) return;
  const GearTrapStoneGround* stones[] = {headTrap1.get(), headTrap2.get(), headTrap3.get()};
  const bool downs[] = {down1, down2, down3};
  for (int i = 0; i < 3; ++i) {
    const GearTrapStoneGround& s = *stones[i];
    // Ends and times belong to the stones and are read again at each stage, so a change to a
    // stone's fields takes effect from the next stage on.
    const float y = downs[i] ? s.downPos.y : s.upPos.y;
    const float seconds = downs[i] ? s.moveInTime : s.moveOutTime;
    // Stone 1 is the clock of every stage, even when it is already down: in stage 2 its tween
    // covers no distance but still lasts its `moveInTime`. The other two may arrive earlier or
    // later without shifting the stages.
    LocalY(world(), s.gameObject(), y, seconds, i == 0 ? Then(this, next) : std::function<void()>());
  }
}

void GearContrHeadMove::After(double seconds, void (GearContrHeadMove::*next)()) { Wait(*this, seconds, next); }

// Stage 1: stone 2 rises; then stone 1's safe time and its move-in time.
void GearContrHeadMove::MoveStage3Over() { Stage(true, false, true, &GearContrHeadMove::MoveStage1Delay); }
void GearContrHeadMove::MoveStage1Delay() { After(headTrap1->safeDelayTime, &GearContrHeadMove::MoveStage1Over); }
void GearContrHeadMove::MoveStage1Over() { After(headTrap1->moveInTime, &GearContrHeadMove::MoveStage2); }
// Stage 2: stone 3 rises; then stone 1's safe time twice.
void GearContrHeadMove::MoveStage2() { Stage(true, true, false, &GearContrHeadMove::MoveStage2Delay); }
void GearContrHeadMove::MoveStage2Delay() { After(headTrap1->safeDelayTime, &GearContrHeadMove::MoveStage2Over); }
void GearContrHeadMove::MoveStage2Over() { After(headTrap1->safeDelayTime, &GearContrHeadMove::MoveStage3); }
// Stage 3: stone 1 rises; then stone 1's hurt time.
void GearContrHeadMove::MoveStage3() { Stage(false, true, true, &GearContrHeadMove::MoveStage3Delay); }
// Closes the round. If stone 1 has a move-in and a move-out time of 1, a safe time of 2 and a hurt
// time of 3, the stages last 1 + 2 + 1, 1 + 2 + 2 and 1 + 3 seconds, 13 in all.
void GearContrHeadMove::MoveStage3Delay() { After(headTrap1->hurtDelayTime, &GearContrHeadMove::MoveStage3Over); }

// --- crusher ---------------------------------------------------------------------------------

void GearSpanwer::Describe(eng::Type<GearSpanwer>& type) {
  type.Field("upPos", &GearSpanwer::upPos)
      .Field("downPos", &GearSpanwer::downPos)
      .Field("moveTime", &GearSpanwer::moveTime)
      .Field("upDelayTime", &GearSpanwer::upDelayTime)
      .Field("downDelayTime", &GearSpanwer::downDelayTime)
      .Field("attackNum", &GearSpanwer::attackNum)
      .Field("blet", &GearSpanwer::blet)
      .Action("MoveUp", &GearSpanwer::MoveUp)
      .Action("MoveDown", &GearSpanwer::MoveDown)
      .Action("DelayUp", &GearSpanwer::DelayUp)
      .Action("DelayDown", &GearSpanwer::DelayDown);
}

void GearSpanwer::OnStart() { MoveUp(); }

void GearSpanwer::Moving(bool on) {
  // The animator is optional; without one the crusher travels just the same.
  if (auto* anim = gameObject().GetComponent<eng::Animator>()) anim->SetBool(kIsMove, on);
}

void GearSpanwer::Travel(const eng::Ref<eng::GameObject>& to, float stretch, void (GearSpanwer::*next)()) {
  // Checked before Moving, so a crusher with no place to go does not start its moving animation.
  if (!to) {
    eng::log::Error("{}: an end of the crusher's travel is missing; it stops", Path());
    return;
  }
  Moving(true);
  // Same duration and same easing as the travel below, so the part keeps pace with the crusher.
  // Half-way down, starting from 0, its scale is 0.785. Changing the easing of one alone would
  // pull them apart.
  if (blet) world().scheduler().ScaleY(*blet, stretch, moveTime).SetEase(eng::Ease::Linear);
  world()
      .scheduler()
      .Move(gameObject(), to->transform().position(), moveTime)
      .SetEase(eng::Ease::Linear)
      .OnComplete(Then(this, next));
}

void GearSpanwer::MoveUp() { Travel(upPos, 0, &GearSpanwer::DelayUp); }
void GearSpanwer::MoveDown() { Travel(downPos, kStretchedScale, &GearSpanwer::DelayDown); }
void GearSpanwer::DelayUp() {
  // The animation rests during the pause, and Travel switches it on again for the way down.
  Moving(false);
  Wait(*this, upDelayTime, &GearSpanwer::MoveDown);
}
void GearSpanwer::DelayDown() {
  Moving(false);
  Wait(*this, downDelayTime, &GearSpanwer::MoveUp);
}

// Triggers and solid collisions both end up here, so the crusher hits the same way with either
// kind of collider. No timer is involved: a hero who stays in contact is not hit again until a new
// contact begins.
void GearSpanwer::Hit(eng::GameObject& other) {
  if (PlayerTagged(other, PlayerTag::Exact)) AttackPalyer(&other, static_cast<float>(attackNum));
}
void GearSpanwer::OnTriggerEnter(eng::Collider& other) { Hit(other.gameObject()); }
void GearSpanwer::OnCollisionEnter(const eng::Collision& collision) {
  if (collision.collider) Hit(collision.collider->gameObject());
}

// --- sliding stone ---------------------------------------------------------------------------

void GearMoveStone::Describe(eng::Type<GearMoveStone>& type) {
  type.Field("outX", &GearMoveStone::outX)
      .Field("inX", &GearMoveStone::inX)
      .Field("moveOutTime", &GearMoveStone::moveOutTime)
      .Field("moveInTime", &GearMoveStone::moveInTime)
      .Field("outDelayTime", &GearMoveStone::outDelayTime)
      .Field("inDelayTime", &GearMoveStone::inDelayTime)
      .Field("startDelayTime", &GearMoveStone::startDelayTime)
      .Action("MoveOut", &GearMoveStone::MoveOut)
      .Action("OutDealyTime", &GearMoveStone::OutDealyTime)
      .Action("MoveIn", &GearMoveStone::MoveIn)
      .Action("InDelayTime", &GearMoveStone::InDelayTime);
}

void GearMoveStone::OnStart() { Wait(*this, startDelayTime, &GearMoveStone::MoveOut); }

// `outX` and `inX` are places on the parent's X axis, not distances. A stone starting at 0 with
// `outX` 3 and `inX` 1 slides to 3, then goes between 1 and 3 and never returns to 0.
void GearMoveStone::MoveOut() {
  world().scheduler().LocalMoveX(gameObject(), outX, moveOutTime).SetEase(eng::Ease::Linear).OnComplete(
      Then(this, &GearMoveStone::OutDealyTime));
}
void GearMoveStone::OutDealyTime() { Wait(*this, outDelayTime, &GearMoveStone::MoveIn); }
void GearMoveStone::MoveIn() {
  world().scheduler().LocalMoveX(gameObject(), inX, moveInTime).SetEase(eng::Ease::Linear).OnComplete(
      Then(this, &GearMoveStone::InDelayTime));
}
void GearMoveStone::InDelayTime() { Wait(*this, inDelayTime, &GearMoveStone::MoveOut); }

void GearMoveStone::OnDisable() {
  // The slide runs on the game object and the pause on the component, so both targets are killed
  // to stop the cycle at whichever step it is.
  world().scheduler().KillTarget(&gameObject());
  world().scheduler().KillTarget(this);
}

// --- landing mark ----------------------------------------------------------------------------

void StoneTargeFlag::Describe(eng::Type<StoneTargeFlag>& type) {
  type.Action("CallChanel", &StoneTargeFlag::CallChanel).Action("RecyleObj", &StoneTargeFlag::RecyleObj);
}

void StoneTargeFlag::OnStart() {
  // If OnSpawn came first, the blink is already running, and a second Begin would kill it and
  // start it over.
  if (!begun_) Begin();
}

// Does not ask `begun_`: a mark taken out again has to blink whatever an earlier use left behind.
void StoneTargeFlag::OnSpawn() { Begin(); }

void StoneTargeFlag::Begin() {
  begun_ = true;
  sp.Reset(gameObject().GetComponent<eng::SpriteRenderer>());
  // A mark back from the pool was left faded out, with its last blink's tweens perhaps unfinished.
  world().scheduler().KillTarget(&gameObject());
  // Alpha takes its starting value from the sprite, so full sight has to be restored before the
  // blink begins.
  if (sp) sp->color.a = 1;
  Alpha(0, kBlinkSeconds, true);
}

void StoneTargeFlag::Alpha(float to, double seconds, bool blink) {
  if (!sp) return;
  eng::Ref<eng::SpriteRenderer> renderer = sp;
  eng::Tween t = world().scheduler().Value(
      sp->color.a, to, seconds,
      [renderer](float a) {
        if (renderer) renderer->color.a = a;
      },
      &gameObject());
  t.SetEase(eng::Ease::Linear);
  // Two ping-pong loops are one way out and one way back: alpha goes from 1 to 0 in 0.1 seconds
  // and is back at 1 after 0.2. The fade that follows then starts from full sight.
  if (blink) t.SetLoops(2, eng::LoopType::PingPong).OnComplete(Then(this, &StoneTargeFlag::CallChanel));
}

void StoneTargeFlag::CallChanel() {
  Alpha(0, kFadeSeconds, false);
  // Fade and wait start together and last equally long, so the wait stands in for a callback on
  // the fade. The mark is given back 0.2 + 0.3 = 0.5 seconds after it began.
  Wait(*this, kFadeSeconds, &StoneTargeFlag::RecyleObj);
}

void StoneTargeFlag::RecyleObj() { world().Service<eng::Pool>().Despawn(&gameObject()); }

}  // namespace game

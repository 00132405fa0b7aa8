// The flyers' shared hunt: the area, the head, cruise and dash, stings, hits and death.
#include "enemies/flyers/guard_flyer.h"

#include "enemies/flyers/flight.h"
#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "player/base_player.h"
#include "player/player_controller.h"
#include "services/sound_manager.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Gives the flyers one hunt, built from virtual hooks that subclasses replace. Each update tests
// the area between two points, then either heads for the home marker or hands over to ChaseStep,
// which chooses between cruise, dash and sting by the distance to the hero's head. curMoveSpeed
// carries the ramp across cruise, dash and flight home. Hits pass through Hurt to Die, which
// returns the flyer to the pool; OnSpawn then starts its next life through Reinit.
constexpr float kSpeedSpread = 25;  ///< Units/s either way of moveSpeed.
constexpr float kClipSpeedLeast = 0.7f, kClipSpeedMost = 1.1f;
constexpr float kRampPerFrame = 1;  ///< Units/s the cruise gains each frame, up to twice moveSpeed.
constexpr float kRampCeiling = 2;
}  // namespace

void GuardFlyer::Describe(eng::Type<GuardFlyer>& type) {
  type.Implements<IEnemy>();
  type.Base<GamePause>()
      .Field("hp", &GuardFlyer::hp)
      .Field("curHp", &GuardFlyer::curHp)
      .Field("attackNum", &GuardFlyer::attackNum)
      .Field("attackRate", &GuardFlyer::attackRate)
      .Field("moveSpeed", &GuardFlyer::moveSpeed)
      .Field("fastMoveSpeed", &GuardFlyer::fastMoveSpeed)
      .Field("hateDis", &GuardFlyer::hateDis)
      .Field("is_follwer_palyer", &GuardFlyer::is_follwer_palyer)
      .Field("flyPointA", &GuardFlyer::flyPointA)
      .Field("flyPointB", &GuardFlyer::flyPointB)
      .Field("bloodPs", &GuardFlyer::bloodPs)
      .Field("dieEffectPs", &GuardFlyer::dieEffectPs)
      .Field("aliveSound", &GuardFlyer::aliveSound)
      .Action("Attack", &GuardFlyer::Attack)
      .Action("Recyle", &GuardFlyer::Recyle);
}

double GuardFlyer::now() const { return world().time().time; }

void GuardFlyer::MakeHomeHere() {
  // Home: a marker under the flyer's parent where the flyer is now.
  if (!birthPos) birthPos.Reset(world().CreateObject(gameObject().name() + " home", gameObject().parent()));
  const eng::Vec3 at = transform().localPosition();
  birthPos->transform().SetLocalPosition(eng::Vec3(at.x, at.y, 0));
}

void GuardFlyer::OnStart() {
  MakeHomeHere();
  animator_.Reset(gameObject().GetComponent<eng::Animator>());
  for (eng::SpriteRenderer* s : gameObject().GetComponentsInChildren<eng::SpriteRenderer>(true)) sprites_.emplace_back(s);
  auto& random = world().random();
  if (animator_) animator_->speed = random.Range(kClipSpeedLeast, kClipSpeedMost);
  // Done once per object: OnSpawn does not come back here, so the spread does not pile up over
  // lives. A moveSpeed of 60 becomes 35 to 85.
  moveSpeed = random.Range(moveSpeed - kSpeedSpread, moveSpeed + kSpeedSpread);
  curMoveSpeed = moveSpeed;
  RestingStart();
}

void GuardFlyer::OnSpawn() {
  // The first spawn is followed by OnStart. A later one is a new life where the flyer is sent:
  // without it the flyer would come back as it died, at 0 health, ignoring hits, with its home
  // where it lived before (or none, for the bat).
  if (!started()) return;
  Reinit();
  MakeHomeHere();
  RestingStart();
}

void GuardFlyer::CheckInFlyArea() {
  // Without both corners the flag keeps its value, so a flyer whose is_follwer_palyer field was
  // set to true hunts with no area at all.
  if (!flyPointA || !flyPointB) return;
  // A flyer carried by a tween (a boss's swoop) ignores the hero meanwhile.
  if (world().scheduler().IsTweening(&gameObject())) {
    is_follwer_palyer = false;
    return;
  }
  const eng::Vec3 a = flyPointA->transform().position(), b = flyPointB->transform().position();
  is_follwer_palyer =
      eng::Physics2D::Of(world()).OverlapArea({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({"player"})) != nullptr;
}

bool GuardFlyer::FindPlayer() {
  if (!player) player.Reset(world().FindObjectOfType<BasePlayer>());
  return static_cast<bool>(player);
}

// Needs a found player, so call FindPlayer first. Without a controller or a head, the hero's own
// position is used.
eng::Vec2 GuardFlyer::HeadPosition() const {
  const auto* controller = player->gameObject().GetComponent<PlayerController>();
  const eng::GameObject* head = controller ? controller->Head().get() : nullptr;
  const eng::Vec3 p = head ? head->transform().position() : player->transform().position();
  return {p.x, p.y};
}

void GuardFlyer::OnUpdate() {
  CheckInFlyArea();
  if (!is_follwer_palyer) {
    if (AtHome())
      HomeLook();
    else
      FlyHome();
    FlyLook();
    if (birthPos) FacePoint(birthPos->transform().position().x);
    return;
  }
  // The hero is wanted but does not exist: the flyer holds its place and does not travel home.
  if (!FindPlayer()) {
    if (AtHome()) HomeLook();
    FlyLook();
    if (birthPos) FacePoint(birthPos->transform().position().x);
    return;
  }
  ChaseStep();
}

// isCanBeAttack remembers a sting. With hateDis 100 the flyer cruises at 120 and dashes at 80;
// once it has stung, it only cruises at 80, until a distance of 100 or more clears the flag and
// allows the next dash.
void GuardFlyer::ChaseStep() {
  const eng::Vec3 here = transform().position();
  const eng::Vec2 head = HeadPosition();
  const float d = std::hypot(head.x - here.x, head.y - here.y);
  if (d >= hateDis) {
    isCanBeAttack = false;
    FlyLook();
    Cruise();
  } else if (d < kStingReach) {
    if (!Sting()) return;
  } else {
    FlyLook();
    if (isCanBeAttack)
      Cruise();
    else
      Dash();
  }
  FacePoint(player->transform().position().x);
}

bool GuardFlyer::Sting() {
  StingStep();
  // Set even when StingStep was still waiting out attackRate, so merely getting this close ends
  // the dash.
  isCanBeAttack = true;
  return true;
}

void GuardFlyer::FlyLook() {
  if (animator_) animator_->SetBool("is_fly", true);
}

void GuardFlyer::HomeLook() { SetTint({1, 1, 1, 0.4f}); }

void GuardFlyer::StingStep() {
  if (animator_) animator_->SetBool("is_fly", false);
  if (now() - startAttackTime <= attackRate) return;
  startAttackTime = now();
  Attack();
}

void GuardFlyer::Attack() {
  if (player) player->BeAttack(attackNum);
}

void GuardFlyer::Cruise() {
  SetTint(eng::Color::White());
  // The gain is per call, not per second: from 60 the speed reaches its ceiling of 120 after 60
  // frames of chasing. The test comes before the step, so a fractional speed can end less than 1
  // above the ceiling.
  if (curMoveSpeed < kRampCeiling * moveSpeed) curMoveSpeed += kRampPerFrame;
  StepToward(HeadPosition(), curMoveSpeed);
}

void GuardFlyer::Dash() {
  if (curMoveSpeed < kRampCeiling * moveSpeed) {
    curMoveSpeed += kRampPerFrame;
    // Dash climbs the same ramp and takes its speed from it: at moveSpeed 60 and curMoveSpeed 90,
    // the next dash frame flies at 91. At the ceiling, fastMoveSpeed stays as last set.
    fastMoveSpeed = curMoveSpeed;
  }
  StepToward(HeadPosition(), fastMoveSpeed);
}

void GuardFlyer::FlyHome() {
  // Drops a ramped speed back at once, say 110 to 60, so the next chase climbs again.
  curMoveSpeed = std::min(curMoveSpeed, moveSpeed);
  const eng::Vec3 home = birthPos->transform().position();
  StepToward({home.x, home.y}, curMoveSpeed);
}

bool GuardFlyer::AtHome() const {
  // No marker counts as being home, which keeps FlyHome from reading an empty birthPos.
  if (!birthPos) return true;
  const eng::Vec3 a = transform().position(), b = birthPos->transform().position();
  return std::hypot(a.x - b.x, a.y - b.y) < kHomeReach;
}

void GuardFlyer::StepToward(eng::Vec2 goal, float speed) {
  // The namespace is needed: inside the class the plain name finds this member and hides the free
  // function.
  game::StepToward(transform(), goal, speed, world().time().deltaTime);
}

void GuardFlyer::FacePoint(float x) { FaceToward(transform(), x); }

void GuardFlyer::SetTint(eng::Color c) {
  for (auto& s : sprites_)
    if (s) s->color = c;
}

void GuardFlyer::RaiseOnly(std::initializer_list<const char*> flags, const char* chosen) {
  if (!animator_) return;
  // Flags are compared by text, so equal literals from different files match. Null lowers them all
  // and must be tested first, since a string_view cannot be compared with a null pointer.
  for (const char* f : flags) animator_->SetBool(f, chosen != nullptr && std::string_view(f) == chosen);
}

eng::GameObject* GuardFlyer::Fresh(const eng::TemplatePath& what) {
  if (what.empty()) return nullptr;
  const eng::Vec3 p = transform().position();
  return world().Service<eng::Templates>().Instantiate(what.path, eng::Vec3(p.x, p.y, 0), 0);
}

void GuardFlyer::BeAttack(float attNum, eng::Vec2, float, int) { Hurt(attNum, true); }
void GuardFlyer::BeBomb(float attNum) { Hurt(attNum, false); }

// pooledBlood also tells the kind of hit: true for a blow, which kills through Die at once, false
// for a bomb, which goes through BombedToDeath so that a subclass can play a clip first.
void GuardFlyer::Hurt(float attNum, bool pooledBlood) {
  if (startDie) return;  // dying already: no second effect, no second despawn
  curHp -= attNum;
  if (pooledBlood) {
    const eng::Vec3 p = transform().position();
    if (!bloodPs.empty()) world().Service<eng::Pool>().Spawn(bloodPs.path, eng::Vec3(p.x, p.y, 0));
  } else {
    Fresh(bloodPs);
  }
  if (curHp > 0) return;
  startDie = true;
  if (pooledBlood)
    Die(0);
  else
    BombedToDeath();
}

void GuardFlyer::Die(int) {
  // A separate flag from startDie, which Hurt has already raised by the time it calls Die.
  if (gone_) return;
  gone_ = true;
  startDie = true;
  Fresh(dieEffectPs);
  world().Service<eng::Pool>().Despawn(&gameObject());
}

void GuardFlyer::Reinit() {
  curHp = hp;
  // Both flags must fall together: startDie would make Hurt ignore every hit, and gone_ would make
  // Die return without despawning.
  startDie = false;
  gone_ = false;
  isCanBeAttack = false;
  if (auto* c = gameObject().GetComponent<eng::Collider>()) c->SetEnabled(true);
  if (aliveSound) PlaySoundEffect(*aliveSound);
}

// Destroys the object outright, unlike Die, so it does not come back through OnSpawn.
void GuardFlyer::Recyle() { world().Destroy(&gameObject()); }

}  // namespace game

// The hero's commands, motion, landing, ladders, water, sand, idling, hurt flash and death.
#include "player/player_controller.h"

#include "player/aim/pc_controller.h"
#include "player/pet/pet_control_switch.h"
#include "services/config_manager.h"

#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "player/base_player.h"
#include "player/i_player_die_layer.h"
#include "player/effects/change_bar.h"
#include "player/guns/base_gun.h"
#include "player/player_anim_controller.h"
#include "services/event_service.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"

#include <cmath>

namespace game {

namespace {
// Turns command strings from the event bus into the hero's speed, facing, body state and
// animation. ControllPlayerAction filters a command; Walk, Move_Stop, Player_Jump and others act
// on it, guided by shared flags such as is_jump, is_fly, is_roll, is_attack and is_bobm. On the
// ground and in the air they set curSpeed and moveVector, which OnUpdate applies through Move. On
// ladders, in water and in sand the body is made kinematic and its position is stepped directly,
// so leaving them has to make it dynamic again. OnCollisionEnter ends a jump, and Be_die ends the
// hero.
constexpr std::string_view kPlayerLayer = "player";
constexpr std::string_view kGroundLayer = "ground";
constexpr std::string_view kEffectLayer = "effect";
constexpr std::string_view kEnemyLayer = "enemy";
constexpr eng::Color kHurtTint{1, 0, 0, 1};
}  // namespace

// The routine is registered under the same string that Be_hurtAnim uses to stop and start it, so a
// rename has to touch both places. gameOverLayer is marked Required because Be_die has nothing to
// show without it.
void PlayerController::Describe(eng::Type<PlayerController>& type) {
  type.Implements<IPlayerBuilder>();
  type.Base<GamePause>()
      .Field("head", &PlayerController::head)
      .Field("headSp", &PlayerController::headSp)
      .Field("playerLight", &PlayerController::playerLight)
      .Field("gun", &PlayerController::gun)
      .Field("wapon", &PlayerController::wapon)
      .Field("jump_pos", &PlayerController::jump_pos)
      .Field("jumpEffectPoolname", &PlayerController::jumpEffectPoolname)
      .Field("hurtEffect", &PlayerController::hurtEffect)
      .Field("bobm_pos", &PlayerController::bobm_pos)
      .Field("sp1", &PlayerController::sp1)
      .Required("gameOverLayer", &PlayerController::gameOverLayer)
      .Field("jumpPower", &PlayerController::jumpPower)
      .Field("curWaponId", &PlayerController::curWaponId)
      .Enum("curWaponType", &PlayerController::curWaponType,
            {{"BigGun", CurWaponType::BigGun}, {"SmallGun", CurWaponType::SmallGun},
             {"StellWapn", CurWaponType::StellWapn}})
      .Field("showNoChangeControl", &PlayerController::showNoChangeControl)
      .Field("beControl", &PlayerController::beControl)
      .Field("wapons", &PlayerController::wapons)
      .Field("bigGun", &PlayerController::bigGun)
      .Field("smallGun", &PlayerController::smallGun)
      .Field("stellWapon", &PlayerController::stellWapon)
      .Field("objBobm", &PlayerController::objBobm)
      .Field("objFlashBomb", &PlayerController::objFlashBomb)
      .Field("objBurnBomb", &PlayerController::objBurnBomb)
      .Field("objBigBomb", &PlayerController::objBigBomb)
      .Field("changeBar", &PlayerController::changeBar)
      .Field("pointA", &PlayerController::pointA)
      .Field("pointB", &PlayerController::pointB)
      .Field("colorType", &PlayerController::colorType)
      .Action("ControllPlayerAction", &PlayerController::ControllPlayerAction)
      .Action("MoveOutWater", &PlayerController::MoveOutWater)
      .Action("MoveOutSand", &PlayerController::MoveOutSand)
      .Action("MoveOutLadder", &PlayerController::MoveOutLadder)
      .Action("MoveOutFromLadderUp", &PlayerController::MoveOutFromLadderUp)
      .Action("RunToStation", &PlayerController::RunToStation)
      .Action("JumpOver", &PlayerController::JumpOver)
      .Action("ShowPetDog", &PlayerController::ShowPetDog)
      .Action("RollOver", &PlayerController::RollOver)
      .Action("ShowAnimIdelOver", &PlayerController::ShowAnimIdelOver)
      .Action("DieAnimOver", &PlayerController::DieAnimOver)
      .Action("DropGun", &PlayerController::DropGun)
      .Action("OnResumeGame", &PlayerController::OnResumeGame)
      .Action("Player_StopFire", &PlayerController::Player_StopFire)
      .Action("Player_Attack", &PlayerController::Player_Attack)
      .Action("ChangeBulletAnimOver", &PlayerController::ChangeBulletAnimOver)
      .Action("SetCurGun", &PlayerController::SetCurGun)
      .Action("SetArrawColor", &PlayerController::SetArrawColor)
      .Action("AnimCallAttack", &PlayerController::AnimCallAttack)
      .Action("AttackOver", &PlayerController::AttackOver)
      .Action("ThrowBomb", &PlayerController::ThrowBomb)
      .Action("ThrowOver", &PlayerController::ThrowOver)
      .Routine("BeAttackEffect", &PlayerController::BeAttackEffect);
}

// --- life ------------------------------------------------------------------------------------

void PlayerController::OnCreate() {
  // Walk uses rbody, basePlayer and animController without a null check, so the object must carry
  // all three. pcController and petSwitch are optional and tested before use.
  rbody.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
  basePlayer.Reset(gameObject().GetComponent<BasePlayer>());
  animController.Reset(gameObject().GetComponent<PlayerAnimController>());
  pcController.Reset(gameObject().GetComponent<PCController>());
  petSwitch.Reset(gameObject().GetComponent<PetControlSwitch>());
  if (hurtEffect) hurtEffect->SetActive(false);
  // Bombs leave from his hand and shells fall past him: effects never push the hero.
  eng::Physics2D::Of(world()).IgnoreLayerCollision(kPlayerLayer, kEffectLayer, true);
  auto& memery = MemeryManager::Instance().memeryData;
  // A player record that already exists keeps its other values; only the two power numbers are
  // reset to jumpPower.
  if (!memery.player) memery.player.emplace();
  memery.player->power = jumpPower;
  memery.player->curPower = jumpPower;
}

void PlayerController::OnEnable() { SubscribeEvent(); }
void PlayerController::OnDisable() { UnSubscribeEvent(); }
// The collision rule belongs to the world's physics, not to the hero, so one destroyed during the
// station run has to restore it or it would outlast him.
void PlayerController::OnDestroy() {
  if (isRunStation) SetEnemiesBlock(true);
}

void PlayerController::SetEnemiesBlock(bool block) {
  eng::Physics2D::Of(world()).IgnoreLayerCollision(kPlayerLayer, kEnemyLayer, !block);
}

void PlayerController::SubscribeEvent() {
  auto& bus = EventService::Instance();
  bus.GetEvent<ControlPlayerEvent>().Subscribe(this, &PlayerController::ControllPlayerAction);
  bus.GetEvent<EscapeHoleEvent>().Subscribe(this, &PlayerController::RunToStation);
}

void PlayerController::UnSubscribeEvent() {
  auto& bus = EventService::Instance();
  bus.GetEvent<ControlPlayerEvent>().UnSubscribe(this, &PlayerController::ControllPlayerAction);
  bus.GetEvent<EscapeHoleEvent>().UnSubscribe(this, &PlayerController::RunToStation);
}

void PlayerController::OnResumeGame() {
  GamePause::OnResumeGame();
  if (animController) animController->Remuse();
}

// --- commands --------------------------------------------------------------------------------

void PlayerController::ControllPlayerAction(const std::string& arg) {
  using E = ControlPlayerEvent;
  // Commands that arrive during a pause are dropped, not queued.
  if (paused) return;
  // Has to come before the isRunStation test below, which would otherwise swallow the command that
  // ends the run.
  if (arg == E::PlayerAlive && isRunStation) {
    isRunStation = false;
    SetEnemiesBlock(true);
  }
  if (arg == E::ChangeControl) {
    if (showNoChangeControl) return;
    // The switch to the pet dog and back enters here when the dog exists.
  }
  // While he is not the one being steered, whatever the command says becomes a stop, so he comes
  // to rest and idles instead of copying the moves.
  if (!beControl) {
    Move_Stop();
    return;
  }
  // During the station run OnUpdate does the walking, so commands must not interfere with it.
  if (isRunStation || isFrozen) return;

  if (arg == E::MoveLeft) Move_Left();
  else if (arg == E::MoveRight) Move_Right();
  else if (arg == E::MoveUp) MoveUp();
  else if (arg == E::MoveDown) MoveDown();
  else if (arg == E::MoveOutLeftLadder) MoveOutLeftLadder();
  else if (arg == E::MoveOutRightLader) MoveOutRightLadder();
  else if (arg == E::Stop) Move_Stop();
  else if (arg == E::Jump) Player_Jump();
  else if (arg == E::RecoverHp) RecoverHp();
  else if (arg == E::Fire) Player_Fire();
  else if (arg == E::Bobm) Player_Bobm();
  else if (arg == E::ChangeGun) ChangeGun();
  else if (arg == E::ChangeBullet) Player_ChangeBullet();
  // "SitDown" is the dog's.
}

void PlayerController::RecoverHp() {
  if (basePlayer) basePlayer->RecoverHp();
}

// Direction is -1 for left and 1 for right. Water and sand step the position here and return; a
// ladder or a roll ignores the call; otherwise only speed and direction are stored, and Move turns
// them into velocity.
void PlayerController::Walk(int direction) {
  // Unscaled time keeps the step independent of slow motion: a real frame of 0.02 s swims a
  // fiftieth of kSwimSpeed at a time scale of 1 or 0.3 alike.
  const float dt = static_cast<float>(world().time().unscaledDeltaTime);
  eng::Transform& t = transform();
  if (inWater) {
    // Each edge flag blocks its own side only, so he can still swim away from the edge.
    if ((direction < 0 && inWaterLeft) || (direction > 0 && inWaterRight)) return;
    moveVector = direction;
    ApplyFacing();
    // A kinematic body ignores gravity, and clearing the velocity keeps an earlier fall or walk
    // from adding to the step.
    rbody->SetIsKinematic(true);
    rbody->SetVelocity({0, 0});
    // The step uses direction and not moveVector, which ApplyFacing may just have replaced with
    // the side of the mouse aim. He can thus swim left while looking right.
    t.SetPosition(t.position() + eng::Vec3(kSwimSpeed * dt * direction, 0, 0));
    basePlayer->curSpeed = 0;
    SetHeadAndGun(false);
    animController->Swim();
    return;
  }
  if (inSand) {
    moveVector = direction;
    ApplyFacing();
    rbody->SetIsKinematic(true);
    rbody->SetVelocity({0, 0});
    // As dt ignores the time scale, slow motion has to be answered with a speed of its own.
    const float speed = world().timeScale() < 1 ? kSlowMotionWadeSpeed : kWadeSpeed;
    t.SetPosition(t.position() + eng::Vec3(speed * dt * direction, 0, 0));
    // Move still runs in sand, so a leftover curSpeed would push the body on top of this step.
    basePlayer->curSpeed = 0;
    SetHeadAndGun(GunInHand() && !is_bobm);
    animController->Move(curWaponId);
    // Ends the rest, so the next stop starts a new wait and draws a new idle variant.
    isStand = false;
    return;
  }
  if (inLabber || is_roll) return;
  cur_direction = direction < 0 ? "left" : "right";
  moveVector = direction;
  // An attack on the ground pins him, but one begun in a jump lets him drift on. A throw pins him
  // until is_fly is set, so also during the take-off part of a jump.
  const bool held = (is_attack && !is_jump) || (is_bobm && !is_fly);
  basePlayer->curSpeed = held ? 0 : basePlayer->moveSpeed;
  if (is_jump || is_roll || is_attack || is_bobm) return;  // Their clips go on.
  if (inPushArea) {
    animController->Push(curWaponId);
    SetHeadAndGun(false);
    return;
  }
  ShowHeadAndGunByWeapon();
  animController->Move(curWaponId);
  isStand = false;
}

// Water and ladders have resting poses of their own and return first. On land the speed is
// dropped, and the clip changes only if no jump, roll, attack or throw is running.
void PlayerController::Move_Stop() {
  if (inWater) {
    rbody->SetIsKinematic(true);
    SetHeadAndGun(false);
    animController->SwimStop();
    return;
  }
  if (inLabber) {
    SetHeadAndGun(false);
    animController->ClimbStop();
    return;
  }
  // A frame without direction in the air allows the landing roll.
  canRoll = is_fly;
  // Must stay above the next line: a roll keeps its boosted speed even when the direction key is
  // let go.
  if (is_roll) return;
  basePlayer->curSpeed = 0;
  if (is_attack || is_roll || is_fly || is_bobm || is_jump) return;
  // Only an exact zero counts as rest. Sliding or falling takes the path below, which ends the
  // rest and so restarts the wait.
  if (rbody->velocity() == eng::Vec2(0, 0)) {
    const double now = world().time().time;
    if (!isStand) {
      isStand = true;
      // Drawn once when the rest begins and then kept, so each later frame asks for the same
      // variant.
      idelNum = world().random().Range(kFirstIdle, kLastIdle + 1);
      startStandTime = now;
      animController->Stop(curWaponId);
      ShowHeadAndGunByWeapon();
    } else if (now - startStandTime > kIdleAfter) {
      animController->IdelStop(idelNum);
      // IdelStop plays the variant with weapon id 0, so the separate head and gun objects must not
      // be drawn over it.
      SetHeadAndGun(false);
    } else {
      ShowHeadAndGunByWeapon();
    }
    return;
  }
  isStand = false;
  ShowHeadAndGunByWeapon();
  if (inPushArea) {
    SetHeadAndGun(false);
    animController->Push(curWaponId);
  } else {
    animController->Stop(curWaponId);
  }
}

// The first press lifts off and the second, in the air, is the double jump. From the ground
// jumpNum goes 0, 1, 2; a third press matches neither branch and only cancels the landing roll.
void PlayerController::Player_Jump() {
  if (isFrozen || inLabber || inWater || inSand || is_roll || is_attack || is_bobm) return;
  if (!is_jump) {
    is_jump = true;
    ++jumpNum;
    // The vertical speed is set, not added, so the jump is equally strong whatever he was doing
    // before. Move rewrites the horizontal part with the signed speed.
    rbody->SetVelocity({basePlayer->curSpeed, basePlayer->jumpHeiht});
    if (GunInHand()) SetHeadAndGun(true);
    animController->Jump(curWaponId);
    isStand = false;
    return;
  }
  if (jumpNum == 1) {
    jumpNum = 2;
    // Replacing the velocity also cancels a fall, so the second jump rises even late in the arc,
    // though weaker by kDoubleJumpLoss.
    rbody->SetVelocity({basePlayer->curSpeed, basePlayer->jumpHeiht - kDoubleJumpLoss});
    animController->Jump(curWaponId);
  }
  // A jump press in the air takes the landing roll away until Move_Stop runs in flight and grants
  // it again.
  canRoll = false;
  if (GunInHand()) SetHeadAndGun(true);
}

// Moves from take-off to flight. A call that comes after he has landed is dropped, because is_fly
// set on the ground would keep Move_Stop away from its resting branch.
void PlayerController::JumpOver() {
  if (!is_jump) return;
  is_fly = true;
  animController->Fly(curWaponId);
}

// Walk and Move_Stop leave curSpeed alone during a roll, so the boost lasts until the first of
// them runs after is_roll is cleared here.
void PlayerController::RollOver() {
  ShowHeadAndGunByWeapon();
  if (basePlayer->curSpeed != 0) animController->Move(curWaponId);
  else animController->Stop(curWaponId);
  is_roll = false;
  is_jump = false;
}

void PlayerController::ShowAnimIdelOver() { isStand = false; }

void PlayerController::OnCollisionEnter(const eng::Collision& collision) {
  eng::GameObject* other = collision.gameObject;
  if (!other || !(other->CompareTag("ground") || other->CompareTag("boss"))) return;
  const float myY = transform().position().y;
  const float otherY = other->transform().position().y;
  // Compares object positions, not contact points. With him at y 100, a floor at 40 is below and a
  // wall at 160 is not; the wall gives no landing effect, no roll and no new double jump, yet
  // still clears the air flags at the end.
  const bool below = otherY < myY;
  if (below) jumpNum = 0;
  // RollOver closes the roll, so further contacts must not replace its clip.
  if (is_roll) return;
  if (!is_attack && !is_bobm) {
    if (!jumpEffectPoolname.empty() && below) {
      const eng::Vec3 at = jump_pos ? jump_pos->transform().position() : transform().position();
      world().Service<eng::Pool>().Spawn(jumpEffectPoolname, at);
    }
    // Without speed he simply stands. If he moves but JumpOver has not run yet, no clip is chosen
    // here and the next Walk picks one.
    if (basePlayer->curSpeed == 0) {
      animController->Stop(curWaponId);
    } else if (is_fly) {
      // With mouse aim, a landing against the aim direction never rolls.
      if (MouseAims() && !((cur_direction == "left" && !pcController->direction) ||
                           (cur_direction == "right" && pcController->direction)))
        canRoll = false;
      if (isFrozen) canRoll = false;
      // Move_Stop grants canRoll in flight but also zeroes curSpeed, so a roll takes a jump, a
      // released key, a renewed press and then a landing.
      if (myY > otherY && canRoll) {
        is_roll = true;
        SetHeadAndGun(false);
        // Walk returns early during the roll, so this speed holds to its end.
        basePlayer->curSpeed = basePlayer->moveSpeed + kRollBoost;
        animController->Roll(curWaponId);
      }
    }
  }
  is_jump = false;
  is_fly = false;
}

// --- ladders, water, sand --------------------------------------------------------------------

void PlayerController::MoveUp() {
  if (is_roll || playerStaus != 1) return;
  // At the top a further step up becomes a hop off the ladder. If he was not climbing, the hop
  // method returns and nothing happens.
  if (inLabberTop) {
    MoveOutFromLadderUp();
    return;
  }
  Climb(1);
}

void PlayerController::MoveDown() {
  if (is_roll || playerStaus != 1 || inLabberDown) return;
  Climb(-1);
}

// Each call is one step, and the first one also puts him on the ladder.
void PlayerController::Climb(int direction) {
  const float dt = static_cast<float>(world().time().unscaledDeltaTime);
  rbody->SetIsKinematic(true);
  rbody->SetVelocity({0, 0});
  transform().SetPosition(transform().position() + eng::Vec3(0, kClimbSpeed * dt * direction, 0));
  basePlayer->curSpeed = 0;
  basePlayer->curSpeedY = basePlayer->moveSpeedY * direction;
  SetHeadAndGun(false);
  animController->ClimbMove();
  // From here Move leaves the velocity alone and Walk ignores sideways commands until a leaving
  // method clears this.
  inLabber = true;
}

void PlayerController::LeaveLadderSideways() {
  if (playerStaus != 1 || !inLabber) return;
  inLabber = false;
  rbody->SetIsKinematic(false);
  ShowHeadAndGunByWeapon();
  // Climb does not clear these, so flags from a jump onto the ladder could still be set and would
  // block the walking and resting clips.
  is_jump = is_bobm = is_fly = is_roll = false;
  animController->Stop(curWaponId);
  canRoll = false;
}

void PlayerController::MoveOutFromLadderUp() {
  if (playerStaus != 1 || !inLabber) return;
  inLabber = false;
  rbody->SetIsKinematic(false);
  ShowHeadAndGunByWeapon();
  // The body is dynamic again by now, so the velocity takes hold. Climb left curSpeed at 0, so the
  // hop goes straight up.
  rbody->SetVelocity({basePlayer->curSpeed, basePlayer->jumpHeiht * kLadderHopFactor});
  animController->Stop(curWaponId);
  canRoll = false;
}

// Resets the ladder state whether or not he climbed. The clip changes only if he did, so walking
// past a ladder does not interrupt his walk.
void PlayerController::MoveOutLadder() {
  playerStaus = 0;
  rbody->SetIsKinematic(false);
  if (inLabber) {
    inLabber = false;
    ShowHeadAndGunByWeapon();
    animController->Stop(curWaponId);
  }
  inLabberMiddle = inLabberTop = inLabberDown = inLabberRandom = false;
}

void PlayerController::MoveOutWater() {
  // Ladder, water and sand share this one state, and leaving each of them sets it to 0.
  playerStaus = 0;
  rbody->SetIsKinematic(false);
  if (inWater) {
    inWater = false;
    ShowHeadAndGunByWeapon();
    animController->Stop(curWaponId);
  }
}

void PlayerController::MoveOutSand() {
  playerStaus = 0;
  rbody->SetIsKinematic(false);
  if (inSand) {  // The quicksand clears inSand itself.
    isStand = false;
    ShowHeadAndGunByWeapon();
    animController->Stop(curWaponId);
  }
}

void PlayerController::RunToStation() {
  isRunStation = true;
  // The run takes no commands, so an enemy standing in the way would hold him there for good:
  // he passes through them until the next scene starts.
  SetEnemiesBlock(false);
  // The run may begin during a pause. The manager can be missing, and then only the flag and the
  // collision rule are set.
  if (auto* manager = GameManager::Instance()) manager->ResumeGame();
}

// True when the ground's position is higher than his and he moves right at more than half his
// walking speed. With moveSpeed 200, an x velocity of 120 passes, while 100 and -120 do not.
bool PlayerController::CheckOnGroundTop(eng::GameObject& ground) const {
  return ground.transform().position().y > transform().position().y &&
         rbody->velocity().x > basePlayer->moveSpeed * 0.5f;
}

// --- the frame -------------------------------------------------------------------------------

void PlayerController::SetOneWayFloors(bool solid) {
  eng::Physics2D::Of(world()).IgnoreLayerCollision(kPlayerLayer, kGroundLayer, !solid);
}

void PlayerController::OnUpdate() {
  const eng::Vec2 v = rbody->velocity();
  if (isFrozen) {
    // Only the sideways motion stops; keeping y lets a hero frozen in mid-air come down, and the
    // floors are made solid to catch him.
    rbody->SetVelocity({0, v.y});
    SetOneWayFloors(true);
    return;
  }
  // Rising faster than the threshold lets him pass through floors from underneath; at or below it
  // they carry him.
  SetOneWayFloors(v.y <= kOneWayRiseSpeed);
  // Tested before the pause, so the station run goes on even while paused is set.
  if (isRunStation) {
    Move_Right();
  } else if (paused) {
    // A pause drops the running action altogether, so he stands when the game resumes. Zeroing y
    // as well holds him in the air.
    is_attack = is_jump = is_bobm = is_fly = is_roll = false;
    basePlayer->curSpeed = 0;
    ShowHeadAndGunByWeapon();
    rbody->SetVelocity({0, 0});
    animController->Stop(curWaponId);
    return;
  }
  // The target is searched anew each frame, so the gun does not keep aiming at an enemy the search
  // no longer returns.
  if (curWaponId > kNoWeaponId)
    if (BaseGun* gun = CurGun()) gun->curObj.Reset(SearchEnemys());
  Move();
}

void PlayerController::Move() {
  if (inLabber || inWater) return;
  const eng::Vec2 v = rbody->velocity();
  // Has to come before ApplyFacing, which with mouse aim overwrites moveVector. A slowVelocity of
  // 0.5, speed 200 and direction -1 give -100; y is kept for jumps and gravity.
  rbody->SetVelocity({basePlayer->slowVelocity * basePlayer->curSpeed * moveVector, v.y});
  // On the desktop with mouse aim the facing follows the mouse instead (hooks in here).
  ApplyFacing();
}

// True also guarantees that pcController is set, which the callers rely on when they read its
// direction.
bool PlayerController::MouseAims() const {
  const ConfigManager* config = ConfigManager::Existing();
  return pcController && config && config->isPc && !config->isAutoAim;
}

void PlayerController::ShowPetDog() {
  if (petSwitch) petSwitch->ShowPetDog();
}

void PlayerController::SetFrozen(bool frozen) {
  isFrozen = frozen;
  if (pcController) pcController->isFrozen = frozen;
}

void PlayerController::ApplyFacing() {
  if (MouseAims()) {
    moveVector = pcController->direction ? 1 : -1;  // the aim decides which way he looks
  }
  eng::Vec3 s = transform().localScale();
  // Taking the absolute value first keeps repeated calls from flipping him back: a scale of 2
  // becomes -2 for right and 2 for left. moveVector must not be 0 here, or he would be flattened
  // to nothing.
  s.x = -static_cast<float>(moveVector) * std::fabs(s.x);  // The rig is drawn facing left.
  transform().SetLocalScale(s);
}

// Head and gun are separate objects, shown together and only with a gun in hand.
void PlayerController::ShowHeadAndGunByWeapon() { SetHeadAndGun(GunInHand()); }

void PlayerController::SetHeadAndGun(bool shown) {
  if (head) head->SetActive(shown);
  if (gun) gun->SetActive(shown);
}

// --- hurt and death --------------------------------------------------------------------------

void PlayerController::Tint(eng::Color color) {
  if (sp1)
    for (auto* part : sp1->GetComponentsInChildren<eng::SpriteRenderer>(true)) part->color = color;
  if (head && headSp) headSp->color = color;
  if (curWapon)
    if (auto* sprite = curWapon->GetComponent<eng::SpriteRenderer>()) sprite->color = color;
}

// Stopping the earlier flash gives a second hit its full time; otherwise the first routine would
// turn him white too soon.
void PlayerController::Be_hurtAnim() {
  StopRoutine("BeAttackEffect");
  StartRoutine(BeAttackEffect(), "BeAttackEffect");
}

eng::Routine PlayerController::BeAttackEffect() {
  Tint(kHurtTint);
  if (hurtEffect) hurtEffect->SetActive(true);
  co_await eng::Seconds(kHurtFlashSeconds);
  Tint(eng::Color::White());
  // Makes the next stop choose the standing clip afresh.
  isStand = false;
}

void PlayerController::Be_die() {
  // A second deadly hit before the object is gone must not open a second game-over layer.
  if (dying_) return;
  dying_ = true;
  if (basePlayer) basePlayer->curSpeed = 0;
  UnSubscribeEvent();
  if (GunInHand()) SetHeadAndGun(false);
  // With the colliders off a dynamic body would fall through the floor, so it is made kinematic
  // first.
  rbody->SetIsKinematic(true);
  for (auto* collider : gameObject().GetComponents<eng::Collider>()) collider->SetEnabled(false);
  animController->Stop(0);
  // Without the layer a dead hero simply vanishes and the game is stuck: a fault of the template.
  if (gameOverLayer.empty()) eng::log::Error("{}: died with no game-over layer to show", Path());
  if (!gameOverLayer.empty()) {
    if (eng::GameObject* layer = world().Service<eng::Templates>().Instantiate(gameOverLayer.path)) {
      auto* dieLayer = layer->GetComponentInChildren<IPlayerDieLayer>(true);
      eng::Camera* camera = eng::Camera::main();
      // Without a camera the layer is still shown, but the image of the fallen hero is not placed.
      if (dieLayer && camera) {
        const eng::View view = camera->view();
        const eng::Vec2 screen = view.WorldToScreen(eng::Vec2(transform().position()));
        // Mirrored when he faces right, like the rig itself.
        const float sx = moveVector >= 1 ? -kDieImageScale : kDieImageScale;
        // The vertical axis is turned over for the layer: in a window 1080 high, a screen y of 300
        // becomes 780.
        dieLayer->PlacePlayerDieImg(eng::Vec3(screen.x, view.windowHeight - screen.y, 0),
                                    eng::Vec3(sx, kDieImageScale, 1));
      }
    }
  }
  // Comes last, because the placement above still reads his position and facing.
  world().Destroy(&gameObject());
}

void PlayerController::DieAnimOver() { world().Destroy(&gameObject()); }

}  // namespace game

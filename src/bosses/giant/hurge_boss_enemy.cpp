// The giant's choice of attack, its stamp, quake and stones, its hits and its death.
#include "bosses/giant/hurge_boss_enemy.h"

#include "bosses/boss_fingh_record.h"
#include "bosses/boss_hp_bar.h"
#include "bosses/level_calls.h"
#include "engine/animation/animator.h"
#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "enemies/spawners/pos_spawner.h"
#include "mechanisms/hazards/contact_damage.h"
#include "mechanisms/hazards/fans.h"
#include "mechanisms/hazards/spikes.h"
#include "mechanisms/lifts/gear_lift_exit.h"
#include "player/base_player.h"
#include "services/anim_flags.h"
#include "services/game_manager.h"
#include "services/happenings.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "services/sound_manager.h"
#include "world/camera/camera_shake.h"

#include <cmath>

namespace game {

// The strings are the names by which scene data and clip events reach these members. "Bosshp"
// fills the plain sceneBosshp_, which OnStart then copies into the two guarded counters.
void HurgeBossEnemy::Describe(eng::Type<HurgeBossEnemy>& type) {
  type.Base<BaseEnemy>()
      .Field("hurtEffectPs", &HurgeBossEnemy::hurtEffectPs)
      .Field("quakeRate", &HurgeBossEnemy::quakeRate)
      .Field("stampRate", &HurgeBossEnemy::stampRate)
      .Field("minStampPosA", &HurgeBossEnemy::minStampPosA)
      .Field("maxStampPosB", &HurgeBossEnemy::maxStampPosB)
      .Field("smoke", &HurgeBossEnemy::smoke)
      .Field("smokeStartPos", &HurgeBossEnemy::smokeStartPos)
      .Field("keyBox", &HurgeBossEnemy::keyBox)
      .Field("stoneObje", &HurgeBossEnemy::stoneObje)
      .Field("minStoneNum", &HurgeBossEnemy::minStoneNum)
      .Field("maxStoneNum", &HurgeBossEnemy::maxStoneNum)
      .Field("stoneFlag", &HurgeBossEnemy::stoneFlag)
      .Field("bossBar", &HurgeBossEnemy::bossBar)
      .Field("attacking", &HurgeBossEnemy::attacking)
      .Field("Bosshp", &HurgeBossEnemy::sceneBosshp_)
      .Action("Anim_Call_Attack", &HurgeBossEnemy::Anim_Call_Attack)
      .Action("Anim_Call_Quake", &HurgeBossEnemy::Anim_Call_Quake)
      .Action("Anim_Call_Stamp", &HurgeBossEnemy::Anim_Call_Stamp)
      .Action("AnimCallDieEffect", &HurgeBossEnemy::AnimCallDieEffect)
      .Action("AnimCallDieOver", &HurgeBossEnemy::AnimCallDieOver)
      .Action("CallDie", &HurgeBossEnemy::CallDie)
      .Action("CallResumeTime", &HurgeBossEnemy::CallResumeTime)
      .Action("ShowResult", &HurgeBossEnemy::ShowResult)
      .Routine("DropStone", &HurgeBossEnemy::DropStone);
}

void HurgeBossEnemy::OnStart() {
  Reinit();
  Bosshp_.Set(sceneBosshp_);
  Bosscurhp_.Set(sceneBosshp_);
  if (eng::GameObject* bar = world().Service<eng::Templates>().Instantiate(bossBar.path)) {
    bosshpBar = bar->GetComponent<BossHpBar>();
    if (bosshpBar) {
      bosshpBar->Init(static_cast<float>(Bosshp()), static_cast<float>(Bosshp()));
      bar->SetActive(true);
      bosshpBar->UpdateHPBar(static_cast<float>(Bosshp()));
    }
  } else {
    eng::log::Error("{}: the giant has no health bar \"{}\"", Path(), bossBar.path);
  }
  const double now = world().time().time;
  // All three clocks start now, so each attack waits out its full rate first; left at 0 they could
  // all be due at once in a level already running for a while.
  startAttackTime = startQukeTime = startStampTime = now;
}

void HurgeBossEnemy::Reinit() {
  BaseEnemy::Reinit();
  if (eng::Animator* a = animator()) a->speed = 1;
  SetPose(Pose::Move);
}

// Writes all five flags on each call, so the one pose passed in is true and the pose before it is
// cleared.
void HurgeBossEnemy::SetPose(Pose pose) {
  eng::Animator* a = animator();
  if (!a) return;
  a->SetBool(kIsMove, pose == Pose::Move);
  a->SetBool("is_attack", pose == Pose::Attack);
  a->SetBool("is_stop", pose == Pose::Stop);
  a->SetBool("is_quake", pose == Pose::Quake);
  a->SetBool("is_stamp", pose == Pose::Stamp);
}

// The checks run in order of weight: pause, death, a running attack clip, wandering, and only then
// the base class's chase.
void HurgeBossEnemy::OnUpdate() {
  if (paused) {
    StopMoving();
    return;
  }
  // Catches a death that no hit has started yet, such as a last BeAttack with a pVector of 0 or a
  // health set to 0 by SetBosscurhp. startDie keeps it to one start.
  if (Bosscurhp() <= 0) {
    if (!startDie) Anim_Die(0);
    return;
  }
  // Asks for the clip being played, not the pose flags: while one of the three clips runs the
  // giant stands still and no new attack can be chosen over it.
  if (eng::Animator* a = animator(); a && (a->IsInState("attack") || a->IsInState("quake") || a->IsInState("stamp"))) {
    StopMoving();
    return;
  }
  if (is_radomMove) {
    AttackPlayer();
    RandomMove();
    return;
  }
  BaseEnemy::OnUpdate();
}

// The two markers are opposite corners of the area. With either one unset the answer is no, so the
// giant never stamps.
bool HurgeBossEnemy::InStampArea() {
  if (!minStampPosA || !maxStampPosB) return false;
  const eng::Vec3 a = minStampPosA->transform().position(), b = maxStampPosB->transform().position();
  return eng::Physics2D::Of(world()).OverlapArea({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({"player"})) != nullptr;
}

// The clock restarts as the stamp begins, so stampRate is counted from start to start and includes
// the clip's own length.
void HurgeBossEnemy::Stamp() {
  curMoveSpeed = 0;
  startStampTime = world().time().time;
  SetPose(Pose::Stamp);
}

// With isCanBeAttack set, a due strike goes before a due stamp and there is no quake; otherwise a
// due quake goes before a stamp, and with neither due the giant walks. The comparisons are strict:
// with a quakeRate of 10 and the last quake at 5, time 15 is still too early.
void HurgeBossEnemy::AttackPlayer() {
  if (!attacking) return;
  const double now = world().time().time;
  if (isCanBeAttack) {
    if (now - startAttackTime > attackRate) {
      startAttackTime = now;
      SetPose(Pose::Attack);
    } else if (now - startStampTime > stampRate && InStampArea()) {
      Stamp();
    }
    return;
  }
  if (now - startQukeTime > quakeRate) {
    curMoveSpeed = 0;
    startQukeTime = now;
    SetPose(Pose::Quake);
  } else if (now - startStampTime > stampRate && InStampArea()) {
    Stamp();
  } else {
    // Gives back the walking speed that a stamp or quake had set to 0.
    curMoveSpeed = moveSpeed;
  }
}

// The search box is lopsided: hatedDis to both sides, but 20 down and 280 up. A giant at y 100
// finds the hero between 80 and 380. Null means nobody is inside.
eng::GameObject* HurgeBossEnemy::SearchPlayer() {
  const eng::Vec3 p = transform().position();
  eng::Collider* c = eng::Physics2D::Of(world()).OverlapArea({p.x - hatedDis, p.y - kSearchBelow}, {p.x + hatedDis, p.y + kSearchAbove},
                                                             eng::Layers::Mask({"player"}));
  return c ? &c->gameObject() : nullptr;
}

// The walking pose returns only with a speed above 0, so a giant halted for a stamp or quake keeps
// that pose.
void HurgeBossEnemy::Move() {
  BaseEnemy::Move();
  if (curMoveSpeed > 0) SetPose(Pose::Move);
}

// Wandering ends when the hero enters the search box: clearing is_radomMove makes OnUpdate use the
// base class's update from the next frame on.
void HurgeBossEnemy::RandomMove() {
  if (Bosscurhp() <= 0) {
    if (!startDie) Anim_Die(0);
    return;
  }
  curMoveSpeed = moveSpeed;
  if (SearchPlayer()) {
    is_radomMove = false;
    Move();
  }
}

// The reach is tested at the clip's event, not when the strike was chosen, so a hero who has left
// by then is missed.
void HurgeBossEnemy::Anim_Call_Attack() {
  if (CheckHitGameObj()) Attack();
  SetPose(Pose::Stop);
}

// The shower is a routine of its own: it goes on dropping stones while the giant already walks
// again. AttackPlayer had set the speed to 0 for the clip, so it is restored here.
void HurgeBossEnemy::Anim_Call_Quake() {
  if (auto* shake = world().FindObjectOfType<CameraShake>()) shake->ShakeEarth();
  StartRoutine(DropStone(), "DropStone");
  SetPose(Pose::Stop);
  curMoveSpeed = moveSpeed;
}

// Makes and places the whole line of puffs hidden, then lets ShowSmokeEffect uncover them one by
// one, so the line stays put even if the giant moves on. From a start x of 100 with moveVector 1
// they stand at 100, 122, 144 and so on to 254.
void HurgeBossEnemy::Anim_Call_Stamp() {
  std::vector<eng::Ref<eng::GameObject>> smokes;
  eng::Templates& templates = world().Service<eng::Templates>();
  const eng::Vec3 start = smokeStartPos ? smokeStartPos->transform().position() : transform().position();
  for (int i = 0; i < kSmokePuffs; ++i) {
    eng::GameObject* puff = templates.Instantiate(smoke.path);
    if (!puff) {
      eng::log::Error("{}: no smoke \"{}\" for the stamp", Path(), smoke.path);
      // The puffs made before the failure are still shown.
      break;
    }
    puff->SetActive(false);
    // A negative x scale mirrors the puff for a stamp to the left; the other axes get the same
    // size.
    if (moveVector < 0) puff->transform().SetLocalScale(eng::Vec3(-kSmokeMirroredScale, kSmokeMirroredScale, kSmokeMirroredScale));
    puff->transform().SetPosition(i == 0 ? start : eng::Vec3(start.x + static_cast<float>(moveVector) * kSmokeStep * static_cast<float>(i), start.y, 0));
    smokes.emplace_back(puff);
  }
  StartRoutine(ShowSmokeEffect(std::move(smokes)), "ShowSmokeEffect");
  SetPose(Pose::Stop);
  curMoveSpeed = moveSpeed;
}

// Takes the list by value because the routine outlives the call that built it; a reference to that
// local list would dangle after the first wait. A puff that has gone by its turn is skipped, but
// its 0.2 s still pass. The eighth appears 1.4 s after the first.
eng::Routine HurgeBossEnemy::ShowSmokeEffect(std::vector<eng::Ref<eng::GameObject>> smokes) {
  for (eng::Ref<eng::GameObject>& puff : smokes) {
    if (puff) puff->SetActive(true);
    co_await eng::Seconds(kSmokeGapSeconds);
  }
}

// Drops the stones one at a time with a random wait after each. The upper bound is excluded, so 3
// and 6 give 3, 4 or 5 stones.
eng::Routine HurgeBossEnemy::DropStone() {
  eng::Random& random = world().random();
  const int n = random.Range(minStoneNum, maxStoneNum);
  // Holds the number drawn, even if a missing stone template ends the shower early.
  lastStones_ = n;
  auto* hero = world().FindObjectOfType<BasePlayer>();
  eng::Pool& pool = world().Service<eng::Pool>();
  for (int k = 0; k < n; ++k) {
    const double delay = random.Range(static_cast<float>(kStoneGapMin), static_cast<float>(kStoneGapMax));
    eng::GameObject* marker = pool.Spawn(stoneFlag.path);
    eng::GameObject* stone = world().Service<eng::Templates>().Instantiate(stoneObje.path);
    if (!stone) {
      eng::log::Error("{}: no stone \"{}\" for the quake", Path(), stoneObje.path);
      co_return;
    }
    eng::Vec3 at;
    // The first stone is aimed along its tilt. At 30° it drifts about 0.577 units right for each
    // unit it falls, so over the 130 units above the hero it moves 75 right, which the start 75 to
    // his left makes up for.
    if (k == 0 && hero) {
      const eng::Vec3 h = hero->transform().position();
      at = eng::Vec3(h.x + kStoneFirstDx, h.y + kStoneFirstDy, 0);
    } else {
      // The other stones, and the first when there is no hero, start above the view, up to 220
      // units either side of its middle. Without a main camera the giant's own position serves as
      // the middle.
      eng::Camera* camera = eng::Camera::main();
      const eng::Vec3 c = camera ? camera->transform().position() : transform().position();
      at = eng::Vec3(random.Range(c.x - kStoneSpreadX, c.x + kStoneSpreadX), c.y + kStoneAboveCamera, 0);
    }
    stone->transform().SetPosition(at);
    stone->SetActive(true);
    // The tilt must be set before the cast below, which reads the stone's up axis to follow its
    // path.
    stone->transform().SetLocalRotation(kStoneTilt);
    const eng::Vec2 from(at.x, at.y);
    const eng::Vec2 to = from - stone->transform().up() * kStoneCastLength;
    const eng::RaycastHit2D hit = eng::Physics2D::Of(world()).Linecast(from, to, eng::Layers::Mask({"rock"}));
    // The marker moves to the landing point only if the cast meets the object on which the stone
    // bursts; for other rock it stays where the pool put it.
    if (marker && hit.collider && hit.collider->gameObject().name() == kGroundStone)
      marker->transform().SetPosition(eng::Vec3(hit.point, 0));
    co_await eng::Seconds(delay);
  }
}

// Takes the giant out of play while its death runs. Both BeAttack and BeBomb call it once the
// health has run out.
void HurgeBossEnemy::StopAtDeath() {
  if (eng::Rigidbody2D* b = body()) {
    b->SetVelocity({0, 0});
    // With its collider switched off below, the body would otherwise sink through the floor.
    b->gravityScale = 0;
  }
  curMoveSpeed = 0;
  // Brings an overshoot back to 0: 30 health less a hit of 50 would leave -20.
  Bosscurhp_.Set(0);
  if (auto* c = gameObject().GetComponent<eng::Collider>()) c->SetEnabled(false);
}

// The cast drops the fraction, so a hit of 12.9 takes 12 and one below 1 takes nothing. Once the
// health is at 0, further hits only hold the giant still.
void HurgeBossEnemy::BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int pVector) {
  if (Bosscurhp() <= 0) {
    curMoveSpeed = 0;
    return;
  }
  Bosscurhp_.Set(Bosscurhp() - static_cast<int>(attNum));
  if (eng::GameObject* blood = SpawnEffect(bloodPs, hitPoint))
    blood->transform().SetLocalScale(scaleX > 0 ? eng::Vec3(1, 1, 1) : eng::Vec3(scaleX, scaleX, 1));
  SpawnEffect(hurtEffectPs, hitPoint);
  if (Bosscurhp() <= 0) {
    StopAtDeath();
    // A swing, a hand bomb or burning ground: the next frame starts the death.
    if (pVector != 0) {
      startDie = true;
      Anim_Die(pVector);
    }
  }
  // Comes after StopAtDeath, so the bar gets 0 and not a negative value at the last hit.
  if (bosshpBar) bosshpBar->UpdateHPBar(static_cast<float>(Bosscurhp()));
  if (gameObject().activeInHierarchy()) StartHitFlash();
}

// A bomb brings no hit point, so the blood appears at the giant's own position. A fatal bomb
// starts the death in this same call instead of leaving it to the next frame.
void HurgeBossEnemy::BeBomb(float attNum) {
  if (Bosscurhp() <= 0) {
    curMoveSpeed = 0;
    return;
  }
  Bosscurhp_.Set(Bosscurhp() - static_cast<int>(attNum));
  const eng::Vec3 p = transform().position();
  SpawnEffect(bloodPs, {p.x, p.y});
  if (Bosscurhp() <= 0) {
    StopAtDeath();
    Anim_Die(0);
  }
}

// Starts the slow motion and sets the order of the death: the fall at kDieClipDelay, then normal
// speed at kResumeDelay. Its argument is ignored. The calls hold a Ref, so they do nothing if the
// giant has gone by then.
void HurgeBossEnemy::Anim_Die(int) {
  // OnUpdate finds the health at 0 on every later frame and would start the death again without
  // this.
  startDie = true;
  world().SetTimeScale(kDeathTimeScale);
  const eng::Ref<HurgeBossEnemy> self(this);
  world().scheduler().DelayedCall(*this, kDieClipDelay, [self] {
    if (self) self->CallDie();
  });
  world().scheduler().DelayedCall(*this, kResumeDelay, [self] {
    if (self) self->CallResumeTime();
  });
  StopTheStation();
}

void HurgeBossEnemy::StopTheStation() {
  for (PosSpawner* spawner : world().FindObjectsOfType<PosSpawner>()) world().Destroy(&spawner->gameObject());
  // The giant is a BaseEnemy too, but its own health is Bosscurhp_, which is already 0 by now.
  for (BaseEnemy* enemy : world().FindObjectsOfType<BaseEnemy>()) enemy->curHp = 0;
  for (GearBossFan* fan : world().FindObjectsOfType<GearBossFan>()) {
    // The routines end first, so none of them can carry on after StopAttack.
    fan->StopAllRoutines();
    fan->StopAttack();
  }
  for (GearStickHead* head : world().FindObjectsOfType<GearStickHead>()) head->gameObject().SetActive(false);
  // The blades stay in view; only their collider is switched off.
  for (Fanvane* blade : world().FindObjectsOfType<Fanvane>())
    if (auto* c = blade->gameObject().GetComponent<eng::Collider>()) c->SetEnabled(false);
}

// Plays the fall directly instead of through a flag. The rest of the death hangs on this clip's
// events, which call AnimCallDieEffect and AnimCallDieOver.
void HurgeBossEnemy::CallDie() {
  eng::Animator* a = animator();
  if (!a) return;
  // No pose may lead out of the fall.
  for (const char* flag : {kIsMove, "is_attack", "is_stop", "is_quake", "is_stamp"}) a->SetBool(flag, false);
  a->Play("die");
}

void HurgeBossEnemy::CallResumeTime() { world().SetTimeScale(1); }

void HurgeBossEnemy::AnimCallDieEffect() {
  SpawnEffect(deathEffect(), position2());
}

// Ends the death at the clip's event: frees the key box, opens the lift, reports the defeat in
// story mode, and leaves the giant lying for kRemoveDelay before it is removed and the fight
// closes.
void HurgeBossEnemy::AnimCallDieOver() {
  if (eng::Animator* a = animator()) a->SetEnabled(false);
  if (keyBox) {
    keyBox->SetActive(true);
    // The box is a child of the giant and would be destroyed with it if it were not detached
    // first.
    keyBox->transform().SetParent(nullptr, true);
    // Set after the detaching, since without a parent local scale and rotation are those of the
    // world.
    keyBox->transform().SetLocalScale(eng::Vec3(1, 1, 1));
    // The fall turns the giant on its back; the box it held lands upright, its use control above.
    keyBox->transform().SetLocalRotation(0);
  }
  if (auto* lift = world().FindObjectOfType<GearLiftExit>()) {
    if (lift->leftWall) lift->leftWall->SetActive(false);
  } else {
    eng::log::Error("{}: no exit lift to open", Path());
  }
  if (GameManager* game = GameManager::Instance(); game && game->isStory) {
    MissionService::Raise(happening::kGiantDefeated);
  }
  // Repeats CallResumeTime, so speed is normal from here even if the clip ends before that delayed
  // call.
  world().SetTimeScale(1);
  world().Destroy(&gameObject(), kRemoveDelay);
  // Free of the giant, whose object goes at the same moment.
  eng::World* w = &world();
  // Captures the world and not this, which is also why CloseFight is static.
  w->scheduler().FreeDelayedCall(kRemoveDelay, [w] { CloseFight(*w); });
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGaudio(kStationMusic);
  if (bosshpBar) world().Destroy(&bosshpBar->gameObject());
}

void HurgeBossEnemy::ShowResult() { CloseFight(world()); }

// Without a record nothing is closed or stored. Without a level script the record still closes,
// and its callback does nothing.
void HurgeBossEnemy::CloseFight(eng::World& world) {
  auto* record = world.FindObjectOfType<BossFinghtRecord>();
  if (!record) {
    eng::log::Error("the power station has no fight record; the giant's fight cannot end");
    return;
  }
  auto all = world.FindObjectsOfType<IStoryMissionSave>();
  if (all.empty()) eng::log::Error("the power station's level script stores nothing after the giant");
  IStoryMissionSave* level = all.empty() ? nullptr : all.front();
  // The interface pointer alone can't tell whether its object still exists when the callback runs;
  // the Ref to the same object as a component can. If the cast fails nothing is stored.
  eng::Ref<eng::Component> alive(level ? dynamic_cast<eng::Component*>(level) : nullptr);
  record->StopRecordFight([alive, level] {
    if (alive && level) level->SaveStoryMission();
  });
}

void HurgStone::Describe(eng::Type<HurgStone>& type) {
  type.Field("sps", &HurgStone::sps)
      .Field("sp", &HurgStone::sp)
      .Field("explodePs", &HurgStone::explodePs)
      .Field("attackNum", &HurgStone::attackNum)
      .Field("addSpeed", &HurgStone::addSpeed)
      .Field("moveSpeed", &HurgStone::moveSpeed)
      .Action("Explodestone", &HurgStone::Explodestone);
}

// The scene's moveSpeed is the lower end of a random start speed: 100 becomes something from 100
// to 120. The picture's index is drawn below sps.size(), so it stays in range.
void HurgStone::OnStart() {
  startTime = world().time().time;
  if (sp && !sps.empty()) sp->picture = sps[static_cast<size_t>(world().random().Range(0, static_cast<int>(sps.size())))];
  moveSpeed = world().random().Range(moveSpeed, moveSpeed + kSpeedSpread);
}

void HurgStone::OnUpdate() {
  if (gone_) return;
  const float dt = static_cast<float>(world().time().deltaTime);
  // The growth compounds, since it is a share of the present speed: with addSpeed 10 and frames of
  // 0.02 s, 100 becomes 120, then 144. A speed of 0 would stay 0.
  moveSpeed += moveSpeed * dt * addSpeed;
  transform().Translate(eng::Vec3(-transform().up() * (moveSpeed * dt), 0));
  if (world().time().time - startTime > kLifeSeconds) Explodestone();
}

// Colliders other than the hero's and the ground stone's are ignored, so the stone falls through
// them.
void HurgStone::OnTriggerEnter(eng::Collider& other) {
  if (gone_) return;
  if (BasePlayer* hero = HurtPlayerIn(other)) {
    hero->BeAttack(attackNum);  // and it falls on
  } else if (other.gameObject().name() == HurgeBossEnemy::kGroundStone) {
    Explodestone();
  }
}

// Both the time limit and the ground can call this; gone_ lets the first through, so there is one
// blast. The blast is a separate object and outlasts the stone by 1.5 s.
void HurgStone::Explodestone() {
  if (gone_) return;
  gone_ = true;
  const eng::Vec3 p = transform().position();
  if (eng::GameObject* blast = world().Service<eng::Templates>().Instantiate(explodePs.path, eng::Vec3(p.x, p.y - 5, 0), 0)) {
    blast->SetActive(true);
    world().Destroy(blast, kBlastSeconds);
  }
  gameObject().SetActive(false);
  world().Destroy(&gameObject());
}

}  // namespace game

// The shot gate, the counterweight and its rope sequence, and the fuse flame.
#include "mechanisms/switches/shot_targets.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "services/config_manager.h"
#include "services/game_manager.h"

namespace game {
namespace {

/// The gate's three-way rule on a height: at or under the floor it rests there; at or over the
/// top it stands just under it; otherwise it sinks.
float Bounded(float y, float down, float up, float sink) {
  // The floor is tested before the sink is taken off, so a step may end slightly below it and is
  // put right on the next frame. With down 0 and sink 0.05, a height of 0.02 gives -0.03, then 0.
  // With up 5, a height of 5.3 gives 4, one whole unit under the top.
  if (y <= down) return down;
  if (y >= up) return up - 1;
  return y - sink;
}

void SetPicture(const eng::Ref<eng::GameObject>& o, const eng::PicturePath& picture) {
  if (!o) return;
  if (auto* sprite = o->GetComponent<eng::SpriteRenderer>()) sprite->picture = picture;
}

}  // namespace

// Shows green at once and red again after a second. The delayed call holds its own handle and a
// copy of the red picture, because the reference parameters may no longer be valid by then.
void FlashHitLamp(eng::Component& owner, const eng::Ref<eng::GameObject>& lightSp, const eng::PicturePath& redSp,
                  const eng::PicturePath& greenSp) {
  constexpr double kGreenSeconds = 1;
  SetPicture(lightSp, greenSp);
  eng::Ref<eng::GameObject> lamp = lightSp;
  owner.world().scheduler().DelayedCall(owner, kGreenSeconds, [lamp, redSp] { SetPicture(lamp, redSp); });
}

// --- gate ---------------------------------------------------------------------------------------

void GearHitParent::Describe(eng::Type<GearHitParent>& type) {
  type.Field("hitObj", &GearHitParent::hitObj)
      .Field("door", &GearHitParent::door)
      .Field("liantiao", &GearHitParent::liantiao)
      .Field("upSpeed", &GearHitParent::upSpeed)
      .Field("downSpeed", &GearHitParent::downSpeed)
      .Field("upPosY", &GearHitParent::upPosY)
      .Field("downPosY", &GearHitParent::downPosY)
      .Field("lightSp", &GearHitParent::lightSp)
      .Field("redSp", &GearHitParent::redSp)
      .Field("greenSp", &GearHitParent::greenSp)
      .Action("BeHitGearObj", &GearHitParent::BeHitGearObj);
}

// The door sinks all the time, and only hits raise it. downSpeed is units per second: at 2, a
// frame of 0.02 s lowers the door by 0.04. Heights here are in world space, unlike the
// counterweight's.
void GearHitParent::OnUpdate() {
  if (!door) return;
  const eng::Vec3 p = door->transform().position();
  const float sink = static_cast<float>(world().time().deltaTime) * downSpeed;
  door->transform().SetPosition(eng::Vec3(p.x, Bounded(p.y, downPosY, upPosY, sink), 0));
}

void GearHitParent::BeHitGearObj() {
  if (door) {
    const eng::Vec3 p = door->transform().position();
    // upSpeed is a jump per hit, not a rate, and is not limited here. From 4.8 with upSpeed 0.5
    // and upPosY 5 the door reaches 5.3, and the next OnUpdate sets it to 4.
    door->transform().SetPosition(eng::Vec3(p.x, p.y + upSpeed, 0));
  }
  FlashHitLamp(*this, lightSp, redSp, greenSp);
  if (!liantiao) return;
  eng::Scheduler& scheduler = world().scheduler();
  // Ends the turn left from an earlier hit, so that quick hits do not leave several rotations
  // working on one chain.
  scheduler.KillTarget(liantiao.get());
  eng::Ref<eng::GameObject> chain = liantiao;
  // Two turns, each from the same starting angle, and then one back to 0, so a hit keeps the chain
  // moving for three times kChainSeconds.
  scheduler.LocalRotate(*liantiao, kChainDegrees, kChainSeconds)
      .SetLoops(2, eng::LoopType::Restart)
      .OnComplete([chain, &scheduler] {
        if (chain) scheduler.LocalRotate(*chain, 0, kChainSeconds);
      });
}

// --- counterweight ------------------------------------------------------------------------------

void GravityObjParent::Describe(eng::Type<GravityObjParent>& type) {
  type.Base<SwitchSequence>()
      .Field("fireUp", &GravityObjParent::fireUp)
      .Field("fireDown", &GravityObjParent::fireDown)
      .Field("firePointUp", &GravityObjParent::firePointUp)
      .Field("firePointDown", &GravityObjParent::firePointDown)
      .Field("hitObj", &GravityObjParent::hitObj)
      .Field("gravityObj", &GravityObjParent::gravityObj)
      .Field("rope", &GravityObjParent::rope)
      .Field("gearStone", &GravityObjParent::gearStone)
      .Field("gearStoneOnOff", &GravityObjParent::gearStoneOnOff)
      .Field("stoneOnOffRedSprite", &GravityObjParent::stoneOnOffRedSprite)
      .Field("stoneOnOffGreenSprite", &GravityObjParent::stoneOnOffGreenSprite)
      .Field("gearStoneOutPosX", &GravityObjParent::gearStoneOutPosX)
      .Field("upSpeed", &GravityObjParent::upSpeed)
      .Field("downSpeed", &GravityObjParent::downSpeed)
      .Field("upPosY", &GravityObjParent::upPosY)
      .Field("downPosY", &GravityObjParent::downPosY)
      .Field("dropPosY", &GravityObjParent::dropPosY)
      .Field("lightSp", &GravityObjParent::lightSp)
      .Field("redSp", &GravityObjParent::redSp)
      .Field("greenSp", &GravityObjParent::greenSp)
      .Field("moveCameraTimeToBurn", &GravityObjParent::moveCameraTimeToBurn)
      .Field("moveCameraTimeToStone", &GravityObjParent::moveCameraTimeToStone)
      .Field("moveCameraTimeToPlayer", &GravityObjParent::moveCameraTimeToPlayer)
      .Action("BeHitGearObj", &GravityObjParent::BeHitGearObj)
      .Action("FireDownRope", &GravityObjParent::FireDownRope);
}

// On a PC the constant replaces the upSpeed set in the scene, so tuning that field shows only on
// other platforms.
void GravityObjParent::OnStart() {
  ConfigManager* config = ConfigManager::Instance();
  if (config && config->isPc) upSpeed = kPcUpSpeed;  // desktop shots come slower than taps
}

void GravityObjParent::OnUpdate() {
  // Once the rope burns, the sinking stops, because Drop moves the same height by a tween and the
  // two would overwrite each other.
  if (isRopeFired_ || !gravityObj) return;
  const eng::Vec3 p = gravityObj->transform().localPosition();
  const float sink = static_cast<float>(world().time().deltaTime) * downSpeed;
  gravityObj->transform().SetLocalPosition(eng::Vec3(p.x, Bounded(p.y, downPosY, upPosY, sink), 0));
}

// Works in local space, as do upPosY, downPosY and dropPosY. An overshoot of the top is corrected
// by the next OnUpdate while the rope is whole.
void GravityObjParent::BeHitGearObj() {
  if (gravityObj) {
    const eng::Vec3 p = gravityObj->transform().localPosition();
    gravityObj->transform().SetLocalPosition(eng::Vec3(p.x, p.y + upSpeed, 0));
  }
  FlashHitLamp(*this, lightSp, redSp, greenSp);
}

// The rope's pan sequence, one step each:
//   pause, HUD away | pan to the burn point | flames run the rope | the weight drops |
//   stone switch green, pan to the stone | the stone slides | 1.4999 s | pan back to the hero
void GravityObjParent::FireDownRope() {
  if (isRopeFired_) return;
  // Set before the first pan, so a second call during the sequence returns at once; it also stops
  // the weight's own sinking from this moment.
  isRopeFired_ = true;
  HideHud();
  if (GameManager* gm = GameManager::Instance()) gm->PauseGame();
  // Without a burn point the camera goes to this object, and the sequence still runs on to its
  // resume.
  const eng::Vec3 at = firePointDown ? firePointDown->transform().position() : transform().position();
  PanToPoint(moveCameraTimeToBurn, at, [this] { Burn(); });
}

// Runs both flames at once, but only the lower one carries the sequence on: the upper one's end
// just hides it, so a missing upper flame changes nothing else.
void GravityObjParent::Burn() {
  eng::Scheduler& scheduler = world().scheduler();
  if (fireUp && firePointUp) {
    fireUp->SetActive(true);
    eng::Ref<eng::GameObject> flame = fireUp;
    // The goal is the point's local height used as the flame's local height, so the two match on
    // screen only if their parents share the same space.
    scheduler.LocalMoveY(*fireUp, firePointUp->transform().localPosition().y, kFireUpSeconds).OnComplete([flame] {
      if (flame) flame->SetActive(false);
    });
  }
  if (!fireDown || !firePointDown) {
    eng::log::Error("{}: the rope has no lower flame or burn point", Path());
    // Skips the burning but not the rest, since the game is paused and only the end of the
    // sequence resumes it.
    Drop();
    return;
  }
  fireDown->SetActive(true);
  eng::Ref<GravityObjParent> self(this);
  scheduler.LocalMoveY(*fireDown, firePointDown->transform().localPosition().y, kFireDownSeconds).OnComplete([self] {
    if (!self) return;
    if (self->fireDown) self->fireDown->SetActive(false);
    self->Drop();
  });
}

// The weight falls to dropPosY, speeding up towards the end, and the stone's turn starts when it
// lands. With no weight the stone follows at once.
void GravityObjParent::Drop() {
  if (!gravityObj) {
    SlideStone();
    return;
  }
  eng::Ref<GravityObjParent> self(this);
  world().scheduler().LocalMoveY(*gravityObj, dropPosY, kDropSeconds).SetEase(eng::Ease::InQuart).OnComplete([self] {
    if (self) self->SlideStone();
  });
}

void GravityObjParent::SlideStone() {
  SetPicture(gearStoneOnOff, stoneOnOffGreenSprite);
  const eng::Vec3 at = gearStone ? gearStone->transform().position() : transform().position();
  PanToPoint(moveCameraTimeToStone, at, [this] {
    // The stone is checked again because it may have gone during the pan. The slide has no
    // completion step: the wait below starts at the same moment and alone decides when the camera
    // leaves.
    if (gearStone) world().scheduler().LocalMoveX(*gearStone, gearStoneOutPosX, kStoneSeconds).SetEase(eng::Ease::InOutQuart);
    After(kStoneShownSeconds, [this] {
      ShowHud();
      // The HUD is back before the camera moves, but play resumes only when the pan has ended.
      PanBack(moveCameraTimeToPlayer, [this] { ResumeGame(); });
    });
  });
}

// --- targets and the fuse flame -----------------------------------------------------------------

void GearHitObj::Describe(eng::Type<GearHitObj>& type) { type.Implements<IHitGear>().Field("ghd", &GearHitObj::ghd); }
// Passes a bullet's hit on to the object that owns the mechanism, so the part that is shot holds
// no state; with ghd unset the hit has no effect.
void GearHitObj::BeBulletHit() {
  if (ghd) ghd->BeHitGearObj();
}

void GearHitOnOff::Describe(eng::Type<GearHitOnOff>& type) { type.Implements<IHitGear>().Field("gop", &GearHitOnOff::gop); }
// The same relay as GearHitObj, through gop.
void GearHitOnOff::BeBulletHit() {
  if (gop) gop->BeHitGearObj();
}

void RopeFire::Describe(eng::Type<RopeFire>&) {}

void RopeFire::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& o = other.gameObject();
  eng::log::Info("name == {}", o.name());
  // The name is lower-cased before the test, so its case does not matter, but kFusePrefix itself
  // has to be lower case to match. Other objects that touch the flame are left alone.
  if (!eng::ToLower(o.name()).starts_with(kFusePrefix)) return;
  // The touched piece stays for kBurnSeconds before it goes, and the flame itself is not destroyed
  // here, so it can go on to touch further pieces.
  world().Destroy(&o, kBurnSeconds);
}

}  // namespace game

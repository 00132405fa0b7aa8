// The fire-rope ladder and the flame ball.
#include "mechanisms/switches/fire_ladder.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera_follow.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "player/base_player.h"
#include "services/game_manager.h"

#include <algorithm>

namespace game {

// Runs two fire mechanisms. The ladder is one long chain in which each step starts the next from a
// timer, a tween or a pan: OpenGear, RunRope, DropWeight, then ShowLadder, whose end resumes the
// game and shows the HUD. Steps whose objects are not set are passed over so that the chain still
// reaches that end. The flame ball instead polls for lamps each frame, counts those it lights, and
// hands over to EndRun, which retires the ball and returns the camera to the hero.
void GearFireLadder::Describe(eng::Type<GearFireLadder>& type) {
  type.Base<SwitchSequence>()
      .Field("campFire", &GearFireLadder::campFire)
      .Field("firePoint", &GearFireLadder::firePoint)
      .Field("firePosA", &GearFireLadder::firePosA)
      .Field("firePosB", &GearFireLadder::firePosB)
      .Field("firePosC", &GearFireLadder::firePosC)
      .Field("firePosD", &GearFireLadder::firePosD)
      .Field("graveObj", &GearFireLadder::graveObj)
      .Field("graveDropPos", &GearFireLadder::graveDropPos)
      .Field("ladderOnOffObj", &GearFireLadder::ladderOnOffObj)
      .Field("onOffGreenSprite", &GearFireLadder::onOffGreenSprite)
      .Field("ladderObj", &GearFireLadder::ladderObj)
      .Field("ladderUpPos", &GearFireLadder::ladderUpPos)
      .Field("moveCameraTimeLadder", &GearFireLadder::moveCameraTimeLadder)
      .Field("moveCameraTimePlayer", &GearFireLadder::moveCameraTimePlayer)
      .Field("tipUi", &GearFireLadder::tipUi);
}

// No pause when the control opens: the first step pauses.
void GearFireLadder::OnUpdate() {
  if (isOpened || !openBar || !openBar->WatchReach()) return;
  // Set at once rather than in OpenGear, since this runs every frame and would otherwise start a
  // further sequence on each one until the first step came.
  isOpened = true;
  After(kFirstStepSeconds, [this] { OpenGear(); });
}

void GearFireLadder::OpenGear() {
  if (campFire) campFire->SetActive(true);
  HideHud();
  if (GameManager* gm = GameManager::Instance()) gm->PauseGame();
  if (eng::CameraFollow* follow = Follow()) {
    follow->verticalFollowSmoothness = follow->horizontalFollowSmoothness = kTrailSmoothness;
    follow->RemoveAllCameraTargets(0);
  }
  // The camera has no target during this wait. The camp fire's flame and the new target,
  // firePoint, come together after it, and the rope run starts 1.5 s later, when firePoint itself
  // is shown.
  After(kCoveredSeconds, [this] {
    if (campFire && campFire->transform().childCount() > 0) campFire->transform().GetChild(0)->gameObject().SetActive(true);
    if (eng::CameraFollow* follow = Follow(); follow && firePoint) follow->AddCameraTarget(*firePoint, 1, 1, 0, {0, 0});
    After(kFlameShowsSeconds, [this] { RunRope(); });
  });
}

// Moves the flame along one axis at a time: down to B's y in 1 s, across to C's x in 1.2 s, then
// to D's y in 0.6 s, 2.8 s in all. The values are local positions, so the markers need the same
// parent space as firePoint for the path to fit the rope. If the flame or one of these markers is
// not set, the weight drops straight away.
void GearFireLadder::RunRope() {
  if (!firePoint || !firePosB || !firePosC || !firePosD) {
    DropWeight();
    return;
  }
  firePoint->SetActive(true);
  eng::Scheduler& tweens = world().scheduler();
  const eng::Ref<GearFireLadder> self(this);
  tweens.LocalMoveY(*firePoint, firePosB->transform().localPosition().y, kRopeDownSeconds).OnComplete([self] {
    if (!self || !self->firePoint) return;
    self->world().scheduler()
        .LocalMoveX(*self->firePoint, self->firePosC->transform().localPosition().x, kRopeAcrossSeconds)
        .OnComplete([self] {
          if (!self || !self->firePoint) return;
          self->world().scheduler()
              .LocalMoveY(*self->firePoint, self->firePosD->transform().localPosition().y, kRopeLastSeconds)
              .OnComplete([self] {
                if (self) self->DropWeight();
              });
        });
  });
}

// Hides the flame, then lowers the weight to graveDropPos.y; the x and z of that field are not
// used. Without a weight the ladder step follows at once instead of after 0.5 s.
void GearFireLadder::DropWeight() {
  if (firePoint) firePoint->SetActive(false);
  if (!graveObj) {
    ShowLadder();
    return;
  }
  const eng::Ref<GearFireLadder> self(this);
  world().scheduler().LocalMoveY(*graveObj, graveDropPos.y, kWeightSeconds).OnComplete([self] {
    if (self) self->ShowLadder();
  });
}

void GearFireLadder::ShowLadder() {
  if (ladderOnOffObj && !onOffGreenSprite.empty())
    if (auto* sprite = ladderOnOffObj->GetComponent<eng::SpriteRenderer>()) sprite->SetPicture(onOffGreenSprite.path);
  // With no ladder set the camera pans to the switch's own position, so the pan and the way back
  // still run.
  const eng::Vec3 at = ladderObj ? ladderObj->transform().position() : transform().position();
  PanToPoint(moveCameraTimeLadder, at, [this] {
    // Shared by both endings below. The tween's callback keeps a copy, because this local is gone
    // by the time the ladder has risen, and it checks self first since the copy uses the raw this.
    auto back = [this] {
      PanBack(moveCameraTimePlayer, [this] {
        if (eng::CameraFollow* follow = Follow()) RestoreSmoothing(*follow);
        ResumeGame();
        ShowHud();
      });
    };
    if (!ladderObj) {
      back();
      return;
    }
    world()
        .scheduler()
        .LocalMoveY(*ladderObj, ladderUpPos.y, kLadderSeconds)
        .SetEase(eng::Ease::InOutQuart)
        .OnComplete([self = eng::Ref<GearFireLadder>(this), back] {
          if (self) back();
        });
  });
}

void GearFlameBall::Describe(eng::Type<GearFlameBall>& type) {
  type.Field("sunLight", &GearFlameBall::sunLight)
      .Field("otherFlame", &GearFlameBall::otherFlame)
      .Field("count", &GearFlameBall::count);
}

void GearFlameBall::OnEnable() {
  // OnEnable runs on every activation, so the flag keeps a ball that is switched off and on again
  // from getting a second push.
  if (pushed_) return;  // only when it first becomes active
  pushed_ = true;
  if (auto* body = gameObject().GetComponent<eng::Rigidbody2D>()) body->AddImpulse({kPush, 0});
}

void GearFlameBall::OnUpdate() {
  if (ending_) return;
  auto* circle = gameObject().GetComponent<eng::CircleCollider2D>();
  // The collider's radius is in local units, so it is scaled by the larger of the two axes, taken
  // without sign: radius 0.5 at scale (2, -3) gives 1.5. Without a circle collider the test
  // shrinks to radius 0.
  const float radius = circle ? circle->radius * std::max(std::fabs(transform().lossyScale().x), std::fabs(transform().lossyScale().y)) : 0;
  const eng::Vec3 p = transform().position();
  eng::Collider* lamp = eng::Physics2D::Of(world()).OverlapCircle({p.x, p.y}, radius, eng::Layers::Mask({"effect"}));
  if (!lamp || lamp->transform().childCount() == 0) return;
  eng::GameObject& flame = lamp->transform().GetChild(0)->gameObject();
  // The ball overlaps a lamp for many frames; a flame that is already lit is skipped, so each lamp
  // counts once.
  if (flame.activeSelf()) return;
  flame.SetActive(true);
  ++count;
  if (sunLight) sunLight->intensity += kLampGain;
  if (count >= kLampsToEnd) EndRun();
}

// Sets the light to a fixed 0.5, replacing the gains so far: a light at 0.25 goes to 0.5 with the
// first lamp, to 0.75 with the second, then back to 0.5 here. Clearing the velocity before the
// push makes the ball leave at the same speed however fast it arrived.
void GearFlameBall::EndRun() {
  ending_ = true;
  if (sunLight) sunLight->intensity = kEndIntensity;
  eng::CameraFollow* follow = eng::CameraFollow::Main();
  if (follow) follow->RemoveAllCameraTargets(0);
  if (auto* body = gameObject().GetComponent<eng::Rigidbody2D>()) {
    body->SetVelocity({0, 0});
    body->AddImpulse({kPush, 0});
  }
  const eng::Ref<GearFlameBall> self(this);
  world().scheduler().FreeDelayedCall(kEndSeconds, [self] {
    if (!self) return;
    if (self->otherFlame) self->otherFlame->SetActive(true);
    eng::CameraFollow* f = eng::CameraFollow::Main();
    // Read before the ball is hidden; with no main camera the wait is 0 and the second step still
    // follows.
    const double wait = f ? f->enterDuration : 0;
    self->gameObject().SetActive(false);
    eng::World& world = self->world();
    // The world is captured apart from self because the ball may be gone by then, while the
    // camera's return to the hero and the resume must still happen.
    world.scheduler().FreeDelayedCall(wait, [self, &world] {
      if (eng::CameraFollow* cam = eng::CameraFollow::Main()) {
        if (auto* hero = world.FindObjectOfType<BasePlayer>()) cam->AddCameraTarget(hero->gameObject(), 1, 1, 0, {0, 0});
        cam->TransitionEnter();
      }
      if (self) world.Destroy(&self->gameObject());
      if (GameManager* gm = GameManager::Instance()) gm->ResumeGame();
    });
  });
}

}  // namespace game

// The gun chase's step tables.
#include "mechanisms/guns/gun_chase_switches.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "services/mission_service.h"
#include "mechanisms/guns/boss_gun.h"
#include "mechanisms/lifts/moving_floors.h"
#include "services/game_manager.h"
#include "services/sound_manager.h"

#include <utility>

namespace game {
namespace {

// Plays three switch scenes as lists of steps: one lowers the ladder and wakes the machine gun,
// one raises the pillar and wakes the laser cannon, one puts both guns out. Each step does its
// part and hands `next` to whatever finishes last, so a step that drops `next` ends the list
// there. A missing ladder, gun or pillar therefore still calls `next` after logging, or the scene
// would stop halfway. The ladder's and the off switch's Finish change the side mission, in story
// mode only, and the music.
bool InStory() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->isStory;
}

// Gives null both for an empty handle and for an object without the component, so callers need
// only one test.
template <class T>
T* On(const eng::Ref<eng::GameObject>& o) {
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

// Sets the side outright, while FlipLever turns whatever side is there. A switch that flips has to
// start from a known side.
void GunChaseSwitch::Mirror(bool mirrored) {
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) sprite->flipX = mirrored;
}

void GunChaseSwitch::FlipLever() {
  if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) sprite->flipX = !sprite->flipX;
}

void GunChaseSwitch::PlayMusic(const char* name) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGaudio(name);
}

// --- ladder switch ------------------------------------------------------------------------------

void GearBossLadder::Describe(eng::Type<GearBossLadder>& type) {
  type.Base<SwitchSequence>()
      .Field("ladder", &GearBossLadder::ladder)
      .Field("ladderUpPosY", &GearBossLadder::ladderUpPosY)
      .Field("ladderDownPosY", &GearBossLadder::ladderDownPosY)
      .Field("bossGun", &GearBossLadder::bossGun);
}

// Raises the ladder whatever height the scene gave it. ladderUpPosY is a world y, while
// LowerLadder uses ladderDownPosY as a local y.
void GearBossLadder::OnStart() {
  Mirror(false);
  if (ladder) {
    eng::Vec3 p = ladder->transform().position();
    p.y = ladderUpPosY;
    ladder->transform().SetPosition(p);
  }
}

void GearBossLadder::OpenGear() {
  RunSteps({
      [this](Step next) {
        HideHud();
        FlipLever();
        CoverAndLook(ladder.get(), std::move(next));
      },
      [this](Step next) { LowerLadder(std::move(next)); },
      [this](Step next) { CoverAndLook(bossGun.get(), std::move(next)); },
      [this](Step next) {
        // GunStartAnim takes over `next`, so the screen is covered again only when the gun passes
        // it on. The return keeps the error and the second call to `next` below from running.
        if (auto* gun = On<GearBossGun>(bossGun)) return gun->GunStartAnim(std::move(next));
        eng::log::Error("{}: no machine gun to wake", Path());
        next();
      },
      [this](Step next) { Cover(std::move(next)); },
      [this](Step) { UncoverHome([this] { Finish(); }); },
  });
}

void GearBossLadder::LowerLadder(Step next) {
  if (!ladder) {
    eng::log::Error("{}: no ladder to lower", Path());
    return next();
  }
  eng::Ref<GearBossLadder> self(this);
  world().scheduler().LocalMoveY(*ladder, ladderDownPosY, kLadderSeconds).SetEase(eng::Ease::Linear).OnComplete(
      [self, next = std::move(next)] {
        // The ladder stays in view for kLadderShownSeconds before the next step. If the switch
        // itself is gone by then, the list ends here.
        if (self) self->After(kLadderShownSeconds, next);
      });
}

// The music changes in every mode; only the mission depends on the story.
void GearBossLadder::Finish() {
  if (InStory()) MissionService::AcceptSide(kSideMission);
  PlayMusic(kChaseMusic);
}

// --- lever --------------------------------------------------------------------------------------

void GearLaGan::Describe(eng::Type<GearLaGan>& type) {
  type.Base<SwitchSequence>().Field("pillar", &GearLaGan::pillar).Field("bossGunRight", &GearLaGan::bossGunRight);
}

// A lever that was already thrown shows its thrown side from the start, and FlipLever later turns
// it from there.
void GearLaGan::OnStart() { Mirror(isOpened); }

void GearLaGan::OpenGear() {
  // Used by two steps, the short way without a laser cannon and the normal end. The steps hold
  // copies of it, because they can run after OpenGear has returned and a reference would be dead
  // by then.
  auto home = [this] { UncoverHome(); };
  RunSteps({
      [this](Step next) {
        HideHud();
        FlipLever();
        // The pillar's parent is looked at when there is one, otherwise the pillar itself.
        eng::GameObject* base = pillar ? pillar->parent() : nullptr;
        CoverAndLook(base ? base : pillar.get(), std::move(next));
      },
      [this](Step next) { RaisePillar(std::move(next)); },
      [this](Step next) { Cover(std::move(next)); },
      // Without a laser cannon the way leads straight home, 1.4999 s after the pillar.
      [this, home](Step next) { bossGunRight ? LookAt(bossGunRight.get(), std::move(next)) : home(); },
      [this](Step next) {
        // Reached only when bossGunRight is set, so the error below means that the object carries
        // no GearBossLaser.
        if (auto* laser = On<GearBossLaser>(bossGunRight)) return laser->GunStartAnim(std::move(next));
        eng::log::Error("{}: no laser cannon to wake", Path());
        next();
      },
      [this](Step next) { Cover(std::move(next)); },
      [home](Step) { home(); },
  });
}

// Without a GearLaGanStone the list goes on at once, with no time spent on the rise.
void GearLaGan::RaisePillar(Step next) {
  auto* stone = On<GearLaGanStone>(pillar);
  if (!stone) {
    eng::log::Error("{}: no pillar to raise", Path());
    return next();
  }
  stone->MoveUp(needTime, std::move(next));
}

// --- off switch ---------------------------------------------------------------------------------

void GearGunOff::Describe(eng::Type<GearGunOff>& type) {
  type.Base<SwitchSequence>()
      .Field("bossLeftGun", &GearGunOff::bossLeftGun)
      .Field("bossRightGun", &GearGunOff::bossRightGun)
      .Field("outDoor", &GearGunOff::outDoor);
}

// Handles the left gun first and then the right one, each with the same steps: unpause, look,
// stop, wait, cover. A gun without its component is passed over without a message, and its steps
// still take their time.
void GearGunOff::OpenGear() {
  // The HUD stays up: the chase is over.
  RunSteps({
      [this](Step next) {
        FlipLever();
        Cover(std::move(next));
      },
      [this](Step next) {
        if (auto* gun = On<GearBossGun>(bossLeftGun)) gun->paused = false;  // its blast plays in the pause
        LookAt(bossLeftGun.get(), std::move(next));
      },
      [this](Step next) {
        if (auto* gun = On<GearBossGun>(bossLeftGun)) gun->StopMove();
        // StopMove is given no `next`, so a fixed time stands in for the end of the blast. A
        // longer blast needs a larger kActSeconds, or the cover comes down over it.
        After(kActSeconds, std::move(next));
      },
      [this](Step next) { Cover(std::move(next)); },
      [this](Step next) {
        if (auto* laser = On<GearBossLaser>(bossRightGun)) laser->paused = false;
        LookAt(bossRightGun.get(), std::move(next));
      },
      [this](Step next) {
        if (auto* laser = On<GearBossLaser>(bossRightGun)) laser->DestroyGun();
        After(kActSeconds, std::move(next));
      },
      [this](Step next) { Cover(std::move(next)); },
      [this](Step) {
        UncoverHome([this] { Finish(); });
        // The door is switched on right after the way home is started and does not depend on
        // Finish.
        if (outDoor) outDoor->SetActive(true);
      },
  });
}

// Completes the side mission that the ladder switch accepts, and replaces the chase music that it
// started.
void GearGunOff::Finish() {
  if (InStory()) MissionService::CompleteSide(kSideMission);
  PlayMusic(kHallMusic);
}

}  // namespace game

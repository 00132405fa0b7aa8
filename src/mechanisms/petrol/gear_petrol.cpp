// The tunnel's petrol drum and TNT.
#include "mechanisms/petrol/gear_petrol.h"

#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "services/happenings.h"
#include "services/mission_service.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/sound_manager.h"
#include "ui/ui_controller.h"

namespace game {
namespace {
bool IsPc() { return ConfigManager::Instance()->isPc; }
void Show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void GearPetrol::Describe(eng::Type<GearPetrol>& type) {
  type.Implements<IGearPetrol>();
  type.Field("tipText", &GearPetrol::tipText)
      .Field("canShoot", &GearPetrol::canShoot)
      .Field("petrolsSp", &GearPetrol::petrolsSp)
      .Field("tipImg", &GearPetrol::tipImg)
      .Field("pointA", &GearPetrol::pointA)
      .Field("pointB", &GearPetrol::pointB)
      .Field("mosueAnim", &GearPetrol::mosueAnim)
      .Field("onFirstNear", &GearPetrol::onFirstNear)
      .Action("Bomb", &GearPetrol::Bomb);
}

void GearPetrol::OnCreate() {
  if (tipText) tipText->gameObject().SetActive(false);
  Show(tipImg, false);
  if (IsPc()) {
    Show(mosueAnim, true);
    return;
  }
  if (tipImg) {
    const eng::Vec3 unit = tipImg->transform().localScale();
    world()
        .scheduler()
        .Scale(*tipImg, unit * kHintScale, kHintSeconds)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1, eng::LoopType::PingPong);
  }
  Show(mosueAnim, false);
}

void GearPetrol::OnUpdate() {
  if (!pointA || !pointB) return;
  const eng::Vec3 a = pointA->transform().position(), b = pointB->transform().position();
  if (!eng::Physics2D::Of(world()).OverlapArea({a.x, a.y}, {b.x, b.y}, eng::Layers::Mask({"player"}))) return;
  Show(tipImg, true);
  canShoot = true;
  SetOwnCollider(true);
  if (isShowWord) return;
  isShowWord = true;
  eng::InvokeAll(onFirstNear);
}

void GearPetrol::OnTriggerStay(eng::Collider& other) {
  if (other.gameObject().tag() != "player") return;
  if (tipText) tipText->gameObject().SetActive(false);
  Show(tipImg, false);
  canShoot = false;
  SetOwnCollider(false);
}

void GearPetrol::SetOwnCollider(bool on) {
  if (auto* own = gameObject().GetComponent<eng::Collider>()) own->SetEnabled(on);
}

void GearPetrol::Bomb() {
  if (!canShoot || is_send) return;
  is_send = true;
  if (auto* tnt = world().FindObjectOfType<GearTnt>())
    tnt->StartExplosion();
  else
    eng::log::Error("{}: no GearTnt in the scene", gameObject().Path());
  // Touch builds end the fire-bomb tutorial step, which also resumes the game, when the HUD
  // offers that step.
  if (!IsPc())
    if (auto* hud = world().FindObjectOfType<UIController>()) hud->Call("GuideFireBombStop");
  if (petrolsSp) world().Destroy(petrolsSp.get());
  world().Destroy(&gameObject());
}

void GearTnt::Describe(eng::Type<GearTnt>& type) {
  type.Base<GamePause>()
      .Field("bobmSound", &GearTnt::bobmSound)
      .Field("ps", &GearTnt::ps)
      .Field("particlesStone", &GearTnt::particlesStone)
      .Field("nextDoor", &GearTnt::nextDoor)
      .Action("StartExplosion", &GearTnt::StartExplosion)
      .Action("EscapeRun", &GearTnt::EscapeRun);
}

void GearTnt::OnCreate() { Show(particlesStone, false); }

void GearTnt::StartExplosion() {
  if (exploded_) return;  // One charge, one blast.
  exploded_ = true;
  PlaySoundEffect(kBlastSound);
  EventService::Instance().GetEvent<GearPetrolEvent>().Publish();
  Show(particlesStone, true);
  Show(ps, true);
  if (GameManager* gm = GameManager::Instance()) gm->PauseGame();
  const int pieces = world().random().Range(1, kMostPieces + 1);
  for (int i = 0; i < pieces; ++i) world().Service<eng::Pool>().Spawn(kPiecePool, transform().position());
  MissionService::RaiseFor(happening::kTunnelBlown, kTunnelMission);
  eng::GameObject* parent = gameObject().parent();
  eng::GameObject* level = parent ? parent->parent() : nullptr;
  if (!level) {
    eng::log::Error("{}: the charge sits less than two levels below the level script", gameObject().Path());
  } else {
    if (nextDoor)
      nextDoor->SetActive(true);
    else
      eng::log::Error("{}: the blast has no way out to open (nextDoor)", gameObject().Path());
    if (eng::GameObject* wall = level->FindChild(kWallPath))
      wall->SetActive(false);
    else
      eng::log::Error("{}: no \"{}\" under {}", gameObject().Path(), kWallPath, level->Path());
  }
  // Made after the pause, so it runs.
  world().scheduler().DelayedCall(*this, kEscapeSeconds, [this] { EscapeRun(); });
}

void GearTnt::EscapeRun() { EventService::Instance().GetEvent<EscapeHoleEvent>().Publish(); }

}  // namespace game

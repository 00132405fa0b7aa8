// The guarded objects' health, bar and fall.
#include "rooms/defence/guarded_object.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/game_manager.h"
#include "services/mission_service.h"
#include "ui/game_over_layer.h"

namespace game {
namespace {

// Null both for an unset reference and for an object without the mission component; Fall accepts
// either.
IDefenceMission* MissionOn(const eng::Ref<eng::GameObject>& owner) {
  return owner ? owner->GetComponent<IDefenceMission>() : nullptr;
}

}  // namespace

void GuardedObject::Describe(eng::Type<GuardedObject>& type) {
  type.Implements<IBeAttatck>();
  type.Field("hp", &GuardedObject::hp)
      .Field("curHp", &GuardedObject::curHp)
      .Required("hpBar", &GuardedObject::hpBar)
      .Required("gameOverPrefab", &GuardedObject::gameOverPrefab)
      .Field("isGood", &GuardedObject::isGood)
      .Action("Init", &GuardedObject::Init);
}

// isGood must be set again here, since BeAttack ignores every hit while it is false.
void GuardedObject::Init() {
  curHp = hp;
  isGood = true;
}

// The bar is updated before the fall is tested, so the last blow shows too: with hp 100, a hit of
// 25 on 10 leaves -15 and a fill of -0.15.
void GuardedObject::BeAttack(float attNum) {
  if (!isGood) return;
  curHp -= attNum;
  if (hpBar) hpBar->SetFillAmount(curHp / hp);
  if (curHp <= 0) Die();
}

// The owner and sceneMission may be the same object, so StopDefence has to bear two calls in a
// row. With opensLayer false the game is neither paused nor failed.
void GuardedObject::Fall(IDefenceMission* owner, bool opensLayer, IDefenceMission* sceneMission) {
  if (owner) owner->StopDefence();
  isGood = false;
  if (!opensLayer) return;
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
  if (sceneMission) sceneMission->StopDefence();
  OpenMissionFailed(world(), gameOverPrefab, Path());
}

void LabMachine::Describe(eng::Type<LabMachine>& type) {
  type.Base<GuardedObject>().Field("lrs", &LabMachine::lrs);  // set by the scene: the template serves any laboratory
}

void LabMachine::Init() {
  GuardedObject::Init();
  if (hpBar) hpBar->transform().SetLocalScale(1);
}

// The scene's mission is looked up before Fall runs, and so before the owner is stopped.
void LabMachine::Die() {
  // Outside the defence's main mission the machines only stop it.
  Fall(MissionOn(lrs), MissionService::CurrentId() == kDefenceMission,
       world().FindObjectOfType<IDefenceMission>());
}

void LabLift::Describe(eng::Type<LabLift>& type) {
  type.Base<GuardedObject>().Field("ts", &LabLift::ts);  // set by the scene, as the machines' defence is
}

void LabLift::Die() { Fall(MissionOn(ts), true, world().FindObjectOfType<IDefenceMission>()); }

}  // namespace game

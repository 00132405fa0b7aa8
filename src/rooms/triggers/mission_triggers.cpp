// The story and mission triggers: the family's arming rule and each member's test and effect.
#include "rooms/triggers/mission_triggers.h"

#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "mechanisms/exits/go_door.h"
#include "mechanisms/exits/level_steps.h"
#include "services/config_manager.h"
#include "services/destination.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/happenings.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "services/sence_manager.h"
#include "story/game_dialog.h"
#include "story/story_language.h"
#include "ui/tip_layer.h"

#include <utility>

namespace game {
namespace {

// The ammunition the freed hand over at the factory: gun id × 100 and the rounds.
constexpr std::pair<int, int> kFactoryAmmunition[] = {{1100, 200}, {1200, 100}, {1400, 100}};

}  // namespace

// Both halves are needed: mission 18 may stand at status 0 while 16 is still the current one.
bool AtMain(int id, int status) { return MissionService::CurrentId() == id && MissionService::StatusOf(id) == status; }

// Filters by arming, then asks the member's test, then runs its effect. The place where the flag
// is set separates the modes. A FirstEntry member sets it before the test, so a failed test uses
// up its chance. The others that keep a flag set it only after the test: a hero who enters
// GearTrapArea at main 7 status 1 changes nothing, and his next entry at status 2 still fires.
void StoryTrigger::Entered(eng::GameObject& entering) {
  const bool hero = entering.tag() == kPlayerTag;
  switch (Arming()) {
    // No tag check in this mode, so bodies other than the hero go on to the test and effect.
    case TriggerArming::AnyObject: break;
    case TriggerArming::EveryEntry:
      if (!hero) return;
      break;
    case TriggerArming::FirstEntry:
      if (!hero || isShowWord) return;
      isShowWord = true;
      break;
    case TriggerArming::UntilLeft:
      if (!hero || isShowWord) return;
      break;
    case TriggerArming::OnceInStory: {
      const GameManager* manager = GameManager::Instance();
      if (!hero || isShowWord || !manager || !manager->isStory) return;
      break;
    }
  }
  if (!Test()) return;
  // Set before the effect runs, so an entry that arrives while the effect is at work is refused.
  if (Arming() == TriggerArming::UntilLeft || Arming() == TriggerArming::OnceInStory) isShowWord = true;
  Effect(entering);
}

// Only UntilLeft members are armed again; for the other modes that keep a flag, leaving changes
// nothing.
void StoryTrigger::Left(eng::GameObject& leaving) {
  if (Arming() == TriggerArming::UntilLeft && leaving.tag() == kPlayerTag) isShowWord = false;
}

// --- side missions and return points ------------------------------------------------------------

void TiggerSysMission::Describe(eng::Type<TiggerSysMission>& type) {
  type.Field("sysMissionId", &TiggerSysMission::sysMissionId).Action("ShowSysMissionTip", &TiggerSysMission::ShowSysMissionTip);
}
void TiggerSysMission::OnTriggerEnter(eng::Collider& other) { Entered(other.gameObject()); }
// An unknown side mission gives null and fails the test. This trigger keeps no flag, so the status
// test alone stops repeats once the mission has left 0.
bool TiggerSysMission::Test() const {
  const SysMission* side = MissionService::Side(sysMissionId);
  return side && side->missionStatus == 0;
}
void TiggerSysMission::Effect(eng::GameObject&) { ShowSysMissionTip(); }
void TiggerSysMission::ShowSysMissionTip() { MissionService::CompleteSide(sysMissionId); }

void TiggerUpdatePlayerPos::Describe(eng::Type<TiggerUpdatePlayerPos>&) {}
void TiggerUpdatePlayerPos::OnTriggerEnter(eng::Collider& other) { Entered(other.gameObject()); }
// Stores the position of whatever entered, not that of the area.
void TiggerUpdatePlayerPos::Effect(eng::GameObject& entering) {
  SenceManager::Instance()->UpdateBackPos(world().Service<eng::Scenes>().current(), entering.transform().position());
}

// --- the gun alert ------------------------------------------------------------------------------

void AlertSpanwer::Describe(eng::Type<AlertSpanwer>& type) {
  type.Field("posSpnawers", &AlertSpanwer::posSpnawers)
      .Field("alterText", &AlertSpanwer::alterText)
      .Action("ChangeSpanwner", &AlertSpanwer::ChangeSpanwner)
      .Action("ShowAlert", &AlertSpanwer::ShowAlert);
}

void AlertSpanwer::OnStart() {
  EventService::Instance().GetEvent<FireAlertEnemy>().Subscribe(this, &AlertSpanwer::ChangeSpanwner);
  subscribed_ = true;
}

void AlertSpanwer::OnDestroy() {
  // At shutdown there may be no current world left; the event service is then not touched.
  if (subscribed_ && eng::World::Current())
    EventService::Instance().GetEvent<FireAlertEnemy>().UnSubscribe(this, &AlertSpanwer::ChangeSpanwner);
  subscribed_ = false;
}

// Also offered as an action, so it can run without a live subscription; the flag then skips the
// unsubscribing.
void AlertSpanwer::ChangeSpanwner() {
  // The first shot only.
  if (subscribed_) EventService::Instance().GetEvent<FireAlertEnemy>().UnSubscribe(this, &AlertSpanwer::ChangeSpanwner);
  subscribed_ = false;
  // With no spawners set, the alert is not scheduled either, and the subscription is already gone.
  if (!posSpnawers) return;
  posSpnawers->SetActive(true);
  // The trigger may be destroyed within the second's delay, so the call goes through a handle.
  eng::Ref<AlertSpanwer> self(this);
  world().scheduler().DelayedCall(*this, kAlertDelay, [self] {
    if (self) self->ShowAlert();
  });
}

void AlertSpanwer::ShowAlert() {
  // English has its own text; Traditional Chinese reads the Chinese one.
  if (StoryLanguageSuffix() == kEnglishSuffix) {
    OpenStory(LoadStoryText(kAlertEnglish));
    return;
  }
  TextAsset chinese{alterText, {}};
  // A failed read is logged and OpenStory is still called, with the path and no text.
  if (auto text = eng::Resources::ReadText(alterText)) chinese.text = std::move(*text);
  else eng::log::Error("{}: the alert text '{}' is missing", Path(), alterText);
  OpenStory(chinese);
}

// --- the desert ---------------------------------------------------------------------------------

void GearTiggerFactroy::Describe(eng::Type<GearTiggerFactroy>& type) {
  type.Field("isShowWord", &GearTiggerFactroy::isShowWord)
      .Field("tipLayer", &GearTiggerFactroy::tipLayer)
      .Action("ShowMissionAward", &GearTiggerFactroy::ShowMissionAward);
}
void GearTiggerFactroy::OnTriggerEnter(eng::Collider& other) { Entered(other.gameObject()); }
// The happening is raised as the talk opens, while the ammunition and the next side mission wait
// for its end. If the trigger is gone by then, the handle is empty and no award is given.
void GearTiggerFactroy::Effect(eng::GameObject&) {
  MissionService::Raise(happening::kFactoryReached);
  eng::Ref<GearTiggerFactroy> self(this);
  OpenStory(LoadStoryText(kStory), [self] {
    if (self) self->ShowMissionAward();
  });
}

void GearTiggerFactroy::ShowMissionAward() {
  std::string text;
  for (auto [item, count] : kFactoryAmmunition) {
    // The pop-up says they were collected, so they go into the bag (within each gun's cap).
    MissionService::Grant(item, count);
    const Item* record = ConfigManager::Instance()->tables().FindItem(item);
    const std::string name = record ? MissionService::ItemName(*record).value_or(std::string()) : std::string();
    // The break goes in front of each later entry, so the three rows give three lines with no
    // empty one at the end. The first row reads as the item's name followed by " X 200".
    if (!text.empty()) text += "\n";
    text += name;
    text += " X ";
    text += std::to_string(count);
  }
  eng::GameObject* popUp = tipLayer.empty() ? nullptr : world().Service<eng::Templates>().Instantiate(tipLayer.path);
  // The pop-up is optional: the ammunition is already granted, and the side mission is accepted
  // whether or not it opens.
  if (auto* layer = popUp ? popUp->GetComponent<TipLayer>() : nullptr) layer->InitText(text);
  MissionService::AcceptSide(kNextSide);
}

void GearTiggerSandDoor::Describe(eng::Type<GearTiggerSandDoor>& type) {
  type.Base<BaseNet>()
      .Field("isShowWord", &GearTiggerSandDoor::isShowWord)
      .Field("tiggerTipText", &GearTiggerSandDoor::tiggerTipText)
      .Action("ShowOver", &GearTiggerSandDoor::ShowOver);
}
void GearTiggerSandDoor::OnTriggerEnter(eng::Collider& other) { Entered(other.gameObject()); }
void GearTiggerSandDoor::OnTriggerExit(eng::Collider& other) { Left(other.gameObject()); }
void GearTiggerSandDoor::Effect(eng::GameObject&) {
  eng::Ref<GearTiggerSandDoor> self(this);
  OpenStory(LoadSceneStory(kStory, tiggerTipText), [self] {
    if (self) self->ShowOver();
  });
}

// The door is looked for before anything is changed, so without one no enemy is destroyed and
// nothing is saved. With one, the way back is remembered first and the way on is then saved as the
// continue point.
void GearTiggerSandDoor::ShowOver() {
  eng::Transform* parent = gameObject().transform().parent();
  GoDoor* door = parent ? parent->gameObject().GetComponent<GoDoor>() : nullptr;
  if (!door) {
    eng::log::Warn("{}: no scene door above it; the hero stays", Path());
    return;
  }
  DestroyAllEnemies(world());
  RememberArrival(door->Back(), Path());
  SaveContinue(*this, door->To());
}

void GearTiggerSandDoor::UpdateMemeryDataOverCall() {
  eng::Transform* parent = gameObject().transform().parent();
  // Finds the door again instead of keeping a pointer from ShowOver, and does nothing if it is no
  // longer there.
  if (GoDoor* door = parent ? parent->gameObject().GetComponent<GoDoor>() : nullptr)
    GoTo(world(), door->To(), door->goNextSence);
}

void GearTiggerSenLin::Describe(eng::Type<GearTiggerSenLin>& type) {
  type.Field("isShowWord", &GearTiggerSenLin::isShowWord);
}
void GearTiggerSenLin::OnTriggerEnter(eng::Collider& other) { Entered(other.gameObject()); }
// Nothing waits for this talk to end: the happening is raised before it opens, and no end step is
// passed.
void GearTiggerSenLin::Effect(eng::GameObject&) {
  MissionService::Raise(happening::kGroveReached);
  OpenStory(LoadStoryText(kStory));
}

// --- hints and the forest trap --------------------------------------------------------------------

void GearTipColor::Describe(eng::Type<GearTipColor>& type) {
  type.Field("storyTip", &GearTipColor::storyTip).Field("isShowWord", &GearTipColor::isShowWord);
}
void GearTipColor::OnTriggerEnter(eng::Collider& other) { Entered(other.gameObject()); }
// `kStory` is fixed for all scenes; only `storyTip` can be set for a single one.
void GearTipColor::Effect(eng::GameObject&) { OpenStory(LoadSceneStory(kStory, storyTip)); }

void GearTrapArea::Describe(eng::Type<GearTrapArea>& type) {
  type.Field("story17", &GearTrapArea::story17)
      .Field("missObj", &GearTrapArea::missObj)
      .Field("isShowWord", &GearTrapArea::isShowWord);
}
void GearTrapArea::OnTriggerEnter(eng::Collider& other) { Entered(other.gameObject()); }
void GearTrapArea::OnTriggerExit(eng::Collider& other) { Left(other.gameObject()); }
// The talk is only opened here; the happening and `missObj` follow at once without waiting for it
// to close. Leaving arms the area again, so all three can repeat for as long as main mission 7
// stays at status 2.
void GearTrapArea::Effect(eng::GameObject&) {
  OpenStory(LoadSceneStory(kStory, story17));
  MissionService::Raise(happening::kTrapAreaEntered);
  if (missObj) missObj->SetActive(true);
}

}  // namespace game

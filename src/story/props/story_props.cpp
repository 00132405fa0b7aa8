// What follows the grant for each kind of story pickup and crate.
#include "story/props/story_props.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "services/happenings.h"
#include "services/mission_service.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/lang_text.h"
#include "services/memery_manager.h"
#include "story/game_dialog.h"
#include "story/props/prop_scripts.h"
#include "story/story_language.h"
#include "ui/ui_controller.h"

namespace game {
namespace {

// Defines what each kind of story pickup does once its hold completes, mostly by replacing
// PickUpOver: raise a story event, open a dialogue, move side missions, then show the pop-up that
// removes the object. BoxProp replaces the grant itself, and BadMan replaces the polling. Steps
// that run after a dialogue or a delay must not touch the pickup, which is destroyed by then, so
// they carry copies of what they need.
constexpr double kNextMissionDelay = 3;  ///< Game seconds before a follow-up side mission is offered.
const LangText kKeyName{"钥匙", "KEY", "鑰匙"};
constexpr const char* kChineseKeyName = "钥匙";

/// The story `resource` in the player's language; in Chinese (or an unknown language) the
/// opener's own Chinese resource `chinese`.
TextAsset StoryFor(const char* resource, const std::string& chinese) { return LoadSceneStory(resource, chinese); }

/// A step after `seconds` of game time that outlives the pickup.
void Later(double seconds, std::function<void()> step) {
  // Scheduled on the world instead of the pickup; with no current world the step is dropped.
  if (eng::World* world = eng::World::Current()) world->scheduler().FreeDelayedCall(seconds, std::move(step));
}

}  // namespace

// Stops at the first script that has the child, so a name shared by two scripts is switched on in
// one of them only. The cast is needed because the interface itself gives no access to a game
// object.
bool ShowScriptChild(eng::World& world, const char* child) {
  for (ILevelScriptRoot* script : world.FindObjectsOfType<ILevelScriptRoot>())
    if (auto* component = dynamic_cast<eng::Component*>(script))
      if (eng::GameObject* found = component->gameObject().FindChild(child)) {
        found->SetActive(true);
        return true;
      }
  eng::log::Warn("no level script with \"{}\" in the scene", child);
  return false;
}

namespace {

bool IsPc() { return ConfigManager::Instance()->isPc; }

/// The shoe's dialogue closed: side mission 4 done; 3 s later side mission 5 and the scene's
/// calls (the level's guide on to the door).
void ShoeStoryOver(std::vector<eng::Call> then) {
  constexpr int kFoundShoe = 4, kNextDoor = 5;
  MissionService::CompleteSide(kFoundShoe);
  // The calls move into the delayed step, which then owns them for the three seconds in which the
  // shoe no longer exists.
  Later(kNextMissionDelay, [then = std::move(then)] {
    MissionService::AcceptSide(kNextDoor);
    eng::InvokeAll(then);
  });
}

/// The fish's dialogue closed: side mission 12 done; 3 s later side mission 17 offered.
void FishStoryOver() {
  constexpr int kFishFound = 12, kNextMission = 17;
  MissionService::CompleteSide(kFishFound);
  Later(kNextMissionDelay, [] { MissionService::AcceptSide(kNextMission); });
}

}  // namespace

// --- crates -------------------------------------------------------------------------------------

void GunBulletBox::Describe(eng::Type<GunBulletBox>& type) {
  type.Base<BaseProp>().Field("tipLayer", &GunBulletBox::tipLayer);
}
void GunBulletBox::PickUpOver() { ShowPopUp(tipLayer); }

void FixedBox::Describe(eng::Type<FixedBox>& type) {
  type.Base<BaseProp>()
      .Field("missionId", &FixedBox::missionId)
      .Field("missionStatus", &FixedBox::missionStatus)
      .Field("tipLayer", &FixedBox::tipLayer)
      .Field("coinNum", &FixedBox::coinNum);
}
void FixedBox::PickUpOver() {
  const MainMission& mm = MissionService::Current();
  // Both values must match the current mission: a crate set for mission 5, step 2, opened during
  // step 3, still gives its reward but marks nothing.
  if (mm.missionId == missionId && mm.missionStatus == missionStatus) MissionService::SetBoxPicked(missionId, true);
  ShowPopUp(tipLayer);
}

void BoxProp::Describe(eng::Type<BoxProp>& type) { type.Base<BaseProp>().Field("isMemery", &BoxProp::isMemery); }
void BoxProp::PickUpProp() {
  // A kept-item crate skips the normal grant entirely: no bag entry, no gold or diamonds, and no
  // increase of pickupBoxNum.
  if (!isMemery) {
    BaseProp::PickUpProp();
    return;
  }
  // A crate with no item or no count logs the error, stores nothing, and still shows its pop-up
  // and disappears.
  if (itemIds.empty() || itemNums.empty()) {
    eng::log::Error("{}: a kept-item crate without an item", gameObject().Path());
  } else {
    // Only the exact Chinese key name is translated; other names are stored as set, and the
    // Chinese one stays when the language has no text.
    if (propName == kChineseKeyName) propName = kKeyName.Current().value_or(propName);
    MemeryManager::Instance().AddPropItem(PropItem{itemIds.front(), itemNums.front(), propName});
  }
  ShowPopUp(tipUi);
}

void TimeRandomBox::Describe(eng::Type<TimeRandomBox>& type) {
  type.Base<BaseProp>()
      .Field("exitTime", &TimeRandomBox::exitTime)
      .Field("sps", &TimeRandomBox::sps)
      .Field("destorying", &TimeRandomBox::destorying);
}
void TimeRandomBox::OnCreate() {
  // Taken before the renderer check, so a crate without a sprite still expires.
  startTime = static_cast<float>(world().time().time);
  auto* look = gameObject().GetComponent<eng::SpriteRenderer>();
  if (!look) return;
  if (!sps.empty()) look->SetPicture(sps[world().random().Range(0, static_cast<int>(sps.size()))].path);
  // Start fully transparent, because the tween begins from the alpha it reads.
  look->color.a = 0;
  world().scheduler().To<float>(
      look, [look] { return look->color.a; }, [look](const float& a) { look->color.a = a; }, 1.0f, kFadeInSeconds);
}
void TimeRandomBox::OnUpdate() {
  // Polled before the expiry test, so the crate can still be opened while it blinks.
  BaseProp::OnUpdate();
  // With startTime 100 and exitTime 10, the first update past 110 starts the blinking. The
  // destorying flag lets that happen once; without it each later update would start another tween.
  if (destorying || static_cast<float>(world().time().time) - startTime <= exitTime) return;
  destorying = true;
  auto* look = gameObject().GetComponent<eng::SpriteRenderer>();
  // With no sprite to blink, the crate goes at once.
  if (!look) {
    world().Destroy(&gameObject());
    return;
  }
  world()
      .scheduler()
      .To<float>(
          look, [look] { return look->color.a; }, [look](const float& a) { look->color.a = a; }, kBlinkAlpha,
          kBlinkSeconds)
      .SetEase(eng::Ease::Linear)
      .SetLoops(kBlinks, eng::LoopType::PingPong)
      .OnComplete([box = eng::Ref<eng::GameObject>(&gameObject())] {
        // The player may have taken the crate during the blinking, so the reference is tested
        // before the object is destroyed.
        if (box) box->world().Destroy(box.get());
      });
}

// --- the tunnel ---------------------------------------------------------------------------------

void Shoe::Describe(eng::Type<Shoe>& type) {
  type.Base<BaseProp>()
      .Field("tipArraw", &Shoe::tipArraw)
      .Field("_textAsset", &Shoe::_textAsset)
      .Field("onNextMission", &Shoe::onNextMission)
      .Action("ShowSysMission", &Shoe::ShowSysMission);
}
void Shoe::OnCreate() { StartRoutine(Blink(), "Blink"); }
eng::Routine Shoe::Blink() {
  for (;;) {
    // Tested on every pass, since the arrow can be unset or gone while this endless routine runs.
    // Each pass flips it, so a full on-off cycle takes 0.4 s.
    if (tipArraw) tipArraw->SetActive(!tipArraw->activeSelf());
    co_await eng::Seconds(kBlinkSeconds);
  }
}
// Raises the event first, then opens the dialogue with a copy of onNextMission, and leaves the
// pop-up and removal to the base. The mission steps wait for the dialogue to close, not for the
// pop-up.
void Shoe::PickUpOver() {
  constexpr int kShoeMission = 3;
  MissionService::RaiseFor(happening::kShoePicked, kShoeMission);
  // The shoe is gone when the dialogue closes: its step captures nothing of it.
  OpenStory(StoryFor(kStory, _textAsset), [then = onNextMission] { ShoeStoryOver(then); });
  BaseProp::PickUpOver();
}
// Runs the same step as the closing dialogue, made available as a named action.
void Shoe::ShowSysMission() { ShoeStoryOver(onNextMission); }

// --- the church ---------------------------------------------------------------------------------

void MissionBlood::Describe(eng::Type<MissionBlood>& type) {
  type.Base<BaseProp>().Field("onPopUpClosed", &MissionBlood::onPopUpClosed);
}
void MissionBlood::PickUpOver() {
  constexpr int kChurchMission = 8, kChurchKey = 8002, kBloodFound = 21, kNextMission = 22;
  // The key is handed out only when the event is accepted for this mission; the pop-up and side
  // missions below go ahead either way.
  if (MissionService::RaiseFor(happening::kBloodTaken, kChurchMission)) {
    MemeryManager::Instance().AddPropItem(PropItem{kChurchKey, 1, kKeyName.Current().value_or(kChineseKeyName)});
  }
  // The calls are copied because ShowPopUp destroys this object. If no pop-up can be made, they
  // run immediately.
  ShowPopUp(tipUi, [then = onPopUpClosed] { eng::InvokeAll(then); });
  MissionService::CompleteSide(kBloodFound);
  // The delay counts from the pickup, not from the closing of the pop-up.
  Later(kNextMissionDelay, [] { MissionService::AcceptSide(kNextMission); });
}

// --- the forest ---------------------------------------------------------------------------------

void PigMeatAndBlood::Describe(eng::Type<PigMeatAndBlood>& type) {
  type.Base<BaseProp>().Field("story18", &PigMeatAndBlood::story18);
}
// The dialogue opens with no closing step, so everything after it happens right away, while the
// story may still be on screen.
void PigMeatAndBlood::PickUpOver() {
  constexpr int kHuntMission = 7, kBaitFound = 14, kBaitCount = 13, kBaitItem = 166;
  MissionService::RaiseFor(happening::kBaitTaken, kHuntMission);
  OpenStory(StoryFor(kStory, story18));
  BaseProp::PickUpOver();
  ShowScriptChild(world(), "GearScene (1)");
  MissionService::CompleteSide(kBaitFound);
  // Sets the count to 1 instead of adding to it, and only while the side mission exists with
  // status 0, so progress in another status is left as it is.
  if (const SysMission* counted = MissionService::Side(kBaitCount); counted && counted->missionStatus == 0)
    MissionService::SetSideCount(kBaitCount, 1);
  // Added after the pop-up text was built, so the bait gets no line there. It goes straight to the
  // bag, without the per-kind handling of GrantItem.
  MissionService::AddToBag(kBaitItem, 1);
}

void WoodProp::Describe(eng::Type<WoodProp>& type) { type.Base<BaseProp>().Field("story", &WoodProp::story); }
void WoodProp::PickUpOver() {
  OpenStory(StoryFor(kStory, story));
  BaseProp::PickUpOver();
  MissionService::Raise(happening::kTimberPicked);
}

// --- the desert ---------------------------------------------------------------------------------

void StoneWaterProp::Describe(eng::Type<StoneWaterProp>& type) {
  type.Base<BaseProp>().Field("story", &StoneWaterProp::story);
}
void StoneWaterProp::PickUpOver() {
  constexpr int kWaterFound = 30;
  OpenStory(StoryFor(kStory, story));
  BaseProp::PickUpOver();
  // The survivor group appears only if the event was accepted, while side mission 30 is completed
  // regardless.
  if (MissionService::Raise(happening::kStoneWaterPicked)) ShowScriptChild(world(), "幸存者");
  MissionService::CompleteSide(kWaterFound);
}

void GearMissionFish::Describe(eng::Type<GearMissionFish>& type) {
  type.Base<BaseProp>()
      .Field("story20", &GearMissionFish::story20)
      .Field("flySp", &GearMissionFish::flySp)
      .Field("groundSp", &GearMissionFish::groundSp)
      .Action("ShowOver", &GearMissionFish::ShowOver);
}
void GearMissionFish::PickUpOver() {
  constexpr int kHuntMission = 7;
  MissionService::RaiseFor(happening::kFishCaught, kHuntMission);
  // FishStoryOver is a free function and holds nothing of the fish, which is destroyed before the
  // dialogue closes.
  OpenStory(StoryFor(kStory, story20), FishStoryOver);
  BaseProp::PickUpOver();
}
void GearMissionFish::ShowOver() { FishStoryOver(); }

void GearSysMissionFish::Describe(eng::Type<GearSysMissionFish>& type) {
  type.Base<BaseProp>().Field("flySp", &GearSysMissionFish::flySp).Field("groundSp", &GearSysMissionFish::groundSp);
}
void GearSysMissionFish::PickUpOver() {
  constexpr int kFishMission = 45, kFishToCount = 2;
  if (const SysMission* fish = MissionService::Side(kFishMission)) {
    // Counts 0 and 1 become 1 and 2; a fish taken when the count is already 2 opens the story and
    // leaves the count alone. Without the side mission, only the pop-up follows.
    if (fish->missionNum < kFishToCount) {
      MissionService::SetSideCount(kFishMission, fish->missionNum + 1);
    } else {
      // This kind has no story field of its own, so the same resource serves as the Chinese
      // fallback.
      OpenStory(StoryFor(kStory, kStory));
    }
  }
  BaseProp::PickUpOver();
}

// --- the hub ------------------------------------------------------------------------------------

void FoodAndWater::Describe(eng::Type<FoodAndWater>& type) {
  type.Base<BaseProp>().Field("tipFinger", &FoodAndWater::tipFinger).Field("tipFingerPc", &FoodAndWater::tipFingerPc);
}
void FoodAndWater::OnCreate() { ShowHint(); }
void FoodAndWater::OnUpdate() {
  BaseProp::OnUpdate();
  // Repeated while the control is visible, so the hint follows a change of isPc during play.
  if (openBar && openBar->gameObject().activeSelf()) ShowHint();
}
void FoodAndWater::ShowHint() {
  const bool pc = IsPc();
  // The two hints are exact opposites, so one is on and the other off whenever both are set.
  if (tipFinger) tipFinger->SetActive(!pc);
  if (tipFingerPc) tipFingerPc->SetActive(pc);
}
void FoodAndWater::PickUpOver() {
  constexpr int kFoodMission = 2;
  // Fetched first, because PickUpOver destroys this object and the rest of the method still needs
  // the world.
  eng::World& w = world();
  BaseProp::PickUpOver();
  // The HUD guides the player to the finished page of the mission book; opening it resumes.
  if (MissionService::CompleteSide(kFoodMission))
    if (auto* hud = w.FindObjectOfType<UIController>()) {
      // Paused before the guide starts and resumed only by its callback, so the game stands still
      // until the guide calls back. The callback looks the manager up again instead of holding the
      // pointer.
      if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
      hud->GuideOpemMissionOverPanel([] {
        if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
      });
    }
  // Runs whether or not the mission was completed just now, so the tip triggers go in either case.
  for (IMissionTipTrigger* trigger : w.FindObjectsOfType<IMissionTipTrigger>())
    if (auto* component = dynamic_cast<eng::Component*>(trigger)) w.Destroy(&component->gameObject());
}

// --- the bad man --------------------------------------------------------------------------------

void BadMan::Describe(eng::Type<BadMan>& type) {
  type.Base<BaseProp>().Field("tipLayer", &BadMan::tipLayer);
}
void BadMan::OnCreate() { animator.Reset(gameObject().GetComponent<eng::Animator>()); }
// Needs both end points of the area before asking the bar. Unlike PollReach, it turns the control
// and its bar on at every successful test, not just when the control was hidden.
bool BadMan::CheckReachOpenArea() {
  if (!openBar || !openBar->pointA || !openBar->pointB) return false;
  if (!openBar->CheckReachOpenArea()) return false;
  openBar->gameObject().SetActive(true);
  if (openBar->bar) openBar->bar->SetActive(true);
  return true;
}
// Stands in for the base polling, because PollReach is not virtual and would skip the end-point
// test. As in the base, isOpened is set before the grant so that it runs once.
void BadMan::OnUpdate() {
  if (isOpened || !openBar) return;
  eng::GameObject& control = openBar->gameObject();
  const bool wasShown = control.activeSelf();
  if (CheckReachOpenArea()) {
    if (!wasShown) control.SetActive(true);
    if (openBar->isOpened) {
      isOpened = true;
      PickUpProp();
    }
  } else if (control.activeSelf()) {
    control.SetActive(false);
  }
}
// The flag blocks a repeat while the player stays inside; leaving clears it, so a new entry raises
// the event again.
void BadMan::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() == "player" && !isShowWord) ShowStory();
}
void BadMan::OnTriggerExit(eng::Collider& other) {
  if (other.gameObject().tag() == "player" && isShowWord) isShowWord = false;
}
void BadMan::ShowStory() {
  // A refused event leaves isShowWord false, so the next entry tries again.
  if (!MissionService::Raise(happening::kBadManMet)) return;
  isShowWord = true;
  // He has no story of his own to show: the game is not paused for one that would never close.
  awardId = 1;
}

}  // namespace game

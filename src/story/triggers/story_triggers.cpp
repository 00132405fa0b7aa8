// The story trigger areas: the stone-door hint, the arrow ambush, the Level_11 trigger, the fish.
#include "story/triggers/story_triggers.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "services/happenings.h"
#include "services/mission_service.h"
#include "player/i_bomb.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/sound_manager.h"
#include "story/game_dialog.h"
#include "story/npc/story_npcs.h"
#include "story/props/prop_scripts.h"
#include "story/props/story_props.h"
#include "story/story_language.h"
#include "ui/ui_controller.h"

namespace game {
namespace {

constexpr const char* kPlayerTag = "player";
constexpr std::string_view kGrenade = "手榴弹", kMelonGrenade = "西瓜手雷";

// Looks at the tag of the object holding the collider, not of its body, so an untagged child
// collider of the hero doesn't count.
bool IsHero(eng::Collider& other) { return other.gameObject().tag() == kPlayerTag; }

void Pause() {
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
}
void Resume() {
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
}

const MainMission& Current() { return MemeryManager::Instance().GetCurMainMission(); }

void Open(const TextAsset& text, std::function<void()> then) {
  GameDialog* box = GameDialog::share();
  // The follow-up runs even when there is no dialogue box or it turns the text down, so a story
  // step doesn't hang on the box. `then` is not moved into the call because the fallback still
  // needs it.
  if (box && box->CreateDialogue(text, then)) return;
  if (then) then();
}

// An unset marker counts as the world's origin.
eng::Vec3 At(const eng::Ref<eng::GameObject>& o) { return o ? o->transform().position() : eng::Vec3(0); }

}  // namespace

// Compares the beginning of the name, so a grenade with something added to its name still counts.
bool IsThrownGrenade(std::string_view name) { return name.starts_with(kGrenade) || name.starts_with(kMelonGrenade); }

// --- the stone-door hint -----------------------------------------------------------------------

void StoneDoorTip::Describe(eng::Type<StoneDoorTip>& type) {
  type.Field("tipAssets", &StoneDoorTip::tipAssets).Action("GuideTipDoor", &StoneDoorTip::GuideTipDoor);
}

void StoneDoorTip::OnTriggerEnter(eng::Collider& other) {
  if (!IsHero(other) || isShowWord) return;
  isShowWord = true;
  ShowStory();
}

void StoneDoorTip::OnTriggerExit(eng::Collider& other) {
  // Leaving arms the hint again, which matters while ShowStory has turned back at its mission test
  // and the collider is still on.
  if (IsHero(other)) isShowWord = false;
}

void StoneDoorTip::ShowStory() {
  if (Current().missionId > 2) return;
  Pause();
  // In the player's language: Traditional Chinese readers get their own script too.
  const TextAsset text = LoadSceneStory(kTip, tipAssets);
  // Switched off before the talk opens, so the hero can't set it off a second time.
  if (auto* area = gameObject().GetComponent<eng::Collider>()) area->SetEnabled(false);
  // The talk may end after this object is gone, so the callback holds a Ref and tests it.
  eng::Ref<StoneDoorTip> self(this);
  Open(text, [self] {
    if (self) self->GuideTipDoor();
  });
}

void StoneDoorTip::GuideTipDoor() {
  // The mission is read again here, at the end of the talk; the door is shown at mission 2, status
  // 3.
  const MainMission& mission = Current();
  if (mission.missionId != 2 || mission.missionStatus != 3) return;
  if (auto* door = world().FindObjectOfType<IPuzzleTipDoor>()) door->ShopTipDoor();
  Resume();
}

// --- the arrow ambush --------------------------------------------------------------------------

void GearArrow::Describe(eng::Type<GearArrow>& type) {
  type.Field("arrow", &GearArrow::arrow)
      .Field("isShowMission", &GearArrow::isShowMission)
      .Field("arrowStartPos", &GearArrow::arrowStartPos)
      .Field("arrowEndPos", &GearArrow::arrowEndPos);
}

void GearArrow::OnTriggerEnter(eng::Collider& other) {
  if (!IsHero(other)) return;
  const MainMission& mission = Current();
  if (mission.missionId != 4 || mission.missionStatus != 0) return;
  // Hiding the area keeps the hero from setting off a second volley.
  gameObject().SetActive(false);
  StartShowArrow();
}

void GearArrow::StartShowArrow() {
  isShowMission = false;
  Pause();
  arrows.clear();
  const eng::Vec3 from = At(arrowStartPos), to = At(arrowEndPos);
  eng::Scheduler& scheduler = world().scheduler();
  for (int i = 0; i < kArrows; ++i) {
    eng::GameObject* shot = world().Service<eng::Templates>().Instantiate(arrow.path, eng::Vec3(from.x, from.y, 0), 0);
    if (!shot) {
      eng::log::Error("{}: no arrow \"{}\" to shoot", Path(), arrow.path);
      // An arrow that can't be made is logged and left out, and the loop goes on with the next.
      continue;
    }
    arrows.emplace_back(shot);
    const bool last = i == kArrows - 1;
    // The arrows land side by side, kArrowSpacing apart. Arrow 0 has a flight time of 0, arrow 1
    // takes one kFlightStep and arrow 2 two; the last takes two whatever its number.
    const float x = to.x + kArrowSpacing * static_cast<float>(i);
    const double seconds = last ? 2 * kFlightStep : kFlightStep * i;
    eng::Tween flight = scheduler.Move(*shot, eng::Vec3(x, to.y, 0), seconds).SetEase(eng::Ease::Linear);
    if (last) {
      // The last arrow's landing leads on to the fading and the first man's entry.
      eng::Ref<GearArrow> self(this);
      flight.OnComplete([self] {
        if (self) self->DelayCallDestroy();
      });
    }
    // A free call: the area is hidden from the start.
    scheduler.FreeDelayedCall(kSoundStep * i, [] {
      if (SoundManager* sound = SoundManager::Existing()) sound->PlayAudio2dEffect(GearArrow::kHitSound);
    });
  }
}

void GearArrow::DelayCallDestroy() {
  eng::Scheduler& scheduler = world().scheduler();
  for (const auto& shot : arrows) {
    if (!shot) continue;
    auto* sprite = shot->GetComponentInChildren<eng::SpriteRenderer>(true);
    if (!sprite) continue;
    eng::Ref<eng::SpriteRenderer> look(sprite);
    // Fades from the sprite's present alpha, so one that is already half clear doesn't jump to
    // full first.
    scheduler.Value(sprite->color.a, 0, kFadeSeconds, [look](float a) {
      if (look) look->color.a = a;
    }, shot.get());
  }
  eng::Ref<GearArrow> self(this);
  scheduler.DelayedCall(*this, kGoneSeconds, [self] {
    if (self) self->CallDestroy();
  });
  // The first level script that holds kFirstMan is used and the search ends there; the warning
  // below is reached when none does. The cast is needed because the interface alone gives no
  // access to the game object.
  for (ILevelScriptRoot* root : world().FindObjectsOfType<ILevelScriptRoot>())
    if (auto* script = dynamic_cast<eng::Component*>(root))
      if (eng::GameObject* man = script->gameObject().FindChild(kFirstMan)) {
        // Made active before he is sent walking. He appears even if he has no BlackNpc1.
        man->SetActive(true);
        if (auto* first = man->GetComponent<BlackNpc1>()) first->MoveMissionPos();
        return;
      }
  eng::log::Warn("{}: no level script holds \"{}\"", Path(), kFirstMan);
}

// An arrow may be gone already, so its Ref is tested before Destroy.
void GearArrow::CallDestroy() {
  for (const auto& shot : arrows)
    if (shot) world().Destroy(shot.get());
  arrows.clear();
}

// --- the Level_11 story trigger ------------------------------------------------------------------

void story::GearTriggerMission::Describe(eng::Type<GearTriggerMission>& type) {
  // The rooms have a trigger of the same name; content tells them apart by the namespace.
  type.Name("story::GearTriggerMission").Field("story19", &GearTriggerMission::story19);
}

void story::GearTriggerMission::OnTriggerEnter(eng::Collider& other) {
  if (!IsHero(other) || isShowWord) return;
  isShowWord = true;  // Once a scene visit.
  ShowStory();
}

void story::GearTriggerMission::ShowStory() {
  const MainMission& mission = Current();
  if (mission.missionId == 7) {
    // In mission 7 the story belongs to status 4, and at its other steps the trigger does nothing.
    // In other missions it raises the happening instead.
    if (mission.missionStatus != 4) return;
    // The callback holds the world and not this trigger, so the bomb guide doesn't depend on the
    // trigger still being there. The world must outlast the talk.
    eng::World* w = &world();
    Open(LoadSceneStory(kStory19, story19), [w] {
      if (auto* hud = w->FindObjectOfType<UIController>()) hud->GuideBomb();
    });
  } else {
    MissionService::Raise(happening::kBrokenWallsSeen);
  }
}

// --- the fish waters ---------------------------------------------------------------------------

void FishWater::Describe(eng::Type<FishWater>& type) {
  type.Field("pointA", &FishWater::pointA).Field("pointB", &FishWater::pointB);
}

void FishWater::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& entering = other.bodyObject();
  if (!IsThrownGrenade(entering.name())) return;
  // Comes before the isShowed test, so a grenade thrown in later still goes off, though it brings
  // up no fish.
  for (IBomb* bomb : entering.GetComponents<IBomb>()) bomb->Bobmed();
  if (isShowed) return;
  // Set before the flight, so a second grenade during it can't start another fish.
  isShowed = true;
  eng::GameObject* fish = ShowFishAnim();
  if (!fish) return;
  fish->SetActive(true);
  // The path is in local coordinates, so the fish must start at its parent's origin.
  fish->transform().SetLocalPosition(eng::Vec3(0));
  // Area and fish can each go during the flight, so both are held by Ref and tested on landing.
  eng::Ref<FishWater> self(this);
  eng::Ref<eng::GameObject> thrown(fish);
  world()
      .scheduler()
      .LocalPath(*fish, {kControl, kControl, kLanding}, kFlightSeconds)
      .SetEase(eng::Ease::OutCirc)
      .OnComplete([self, thrown] {
        if (self && thrown) self->FlyOver(*thrown);
      });
}

void FishWater::FlyOver(eng::GameObject& fish) {
  auto* pickup = fish.GetComponent<BaseProp>();
  eng::PicturePath ground;
  // The two kinds of fish each keep their own ground picture. For any other pickup `ground` stays
  // empty and the sprite keeps its look.
  if (auto* story = dynamic_cast<GearMissionFish*>(pickup)) ground = story->groundSp;
  if (auto* side = dynamic_cast<GearSysMissionFish*>(pickup)) ground = side->groundSp;
  if (pickup && pickup->openBar) pickup->openBar->gameObject().SetActive(true);
  if (auto* sprite = fish.GetComponentInChildren<eng::SpriteRenderer>(true); sprite && !ground.empty())
    sprite->SetPicture(ground.path);
  // This must come before Landed: GearBombFishArea destroys itself there, and a fish still under
  // it would go too.
  fish.transform().SetParent(nullptr, true);  // It stays where it landed.
  Landed();
}

void GearBombFishArea::Describe(eng::Type<GearBombFishArea>& type) {
  type.Base<FishWater>().Field("gmFish", &GearBombFishArea::gmFish);
}

eng::GameObject* GearBombFishArea::ShowFishAnim() { return gmFish.get(); }

void GearBombFishArea::Landed() { world().Destroy(&gameObject()); }  // One fish a scene.

void GearFishMission::Describe(eng::Type<GearFishMission>& type) {
  type.Base<FishWater>().Field("gmFish", &GearFishMission::gmFish);
}

// Throws out a copy under the same parent, so gmFish stays behind as the pattern for the next one.
eng::GameObject* GearFishMission::ShowFishAnim() {
  if (!gmFish) return nullptr;
  eng::Transform* parent = gmFish->transform().parent();
  eng::GameObject* copy =
      world().Instantiate(*gmFish, gmFish->transform().position(), 0, parent ? &parent->gameObject() : nullptr);
  fish = copy;
  return copy;
}

// Lets the next grenade bring up another fish, unlike GearBombFishArea; during a flight the water
// still gives none.
void GearFishMission::Landed() { isShowed = false; }

}  // namespace game

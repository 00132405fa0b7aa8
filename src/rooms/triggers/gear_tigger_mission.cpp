/*
 * Stages a meeting as a single coroutine, started by Effect once the hero's entry has passed the
 * arming and test of StoryTrigger. The routine pauses the game, brings the figures in, waits for
 * the talk and walks them off, suspending at each walk until one chosen figure arrives. Mission
 * state is read at the start to pick the talk and again at the end to pick the ending. One ending
 * gives the gifts and resumes play from the pop-up's callback. The other stores the hero and, in
 * story mode, a continue point, with the move itself left to UpdateMemeryDataOverCall.
 */
#include "rooms/triggers/gear_tigger_mission.h"

#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "enemies/spawners/screen_spawner.h"
#include "mechanisms/exits/go_door.h"
#include "mechanisms/exits/level_steps.h"
#include "rooms/steps/story_steps.h"
#include "services/config_manager.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "services/scene_effect_manager.h"
#include "ui/tip_layer.h"

namespace game {
namespace {

void SetActiveIf(eng::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

void GearTiggerMission::Describe(eng::Type<GearTiggerMission>& type) {
  type.Base<BaseNet>()
      .Field("story1", &GearTiggerMission::story1)
      .Field("story2", &GearTiggerMission::story2)
      .Field("npc1", &GearTiggerMission::npc1)
      .Field("npc2", &GearTiggerMission::npc2)
      .Field("npc3", &GearTiggerMission::npc3)
      .Field("saDan", &GearTiggerMission::saDan)
      .Field("npc1PosX", &GearTiggerMission::npc1PosX)
      .Field("npc2PosX", &GearTiggerMission::npc2PosX)
      .Field("npc3PosX", &GearTiggerMission::npc3PosX)
      .Field("saDanPosX", &GearTiggerMission::saDanPosX)
      .Field("tipLayer", &GearTiggerMission::tipLayer)
      .Field("curSceneName", &GearTiggerMission::curSceneName)
      .Field("sceneName", &GearTiggerMission::sceneName)
      .Field("arrival", &GearTiggerMission::arrival);
}

void GearTiggerMission::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject& entering = other.bodyObject();
  if (entering.tag() != kPlayerTag || playing) return;
  // Spent for this scene load, whatever the story says now.
  playing = true;
  // Kept because ChangeSence, several seconds later, has to hand the hero to SavePlayer.
  player = &entering;
  Entered(entering);
}

void GearTiggerMission::Effect(eng::GameObject&) { StartRoutine(StartShowNpcAndSaDan(), "StartShowNpcAndSaDan"); }

void GearTiggerMission::Play(eng::GameObject* figure, const char* state) {
  if (!figure) return;
  if (auto* animator = figure->GetComponentInChildren<eng::Animator>()) animator->Play(state);
}

// Flips each sprite under the figure, so one built from several parts turns as a whole.
void GearTiggerMission::Face(eng::GameObject* figure, bool flipped) {
  if (!figure) return;
  for (eng::SpriteRenderer* sprite : figure->GetComponentsInChildren<eng::SpriteRenderer>()) sprite->flipX = flipped;
}

// `moves` is taken by value so that the list lives in the coroutine's own frame. `last` must be
// one of the listed figures; null figures are skipped.
eng::Routine GearTiggerMission::Walk(Moves moves, eng::GameObject* last) {
  // Tweens made after the pause began, so the pause does not hold them.
  eng::Signal arrived;
  bool awaited = false;
  for (auto [figure, to] : moves) {
    if (!figure) continue;
    eng::Tween walk = world().scheduler().LocalMoveX(*figure, to, kWalkSeconds);
    if (figure == last) {
      walk.OnComplete([arrived] { arrived.Fire(); });
      awaited = true;
    }
  }
  // With no tween to fire the signal, awaiting it would suspend the routine for good with the game
  // paused. Returning lets the scene go on.
  if (!awaited) {
    eng::log::Error("{}: no figure to wait for on the walk", Path());
    co_return;
  }
  co_await arrived;
}

eng::Routine GearTiggerMission::StartShowNpcAndSaDan() {
  // Read once, before the status is changed below; a later AtMain(18, 0) would be false and pick
  // the wrong talk. At 18 this is true, the status becomes 1, story2 plays and the last test gives
  // the award. At 16 it is false, story1 plays and the hero is sent on.
  const bool atEighteen = AtMain(18, 0);
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
  for (eng::GameObject* npc : {npc1.get(), npc2.get(), npc3.get()}) {
    SetActiveIf(npc, true);
    Play(npc, "move");
  }
  Face(npc3.get(), true);
  SetActiveIf(saDan.get(), true);
  // Named lists: GCC 12 mishandles a braced list written inside a co_await.
  Moves walkIn{{npc1.get(), npc1PosX}, {npc2.get(), npc2PosX}, {npc3.get(), npc3PosX}};
  // The old man is shown but stands still until the three have arrived. The two walks of 2 seconds
  // run one after the other, so the talk begins about 4 seconds in.
  co_await Walk(std::move(walkIn), npc3.get());

  for (eng::GameObject* npc : {npc1.get(), npc2.get(), npc3.get()}) Play(npc, "stand");
  Play(saDan.get(), "move_stick");
  Moves oldMan{{saDan.get(), saDanPosX}};
  co_await Walk(std::move(oldMan), saDan.get());

  Play(saDan.get(), "stand_stick");
  // At 18 the status moves before the talk, so the walk-off ends in the award.
  if (atEighteen) MissionService::SetStatus(18, 1);
  co_await SayStory(*this, atEighteen ? story2 : story1);

  // A dialogue box resumes the game as it closes, so the pause is taken again for the walk-off.
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
  Face(npc1.get(), true);
  Face(npc2.get(), true);
  Face(npc3.get(), false);
  Face(saDan.get(), true);
  for (eng::GameObject* npc : {npc1.get(), npc2.get(), npc3.get()}) Play(npc, "move");
  Play(saDan.get(), "move_stick");
  Moves walkOff;
  // Targets are counted from where each figure stands now: from local x 50, npc1 goes to -150 and
  // npc3 to 250. The null test is needed here because the position is read before Walk can skip
  // the figure.
  for (auto [figure, by] : {std::pair{npc1.get(), -kWalkOff}, std::pair{npc2.get(), -kWalkOff},
                            std::pair{npc3.get(), kWalkOff}, std::pair{saDan.get(), kWalkOff}})
    if (figure) walkOff.emplace_back(figure, figure->transform().localPosition().x + by);
  co_await Walk(std::move(walkOff), saDan.get());

  if (AtMain(18, 1))
    ShowAward();
  else
    ChangeSence();
}

void GearTiggerMission::ShowAward() {
  std::string text;
  for (int id : {kGiftA, kGiftB}) {
    // Story items: one of each, whatever the bag held.
    if (PlayerBagItemSave* entry = MissionService::AddToBag(id, 1)) entry->Qty.Set(1);
    const Item* record = ConfigManager::Instance()->tables().FindItem(id);
    const std::string name = record ? MissionService::ItemName(*record).value_or(std::string()) : std::string();
    if (!text.empty()) text += "\n";
    text += name;
  }
  if (auto* spawner = world().FindObjectOfType<ScreenSpawner>()) spawner->isProduceEnemy = true;
  eng::GameObject* popUp = tipLayer.empty() ? nullptr : world().Service<eng::Templates>().Instantiate(tipLayer.path);
  auto* layer = popUp ? popUp->GetComponent<TipLayer>() : nullptr;
  // The pop-up's callback runs later, so it holds a handle and not `this`. The trigger is only
  // deactivated below, not destroyed, so the handle can still reach it when the pop-up closes.
  eng::Ref<GearTiggerMission> self(this);
  if (layer) {
    layer->InitText(text);
    layer->callAction = [self] {
      if (self) self->ReSumeGame();
    };
  } else {
    eng::log::Error("{}: no award pop-up '{}'", Path(), tipLayer.path);
    // Without a pop-up there is no callback to end the pause, so the closing step runs at once.
    ReSumeGame();
  }
  // Comes last: the routine that called this has no steps left for the hiding to cut off.
  gameObject().SetActive(false);
}

void GearTiggerMission::ReSumeGame() {
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
  MissionService::AcceptSide(kNextSide, MissionTip::Quiet);
}

void GearTiggerMission::ChangeSence() {
  DestroyAllEnemies(world());
  GameManager* manager = GameManager::Instance();
  // The hero is stored before the branch, so both ways out keep his state.
  if (manager && player) manager->SavePlayer(player.get());
  // Outside story mode, or with no manager, the hero goes to the start scene, with no scene marked
  // as passed and no continue point.
  if (!manager || !manager->isStory) {
    if (SceneEffectManager* effects = SceneEffectManager::Find(world())) effects->LoadScene({GoDoor::kStartScene, ""});
    return;
  }
  AddPassedSence(MemeryManager::Instance().memeryData, curSceneName);
  SaveContinue(*this, {sceneName, arrival});
}

// Uses the same pair that ChangeSence gave to SaveContinue, so the hero lands where the continue
// point says.
void GearTiggerMission::UpdateMemeryDataOverCall() { GoTo(world(), {sceneName, arrival}); }

}  // namespace game

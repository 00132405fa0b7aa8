// The power station's last room: the figures' scene, then the save on to the desert.
#include "rooms/triggers/tigger_roy.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "player/base_player.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "services/sound_manager.h"
#include "story/game_dialog.h"
#include "story/story_language.h"

namespace game {
namespace {

// Null stands for both an empty reference and a figure without an Animator, so callers need a
// single check.
eng::Animator* AnimOf(const eng::Ref<eng::GameObject>& figure) {
  return figure ? figure->GetComponent<eng::Animator>() : nullptr;
}

void Play(const eng::Ref<eng::GameObject>& figure, const char* state) {
  if (eng::Animator* anim = AnimOf(figure)) anim->Play(state);
}

}  // namespace

void TiggerRoy::Describe(eng::Type<TiggerRoy>& type) {
  type.Base<BaseNet>().Implements<ISceneLink>();
  type.Required("npcPangzi", &TiggerRoy::npcPangzi)
      .Required("npcLiDa", &TiggerRoy::npcLiDa)
      .Required("npcJack", &TiggerRoy::npcJack)
      .Field("isShow", &TiggerRoy::isShow)
      .Required("bombPs", &TiggerRoy::bombPs)
      .Action("ShowStory", &TiggerRoy::ShowStory)
      .Action("ShowDialog", &TiggerRoy::ShowDialog)
      .Action("ShowDialogOver", &TiggerRoy::ShowDialogOver)
      .Action("PangZiFire", &TiggerRoy::PangZiFire)
      .Action("ChangeSence", &TiggerRoy::ChangeSence);
}

// The hero's object is switched off before the figures appear. isShow is never cleared in this
// class, so the scene plays once for as long as this trigger exists.
void TiggerRoy::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() != "player" || isShow) return;
  if (BasePlayer* hero = world().FindObjectOfType<BasePlayer>()) hero->gameObject().SetActive(false);
  // npcPangzi is not in this list: ShowStory moves him without activating him, so he has to be
  // active in the scene already.
  for (const auto* figure : {&npcJack, &npcLiDa})
    if (*figure) (*figure)->SetActive(true);
  Play(npcJack, "stop");
  Play(npcLiDa, "站立");
  isShow = true;
  ShowStory();
}

// First link of a chain in which each step starts the next: walk, dialog, run, blast, change of
// scene. Without npcPangzi it ends here, since ShowDialog waits for the end of his walk.
void TiggerRoy::ShowStory() {
  if (!npcPangzi) return;
  if (eng::Animator* anim = AnimOf(npcPangzi)) anim->SetBool("is_stop", false);
  // The callback runs about a second later, when this trigger may be gone, so it holds a Ref and
  // tests it before the call. The later steps do the same.
  eng::Ref<TiggerRoy> self(this);
  world().scheduler().LocalMoveX(*npcPangzi, kPangziStopX, kWalkSeconds).OnComplete([self] {
    if (self) self->ShowDialog();
  });
}

void TiggerRoy::ShowDialog() {
  if (eng::Animator* anim = AnimOf(npcPangzi)) anim->SetBool("is_stop", true);
  eng::Ref<TiggerRoy> self(this);
  OpenStory(LoadStoryText(kStory), [self] {
    if (self) self->ShowDialogOver();
  });
}

// Jack and Linda run at the same time, both for 1 s, but the blast hangs on Linda's move alone.
// From the end of the dialog to ChangeSence it takes 4 s: 1 s of running and 3 s of blast.
void TiggerRoy::ShowDialogOver() {
  auto& scheduler = world().scheduler();
  if (npcJack) {
    Play(npcJack, "walk");
    scheduler.LocalMoveX(*npcJack, kJackRunX, kWalkSeconds);
  }
  // With no Linda there is no move to wait for, so the blast follows at once and the chain still
  // reaches ChangeSence.
  if (!npcLiDa) {
    PangZiFire();
    return;
  }
  Play(npcLiDa, "跑步");
  eng::Ref<TiggerRoy> self(this);
  scheduler.LocalMoveX(*npcLiDa, kLidaRunX, kWalkSeconds).OnComplete([self] {
    if (self) self->PangZiFire();
  });
}

void TiggerRoy::PangZiFire() {
  if (bombPs) bombPs->SetActive(true);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio2dEffect(kBlastSound);
  eng::Ref<TiggerRoy> self(this);
  world().scheduler().DelayedCall(*this, kBlastSeconds, [self] {
    if (self) self->ChangeSence();
  });
}

// In story mode the mission and the passed scene are set before SaveContinue, so they are already
// in place when it runs. Leaving the room is left to UpdateMemeryDataOverCall, so the desert loads
// after the save and not before it.
void TiggerRoy::ChangeSence() {
  const GameManager* manager = GameManager::Instance();
  if (!manager || !manager->isStory) {
    GoTo(world(), {"StartSence", ""});
    return;
  }
  MissionService::SetMission(kNextMission);
  AddPassedSence(MemeryManager::Instance().memeryData, kScene);
  SaveContinue(*this, {kNextScene, kNextArrival});
}

// Names the same scene and arrival as the continue point given to SaveContinue; the two must be
// changed together, or continuing would put the hero elsewhere than walking on does.
void TiggerRoy::UpdateMemeryDataOverCall() {
  eng::log::Info("上传完成 切换场景");
  GoTo(world(), {kNextScene, kNextArrival});
}

}  // namespace game

// The story people's talks, walks and mission steps.
#include "story/npc/story_npcs.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "enemies/spawners/screen_spawner.h"
#include "services/happenings.h"
#include "services/mission_service.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/sound_manager.h"
#include "story/game_dialog.h"
#include "story/props/prop_scripts.h"
#include "story/story_language.h"
#include "ui/tip_layer.h"

namespace game {
namespace {

// Plays the story people's scenes as chains of callbacks: the end of a talk starts a walk, and the
// end of the walk moves a mission on and removes the figure. Talks go through Tell, which
// continues the chain even when no dialogue opens, and the walkers share NPCBase for facing, the
// move flag and linear walks. One chain spans two figures: BlackNpc1 walks up and talks, then
// activates BlackBoss, who does the same and leaves. Scenes pause the game through GameManager,
// and their closing steps resume it.
constexpr const char* kPlayerTag = "player";

void Pause() {
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
}
void Resume() {
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
}

/// Opens `resource` in the player's language (`own` is the Chinese one the scene names); without
/// a box, or refused, `then` runs at once so that the story goes on.
void Tell(const char* resource, const std::string& own, std::function<void()> then) {
  const TextAsset text = LoadSceneStory(resource, own);
  GameDialog* box = GameDialog::share();
  // `then` is passed without std::move, so it is still whole for the fallback when the box
  // refuses.
  if (box && box->CreateDialogue(text, then)) return;
  if (then) then();
}

bool IsMain(int id, int status) {
  const MainMission& current = MemeryManager::Instance().GetCurMainMission();
  return current.missionId == id && current.missionStatus == status;
}

/// The child `name` of the level script's object, hidden ones included.
eng::GameObject* LevelChild(eng::World& world, const char* name) {
  // The level script is found by its interface, so the cast to Component is needed to reach its
  // object. The first script with a child of that name wins.
  for (ILevelScriptRoot* root : world.FindObjectsOfType<ILevelScriptRoot>())
    if (auto* script = dynamic_cast<eng::Component*>(root))
      if (eng::GameObject* child = script->gameObject().FindChild(name)) return child;
  eng::log::Warn("no level script holds \"{}\"", name);
  return nullptr;
}

void SetScreenSpawner(eng::World& world, bool on) {
  if (auto* spawner = world.FindObjectOfType<ScreenSpawner>()) spawner->isProduceEnemy = on;
}

}  // namespace

// --- NPC ---------------------------------------------------------------------------------------

void NPC::Describe(eng::Type<NPC>& type) { type.Field("_textAsset", &NPC::_textAsset); }

void NPC::OnUpdate() {
  const eng::Input& input = world().input();
  bool talk = false;
  // Only the frame in which the first finger lands counts, so holding it down does not ask again.
  // A touch may land anywhere, whereas the mouse click below has to hit his collider.
  for (const eng::Touch& touch : input.touches())
    if (touch.fingerId == 0 && touch.phase == eng::TouchPhase::Began) {
      eng::log::Info("mouseTouch");
      talk = true;
    }
  if (!talk && input.GetMouseButtonDown(0))
    if (eng::Camera* camera = eng::Camera::main())
      if (auto* collider = gameObject().GetComponent<eng::Collider>())
        talk = collider->OverlapPoint(camera->ScreenToWorldPoint(input.mousePosition()));
  if (!talk || _textAsset.empty()) return;
  // While a dialogue shows the box refuses, so touches that read it open nothing.
  if (GameDialog* box = GameDialog::share()) box->CreateDialogue(LoadStoryText(_textAsset), {});
}

// --- the walking base --------------------------------------------------------------------------

void NPCBase::Describe(eng::Type<NPCBase>& type) { type.Field("npcName", &NPCBase::npcName); }

// Looked up on first use and then kept. The result may still be null, so callers test it.
eng::Animator* NPCBase::Anim() {
  if (!animator) animator = gameObject().GetComponentInChildren<eng::Animator>(true);
  return animator.get();
}

eng::SpriteRenderer* NPCBase::Sprite() { return gameObject().GetComponentInChildren<eng::SpriteRenderer>(true); }

// The unflipped picture serves for a target to the left: standing at 0, a target at -306 leaves
// flipX false and one at 200 sets it.
void NPCBase::Face(float x) {
  if (eng::SpriteRenderer* sprite = Sprite()) sprite->flipX = x > transform().position().x;
}

void NPCBase::SetMove(bool moving) {
  if (eng::Animator* a = Anim()) a->SetBool(kMoveFlag, moving);
}

// Height and depth stay as they are at the start. `then` runs only while the walker still exists,
// which is why callers can pass lambdas that hold a bare `this`.
void NPCBase::WalkTo(float x, double seconds, std::function<void()> then) {
  const eng::Vec3 at = transform().position();
  eng::Ref<NPCBase> self(this);
  world().scheduler().Move(gameObject(), eng::Vec3(x, at.y, at.z), seconds).SetEase(eng::Ease::Linear).OnComplete(
      [self, then = std::move(then)] {
        if (self && then) then();
      });
}

// --- StoryPlayer -------------------------------------------------------------------------------

void StoryPlayer::Describe(eng::Type<StoryPlayer>& type) {
  type.Field("anim", &StoryPlayer::anim)
      .Field("sp", &StoryPlayer::sp)
      .Field("moveVector", &StoryPlayer::moveVector)
      .Field("breathSound", &StoryPlayer::breathSound)
      .Action("WalkOver", &StoryPlayer::WalkOver);
}

// Fills only the references the scene left empty, so a repeated call keeps those already found.
void StoryPlayer::OnStart() {
  if (!sp) sp = gameObject().GetComponentInChildren<eng::SpriteRenderer>(true);
  if (!anim) anim = gameObject().GetComponentInChildren<eng::Animator>(true);
  if (sp && moveVector == 1) sp->flipX = true;
}

// All three flags are written each time, so the pose before cannot stay on beside the new one.
void StoryPlayer::Pose(bool walk, bool run, bool breath) {
  if (!anim) return;
  anim->SetBool("walk", walk);
  anim->SetBool("run", run);
  anim->SetBool("breath", breath);
}

void StoryPlayer::Run(int vector, float dTime, std::function<void()> callBack) {
  // Run may be called before the figure's own start, when `sp` and `anim` could still be empty.
  OnStart();
  // Any value but 1 leaves the flip as it is; it does not turn him back.
  if (sp && vector == 1) sp->flipX = true;
  if (anim) anim->speed = 1;
  Pose(false, true, false);
  // The callback depends on time alone: it comes after dTime however far the figure has been moved
  // by then.
  world().scheduler().DelayedCall(*this, dTime, std::move(callBack));
}

void StoryPlayer::Walk(int vector, float dTime, std::function<void()> callBack) {
  if (sp && vector == 1) sp->flipX = true;
  Pose(true, false, false);
  world().scheduler().DelayedCall(*this, dTime, std::move(callBack));
}

void StoryPlayer::WalkOver() {
  if (breathSound)
    if (SoundManager* sound = SoundManager::Existing()) sound->PlayAudioEffect(*breathSound);
  Pose(false, false, true);
}

// --- the first black-market man ----------------------------------------------------------------

void BlackNpc1::Describe(eng::Type<BlackNpc1>& type) {
  type.Base<NPCBase>()
      .Field("missionText", &BlackNpc1::missionText)
      .Field("story15", &BlackNpc1::story15)
      .Field("standSp", &BlackNpc1::standSp)
      .Field("missionPos", &BlackNpc1::missionPos)
      .Field("isShowWord", &BlackNpc1::isShowWord)
      .Field("animator", &BlackNpc1::animator)
      .Action("MoveMissionPos", &BlackNpc1::MoveMissionPos)
      .Action("ClickNpc", &BlackNpc1::ClickNpc);
}

void BlackNpc1::OnStart() {
  SetMove(false);
  if (eng::Animator* a = Anim()) a->SetEnabled(false);  // He stands in his first pose.
}

void BlackNpc1::MoveMissionPos() {
  Face(missionPos.x);
  // OnStart switched the animator off, so it has to be on again for the move flag to show a walk;
  // otherwise he would glide in his first pose.
  if (eng::Animator* a = Anim()) a->SetEnabled(true);
  SetMove(true);
  WalkTo(missionPos.x, 1, [this] { ShowMissDialog(); });
}

void BlackNpc1::ShowMissDialog() {
  SetMove(false);
  eng::Ref<BlackNpc1> self(this);
  Tell(kStory9, missionText, [self] {
    if (self) self->CallOver();
  });
}

void BlackNpc1::CallOver() {
  Pause();
  eng::GameObject* boss = LevelChild(world(), kBossName);
  if (!boss) return;
  // LevelChild finds him even while hidden, so he is activated here, before his walk begins.
  boss->SetActive(true);
  if (auto* b = boss->GetComponent<BlackBoss>()) b->MoveMissionPos();
}

// He repeats this talk on any click while main mission 7 has status 1. The flag only blocks clicks
// during the talk, since ShowOver clears it.
void BlackNpc1::ClickNpc() {
  if (!IsMain(7, 1) || isShowWord) return;
  // Set before Tell, which may run its callback at once when no box opens; set afterwards, it
  // would undo ShowOver's reset and he would never talk again.
  isShowWord = true;
  Pause();
  eng::Ref<BlackNpc1> self(this);
  Tell(kStory15, story15, [self] {
    if (self) self->ShowOver();
  });
}

void BlackNpc1::ShowOver() {
  isShowWord = false;
  Resume();
}

// --- the black-market boss ---------------------------------------------------------------------

void BlackBoss::Describe(eng::Type<BlackBoss>& type) {
  type.Base<NPCBase>()
      .Field("missionText", &BlackBoss::missionText)
      .Field("tipLayer", &BlackBoss::tipLayer)
      .Field("missionPos", &BlackBoss::missionPos)
      .Field("animator", &BlackBoss::animator)
      .Action("MoveMissionPos", &BlackBoss::MoveMissionPos);
}

void BlackBoss::OnStart() { Anim(); }

void BlackBoss::MoveMissionPos() {
  Face(missionPos.x);
  SetMove(true);
  WalkTo(missionPos.x, 2, [this] { ShowMissDialog(); });
}

void BlackBoss::ShowMissDialog() {
  SetMove(false);
  eng::Ref<BlackBoss> self(this);
  Tell(kStory10, missionText, [self] {
    if (self) self->CallOver();
  });
}

void BlackBoss::CallOver() {
  Pause();
  // With missionPos.x at -306 the limit is 194, so from his talking place he is flipped to the
  // right, the way he then walks, to -106.
  if (eng::SpriteRenderer* sprite = Sprite()) sprite->flipX = transform().position().x < missionPos.x + kFacingReach;
  SetMove(true);
  WalkTo(missionPos.x + kWalkOff, 2, [this] { ShowMissOver(); });
  // Raised as he sets off, not when he arrives; the walk's own end is handled by ShowMissOver two
  // seconds later.
  MissionService::Raise(happening::kAmbushOver);
}

// The screen spawner is turned on and side mission 7 accepted only now, after he has walked off.
void BlackBoss::ShowMissOver() {
  Resume();
  SetScreenSpawner(world(), true);
  gameObject().SetActive(false);
  MissionService::AcceptSide(kMarketSideMission);
}

// --- the man with side mission 41 ---------------------------------------------------------------

void BlackMissionNpc::Describe(eng::Type<BlackMissionNpc>& type) {
  type.Base<NPCBase>()
      .Field("story", &BlackMissionNpc::story)
      .Field("isShowWord", &BlackMissionNpc::isShowWord)
      .Field("animctor", &BlackMissionNpc::animator);
}

void BlackMissionNpc::OnStart() { Anim(); }

void BlackMissionNpc::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() != kPlayerTag || isShowWord) return;
  isShowWord = true;  // He talks once.
  eng::Ref<BlackMissionNpc> self(this);
  Tell(kStory35, story, [self] {
    if (self) self->ShowOver();
  });
}

void BlackMissionNpc::ShowOver() {
  Pause();
  // Turns him round from whichever way he faced, unlike the boss, whose direction comes from his
  // position.
  if (eng::SpriteRenderer* sprite = Sprite()) sprite->flipX = !sprite->flipX;
  SetMove(true);
  // The walk is measured from where he stands: from x = 50 he goes to 250 in three seconds.
  WalkTo(transform().position().x + kWalkOff, kWalkSeconds, [this] { MoveOver(); });
}

// Mission 41 is completed at once, mission 42 follows three seconds later without waiting on him,
// and his object is destroyed after four.
void BlackMissionNpc::MoveOver() {
  Resume();
  MissionService::CompleteSide(kHandedMission);
  gameObject().SetActive(false);
  // Free calls: he is hidden (and then gone) when they fall due.
  world().scheduler().FreeDelayedCall(kNextMissionSeconds, [] { MissionService::AcceptSide(kNextMission, MissionTip::Quiet); });
  eng::Ref<eng::GameObject> body(&gameObject());
  eng::World* w = &world();
  // The call outlives his active time, so it holds a Ref to the object, tested in case something
  // else destroyed it first, and the world pointer instead of `this`.
  world().scheduler().FreeDelayedCall(kGoneSeconds, [body, w] {
    if (body) w->Destroy(body.get());
  });
}

void BlackMissionNpc::ShowNextSysMission() { MissionService::AcceptSide(kNextMission, MissionTip::Quiet); }

// --- the wanderer of Level_11 -------------------------------------------------------------------

void LuckyNpc::Describe(eng::Type<LuckyNpc>& type) {
  type.Base<NPCBase>()
      .Field("story35", &LuckyNpc::story35)
      .Field("tipLayer", &LuckyNpc::tipLayer)
      .Field("isShowWord", &LuckyNpc::isShowWord)
      .Field("animator", &LuckyNpc::animator);
}

void LuckyNpc::OnStart() {
  if (eng::Animator* a = Anim()) a->SetEnabled(false);
}

void LuckyNpc::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() == kPlayerTag && !isShowWord) ShowStory();
}

void LuckyNpc::ShowStory() {
  // Tested before isShowWord is set, so meeting him outside main mission 14 at status 0 does not
  // use up the one talk.
  if (!IsMain(kMission, 0)) return;
  isShowWord = true;
  Pause();
  eng::Ref<LuckyNpc> self(this);
  Tell(kStory35, story35, [self] {
    if (self) self->ShowAward();
  });
}

void LuckyNpc::ShowAward() {
  Pause();
  // The cells go into the bag before any pop-up is made, so the reward does not depend on the
  // pop-up existing.
  MissionService::AddToBag(kAwardItem, kAwardCount);
  std::string text;
  // Gives the item's name followed by " X 3"; without a record or a name the text stays empty and
  // the pop-up is still made.
  if (const Item* item = ConfigManager::Instance()->tables().FindItem(kAwardItem))
    if (auto name = MissionService::ItemName(*item)) text = *name + " X " + std::to_string(kAwardCount);
  eng::GameObject* popUp = tipLayer.empty() ? nullptr : world().Service<eng::Templates>().Instantiate(tipLayer.path);
  auto* tip = popUp ? popUp->GetComponent<TipLayer>() : nullptr;
  // Without a TipLayer no callAction would ever come, so he leaves straight away instead of
  // waiting for it.
  if (!tip) {
    MoveToLevave();
    return;
  }
  tip->InitText(text);
  eng::Ref<LuckyNpc> self(this);
  tip->callAction = [self] {
    if (self) self->MoveToLevave();
  };
}

// Reached from the pop-up's callAction or directly from ShowAward. The animator that OnStart
// switched off is enabled before the move flag is set.
void LuckyNpc::MoveToLevave() {
  Pause();
  if (eng::Animator* a = Anim()) a->SetEnabled(true);
  SetMove(true);
  eng::Ref<LuckyNpc> self(this);
  world().scheduler()
      .LocalMoveX(gameObject(), transform().position().x - kWalkOff, kWalkSeconds)
      .SetEase(eng::Ease::Linear)
      .OnComplete([self] {
        if (self) self->MoveOver();
      });
}

void LuckyNpc::MoveOver() {
  Resume();
  world().Destroy(&gameObject());
}

}  // namespace game

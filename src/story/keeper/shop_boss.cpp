// The shopkeeper's shop, story, awards and mend; and the stand-alone mend walk.
#include "story/keeper/shop_boss.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "services/happenings.h"
#include "services/mission_service.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/game_settings.h"
#include "services/memery_manager.h"
#include "services/sound_manager.h"
#include "story/game_dialog.h"
#include "story/keeper/keeper_interfaces.h"
#include "story/story_language.h"
#include "ui/hud_interfaces.h"
#include "ui/tip_layer.h"

#include <string>

namespace game {
namespace {

// Drives the shopkeeper from trigger and hold-bar events through three flows that share one set of
// flags. A completed hold pauses the game and opens the shop, whose closing callback resumes it.
// Meeting the player, or finishing the mend, leads through TellThenAward, ShowAward and ShowOver,
// with awardId choosing the award set and the side mission. isShowWord keeps a story from
// overlapping the shop, and isStartMend shuts out both shop and meeting while he walks.
// ShopBossPlayer uses the same MendWalk base without shop, story or awards.
void Pause() {
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
}
void Resume() {
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
}

}  // namespace

// Each pair is an item id, then its count. The order is also that of the pop-up's lines, so set 1
// lists 5 of item 120, then 3 of 162, then 10 of 111.
const std::vector<std::pair<int, int>> ShopBoss::kAward1{{120, 5}, {162, 3}, {111, 10}};
const std::vector<std::pair<int, int>> ShopBoss::kAward2{{121, 5}, {118, 3}, {130, 2}};

void ShopBoss::Describe(eng::Type<ShopBoss>& type) {
  type.Implements<IBeAttatck>();
  type.Base<BaseProp>()
      .Field("story34", &ShopBoss::story34)
      .Field("story36", &ShopBoss::story36)
      .Field("tipLayer", &ShopBoss::tipLayer)
      .Field("shopPrefb", &ShopBoss::shopPrefb)
      .Field("isGood", &ShopBoss::isGood)
      .Action("StartMend", &ShopBoss::StartMend)
      .Action("MendOverShow", &ShopBoss::MendOverShow)
      .Action("ResumeGame", &ShopBoss::ResumeGame)
      .Action("ShowAward", &ShopBoss::ShowAward)
      .Action("ShowOver", &ShopBoss::ShowOver);
  DescribeMend(type);
}

void ShopBoss::OnCreate() {
  animator = gameObject().GetComponentInChildren<eng::Animator>(true);
  Bind(*this, animator);
}

bool ShopBoss::CheckReachOpenArea() {
  if (!openBar || !openBar->CheckReachOpenArea()) return false;
  openBar->gameObject().SetActive(true);
  if (openBar->bar) openBar->bar->SetActive(true);
  return true;
}

void ShopBoss::OnUpdate() {
  // Once isOpened is set the bar is no longer polled, so one completed hold opens one shop instead
  // of one every frame.
  if (isStartMend || isOpened || !openBar) return;
  eng::GameObject& control = openBar->gameObject();
  if (CheckReachOpenArea()) {
    if (openBar->isOpened && !isOpened) {
      isOpened = true;
      PickUpProp();
    }
  } else if (control.activeSelf()) {
    control.SetActive(false);
  }
}

void ShopBoss::PickUpProp() { PickUpOver(); }

void ShopBoss::PickUpOver() {
  if (isShowWord) return;  // isOpened stays set until the award pop-up closes.
  Pause();
  ShowShop();
}

void ShopBoss::ShowShop() {
  isOpened = true;
  eng::GameObject* window = shopPrefb.empty() ? nullptr : world().Service<eng::Templates>().Instantiate(shopPrefb.path);
  // With no window there is nothing to call the closing callback, so the pause made in PickUpOver
  // has to be undone here.
  if (!window) {
    eng::log::Error("{}: no shop window \"{}\" to open", Path(), shopPrefb.path);
    ResumeGame();
    return;
  }
  if (auto* shop = window->GetComponent<IShopWindow>()) shop->OpenShop(kShopType);
  eng::Ref<ShopBoss> self(this);
  if (auto* closable = window->GetComponent<IHudWindow>())
    closable->SetCallAction([self] {
      if (self) self->ResumeGame();
    });
  if (SoundManager* sound = SoundManager::Existing()) sound->PlayeUIAudioEffect(SoundManager::kClickClip);
}

void ShopBoss::ResumeGame() {
  isOpened = false;
  // The bar keeps its own finished flag. Left set, it would make the next OnUpdate in the open
  // area open the shop again at once.
  if (openBar) openBar->isOpened = false;
  Resume();
}

void ShopBoss::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() != kPlayerTag || isStartMend || isShowWord) return;
  ShowStory();
}

void ShopBoss::OnTriggerExit(eng::Collider& other) {
  if (other.gameObject().tag() == kPlayerTag && isShowWord) isShowWord = false;
}

void ShopBoss::ShowStory() {
  // The happening is raised before any state changes, so a refused meeting leaves the game running
  // and isShowWord clear.
  if (!MissionService::Raise(happening::kShopkeeperMet)) return;
  isShowWord = true;
  Pause();
  // awardId must be set before TellThenAward, which can call ShowAward at once when no dialogue
  // opens.
  awardId = 1;
  TellThenAward(kStory34, story34);
}

void ShopBoss::TellThenAward(const char* resource, const std::string& own) {
  eng::Ref<ShopBoss> self(this);
  GameDialog* box = GameDialog::share();
  // Without a box to tell it in, the award still comes.
  if (!box || !box->CreateDialogue(LoadSceneStory(resource, own), [self] {
        if (self) self->ShowAward();
      }))
    ShowAward();
}

void ShopBoss::ShowAward() {
  eng::GameObject* popUp = tipLayer.empty() ? nullptr : world().Service<eng::Templates>().Instantiate(tipLayer.path);
  std::string text;
  // An awardId of 2 picks kAward2 and any other value kAward1. An item without a record is skipped
  // and the rest still granted; one with a record but no name goes into the bag without a line in
  // the text.
  for (const auto& [itemId, count] : awardId == 2 ? kAward2 : kAward1) {
    const Item* item = ConfigManager::Instance()->tables().FindItem(itemId);
    if (!item) {
      eng::log::Error("{}: award item {} has no record in the item table; it is left out", Path(), itemId);
      continue;
    }
    if (auto name = MissionService::ItemName(*item)) text += (text.empty() ? "" : "\n") + *name + " X " + std::to_string(count);
    MissionService::AddToBag(itemId, count);
  }
  auto* tip = popUp ? popUp->GetComponent<TipLayer>() : nullptr;
  eng::Ref<ShopBoss> self(this);
  if (tip) {
    tip->InitText(text);
    tip->callAction = [self] {
      if (self) self->ShowOver();
    };
  }
  if (awardId == 1) {
    MemeryData& data = MemeryManager::Instance().memeryData;
    if (data.playerBag)
      if (PlayerBagItemSave* taken = data.playerBag->Find(std::to_string(kTakenItem))) {
        taken->Use(kTakenCount);
        // An entry whose Qty has dropped to 0 is removed, while one with 1 left stays. Nothing may
        // use taken after the removal.
        if (taken->Qty.Get() < 1) data.playerBag->Remove(std::to_string(kTakenItem));
      }
    MissionService::AcceptSide(kStorySideMission);
  } else {
    // The mend flag falls only here, after the second story, so neither the shop nor the meeting
    // can start while that story is told.
    isStartMend = false;
  }
  // With a pop-up, ShowOver waits for its callAction. Without one it runs here, last, so that the
  // mission and flag changes above come first in both cases.
  if (!tip) ShowOver();
}

void ShopBoss::ShowOver() {
  isOpened = false;
  if (openBar) openBar->isOpened = false;
  isShowWord = false;
  StopWalk();
  if (awardId == 2) MissionService::AcceptSide(kMendSideMission);
  PlayState(kStandState);
}

void ShopBoss::StartMend() {
  coll = gameObject().GetComponent<eng::Collider>();
  animator = gameObject().GetComponentInChildren<eng::Animator>(true);
  Bind(*this, animator);
  // The flag goes up before the walk begins, because BeAttack ignores strikes without it. The
  // collider is switched on again since MendOverShow turns it off.
  isStartMend = true;
  if (coll) coll->SetEnabled(true);
  ShowBar(true);
  MoveToLeft();
}

void ShopBoss::BeAttack(float attNum) {
  // Outside the mend he cannot be hurt; during it the mend can fail and be tried again.
  if (!isStartMend) return;
  if (Strike(attNum)) Die();
}

void ShopBoss::Die() {
  if (isDie) return;
  isDie = true;
  // The callback captures the world and not the keeper, so it reads none of his members when it
  // runs. isDie lets only the first fatal strike get this far.
  eng::World* w = &world();
  Fail([w] {
    if (IMendMission* room = w->FindObjectOfType<IMendMission>()) room->Retry();
  });
}

void ShopBoss::MendOverShow() {
  Pause();
  StopWalk();
  PlayState(kStandState);
  isShowWord = true;
  if (coll) coll->SetEnabled(false);
  ShowBar(false);
  MissionService::RaiseFor(happening::kMendOver, kMendMission);
  awardId = 2;
  TellThenAward(kStory36, story36);
}

// --- the stand-alone mend walk ---------------------------------------------------------------------

void ShopBossPlayer::Describe(eng::Type<ShopBossPlayer>& type) {
  type.Implements<IBeAttatck>();
  type.Field("isGood", &ShopBossPlayer::isGood).Field("isDebug", &ShopBossPlayer::isDebug)
      .Action("StartMend", &ShopBossPlayer::StartMend);
  DescribeMend(type);
}

void ShopBossPlayer::OnCreate() {
  Bind(*this, gameObject().GetComponentInChildren<eng::Animator>(true));
  PlayState(kStandState);
}

void ShopBossPlayer::OnUpdate() {
  if (!isDebug) return;
  // The switch is cleared before the build is checked, so setting it once gives one start or one
  // warning, not one every frame.
  isDebug = false;
  // A developer's switch: a player's build never starts the walk from it.
  if (!GameSettings::Current().developer) {
    eng::log::Warn("{}: the mend walk's debug switch needs the developer setting", Path());
    return;
  }
  StartMend();
}

void ShopBossPlayer::StartMend() {
  if (auto* keeper = gameObject().GetComponent<ShopBoss>()) keeper->SetEnabled(false);
  MoveToLeft();
}

void ShopBossPlayer::BeAttack(float attNum) {
  // The empty callback means a failed walk asks no mission room for a retry, unlike ShopBoss::Die.
  if (Strike(attNum)) Fail({});
}

}  // namespace game

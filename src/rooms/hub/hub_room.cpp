// The hub room's visit: story by main mission, buttons, awards and the way out.
#include "rooms/hub/hub_room.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "services/mission_service.h"
#include "rooms/hub/hub_interfaces.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/scene_effect_manager.h"
#include "services/sence_manager.h"
#include "services/sound_manager.h"
#include "shop/backpack/back_pack_ui_manager.h"
#include "shop/backpack/backpack_button_controller.h"
#include "story/game_dialog.h"
#include "story/props/base_prop.h"
#include "story/story_language.h"
#include "ui/tip_layer.h"
#include "ui/ui_controller.h"

#include <algorithm>

namespace game {
namespace {

// A scene without a sound manager is simply silent; the press that called this still goes through.
void Click() {
  if (SoundManager* sound = SoundManager::Existing()) sound->PlayAudio2dEffect(HubRoom::kClickSound);
}

// Does nothing for an unset reference or an object without a Button, so a room whose template
// lacks one of the three buttons can still run every step below.
void SetPressable(const eng::Ref<eng::GameObject>& o, bool on) {
  if (!o) return;
  if (auto* button = o->GetComponent<eng::ui::Button>()) button->interactable = on;
}

// The HUD's change-gun guide, the desktop's or the touch one.
void StartChangeGunGuide(eng::World& world) {
  // It needs only the world, not a room, because BackGame runs it a second after the room has been
  // destroyed.
  UIController* ui = world.FindObjectOfType<UIController>();
  if (!ui) return;
  if (ConfigManager::Instance()->isPc) ui->GuidePcChangeGun();
  else ui->GuidChangeGun();
}

// A control's place on its canvas: its anchored position, which the layout keeps also while the
// control is hidden.
eng::Vec2 UiAt(eng::GameObject& o) {
  if (auto* rect = o.GetComponent<eng::ui::RectTransform>()) return rect->anchoredPosition();
  return eng::Vec2(o.transform().localPosition());
}
// Counterpart of UiAt: both prefer the anchored position, so a place read from one control can be
// given to another plus an offset.
void PlaceUi(eng::GameObject& o, eng::Vec2 at) {
  if (auto* rect = o.GetComponent<eng::ui::RectTransform>()) rect->SetAnchoredPosition(at);
  else o.transform().SetLocalPosition(at);
}

void Show(const eng::Ref<eng::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// These strings are the keys of the story rows in the data, and "over", "boss" and "guideBuy" are
// the accepted values of `then`. A row that gives no `then` keeps RoomEnd::Over.
void RoomRow::Describe(eng::Type<RoomRow>& type) {
  type.Field("mission", &RoomRow::mission)
      .Field("status", &RoomRow::status)
      .Field("run", &RoomRow::run)
      .Field("say", &RoomRow::say)
      .Enum("then", &RoomRow::then, {{"over", RoomEnd::Over}, {"boss", RoomEnd::Boss}, {"guideBuy", RoomEnd::GuideBuy}})
      .Field("told", &RoomRow::told);
}

void AwardItem::Describe(eng::Type<AwardItem>& type) {
  type.Field("item", &AwardItem::item).Field("count", &AwardItem::count);
}

void AwardSet::Describe(eng::Type<AwardSet>& type) {
  type.Field("id", &AwardSet::id)
      .Field("add", &AwardSet::add)
      .Field("items", &AwardSet::items)
      .Field("separator", &AwardSet::separator)
      .Field("counts", &AwardSet::counts);
}

// The action names are what a row's steps call, as in `action: Award, argument: 3`, so renaming
// one means changing the rows that use it. LabRoom and ShopRoom build on this list and add their
// own actions.
void HubRoom::Describe(eng::Type<HubRoom>& type) {
  type.Implements<IShopRoomFinger>();
  type.Field("shopPrefb", &HubRoom::shopPrefb)
      .Field("tipLayer", &HubRoom::tipLayer)
      .Field("btnShop", &HubRoom::btnShop)
      .Field("btnTalk", &HubRoom::btnTalk)
      .Field("btn_back", &HubRoom::btn_back)
      .Field("bgImg", &HubRoom::bgImg)
      .Field("tipFinger", &HubRoom::tipFinger)
      .Field("storyCustom", &HubRoom::storyCustom)
      .Field("rows", &HubRoom::rows)
      .Field("awards", &HubRoom::awards)
      .Action("Accept", &HubRoom::Accept)
      .Action("Award", &HubRoom::Award)
      .Action("ShowInLevel", &HubRoom::ShowInLevel)
      .Action("HideInLevel", &HubRoom::HideInLevel)
      .Action("ChangeGunOnLeaving", &HubRoom::ChangeGunOnLeaving)
      .Action("OpenShop", &HubRoom::OpenShop)
      .Action("OpenTalk", &HubRoom::OpenTalk)
      .Action("BackGame", &HubRoom::BackGame);
}

// The story begins here, without waiting for SetDoor: the door is read only in BackGame, so it may
// be set before or after the start.
void HubRoom::OnStart() { ShowStory(); }

void HubRoom::PauseGame() {
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
}

void HubRoom::ShowButtons(bool shop, bool talk, bool back) {
  Show(btnShop, shop);
  Show(btnTalk, talk);
  Show(btn_back, back);
  ButtonsShown();
}

// Locks the room, tells the first row that fits the main mission or falls back to NoRow, then
// completes side missions and grants the award. ShowBoss calls it again to go on to the next
// story, so it must work more than once in a visit.
void HubRoom::ShowStory() {
  ShowButtons(false, false, false);
  // The lock comes before Tell, which may run the end step at once and release it; set afterwards,
  // it would leave the buttons dead.
  isShowWord = true;
  const MainMission mission = MemeryManager::Instance().GetCurMainMission();
  // The first match wins, so a row with narrow spans must stand before a wider one that also
  // covers it. The mission was read before the row's steps, so a step that moves the chain on
  // affects the next lookup, not this one.
  auto row = std::find_if(rows.begin(), rows.end(), [&](const RoomRow& r) {
    return r.mission.Holds(mission.missionId) && r.status.Holds(mission.missionStatus);
  });
  if (row != rows.end()) {
    // The row's steps do not wait: each list has run when its routine starts.
    StartRoutine(RunSteps(*this, row->run));
    // The dialogue opens between the two step lists: `run` has already changed the missions, and
    // `told` runs while the text is on screen.
    Tell(row->say, std::string(), row->then);
    StartRoutine(RunSteps(*this, row->told));
  } else {
    NoRow(mission);
  }
  UpdateSysMission();
  // Granting comes last because the award set is chosen on the way here, by an Award step of the
  // row or by a room's NoRow.
  GiveMissionAward();
}

// With nothing to tell, all three buttons show and the lock ends here, as no dialogue end will
// follow to do it.
void HubRoom::NoRow(const MainMission&) {
  ShowButtons(true, true, true);
  isShowWord = false;
}

// The callback holds a Ref and tests it, so a dialogue that ends after the room is gone does
// nothing. Callers must have set up their state before the call, since the end step can run before
// it returns.
void HubRoom::Tell(const std::string& resource, const std::string& own, End end) {
  eng::Ref<HubRoom> self(this);
  GameDialog* box = GameDialog::share();
  // Without a box the room must not stay locked: the end step runs at once.
  if (!box || !box->CreateDialogue(LoadSceneStory(resource, own), [self, end] {
        if (self) self->EndStep(end);
      })) {
    eng::log::Error("{}: no dialogue box for '{}'", Path(), resource);
    EndStep(end);
  }
}

void HubRoom::EndStep(End end) {
  switch (end) {
    case End::Over: ShowOver(); break;
    case End::Boss: ShowBoss(); break;
    case End::GuideBuy: ShowGuideBuyMp5(); break;
  }
}

// Fades the cover from its present alpha to 0 and, after the same second, tells the next story.
// The finished row must have moved the mission on, or the lookup would find the same row again.
// The lock stays on throughout, as only the next story's end releases it.
void HubRoom::ShowBoss() {
  eng::log::Info("胖老板显示 出来了");
  PauseGame();
  eng::Ref<HubRoom> self(this);
  if (bgImg) {
    // The fade works on its own reference to the image, and each step checks it, so it does not
    // reach through the room.
    eng::Ref<eng::ui::Image> cover = bgImg;
    const float from = cover->color.a;
    world().scheduler().Value(from, 0, kRevealSeconds, [cover](float a) {
      if (cover) cover->color.a = a;
    }, cover.get());
  }
  world().scheduler().DelayedCall(*this, kRevealSeconds, [self] {
    if (self) self->ShowStory();
  });
}

// Leaves the shop as the one button the player can press, with the finger beside it. BackGame
// stays out of reach until OpenShop makes the back button pressable again.
void HubRoom::ShowGuideBuyMp5() {
  ShowButtons(true, GuideTalkShown(), true);
  // Pressability is set after ShowButtons, whose ButtonsShown hook may itself set a button's
  // state.
  SetPressable(btnTalk, false);
  SetPressable(btn_back, false);
  // With the default offset, a shop button at (200, 100) puts the finger at (310, 80).
  if (tipFinger && btnShop) PlaceUi(*tipFinger, UiAt(*btnShop) + ShopFingerOffset());
  isShowWord = false;
  PauseGame();
  Show(tipFinger, true);
}

void HubRoom::ShowOver() {
  ShowButtons(true, TalkShown(), true);
  isShowWord = false;
  PauseGame();
}

// Opens the shop window over the room. During the buy guide, recognised by the finger being
// active, it also moves the guide on from the shop button to the back button.
void HubRoom::OpenShop() {
  if (isShowWord) return;
  eng::GameObject* window = shopPrefb.empty() ? nullptr : world().Service<eng::Templates>().Instantiate(shopPrefb.path);
  auto* root = window ? window->GetComponent<BackpackButtonController>() : nullptr;
  if (!root) {
    eng::log::Error("{}: no shop window \"{}\" to open", Path(), shopPrefb.path);
    return;
  }
  BackPackUIManager* shop = root->Window();
  // A null window object is accepted: the template stays open, and only the type settings are
  // skipped.
  if (shop) {
    shop->_openType = BackPackUIManager::OpenType::InShop;
    shop->_shopType = ShopType();
  }
  Click();
  if (tipFinger && tipFinger->activeSelf()) {
    SetPressable(btn_back, true);
    if (btn_back) {
      eng::Transform& finger = tipFinger->transform();
      const float depth = finger.position().z;
      // The finger joins the back button's parent before it is placed, so that both anchored
      // positions are measured from the same parent. Being the last sibling, it draws over the
      // other children there.
      finger.SetParent(btn_back->transform().parent(), true);
      finger.SetAsLastSibling();
      PlaceUi(*tipFinger, UiAt(*btn_back) + kBackFingerOffset);
      // Placing sets only x and y on the canvas, so the world depth saved above is put back last,
      // after the new parent and position have had their effect.
      eng::Vec3 world = finger.position();
      world.z = depth;
      finger.SetPosition(world);
    }
    if (shop) shop->guideType = ShopGuideType();
    // The shop can be opened only once in the guide: from here on only the back button can be
    // pressed.
    SetPressable(btnShop, false);
    // Only the image is switched off while the shop covers the room. The object stays active, and
    // ShowTipFingerImage switches the image back on.
    if (auto* image = tipFinger->GetComponent<eng::ui::Image>()) image->SetEnabled(false);
  }
}

void HubRoom::ShowTipFingerImage() {
  if (tipFinger)
    if (auto* image = tipFinger->GetComponent<eng::ui::Image>()) image->SetEnabled(true);
}

void HubRoom::OpenTalk() {
  if (isShowWord) return;
  ShowCustom();
}

// Has no lock check of its own; OpenTalk makes it. The lock is set before Tell for the same reason
// as in ShowStory, and ShowOver brings the buttons back.
void HubRoom::ShowCustom() {
  ShowButtons(false, false, false);
  isShowWord = true;
  Tell(CustomText(), storyCustom, End::Over);
  Click();
}

// The way out, in a fixed order: the room's own follow-ups, the uncover, the resume, the door, the
// award tip, and then the end of the panel. Whatever needs the room's fields has to come before
// the Destroy.
void HubRoom::BackGame() {
  if (isShowWord) return;
  // Runs while `sysCallAction` is still set, because LabRoom picks its delay by whether there is
  // one.
  Leaving();
  if (SceneEffectManager* effects = SceneEffectManager::Find(world())) effects->PlayInEffect();
  ResumeOnLeaving();
  // Both the door and its bar go back to unopened, and the bar's object shows again, so the door
  // can be used for another visit.
  if (door_) {
    door_->isOpened = false;
    if (door_->openBar) {
      door_->openBar->isOpened = false;
      if (door_->openBar->bar) door_->openBar->bar->SetActive(true);
    }
  }
  // The default of -1 means that no award was named, so such a visit opens no pop-up.
  if (missionIdAward >= 1) ShowMissionAwardTip();
  Click();
  world().Destroy(&gameObject());
  // What follows runs after the panel's own end: it captures only the world's objects.
  if (auto action = std::move(sysCallAction)) action();
  // The stored action serves only as a flag here: it needs the room alive, so the delayed call
  // starts the guide from the world instead. The door's object is hidden at once, a second before
  // the guide.
  if (guideChangGunAction) {
    if (eng::GameObject* door = DoorPath().empty() ? nullptr : SceneChild(DoorPath())) door->SetActive(false);
    eng::World* w = &world();
    world().scheduler().FreeDelayedCall(kGuideDelay, [w] { StartChangeGunGuide(*w); });
  }
}

void HubRoom::ResumeOnLeaving() {
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
}

void HubRoom::GuideChangeGun() { StartChangeGunGuide(world()); }

// A mission already in the save is left alone, so a repeated visit queues no second tip. The tip
// looks the mission up again by id on leaving instead of keeping a pointer. It replaces any
// follow-up set before it.
void HubRoom::Accept(int id) {
  if (MemeryManager::Instance().GetSysMission(id)) return;
  MissionService::AcceptSide(id, MissionTip::Quiet);
  sysAcceptMissionId = id;
  sysCallAction = [id] {
    if (SysMission* sm = MemeryManager::Instance().GetSysMission(id)) SenceManager::Instance()->ShowSysTip(*sm);
  };
}

void HubRoom::ShowAceptSysmMissTip() {
  if (SysMission* sm = MemeryManager::Instance().GetSysMission(sysAcceptMissionId))
    SenceManager::Instance()->ShowSysTip(*sm);
}

void HubRoom::ShowInLevel(std::string path) {
  if (eng::GameObject* o = SceneChild(path)) o->SetActive(true);
}

void HubRoom::HideInLevel(std::string path) {
  if (eng::GameObject* o = SceneChild(path)) o->SetActive(false);
}

void HubRoom::ChangeGunOnLeaving() {
  eng::Ref<HubRoom> self(this);
  guideChangGunAction = [self] {
    if (self) self->GuideChangeGun();
  };
}

IHubRoomScene* HubRoom::Scene() { return world().FindObjectOfType<IHubRoomScene>(); }

eng::GameObject* HubRoom::SceneChild(const std::string& path) {
  IHubRoomScene* scene = Scene();
  return scene ? scene->SceneObject().FindChild(path) : nullptr;
}

// Only the set whose id is `missionIdAward` is granted. With `add` false and 8 of an item in the
// bag, a count of 5 leaves 5; with `add` true, or with none held, the 5 go through Grant.
void HubRoom::GiveMissionAward() {
  auto set = std::find_if(awards.begin(), awards.end(), [&](const AwardSet& s) { return s.id == missionIdAward; });
  if (set == awards.end()) return;
  MemeryData& data = MemeryManager::Instance().memeryData;
  for (const AwardItem& item : set->items) {
    PlayerBagItemSave* entry = data.playerBag ? data.playerBag->Find(std::to_string(item.item)) : nullptr;
    if (!set->add && entry) entry->Qty.Set(item.count);
    else MissionService::Grant(item.item, item.count);  // ammunition keeps to its gun's cap
  }
}

void HubRoom::ShowMissionAwardTip() {
  auto set = std::find_if(awards.begin(), awards.end(), [&](const AwardSet& s) { return s.id == missionIdAward; });
  if (set == awards.end() || tipLayer.empty()) return;
  eng::GameObject* popUp = world().Service<eng::Templates>().Instantiate(tipLayer.path);
  auto* tip = popUp ? popUp->GetComponent<TipLayer>() : nullptr;
  if (!tip) return;
  // Two items with counts on and the default separator read "A X 5", a line break, then "B X 70".
  // A single item without a name keeps the whole text from being set, so no partial list shows.
  std::string text;
  bool nameable = true;
  for (size_t i = 0; i < set->items.size(); ++i) {
    const Item* item = ConfigManager::Instance()->tables().FindItem(set->items[i].item);
    auto name = item ? MissionService::ItemName(*item) : std::nullopt;
    if (!name) {
      nameable = false;
      continue;
    }
    if (i > 0) text += set->separator;
    text += *name;
    if (set->counts) text += " X " + std::to_string(set->items[i].count);
  }
  if (nameable) tip->InitText(text);
}

}  // namespace game

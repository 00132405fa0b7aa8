// The HUD's views: day, money, health with its trailing bar, the ammunition strip, the fire
// picture and the mission dot, all read from the save data and refreshed on the HUD's events.
#include "engine/content/pool.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "services/common_util.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/lang_text.h"
#include "services/memery_manager.h"
#include "ui/tip_canvas.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace game {
namespace {
// Weapon ids: 0-5 melee, 10-19 small guns, 20 and above big guns; 10 and below hold no gun.
constexpr int kLastMeleeId = 5;
constexpr int kFirstSmallGunId = 10;
constexpr int kLastSmallGunId = 19;
constexpr int kFirstBigGunId = 20;
constexpr int kLastNoGunId = 10;
constexpr const char* kHealthGroup = "hp";         ///< The heart, the bars and the figures.
constexpr const char* kBagButtonObject = "btn_bag";  ///< Its items go on the hero.
constexpr float kDesktopDogPicture = 56;  ///< Design units across: a picture only, Tab does its job.
// The day counter around the number; a preference naming no known language keeps the Chinese.
const LangText kDayBefore{"第  ", "Day ", "第  "};
const LangText kDayAfter{"  天", "", "  天"};
const eng::Color kBrightIcon{1, 1, 1, 1};
const eng::Color kSpentIcon{1, 1, 1, UIController::kSpentIconAlpha};

MemeryData& Save() { return MemeryManager::Instance().memeryData; }
const MemeryPlayer& SavedPlayer() {
  MemeryData& data = Save();
  if (!data.player) data.player.emplace();
  return *data.player;
}
/// The saved gun in hand; none without one.
const Weapon_Gun* SavedGun() {
  MemeryData& data = Save();
  if (!data.playerGuns) return nullptr;
  return data.playerGuns->Find(std::to_string(data.curWaponId));
}
void SetText(const eng::Ref<eng::ui::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

/// Moves the column of `pills` up (or down) by as much as the pause control shown differs in
/// height from the touch one they are laid out under, so the column keeps its gaps under it:
/// the desktop's pause is half the touch one, and the pills once stood a touch button's height lower.
void StackPillsUnder(eng::GameObject* shownPause, eng::GameObject* touchPause, std::initializer_list<eng::GameObject*> pills) {
  auto* shown = shownPause ? shownPause->GetComponent<eng::ui::RectTransform>() : nullptr;
  auto* laidOutUnder = touchPause ? touchPause->GetComponent<eng::ui::RectTransform>() : nullptr;
  if (!shown || !laidOutUnder || shown == laidOutUnder) return;
  // Both hang from the top right corner by their top edge (pivot [1, 1]).
  auto bottom = [](eng::ui::RectTransform& r) { return r.anchoredPosition().y - r.sizeDelta().y; };
  const float rise = bottom(*shown) - bottom(*laidOutUnder);
  for (eng::GameObject* pill : pills)
    if (auto* rect = pill ? pill->GetComponent<eng::ui::RectTransform>() : nullptr)
      rect->SetAnchoredPosition(rect->anchoredPosition() + eng::Vec2(0, rise));
}
/// On the desktop the picture of who is played (Tab hands over) hangs under `above` at the screen's
/// right edge, `size` design units across, instead of standing in the playfield where the touch
/// layout puts it beside the bomb.
void DockUnder(eng::GameObject* picture, eng::GameObject* above, float size) {
  auto* rect = picture ? picture->GetComponent<eng::ui::RectTransform>() : nullptr;
  auto* under = above ? above->GetComponent<eng::ui::RectTransform>() : nullptr;
  if (!rect || !under) return;
  constexpr float kGap = 10;  // design units
  const eng::Vec2 top = under->anchoredPosition();  // both hang from the top right by their top edge
  rect->SetAnchors({1, 1}, {1, 1});
  rect->SetPivot({1, 1});
  rect->SetSizeDelta({size, size});
  rect->SetAnchoredPosition({top.x - (under->sizeDelta().x - size) / 2, top.y - under->sizeDelta().y - kGap});
}
}  // namespace

void UIController::HideTouchControls() {
  for (auto* control : {&btn_jump, &btn_fire, &btn_set, &btn_bomb, &btn_bullet, &btn_jijiu})
    eng::SetShown(*control, false);
}

void UIController::SetHeroless() {
  heroless_ = true;
  HideHeroViews();
}

void UIController::HideHeroViews() {
  ShowAmmo(false);
  // The pause control stays: it acts on the game.
  for (auto* control : {&btn_jump, &btn_fire, &btn_bomb, &btn_bullet, &btn_jijiu, &btn_change, &vectorObj})
    eng::SetShown(*control, false);
  for (const char* child : {kHealthGroup, kBagButtonObject})
    if (eng::GameObject* o = gameObject().FindChild(child)) o->SetActive(false);
}

void UIController::Init() {
  const bool pc = IsPc();
  if (pc) {
    HideTouchControls();
    eng::SetShown(vectorObj, false);
    eng::SetShown(btn_change, false);
    if (btn_change)
      if (auto* button = btn_change->GetComponent<eng::ui::Button>()) button->interactable = false;
  }
  eng::SetShown(desktopPause, pc);
  if (pc && !pillsStacked_) {
    pillsStacked_ = true;  // Init runs again on each enable
    StackPillsUnder(desktopPause.get(), btn_set.get(), {gameObject().FindChild("btn_mission"), gameObject().FindChild("btn_bag")});
    DockUnder(btn_change.get(), gameObject().FindChild("btn_bag"), kDesktopDogPicture);
  }
  eng::SetShown(replayKitBtn, false);

  if (heroless_) {
    HideHeroViews();
    InitUiText();
    return;
  }
  if (world().Service<eng::Scenes>().current() == kNoAmmoScene) {
    ShowAmmo(false);
    HideTouchControls();
    eng::SetShown(btn_change, false);
    InitUiText();  // the day and the diamonds too, not the placeholders
    WriteHealthTexts();
    return;
  }

  eng::SetShown(btn_change, false);
  SubScribeUpdateUi();
  InitUiText();
  WriteHealthTexts();
  const MemeryPlayer& player = SavedPlayer();
  curPercent = player.Hp.Get() > 0 ? static_cast<float>(player.CurHp.Get()) / static_cast<float>(player.Hp.Get()) : 0;
  if (curPercent >= 0) {
    StopBarAnimations();
    UpdateHPBarValue(curPercent);
    updateYellowHPBar(curPercent);
  }

  if (Save().curWaponId <= kLastNoGunId) {
    ShowAmmo(false);
    return;
  }
  ShowAmmo(true);
  const Weapon_Gun* saved = SavedGun();
  const Weapon_Gun* record = CommonUtil::GetWeaponGun(Save().curWaponId);
  if (saved && record) {
    const int clip = record->Clip_Num.Get();
    ClearStrip();
    FillStrip(StripIcons(clip));
    DimFirst(SpentIcons(clip, saved->CurClipNum.Get()));
  }
  WriteAmmoTexts();
}

int UIController::StripIcons(int clip) { return std::clamp(clip, 0, kMostStripIcons); }

int UIController::SpentIcons(int clip, int inClip) {
  const int icons = StripIcons(clip);
  if (clip <= kMostStripIcons) return clip - inClip;
  // Each icon stands for clip / icons rounds; one still bright while any of its rounds is left.
  const int bright = (std::max(inClip, 0) * icons + clip - 1) / clip;
  return icons - std::min(bright, icons);
}

void UIController::InitUiText() {
  const MemeryPlayer& player = SavedPlayer();
  const GameLanguage language = CurrentLanguage();
  SetText(totalDay, kDayBefore.In(language).value_or(kDayBefore.cn) + std::to_string(player.liveDay) +
                        kDayAfter.In(language).value_or(kDayAfter.cn));
  SetText(gold, std::to_string(player.Gold.Get()));
  SetText(diamond, std::to_string(player.diamond));
}

void UIController::WriteHealthTexts() {
  const MemeryPlayer& player = SavedPlayer();
  SetText(curHp, std::to_string(player.CurHp.Get()));
  SetText(maxHp, "/" + std::to_string(player.Hp.Get()));
}

void UIController::ShowAmmo(bool shown) {
  eng::SetShown(bullet, shown);
  if (clipBulletNum) clipBulletNum->gameObject().SetActive(shown);
  if (totalBulletNum) totalBulletNum->gameObject().SetActive(shown);
}

void UIController::WriteAmmoTexts() {
  const Weapon_Gun* saved = SavedGun();
  if (!saved) return;
  SetText(clipBulletNum, std::to_string(saved->CurClipNum.Get()));
  SetText(totalBulletNum, "/" + std::to_string(saved->CurBulletNum.Get()));
}

void UIController::SetFirePictureByWeapon(int weaponId) {
  if (!fireChangeImg) return;
  if (weaponId >= 0 && weaponId <= kLastMeleeId)
    fireChangeImg->sprite = fireStellPic;
  else if (weaponId >= kFirstSmallGunId && weaponId <= kLastSmallGunId)
    fireChangeImg->sprite = fireSmallGunPic;
  else if (weaponId >= kFirstBigGunId)
    fireChangeImg->sprite = fireBigGunPic;
}

void UIController::ChangeFireIcon(int gunType) {
  if (!fireChangeImg) return;
  if (gunType == kMelee)
    fireChangeImg->sprite = fireStellPic;
  else if (gunType == kBigGun)
    fireChangeImg->sprite = fireBigGunPic;
  else if (gunType == kSmallGun)
    fireChangeImg->sprite = fireSmallGunPic;
}

// --- events ---------------------------------------------------------------------------------------

void UIController::SubScribeUpdateUi() {
  EventService& bus = EventService::Instance();
  bus.GetEvent<UIEvent>().Subscribe(this, &UIController::UpdateUI);
  bus.GetEvent<UIGoldEvent>().Subscribe(this, &UIController::UpdateGold);
  bus.GetEvent<UIDiamondEvent>().Subscribe(this, &UIController::UpdateDiamond);
  bus.GetEvent<SaveFailedEvent>().Subscribe(this, &UIController::TellFailedSaves);
}

void UIController::UnSubScribeUpdateUi() {
  eng::World* current = eng::World::Current();
  if (!current) return;
  EventService& bus = current->Service<EventService>();
  bus.GetEvent<UIEvent>().UnSubscribe(this, &UIController::UpdateUI);
  bus.GetEvent<UIGoldEvent>().UnSubscribe(this, &UIController::UpdateGold);
  bus.GetEvent<UIDiamondEvent>().UnSubscribe(this, &UIController::UpdateDiamond);
  bus.GetEvent<SaveFailedEvent>().UnSubscribe(this, &UIController::TellFailedSaves);
}

void UIController::TellFailedSaves() {
  constexpr const char* kTip = "ui/tipCanvas";
  constexpr int kFontSize = 10;
  constexpr float kShowSeconds = 3, kRise = 20, kAboveCentre = 40, kStackGap = 14;  // s, world units
  static const LangText kWords{"进度未能保存", "Your progress could not be saved.", "進度未能保存"};
  const eng::GameObject* camera = world().FindWithTag("MainCamera");
  const eng::Vec3 centre = camera ? camera->transform().position() : transform().position();
  const int untold = MemeryManager::Instance().TakeUntoldFailedWrites();
  for (int i = 0; i < untold; ++i) {
    const eng::Vec3 at(centre.x, centre.y + kAboveCentre - kStackGap * static_cast<float>(i), 0);
    eng::GameObject* tip = world().Service<eng::Templates>().Instantiate(kTip, at, 0);
    if (auto* canvas = tip ? tip->GetComponent<TipCanvas>() : nullptr)
      canvas->ShowTip(at, kWords.Current().value_or(kWords.en), eng::Color(1, 0.85f, 0.3f, 1), kFontSize, kShowSeconds, false, kRise);
  }
}

void UIController::UpdateGold() { SetText(gold, std::to_string(SavedPlayer().Gold.Get())); }

void UIController::UpdateDiamond() { SetText(diamond, std::to_string(SavedPlayer().diamond)); }

void UIController::UpdateUI(const UIEventName& paramObj) {
  if (paramObj.name == UIEventName::LiveDay) InitUiText();
  if (paramObj.name == UIEventName::UpdateHp) UpdateHpAnim();
  const int weaponId = Save().curWaponId;
  if (weaponId <= kLastNoGunId) {
    ShowAmmo(false);
    return;
  }
  ShowAmmo(true);
  WriteAmmoTexts();
  if (paramObj.name == UIEventName::UpdateBullet) {
    if (const Weapon_Gun* record = CommonUtil::GetWeaponGun(weaponId)) {
      const int clip = StripIcons(record->Clip_Num.Get());
      if (static_cast<int>(Icons().size()) == clip) {
        for (eng::GameObject* icon : Icons()) {
          icon->SetActive(true);
          if (auto* image = icon->GetComponent<eng::ui::Image>()) image->color = kBrightIcon;
        }
      } else {
        ClearStrip();
        FillStrip(clip);
      }
    }
  }
  if (paramObj.name == UIEventName::SubBullet) {
    if (const Weapon_Gun* saved = SavedGun()) {
      const Weapon_Gun* record = CommonUtil::GetWeaponGun(weaponId);
      DimFirst(record && record->Clip_Num.Get() > kMostStripIcons
                   ? SpentIcons(record->Clip_Num.Get(), saved->CurClipNum.Get())
                   : static_cast<int>(Icons().size()) - saved->CurClipNum.Get());
    }
  }
}

// --- the strip ------------------------------------------------------------------------------------

std::vector<eng::GameObject*> UIController::Icons() const {
  std::vector<eng::GameObject*> out;
  if (!bullet) return out;
  for (auto& child : bullet->children()) out.push_back(child.get());
  return out;
}

void UIController::ClearStrip() {
  eng::Pool& pool = world().Service<eng::Pool>();
  for (eng::GameObject* icon : Icons()) {
    // Off the strip at once, so a count later in this frame sees only the new icons.
    icon->transform().SetParent(nullptr, false);
    pool.Despawn(icon);
  }
}

void UIController::FillStrip(int count) {
  if (!bullet) return;
  eng::Pool& pool = world().Service<eng::Pool>();
  for (int i = 0; i < count; ++i) {
    eng::GameObject* icon = eng::Templates::Exists(kBulletIcon) ? pool.Spawn(kBulletIcon, eng::Vec3(0), 0, bullet.get())
                                                                : nullptr;
    if (!icon && !bulletPreb.empty()) icon = world().Service<eng::Templates>().Instantiate(bulletPreb.path, bullet.get());
    if (!icon) return;
    icon->transform().SetLocalScale(kIconScale);
    icon->SetActive(true);
    if (auto* image = icon->GetComponent<eng::ui::Image>()) image->color = kBrightIcon;
  }
}

void UIController::DimFirst(int count) {
  const auto icons = Icons();
  const int n = std::min(count, static_cast<int>(icons.size()));
  for (int i = 0; i < n; ++i)
    if (auto* image = icons[static_cast<size_t>(i)]->GetComponent<eng::ui::Image>()) image->color = kSpentIcon;
}

// --- health ---------------------------------------------------------------------------------------

void UIController::UpdateHPBarValue(float value) {
  if (hpBar) hpBar->SetFillAmount(value);
}

void UIController::updateYellowHPBar(float value) {
  if (hpBarYellow) hpBarYellow->SetFillAmount(value);
}

void UIController::StopBarAnimations() {
  hpTween_.Kill();
  yellowTween_.Kill();
  trailRoutine_.Stop();
}

eng::Tween UIController::BarTween(eng::ui::Image& bar, float to, void (UIController::*set)(float)) {
  return world().scheduler().Value(
      bar.fillAmount(), to, kBarSeconds, [this, set](float v) { (this->*set)(v); }, this);
}

eng::Routine UIController::Trail(eng::Ref<eng::ui::Image> bar, float to, void (UIController::*set)(float)) {
  co_await eng::Seconds(kTrailDelaySeconds);
  if (!bar) co_return;
  eng::Tween& slot = set == &UIController::UpdateHPBarValue ? hpTween_ : yellowTween_;
  slot = BarTween(*bar, to, set);
}

void UIController::UpdateHpAnim() {
  WriteHealthTexts();
  const MemeryPlayer& player = SavedPlayer();
  curPercent = player.Hp.Get() > 0 ? static_cast<float>(player.CurHp.Get()) / static_cast<float>(player.Hp.Get()) : 0;
  // Earlier moves stop first, so both bars always end on the newest value.
  StopBarAnimations();
  if (!hpBar || !hpBarYellow) return;
  const bool loss = hpBar->fillAmount() > curPercent;
  const float target = loss ? std::max(curPercent, 0.0f) : curPercent;
  if (!isActiveAndEnabled()) {
    UpdateHPBarValue(target);
    updateYellowHPBar(target);
    return;
  }
  if (loss) {
    hpTween_ = BarTween(*hpBar, target, &UIController::UpdateHPBarValue);
    trailRoutine_ = StartRoutine(Trail(hpBarYellow, target, &UIController::updateYellowHPBar));
  } else {
    yellowTween_ = BarTween(*hpBarYellow, target, &UIController::updateYellowHPBar);
    trailRoutine_ = StartRoutine(Trail(hpBar, target, &UIController::UpdateHPBarValue));
  }
}

// --- the mission dot ------------------------------------------------------------------------------

void UIController::CheckShowMissionRedTip() {
  if (!tipRed) return;
  bool open = false;
  if (const auto& missions = Save().sysMissionDic)
    for (const auto& [id, mission] : *missions)
      if (mission.missionStatus == 0) {
        open = true;
        break;
      }
  if (tipRed->activeSelf() != open) tipRed->SetActive(open);
}

}  // namespace game

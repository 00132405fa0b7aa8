// The HUD's tutorial steps: blinking copies over the controls that a step asks for, the mouse
// and key animations of the desktop, the reload and button fingers, and each step's end test.
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "player/i_enemy.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "ui/guides/guide_blink.h"
#include "ui/guides/guide_interfaces.h"
#include "ui/touch/ui_fire_and_change.h"
#include "ui/ui_controller.h"

#include <array>
#include <cmath>

namespace game {
namespace {
// The fire step ends when more than this many enemies have gone since it began.
constexpr int kFireGuideKillsBeforeEnd = 1;
// The move step ends when the view's x (the HUD root's) comes within this of the first door.
constexpr float kMoveGuideStopX = 620;
constexpr float kMoveGuideArriveDistance = 10;
// The change-gun step ends with this gun in hand.
constexpr int kGuideGunId = 20;
constexpr double kRunDialogDelaySeconds = 3;  ///< After the reload finger is used.

constexpr const char* kRightArrowPath = "方向键控制/Btn_right";
constexpr const char* kShopDoorPath = "map/GearShopDoor";
constexpr const char* kMouseAnim = "prefabs/mouseAnim";
constexpr const char* kChangeGunAnim = "prefabs/pcChangeGunAnim";
// The screen spawner lives in a later folder; its on/off switch is a described field.
constexpr const char* kScreenSpawnerType = "ScreenSpawner";
constexpr const char* kProduceField = "isProduceEnemy";

const eng::Vec3 kMouseAnimAt{-240, -100, 0};
constexpr float kAnimScale = 0.6f;
const eng::Vec3 kChangeGunAnimAt{0, 0, 0};
const eng::Vec3 kReloadFingerAt{45, -280, 0};
constexpr float kReloadFingerScale = 4;
const eng::Vec3 kMissionButtonAt{517, 215, 0};
const eng::Vec3 kBackpackButtonAt{370, 233, 0};
constexpr const char* kMissionButton = "btn_mission";
constexpr const char* kReloadButton = "btn_bullet";
constexpr const char* kBackpackButton = "btn_bag";
constexpr float kButtonFingerScale = 3;
constexpr float kFingerPointsRight = -90;  // degrees: the finger's tip is its top
// The blinking copy is the control's picture in this tint, so it reads as a highlight.
const eng::Color kGuideHighlight{1, 0.85f, 0.25f, 1};

// Button-finger kinds (guideType) and what the mission and backpack windows are told.
constexpr int kNoFinger = 0, kOpenMissionFinger = 1, kBackpackFinger = 2, kMissionDrFinger = 3, kMissionOverFinger = 4;
constexpr int kGuideMissionFirst = 1, kGuideMissionOther = 2, kGuideMissionDr = 3;
constexpr int kBackpackGuide = 5;

void SetProducing(eng::World& world, bool on) {
  const eng::TypeInfo* type = eng::TypeRegistry::Get().Find(kScreenSpawnerType);
  if (!type) return;
  const eng::FieldInfo* field = type->FindField(kProduceField);
  if (!field || !field->setNumber) return;
  for (eng::Component* spawner : world.FindComponents(*type)) field->setNumber(spawner, 0, on ? 1.0f : 0.0f);
}

void Resume() {
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
}

bool TakesPointer(eng::Component* c) {
  return dynamic_cast<eng::ui::IPointerDownHandler*>(c) || dynamic_cast<eng::ui::IPointerUpHandler*>(c) ||
         dynamic_cast<eng::ui::IPointerClickHandler*>(c) || dynamic_cast<eng::ui::IDragHandler*>(c);
}

void DisablePointers(eng::GameObject& o) {
  for (const auto& c : o.components())
    if (TakesPointer(c.get())) c->SetEnabled(false);
  for (const auto& child : o.children()) DisablePointers(*child);
}
}  // namespace

void UIController::DescribeGuides(eng::Type<UIController>& type) {
  type.Field("guideFingerPreb", &UIController::guideFingerPreb)
      .Field("guideFireSp", &UIController::guideFireSp)
      .Field("guideBombSp", &UIController::guideBombSp)
      .Field("guideMoveRighSp", &UIController::guideMoveRighSp)
      .Action("GuideFire", &UIController::GuideFire)
      .Action("GuidePcFire", &UIController::GuidePcFire)
      .Action("GuideMove", &UIController::GuideMove)
      .Action("GuideFireBomb", &UIController::GuideFireBomb)
      .Action("GuideFireBombStop", &UIController::GuideFireBombStop)
      .Action("GuidChangeGun", &UIController::GuidChangeGun)
      .Action("GuidePcChangeGun", &UIController::GuidePcChangeGun)
      .Action("GuideBomb", &UIController::GuideBomb)
      .Action("GuidChangeWeapon", &UIController::GuidChangeWeapon);
}

// --- pieces -----------------------------------------------------------------------------------------

eng::Ref<eng::GameObject> UIController::MakeBlinkCopy(const eng::Ref<eng::GameObject>& control,
                                                      const eng::PicturePath& sprite) {
  if (!control) return {};
  // Copied beside, then moved under the control: copying into itself would copy the copy.
  eng::GameObject* copy = world().Instantiate(*control, control->parent());
  if (!copy) return {};
  copy->transform().SetParent(&control->transform(), false);
  // Laid over the whole control, whatever the control's own anchors in the HUD.
  if (auto* rect = copy->GetComponent<eng::ui::RectTransform>()) {
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
  }
  copy->transform().SetLocalPosition(eng::Vec3(0, 0, 0));
  copy->transform().SetLocalScale(1);
  copy->SetActive(true);
  // Presses go through the copy to the real control beneath.
  for (eng::ui::Graphic* graphic : copy->GetComponentsInChildren<eng::ui::Graphic>(true)) graphic->raycastTarget = false;
  DisablePointers(*copy);
  if (auto* image = copy->GetComponent<eng::ui::Image>()) {
    if (!sprite.empty()) image->sprite = sprite;
    image->color = kGuideHighlight;
  }
  copy->AddComponent<GuideBlink>();
  return copy;
}

void UIController::Remove(eng::Ref<eng::GameObject>& object) {
  if (object) world().Destroy(object.get());
  object = nullptr;
}

eng::Ref<eng::GameObject> UIController::MakeUnder(const char* templatePath, eng::Vec3 at, float scale) {
  eng::GameObject* made = world().Service<eng::Templates>().Instantiate(templatePath, &gameObject());
  if (!made) return {};
  // A UI copy places itself from its anchors; its first sync takes the place it stands at as the
  // anchored one, so it is synced before the move, which it then follows.
  if (auto* rect = made->GetComponent<eng::ui::RectTransform>()) rect->anchoredPosition();
  made->transform().SetLocalPosition(at);
  made->transform().SetLocalScale(scale);
  return made;
}

eng::Vec3 UIController::BelowButton(const char* button, eng::Vec3 fallback) {
  eng::GameObject* target = gameObject().FindChild(button);
  auto* rect = target ? target->GetComponent<eng::ui::RectTransform>() : nullptr;
  if (!rect) return fallback;
  // The finger's tip is its top: it hangs from the middle of the button's lower edge, so it
  // points at the button wherever the screen's shape puts it, and the caption stays readable.
  const std::array<eng::Vec2, 4> corners = rect->WorldCorners();
  const eng::Vec2 lowerMiddle = (corners[0] + corners[3]) * 0.5f;
  return eng::Vec3(transform().InverseTransformPoint(lowerMiddle), 0);
}

eng::Vec3 UIController::LeftOfButton(const char* button, eng::Vec3 fallback) {
  eng::GameObject* target = gameObject().FindChild(button);
  auto* rect = target ? target->GetComponent<eng::ui::RectTransform>() : nullptr;
  if (!rect) return fallback;
  // The middle of the button's left edge: the mission and backpack buttons stand one over the
  // other, so a finger hanging below one would lie over the other's caption.
  const std::array<eng::Vec2, 4> corners = rect->WorldCorners();
  return eng::Vec3(transform().InverseTransformPoint((corners[0] + corners[1]) * 0.5f), 0);
}

eng::Ref<eng::GameObject> UIController::ShowFinger(eng::Vec3 at, float scale) {
  if (guideFingerPreb.empty()) {
    eng::log::Warn("{}: no guide finger template", gameObject().Path());
    return {};
  }
  return MakeUnder(guideFingerPreb.path.c_str(), at, scale);
}

void UIController::SetFireWidgetGuide(int guide) {
  if (!btn_fire) return;
  if (auto* widget = btn_fire->GetComponent<UiFireAndChange>()) widget->SetGuideFire(guide);
}

void UIController::FreezeEnemies() {
  const auto enemies = world().FindObjectsOfType<IEnemy>();
  guideKillNum = static_cast<int>(enemies.size());
  for (IEnemy* enemy : enemies)
    if (auto* pausable = dynamic_cast<GamePause*>(enemy)) pausable->SetPaused(true);
}

void UIController::ThawEnemies() {
  for (IEnemy* enemy : world().FindObjectsOfType<IEnemy>())
    if (auto* pausable = dynamic_cast<GamePause*>(enemy)) pausable->SetPaused(false);
}

void UIController::AskForRunDialog() {
  IGuideRunDialog* script = world().FindObjectOfType<IGuideRunDialog>();
  if (!script) return;
  eng::Ref<UIController> self(this);
  script->ShowGuideRun([self] {
    if (self) self->GuideMove();
  });
}

// --- the fire step ------------------------------------------------------------------------------------

void UIController::GuideFire() {
  FreezeEnemies();
  // The step ends on the second kill: a scene with fewer enemies keeps the controls locked.
  if (guideKillNum <= kFireGuideKillsBeforeEnd)
    eng::log::Warn("{}: the fire guide starts with {} enemies and cannot end", gameObject().Path(), guideKillNum);
  isGuiding = true;
  _guideWay = GuideWay::GuideFire;
  SetFireWidgetGuide(UiFireAndChange::kFireGuide);
  Remove(_coloneFire);
  _coloneFire = MakeBlinkCopy(btn_fire, guideFireSp);
}

void UIController::GuidePcFire() {
  isGuiding = true;
  FreezeEnemies();
  if (guideKillNum <= kFireGuideKillsBeforeEnd)
    eng::log::Warn("{}: the fire guide starts with {} enemies and cannot end", gameObject().Path(), guideKillNum);
  _guideWay = GuideWay::GuideFire;
  Remove(pcMouseAnim);
  pcMouseAnim = MakeUnder(kMouseAnim, kMouseAnimAt, kAnimScale);
}

bool UIController::FireGuideDone() const {
  const int left = static_cast<int>(world().FindObjectsOfType<IEnemy>().size());
  return guideKillNum - left > kFireGuideKillsBeforeEnd;
}

void UIController::CheckGuideFire() {
  if (!isGuiding || _guideWay != GuideWay::GuideFire || !FireGuideDone()) return;
  Remove(_coloneFire);
  SetFireWidgetGuide(UiFireAndChange::kNoGuide);
  if (reloadFingerShown_) return;
  // Blocking goes on until the player has reloaded.
  reloadFingerShown_ = true;
  isGuideChangeBullet = true;
  Remove(guideFinger);
  guideFinger = ShowFinger(BelowButton(kReloadButton, kReloadFingerAt), kReloadFingerScale);
}

void UIController::CheckPcGuideFire() {
  // The desktop's change-gun step blocks too; only the fire step ends here.
  if (!isGuiding || _guideWay != GuideWay::GuideFire || !FireGuideDone()) return;
  isGuiding = false;
  Remove(pcMouseAnim);
  AskForRunDialog();
}

void UIController::EndReloadFinger() {
  isGuideChangeBullet = false;
  isGuiding = false;
  Remove(guideFinger);
  eng::Ref<UIController> self(this);
  world().scheduler().DelayedCall(*this, kRunDialogDelaySeconds, [self] {
    if (self) self->AskForRunDialog();
  });
}

// --- the move step ------------------------------------------------------------------------------------

void UIController::GuideMove() {
  _guideWay = GuideWay::GuideMove;
  Remove(_coloneMoveRight);
  eng::GameObject* arrow = gameObject().FindChild(kRightArrowPath);
  _coloneMoveRight = MakeBlinkCopy(arrow, guideMoveRighSp);
  ThawEnemies();
}

void UIController::CheckGuideMove() {
  if (_guideWay != GuideWay::GuideMove || !_coloneMoveRight) return;
  if (std::abs(transform().position().x - kMoveGuideStopX) < kMoveGuideArriveDistance) Remove(_coloneMoveRight);
}

// --- the fire-bomb step ---------------------------------------------------------------------------------

void UIController::GuideFireBomb() {
  if (IsPc() || _guideWay == GuideWay::GuideFireBomb) return;
  _guideWay = GuideWay::GuideFireBomb;
  Remove(_coloneBombFire);
  _coloneBombFire = MakeBlinkCopy(btn_fire, guideFireSp);
}

void UIController::GuideFireBombStop() {
  if (IsPc()) return;
  isGuiding = false;
  _guideWay = GuideWay::GuidStatus;
  Remove(_coloneBombFire);
  SetProducing(world(), true);
  Resume();
}

// --- the change-gun step --------------------------------------------------------------------------------

void UIController::GuidChangeGun() {
  if (_guideWay == GuideWay::GuideChangeGun) return;
  changeGunGuideFrom_ = MemeryManager::Instance().memeryData.curWaponId;
  isGuiding = true;
  _guideWay = GuideWay::GuideChangeGun;
  SetFireWidgetGuide(UiFireAndChange::kChangeGunGuide);
  Remove(_coloneChangeGun);
  _coloneChangeGun = MakeBlinkCopy(btn_bullet, guideFireSp);
}

void UIController::GuidePcChangeGun() {
  if (_guideWay == GuideWay::GuideChangeGun) return;
  changeGunGuideFrom_ = MemeryManager::Instance().memeryData.curWaponId;
  isGuiding = true;
  _guideWay = GuideWay::GuideChangeGun;
  Remove(pcGuideChangeGunAnim);
  pcGuideChangeGunAnim = MakeUnder(kChangeGunAnim, kChangeGunAnimAt, kAnimScale);
}

bool UIController::ChangeGunGuideDone() const {
  const MemeryData& data = MemeryManager::Instance().memeryData;
  if (data.curWaponId == kGuideGunId) return true;
  // The rifle bought but not worn as the big gun: no change of guns brings it to hand, so the
  // step ends on the first change from the weapon held when it began, whatever comes to hand.
  const bool rifleWorn = data.curBigGun && data.curBigGun->Item_Id == kGuideGunId;
  return !rifleWorn && data.curWaponId != changeGunGuideFrom_;
}

void UIController::CheckGuideChangeGun() {
  if (_guideWay != GuideWay::GuideChangeGun || !Player()) return;
  if (!ChangeGunGuideDone()) return;
  _guideWay = GuideWay::None;
  isGuiding = false;
  SetFireWidgetGuide(UiFireAndChange::kNoGuide);
  Remove(_coloneChangeGun);
  Remove(pcGuideChangeGunAnim);
  for (IGuideShopDoorOwner* owner : world().FindObjectsOfType<IGuideShopDoorOwner>())
    if (auto* script = dynamic_cast<eng::Component*>(owner))
      if (eng::GameObject* door = script->gameObject().FindChild(kShopDoorPath)) door->SetActive(true);
  Resume();
}

// --- the bomb step ----------------------------------------------------------------------------------

void UIController::GuideBomb() {
  if (IsPc() || _guideWay == GuideWay::GuideBomb) return;
  _guideWay = GuideWay::GuideBomb;
  Remove(_coloneBomb);
  _coloneBomb = MakeBlinkCopy(btn_bomb, guideBombSp);
  SetProducing(world(), false);
  for (IEnemy* enemy : world().FindObjectsOfType<IEnemy>())
    if (auto* c = dynamic_cast<eng::Component*>(enemy)) world().Destroy(&c->gameObject());
}

void UIController::EndGuideBomb() {
  isGuiding = false;
  _guideWay = GuideWay::None;
  Remove(_coloneBomb);
  SetProducing(world(), true);
  Resume();
}

// --- button fingers -------------------------------------------------------------------------------

void UIController::ShowButtonFinger(int kind, eng::Vec3 at, std::function<void()> callback) {
  Remove(guideFinger);
  guideType = kind;
  if (callback) guideCallback = std::move(callback);
  guideFinger = ShowFinger(at, kButtonFingerScale);
  // Pointing right, at the button, from the left of it.
  if (guideFinger) guideFinger->transform().SetLocalRotation(kFingerPointsRight);
}

void UIController::GuideOpenMissionPanel(std::function<void()> callbackAction) {
  ShowButtonFinger(kOpenMissionFinger, LeftOfButton(kMissionButton, kMissionButtonAt), std::move(callbackAction));
}

void UIController::GuidChangeWeapon() {
  ShowButtonFinger(kBackpackFinger, LeftOfButton(kBackpackButton, kBackpackButtonAt), {});
}

void UIController::GuideOpneMissonDr(std::function<void()> callbackAction) {
  ShowButtonFinger(kMissionDrFinger, LeftOfButton(kMissionButton, kMissionButtonAt), std::move(callbackAction));
}

void UIController::GuideOpemMissionOverPanel(std::function<void()> callbackAction) {
  ShowButtonFinger(kMissionOverFinger, LeftOfButton(kMissionButton, kMissionButtonAt), std::move(callbackAction));
}

void UIController::FinishMissionFinger(eng::GameObject* window) {
  if (!guideFinger || (guideType != kOpenMissionFinger && guideType != kMissionDrFinger && guideType != kMissionOverFinger))
    return;
  IGuideMissionWindow* missions = window ? window->GetComponent<IGuideMissionWindow>() : nullptr;
  const bool dr = guideType == kMissionDrFinger;
  if (guideCallback) guideCallback();
  // The callback may change guideType: kinds 1 and 4 tell the window the kind it left.
  const int shown = dr ? kGuideMissionDr : guideType == kOpenMissionFinger ? kGuideMissionFirst : kGuideMissionOther;
  guideType = kNoFinger;
  Remove(guideFinger);
  if (missions) missions->SetShowGuideMission(shown);
}

void UIController::FinishBackpackFinger(eng::GameObject* window) {
  if (!guideFinger) return;
  Remove(guideFinger);
  guideType = kNoFinger;
  if (auto* backpack = window ? window->GetComponent<IGuideBackpackWindow>() : nullptr)
    backpack->SetGuideType(kBackpackGuide);
}

// --- every frame ------------------------------------------------------------------------------------

void UIController::CheckTouchGuides() {
  CheckGuideChangeGun();
  CheckGuideMove();
  CheckGuideFire();
}

}  // namespace game

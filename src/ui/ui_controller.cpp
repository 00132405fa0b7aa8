// The HUD's input side: touch controls, the desktop key table, the openers and the time scale.
#include "ui/ui_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/content/templates.h"
#include "engine/ui/ui_system.h"
#include "services/config_manager.h"
#include "services/desktop_cursor.h"
#include "services/event_service.h"
#include "services/game_manager.h"
#include "services/game_settings.h"
#include "services/lang_button.h"
#include "services/memery_manager.h"
#include "services/sound_manager.h"
#include "ui/hud_interfaces.h"
#include "ui/tip_canvas.h"
#include "engine/ui/rect_transform.h"
#include "services/lang_text.h"

#include <array>

#include <cmath>

namespace game {
namespace {
using Cmd = ControlPlayerEvent;

// Story-mode main missions that allow changing guns: from mission 2 with its first step done.
constexpr int kChangeGunMission = 2;
constexpr int kChangeGunMissionStep = 1;
// The fire widget's guide states.
constexpr int kFireGuide = 1;
constexpr int kChangeGunGuide = 2;
// Finger-guide kinds that keep a window shut.
constexpr int kMissionFingers[] = {1, 3, 4};
// While this finger shows, OpenMission refuses and points the player to the Bag.
constexpr int kBackpackFinger = 2;
constexpr float kDebugSpeedTenths = 10;  // the debug speed is kept to tenths
constexpr const char* kDebugSpeedLabel = "调试速度:";
// The tip of a button a guide holds back.
constexpr const char* kBagButton = "btn_bag";
constexpr const char* kMissionButton = "btn_mission";
constexpr float kHeldBackTipGap = 8;  // HUD units between the tip and its button
constexpr int kHeldBackTipFontSize = 16;
constexpr float kHeldBackTipSeconds = 2;
constexpr float kHeldBackTipRise = 30;  // HUD units
const LangText kFinishGuideFirst{"先完成眼前的教学。", "Finish the tutorial step first.", "先完成眼前的教學。"};
const LangText kOpenMissionsFirst{"先打开任务。", "Open Missions first.", "先打開任務。"};
const LangText kOpenBagFirst{"先打开背包。", "Open the Bag first.", "先打開背包。"};
}  // namespace

// Entries are registered under strings, so renaming a member does not rename its entry. The
// tutorial's own entries are added by DescribeGuides at the end.
void UIController::Describe(eng::Type<UIController>& type) {
  type.Implements<IFireIconHud>();
  type.Base<GamePause>()
      .Required("btn_jump", &UIController::btn_jump)
      .Required("btn_fire", &UIController::btn_fire)
      .Required("btn_set", &UIController::btn_set)
      .Required("btn_bomb", &UIController::btn_bomb)
      .Required("btn_bullet", &UIController::btn_bullet)
      .Required("btn_jijiu", &UIController::btn_jijiu)
      .Required("btn_change", &UIController::btn_change)
      .Required("vectorObj", &UIController::vectorObj)
      .Field("replayKitBtn", &UIController::replayKitBtn)
      .Required("desktopPause", &UIController::desktopPause)
      .Field("fireChangeImg", &UIController::fireChangeImg)
      .Field("btnChangeImg", &UIController::btnChangeImg)
      .Field("fireStellPic", &UIController::fireStellPic)
      .Field("fireSmallGunPic", &UIController::fireSmallGunPic)
      .Field("fireBigGunPic", &UIController::fireBigGunPic)
      .Field("dogSitPic", &UIController::dogSitPic)
      .Field("dogStandPic", &UIController::dogStandPic)
      .Field("dogChangeSp", &UIController::dogChangeSp)
      .Field("playerChangeSp", &UIController::playerChangeSp)
      .Field("CrosshairImg", &UIController::CrosshairImg)
      .Field("CrosshairImgRed", &UIController::CrosshairImgRed)
      .Field("BackPack", &UIController::BackPack)
      .Required("pauseLayer", &UIController::pauseLayer)
      .Field("missionLayer", &UIController::missionLayer)
      .Field("heldBackTip", &UIController::heldBackTip)
      .Field("debug", &UIController::debug)
      .Required("totalDay", &UIController::totalDay)
      .Required("gold", &UIController::gold)
      .Field("diamond", &UIController::diamond)
      .Required("curHp", &UIController::curHp)
      .Required("maxHp", &UIController::maxHp)
      .Required("hpBar", &UIController::hpBar)
      .Required("hpBarYellow", &UIController::hpBarYellow)
      .Required("clipBulletNum", &UIController::clipBulletNum)
      .Required("totalBulletNum", &UIController::totalBulletNum)
      .Required("bullet", &UIController::bullet)
      .Required("bulletPreb", &UIController::bulletPreb)
      .Required("tipRed", &UIController::tipRed)
      .Action("MoveLeft", &UIController::MoveLeft)
      .Action("MoveRight", &UIController::MoveRight)
      .Action("MoveUp", &UIController::MoveUp)
      .Action("MoveDown", &UIController::MoveDown)
      .Action("StopMoveLeft", &UIController::StopMoveLeft)
      .Action("StopMoveRight", &UIController::StopMoveRight)
      .Action("StopMoveUp", &UIController::StopMoveUp)
      .Action("StopMoveDown", &UIController::StopMoveDown)
      .Action("Fire", &UIController::Fire)
      .Action("StopFire", &UIController::StopFire)
      .Action("Jump", &UIController::Jump)
      .Action("Bobm", &UIController::Bobm)
      .Action("ChangeGun", &UIController::ChangeGun)
      .Action("ChangeBullet", &UIController::ChangeBullet)
      .Action("RemuseCoverHp", &UIController::RemuseCoverHp)
      .Action("ChangeControlDog", &UIController::ChangeControlDog)
      .Action("PetSitDown", &UIController::PetSitDown)
      .Action("PauseClick", &UIController::PauseClick)
      .Action("OpenBackPack", &UIController::OpenBackPack)
      .Action("CloseBackPack", &UIController::CloseBackPack)
      .Action("OpenMission", &UIController::OpenMission)
      .Action("DebugTime", &UIController::DebugTime)
      .Action("CheckReplayKit", &UIController::CheckReplayKit)
      .Action("PauseGame", &UIController::PauseGame)
      .Action("RemuseTimeScale", &UIController::RemuseTimeScale)
      .Action("ChangeFireIcon", &UIController::ChangeFireIcon);
  DescribeGuides(type);
}

// --- life ------------------------------------------------------------------------------------------

void UIController::OnCreate() {
  if (bullet) hlg = bullet->GetComponent<eng::ui::HorizontalLayoutGroup>();
  // Hidden from creation; the red tip's check runs only in frames that are not paused.
  if (tipRed) tipRed->SetActive(false);
}

void UIController::OnEnable() {
  ClearHeldFlags();
  // Init runs here and again in OnStart, so it has to bear being repeated.
  Init();
}

void UIController::OnStart() {
  Init();
  // The fire button's picture starts from the weapon id in the save data.
  SetFirePictureByWeapon(MemeryManager::Instance().memeryData.curWaponId);
  TellFailedSaves();  // a write that failed at the exit that brought him here
}

// A button held while the HUD is disabled may not deliver its release, and a flag left set would
// move or fire on the next enabling.
void UIController::OnDisable() { ClearHeldFlags(); }

void UIController::OnDestroy() { UnSubScribeUpdateUi(); }

void UIController::ClearHeldFlags() {
  isFire = isMovingLeft = isMovingRight = isMovingUp = isMovingDown = false;
}

// --- the frame -----------------------------------------------------------------------------------

void UIController::OnUpdate() {
  // Before the pause test: the Missions finger shows while the arrival's story holds time still.
  KeepFingerOnItsButton();
  // While paused no input is read and no command goes out, not even Stop.
  if (paused) return;
  CheckShowMissionRedTip();
  eng::Input& input = world().input();
  if (input.GetKeyDown(eng::Key::Num0) && Developer()) {
    if (IHudPlayer* player = Player()) player->ToggleDebug();
    eng::log::Info("KeyCode.Alpha0");
  }
  if (IsPc())
    DesktopBranch();
  else
    TouchBranch();
}

// The controls reach the player only as event commands, so publishing needs no player object.
void UIController::Publish(const std::string& command) {
  EventService::Instance().GetEvent<ControlPlayerEvent>().Publish(command);
}

// The reference is held as a component and cast across to the interface. If that yields nothing,
// the world is searched again, so without a player each call costs a search and returns null,
// which callers must test.
IHudPlayer* UIController::Player() {
  if (auto* cached = dynamic_cast<IHudPlayer*>(playerController.get())) return cached;
  IHudPlayer* found = world().FindObjectOfType<IHudPlayer>();
  playerController = dynamic_cast<eng::Component*>(found);
  return found;
}

// Without a config manager the HUD behaves as on a touch platform.
bool UIController::IsPc() const {
  ConfigManager* config = ConfigManager::Instance();
  return config && config->isPc;
}

bool UIController::Developer() const { return GameSettings::Current().developer; }

// Turns the held flags into commands every frame. Firing is independent of moving, but only one
// direction goes out, and Stop is sent when none is held.
void UIController::TouchBranch() {
  if (isFire) Publish(Cmd::Fire);
  if (isMovingUp) {
    Publish(Cmd::MoveUp);
  } else if (isMovingDown) {
    Publish(Cmd::MoveDown);
  } else if (isMovingLeft) {
    Publish(Cmd::MoveLeft);
    // A sideways move is followed by the ladder command for the same side, here and on the
    // desktop.
    Publish(Cmd::MoveOutLeftLadder);
  } else if (isMovingRight) {
    Publish(Cmd::MoveRight);
    Publish(Cmd::MoveOutRightLader);
  } else {
    Publish(Cmd::Stop);
  }
  if (IHudPlayer* player = Player()) SyncTouchButtons(*player);
  CheckTouchGuides();
}

// Polls who is controlled and fits the buttons to it. When neither the player nor the dog is
// controlled, everything but the switch button stays as it was.
void UIController::SyncTouchButtons(IHudPlayer& player) {
  if (btn_change) btn_change->SetActive(!player.ShowNoChangeControl());
  auto show = [](const eng::Ref<eng::GameObject>& button, bool shown) {
    if (button && button->activeSelf() != shown) button->SetActive(shown);
  };
  if (player.PlayerControlled()) {
    // A hidden bomb button marks the return from the dog, whose branch hides it. The weapon's
    // picture is therefore restored once, at the change, in place of the dog's picture on the fire
    // button.
    if (btn_bomb && !btn_bomb->activeSelf()) {
      SetFirePictureByWeapon(MemeryManager::Instance().memeryData.curWaponId);
      btn_bomb->SetActive(true);
    }
    show(btn_bullet, true);
    show(btn_jijiu, true);
    if (btnChangeImg) btnChangeImg->sprite = dogChangeSp;
  } else if (player.DogControlled()) {
    // Shows the pose the button leads to: a sitting dog gets the standing picture.
    if (fireChangeImg) fireChangeImg->sprite = player.DogSits() ? dogStandPic : dogSitPic;
    show(btn_bomb, false);
    show(btn_bullet, false);
    show(btn_jijiu, false);
    if (btnChangeImg) btnChangeImg->sprite = playerChangeSp;
  }
}

// The desktop's share of the button sync: only the switch button changes, and its picture shows
// whom the switch leads to.
void UIController::SyncSwitchButton(IHudPlayer& player) {
  if (btn_change) btn_change->SetActive(!player.ShowNoChangeControl());
  if (!btnChangeImg) return;
  if (player.PlayerControlled())
    btnChangeImg->sprite = dogChangeSp;
  else if (player.DogControlled())
    btnChangeImg->sprite = playerChangeSp;
}

// Reads the keys in a fixed order and returns false when one of them ends the frame early.
// Whatever stands below that return is skipped for the frame, including firing and the guide
// checks.
bool UIController::DesktopBranch() {
  eng::Input& input = world().input();
  using eng::Key;
  // Esc pauses, as players expect of a desktop game; the layer's own Esc closes it again.
  if (input.GetKeyDown(Key::Escape) && world().timeScale() != 0) {
    // Reached only while time runs, so Esc does not stack a second pause layer on a stopped game.
    PauseClick();
    return false;
  }
  const bool left = input.GetKey(Key::A), right = input.GetKey(Key::D);
  const bool up = input.GetKey(Key::W), down = input.GetKey(Key::S);
  // Directions are tested separately, unlike on touch: A and W together send MoveLeft,
  // MoveOutLeftLadder and MoveUp in one frame.
  if (left) {
    // During a guide a held A or D ends the frame here, before Stop or any later key is handled.
    if (isGuiding) return false;
    Publish(Cmd::MoveLeft);
    Publish(Cmd::MoveOutLeftLadder);
  }
  if (right) {
    if (isGuiding) return false;
    Publish(Cmd::MoveRight);
    Publish(Cmd::MoveOutRightLader);
  }
  if (up) Publish(Cmd::MoveUp);
  if (down) Publish(Cmd::MoveDown);
  // Tests the keys rather than what was published, so Stop goes out only with all four released.
  if (!left && !right && !up && !down) Publish(Cmd::Stop);
  if (input.GetKeyDown(Key::Tab)) Publish(Cmd::ChangeControl);
  if (input.GetKeyDown(Key::Q)) {
    if (!ChangeGunAllowed()) return false;
    Publish(Cmd::ChangeGun);
  }
  constexpr int kLeftButton = 0, kRightButton = 1;
  // A press that lands on a control (pause, Missions, Bag, a tip's OK) works that control and
  // fires nothing for as long as it is held; a key fires wherever the pointer rests.
  const bool overUi = world().Service<eng::ui::UiSystem>().IsPointerOverUi();
  // Decided once, at the press: a press begun on a button stays silent after sliding off it, and
  // one begun on the field keeps firing while it crosses a button.
  if (input.GetMouseButtonDown(kLeftButton)) leftPressOnUi_ = overUi;
  if (!input.GetMouseButton(kLeftButton)) leftPressOnUi_ = false;
  const bool firing = input.GetKey(Key::J) || (input.GetMouseButton(kLeftButton) && !leftPressOnUi_);
  // Over a control the crosshair is not set, so the cursor keeps whatever it last showed.
  if (!overUi) DesktopCursor::Of(world()).Show(firing ? CrosshairImgRed : CrosshairImg);
  if (firing) Publish(Cmd::Fire);
  if (input.GetKeyDown(Key::F)) Publish(Cmd::RecoverHp);
  if (input.GetKeyDown(Key::K) || input.GetKeyDown(Key::Space)) {
    if (isGuiding) return false;
    Publish(Cmd::Jump);
  }
  // U acts once for each press, while the right mouse button publishes in every frame it is held.
  if (input.GetKeyDown(Key::U) || input.GetMouseButton(kRightButton)) Publish(Cmd::Bobm);
  if (input.GetKeyDown(Key::R)) Publish(Cmd::ChangeBullet);
  CheckPcGuideFire();
  if (IHudPlayer* player = Player()) SyncSwitchButton(*player);
  CheckGuideChangeGun();
  return true;
}

// Outside story mode, or without a game manager, changing guns is allowed. In the story, mission 1
// refuses, mission 2 refuses at status 1 and allows from status 2, and mission 3 onwards allows.
bool UIController::ChangeGunAllowed() const {
  GameManager* manager = GameManager::Instance();
  if (!manager || !manager->isStory) return true;
  const MainMission& mission = MemeryManager::Instance().GetCurMainMission();
  if (mission.missionId > kChangeGunMission) return true;
  return mission.missionId == kChangeGunMission && mission.missionStatus > kChangeGunMissionStep;
}

// --- the controls' operations ----------------------------------------------------------------------

void UIController::MoveLeft() {
  // Sideways moves are refused during a guide; MoveUp and MoveDown make no such test.
  if (isGuiding) return;
  isMovingLeft = true;
  // Each move operation clears the other three flags, so the latest press wins and at most one
  // direction is held.
  isMovingRight = isMovingUp = isMovingDown = false;
}

void UIController::MoveRight() {
  if (isGuiding) return;
  isMovingRight = true;
  isMovingLeft = isMovingUp = isMovingDown = false;
}

void UIController::MoveUp() {
  isMovingUp = true;
  isMovingLeft = isMovingRight = isMovingDown = false;
}

void UIController::MoveDown() {
  isMovingDown = true;
  isMovingLeft = isMovingRight = isMovingUp = false;
}

void UIController::Fire() {
  // Only sets the flag; TouchBranch publishes the shots, one command a frame, until the flag is
  // cleared.
  if (!isGuiding) isFire = true;
}

void UIController::Jump() {
  if (!isGuiding) Publish(Cmd::Jump);
}

void UIController::Bobm() {
  if (isGuiding) return;
  Publish(Cmd::Bobm);
  // The guide ends only after the command has gone out, and only if it was waiting for a bomb.
  if (_guideWay == GuideWay::GuideBomb) EndGuideBomb();
}

void UIController::ChangeGun() {
  // The first widget on the fire button that is part of a guide decides.
  int guide = 0;
  // Guides of 0, 2 and 1 in component order give 2: zeros are passed over and the first other
  // value stays.
  if (btn_fire)
    for (const IFireGuideWidget* widget : btn_fire->GetComponents<IFireGuideWidget>())
      if (guide == 0) guide = widget->GuideFire();
  // A fire guide blocks the change altogether, while a change-gun guide lets it through without
  // asking about the mission.
  if (guide == kFireGuide) return;
  if (guide == kChangeGunGuide || ChangeGunAllowed()) Publish(Cmd::ChangeGun);
}

void UIController::ChangeBullet() {
  Publish(Cmd::ChangeBullet);
  // The reload is published first, then the finger that asked for it is taken away.
  if (isGuideChangeBullet) EndReloadFinger();
}

void UIController::RemuseCoverHp() { Publish(Cmd::RecoverHp); }

void UIController::ChangeControlDog() { Publish(Cmd::ChangeControl); }

void UIController::PetSitDown() { Publish(Cmd::SitDown); }

void UIController::PlayClick() {
  // Uses a sound manager only if one already exists; without it the click is skipped.
  if (SoundManager* sound = SoundManager::Existing()) sound->PlayeUIAudioEffect(SoundManager::kClickClip);
}

// Creates a window and hands it a callback that restarts time when it closes. It does not stop
// time itself: callers do that before calling. Null means there was no path or nothing was
// created.
eng::GameObject* UIController::OpenWindow(const eng::TemplatePath& window, const char* what) {
  if (window.empty()) {
    eng::log::Error("{}: no {} template", gameObject().Path(), what);
    return nullptr;
  }
  eng::GameObject* opened = world().Service<eng::Templates>().Instantiate(window.path);
  if (!opened) return nullptr;
  // The callback may run after this HUD is gone, so it holds a reference it can test instead of a
  // bare pointer.
  eng::Ref<UIController> self(this);
  if (auto* closable = opened->GetComponent<IHudWindow>())
    closable->SetCallAction([self] {
      if (self) self->RemuseTimeScale();
    });
  return opened;
}

void UIController::PauseClick() {
  // Without its window the layer would stop time with nothing to restart it.
  if (pauseLayer.empty() || !eng::Templates::Exists(pauseLayer.path)) {
    eng::log::Error("{}: no pause layer to open", gameObject().Path());
    return;
  }
  // Set directly rather than through PauseGame, whose guide tests could leave time running behind
  // the layer.
  world().SetTimeScale(0);
  OpenWindow(pauseLayer, "pause layer");
  PlayClick();
}

void UIController::PauseGame() {
  // Leaves time alone during these guides. OpenBackPack and OpenMission also call it, so a window
  // may open over a running game.
  if (isGuiding || _guideWay == GuideWay::GuideFireBomb || world().timeScale() == 0) return;
  world().SetTimeScale(0);
}

void UIController::RemuseTimeScale() {
  // Returns to 1 whatever the scale was before, so a speed chosen with DebugTime does not outlast
  // a window.
  world().SetTimeScale(1);
  // Captions are refreshed on this path too, because the language may have changed while time
  // stood still.
  for (Lang_Button* caption : world().FindObjectsOfType<Lang_Button>()) caption->ChangeLan();
}

// Shows a short tip beside a button that a guide refuses. Without a template it does nothing, and
// without the button the tip appears where its template puts it. ShowTip lets game time run again,
// so a refusal also ends a stopped clock.
void UIController::TellHeldBack(const char* button, const LangText& words) {
  if (heldBackTip.empty() || !eng::Templates::Exists(heldBackTip.path)) return;
  eng::GameObject* target = gameObject().FindChild(button);
  auto* rect = target ? target->GetComponent<eng::ui::RectTransform>() : nullptr;
  eng::GameObject* tip = world().Service<eng::Templates>().Instantiate(heldBackTip.path, &gameObject());
  if (!tip) return;
  if (auto* own = tip->GetComponent<eng::ui::RectTransform>()) own->anchoredPosition();  // synced before the move
  if (rect) {
    // Its right end just left of the button's middle left, so neither hides the other.
    const std::array<eng::Vec2, 4> corners = rect->WorldCorners();
    // The midpoint of two corners: (100, 40) and (100, 80) give (100, 60).
    tip->transform().SetPosition(eng::Vec3((corners[0] + corners[1]) * 0.5f, 0));
    // Subtracted in local space after the world position is set, so the gap is in HUD units and
    // scales with the HUD.
    tip->transform().SetLocalPosition(tip->transform().localPosition() - eng::Vec3(kHeldBackTipGap, 0, 0));
  }
  // Last among the siblings, so the tip is drawn over the other HUD elements.
  tip->transform().SetAsLastSibling();
  // A language without a text of its own falls back to the cn words, so the tip is not left blank.
  if (auto* canvas = tip->GetComponent<TipCanvas>())
    canvas->ShowTip(tip->transform().position(), words.Current().value_or(words.cn), eng::Color::White(), kHeldBackTipFontSize,
                    kHeldBackTipSeconds, false, kHeldBackTipRise);
}

void UIController::OpenBackPack() {
  // A guide holds the Bag back: the player is told why rather than met with nothing, first of
  // all where the finger points instead.
  for (int kind : kMissionFingers)
    if (guideType == kind) {
      // Checked before the general guide test below, which would give the less exact answer.
      TellHeldBack(kBagButton, kOpenMissionsFirst);
      return;
    }
  if (isGuiding || _guideWay != GuideWay::None) {
    TellHeldBack(kBagButton, kFinishGuideFirst);
    return;
  }
  // Tested before PauseGame, so a missing template cannot leave time stopped with no window to
  // restart it.
  if (BackPack.empty() || !eng::Templates::Exists(BackPack.path)) {
    eng::log::Error("{}: no backpack to open", gameObject().Path());
    return;
  }
  PauseGame();
  if (eng::GameObject* window = OpenWindow(BackPack, "backpack")) {
    // Only a window that implements IBackpackWindow is told to show the player's own items.
    if (auto* backpack = window->GetComponent<IBackpackWindow>()) backpack->OpenOwnItems();
    // The finger's step is finished only when a window really opened.
    FinishBackpackFinger(window);
  }
  PlayClick();
}

void UIController::CloseBackPack() {
  eng::log::Info("close backpack");
  // Shares the windows' closing path, so time runs and the captions are refreshed.
  RemuseTimeScale();
}

void UIController::OpenMission() {
  // Guides are tested first: a refusal returns before time is stopped, a window is created or the
  // click sounds.
  if (isGuiding) {
    TellHeldBack(kMissionButton, kFinishGuideFirst);
    return;
  }
  eng::log::Info("guideType={}", guideType);
  // Only the backpack finger refuses here; the kinds in kMissionFingers point at this button and
  // pass.
  if (guideType == kBackpackFinger) {
    TellHeldBack(kMissionButton, kOpenBagFirst);
    return;
  }
  if (missionLayer.empty() || !eng::Templates::Exists(missionLayer.path)) {
    eng::log::Error("{}: no mission window to open", gameObject().Path());
    return;
  }
  PauseGame();
  eng::GameObject* window = OpenWindow(missionLayer, "mission window");
  PlayClick();
  FinishMissionFinger(window);
}

void UIController::DebugTime() {
  if (!Developer()) return;
  const float now = world().timeScale();
  // Climbs one step at a time and starts again at a single step once the speed is 1 or more.
  // Rounding to tenths keeps float error from building up: 0.70000005 becomes 0.7. From a stopped
  // clock it sets time running.
  const float next = now < 1 ? std::round((now + kDebugSpeedStep) * kDebugSpeedTenths) / kDebugSpeedTenths
                             : kDebugSpeedStep;
  world().SetTimeScale(next);
  if (debug) debug->SetText(kDebugSpeedLabel + fmt::format("{}", next));
}

void UIController::CheckReplayKit() { eng::log::Info("CheckReplayKit"); }

// Parents the label first, because the position and scale set next are relative to the parent.
// Without a HUD it keeps its old parent but is still placed. A label with a rectangle also gets
// its anchored position, from x and y only.
void PlaceUnderHud(eng::Component& label, eng::Vec3 at) {
  if (auto* hud = label.world().FindObjectOfType<UIController>()) label.transform().SetParent(&hud->transform(), false);
  label.transform().SetLocalPosition(at);
  label.transform().SetLocalScale(1);
  if (auto* rect = label.gameObject().GetComponent<eng::ui::RectTransform>()) rect->SetAnchoredPosition({at.x, at.y});
}

}  // namespace game

// The in-game HUD on the root "MainUI" of every level: turns the touch controls or the desktop
// keys and mouse into player commands on the bus, opens the pause layer, the backpack and the
// mission window, and shows the day, money, health, ammunition and the mission dot.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "player/i_fire_icon_hud.h"
#include "services/events.h"
#include "services/game_pause.h"
#include "services/hud_player.h"
#include "services/lang_text.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

class UIController final : public GamePause, public IFireIconHud {
 public:
  /// The running tutorial step; level scripts and guides write it.
  enum class GuideWay { None = 0, GuideFire, GuideMove, GuideFireBomb, GuideChangeGun, GuideBomb, GuidStatus };

  static constexpr const char* kRootName = "MainUI";
  static constexpr const char* kBulletIcon = "BulletUI";  ///< Pool name of a strip icon.
  static constexpr const char* kNoAmmoScene = "Level_41";
  static constexpr float kIconScale = 3.36f;
  static constexpr float kSpentIconAlpha = 0.1f;
  /// The strip's room: a larger clip (the heavy machine gun's 100) shows this many icons, each
  /// for its share of the rounds, and the clip count beside them tells the rounds.
  static constexpr int kMostStripIcons = 30;
  /// Icons on the strip for a clip of `clip` rounds, and how many of them are dimmed with
  /// `inClip` rounds left.
  static int StripIcons(int clip);
  static int SpentIcons(int clip, int inClip);
  static constexpr double kBarSeconds = 0.5;        ///< Game seconds of a bar's move.
  static constexpr double kTrailDelaySeconds = 0.5;  ///< Game seconds the second bar waits.
  static constexpr float kDebugSpeedStep = 0.2f;

  static void Describe(eng::Type<UIController>& type);

  // --- what the layout's controls call ----------------------------------------------------------
  void MoveLeft();
  void MoveRight();
  void MoveUp();
  void MoveDown();
  void StopMoveLeft() { isMovingLeft = false; }
  void StopMoveRight() { isMovingRight = false; }
  void StopMoveUp() { isMovingUp = false; }
  void StopMoveDown() { isMovingDown = false; }
  void Fire();
  void StopFire() { isFire = false; }
  void Jump();
  void Bobm();
  void ChangeGun();
  void ChangeBullet();
  void RemuseCoverHp();
  void ChangeControlDog();
  void PetSitDown();
  void PauseClick();
  void OpenBackPack();
  void CloseBackPack();
  void OpenMission();
  /// Steps the game speed (a developer's aid; nothing without the developer setting).
  void DebugTime();
  void CheckReplayKit();

  // --- for other components ----------------------------------------------------------------------
  /// Stops game time, unless a blocking guide or the fire-bomb guide runs or it is stopped already.
  void PauseGame();
  /// Game time runs again, and every language-bound caption of the scene refreshes.
  void RemuseTimeScale();
  /// The scene plays without a hero: what shows or acts on one (health, ammunition, the pad, the
  /// action buttons, the dog switch and the bag) stays hidden for the scene's life.
  void SetHeroless();
  bool heroless() const { return heroless_; }
  /// The fire-button picture by weapon kind: 0 melee, 1 big gun, 2 small gun.
  void ChangeFireIcon(int gunType) override;

  // --- tutorial guides (ui_controller_guides.cpp) ---------------------------------------------
  /// The fire step: enemies frozen and counted, the fire button blinking, until two are gone.
  void GuideFire();
  void GuidePcFire();
  /// The move step: the right arrow blinks until the view reaches the first door.
  void GuideMove();
  void GuideFireBomb();
  /// The drum blew up: the fire-bomb step ends.
  void GuideFireBombStop();
  /// The change-gun step: ends when gun 20 is in hand.
  void GuidChangeGun();
  void GuidePcChangeGun();
  void GuideBomb();
  /// Button fingers: at the mission button (kinds 1, 3, 4) or the backpack button (kind 2).
  void GuideOpenMissionPanel(std::function<void()> callbackAction);
  void GuidChangeWeapon();
  void GuideOpneMissonDr(std::function<void()> callbackAction);
  void GuideOpemMissionOverPanel(std::function<void()> callbackAction);
  /// The finger shown now (reload or button finger); null when none.
  eng::GameObject* shownGuideFinger() const { return guideFinger.get(); }

  // --- displays ------------------------------------------------------------------------------
  /// Builds every view from the save data.
  void Init();
  /// The day counter, gold and diamonds.
  void InitUiText();
  void UpdateUI(const UIEventName& paramObj);
  void UpdateGold();
  /// One short tip for each save write that failed since the last time he was told.
  void TellFailedSaves();
  void UpdateDiamond();
  /// The health texts, and the two bars moving to the new health.
  void UpdateHpAnim();
  void UpdateHPBarValue(float value);
  void updateYellowHPBar(float value);
  void SubScribeUpdateUi();
  void UnSubScribeUpdateUi();
  /// The mission button's dot: shown while any side mission is accepted but not completed.
  void CheckShowMissionRedTip();

  bool isGuiding = false;  ///< A blocking tutorial step runs.
  GuideWay _guideWay = GuideWay::None;
  int guideType = 0;  ///< The finger guide's kind: 0 none, 1, 3, 4 mission button, 2 backpack.
  float curPercent = 1;  ///< Last health fraction.
  int guideKillNum = 0;  ///< Enemies in the scene when the fire step began.
  bool isGuideChangeBullet = false;  ///< The reload finger shows.
  /// The desktop key-hint animation; the Level_1 script makes and removes it.
  eng::Ref<eng::GameObject> keyWordtip;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Input.
  void ClearHeldFlags();
  void Publish(const std::string& command);
  void TouchBranch();
  /// Returns false when the frame ends early.
  bool DesktopBranch();
  void SyncTouchButtons(IHudPlayer& player);
  void SyncSwitchButton(IHudPlayer& player);
  IHudPlayer* Player();
  bool ChangeGunAllowed() const;
  /// Makes a window from `window` with RemuseTimeScale as its close callback; null when none.
  eng::GameObject* OpenWindow(const eng::TemplatePath& window, const char* what);
  void PlayClick();
  /// A short tip beside the HUD's child `button`, in the player's language.
  void TellHeldBack(const char* button, const LangText& words);
  bool Developer() const;
  bool IsPc() const;

  // Displays.
  void HideTouchControls();
  void HideHeroViews();
  void ShowAmmo(bool shown);
  void WriteAmmoTexts();
  void WriteHealthTexts();
  void SetFirePictureByWeapon(int weaponId);
  std::vector<eng::GameObject*> Icons() const;
  void ClearStrip();
  void FillStrip(int count);
  void DimFirst(int count);
  void StopBarAnimations();
  eng::Tween BarTween(eng::ui::Image& bar, float to, void (UIController::*set)(float));
  eng::Routine Trail(eng::Ref<eng::ui::Image> bar, float to, void (UIController::*set)(float));

  // Touch controls.
  eng::Ref<eng::GameObject> btn_jump, btn_fire, btn_set, btn_bomb, btn_bullet, btn_jijiu, btn_change;
  eng::Ref<eng::GameObject> vectorObj;     ///< The direction pad.
  eng::Ref<eng::GameObject> replayKitBtn;  ///< The screen-recording button, hidden everywhere.
  eng::Ref<eng::GameObject> desktopPause;  ///< The desktop layout's pause control.
  eng::Ref<eng::ui::Image> fireChangeImg, btnChangeImg;
  eng::PicturePath fireStellPic, fireSmallGunPic, fireBigGunPic;
  eng::PicturePath dogSitPic, dogStandPic, dogChangeSp, playerChangeSp;
  eng::PicturePath CrosshairImg, CrosshairImgRed;
  eng::TemplatePath BackPack, pauseLayer, missionLayer;
  eng::TemplatePath heldBackTip;  ///< Says why a guide holds a button back.
  eng::Ref<eng::ui::Text> debug;

  // Views.
  eng::Ref<eng::ui::Text> totalDay, gold, diamond, curHp, maxHp, clipBulletNum, totalBulletNum;
  eng::Ref<eng::ui::Image> hpBar, hpBarYellow;
  eng::Ref<eng::GameObject> bullet;  ///< The strip of rounds.
  eng::Ref<eng::ui::HorizontalLayoutGroup> hlg;
  eng::TemplatePath bulletPreb;  ///< An icon, when the pool gives none.
  eng::Ref<eng::GameObject> tipRed;

  eng::Ref<eng::Component> playerController;  ///< The IHudPlayer found in the scene.
  bool isMovingRight = false, isMovingLeft = false, isMovingUp = false, isMovingDown = false;
  bool isFire = false;
  bool leftPressOnUi_ = false;  ///< The held left button went down on a control.

  eng::Tween hpTween_, yellowTween_;
  eng::RoutineHandle trailRoutine_;

  // Tutorial guides.
  static void DescribeGuides(eng::Type<UIController>& type);
  void CheckTouchGuides();
  void CheckGuideChangeGun();
  void CheckGuideMove();
  void CheckGuideFire();
  void CheckPcGuideFire();
  bool FireGuideDone() const;
  /// The change-gun step's end: the rifle in hand, or any change of guns while it is not worn.
  bool ChangeGunGuideDone() const;
  void EndReloadFinger();
  void EndGuideBomb();
  void FinishMissionFinger(eng::GameObject* window);
  void FinishBackpackFinger(eng::GameObject* window);
  void SetFireWidgetGuide(int guide);
  /// Freezes every enemy and counts them.
  void FreezeEnemies();
  void ThawEnemies();
  void ShowButtonFinger(int kind, const char* button, std::function<void()> callback);
  eng::Ref<eng::GameObject> ShowFinger(eng::Vec3 at, float scale);
  eng::Ref<eng::GameObject> MakeUnder(const char* templatePath, eng::Vec3 at, float scale);
  enum class FingerSide { Below, Left };
  /// Where a finger under the HUD points at the HUD's child `button` from that side; none without it.
  std::optional<eng::Vec3> FingerTipAt(const char* button, FingerSide side);
  /// The finger at `button`, kept there as the layout moves the button (a resize, a density).
  eng::Ref<eng::GameObject> ShowFingerAt(const char* button, FingerSide side, float scale);
  void KeepFingerOnItsButton();
  eng::Ref<eng::GameObject> MakeBlinkCopy(const eng::Ref<eng::GameObject>& control, const eng::PicturePath& sprite);
  void Remove(eng::Ref<eng::GameObject>& object);
  void AskForRunDialog();

  eng::Ref<eng::GameObject> guideFinger;
  const char* fingerButton_ = nullptr;  ///< The HUD child the finger points at.
  FingerSide fingerSide_ = FingerSide::Left;
  std::function<void()> guideCallback;  ///< Run when the mission window opens from a finger.
  eng::TemplatePath guideFingerPreb;
  eng::PicturePath guideFireSp, guideBombSp, guideMoveRighSp;
  eng::Ref<eng::GameObject> _coloneFire, _coloneBombFire, _coloneMoveRight, _coloneChangeGun, _coloneBomb;
  eng::Ref<eng::GameObject> pcMouseAnim, pcGuideChangeGunAnim;
  bool reloadFingerShown_ = false;  ///< The reload finger shows once per HUD.
  bool heroless_ = false;
  bool pillsStacked_ = false;       ///< The desktop's pills moved up under its smaller pause control.
  int changeGunGuideFrom_ = 0;      ///< The weapon in hand when the change-gun step began.
};

/// Moves `label` under the scene's HUD at `at` (its rectangle's place too, which the layout reads
/// over the plain position), at scale 1: the countdowns the levels and rooms add to the HUD.
void PlaceUnderHud(eng::Component& label, eng::Vec3 at);

}  // namespace game

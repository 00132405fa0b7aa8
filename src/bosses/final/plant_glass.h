// The last arena's script: the pan to the beast asleep in the culture glass, the taunt, the glass
// opening and the beast's jump, the beast's fight, the villain's change and his colour fight,
// the survivor lowered into the filling tank against the clock, and the tunnel that comes down on
// a hero who fires a gun once the fight has begun.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/render/picture.h"
#include "services/game_pause.h"

namespace game {

class PlantGlass final : public GamePause {
 public:
  static constexpr int kTrainSideMission = 51, kBeastSideMission = 52, kColourSideMission = 53;
  static constexpr float kPanSeconds = 1.5f;
  static constexpr float kCageDownY = 73, kCageUpY = 170;
  static constexpr float kLeverX = 101.5f, kLeverY = 20.5f, kLidX = 67.4f, kLidY = 20.1f, kLidTurn = -90;
  static constexpr float kJumpUpY = 8.1f, kJumpDownY = -121.8f;
  static constexpr int kJumpDrawOrder = 12;
  static constexpr eng::Vec3 kSurvivorInGlass{5, 66, 0};
  static constexpr float kSurvivorDownY = -95;
  static constexpr float kWaterFullScaleY = 30;
  static constexpr double kWaterFillSeconds = 60;
  static constexpr double kBarShowSeconds = 2, kFightDelaySeconds = 2, kChangeSeconds = 3;
  static constexpr double kBlastSeconds = 2;
  static constexpr const char* kBlastSound = "SuiDaoYouTongBaoZha";
  static constexpr const char* kStory1 = "Dialog_Text/Level_39/story1";
  static constexpr const char* kStory2 = "Dialog_Text/Level_39/story2";

  /// How far the script has come: the steps of the sequence as they begin.
  enum class Stage { Idle, Intro, TrainFight, ChangeOver, ColourFight, End };

  static void Describe(eng::Type<PlantGlass>& type);

  void StartGO();
  void CallSadaFire();
  void MoveLidaToGlass();
  void PassLimitTime();

  Stage stage() const { return stage_; }
  bool alertHeard() const { return subscribed_; }
  eng::GameObject* countdown() const { return _labTime.get(); }

  eng::TemplatePath gameOver;
  eng::Ref<eng::GameObject> water, bombPs, qiuLong, lida, laser, galssWater, laGan, pingGai;
  eng::Ref<eng::GameObject> trainBoss, showTrain, sadan;
  eng::PicturePath showTrainSleepSp, showTrainWakeSp, showTrainJumpSp;
  bool isTimeLimit = false;
  eng::TemplatePath labTime;
  float allTime = 90;  ///< Seconds of the tank.

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void ShowDialog();
  void OpenTrainBoss();
  void TrainBossJumpOut();
  void JumpDown();
  void JumpDownOver();
  void RemuseBoss();
  void RemuseBossAttack();
  void StartTrainBossFire();
  void ShowSaDanChangeDialog();
  void ShowSaDanFire();
  void ChangSaDanFireMode();
  void RemuseSaDanBossAttack();
  void PutLindaToGlass();
  void InWaterStatus();
  void ShowGameOver();
  void GameAlertBomb();
  void PlayerBombDie();

  void Pan(eng::Vec3 to, eng::GameObject* follow, std::function<void()> then);
  void PanToPlayer(std::function<void()> then);
  void ResumeCamera();
  void ShowStory(const char* resource, std::function<void()> then);
  void SetPicture(const eng::PicturePath& p);
  static void Pause();

  eng::Ref<eng::GameObject> _labTime;
  double startLimitTime = 0;
  Stage stage_ = Stage::Idle;
  bool subscribed_ = false;
};

}  // namespace game

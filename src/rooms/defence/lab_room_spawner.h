// The laboratory defence (LabRoomSpawner, on Level_5's root beside its level script): for
// `allTime` game seconds enemies come from the left, then also the right, then also from above,
// while the two machines must stand. The mission clock runs on the game clock, pause or not;
// spawns are skipped while paused. At `startUpTime` the lamps blink and the words show once; the
// first frame after `allTime` ends it (main mission 11 done, 12 current, the progress stored at
// once), unless the hero's game-over layer is open. The doctor mends the machines meanwhile and
// cannot be opened; his talk after the end leads to the award.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "rooms/defence/guarded_object.h"
#include "services/base_net.h"

#include <string>
#include <vector>

namespace game {

class GearDrW;
class LibLightEffect;

class LabRoomSpawner final : public BaseNet, public IDefenceMission {
 public:
  static constexpr int kDefenceMission = 11, kNextMission = 12, kDoneStatus = 2;
  static constexpr double kAwardStepSeconds = 3;
  static constexpr float kEndBlinkMin = 0.5f, kEndBlinkMax = 1.2f;
  static constexpr const char* kScene = "Level_5";
  static constexpr const char* kLampsPath = "map/灯";
  static constexpr const char* kOfficeGroup = "GearScene (1)";
  static constexpr const char* kDefenceMusic = "BOSS-A";
  static constexpr const char* kCalmMusic = "Sui_Dao_Bg";
  static constexpr const char* kUpSound = "DianGuangWeiRuoDianLiuYin";

  static void Describe(eng::Type<LabRoomSpawner>& type);

  void ReTry();
  void RestartMission();
  void ShowMissionOver();
  void ShowDwAwardWord();
  void ShowAwardMission();
  void SHowNextSysMission();
  void ShowNextSysMission2();
  void ShowUpWord();
  void StartLeft();
  void StartRight();
  void StartUp();
  void StopAll();
  void StopDefence() override { StopAll(); }
  /// One spawn of a side, its list chosen by the mission time `diffTime` its step began at.
  void BuilderEnemyLeft(float diffTime);
  void BuilderEnemyRight(float diffTime);
  void BuilderEnemyUp();
  /// Game seconds since the mission started.
  float MissionTime() const;

  eng::Ref<eng::AudioSource> jingbaoLing;
  float allTime = 360;
  eng::Ref<eng::GameObject> upMachine, downMachine;
  eng::Ref<eng::GameObject> leftTransform, rightTransform, upTransform;
  std::vector<std::string> leftEnemyPoolNames1, leftEnemyPoolNames2;
  eng::Vec2 enemyLeftDelay1{4, 6}, enemyLeftDelay2{3, 5};
  float leftStageTime = 300;
  std::vector<std::string> rightEnemyPoolNames1, rightEnemyPoolNames2;
  eng::Vec2 enemyRightDelay1{4, 6}, enemyRightDelay2{3, 5};
  float rightStageTime = 330;
  std::vector<std::string> upEnemyPoolNames;
  eng::Vec2 enemyUpDelay{3, 5};
  /// At most this many of each kind of enemy in the hall at once while the defence runs (0: no
  /// bound): a spawn finds its kind's pool empty past that, so a pile-up left unfought stays one
  /// a player can still clear after the end.
  int maxEachEnemy = 0;
  float startLeftTime = 0, startRightTime = 60, startUpTime = 180;
  float startShowWordTime = 180;
  std::string wordAsset = "Dialog_Text/Level_5/wordAsset";
  double startTime = 0;
  bool isStartLeft = false, isStartRight = false, isStartUp = false;
  bool isStart = false, isOver = false, isShowWord = false;
  std::string story33 = "Dialog_Text/Level_5/story_33";
  eng::TemplatePath tipLayer;
  eng::TemplatePath labTime;
  eng::Ref<eng::GameObject> _labTime;
  eng::Ref<eng::GameObject> fadianshiDoor;  ///< The power room's gate the award opens.

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void LoadNetOverCall() override;

 private:
  struct Side {
    const std::vector<std::string>* first;
    const std::vector<std::string>* second;
    eng::Vec2 delay1, delay2;
    float stageTime;
    const eng::Ref<eng::GameObject>* at;
  };
  Side LeftSide() const;
  Side RightSide() const;
  eng::Routine GeneratorEnemyLeft();
  eng::Routine GeneratorEnemyRight();
  eng::Routine GeneratorEnemyUp();
  eng::Routine Generate(bool left);
  void Builder(const std::vector<std::string>& names, const eng::Ref<eng::GameObject>& at);
  /// The pools of every enemy the sides name hold at most `most` out at once (0: no bound).
  void LimitPools(int most);
  std::vector<LibLightEffect*> Lamps();
  void BlinkLamps(bool on);
  GearDrW* Doctor();
  void ShowMachines(bool shown);
  void SetShown(eng::GameObject* o, bool shown);
};

}  // namespace game

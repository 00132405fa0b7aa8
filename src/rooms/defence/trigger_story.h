// The lift defence of Level_32 (TriggerStory): the hero's first step into its area lights the
// shaft and Roy talks; the three survivors then walk onto the lift, which carries them up to local
// y 723 in 10 s and comes back empty to 258 in 10 s more, while for `allTime` game seconds walkers
// come from one spawn point and the lift (LabLift) must stand. The clock runs from the mission's
// start, on the game clock, pause or not; spawns are skipped while paused. The first frame after
// `allTime` opens the way on and Roy's last words, unless the hero's game-over layer is open; side
// mission 48 is handed out when the first dialogue closes and done when the mission stops. A win
// is stored as the last words close, at the tunnel's way in; a scene loaded with side mission 48
// done starts with the defence over (the way on open, the survivors gone, nothing told).
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "rooms/defence/guarded_object.h"
#include "services/base_net.h"

#include <string>
#include <vector>

namespace eng {
class Collider;
}

namespace game {

class TriggerStory final : public BaseNet, public IDefenceMission {
 public:
  static constexpr int kSideMission = 48;
  static constexpr float kLiftUpY = 723, kLiftDownY = 258;  ///< The lift's local heights.
  static constexpr double kLiftSeconds = 10;                 ///< Each way.
  static constexpr double kWalkSeconds = 1;                  ///< The survivors' walk onto the lift.
  /// Where each survivor stands on the lift, local x.
  static constexpr float kNvX = 110, kNanX = 97, kPangziX = 84;
  static constexpr const char* kStopFlag = "is_stop";
  static constexpr const char* kFirstStory = "Dialog_Text/Level_32/story1";
  static constexpr const char* kLastStory = "Dialog_Text/Level_32/story2";
  /// The continue point of a won defence: the level's own, as the way in from Level_31 stores it.
  static constexpr const char* kScene = "Level_32";
  static constexpr const char* kEntryArrival = "fromLevel31";

  static void Describe(eng::Type<TriggerStory>& type);

  void ShowStory();
  void ShowDialogOver();
  void StartMission();
  void RemuseLift();
  void ShowMissionOver();
  void StopMission();
  void StopDefence() override { StopMission(); }
  /// One spawn; skipped while paused.
  void BuilderEnemy();
  /// Game seconds since the mission started.
  double MissionTime() const;

  eng::Ref<eng::GameObject> machineWall;
  eng::Ref<eng::GameObject> light;
  eng::Ref<eng::GameObject> lift;
  float allTime = 360;
  eng::Vec2 enemyDelay{3, 5};
  eng::TemplatePath labTime;
  eng::Ref<eng::GameObject> _labTime;
  std::vector<std::string> enemyPoolNames;
  eng::Ref<eng::GameObject> enemyPos;
  eng::Ref<eng::GameObject> machine;
  eng::Ref<eng::GameObject> npcPangzi, npcNan, npcNv;
  bool isShow = false;
  bool isStart = false;
  bool isOver = false;
  double startTime = 0;

 protected:
  void OnStart() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnUpdate() override;

 private:
  eng::Routine GeneratorEnemy();
  void SetMachineBlocking(bool on);
  void Say(const char* story, void (TriggerStory::*next)());
};

}  // namespace game

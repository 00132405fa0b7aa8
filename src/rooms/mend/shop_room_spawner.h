// The mend mission of the town hub: the shop's two walls are rebuilt while the shopkeeper patches
// between them and enemies come from both sides, in two stages of rising pace. Both walls whole
// win it; a fallen wall or keeper loses it, and the last save is loaded again.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "rooms/hub/hub_interfaces.h"
#include "services/base_net.h"
#include "story/keeper/keeper_interfaces.h"

#include <string>
#include <vector>

namespace game {

class ShopWall;
class ShopBoss;

class ShopRoomSpawner final : public BaseNet, public IMendMissionStarter, public IMendMission {
 public:
  static constexpr float kSideMargin = 30;    ///< Units the level must reach past a side.
  static constexpr float kGapPerIndex = 10;   ///< Units between the enemies of one wave.
  static constexpr float kPastMarker = 40;    ///< Units beyond a wall marker when the view is close.
  static constexpr float kHatedDis = 300;
  static constexpr int kSideMission = 31;
  static constexpr const char* kScene = "Level_2";
  static constexpr const char* kStage1 = "GeneratorEnemyStage1";
  static constexpr const char* kStage2 = "GeneratorEnemyStage2";

  static void Describe(eng::Type<ShopRoomSpawner>& type);

  void StartMendMission() override;
  /// After the keeper's failure pop-up: the saved progress reloaded, then the hub again.
  void Retry() override;
  bool CheckMendOver() const;
  void ShowMendOver();
  void BuilderEnemy();
  /// Left of the view, else right; never between the wall markers.
  void ProduceLeft(eng::GameObject& enemy, int i);
  void ProduceRight(eng::GameObject& enemy, int i);

  eng::Ref<eng::GameObject> leftPos, rightPos;
  float offextX = 250;
  float leftX = 0, rightX = 0;  ///< World x the enemies may appear between.
  std::vector<std::string> stage1EnemyPoolNames, stage2EnemyPoolNames;
  eng::Vec2 stage1DelayTime{2, 6}, stage2DelayTime{1, 4};  ///< Game seconds between enemies.
  float stageTime = 30;  ///< Game seconds from the start to stage 2.
  eng::Ref<ShopWall> wallLeft, wallRight;
  eng::Ref<ShopBoss> shopBoss;
  bool startMendMission = false;
  bool isStartStage1 = false, isStartStage2 = false;
  double startTime = 0;

 protected:
  void OnUpdate() override;
  void LoadNetOverCall() override;

 private:
  eng::Routine GeneratorEnemyStage1();
  eng::Routine GeneratorEnemyStage2();
  eng::Routine Stage(eng::Vec2 delay);
  bool InStage1() const;
  eng::Vec2 CameraCentre() const;
  bool RoomLeft() const;
  bool RoomRight() const;
  void Place(eng::GameObject& enemy, float x);
  /// Neither side has room: the side with more of it, so the two sides never hand it back.
  void PlaceCramped(eng::GameObject& enemy, int i);
  void SetSceneChild(const char* path, bool shown);
};

}  // namespace game

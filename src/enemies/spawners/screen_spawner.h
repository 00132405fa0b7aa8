// The screen-edge spawner: sends enemies in from just outside the camera at intervals set by
// the hour of the in-game day (more and sooner by night), their kinds chosen by how far the
// main story has come.
#pragma once

#include "engine/core/math.h"
#include "services/game_pause.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace game {

class BaseEnemy;

class ScreenSpawner final : public GamePause {
 public:
  /// Day is from 6 to 17 o'clock inclusive.
  static constexpr int kFirstDayHour = 6;
  static constexpr int kLastDayHour = 17;
  /// At this many enemies near the camera no more come.
  static constexpr int kFullScreen = 6;
  static constexpr float kCountHalfWidth = 1000;  ///< Units either side of the camera that count.
  static constexpr float kCountHalfHeight = 50;   ///< Units above and below it.
  static constexpr float kChaseDistance = 500;    ///< Search half width given to its enemies.
  static constexpr float kSideMargin = 30;        ///< Units the level must reach past a side.
  static constexpr float kGapPerIndex = 10;       ///< Units between the enemies of one wave.
  static constexpr float kBlowGrowthPerDay = 0.01f;
  /// The pool name of the bat group, whose children are the enemies.
  static constexpr const char* kBatGroup = "bats";

  static void Describe(eng::Type<ScreenSpawner>& type);

  /// Fewer than six colliders of the layer "enemy" within 1000 units of the camera's x and 50
  /// of its y.
  bool CheckEnemyNum();
  /// One wave of `enemyNum` enemies (a bat group ends it).
  void StartProduce(int enemyNum);
  /// At the left edge of the view, else the right; with no room on either side, the enemy's x
  /// is kept inside [leftX, rightX].
  void ProduceLeft(eng::GameObject& enemy, int i);
  void ProduceRight(eng::GameObject& enemy, int i);
  /// Day by the clock's hour (hour 0 without a clock).
  static bool IsDay();

  float offextX = 250;  ///< Units from the camera's centre at which enemies appear.
  float hateDis = 500;  ///< Carried; its enemies are given kChaseDistance.
  eng::Vec2 nightDelayTime{1, 5};  ///< Wait range by night, game seconds.
  eng::Vec2 dayDelayTime{5, 10};   ///< Wait range by day, game seconds.
  eng::Vec2 nightEnemyNum{2, 4};   ///< Count range by night: from x up to but not including y.
  eng::Vec2 dayEnemyNum{1, 2};     ///< Count range by day.
  // Kinds and chances (fractions of 1) before, in and after the main-mission window.
  std::vector<std::string> enemyPoolNames, enemyPoolNamesMin, enemyPoolNamesNext;
  std::vector<float> enemyPercents, enemyPercentsMin, enemyPercentsNext;
  int mainMissionId = 0;  ///< First main mission of the window.
  int nextMissionId = 0;  ///< Last main mission of the "next" stage.
  float leftX = 0, rightX = 0;  ///< The level's limits for placing enemies, world x.
  bool isProduceEnemy = false;  ///< On/off switch.

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  eng::Vec2 CameraCentre() const;
  void Arm(BaseEnemy& enemy, float extraSpeed);
  void PlaceBySide(eng::GameObject& enemy, int i);
  void Place(eng::GameObject& enemy, float x);
  /// The side offset for index i, kept in the level when neither side has room.
  void PlaceCramped(eng::GameObject& enemy, float x);
  bool RoomLeft() const;
  bool RoomRight() const;

  float randomX = 0;           ///< Carried; nothing reads it.
  double startTime = 0;        ///< Game time of the last wave.
  float nextDelayTime = 0;     ///< Game seconds before the next wave.
  int curMainMissionId = 0;    ///< Read once, at start.
};

}  // namespace game

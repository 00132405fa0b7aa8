// The area spawners of the levels: a box that keeps a few enemies in it while the hero is inside
// (PosSpawner), and a wave box that tops itself up every 10 s while the fight in it goes on
// (StagePosSpawner). Both take enemies from the pool by template name.
//
//   - name: yard spawner
//     at: [300, 0]
//     PosSpawner: {pointA: a, pointB: b, enemyPoolNames: [MaleEnemy, NurseEnemy], totalNum: 2}
//     children: [{name: a, at: [-150, -10]}, {name: b, at: [150, 60]}]
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "services/game_pause.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace game {

class BasePlayer;
class BaseEnemy;

class PosSpawner : public GamePause {
 public:
  /// The scene whose area spawners make quick, frail enemies.
  static constexpr const char* kFrailScene = "Level_25";
  static constexpr float kFrailHp = 5;
  static constexpr float kFrailSpeedBelow = 2;  ///< Units/s under its own speed, at least.
  static constexpr float kFrailSpeedAbove = 3;  ///< Units/s over its own speed, at most.
  /// Each day lived makes a spawned enemy's blow this much (a fraction) harder.
  static constexpr float kBlowGrowthPerDay = 0.01f;
  /// The spawning routine, started by name so that a wave box runs its own.
  static constexpr const char* kRoutineName = "ProduceEnemy";

  static void Describe(eng::Type<PosSpawner>& type);

  /// Colliders of the layer "enemy" overlapping the box between pointA and pointB.
  int CheckEnemyNum();
  /// Spawns one enemy of a random kind at the spawner, unless paused or switched off, and arms it
  /// (every enemy of a group such as "bats") with the box's limits and ways. Returns the ground
  /// enemy (a group's first), or null when none was made or it is a flyer, which has nothing to arm.
  BaseEnemy* BuilderEnemy();
  /// Kept for the scene data; it does nothing.
  void ChangeSpanwner() {}

  eng::Ref<eng::GameObject> pointA, pointB;  ///< Opposite corners of the box; their x are the patrol limits.
  std::vector<std::string> enemyPoolNames;  ///< Pool template names, each as likely.
  /// By night (the screen spawner's hours), these in place of `enemyPoolNames` when any are set.
  std::vector<std::string> nightEnemyPoolNames;
  eng::Vec2 delayTime{4, 7};  ///< Shortest and longest wait between rounds, game seconds.
  int totalNum = 1;           ///< Enemies the box should hold.
  bool isFllowPlayer = false;  ///< Its enemies chase the hero.
  bool isRandomMove = true;    ///< Its enemies wander between the limits.
  bool isProduceEnemy = true;  ///< On/off switch of level scripts, rooms and bosses.

 protected:
  void OnStart() override;

  /// A uniform wait in delayTime, game seconds.
  double RandomDelay();
  /// Some collider of the layer "player" overlaps the box.
  bool PlayerInBox();

  eng::Ref<BasePlayer> player;  ///< Found on first need.

 private:
  eng::Routine ProduceEnemy();
  /// The box's patrol limits and ways, the frail scene's numbers and the day's growth, then a rebirth.
  void Arm(BaseEnemy& enemy);
  eng::Vec2 Corner(const eng::Ref<eng::GameObject>& point) const;

  // Carried in the scene data; nothing reads them.
  float randomX = 0, offsetY = 0;
  int enemyNum = 0;
  bool isChangeSpanwer = false;
};

/// A wave box: every 10 s, while at least one enemy is still in it, it sends up to three more
/// (one after each random delay) towards totalNum. An emptied box stays empty; it does not look
/// for the hero.
class StagePosSpawner final : public PosSpawner {
 public:
  static constexpr double kWaveSeconds = 10;  ///< Game seconds between two top-ups.
  static constexpr int kMostPerWave = 3;

  static void Describe(eng::Type<StagePosSpawner>& type);

 private:
  eng::Routine ProduceWaves();
  eng::Routine SendWave(int count);
};

}  // namespace game

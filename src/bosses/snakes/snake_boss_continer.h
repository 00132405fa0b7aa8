// The snake pit of the tunnel: three holes, three snakes. It brings them out one after another,
// lets a fled snake come out again only while fewer than two holes are taken (a hole is taken
// while anything hangs under its point), ends the fight when all three are at 0 health and then
// saves the way back to "Level_11".
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "mechanisms/exits/scene_link.h"
#include "services/base_net.h"

namespace game {

class BaseSnake;
class FireSnakeEnemy;
class IceSnakeEnemy;
class SummonSnakeEnemy;

class SnakeBossContiner final : public BaseNet, public ISceneLink {
 public:
  std::string LeadsTo() const override { return kNextScene; }
  static constexpr int kSideMission = 49;
  static constexpr const char* kMusic = "BOSS-B";
  static constexpr const char* kNextScene = "Level_11";
  static constexpr const char* kThisScene = "Level_38";
  static constexpr const char* kMenuScene = "StartSence";
  static constexpr double kStartSeconds = 1;
  static constexpr double kFrozenSeconds = 1;  ///< From the fire snake to the frozen snake.
  static constexpr double kSummonSeconds = 4;  ///< From the frozen snake to the summon snake.
  static constexpr double kRetrySeconds = 5;
  static constexpr double kResultSeconds = 1;

  static void Describe(eng::Type<SnakeBossContiner>& type);

  void StartBossShow();
  void ShowFrozenSnake();
  void ShowFireSnake();
  /// Hangs `go` under the pit itself, freeing its hole.
  void HideSnake(eng::GameObject* go);
  /// Starts the retry routine of the snake of `snakeType`.
  void AginShow(int snakeType);
  /// Brings the snake of `snakeType` out now if a hole allows; true when it came out.
  bool ShowSnake(int snakeType);
  /// The win test, at every snake's death.
  void Die();
  void ShowFightResult();
  void GoNextSence();

  eng::Ref<FireSnakeEnemy> fireSnake;
  eng::Ref<IceSnakeEnemy> frozenSnake;
  eng::Ref<SummonSnakeEnemy> summonSnake;
  eng::Ref<eng::GameObject> posA, posB, posC;
  int showNum = 2;  ///< Taken holes plus one, at the last placement.

  bool won() const { return won_; }

 protected:
  void OnStart() override;
  void UpdateMemeryDataOverCall() override;

 private:
  eng::Routine TryAginShowYellow();
  eng::Routine TryAgainShowRed();
  eng::Routine TryAginShowBlue();
  eng::Routine TryAgain(int snakeType);
  BaseSnake* Snake(int snakeType) const;
  void PutInHole(BaseSnake& snake, eng::GameObject& hole);
  static bool Taken(const eng::Ref<eng::GameObject>& hole);

  bool won_ = false;
};

}  // namespace game

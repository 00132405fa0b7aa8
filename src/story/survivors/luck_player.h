// A survivor of the escort (main mission 9): stands until the level starts its walk, then walks to
// `targetPosX` on its own floor; in follow mode it trails the hero instead. Enemies' blows hurt it
// like any simple target (a red flash); losing it during mission 9 is a lost mission.
//
//   - name: luckPlayer1
//     template: story/luckPlayer
//     at: [1276, -40]
//     LuckPlayer: {targetPosX: 1500, isStart: true}
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "player/i_be_attatck.h"
#include "services/game_pause.h"

namespace game {

class LuckPlayer final : public GamePause, public IBeAttatck {
 public:
  static constexpr int kEscortMission = 9;
  static constexpr float kArriveDistance = 0.3f;   ///< Units from the target at which the walk ends.
  static constexpr float kFollowDistance = 10;     ///< Units from the hero at which a follower stops.
  static constexpr float kFollowRate = 0.7f;       ///< Share of the gap to the hero closed per second.
  static constexpr float kWalkAnimSpeed = 1.5f;    ///< Animator speed while on the move.
  static constexpr double kHurtFlashSeconds = 0.1;  ///< Game seconds the picture stays red.
  static constexpr const char* kMoveFlag = "move";
  static constexpr const char* kRightFlag = "right";

  static void Describe(eng::Type<LuckPlayer>& type);

  /// An enemy's blow: counts only once its walk has started and not in follow mode.
  void BeAttack(float attNum) override;
  /// Lost: during mission 9 the game pauses on the mission-failed game-over layer; the survivor
  /// goes in any case. A second call before it is gone does nothing.
  void Die();

  float hp = 100;        ///< Full health.
  float curHp = 100;     ///< Set to hp when it starts.
  float moveSpeed = 30;  ///< Units per second.
  eng::Ref<eng::ui::Image> hpBar;  ///< The filled bar; its parent is the holder that hides and mirrors.
  float targetPosX = 0;  ///< World x the walk ends at.
  bool isStart = false;  ///< The level has started the walk.
  bool isRight = true;   ///< What the walk tells the animator's "right".
  eng::Ref<eng::SpriteRenderer> sprite;
  eng::TemplatePath gameOverPreafab;  ///< The game-over layer made when the mission is lost.
  eng::TemplatePath tipLayer;         ///< Not read.
  eng::PicturePath kouJuStopSp;       ///< Not read.
  eng::Ref<eng::Animator> animator;
  bool isFlowerPlayer = false;  ///< Follow mode: trails the hero instead of walking to the target.
  bool isDestory = false;       ///< A follower that has reached the hero goes.
  eng::Ref<eng::GameObject> player;  ///< The hero, found on first use when the scene names none.

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Walk(float dt);
  void Stand();
  void FollowPlayer(float dt);
  void FaceBar();
  eng::GameObject* BarHolder() const;
  eng::GameObject* FindPlayer();
  void SetFlags(bool move, bool right);

  bool dying_ = false;
};

}  // namespace game

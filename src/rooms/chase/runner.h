// The desert chase: the runners the hero keeps alive and the rain that starts their countdowns.
//
// A runner walks left once the level's opening dialogue is over (StartMove) and carries a
// countdown from the rain on (StartTime): a number and a bar over its head, one second off each
// game second that is not paused. A use in its area (E on the desktop, its use button on a phone)
// adds `addTime` up to `maxTime`; a countdown that falls below 0 fails the mission.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "services/game_pause.h"

#include <string>

namespace eng {
class Animator;
class AudioSource;
class Collider;
class GameObject;
class Rigidbody2D;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace game {

class Runner final : public GamePause {
 public:
  static constexpr const char* kWalk = "walk";
  static constexpr const char* kStartText = "20";
  static void Describe(eng::Type<Runner>& type);

  void StartMove() { isMove = true; }
  /// The bar shown full and the countdown started.
  void StartTime();
  /// The use: time added within the area, and the text and bar shown afresh.
  void AddTime();
  /// Whether the hero stands in the rectangle between pointA and pointB.
  bool CheckReachOpenArea() const;
  void PcCheck();
  /// The mission-failed form of the game-over layer.
  void ShowGameOver();

  eng::TemplatePath gameOverPrefab;
  float maxTime = 20, addTime = 5, curTime = 0;  ///< Seconds.
  bool timeIsOver = false;                       ///< Held, not read.
  eng::Ref<eng::ui::Text> hpText;
  eng::Ref<eng::ui::Image> hpImage;  ///< Its parent is the bar's holder.
  eng::Ref<eng::GameObject> pointA, pointB;
  float moveSpeed = 30;  ///< Units per second, leftwards.
  bool isMove = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  eng::Routine SubTime();
  void ShowTime();
  void ShowBar();

  eng::Ref<eng::Animator> anim_;
  eng::Ref<eng::Rigidbody2D> rbody_;
};

/// One shot per visit: the rain, the enemy runners held for the dialogue "story2", then they run
/// on and the runners' countdowns start one by one, 0 to 5 game seconds apart.
class TriggerRain final : public eng::Component {
 public:
  static constexpr const char* kStory = "Dialog_Text/Level_41/story2";
  static constexpr int kMaxGap = 5;  ///< Whole seconds.
  static void Describe(eng::Type<TriggerRain>& type);

  void ShowStory();
  void ShowDialogOver();

  eng::Ref<eng::AudioSource> rainSound;
  eng::Ref<eng::GameObject> rainPs;
  bool isShow = false;

 protected:
  void OnTriggerEnter(eng::Collider& other) override;

 private:
  eng::Routine StartSubHp();
};

/// Every active enemy runner of the world told to run, or to stop.
void MoveEnemyRunners(eng::World& world, bool run);

}  // namespace game

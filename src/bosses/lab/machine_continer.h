// The housing of the laboratory fight: its doors, wheels and video, and the sequence from the
// missile machine's entrance to the robot's hand-over. `MissleAnim` is the machine's slide into
// place at the start; `MissleOutAnim` a second way to start the housing, by its own clip.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class Animator;
}  // namespace eng

namespace game {

class MachineContiner final : public eng::Component {
 public:
  static constexpr const char* kMusic = "BOSS-A";
  static constexpr double kDownDoorSeconds = 0.5;
  static constexpr float kDownDoorDrop = 100;  ///< Units the down door sinks at the start.
  static constexpr double kOpenSeconds = 1;    ///< The doors' opening for the robot.
  static constexpr double kGoneSeconds = 2;    ///< From the robot's start to the housing's end.

  static void Describe(eng::Type<MachineContiner>& type);

  /// The entrance, once per housing.
  void StartMissileMachine();
  /// The missile machine comes out, to the music "BOSS-A".
  void StartMissle();
  /// The wheels turn, the video goes and the doors open; then ActiveRebot.
  void StartMachineRobot();
  /// The housing goes 2 s later; the robot starts now.
  void ActiveRebot();
  void StopMissileMachine();
  /// Anything on the layer "player" inside the rectangle of pointA and pointB.
  bool CheckPlayerIn() const;
  /// The machine's death: `diePs` taken out of the housing, so it outlives it, and shown.
  void ShowDiePs();

  eng::Ref<eng::GameObject> upWheel, downWheel;
  eng::Ref<eng::GameObject> upDoor, downDoor;
  float upDoorY = 0, downDoorY = 0;  ///< Local heights of the opened doors.
  eng::Ref<eng::GameObject> video;
  eng::Ref<eng::GameObject> missileMachine;
  eng::Ref<eng::GameObject> machineRebot;
  eng::Ref<eng::GameObject> pointA, pointB;
  eng::Ref<eng::GameObject> diePs;
  eng::Ref<eng::GameObject> moveInAnim;
  bool isStart = false;

 protected:
  void OnStart() override;

 private:
  static void Wheel(const eng::Ref<eng::GameObject>& wheel, bool on);
};

class MissleAnim final : public eng::Component {
 public:
  static constexpr float kSlide = 200;  ///< Units to the left.
  static constexpr double kSlideSeconds = 1.2;

  static void Describe(eng::Type<MissleAnim>& type);

  void StartMoveIn();
  void AnimCallAmazedOver();
  void MoveOver();

 protected:
  void OnCreate() override;

 private:
  eng::Ref<eng::Animator> animator;
};

class MissleOutAnim final : public eng::Component {
 public:
  static void Describe(eng::Type<MissleOutAnim>& type);

  void MoveOut();
  void AnimaCallOver();

 protected:
  void OnCreate() override;

 private:
  eng::Ref<eng::Animator> animator;
};

}  // namespace game

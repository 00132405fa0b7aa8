// Floors, stones, walls and doors that move by a tween when the hero arrives, on a timer, or when
// another mechanism says so, and the ride-along area that carries the hero on a moving floor.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

#include <functional>

namespace eng {
class AudioSource;
class Animator;
}  // namespace eng

namespace game {

/// A floor that sinks once, the first step the hero (tag exactly "player") stands on it.
class AutoTrigerFloor final : public eng::Component {
 public:
  static constexpr double kSinkSeconds = 4;
  static void Describe(eng::Type<AutoTrigerFloor>& type);
  void OnTriggerStay(eng::Collider& other) override;

  float downPosY = 0;

 private:
  bool isTriggered_ = false;
};

/// A stone that moves while stood on and comes back; it re-arms when back.
class GearAliveStone final : public eng::Component {
 public:
  static void Describe(eng::Type<GearAliveStone>& type);
  void OnTriggerStay(eng::Collider& other) override;
  void InitPos();

  eng::Vec3 startPos, endPos;
  float startTime = 1, backTime = 1;
  bool isMoved = false;
};

/// A door that rises while the hero (tag exactly "player") is near and sinks when he goes.
class GearAutoTriggerArea final : public eng::Component {
 public:
  static constexpr double kDoorSeconds = 1;
  static void Describe(eng::Type<GearAutoTriggerArea>& type);
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  float upPosY = 0, donwPosY = 0;
  eng::Ref<eng::GameObject> door;
  bool isInArea = false, isRaising = false;

 private:
  void DoorTo(float y);
};

/// A shuttle between A and B: stays, moves, stays, moves back, for ever.
class GearMoveFloor final : public eng::Component {
 public:
  static void Describe(eng::Type<GearMoveFloor>& type);

  eng::Vec3 movePosA, movePosB;
  float moveTime = 3, stayTime = 1.5f;  ///< Seconds.
  bool isMoveY = false;                 ///< Vertical; else horizontal.

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void Leg(bool toB);
};

/// Carries the hero: entering its area makes him its child; leaving makes him a root again.
class PlayerOnMoveFloor final : public eng::Component {
 public:
  static void Describe(eng::Type<PlayerOnMoveFloor>& type);
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};

/// A wall that drops once the hero (tag exactly "player") comes into its watch area.
class GearWallDown final : public eng::Component {
 public:
  static void Describe(eng::Type<GearWallDown>& type);

  eng::Ref<eng::GameObject> taget;
  bool isDown = false;
  float downPosY = 0;
  eng::Ref<eng::GameObject> posA, posB;
  float needTime = 1;

 protected:
  void OnUpdate() override;
};

/// A stone that slides left once, when the hero enters after a puzzle set `canTigger`.
class GearWaterStone final : public eng::Component {
 public:
  static void Describe(eng::Type<GearWaterStone>& type);
  void OnTriggerEnter(eng::Collider& other) override;

  float endPosX = 0;
  float moveLeftTime = 10;
  bool canTigger = false;

 private:
  bool isMove_ = false;
};

/// A stone moved by its animations "up", "down", "upstop" and "downstop".
class GearTriggerUpDowStone final : public eng::Component {
 public:
  static void Describe(eng::Type<GearTriggerUpDowStone>& type);
  void StartUp();
  void StartDown();
  void StopUpPos();
  void StopDownPos();

 protected:
  void OnStart() override;

 private:
  void Play(const char* state);
  eng::Ref<eng::Animator> anim_;
};

/// A stair of nine stone blocks that rises block by block, or whose top blocks sink.
class GearLaGanStone final : public eng::Component {
 public:
  static constexpr float kBlock8DownY = -130, kBlock7DownY = -116;
  static void Describe(eng::Type<GearLaGanStone>& type);
  void MoveUp(float needTime, std::function<void()> callback);
  void MoveDown(float needTime, std::function<void()> callback);

  eng::Ref<eng::AudioSource> openSound;
  eng::Ref<eng::GameObject> block0, block1, block2, block3, block4, block5, block6, block7, block8;

 private:
  void PlayOpen();
};

/// Placed in scenes without behaviour of their own.
class AutoUpDownFloor final : public eng::Component {
 public:
  static void Describe(eng::Type<AutoUpDownFloor>&) {}
};
class GearNoLightDoor final : public eng::Component {
 public:
  static void Describe(eng::Type<GearNoLightDoor>&) {}
};

}  // namespace game

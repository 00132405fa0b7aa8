// What every lift the hero drives shares: a reach box, a move state that refuses orders while
// moving, a move whose time is distance / speed, side walls closed on the way and open at the
// stops, the start and arrival sounds, and the direction buttons drawn on the cabin (white when
// usable, grey otherwise; a moving picture on the button of the way it goes).
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"

namespace game {

enum class MoveStatus { None = 0, Upping = 1, Downing = 2, Lefting = 3, Righting = 4 };

class PlayerLift : public eng::Component {
 public:
  static constexpr eng::Color kWhite{1, 1, 1, 1};
  static constexpr eng::Color kGrey{0.5f, 0.5f, 0.5f, 1};
  static constexpr const char* kMoveSound = "DianTiYunXingYin";
  static constexpr const char* kArriveSound = "DianTiDaoDaYin";
  static constexpr const char* kPlayerLayer = "player";

  static void Describe(eng::Type<PlayerLift>& type);

  /// Whether a collider on the layer "player" lies in the box between pointA and pointB.
  bool CheckReachOpenArea();
  /// Desktop, every frame: the lift's keys.
  virtual void PcCheck() = 0;
  /// Arrival at the end of a move.
  virtual void MovingOver() = 0;

  eng::Ref<eng::GameObject> leftWall, rightWall;
  eng::Ref<eng::ui::Image> upImg, downImg;
  eng::Ref<eng::GameObject> pointA, pointB;
  eng::PicturePath movingUpSp, movingDownSp, upSp, downSp;
  float speed = 60;  ///< Units per second.
  MoveStatus mstatus = MoveStatus::None;

 protected:
  void OnUpdate() override;
  static bool IsPc();
  /// A key or button order may act: the hero in reach and the lift at rest.
  bool MayOrder();
  /// A touch button's order may act: not on desktop, and MayOrder.
  bool MayTouch();
  void Walls(bool left, bool right);
  static void Tint(const eng::Ref<eng::ui::Image>& image, bool white);
  static void Show(const eng::Ref<eng::ui::Image>& image, bool shown);
  static void Picture(const eng::Ref<eng::ui::Image>& image, const eng::PicturePath& picture);
  void RestUpDown();
  static void StartSound();
  static void ArriveSound();
  /// The move tween of the local y (or x when `sideways`) to `to`, timed by `distance` / speed,
  /// with MovingOver at its end.
  void Move(bool sideways, float to, float distance);
  /// Placed at a stop's (x, y), keeping z.
  void Place(const eng::Vec3& stop);
};

/// A lift of two stops, `upPos` and `downPos`, that starts at the top: the exit and transfer lifts.
class TwoStopLift : public PlayerLift {
 public:
  enum class Floor { Up = 1, Down = 2 };
  static void Describe(eng::Type<TwoStopLift>& type);

  virtual void MoveDown() = 0;
  /// The touch button down: at the top stop with the hero in reach.
  void BtnClickDown();

  bool isOpenDown = false;
  eng::Vec3 upPos{}, downPos{};
  Floor floor = Floor::Up;

 protected:
  /// At the top stop and at rest, both buttons shown and the up one grey.
  void StartAtTop();
  /// Desktop: S at the top stop orders the ride down.
  void CheckDownKey();
};

/// A lift with left and right buttons besides up and down (the electric and five-floor lifts).
class SideButtonLift : public PlayerLift {
 public:
  static void Describe(eng::Type<SideButtonLift>& type);

  eng::Ref<eng::ui::Image> leftImg, rightImg;
  eng::PicturePath movingLeft, movingRight, leftSp, rightSp;

 protected:
  void Shown(bool up, bool down, bool left, bool right);
};

}  // namespace game

// The exit lift of the lab and factory maps: two stops, walls arranged by its map, an exit side
// that a plate or a puzzle opens, and the store beside it whose finish takes the hero to
// "Level_10".
#pragma once

#include "mechanisms/exits/scene_link.h"
#include "mechanisms/lifts/player_lift.h"
#include "services/base_net.h"

namespace game {

class GearLiftExit final : public TwoStopLift {
 public:
  static constexpr double kBlinkSeconds = 0.2;  ///< One way of the opened button's blink.
  static constexpr int kBlinkLoops = 4;
  static void Describe(eng::Type<GearLiftExit>& type);

  void PcCheck() override;
  void MovingOver() override;
  void MoveUp();
  void MoveDown() override;
  void BtnClickUp();
  /// Opens the exit side: the left wall on map 24, the right one elsewhere.
  void StartOpen();

  int mapId = 0;

 protected:
  void OnStart() override;
};

/// The exit lift's save base: a store made on it goes on to "Level_10" once written. No link the
/// content check counts: nothing a player does stores on it, and the maps' ways on to Level_10 are
/// their own doors, which take the save route.
class GearLiftExitStore final : public BaseNet {
 public:
  static constexpr const char* kNextScene = "Level_10";
  static void Describe(eng::Type<GearLiftExitStore>& type);

 protected:
  void UpdateMemeryDataOverCall() override;
};

}  // namespace game

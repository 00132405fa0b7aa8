// Drops a timed reward box at a random place along a stretch at a fixed interval; each box holds
// 10 to 99 gold and goes when its time is up. Level scripts switch the drops off for good in some
// story states (StopShowBox); a new scene load starts with drops allowed.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "services/game_pause.h"


namespace game {

class SpawnerRandowBox final : public GamePause {
 public:
  static constexpr int kLeastGold = 10;
  static constexpr int kMostGold = 99;

  static void Describe(eng::Type<SpawnerRandowBox>& type);

  /// Drops allowed no more; the boxes on the ground stay.
  void StopShowBox() { showBox = false; }

  eng::Ref<eng::GameObject> startPos, endPos;  ///< Ends of the stretch; boxes drop at startPos's height.
  float aliveTime = 20;  ///< Seconds a box stays.
  float delayTime = 30;  ///< Game seconds between drops.
  eng::TemplatePath timeRandomBoxPrefab;
  bool showBox = true;

 protected:
  void OnStart() override;

 private:
  eng::Routine ProduceRandomBox();
  void Drop();

  eng::RoutineHandle produce_;
};

}  // namespace game

// The countdown label of a scene's vending machine: once started it counts ten seconds of game
// time down and then removes its object (the machine that carries it).
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace game {

class MachineShopTime final : public eng::Component {
 public:
  static constexpr int kDefaultSeconds = 10;

  static void Describe(eng::Type<MachineShopTime>& type);

  /// Starts the countdown; while one runs, another start is ignored.
  void StartTime();
  eng::Routine StartShowShop();

  eng::Ref<eng::ui::Text> time;
  int showTime = kDefaultSeconds;

 protected:
  void OnStart() override;

 private:
  eng::RoutineHandle counting_;
};

}  // namespace game

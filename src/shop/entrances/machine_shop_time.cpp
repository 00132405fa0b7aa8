// The vending machine's countdown.
#include "shop/entrances/machine_shop_time.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

#include <fmt/format.h>

namespace game {

// Counts showTime down once a second in a routine, shows it on the label and destroys its own
// object at the end. StartTime keeps the routine's handle to tell whether a count is running.
void MachineShopTime::Describe(eng::Type<MachineShopTime>& type) {
  type.Field("time", &MachineShopTime::time)
      .Field("showTime", &MachineShopTime::showTime)
      .Action("StartTime", &MachineShopTime::StartTime)
      .Routine("StartShowShop", &MachineShopTime::StartShowShop);
}

void MachineShopTime::OnStart() {
  if (time) time->SetText("");
}

void MachineShopTime::StartTime() {
  // A second routine on the same counter would count twice a second.
  if (counting_.running()) return;
  counting_ = StartRoutine(StartShowShop(), "StartShowShop");
}

eng::Routine MachineShopTime::StartShowShop() {
  for (;;) {
    // Tested before the wait: starting from 0 destroys the object at once, while starting from 2
    // shows 00:01, then 00:00.
    if (showTime <= 0) {
      world().Destroy(&gameObject());
      co_return;
    }
    co_await eng::Seconds(1);
    --showTime;
    if (time) time->SetText(fmt::format("00:{:02}", showTime));
  }
}

}  // namespace game

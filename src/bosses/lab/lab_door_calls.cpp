// The laboratory door's calls.
#include "bosses/lab/lab_door_calls.h"

namespace game {

void LabDoorCalls::Describe(eng::Type<LabDoorCalls>& type) {
  type.Field("calls", &LabDoorCalls::calls).Action("RunCalls", &LabDoorCalls::RunCalls);
}

void LabDoorCalls::RunCalls() {
  if (ran_) return;
  // Set before the calls run, so one that leads back here finds it set and stops.
  ran_ = true;
  eng::InvokeAll(calls);
}

}  // namespace game

// The hour clock of the whole run: hour 0 to 23, one hour every timeOfDay / 24 s of game time
// while it runs (outdoor levels start it, indoor ones stop it), each new hour told on the bus as a
// DayTimeEvent. One clock lives across scene loads; a clock placed in a later scene gives way.
//
//   DayTimeManager::Instance()->StartClock();
//   if (auto* clock = DayTimeManager::Instance(); clock && clock->curHour >= 6 && clock->curHour < 18) ...
#pragma once

#include "services/day_clock.h"
#include "services/game_pause.h"

namespace game {

class DayTimeManager final : public GamePause, public IDayClock {
 public:
  static constexpr int kHoursPerDay = 24;
  static constexpr int kLastHour = kHoursPerDay - 1;
  /// Game seconds of a whole day unless the scene sets its own.
  static constexpr float kDefaultDayLength = 240;

  static void Describe(eng::Type<DayTimeManager>& type);

  /// The clock of the current world, the first made (a later scene's copy goes); null before one
  /// is made and after the world goes.
  static DayTimeManager* Instance();

  /// Runs the clock; the hour next advances once more than an hour's seconds have passed since
  /// the current hour began.
  void StartClock();
  /// Holds the hour where it is.
  void StopClock();
  /// Seconds of game time per hour.
  float GetNextHourTime() const { return unitTime; }
  /// Sets the hour (clamped to 0..23) without restarting its timing, and tells the bus at once
  /// once the clock has begun (before that, its first frame tells it). The playtest tool's
  /// `shot --hour` broadcasts it.
  void SetHour(int hour) override;
  int CurrentHour() const override { return curHour; }
  bool stopped() const { return isStop; }

  float timeOfDay = kDefaultDayLength;  ///< Game seconds of a whole day.
  int curHour = 0;  ///< 0..23, 0 at every start; read and written directly (a write tells nobody).

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Publish();

  float unitTime = kDefaultDayLength / kHoursPerDay;  ///< Game seconds per hour.
  double startTime = 0;                               ///< Game time at which the current hour began.
  bool isStop = true;
  bool duplicate_ = false;  ///< A later clock that gave way to the living one.
};

}  // namespace game

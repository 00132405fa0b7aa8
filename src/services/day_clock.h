// The day clock's hour as the services reach it: the online store and load carry it.
#pragma once

namespace game {

/// The day clock's hour, which the online store and load carry. The world's clock implements it;
/// without one in the scene the save's hour is left as it is.
class IDayClock {
 public:
  virtual ~IDayClock() = default;
  virtual int CurrentHour() const = 0;
  virtual void SetHour(int hour) = 0;
};

}  // namespace game

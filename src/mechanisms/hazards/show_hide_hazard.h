// The rhythm of the hazards that are dangerous only part of the time: shown for `showTime`,
// hidden for `hideTime`, and again, on the game clock (strictly more than each time must pass);
// the first show comes `delayShowTime` after the start, by a delayed call that a game pause holds.
#pragma once

#include "mechanisms/hazards/contact_damage.h"

namespace game {

class ShowHideHazard : public eng::Component {
 public:
  static void Describe(eng::Type<ShowHideHazard>& type);

  /// Begins a shown phase.
  void StartShow();

  float attackNum = 70;      ///< Health a hit takes.
  float delayShowTime = 0;   ///< Seconds before the first show.
  float showTime = 0;        ///< Seconds a shown phase lasts.
  float hideTime = 0;        ///< Seconds a hidden phase lasts.
  bool isShow = false, isHide = false;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  /// Takes what the hazard switches; runs at its start, before it is first hidden.
  virtual void Prepare() {}
  /// Shows or hides what makes the hazard dangerous.
  virtual void SetShown(bool on) = 0;

 private:
  double startShowTime = 0, startHideTime = 0;  ///< Game time the phase began.
};

}  // namespace game

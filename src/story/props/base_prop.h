// Every pickup, crate and reward giver the player opens by standing at it and holding the use
// control: the reach-and-hold polling, and the pickup's grant (items by the game's one item rule in
// item_grant.h, gold and diamonds) writing what was collected, followed by the item-collected pop-up.
//
//   class GunBulletBox final : public BaseProp {   // a kind replaces what follows the grant
//    protected:
//     void PickUpOver() override { ShowPopUp(tipLayer); }
//   };
#pragma once

#include "engine/core/handle.h"
#include "engine/core/resources.h"
#include "mechanisms/hold/gear_open_bar.h"

#include <string>
#include <vector>

namespace game {

class BaseProp : public eng::Component {
 public:
  static constexpr int kRandomPicks = 3;     ///< Random items of a prop that names none.
  static constexpr float kDeclaredHoldSeconds = 3;  ///< needTime; nothing reads it.

  static void Describe(eng::Type<BaseProp>& type);

  /// The grant: items into the bag (first gun, armour, medicine or bomb equipped, ammunition
  /// capped), gold and diamonds, the collected text in `propName`, then PickUpOver.
  virtual void PickUpProp();
  /// After the grant: the pop-up from `tipUi` with `propName`, and the prop removed.
  virtual void PickUpOver();

  std::vector<int> itemIds;   ///< Granted in order; empty: three random picks.
  std::vector<int> itemNums;  ///< Count for the id at the same index.
  std::string propName;       ///< What the pop-up shows; the grant rewrites it.
  float needTime = kDeclaredHoldSeconds;
  eng::TemplatePath tipUi;    ///< The item-collected pop-up (TipLayer).
  eng::Ref<GearOpenBar> openBar;
  bool isOpened = false;      ///< The hold completed; polling stops.
  int goldNum = 0;
  int diamondNum = 0;

 protected:
  /// The reach-and-hold polling.
  void OnUpdate() override;
  /// Shows the control (bar first) while in reach and hides it out of reach; true in reach.
  bool PollReach();
  /// A copy of `layer` showing `propName`, then the prop removed. `close` runs when it closes.
  void ShowPopUp(const eng::TemplatePath& layer, std::function<void()> close = {});

 private:
  /// One entry of the grant by the item rule (item_grant.h), with its line in `propName`; false
  /// when the table has no such item (nothing granted).
  bool GrantListed(int itemId, int count, bool first);
};

}  // namespace game

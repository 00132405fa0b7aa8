// The fifteen guns of the hero: one shot pattern (BaseGun) and this table of differences. Which
// template carries which gun and id is template data (content/prefabs/weapons/guns/).
//
// | Gun                 | Shot       | Arrow colour | Shell sound | Empty click          | Jump start    |
// |---------------------|------------|--------------|-------------|----------------------|---------------|
// | Ak47Gun             | standard   | none         | yes         | also while sounding  | active gun    |
// | the nine standards  | standard   | none         | yes         | only when silent     | active gun    |
// | ClokGun             | standard   | none         | yes         | only when silent     | any gun       |
// | Jade, TrapJade      | standard   | on the arrow | no          | only when silent     | active gun    |
// | GoldJade            | at depth 0 | on the arrow, logged | no  | only when silent     | active gun    |
// | DoubleJade          | two arrows | on both      | no          | only when silent     | active gun    |
//
// Every gun checks that a sound is set and plays it through the sound manager, so the sound
// switch governs them all (Ak47Gun and GoldJade included).
#pragma once

#include "player/guns/base_gun.h"

namespace game {

namespace gun_traits {
inline constexpr GunTraits kStandard{};
inline constexpr GunTraits kAk47{.clickOverClick = true};
inline constexpr GunTraits kClok{.jumpNeedsActive = false};
inline constexpr GunTraits kArrow{.colouredArrow = true, .shellSound = false};
inline constexpr GunTraits kGoldArrow{.colouredArrow = true, .shellSound = false, .bulletAtDepthZero = true,
                                      .logsColour = true};
inline constexpr GunTraits kTwoArrows{.shot = GunShot::TwoArrows, .colouredArrow = true, .shellSound = false};
}  // namespace gun_traits

/// One gun of the family: a content name and its row of the table above.
template <const GunTraits& Traits>
class FamilyGun : public BaseGun {
 public:
  FamilyGun() : BaseGun(Traits) {}
};

#define HOUNDFALL_GUN(Name, Traits)                                                   \
  class Name final : public FamilyGun<gun_traits::Traits> {                           \
   public:                                                                            \
    static void Describe(eng::Type<Name>& type) { type.Base<BaseGun>(); }   \
  }

HOUNDFALL_GUN(Ak47Gun, kAk47);
HOUNDFALL_GUN(Ak47GoldGun, kStandard);
HOUNDFALL_GUN(Mp5Gun, kStandard);
HOUNDFALL_GUN(RevolverGun, kStandard);
HOUNDFALL_GUN(RevolverGoldGun, kStandard);
HOUNDFALL_GUN(DesertEagleGun, kStandard);
HOUNDFALL_GUN(DesertEagleGoldGun, kStandard);
HOUNDFALL_GUN(M4Gun, kStandard);
HOUNDFALL_GUN(M4GoldGun, kStandard);
HOUNDFALL_GUN(UZGun, kStandard);
HOUNDFALL_GUN(ClokGun, kClok);
HOUNDFALL_GUN(Jade, kArrow);
HOUNDFALL_GUN(TrapJade, kArrow);
HOUNDFALL_GUN(GoldJade, kGoldArrow);
HOUNDFALL_GUN(DoubleJade, kTwoArrows);

#undef HOUNDFALL_GUN

}  // namespace game

// The names of what happens in play that moves the main missions on, raised through
// MissionService::Raise and answered by the `on:` steps of "config/main_chain.yaml". Code raises
// these constants only, so that the content check knows every name the game can raise.
#pragma once

#include <array>
#include <string_view>

namespace game::happening {

inline constexpr std::string_view kTunnelBlown = "tunnelBlown";          ///< The tunnel's charge went off.
inline constexpr std::string_view kStoneDoorOpened = "stoneDoorOpened";  ///< The hub's stone door rose.
inline constexpr std::string_view kShoePicked = "shoePicked";            ///< Linda's shoe picked up.
inline constexpr std::string_view kShopEntered = "shopEntered";          ///< The shop's entrance walked into.
inline constexpr std::string_view kBlackMarketEntered = "blackMarketEntered";
inline constexpr std::string_view kAmbushOver = "ambushOver";            ///< Smith walked off after the ambush.
inline constexpr std::string_view kLabDoorOpened = "labDoorOpened";      ///< The laboratory door let the hero in.
inline constexpr std::string_view kBloodTaken = "bloodTaken";            ///< The queen bug's blood picked up.
inline constexpr std::string_view kBaitTaken = "baitTaken";              ///< The boar's meat and blood picked up.
inline constexpr std::string_view kFishCaught = "fishCaught";            ///< The healthy fish picked up.
inline constexpr std::string_view kEveningDoorEntered = "eveningDoorEntered";
inline constexpr std::string_view kEscortArrived = "escortArrived";      ///< Both survivors reached the camp.
inline constexpr std::string_view kBrokenWallsSeen = "brokenWallsSeen";
inline constexpr std::string_view kShopkeeperMet = "shopkeeperMet";      ///< Roy met at his broken walls.
inline constexpr std::string_view kBadManMet = "badManMet";
inline constexpr std::string_view kTimberPicked = "timberPicked";
inline constexpr std::string_view kStoneWaterPicked = "stoneWaterPicked";
inline constexpr std::string_view kMendOver = "mendOver";                ///< The walls stand again.
inline constexpr std::string_view kGiantDefeated = "giantDefeated";
inline constexpr std::string_view kLadderDoorClimbed = "ladderDoorClimbed";
inline constexpr std::string_view kCageOpened = "cageOpened";            ///< A captive's cage opened.
inline constexpr std::string_view kTrapAreaEntered = "trapAreaEntered";  ///< The forest's boar trap place reached.
inline constexpr std::string_view kFactoryReached = "factoryReached";    ///< The freed met at the desert factory.
inline constexpr std::string_view kGroveReached = "groveReached";        ///< The desert grove where Linda talks.

inline constexpr std::array kHappenings{
    kTunnelBlown,     kStoneDoorOpened, kShoePicked,      kShopEntered,      kBlackMarketEntered, kAmbushOver,
    kLabDoorOpened,   kBloodTaken,      kBaitTaken,       kFishCaught,       kEveningDoorEntered, kEscortArrived,
    kBrokenWallsSeen, kShopkeeperMet,   kBadManMet,       kTimberPicked,     kStoneWaterPicked,   kMendOver,
    kGiantDefeated,   kLadderDoorClimbed, kCageOpened,  kTrapAreaEntered, kFactoryReached, kGroveReached,
};

}  // namespace game::happening

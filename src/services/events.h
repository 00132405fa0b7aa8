// The game's event classes and the names they carry: player commands, HUD refreshes, the hour,
// camera shakes and mechanism notices.
#pragma once

#include "services/event_base.h"

#include <string>

namespace game {

/// What the HUD should refresh.
struct UIEventName {
  static inline const std::string LiveDay{"LiveDay"};            ///< A new day has begun.
  static inline const std::string UpdateHp{"UpdateHp"};          ///< Health changed.
  static inline const std::string UpdateBullet{"UpdateBullet"};  ///< Weapon or ammunition changed.
  static inline const std::string SubBullet{"SubBullet"};        ///< One shot was fired.

  explicit UIEventName(std::string eventName) : name(std::move(eventName)) {}
  std::string name;
  int bulletNum = 0;  ///< Clip size with "UpdateBullet" from a gun, 0 from a melee weapon.
};

/// The hour of the day clock, 0 to 23.
struct DayTimeEventName {
  static constexpr int Zero = 0, One = 1, Two = 2, Three = 3, Four = 4, Five = 5, Six = 6, Seven = 7,
                       Eight = 8, Nine = 9, Ten = 10, Eleven = 11, Twelve = 12, Thirteen = 13,
                       fourteen = 14, Fifteen = 15, Sixteen = 16, Seventeen = 17, Eighteen = 18,
                       Nineteen = 19, Twenty = 20, Twenty_One = 21, Twenty_Two = 22, Twenty_Three = 23;
  explicit DayTimeEventName(int h) : hour(h) {}
  int hour = 0;
};

struct SenceEventName {
  explicit SenceEventName(int number) : sceneNum(number) {}
  int sceneNum = 0;
};

/// Commands to the player, the pet dog and the second walker.
class ControlPlayerEvent final : public EventBaseArg<std::string> {
 public:
  static inline const std::string MoveLeft{"MoveLeft"};
  static inline const std::string MoveRight{"MoveRight"};
  static inline const std::string MoveUp{"MoveUp"};
  static inline const std::string MoveDown{"MoveDown"};
  static inline const std::string MoveOutLeftLadder{"MoveOutLeftLadder"};
  static inline const std::string MoveOutRightLader{"MoveOutRightLadder"};
  static inline const std::string Stop{"Stop"};
  static inline const std::string Jump{"Jump"};
  static inline const std::string Fire{"Fire"};
  static inline const std::string Bobm{"Bomb"};
  static inline const std::string SitDown{"SitDown"};
  static inline const std::string ChangeGun{"ChangeGun"};
  static inline const std::string ChangeBullet{"ChangeBullet"};
  static inline const std::string PlayerAlive{"PlayerAlive"};
  static inline const std::string PlayerDie{"PlayerDie"};  ///< Never published.
  static inline const std::string RecoverHp{"RecoverHp"};
  static inline const std::string ChangeControl{"changeControl"};
};

class UIEvent final : public EventBaseArg<UIEventName> {};
class DayTimeEvent final : public EventBaseArg<DayTimeEventName> {};
class SenceEvent final : public EventBaseArg<SenceEventName> {};
class CustomEvent final : public EventBaseArg<SenceEventName> {};
class StoryEvent final : public EventBaseArg<std::string> {};

class BugBossHitShakeEvent final : public EventBase {};
class BugBossRollShakeEvent final : public EventBase {};
class EscapeHoleEvent final : public EventBase {};
class FireAlertEnemy final : public EventBase {};
class FireAlertForg final : public EventBase {};
class FloorShakeEvent final : public EventBase {};
class GearLiftTntShakeEvent final : public EventBase {};
class GearPetrolEvent final : public EventBase {};
class GearTreeEvent final : public EventBase {};
class LiftShakeEvent final : public EventBase {};
class PlayerHurtEvent final : public EventBase {};
class PowerUpdateEvent final : public EventBase {};
class PuzzleDoorEvent final : public EventBase {};
class ShowBossHpBarEvent final : public EventBase {};
class ShowLeiShakeEvent final : public EventBase {};
/// The save file could not be written (MemeryManager::TakeUntoldFailedWrites counts them).
class SaveFailedEvent final : public EventBase {};
class UIDiamondEvent final : public EventBase {};
class UIGoldEvent final : public EventBase {};

/// A component that manages its own subscriptions.
class IEventMesage {
 public:
  virtual ~IEventMesage() = default;
  virtual void SubscribeEvent() = 0;
  virtual void UnSubscribeEvent() = 0;
};

}  // namespace game

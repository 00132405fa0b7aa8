// The game's weighted random picks (which enemy a spawner sends, what a random box gives) and
// look-ups of single records in the tables.
#pragma once

#include "engine/core/world.h"
#include "services/records/config_records.h"
#include "services/records/ordered_dict.h"

#include <string>
#include <vector>

namespace game {

class CommonUtil {
 public:
  struct RegionPercent {
    float start = 0, end = 0;
    int item_id = 0;
  };
  struct RandomItem {
    int rItemId = 0;
    int rItemNum = 0;
    std::string rItemName;
  };

  /// Name i with chance i (fractions of 1); what the chances leave over goes to the last name.
  static std::string GetRandomEnemyName(const std::vector<std::string>& enemyPoolNames,
                                        const std::vector<float>& enemyPercents);
  /// `typeNum` draws from the random-drop items, weighted by their Chance.
  static std::vector<RandomItem> GetRandomItemProps(int typeNum);
  /// Table records, none when no record has the id.
  static const Weapon_Gun* GetWeaponGun(int weaponId);
  static const Weapon_Stell* GetWeaponStell(int weaponId);
  static const EnemyAttribute* GetEnemyAttribute(int enemyId);
};

/// The drop-chance intervals of the random-drop items, built once for the world's first draw.
class DropTable final : public eng::WorldService {
 public:
  explicit DropTable(eng::World&);
  OrderedDict<CommonUtil::RegionPercent> itemPercentDic;
  float minPercentNum = 0;  ///< Chance of the first random-drop item.
  float maxPercentNum = 0;  ///< End of the last interval; 0 while fewer than two exist.
};

}  // namespace game

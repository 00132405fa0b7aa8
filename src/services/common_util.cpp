// Weighted picks and single-record look-ups.
#include "services/common_util.h"

#include "services/config_manager.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {
eng::Random& Rng() {
  eng::World* world = eng::World::Current();
  if (!world) throw std::logic_error("random picks need a world");
  return world->random();
}
// The pointer leads into the table's own vector, so it holds only until ConfigManager swaps its
// tables; look the record up again rather than keeping it.
template <class T, class P>
const T* First(const std::vector<T>& table, P&& matches) {
  auto it = std::find_if(table.begin(), table.end(), matches);
  return it == table.end() ? nullptr : &*it;
}
}  // namespace

std::string CommonUtil::GetRandomEnemyName(const std::vector<std::string>& names, const std::vector<float>& percents) {
  if (names.empty()) return {};
  const float r = Rng().Value();
  float sum = 0;
  for (size_t i = 0; i < names.size() && i < percents.size(); ++i) {
    const float before = sum;
    sum += percents[i];
    if (r >= before && r < sum) return names[i];
  }
  return names.back();
}

// Lays the chances end to end in table order: 10, 20 and 5 become 0 to 10, 10 to 30 and 30 to 35,
// and maxPercentNum ends at 35. The chances need not add up to 100, because the draw is scaled to
// that end.
DropTable::DropTable(eng::World&) {
  bool first = true;
  float end = 0;
  for (const Item& item : ConfigManager::Instance()->tables().Items) {
    if (item.RandomDrop != 1) continue;
    const float start = first ? 0 : end;
    end = start + item.Chance;
    if (first)
      minPercentNum = item.Chance;
    else
      maxPercentNum = end;
    first = false;
    itemPercentDic.Set(std::to_string(item.Item_Id), {start, end, item.Item_Id});
  }
}

std::vector<CommonUtil::RandomItem> CommonUtil::GetRandomItemProps(int typeNum) {
  eng::World* world = eng::World::Current();
  if (!world) throw std::logic_error("random picks need a world");
  const DropTable& table = world->Service<DropTable>();
  const ConfigTables& tables = ConfigManager::Instance()->tables();
  std::vector<RandomItem> out;
  for (int draw = 0; draw < typeNum; ++draw) {
    const float r = Rng().Range(0.0f, table.maxPercentNum);
    for (const auto& [key, region] : table.itemPercentDic) {
      if (r < region.start || r > region.end) continue;  // Both ends belong: a boundary goes to the earlier.
      // The intervals stay as first built even when the tables are replaced, so the id is looked
      // up in the current tables; a draw whose item is gone adds nothing, and the result can be
      // shorter than typeNum.
      if (const Item* item = tables.FindItem(region.item_id))
        out.push_back({item->Item_Id, Rng().Range(item->MinNum, item->MaxNum), item->EN_Name});
      break;
    }
  }
  return out;
}

const Weapon_Gun* CommonUtil::GetWeaponGun(int id) {
  return First(ConfigManager::Instance()->tables().Guns, [id](auto& g) { return g.Item_Id == id; });
}
const Weapon_Stell* CommonUtil::GetWeaponStell(int id) {
  return First(ConfigManager::Instance()->tables().Stells, [id](auto& s) { return s.Item_Id == id; });
}
const EnemyAttribute* CommonUtil::GetEnemyAttribute(int id) {
  return First(ConfigManager::Instance()->tables().Enemies, [id](auto& e) { return e.Enemy_Id == id; });
}

}  // namespace game

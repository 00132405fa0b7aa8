// The item grant rule.
#include "story/props/item_grant.h"

#include "engine/core/log.h"
#include "services/mission_service.h"
#include "services/config_manager.h"
#include "services/memery_manager.h"

#include <string>

namespace game {

// Looks the item up, puts it in the bag, then adjusts the new bag entry and the player's equipment
// according to the item's Type. An unknown id stops before the bag is touched, while a Type with
// no branch here just stays in the bag as added.
const Item* GrantItem(int itemId, int count, std::string_view giver) {
  const ConfigTables& tables = ConfigManager::Instance()->tables();
  const Item* item = tables.FindItem(itemId);
  if (!item) {
    eng::log::Error("{}: item {} has no record in the item table; it is left out", giver, itemId);
    return nullptr;
  }
  PlayerBagItemSave* entry = MissionService::AddToBag(item->Item_Id, count);
  // Without a bag entry there is nothing to adjust, yet the item is still returned, so callers
  // treat it as granted.
  if (!entry) return item;
  MemeryData& data = MemeryManager::Instance().memeryData;
  const std::string id = std::to_string(item->Item_Id);
  const std::string& kind = item->Type;
  if (kind == "gun") {
    // Overrides the count just added, because a gun is owned once.
    entry->Qty.Set(1);
    if (!data.playerGuns) data.playerGuns.emplace();
    if (!data.playerGuns->Contains(id)) {
      Weapon_Gun gun = tables.FindGun(item->Item_Id);  // A copy: the table stays as it is.
      gun.CurBulletNum.Set(0);
      gun.CurClipNum.Set(0);
      gun.Level = 1;
      // Rounds collected before the gun are found under the gun's id times the factor and loaded
      // into it.
      if (data.playerBag)
        if (const PlayerBagItemSave* ammo = data.playerBag->Find(std::to_string(item->Item_Id * kAmmunitionFactor)))
          gun.CurBulletNum.Set(ammo->Qty.Get());
      data.playerGuns->Set(id, gun);
    }
  } else if (kind == "ammor") {
    entry->Qty.Set(1);
    if (!data.PlayerAmmor) data.PlayerAmmor.emplace();
    if (!data.PlayerAmmor->Contains(id)) data.PlayerAmmor->Set(id, Weapon_Armmor(item->Item_Id, 1));
  } else if (kind == "medicine") {
    if (!data.curMedicine) data.curMedicine = *item;
  } else if (kind == "bullet") {
    // Reverses the id rule used for guns above: ammunition id divided by the factor gives the gun
    // id.
    const int gunId = item->Item_Id / kAmmunitionFactor;
    const Weapon_Gun& config = tables.FindGun(gunId);
    if (config.Item_Id != gunId) {
      eng::log::Error("{}: ammunition {} has no gun {} in the gun table; it stays uncapped", giver, item->Item_Id,
                      gunId);
    } else {
      // Capped before the sync, so the gun receives the capped number: with a limit of 120, an
      // entry of 130 becomes 120.
      if (entry->Qty.Get() >= config.Bullet_Num.Get()) entry->Qty.Set(config.Bullet_Num.Get());
      MissionService::SyncAmmunition(gunId, *entry);
    }
  } else if (kind == "bomb") {
    if (!data.waponBomb) data.waponBomb = tables.FindBomb(entry->Item_Id);
  } else if (kind == "formula") {
    entry->Qty.Set(1);
  }
  return item;
}

}  // namespace game

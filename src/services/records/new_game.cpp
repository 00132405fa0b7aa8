// A new game's values and the completion of a save that lacks parts.
#include "services/records/new_game.h"

#include <string>

namespace game {

void AddToBag(MemeryData& data, int itemId, int qty) {
  if (!data.playerBag) data.playerBag.emplace();
  const std::string key = std::to_string(itemId);
  if (PlayerBagItemSave* entry = data.playerBag->Find(key)) {
    entry->Get(qty);
    return;
  }
  PlayerBagItemSave entry;
  entry.Item_Id = itemId;  // The entry's id is its key, even for an id the item table lacks.
  entry.Qty.Set(qty);
  data.playerBag->Set(key, entry);
}

void CompleteMemeryData(MemeryData& data, const ConfigTables& tables) {
  if (!data.player) {
    MemeryPlayer& p = data.player.emplace();
    p.Hp.Set(tables.gameSetting.Player_Health);
    p.CurHp.Set(p.Hp.Get());
    p.power = p.curPower = kStartPower;
    p.Gold.Set(kStartGold);
    p.diamond = kStartDiamonds;
  }
  if (!data.playerBag) data.playerBag.emplace();
  if (!data.playerGuns) {
    data.playerGuns.emplace();
    // A copy: the table's own record stays as the table gave it.
    Weapon_Gun gun = tables.FindGun(kStartGunId);
    gun.CurClipNum.Set(0);
    gun.CurBulletNum.Set(0);
    gun.Level = 1;
    AddToBag(data, kStartGunId, 1);
    const int ammoId = kStartGunId * kAmmoIdFactor;
    AddToBag(data, ammoId, kStartRounds);
    gun.CurBulletNum.Add(data.playerBag->Find(std::to_string(ammoId))->Qty.Get());
    data.playerGuns->Set(std::to_string(kStartGunId), gun);
    data.curSmallGun = gun;
  }
  if (!data.playerStells) {
    const Weapon_Stell& stell = tables.FindStell(kStartStellId);
    data.playerStells.emplace().Set(std::to_string(kStartStellId), stell);
    data.stell = stell;
    AddToBag(data, kStartStellId, 1);
  }
  if (!data.playerBombs) data.playerBombs.emplace();
  if (!data.PlayerAmmor) data.PlayerAmmor.emplace();
  if (!data.propItems) data.propItems.emplace();
  if (!data.missionDic) data.missionDic.emplace();
  if (!data.sysMissionDic) data.sysMissionDic.emplace();
  if (!data.gearGunDic) data.gearGunDic.emplace();
  // builderDic stays as it is: the first defence that needs it makes it.
}

MemeryData FreshMemeryData(const ConfigTables& tables) {
  MemeryData data;
  data.guessItems = tables.guessItems;  // A copy, so answers never mark the table.
  CompleteMemeryData(data, tables);
  return data;
}

MemeryData NewGameData(const ConfigTables& tables) {
  MemeryData data = FreshMemeryData(tables);
  AddToBag(data, kPowerCellId, kStartPowerCells);
  return data;
}

}  // namespace game

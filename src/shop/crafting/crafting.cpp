// The crafting rule.
#include "shop/crafting/crafting.h"

#include "engine/core/log.h"
#include "shop/shop_common.h"

#include <string>

namespace game {

// Works in three passes: it reads both texts and resolves the product, checks the bag for the
// ingredients, then uses them up and adds the product. The checking loop ends before the first
// Use, so a shortage found at the last ingredient still leaves the bag untouched.
CraftOutcome CraftRecipe(MemeryData& data, const ConfigTables& tables, std::string_view formula,
                         std::string_view effect, int recipe) {
  CraftOutcome outcome;
  auto parts = ParseFormula(formula);
  auto product = ParseEffect(effect);
  const Item* productItem = product ? tables.FindItem(product->id) : nullptr;
  if (!parts || !product || !productItem) {
    eng::log::Error("recipe {}: Formula \"{}\" or Effect \"{}\" does not read as items; nothing is made", recipe,
                    formula, effect);
    return outcome;
  }
  // Filled in before the stock check, so a Missing outcome still tells the caller which product
  // was wanted.
  outcome.product = *product;
  outcome.productItem = productItem;
  for (const ItemCount& part : *parts) {
    if (!tables.FindItem(part.id)) continue;
    if (BagQty(data, part.id) < part.qty) {
      eng::log::Info("无法合成，不具备需要的物品");
      outcome.result = CraftResult::Missing;
      return outcome;
    }
  }
  for (const ItemCount& part : *parts) {
    if (!tables.FindItem(part.id)) continue;
    PlayerBagItemSave* entry = BagEntry(data, part.id);
    entry->Use(part.qty);
    if (entry->Qty.Get() < 1) data.playerBag->Remove(std::to_string(part.id));
  }
  // The save may hold no bag yet, for instance when the loops above skipped their ingredients for
  // want of an item record.
  if (!data.playerBag) data.playerBag.emplace();
  const std::string key = std::to_string(product->id);
  if (PlayerBagItemSave* entry = data.playerBag->Find(key)) {
    entry->Get(product->qty);
  } else {
    PlayerBagItemSave made(productItem);
    made.Qty.Set(product->qty);
    data.playerBag->Set(std::to_string(productItem->Item_Id), made);
  }
  if (productItem->Type == "bullet") {
    // Integer division: a run of kAmmoPerGun consecutive bullet ids maps to one gun id.
    const int gunId = product->id / kAmmoPerGun;
    if (Weapon_Gun* gun = data.playerGuns ? data.playerGuns->Find(std::to_string(gunId)) : nullptr)
      gun->CurBulletNum.Add(product->qty);
  }
  outcome.result = CraftResult::Made;
  return outcome;
}

}  // namespace game

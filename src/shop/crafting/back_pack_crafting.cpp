// The backpack window's crafting panel: the recipes the player carries, the selected recipe's
// description and ingredients with what the bag holds of each, and the craft button.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/mission_service.h"
#include "services/item_manager.h"
#include "shop/backpack/back_pack_ui_manager.h"
#include "shop/backpack/dialog_window.h"
#include "shop/backpack/player_bag_item.h"
#include "shop/crafting/crafting.h"
#include "shop/shop_common.h"

#include <fmt/format.h>

namespace game {
namespace {

// Lists the recipes whose own item is in the bag, shows what the selected one needs beside what
// the bag holds, and crafts it. OpenCombinePanel selects the first row, OnCombineItemSelected
// keeps the choice in `CurrentSelectedItem_`, and Combine reads it from there. Combine leaves the
// crafting itself to CraftRecipe and then refreshes the bag rows and the ingredient text. The
// name-based methods at the end work on the saved bag directly and ignore the selection.
struct Message {
  LangText title, content, button;
};
const Message kFailed{{"合成失败", "Fail", "合成失敗"}, {"资源不足", "Miss items", "資源不足"}, {"确定", "Confirm", "確定"}};
const LangText kSucceeded{"合成成功", "Success", "合成成功"};
const LangText kGot{"获得【 ", "Get【 ", "獲得【 "};
const LangText kConfirm{"确定", "Confirm", "確定"};
// The heading on a line of its own, each ingredient on its own line below it.
const LangText kNeed{"需要：\n", "Need:\n", "需要：\n"};
// Closes the markup that `kNumberOpen` began and opens the pair that `kNumberClose` ends, so the
// three must change together. Needing 3 Nails with 5 in the bag reads, without the markup, as
// "Nails 3 There are 5".
const LangText kThereAre{"</b></color> 现有<color=#00ffffff><b> ", "</b></color> There are<color=#00ffffff><b> ",
                         "</b></color> 现有<color=#00ffffff><b> "};
constexpr const char* kNumberOpen = "<color=#00ffffff><b> ";
constexpr const char* kNumberClose = "</b></color> \n";

void ShowMessage(DialogWindow& box, const std::optional<std::string>& title, const std::optional<std::string>& content,
                 const std::optional<std::string>& button) {
  box.gameObject().SetActive(true);
  // Title and content are replaced only as a pair: if either has no text in the language, both
  // keep what they showed before. The box opens in any case.
  if (title && content) box.LoadData(*title, *content);
  if (button) box.ChangeButtonText(*button);
}

}  // namespace

void BackPackUIManager::LoadItemsForCombines() {
  if (!CombineItem || !CombineContainer) return;
  MemeryData& data = SaveData();
  for (const Item* recipe : ItemManager::Instance()->FindAdvItems()) {
    // The test is for the recipe item itself, not for its ingredients, so a recipe is listed even
    // when it cannot be crafted yet.
    if (!BagEntry(data, recipe->Item_Id)) continue;
    eng::GameObject* copy = world().Instantiate(*CombineItem, CombineContainer.get());
    copy->SetName("CombineItem_" + std::to_string(recipe->Item_Id));
    copy->transform().SetLocalScale(1);
    if (auto* row = copy->GetComponent<PlayerBagItem>()) row->CopyFrom(*recipe);
    // The caption is expected on the copy's first child; a template with another child order would
    // show no name.
    if (auto name = MissionService::ItemName(*recipe); name && !copy->children().empty())
      if (auto* text = copy->children().front()->GetComponent<eng::ui::Text>()) text->SetText(*name);
    copy->SetActive(true);
  }
}

void BackPackUIManager::OpenCombinePanel() {
  SetPanelButtons(true, false, true);
  // Cleared before the first row is selected, so that with no recipe rows Combine finds nothing
  // and returns instead of using an earlier choice.
  CurrentSelectedItem_.Reset();
  if (MyWeaponContainer) MyWeaponContainer->SetActive(false);
  if (BackPackPanel) BackPackPanel->SetActive(false);
  if (CombineContainerPanel) CombineContainerPanel->SetActive(true);
  PlayClick();
  if (CombineContainer && !CombineContainer->children().empty())
    if (auto* first = CombineContainer->children().front()->GetComponent<PlayerBagItem>()) OnCombineItemSelected(first);
}

void BackPackUIManager::OnCombineItemSelected(PlayerBagItem* item) {
  CurrentSelectedItem_ = eng::Ref<PlayerBagItem>(item);
  if (!item) return;
  eng::log::Info("选择了合成物品， ID:{}", item->Item_Id);
  const GameLanguage language = CurrentLanguage();
  // The field names mislead: the recipe's description goes into `Integradients`, and the
  // ingredient list built below goes into `DescText`.
  if (auto desc = LangText{item->CN_Desc, item->EN_Desc, item->TW_Desc}.In(language); desc && Integradients)
    Integradients->SetText(*desc);
  std::string text = kNeed.In(language).value_or("");
  MemeryData& data = SaveData();
  const ConfigTables& tables = Tables();
  auto parts = ParseFormula(item->Formula);
  if (!parts) eng::log::Error("recipe {}: Formula \"{}\" does not read as items", item->Item_Id, item->Formula);
  // A formula that cannot be read counts as an empty list, so the heading still replaces the
  // previous recipe's ingredients.
  for (const ItemCount& part : parts.value_or(std::vector<ItemCount>{})) {
    const Item* ingredient = tables.FindItem(part.id);
    if (!ingredient) {
      eng::log::Error("recipe {}: ingredient {} has no item record; it is left out", item->Item_Id, part.id);
      continue;
    }
    auto name = LangText{ingredient->CN_Name, ingredient->EN_Name, ingredient->TW_Name}.In(language);
    auto between = kThereAre.In(language);
    if (!name || !between) continue;
    text += fmt::format("{}{}{}{}{}{}", *name, kNumberOpen, part.qty, *between, BagQty(data, part.id), kNumberClose);
  }
  if (DescText) DescText->SetText(text);
}

void BackPackUIManager::Combine() {
  PlayerBagItem* recipe = CurrentSelectedItem_.get();
  if (!recipe) return;
  eng::log::Info("按了合成按钮 {}", recipe->Item_Id);
  const GameLanguage language = CurrentLanguage();
  const CraftOutcome outcome = CraftRecipe(SaveData(), Tables(), recipe->Formula, recipe->Effect, recipe->Item_Id);
  // A broken recipe ends without a message box; only missing ingredients are reported to the
  // player.
  if (outcome.result == CraftResult::Broken) return;
  if (outcome.result == CraftResult::Missing) {
    if (Wnd_UseItem)
      ShowMessage(*Wnd_UseItem, kFailed.title.In(language), kFailed.content.In(language), kFailed.button.In(language));
    return;
  }
  LoadBagItems();
  if (Wnd_UseItem) {
    const Item& made = *outcome.productItem;
    auto name = LangText{made.CN_Name, made.EN_Name, made.TW_Name}.In(language);
    std::optional<std::string> content;
    // In English, 2 pieces of Nails give "Get【 Nails X 2】"; the bracket opened in `kGot` is closed
    // here.
    if (name) content = *kGot.In(language) + *name + " X " + std::to_string(outcome.product.qty) + "】";
    ShowMessage(*Wnd_UseItem, kSucceeded.In(language), content, kConfirm.In(language));
  }
  // Selecting the same recipe again rebuilds the ingredient lines, so their counts are read from
  // the bag as it is after crafting.
  OnCombineItemSelected(recipe);
}

// --- the older, name-based operations ------------------------------------------------------------

bool BackPackUIManager::PlayerHasItem(const std::string& itemName, int qty) {
  const std::string id = ItemManager::Instance()->GetItemId(itemName);
  const PlayerBagItemSave* entry = SaveData().playerBag ? SaveData().playerBag->Find(id) : nullptr;
  // An item with no bag entry gives false, even when `qty` is 0.
  return entry && entry->Qty.Get() >= qty;
}

void BackPackUIManager::PlayerUseItem(const std::string& itemName, int qty) {
  MemeryData& data = SaveData();
  const std::string id = ItemManager::Instance()->GetItemId(itemName);
  PlayerBagItemSave* entry = data.playerBag ? data.playerBag->Find(id) : nullptr;
  // Using an item the bag does not hold does nothing. Nothing here checks that enough is held, so
  // callers ask PlayerHasItem first, as PlayerCombineItem does.
  if (!entry) return;
  entry->Use(qty);
  // An entry used up is removed from the bag, not kept at 0; `entry` must not be used after this.
  if (entry->Qty.Get() <= 0) data.playerBag->Remove(id);
}

bool BackPackUIManager::PlayerCombineItem(const std::string& formular, const std::string& newItemName, int newItemQty) {
  // "Cloth Stripsx2,Nailsx3": every part is checked before any is used up.
  std::vector<std::pair<std::string, int>> parts;
  std::string_view rest = formular;
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    const std::string_view part = rest.substr(0, comma);
    // The last x separates name from quantity, because a name may contain one itself: "Boxx2"
    // splits into "Box" and 2.
    const size_t x = part.rfind('x');
    int qty = 0;
    // Text that is not a number reads as 0 and is refused together with zero and negative
    // quantities. Since nothing has been consumed yet, returning here leaves the bag as it was.
    if (x == std::string_view::npos || (qty = std::atoi(std::string(part.substr(x + 1)).c_str())) <= 0) {
      eng::log::Error("{}: ingredient \"{}\" is not namexquantity; nothing is made", Path(), part);
      return false;
    }
    parts.emplace_back(std::string(part.substr(0, x)), qty);
    // After the last part the rest is empty, which ends the loop; a trailing comma ends it the
    // same way.
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
  }
  for (const auto& [name, qty] : parts)
    if (!PlayerHasItem(name, qty)) return false;
  for (const auto& [name, qty] : parts) PlayerUseItem(name, qty);
  ItemManager& items = *ItemManager::Instance();
  const std::string id = items.GetItemId(newItemName);
  const Item* product = items.ReadItem(id);
  MemeryData& data = SaveData();
  if (!data.playerBag) data.playerBag.emplace();
  if (PlayerBagItemSave* entry = data.playerBag->Find(id)) {
    // An entry already in the bag grows by the new quantity; otherwise one is built from the item
    // record below.
    entry->Get(newItemQty);
  } else if (product) {
    PlayerBagItemSave made(product);
    // Sets the quantity outright, so the new entry starts at `newItemQty` whatever the constructor
    // put there.
    made.Qty.Set(newItemQty);
    data.playerBag->Set(id, made);
  }
  return true;
}

}  // namespace game

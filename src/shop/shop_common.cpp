// Shared helpers of the shop windows and rows.
#include "shop/shop_common.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/config_manager.h"
#include "services/memery_manager.h"
#include "services/sound_manager.h"

namespace game {
namespace {

// Gives shop code its way into the live save and the config tables, and turns item records into
// picture paths. A name from a record passes through Bare, then the "none" test, then
// LeavesFolder, and only then is joined to its folder, so "none.png" counts as "none". An empty
// path means there is no picture to show.
constexpr std::string_view kPictureFileKind = ".png";

/// A picture name that would reach outside its folder; the item table is bundled, but a name is
/// still only ever a file name.
bool LeavesFolder(std::string_view name) {
  return name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
         name.find("..") != std::string_view::npos;
}

std::string_view Bare(std::string_view name) {
  if (name.ends_with(kPictureFileKind)) name.remove_suffix(kPictureFileKind.size());
  return name;
}

}  // namespace

MemeryData& SaveData() { return MemeryManager::Instance().memeryData; }

MemeryPlayer& SavedPlayer() {
  auto& player = SaveData().player;
  // A save without a player gets a default one here, so even a read can add the record to the
  // save.
  if (!player) player.emplace();
  return *player;
}

const ConfigTables& Tables() { return ConfigManager::Instance()->tables(); }

PlayerBagItemSave* BagEntry(MemeryData& data, int itemId) {
  // Entries are keyed by the id as decimal text: item 15 is found under "15". A save without a bag
  // gives null, which BagQty turns into 0.
  return data.playerBag ? data.playerBag->Find(std::to_string(itemId)) : nullptr;
}

int BagQty(MemeryData& data, int itemId) {
  const PlayerBagItemSave* entry = BagEntry(data, itemId);
  return entry ? entry->Qty.Get() : 0;
}

bool IsSmallGun(int gunId) { return gunId >= kFirstSmallGun && gunId <= kLastSmallGun; }

void PlayClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio2dEffect(kClickSound);
}

void ClearChildren(eng::GameObject* parent) {
  if (!parent) return;
  while (!parent->children().empty()) {
    eng::GameObject* last = parent->children().back().get();
    // Detaching is what shortens the list and ends the loop; Destroy alone would leave the child
    // in it until the frame's end.
    last->transform().SetParent(nullptr, false);
    parent->world().Destroy(last);
  }
}

eng::PicturePath IconIn(const Item& item, const char* folder) {
  const std::string_view name = Bare(item.Icon);
  if (name == kNoPicture) return {kNoIconPicture};
  if (name.empty() || LeavesFolder(name)) {
    eng::log::Error("item {}: icon \"{}\" is not a picture name in {}", item.Item_Id, item.Icon, folder);
    return {};
  }
  // With folder "Images/prop/", an Icon of "gun.png" gives "Images/prop/gun".
  return {std::string(folder) + std::string(name)};
}

eng::PicturePath ItemIcon(int itemId) {
  const Item* item = Tables().FindItem(itemId);
  if (!item) {
    eng::log::Error("item {} has no record in config/items; no icon", itemId);
    return {};
  }
  return IconIn(*item, kIconFolder);
}

eng::PicturePath ShopPicture(int itemId) {
  const Item* item = Tables().FindItem(itemId);
  if (!item) return {};
  const std::string_view name = Bare(item->Image);
  // Unlike IconIn, this has no fallback picture, and an empty name is not logged.
  if (name == kNoPicture || name.empty()) return {};
  if (LeavesFolder(name)) {
    eng::log::Error("item {}: picture \"{}\" is not a picture name in {}", itemId, item->Image, kShopPictureFolder);
    return {};
  }
  return {std::string(kShopPictureFolder) + std::string(name)};
}

std::optional<std::string> ItemDesc(const Item& item) { return LangText{item.CN_Desc, item.EN_Desc, item.TW_Desc}.Current(); }

}  // namespace game

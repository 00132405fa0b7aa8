// What every shop window and row shares: the live save, bag quantities, the click sound, the
// item pictures named from the bundled item table, and texts in the player's language.
#pragma once

#include "engine/core/game_object.h"
#include "engine/render/picture.h"
#include "services/lang_text.h"
#include "services/records/config_tables.h"
#include "services/records/memery_records.h"

#include <string>
#include <string_view>

namespace game {

inline constexpr const char* kClickSound = "AnNiuYinXiao";
inline constexpr const char* kIconFolder = "Images/prop/";          ///< Reaches "Images/Prop/": paths ignore case.
inline constexpr const char* kShopPictureFolder = "Images/ShopItemPic/";
inline constexpr const char* kNoIconPicture = "Images/Weapon/test";
inline constexpr const char* kNoPicture = "none";
inline constexpr const char* kTutorialMask = "指引遮罩";
inline constexpr int kAmmoPerGun = 100;  ///< A gun's ammunition is the item gun id × 100.
inline constexpr int kFirstSmallGun = 15, kLastSmallGun = 19;

MemeryData& SaveData();
MemeryPlayer& SavedPlayer();
const ConfigTables& Tables();
/// The bag entry of `itemId`, or null.
PlayerBagItemSave* BagEntry(MemeryData& data, int itemId);
/// The bag quantity of `itemId`; 0 without an entry.
int BagQty(MemeryData& data, int itemId);
bool IsSmallGun(int gunId);
void PlayClick();
/// Removes every child of `parent`, last first: detached at once (so a list rebuilt in the same
/// frame starts empty), destroyed at the frame's end.
void ClearChildren(eng::GameObject* parent);

/// "Images/prop/<Icon>" of the item table's record for `itemId` (".png" dropped); the fallback
/// picture for "none"; nothing, logged, for an unknown item or a name that leaves the folder.
eng::PicturePath ItemIcon(int itemId);
/// The same from a record's `Icon` in `folder` (the bag row's spelling "Images/Prop/").
eng::PicturePath IconIn(const Item& item, const char* folder);
/// "Images/ShopItemPic/<Image>"; nothing for "none", an unknown item or a name leaving the folder.
eng::PicturePath ShopPicture(int itemId);

/// The item's description in the player's language; none for an unknown language (its name:
/// MissionService::ItemName of services/mission_service.h).
std::optional<std::string> ItemDesc(const Item& item);

}  // namespace game

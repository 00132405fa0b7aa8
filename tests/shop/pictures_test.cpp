// Every picture the shipped tables name has its source: item icons, the shop pictures of the
// items sold or listed in the bag's weapons panel, and the side missions' icons.
#include "shop_fixture.h"

namespace game::testing {
namespace {

class PicturesTest : public ShopTest {};

bool HasSource(const std::string& folder, std::string name) {
  if (name.ends_with(".png")) name.resize(name.size() - 4);
  return fs::exists(fs::path(HOUNDFALL_SOURCE_DIR) / "content/Images" / folder / (name + ".svg"));
}

TEST_F(PicturesTest, EveryItemSoldItemAndMissionTheTablesNameHasItsPicture) {
  const ConfigTables& t = ConfigManager::Instance()->tables();
  for (const Item& item : t.Items) EXPECT_TRUE(HasSource("Prop", item.Icon)) << "icon of item " << item.Item_Id;
  for (const ShopItem& sold : t.ShopItems) {
    const Item* item = t.FindItem(sold.Item_Id);
    ASSERT_NE(item, nullptr) << sold.Item_Id;
    EXPECT_TRUE(HasSource("ShopItemPic", item->Image)) << "shop picture of item " << sold.Item_Id;
  }
  // The bag's weapons panel lists what the hero owns of these kinds, sold or not (the forest's
  // herbs on its medicine tab), each row with its shop picture.
  for (const Item& item : t.Items) {
    for (const char* listed : {"gun", "bullet", "bomb", "item", "ammor", "medicine"}) {
      if (item.Type == listed) {
        EXPECT_TRUE(HasSource("ShopItemPic", item.Image)) << "shop picture of owned item " << item.Item_Id;
      }
    }
  }
  for (const char* table : {"mission_attribute", "mission_attribute_pc"}) {
    ConfigTables missions;
    std::string error;
    auto text = eng::Resources::ReadText(std::string("config/") + table, {".json"});
    ASSERT_TRUE(text && missions.Parse(table, *text, &error)) << table << error;
    for (const MissionAttribute& m : missions.SysMissionConfs)
      EXPECT_TRUE(m.IconName == "none" || HasSource("Mission", m.IconName)) << table << " mission " << m.MissionId;
  }
}

}  // namespace
}  // namespace game::testing

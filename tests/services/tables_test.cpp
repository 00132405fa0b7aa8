// The shipped tables and the look-up rules, from the records library and through the manager.
#include "services/config_manager.h"
#include "services/item_manager.h"
#include "services/language_helper.h"
#include "services/records/config_tables.h"
#include "services/records/recipe_text.h"
#include "services_fixture.h"

namespace game::testing {
namespace {

using TablesTest = ServicesTest;

// The log capture is put up before the check and the first use of the tables, so errors logged by
// either land in log.errors and fail the test with their text. Both findings print in full on
// failure, because the list of problems names what is wrong while a bare count would not.
TEST_F(TablesTest, EveryShippedTableLoadsAndEveryNamedItemHasARecord) {
  eng::log::Capture log;
  const auto problems = CheckConfigTables();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
  const ConfigTables& t = ConfigManager::Instance()->tables();
  EXPECT_TRUE(log.errors.empty()) << log.errors;
  // These figures pin the shipped data itself: a new gun, a new guess item or another day length
  // fails here until the number is changed along with the table.
  EXPECT_EQ(t.gameSetting.DayDuration, 240);
  EXPECT_EQ(t.gameSetting.DefaultLanguage, "cn");
  EXPECT_EQ(t.Guns.size(), 15u);
  EXPECT_EQ(t.guessItems.size(), 36u);
  struct Gun {
    int id, clip;
    float rate, reload;
  };
  // FindGun hands back a reference, so there is no null to test for. A gun with the wrong record
  // shows itself only in these figures, and the id printed after each check tells which one it
  // was.
  for (const Gun& g : {Gun{15, 12, 0.3f, 1.2f}, Gun{20, 30, 0.12f, 2.0f}}) {
    const Weapon_Gun& gun = t.FindGun(g.id);
    EXPECT_EQ(gun.Clip_Num.Get(), g.clip) << g.id;
    EXPECT_FLOAT_EQ(gun.Rate, g.rate) << g.id;
    EXPECT_FLOAT_EQ(gun.Change_Bullet_Time, g.reload) << g.id;
  }
  for (int id : {1500, 162, 127, 130, 131, 60, 61}) EXPECT_NE(t.FindItem(id), nullptr) << id;
  EXPECT_TRUE(ConfigManager::Instance()->isPc);
  EXPECT_TRUE(ConfigManager::Instance()->isAutoAim);  // No stored "curAim" counts as auto.
}

// One malformed pair refuses the whole text, so "101,2|102" gives nothing rather than its good
// first pair. Pairs are split at the bar, id and quantity at the comma, and the result keeps their
// order. The effect text has the same form with a single pair.
TEST_F(TablesTest, RecipeTextsReadOnlyAsIdAndQuantity) {
  EXPECT_EQ(ParseFormula("101,2|102,1"), (std::vector<ItemCount>{{101, 2}, {102, 1}}));
  EXPECT_EQ(ParseEffect("103,5"), (ItemCount{103, 5}));
  for (const char* bad : {"", "101", "101:2", "101,2|", "101,2|102", "a,1", "101,-2", "101,2,3", " 101,2"})
    EXPECT_FALSE(ParseFormula(bad).has_value()) << bad;
  EXPECT_FALSE(ParseEffect("power:60").has_value());
}

// Rows are counted from 1, so item 102 is row 2. The four item rows give four problems, two of
// them from row 3, and the single shop row gives the other two.
TEST_F(TablesTest, ShopTableCheckNamesTheTableAndRow) {
  ConfigTables t;
  std::string error;
  ASSERT_TRUE(t.Parse("items", R"([
    {"Item_Id": 101, "Type": "material", "Formula": "none"},
    {"Item_Id": 102, "Type": "formula", "Formula": "101:2", "Effect": "101,1"},
    {"Item_Id": 103, "Type": "formula", "Formula": "101,2|999,1", "Effect": "hp"},
    {"Item_Id": 104, "Type": "gun", "Formula": "none", "Icon": "../secret.png"}])", &error)) << error;
  ASSERT_TRUE(t.Parse("shop_item", R"([{"Item_Id": 104, "Type": "gun", "ShopId": []}])", &error)) << error;
  const auto problems = CheckShopTables(t);
  const std::string all = ::testing::PrintToString(problems);
  // The count matters as much as the texts: six pieces are looked for below and six problems must
  // exist, so a check that also complains about the clean first row fails here.
  EXPECT_EQ(problems.size(), 6u) << all;
  for (const char* expected : {"items.json: row 2 (item 102): Formula", "row 3 (item 103): Effect",
                               "row 3 (item 103): recipe names item 999", "row 4 (item 104): picture",
                               "shop_item.json: row 1 (item 104): ShopId names no shop", "no price"})
    EXPECT_NE(all.find(expected), std::string::npos) << expected << " in " << all;
}

// Items and missions have opposite defaults. An empty item table answers with a blank record and a
// filled one gives null for an unknown id; an empty mission table gives null and a filled one
// answers mission 2 with a record whose MissionId is 0. Callers of either look-up have to keep
// both outcomes in mind.
TEST_F(TablesTest, LookUpDefaults) {
  ConfigTables empty;
  EXPECT_EQ(empty.FindGun(15).Item_Id, 0);  // Weapons never give none.
  EXPECT_EQ(empty.FindStell(3).Attack_Num, 0);
  EXPECT_EQ(empty.FindBomb(117).Bomb_Num, 0);
  EXPECT_NE(empty.FindItem(1), nullptr);      // An empty item table gives an empty record…
  EXPECT_EQ(empty.FindMission(15), nullptr);  // …an empty mission table none.
  EXPECT_EQ(empty.FindBuildConf("ArrawTower", 1), nullptr);

  ConfigTables t;
  std::string error;
  ASSERT_TRUE(t.Parse("items", R"([{"Item_Id": 5, "EN_Name": "first", "Unknown": 1}, {"Item_Id": 5, "EN_Name": "second"}])", &error)) << error;
  ASSERT_TRUE(t.Parse("mission_attribute", R"([{"MissionId": 1, "CoinNum": 10}])", &error)) << error;
  EXPECT_EQ(t.FindItem(5)->EN_Name, "first");  // The first of equal ids; unknown members ignored.
  EXPECT_EQ(t.FindItem(6), nullptr);
  EXPECT_EQ(t.FindMission(2)->MissionId, 0);
  EXPECT_FALSE(t.Parse("items", R"([{"Item_Id": "five"}])", &error));
  EXPECT_NE(error.find("Item_Id"), std::string::npos) << error;
  // Both rows with id 5 are still held, so a repeated id is kept in Items even though FindItem
  // reaches just the first.
  EXPECT_EQ(t.Items.size(), 2u);  // A broken table leaves the loaded one.
}

// All the cases go to the same tables object, which already holds item 5, so each refusal is also
// a check that nothing of the refused text got in.
TEST_F(TablesTest, ABadTableIsRefusedWithItsReasonAndTheLoadedOneStays) {
  ConfigTables t;
  std::string error;
  ASSERT_TRUE(t.Parse("items", R"([{"Item_Id": 5}])", &error)) << error;
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  // The numbers sit just past or far past a limit: 2147483648 is one more than the largest 32-bit
  // int, 4294967296 would become 0 if cut to 32 bits, and -6.6e70 is beyond the roughly 3.4e38 a
  // float can hold. In the second case the 64 brackets alone would still be allowed; the list and
  // the record around them take it over.
  const Case cases[] = {
      {"nested 100,000 deep", std::string(100000, '[') + std::string(100000, ']'), "nested more than 64"},
      {"nested 65 deep in a record", R"([{"Item_Id": 1, "Formula": )" + std::string(64, '[') + std::string(64, ']') + "}]",
       "nested more than 64"},
      {"an id past int", R"([{"Item_Id": 2147483648}])", "Item_Id"},
      {"an id past 32 bits", R"([{"Item_Id": 4294967296}])", "Item_Id"},
      {"a huge float in a whole number", R"([{"MinNum": 1e10}])", "MinNum"},
      {"a float past float's range", R"([{"Item_Id": 1, "Chance": -6.6e70}])", "Chance"},
  };
  for (const Case& c : cases) {
    // Neighbouring cases share a reason, so a message left from the case before could satisfy the
    // search below if it were not cleared.
    error.clear();
    EXPECT_FALSE(t.Parse("items", c.text, &error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    // This one stops the test on failure, because the next line reads the first element.
    ASSERT_EQ(t.Items.size(), 1u) << c.name;
    EXPECT_EQ(t.Items[0].Item_Id, 5) << c.name;
  }
  // Brackets inside texts do not count as nesting.
  EXPECT_TRUE(t.Parse("items", R"([{"EN_Name": ")" + std::string(100, '[') + R"("}])", &error)) << error;
}

// The craftable list comes out as 4, 9 although the table has 9 first. Item 3 is left out for its
// formula "none", while a formula written with a colon, which ParseFormula refuses, is still
// enough to be listed.
TEST_F(TablesTest, ItemDictionaryAndNamesFollowTheTable) {
  ConfigTables t;
  std::string error;
  ASSERT_TRUE(t.Parse("items", R"([
      {"Item_Id": 9, "Type": "formula", "Formula": "1:2", "EN_Name": "Rope", "CN_Name": "绳子"},
      {"Item_Id": 3, "Type": "formula", "Formula": "none", "EN_Name": "Stone"},
      {"Item_Id": 4, "Type": "formula", "Formula": "2:1", "CN_Name": "Rope"},
      {"Item_Id": 9, "Type": "gun", "EN_Name": "Late"}])", &error)) << error;
  ASSERT_TRUE(t.Parse("gamesetting", R"({"DefaultLanguage": "CN"})", &error)) << error;
  // The managers below read the tables through ConfigManager, so the replacement has to come
  // before the first question to them.
  ConfigManager::Instance()->ReplaceTables(t);
  ItemManager* items = ItemManager::Instance();
  std::vector<int> craftable;
  for (const Item* i : items->FindAdvItems()) craftable.push_back(i->Item_Id);
  EXPECT_EQ(craftable, (std::vector<int>{4, 9}));
  EXPECT_EQ(items->GetItemId("Rope"), "9");     // English name of 9 before Chinese name of 4.
  EXPECT_EQ(items->ReadItem("9")->EN_Name, "Rope");  // Loading stopped at the repeated id.
  // The look-up minds capitals: "wood" is translated, while "Wood" is not found and comes back
  // unchanged.
  EXPECT_EQ(LanguageHelper::Instance()->TranslateResourceName("wood"), "木头");
  EXPECT_EQ(LanguageHelper::Instance()->TranslateResourceName("Wood"), "Wood");
  EXPECT_FALSE(t.gameSetting.EnglishNames());
}

}  // namespace
}  // namespace game::testing

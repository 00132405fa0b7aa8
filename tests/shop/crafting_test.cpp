// Crafting all or nothing, in the rule and through the window's panel.
#include "engine/ui/rich_text.h"
#include "shop_fixture.h"

#include "shop/backpack/dialog_window.h"
#include "shop/crafting/crafting.h"

#include <algorithm>

namespace game::testing {
namespace {

using Kind = BackPackUIManager::OpenType;

// Two recipes are used throughout: 201 turns two of 101 and one of 102 into five of 103, and 202
// turns one of 101 into twelve rounds of 1500.
constexpr const char* kItems = R"([
  {"Item_Id": 101, "Type": "material", "Formula": "none", "Icon": "150.png"},
  {"Item_Id": 102, "Type": "material", "Formula": "none", "Icon": "152.png"},
  {"Item_Id": 103, "Type": "material", "Formula": "none", "Icon": "151.png"},
  {"Item_Id": 1500, "Type": "bullet", "Formula": "none", "Icon": "1500.png", "EN_Name": "Pistol Rounds"},
  {"Item_Id": 201, "Type": "formula", "Formula": "101,2|102,1", "Effect": "103,5", "Icon": "163.png", "EN_Name": "Plans"},
  {"Item_Id": 202, "Type": "formula", "Formula": "101,1", "Effect": "1500,12", "Icon": "164.png", "EN_Name": "Mould"}])";

class CraftingTest : public ShopTest {
 protected:
  // A fatal failure in the base set-up only returns from that function, so it has to be asked for
  // here before the world and the tables are used. The bag and the guns are then made afresh, so
  // what a test counts is what it put in.
  void SetUp() override {
    ShopTest::SetUp();
    if (HasFatalFailure()) return;
    UseTables(kItems, "", "");
    Data().playerBag.emplace();
    Data().playerGuns.emplace();
  }
  // Runs the rule directly, without a window. The recipe must be in the table, since its record is
  // used without a null test.
  CraftResult Craft(int recipe) {
    const Item* r = ConfigManager::Instance()->tables().FindItem(recipe);
    return CraftRecipe(Data(), ConfigManager::Instance()->tables(), r->Formula, r->Effect, recipe).result;
  }
};

TEST_F(CraftingTest, AllOrNothing) {
  struct Case {
    int have101, have102;
    CraftResult result;
    int left101, left102, made103;
  };
  // A count of -1 means the bag has no entry for the item. With 2 and 1 in the bag the recipe uses
  // up both and their entries vanish; with 5 and 3 it leaves 3 and 2. In the two shortfalls
  // nothing is taken, not even the ingredient there was enough of.
  for (const Case& c : {Case{2, 0, CraftResult::Missing, 2, -1, -1}, Case{1, 1, CraftResult::Missing, 1, 1, -1},
                        Case{2, 1, CraftResult::Made, -1, -1, 5}, Case{5, 3, CraftResult::Made, 3, 2, 5}}) {
    Data().playerBag.emplace();
    if (c.have101) SetBag(101, c.have101);
    if (c.have102) SetBag(102, c.have102);
    EXPECT_EQ(Craft(201), c.result) << c.have101 << "," << c.have102;
    EXPECT_EQ(Bag(101), c.left101);
    EXPECT_EQ(Bag(102), c.left102);
    EXPECT_EQ(Bag(103), c.made103);
  }
}

TEST_F(CraftingTest, RoundsFillTheOwnedGunsReserveAndBrokenRecipesChangeNothing) {
  SetBag(101, 2);
  EXPECT_EQ(Craft(202), CraftResult::Made);
  EXPECT_EQ(Bag(1500), 12);  // Gun 15 not owned: only the bag.
  // Once gun 15 is owned, its rounds count twice over: the bag goes from 12 to 24 and the gun's
  // reserve from 0 to 12. The twelve made earlier are not added to the reserve afterwards.
  Data().playerGuns->Set("15", ConfigManager::Instance()->tables().FindGun(15));
  EXPECT_EQ(Craft(202), CraftResult::Made);
  EXPECT_EQ(Bag(1500), 24);
  EXPECT_EQ(Data().playerGuns->Find("15")->CurBulletNum.Get(), 12);

  // Nine of the ingredient are more than enough for three tries, so only the effect text can be
  // the reason for a refusal. The first two cannot be read, and the third reads well but names an
  // item the table does not have.
  SetBag(101, 9);
  eng::log::Capture log;
  for (const char* effect : {"103:5", "", "999,1"})
    EXPECT_EQ(CraftRecipe(Data(), ConfigManager::Instance()->tables(), "101,1", effect, 7).result, CraftResult::Broken);
  EXPECT_EQ(Bag(101), 9);
  // One logged line for each broken recipe; the capture was put up after the good crafts, so
  // nothing of theirs is counted.
  EXPECT_EQ(std::count(log.errors.begin(), log.errors.end(), '\n'), 3) << log.errors;
}

TEST_F(CraftingTest, ThePanelCraftsTheSelectedRecipeAndReportsAShortfall) {
  SetBag(201, 1);
  SetBag(101, 2);
  SetBag(102, 1);
  BackPackUIManager* window = Open(Kind::OutShop);
  window->OpenCombinePanel();
  // Opening the panel has to select a recipe by itself, since nothing is pressed in between and
  // both the text and the crafting below work on the selected one.
  ASSERT_NE(window->CurrentSelectedItem(), nullptr);
  EXPECT_NE(window->DescText->text.find("2</b></color> There are<color=#00ffffff><b> 2"), std::string::npos)
      << window->DescText->text;
  // As read: the heading on its own line, then one line an ingredient (once "NeedScrews 2 There
  // are 2 Battery 1 ...").
  std::string shown;
  // Parsing takes the colour and weight tags out, leaving what a player reads. Characters outside
  // ASCII are dropped, which is enough for the plain words and numbers compared below.
  for (const eng::ui::StyledChar& c : eng::ui::ParseRichText(window->DescText->text, {}, true)) {
    char32_t ch = c.c;
    if (ch < 0x80) shown += static_cast<char>(ch);
  }
  std::vector<std::string> lines;
  // A line counts only once its line break is found, so text after the last break would not be
  // collected.
  for (size_t from = 0, at; (at = shown.find('\n', from)) != std::string::npos; from = at + 1)
    lines.push_back(shown.substr(from, at - from));
  ASSERT_EQ(lines.size(), 3u) << shown;  // the heading and the recipe's two ingredients
  EXPECT_EQ(lines[0], "Need:");
  EXPECT_NE(lines[1].find(" 2 There are 2"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(" 1 There are 1"), std::string::npos) << lines[2];
  // The first press uses up the two of 101 and the one of 102, so the second finds neither and has
  // to fail without adding to the five already made.
  window->Combine();
  EXPECT_EQ(window->Wnd_UseItem->Title->text, "Success");
  EXPECT_EQ(Bag(103), 5);
  EXPECT_EQ(Bag(201), 1) << "the recipe stays";
  window->Combine();
  EXPECT_EQ(window->Wnd_UseItem->Title->text, "Fail");
  EXPECT_EQ(window->Wnd_UseItem->Content->text, "Miss items");
  EXPECT_EQ(Bag(103), 5);
}

// Ingredients are written here as a name, an x and a quantity, parted by commas. The screws come
// first and are sufficient, so a version that took them while reading along would leave fewer than
// 2 when the battery turns out to be missing.
TEST_F(CraftingTest, NameBasedCraftingChecksEveryIngredientFirst) {
  UseTables(R"([{"Item_Id": 101, "Type": "material", "EN_Name": "Screws", "Formula": "none"},
    {"Item_Id": 102, "Type": "material", "EN_Name": "Battery", "Formula": "none"},
    {"Item_Id": 103, "Type": "material", "EN_Name": "Wire", "Formula": "none"}])", "", "");
  SetBag(101, 2);
  BackPackUIManager* window = Open(Kind::OutShop);
  EXPECT_FALSE(window->PlayerCombineItem("Screwsx2,Batteryx1", "Wire", 1));
  EXPECT_EQ(Bag(101), 2);
  SetBag(102, 1);
  EXPECT_TRUE(window->PlayerCombineItem("Screwsx2,Batteryx1", "Wire", 1));
  EXPECT_EQ(Bag(101), -1);
  EXPECT_EQ(Bag(103), 1);
}

}  // namespace
}  // namespace game::testing

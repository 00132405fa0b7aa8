// A mission book row from its real template, with the real tables: what each page shows, paying
// a finished reward once by a click (gold, or an item by the game's item rule), and the pictures.
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "missions_fixture.h"
#include "story/missions/sys_mission_item.h"
#include "ui/tip_layer.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// Checks a SysMissionItem row from the outside: a test puts a mission in the tables and its state
// in the save, makes a row from the template, calls InitMission with an id and a page, then reads
// the widgets and the player's goods. Tables and save must be set before InitMission, since the
// row takes what it shows from them. Payment is tried by a click on the button and by a direct
// ReceiveAward call. The counters goldEvents and guides run on through a whole test, so loops over
// cases compare them with a running total.
struct Counter : EventOwner {
  int n = 0;
  void Hit() { ++n; }
};

class SysMissionItemTest : public MissionsTest {
 protected:
  void SetUp() override {
    MissionsTest::SetUp();
    // A fatal assertion ends just the function it stands in, so a failed base SetUp still returns
    // here; without this check the lines below would work on a fixture that was not fully made.
    if (HasFatalFailure()) return;
    book = &MakeBook();
    EventService::Instance().GetEvent<UIGoldEvent>().Subscribe(&goldEvents, &Counter::Hit);
  }

  // Null when the template or its component is missing: EXPECT notes the failure but goes on, so
  // callers assert the result before using it. The row's guideAction is replaced by a counter,
  // which shows whether it ran and how often.
  SysMissionItem* MakeRow() {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate("ui/sysMissionItem", book);
    EXPECT_NE(o, nullptr);
    auto* row = o ? o->GetComponent<SysMissionItem>() : nullptr;
    if (row) row->guideAction = [this] { ++guides; };
    return row;
  }
  /// The real tables with `mission` added in place of any record of its id.
  void UseMission(const MissionAttribute& mission) {
    ConfigTables tables = ConfigManager::Instance()->tables();
    // The old record goes first, or the table would hold two with one id and a lookup could still
    // find the unchanged one. The edit is made in a copy, which ReplaceTables then swaps in whole.
    std::erase_if(tables.SysMissionConfs, [&](const MissionAttribute& m) { return m.MissionId == mission.MissionId; });
    tables.SysMissionConfs.push_back(mission);
    ConfigManager::Instance()->ReplaceTables(std::move(tables));
  }
  // skip passes over that many matches. The kind is tested first, so other kinds do not use it up:
  // with skip 1 the first match compares 1 and leaves 0, and the second compares 0 and is
  // returned. When nothing is found the test is marked failed and an empty Item comes back.
  Item FirstItemOfKind(const std::string& kind, int skip = 0) {
    for (const Item& item : ConfigManager::Instance()->tables().Items)
      if (item.Type == kind && skip-- == 0) return item;
    ADD_FAILURE() << "no " << kind << " in the item table";
    return {};
  }
  // Gives -1 when there is no bag or no entry for the id, which keeps that apart from an entry
  // whose count is 0.
  int Bag(int id) {
    const PlayerBagItemSave* e = save().playerBag ? save().playerBag->Find(std::to_string(id)) : nullptr;
    return e ? e->Qty.Get() : -1;
  }
  bool Received(int id) { return MemeryManager::Instance().GetSysMission(id)->received; }

  static eng::ui::Button& ButtonOf(SysMissionItem& row) { return *row.awardBtn->GetComponent<eng::ui::Button>(); }
  static eng::Color Tint(SysMissionItem& row) { return row.awardBtn->GetComponent<eng::ui::Image>()->color; }
  /// Every part of the tint at or above 1: drawn white.
  static bool ShowsWhite(eng::Color c) { return c.r >= 1 && c.g >= 1 && c.b >= 1 && c.a == 1; }
  // Finds the coin by position, as the first child of the award text, so the order of children in
  // the template matters. activeSelf tells the coin's own switch, not whether its parent is shown.
  static bool CoinShown(SysMissionItem& row) { return row.awardText->gameObject().children().front()->activeSelf(); }

  eng::GameObject* book = nullptr;
  Counter goldEvents;
  int guides = 0;
};

TEST_F(SysMissionItemTest, AFinishedGoldRewardWaitsOnAGreenButtonAndAClickPaysItOnce) {
  eng::Preferences::SetString("curLan", "en");
  const MissionAttribute conf = TableMission(1);
  // The sums below rest on this table value: 1000 + 200 = 1200, and the button text "200".
  ASSERT_EQ(conf.CoinNum, 200);
  player().Gold.Set(1000);
  SaveMission(conf.MissionId, 1);
  SysMissionItem* row = MakeRow();
  ASSERT_NE(row, nullptr);
  // A wrong scale on purpose, so the check for 1 below proves that the row resets it.
  row->gameObject().transform().SetLocalScale(0.5f);
  row->InitMission(conf.MissionId, 1);
  Step();

  EXPECT_EQ(row->transform().localScale(), eng::Vec3(1));
  EXPECT_EQ(row->smId, conf.MissionId);
  EXPECT_EQ(row->title->text, conf.EN_Name);
  EXPECT_EQ(row->content->text, conf.EN_Desc);
  EXPECT_TRUE(row->awardBtn->activeSelf());
  EXPECT_EQ(row->awardText->text, "200");
  EXPECT_TRUE(row->awardText->gameObject().activeSelf());
  EXPECT_TRUE(CoinShown(*row));
  EXPECT_FALSE(row->awardItemIcon->gameObject().activeSelf());
  EXPECT_TRUE(ButtonOf(*row).interactable);
  EXPECT_EQ(Tint(*row), eng::Color(0, 1, 0, 1));

  ClickAt(*row->awardBtn);
  EXPECT_EQ(player().Gold.Get(), 1200);
  EXPECT_EQ(goldEvents.n, 1);
  EXPECT_EQ(guides, 1);
  EXPECT_TRUE(Received(conf.MissionId));
  EXPECT_FALSE(ButtonOf(*row).interactable);
  EXPECT_TRUE(ShowsWhite(Tint(*row)));
  EXPECT_EQ(row->awardText->text, "Received");
  EXPECT_FALSE(CoinShown(*row));
  EXPECT_FALSE(row->awardItemIcon->gameObject().activeSelf());

  // Neither a second click nor a call from code pays again.
  ClickAt(*row->awardBtn);
  // The direct call does not pass through the button, so it shows that ReceiveAward itself refuses
  // a paid mission, whatever state the button is in.
  row->ReceiveAward();
  EXPECT_EQ(player().Gold.Get(), 1200);
  EXPECT_EQ(goldEvents.n, 1);
  EXPECT_EQ(guides, 1);
  EXPECT_EQ(NewErrors(), 0);
}

TEST_F(SysMissionItemTest, AFinishedItemRewardGoesThroughTheItemRuleAndNothingElse) {
  eng::Preferences::SetString("curLan", "en");
  const Item medicine = FirstItemOfKind("medicine");
  const Item other = FirstItemOfKind("medicine", 1);
  MissionAttribute mission = TableMission(2);
  // Gold takes precedence over an item, so coins left in the record would hide the item reward.
  mission.CoinNum = 0;
  mission.AwardId = medicine.Item_Id;
  mission.AwardNum = 3;
  UseMission(mission);
  struct Case {
    const char* what;
    std::optional<Item> current;
    int expectedCurrent;
  };
  const Case cases[] = {{"without a current medicine it becomes the current one", std::nullopt, medicine.Item_Id},
                        {"a current medicine stays", other, other.Item_Id}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new empty bag for each case; otherwise the second would start with the first one's 3 and
    // the count expected below would not hold.
    save().playerBag.emplace();
    save().curMedicine = c.current;
    player().Gold.Set(50);
    player().diamond = 4;
    const int boxes = save().pickupBoxNum;
    SaveMission(mission.MissionId, 1);
    SysMissionItem* row = MakeRow();
    ASSERT_NE(row, nullptr);
    row->InitMission(mission.MissionId, 1);
    Step();
    EXPECT_FALSE(row->awardText->gameObject().activeSelf());
    ASSERT_TRUE(row->awardItemIcon->gameObject().activeSelf());
    // The row builds this path from the item's Icon, as the picture test shows, so the check also
    // ties the real record's Icon to its id.
    EXPECT_EQ(row->awardItemIcon->sprite.path, "Images/Prop/" + std::to_string(medicine.Item_Id));
    EXPECT_TRUE(eng::Pictures::Exists(row->awardItemIcon->sprite.path));
    EXPECT_EQ(row->awardItemText->text, "X3");

    ClickAt(*row->awardBtn);
    EXPECT_EQ(Bag(medicine.Item_Id), 3);
    ASSERT_TRUE(save().curMedicine);
    EXPECT_EQ(save().curMedicine->Item_Id, c.expectedCurrent);
    EXPECT_TRUE(Received(mission.MissionId));
    EXPECT_EQ(player().Gold.Get(), 50);
    EXPECT_EQ(player().diamond, 4);
    EXPECT_EQ(goldEvents.n, 0);
    EXPECT_EQ(save().pickupBoxNum, boxes) << "no opened box";
    EXPECT_TRUE(world->FindObjectsOfType<TipLayer>().empty()) << "no pop-up";
    EXPECT_FALSE(row->awardItemIcon->gameObject().activeSelf());
    EXPECT_EQ(row->awardText->text, "Received");
    world->Destroy(&row->gameObject());
    Step();
  }
  EXPECT_EQ(NewErrors(), 0);
}

TEST_F(SysMissionItemTest, ARowThatOwesNothingNeverPays) {
  eng::Preferences::SetString("curLan", "en");
  const MissionAttribute gold = TableMission(1);
  const MissionAttribute item = TableMission(2);
  ASSERT_GE(item.AwardId, 1);
  // status is what the save says and page is what InitMission is told. The third case makes them
  // disagree, 0 against 1, to show that payment follows the save and not the page.
  struct Case {
    const char* what;
    int id, status;
    bool received;
    int page;
  };
  const Case cases[] = {
      {"a gold mission under way", gold.MissionId, 0, false, 0},
      {"an item mission under way", item.MissionId, 0, false, 0},
      {"on the finished page while the save has it under way", gold.MissionId, 0, false, 1},
      {"finished and already paid", gold.MissionId, 1, true, 1},
      {"an item finished and already paid", item.MissionId, 1, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With a bag in place, the -1 expected below means that no item was added, rather than that
    // there was no bag to look in.
    save().playerBag.emplace();
    player().Gold.Set(10);
    SaveMission(c.id, c.status, c.received);
    SysMissionItem* row = MakeRow();
    ASSERT_NE(row, nullptr);
    row->InitMission(c.id, c.page);
    Step();
    if (c.page == 0) {
      EXPECT_FALSE(ButtonOf(*row).interactable);
      EXPECT_TRUE(ShowsWhite(Tint(*row)));
    }
    if (c.received) {
      EXPECT_FALSE(ButtonOf(*row).interactable);
      EXPECT_EQ(row->awardText->text, "Received");
      EXPECT_FALSE(CoinShown(*row));
      EXPECT_FALSE(row->awardItemIcon->gameObject().activeSelf());
    }
    ClickAt(*row->awardBtn);
    row->ReceiveAward();
    EXPECT_EQ(player().Gold.Get(), 10);
    EXPECT_EQ(Bag(item.AwardId), -1);
    EXPECT_EQ(goldEvents.n, 0);
    EXPECT_EQ(guides, 0);
    // A refused claim must not set the flag either, or a mission still under way would count as
    // paid before it is finished.
    EXPECT_EQ(Received(c.id), c.received);
    world->Destroy(&row->gameObject());
    Step();
  }
}

TEST_F(SysMissionItemTest, TheRewardShownIsGoldElseTheItemElseNothing) {
  eng::Preferences::SetString("curLan", "en");
  const Item bomb = FirstItemOfKind("bomb");
  struct Case {
    const char* what;
    int coins, awardId, awardNum;
    bool gold, item;
  };
  const Case cases[] = {
      {"gold wins over an item", 40, bomb.Item_Id, 2, true, false},
      {"an item", 0, bomb.Item_Id, 2, false, true},
      {"nothing", 0, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MissionAttribute mission = TableMission(6);
    mission.CoinNum = c.coins;
    mission.AwardId = c.awardId;
    mission.AwardNum = c.awardNum;
    UseMission(mission);
    SaveMission(mission.MissionId, 0);
    SysMissionItem* row = MakeRow();
    ASSERT_NE(row, nullptr);
    row->InitMission(mission.MissionId, 0);
    // Read without running a frame, so the choice between gold, item and nothing has to be made
    // inside InitMission.
    EXPECT_EQ(row->awardText->gameObject().activeSelf(), c.gold);
    EXPECT_EQ(row->awardItemIcon->gameObject().activeSelf(), c.item);
    if (c.gold) {
      EXPECT_EQ(row->awardText->text, std::to_string(c.coins));
    }
    if (c.item) {
      EXPECT_EQ(row->awardItemText->text, "X" + std::to_string(c.awardNum));
    }
    world->Destroy(&row->gameObject());
    Step();
  }
}

TEST_F(SysMissionItemTest, TextsFollowTheLanguageAndAnotherKeepsTheTemplates) {
  const MissionAttribute conf = TableMission(3);
  // This row is not given to InitMission, so its texts stay as the template has them and serve as
  // the expected ones for "fr".
  SysMissionItem* probe = MakeRow();
  ASSERT_NE(probe, nullptr);
  const std::string templateTitle = probe->title->text, templateText = probe->awardText->text;
  struct Case {
    const char* language;
    std::string name, description, received;
  };
  // "EN" in capitals must work like "en". For "fr" even the received word is absent: the award
  // text keeps the template's, although the mission is saved as received.
  const Case cases[] = {
      {"cn", conf.CN_Name, conf.CN_Desc, "已领取"},
      {"EN", conf.EN_Name, conf.EN_Desc, "Received"},
      {"tw", conf.TW_Name, conf.TW_Desc, "已領取"},
      {"fr", templateTitle, probe->content->text, templateText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    eng::Preferences::SetString("curLan", c.language);
    SaveMission(conf.MissionId, 1, true);
    SysMissionItem* row = MakeRow();
    ASSERT_NE(row, nullptr);
    row->InitMission(conf.MissionId, 1);
    EXPECT_EQ(row->title->text, c.name);
    EXPECT_EQ(row->content->text, c.description);
    EXPECT_EQ(row->awardText->text, c.received);
    EXPECT_TRUE(row->awardText->gameObject().activeSelf());
  }
}

TEST_F(SysMissionItemTest, PicturesComeFromTheirFoldersAndNeverFromOutside) {
  const Item gun = FirstItemOfKind("gun");
  struct Case {
    const char* what;
    std::string iconName;  ///< The mission's.
    std::string itemIcon;  ///< The reward item's.
    std::string mission, item;
    bool refused;
  };
  // The file ending is dropped and the folder put in front: "mission_3.png" gives
  // Images/Mission/mission_3. The word none differs by field: for a mission, "none" gives no
  // picture but "none.png" gives the test weapon, while for an item both give the test weapon.
  const Case cases[] = {
      {"a file name", "mission_3.png", "21.png", "Images/Mission/mission_3", "Images/Prop/21", false},
      {"a name without the file kind", "mission_3", "15", "Images/Mission/mission_3", "Images/Prop/15", false},
      {"no mission icon", "", "21.png", "", "Images/Prop/21", false},
      {"the word none", "none", "none", "", "Images/Weapon/test", false},
      {"none as a file", "none.png", "none.png", "Images/Weapon/test", "Images/Weapon/test", false},
      {"up and out", "../../config/items", "../UI/coin.png", "", "", true},
      {"an absolute path", "/etc/passwd", "/tmp/x.png", "", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConfigTables tables = ConfigManager::Instance()->tables();
    for (Item& item : tables.Items)
      if (item.Item_Id == gun.Item_Id) item.Icon = c.itemIcon;
    MissionAttribute mission = TableMission(4);
    mission.IconName = c.iconName;
    mission.CoinNum = 0;
    mission.AwardId = gun.Item_Id;
    std::erase_if(tables.SysMissionConfs, [&](const MissionAttribute& m) { return m.MissionId == mission.MissionId; });
    tables.SysMissionConfs.push_back(mission);
    ConfigManager::Instance()->ReplaceTables(std::move(tables));
    SaveMission(mission.MissionId, 0);
    SysMissionItem* row = MakeRow();
    ASSERT_NE(row, nullptr);
    // Taken after the row is made, so errors from instantiating it are left out. InitMission and
    // the two Search calls below all fall inside the count.
    const int errors = eng::log::ErrorCount();
    row->InitMission(mission.MissionId, 0);
    EXPECT_EQ(row->SearchSubImg().path, c.mission);
    EXPECT_EQ(row->SearchItemIcon().path, c.item);
    EXPECT_EQ(row->missionImg->sprite.path, c.mission);
    EXPECT_EQ(row->missionImg->enabled(), !c.mission.empty()) << "no picture, no white box";
    EXPECT_EQ(row->awardItemIcon->sprite.path, c.item);
    EXPECT_EQ(eng::log::ErrorCount() > errors, c.refused) << "a refused name is logged";
    world->Destroy(&row->gameObject());
    Step();
  }
}

}  // namespace
}  // namespace game::testing

// The letter-boxed trade talk from its real template: choice labels, the bargain and the decision,
// the exchange markup, the finish and a second showing from the first line.
#include "missions_fixture.h"

#include "engine/ui/text.h"
#include "services/language_helper.h"
#include "story/trade/dialog_receiver.h"

namespace game::testing {
namespace {

// Drives a DialogReceiver taken from its content template and reads back what it shows. SetUp
// leaves it in `talk` with the language set to English. A test gives it lines through Talks or
// SetDialog, calls Show, and must then step frames with UntilChoice or Run before the boxes and
// texts can be checked. The markup test calls TranslateExchange directly, without a showing.
class TradeTest : public MissionsTest {
 protected:
  void SetUp() override {
    MissionsTest::SetUp();
    // A failed ASSERT in the base SetUp just returns from that function, so without this check the
    // next lines would use a world that may not exist.
    if (HasFatalFailure()) return;
    eng::Preferences::SetString("curLan", "en");
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate("story/TradeTalk");
    ASSERT_NE(o, nullptr);
    talk = o->GetComponent<DialogReceiver>();
    Step();
  }
  /// Runs until the choice buttons show (or `seconds` pass).
  bool UntilChoice(double seconds = 10) {
    // The box is checked before each step, so one already open costs no frame.
    for (int i = 0; i < Frames(seconds); ++i) {
      if (talk->ButtonBox->activeSelf()) return true;
      Step();
    }
    return false;
  }
  DialogReceiver* talk = nullptr;
};

TEST_F(TradeTest, AChoiceLineFillsOnlyAsManyButtonsAsItHasLabels) {
  // A marker text: a two-label line must leave the third button's label as it was.
  talk->Button3_Text->SetText("untouched");
  talk->Talks = {"[c]:Yes|No"};
  talk->Show();
  ASSERT_TRUE(UntilChoice());
  EXPECT_EQ(talk->Button1_Text->text, "Yes");
  EXPECT_EQ(talk->Button2_Text->text, "No");
  EXPECT_EQ(talk->Button3_Text->text, "untouched");
}

TEST_F(TradeTest, ABargainOfTenShowsEightInTheLineAndTheDecisionAndNothingIsTraded) {
  talk->SetDialog({}, {}, "Trade_Text/trade_survivor_en");
  talk->Show();
  ASSERT_TRUE(UntilChoice());
  EXPECT_EQ(talk->Player_Item.Qty, 10);
  EXPECT_EQ(talk->Survivor_Item.Name, "wood");
  talk->Button_Talk();
  EXPECT_NE(talk->Talks[talk->TalkLineId].find("(rockX8)"), std::string::npos) << talk->Talks[talk->TalkLineId];
  Run(8);
  ASSERT_TRUE(talk->DecisionBox->activeSelf());
  EXPECT_EQ(talk->Text_Exchange_Info->text, "rockX8 换 woodX5");
  EXPECT_FALSE(talk->TryExchange());
}

TEST_F(TradeTest, TheMarkupNamesBothSidesAndKeepsItsBrackets) {
  ConfigTables tables = ConfigManager::Instance()->tables();
  tables.gameSetting.DefaultLanguage = "CN";  // Exactly: the shipped "cn" keeps the names.
  ConfigManager::Instance()->ReplaceTables(std::move(tables));
  // The `s` entry also fills Survivor_Item and the `b` entry Player_Item, which the next checks
  // read.
  EXPECT_EQ(talk->TranslateExchange("I have [s,wood,5] for [b,rock,10]; [odd] stays."),
            "I have [木头x5] for [石头x10]; [odd] stays.");
  EXPECT_EQ(talk->Survivor_Item.Qty, 5);
  EXPECT_EQ(talk->Player_Item.Name, "rock");
}

TEST_F(TradeTest, AfterTheLastLineItFinishesAndAShowStartsAgainFromTheFirst) {
  talk->Talks = {"[A]:one", "[B]:two"};
  talk->Show();
  Run(6);
  EXPECT_TRUE(talk->finished());
  // The line index is back at 0 before the second Show.
  EXPECT_EQ(talk->TalkLineId, 0);
  EXPECT_FALSE(talk->BlackBar_Top->activeSelf());
  talk->Show();
  Run(0.6 + 0.1);
  EXPECT_EQ(talk->Text_Name->text, "[A]");
}

}  // namespace
}  // namespace game::testing

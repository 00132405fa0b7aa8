// The factory owner's answer game on its shipped template: the offer, its decline and return, the
// creatures each counting question lays out against the table's right answers, the clock, the
// gold and the hurt, the closing line, and a layout with too few slots.
#include "puzzle_fixture.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "player/base_player.h"
#include "puzzles/quiz/answer_game.h"
#include "puzzles/quiz/typed_text.h"
#include "services/config_manager.h"
#include "services/memery_manager.h"
#include "services/records/new_game.h"

#include <map>

namespace game::testing {
namespace {

class AnswerGameTest : public PuzzleWorld {
 protected:
  void SetUp() override {
    PuzzleWorld::SetUp();
    if (HasFatalFailure()) return;
    Data() = NewGameData(ConfigManager::Instance()->tables());
    eng::Preferences::SetString("curLan", "en");
    game = Make("puzzles/answerGame", {600, 0});
    ASSERT_TRUE(game);
    trigger = game->GetComponent<AnswerGameTrigger>();
    prompt = game->FindChild("prompt")->GetComponent<AnswerTriggerPanel>();
    panelObject = game->FindChild("gamePanel");
    hero = heroObject->GetComponent<BasePlayer>();
    Frames(2, "");
  }
  void Enter() {
    game->transform().SetPosition(eng::Vec3(heroObject->transform().position().x, 0, 0));
    Frames(2, "");
  }
  void Leave() {
    game->transform().SetPosition(eng::Vec3(600, 0, 0));
    Frames(2, "");
  }
  bool Paused() const { return player->paused; }
  bool Offered() const { return prompt->gameObject().activeSelf(); }
  AnswerGamePanel* Accept() {
    Enter();
    EXPECT_TRUE(Offered());
    prompt->ChooseAnswer(1);
    Frames(1, "");
    return panelObject ? panelObject->GetComponent<AnswerGamePanel>() : nullptr;
  }
  std::string Question(AnswerGamePanel& p) { return p.questionText->text; }
  static bool Shown(const eng::Ref<eng::ui::Button>& b) { return b && b->gameObject().activeSelf(); }
  /// The creatures standing in the slots, by template name.
  std::map<std::string, int> Creatures(AnswerGamePanel& p) {
    std::map<std::string, int> out;
    for (auto& slot : p.picPosArr)
      for (int i = 0; i < slot->transform().childCount(); ++i) {
        std::string name = slot->transform().GetChild(i)->gameObject().name();
        out[name.substr(0, name.find('('))]++;
      }
    return out;
  }
  float Hp() const { return hero->curHp; }

  eng::GameObject* game = nullptr;
  eng::GameObject* panelObject = nullptr;
  AnswerGameTrigger* trigger = nullptr;
  AnswerTriggerPanel* prompt = nullptr;
  BasePlayer* hero = nullptr;
};

TEST_F(AnswerGameTest, ADeclinedOfferComesBackAfterLeavingAndAnAcceptedOneNever) {
  for (int declined : {2, 3}) {
    Enter();
    ASSERT_TRUE(Offered()) << "declined with " << declined;
    EXPECT_TRUE(Paused());
    EXPECT_NE(prompt->textWord->text.find("a little game"), std::string::npos) << "the English story";
    prompt->ChooseAnswer(declined);
    Frames(1, "");
    EXPECT_FALSE(Offered());
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(Data().answerGame);
    Enter();  // still inside: no second offer
    EXPECT_FALSE(Offered());
    Leave();
  }
  prompt->ChooseAnswer(7);  // no such choice: nothing
  EXPECT_FALSE(panelObject->activeSelf());
  ASSERT_TRUE(Accept());
  EXPECT_TRUE(Data().answerGame);
  EXPECT_TRUE(panelObject->activeSelf());
  EXPECT_FALSE(Offered());
  EXPECT_TRUE(Paused()) << "the game stays paused for the quiz";
  Leave();
  Enter();
  EXPECT_FALSE(Offered()) << "accepted: never offered again";
}

TEST_F(AnswerGameTest, TheCountingQuestionsLayOutWhatTheirRightAnswersCount) {
  const auto& table = ConfigManager::Instance()->tables().answerGameItems;
  ASSERT_EQ(table.size(), 8u);
  eng::Ref<AnswerGamePanel> panel(Accept());
  ASSERT_TRUE(panel);
  // What each question counts, in the creatures' template names; every question shows six.
  const std::vector<std::vector<std::string>> counted = {
      {"qingWa"}, {"lanFeiChong"}, {"she"}, {"laoShu"}, {"lanFeiChong", "hongFeiChong"}};
  const std::vector<int> fixed = {3, 2, 2, 5, 4};
  for (size_t q = 0; q < counted.size(); ++q) {
    ASSERT_EQ(panel->qaNum, static_cast<int>(q + 1));
    std::map<std::string, int> seen = Creatures(*panel);
    int all = 0, asked = 0;
    for (auto& [name, n] : seen) all += n;
    for (const std::string& name : counted[q]) asked += seen[name];
    EXPECT_EQ(all, 6) << "question " << q + 1;
    EXPECT_EQ(asked, fixed[q]) << "question " << q + 1;
    if (q == 2) {
      EXPECT_EQ(seen["qingWa"], 1);
      EXPECT_EQ(seen["laoShu"], 2);
      EXPECT_EQ(seen["lanFeiChong"] + seen["hongFeiChong"], 1);
    }
    const AnswerGameItem& item = panel->CurrentItem();
    ASSERT_EQ(item.right.size(), 1u);
    const size_t right = static_cast<size_t>(item.right[0] - 'A');
    ASSERT_LT(right, item.answers_en.size());
    EXPECT_EQ(item.answers_en[right], std::to_string(fixed[q])) << "the table's right answer counts them";
    EXPECT_TRUE(Shown(panel->btnAnserF)) << "six answers, six buttons";
    const int gold = Gold();
    panel->ChooseAnswer(item.right);
    EXPECT_EQ(Gold(), gold + 50);
    EXPECT_TRUE(panel->coinTip->activeInHierarchy());
    EXPECT_EQ(panel->coinText->text, "50");
    Seconds(2.05);
  }
  EXPECT_TRUE(Creatures(*panel).empty()) << "question 6 shows none";
  EXPECT_FALSE(Shown(panel->btnAnserD)) << "three answers: D to F hidden";
  EXPECT_TRUE(Shown(panel->btnAnserC));
}

TEST_F(AnswerGameTest, TheClockHurtsWrongAnswersAndTimeOutsButNotTheTasteQuestion) {
  eng::Ref<AnswerGamePanel> panel(Accept());
  ASSERT_TRUE(panel);
  hero->curHp = 500;  // six hurts of 20 leave him standing
  const float hp = Hp();
  // An answer 6.5 s in is graded alone; the next question comes 2 s later.
  Seconds(6.5);
  panel->ChooseAnswer(panel->CurrentItem().right);
  Seconds(1.95);
  EXPECT_EQ(panel->qaNum, 1);
  Seconds(0.1);
  EXPECT_EQ(panel->qaNum, 2);
  EXPECT_FLOAT_EQ(Hp(), hp);
  // A wrong answer: the wrong line, no gold, 20 health.
  int gold = Gold();
  panel->ChooseAnswer(panel->CurrentItem().right == "A" ? "B" : "A");
  EXPECT_TRUE(panel->woringTip->activeInHierarchy());
  EXPECT_FALSE(panel->coinTip->activeInHierarchy());
  EXPECT_EQ(Gold(), gold);
  EXPECT_FLOAT_EQ(Hp(), hp - AnswerGamePanel::kHurt);
  Seconds(2.05);
  // Questions 3 to 7 unanswered: each times out after 7 s with no tip, then 1 s to the next.
  for (int q = 3; q <= 7; ++q) {
    ASSERT_EQ(panel->qaNum, q);
    Seconds(7.05);
    EXPECT_FALSE(panel->overTip->activeInHierarchy()) << "no tip for a time-out";
    Seconds(1);
  }
  EXPECT_FLOAT_EQ(Hp(), hp - 6 * AnswerGamePanel::kHurt);
  EXPECT_EQ(Gold(), gold);
  ASSERT_EQ(panel->qaNum, 8);
  Seconds(30);
  EXPECT_EQ(panel->qaNum, 8) << "the taste question waits";
  EXPECT_FLOAT_EQ(Hp(), hp - 6 * AnswerGamePanel::kHurt);
  panel->ChooseAnswer("C");
  EXPECT_EQ(Gold(), gold + 20);
  Seconds(2.05);
  EXPECT_EQ(Question(*panel), "Why do you have to say it?!");
  EXPECT_TRUE(Paused());
  Seconds(1.05);
  EXPECT_FALSE(panel);
  EXPECT_FALSE(Paused());
}

TEST_F(AnswerGameTest, AnyTasteAnswerPaysAndALayoutWithTooFewSlotsIsRefused) {
  // The closing line for "A", in Traditional Chinese.
  eng::Preferences::SetString("curLan", "tw");
  eng::Ref<AnswerGamePanel> panel(Accept());
  ASSERT_TRUE(panel);
  for (int q = 1; q < 8; ++q) {
    panel->ChooseAnswer(panel->CurrentItem().right);
    Seconds(2.05);
  }
  ASSERT_EQ(panel->CurrentItem().guessId, AnswerGamePanel::kTasteId);
  const int gold = Gold();
  panel->ChooseAnswer("A");
  EXPECT_EQ(Gold(), gold + 20);
  Seconds(2.05);
  EXPECT_EQ(Question(*panel), "你還是挺有眼光！");
  Seconds(1.05);
  EXPECT_FALSE(panel);

  // Five slots cannot hold six creatures: the panel closes at once and the game goes on.
  eng::GameObject* other = Make("puzzles/answerGame", {900, 0});
  ASSERT_TRUE(other);
  eng::GameObject* layout = other->FindChild("gamePanel");
  auto* refused = layout->GetComponent<AnswerGamePanel>();
  refused->picPosArr.resize(5);
  eng::Ref<AnswerGamePanel> refusedRef(refused);
  manager->PauseGame();
  layout->SetActive(true);
  Frames(2, "");
  EXPECT_FALSE(refusedRef);
  EXPECT_FALSE(Paused());
  EXPECT_EQ(eng::log::ErrorCount(), 1);
}

}  // namespace
}  // namespace game::testing

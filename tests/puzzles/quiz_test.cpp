// The laboratory door's video phone and the doctor's quiz, on their shipped templates: the calls
// and answers that lead in, the quiz's order over a save, its end, and its awards.
#include "puzzle_fixture.h"

#include "mechanisms/exits/gear_lab_door.h"
#include "puzzles/quiz/gear_video_phone.h"
#include "puzzles/quiz/guess_panel.h"
#include "puzzles/quiz/typed_text.h"
#include "services/config_manager.h"
#include "services/memery_manager.h"
#include "services/records/new_game.h"

#include "engine/platform/preferences.h"

namespace game::testing {
namespace {

// Shared ground for the phone and the guessing panel: a new-game save, a language, an opened panel
// and a way to wait out typed text. A panel can vanish while a test runs, so the tests hold it by
// checked reference.
class QuizTest : public PuzzleWorld {
 protected:
  void SetUp() override {
    PuzzleWorld::SetUp();
    if (HasFatalFailure()) return;
    // Replaces the whole save, so that answered questions, gold and ammunition from an earlier
    // test cannot leak into this one.
    Data() = NewGameData(ConfigManager::Instance()->tables());
  }
  // The tests set this before they open a panel, so that its first text is already in the chosen
  // language.
  void Language(const char* lan) { eng::Preferences::SetString("curLan", lan); }
  template <class Panel>
  Panel* Open(const char* path) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(path);
    EXPECT_NE(o, nullptr) << path;
    if (!o) return nullptr;
    o->SetActive(true);
    Seconds(1.2);  // the pop-in
    return o->GetComponent<Panel>();
  }
  /// Steps until the panel's typing ends (at most a minute of game time).
  template <class Panel>
  void UntilTyped(eng::Ref<Panel> panel) {
    // The reference is tested on every turn, since a panel may be destroyed while stepping; one
    // that is gone counts as finished. 3600 frames are 60 seconds.
    for (int i = 0; i < 3600 && panel && panel->IsTyping(); ++i) Frames(1, "");
    // A failed ASSERT in a helper returns from the helper alone; the calling test goes on to its
    // next line.
    ASSERT_TRUE(!panel || !panel->IsTyping()) << "still typing after a minute";
  }
  // Asks for the state in the hierarchy, so a button that is active itself but sits under a hidden
  // parent counts as not shown.
  static bool Shown(const eng::Ref<eng::ui::Button>& b) { return b && b->gameObject().activeInHierarchy(); }
  // A missing text gives a marker instead of a crash, and the comparison then fails with a
  // readable message.
  static std::string Shown(const eng::Ref<eng::ui::Text>& t) { return t ? t->text : std::string("<none>"); }
};

class VideoPhoneTest : public QuizTest {
 protected:
  void SetUp() override {
    QuizTest::SetUp();
    if (HasFatalFailure()) return;
    door.Reset(Make("mechanisms/labDoor", {200, 0})->GetComponent<GearLabDoor>());
    // The id has to be set first, as the next line fetches the current mission through it. Status
    // 0 is the starting point from which the tests read a change to 1 as the hero let in.
    Data().curMissionId = GearLabDoor::kQuizMission;
    MainMission& m = MemeryManager::Instance().GetCurMainMission();
    m.missionStatus = 0;
    MemeryManager::Instance().UpdateMainMissionStatus(m);
  }
  /// A call: the ring, then the welcome or the question typed out.
  void Call(GearVideoPhone& phone) {
    ASSERT_TRUE(phone.btnNextQa->IsInteractable()) << "the call button waits";
    phone.NextQa();
    // The ring has to be over before the wait for typing begins: while it sounds nothing is typed
    // yet, and UntilTyped would return at once. The extra 0.05 s is 3 frames.
    Seconds(phone.lingSound->clipLength() + 0.05);
    UntilTyped(eng::Ref<GearVideoPhone>(&phone));
  }
  int Status() { return MemeryManager::Instance().GetMainMission(GearLabDoor::kQuizMission).missionStatus; }
  eng::Ref<GearLabDoor> door;  ///< Gone with the scene once the door leads in.
};

TEST_F(VideoPhoneTest, ARightFirstAnswerRepliesThenTheDoorLeadsInAfterTwoSecondsAndTheScaleOut) {
  Language("cn");
  eng::Ref<GearVideoPhone> phone(Open<GearVideoPhone>("story/videoPhone"));
  ASSERT_TRUE(phone);
  EXPECT_FALSE(phone->showContiner->activeSelf()) << "idle: only the video background";
  Call(*phone);
  EXPECT_EQ(Shown(phone->questionText), "嗯？！还有人在这儿？不过想进来那先回答几个问题，丧尸可是不会说话的……");
  EXPECT_TRUE(Shown(phone->btnSubmit)) << "the welcome ends on the submit button";
  EXPECT_FALSE(Shown(phone->btnAnserA));

  phone->SubmitAnswer();  // no choice needed after the welcome
  UntilTyped(phone);
  // Question numbers start at 1 and the text lists at 0, so question 1 is compared with entry 0.
  EXPECT_EQ(phone->QuestionNum(), 1);
  EXPECT_EQ(Shown(phone->questionText), phone->confQuestions_cn[0]);
  ASSERT_TRUE(Shown(phone->btnAnserB));
  EXPECT_EQ(LabelOf(&phone->btnAnserB->gameObject())->text, phone->confAnswerB_cn[0]);

  phone->ChooseAnswerB();
  // The chosen button goes dead and the other stays live, so the choice can still be changed
  // before submitting.
  EXPECT_FALSE(phone->btnAnserB->IsInteractable());
  EXPECT_TRUE(phone->btnAnserA->IsInteractable());
  phone->SubmitAnswer();
  UntilTyped(phone);
  EXPECT_EQ(Shown(phone->questionText), phone->correctTexts_cn[0]);
  // The door's own hold is not played here. Without this line the check that the door is armed
  // again would pass on a door that was never opened.
  door->isOpened = true;  // as its hold left it
  // 1.9 s and then 0.2 s more bracket the two-second wait: the panel still stands at the first
  // sample, and the door has reacted by the second.
  Seconds(1.9);
  EXPECT_TRUE(phone) << "two seconds pass before the door opens";
  EXPECT_EQ(Status(), 0);
  Seconds(0.2);
  // The door may be destroyed with its scene later on, so it is tested before it is read, and the
  // last check asks the save instead.
  ASSERT_TRUE(door);
  EXPECT_FALSE(door->isOpened) << "the door is armed again as the panel scales out";
  Seconds(1.1);  // the scale-out
  EXPECT_FALSE(phone) << "the panel is gone";
  EXPECT_EQ(Status(), 1) << "the door took the hero in";
}

TEST_F(VideoPhoneTest, ThreeWrongAnswersDropTwoCallsAndStillOpenTheDoor) {
  Language("en");
  eng::Ref<GearVideoPhone> phone(Open<GearVideoPhone>("story/videoPhone"));
  ASSERT_TRUE(phone);
  Call(*phone);
  phone->SubmitAnswer();
  UntilTyped(phone);

  // The three wrong answers end in three ways: the first drops the call in silence, the second
  // types a line and then drops, and the third types a line and opens the door. That is why entry
  // 0 of the wrong lines is not seen here.
  phone->ChooseAnswerA();  // wrong (b): the call drops without a reply
  phone->SubmitAnswer();
  EXPECT_FALSE(phone->IsTyping());
  // The number moves on at the submit, before the flicker ends, so the next call asks question 2
  // and a dropped question is not repeated.
  EXPECT_EQ(phone->QuestionNum(), 2);
  EXPECT_FALSE(phone->btnNextQa->IsInteractable()) << "the dropped call flickers first";
  Seconds(2.1);
  EXPECT_TRUE(phone->btnNextQa->IsInteractable());
  EXPECT_FALSE(phone->showContiner->activeSelf());

  // A later call goes straight to its question; the welcome belongs to the first call.
  Call(*phone);
  EXPECT_EQ(Shown(phone->questionText), phone->confQuestions_en[1]);
  phone->ChooseAnswerA();  // wrong (c): the line after a wrong second answer, then the drop
  phone->SubmitAnswer();
  UntilTyped(phone);
  EXPECT_EQ(Shown(phone->questionText), phone->worngTexts_en[1]);
  EXPECT_EQ(phone->QuestionNum(), 3);
  Seconds(2.1);

  Call(*phone);
  EXPECT_EQ(Shown(phone->questionText), phone->confQuestions_en[2]);
  phone->ChooseAnswerB();  // wrong (a): the last reply, and the door opens all the same
  phone->SubmitAnswer();
  UntilTyped(phone);
  EXPECT_EQ(Shown(phone->questionText), phone->worngTexts_en[2]);
  // Covers the two-second wait after the reply and the scale-out of about a second.
  Seconds(3.2);
  EXPECT_FALSE(phone);
  EXPECT_EQ(Status(), 1);
}

TEST_F(VideoPhoneTest, TheEnglishWelcomeTypesItsClosingBlankBeforeTheSubmitButton) {
  Language("en");
  eng::Ref<GearVideoPhone> phone(Open<GearVideoPhone>("story/videoPhone"));
  ASSERT_TRUE(phone);
  // The steps of Call are written out because Call waits until the typing ends, and this test has
  // to stop one character earlier.
  phone->NextQa();
  Seconds(phone->lingSound->clipLength() + 0.05);
  const std::string visible = "En?? Is that someone out there? answer some questons, Zombies don't talk.";
  // Stops on the frame where the visible text is complete but its closing blank is not yet typed.
  // The limit keeps a text that never matches from looping for good; the ASSERT below then reports
  // it.
  for (int i = 0; i < 3600 && Shown(phone->questionText) != visible; ++i) Frames(1, "");
  ASSERT_EQ(Shown(phone->questionText), visible);
  EXPECT_FALSE(Shown(phone->btnSubmit)) << "the blank is still to come";
  Seconds(0.5);
  EXPECT_EQ(Shown(phone->questionText), visible + " ");
  EXPECT_TRUE(Shown(phone->btnSubmit));
}

// Reads the expected questions and awards from the same table the panel uses, so apart from the
// count of 36 and the wrong first choice the tests follow the table when its wording changes.
class GuessPanelTest : public QuizTest {
 protected:
  const std::vector<GuessItem>& Table() { return ConfigManager::Instance()->tables().guessItems; }
  void AnswerRight(GuessPanel& panel) {
    // The answer must be a single letter, as the switch looks at the first character alone and
    // would take anything but A, B or C for D.
    const std::string right = panel.CurrentQuestion().right;
    ASSERT_EQ(right.size(), 1u);
    switch (right[0]) {
      case 'A': panel.ChooseAnswerA(); break;
      case 'B': panel.ChooseAnswerB(); break;
      case 'C': panel.ChooseAnswerC(); break;
      default: panel.ChooseAnswerD(); break;
    }
    panel.SubmitAnswer();
  }
};

TEST_F(GuessPanelTest, AFreshSaveAsksTheFirstQuestionAndEveryAnsweredOneEndsTheQuiz) {
  Language("en");
  ASSERT_EQ(Table().size(), 36u);
  eng::Ref<GuessPanel> panel(Open<GuessPanel>("puzzles/GuessPanel"));
  ASSERT_TRUE(panel);
  EXPECT_EQ(Shown(panel->questionText), "Mental exercises");
  panel->NextQa();
  EXPECT_EQ(Shown(panel->questionText), Table()[0].content_en);
  EXPECT_TRUE(Shown(panel->btnAnserD));
  EXPECT_FALSE(Shown(panel->btnSubmit)) << "submit waits for a choice";

  // A wrong answer types "Answer wrong": 11 intervals of 0.5 s, then the next button.
  panel->ChooseAnswerA();  // the first question's answer is C
  panel->SubmitAnswer();
  // The text has 12 characters, so 11 gaps of 0.5 s make 5.5 s. The samples at 5.4 s and 5.6 s lie
  // on either side of it.
  Seconds(5.4);
  EXPECT_FALSE(Shown(panel->btnNextQa));
  Seconds(0.2);
  EXPECT_EQ(Shown(panel->questionText), "Answer wrong");
  EXPECT_TRUE(Shown(panel->btnNextQa));
  // A wrong answer still uses up its question: the position moves to 1 and the flag is set, while
  // the count of right answers stays 0.
  EXPECT_EQ(Data().guessNum, 1);
  EXPECT_TRUE((*Data().guessItems)[0].isAnswered);
  EXPECT_EQ(Data().guessQaNum, 0);

  // Jumps to the end by marking the whole list and moving the position past the last index, 35,
  // instead of answering the other questions.
  for (GuessItem& q : *Data().guessItems) q.isAnswered = true;
  Data().guessNum = 36;
  panel->NextQa();
  EXPECT_EQ(Shown(panel->questionText), "It is over");
  EXPECT_FALSE(panel->awardPanelTip->activeSelf());
  EXPECT_FALSE(panel->awardPanelShow->activeSelf());
  EXPECT_FALSE(QuizHasQuestions(Data(), Table()));
}

TEST_F(GuessPanelTest, AKeptSaveOfTwentyQuestionsGoesOnIntoTheNewOnes) {
  Language("cn");
  std::vector<GuessItem> kept(Table().begin(), Table().begin() + 20);
  for (GuessItem& q : kept) q.isAnswered = true;
  Data().guessItems = kept;
  Data().guessNum = 0;  // an older save: the first unanswered question is looked for
  // Nothing in the kept list is unanswered, so a true result can come only from comparing it with
  // the longer table.
  EXPECT_TRUE(QuizHasQuestions(Data(), Table()));
  eng::Ref<GuessPanel> panel(Open<GuessPanel>("puzzles/GuessPanel"));
  ASSERT_TRUE(panel);
  panel->NextQa();
  // The search starts at 0, passes the 20 answered entries and stops at index 20, the first
  // question that the kept list does not hold.
  EXPECT_EQ(Data().guessNum, 20);
  EXPECT_EQ(Shown(panel->questionText), Table()[20].content);
  EXPECT_EQ(Data().guessItems->size(), Table().size()) << "the saved list grew to the table";
  EXPECT_TRUE((*Data().guessItems)[19].isAnswered) << "its flags are kept";
}

TEST_F(GuessPanelTest, ARightAnswerGrantsItsAwardAndAmmunitionStopsAtTheGunsCapacity) {
  Language("tw");
  // The first question whose award is ammunition of the starting gun, which the player owns.
  const ConfigTables& tables = ConfigManager::Instance()->tables();
  int index = -1;
  for (size_t i = 0; i < Table().size() && index < 0; ++i)
    if (Table()[i].awardId == kStartGunId * kAmmoIdFactor) index = static_cast<int>(i);
  ASSERT_GE(index, 0) << "the table gives rounds of the starting gun somewhere";
  // With all earlier questions marked as answered, the first free one is the ammunition question,
  // whatever its place in the table.
  for (int i = 0; i < index; ++i) (*Data().guessItems)[static_cast<size_t>(i)].isAnswered = true;
  const int cap = tables.FindGun(kStartGunId).Bullet_Num.Get();
  const std::string ammo = std::to_string(kStartGunId * kAmmoIdFactor);
  // The bag starts full, so any round the award really added would show as a number above the
  // capacity.
  Data().playerBag->Find(ammo)->Qty.Set(cap);

  eng::Ref<GuessPanel> panel(Open<GuessPanel>("puzzles/GuessPanel"));
  ASSERT_TRUE(panel);
  EXPECT_EQ(Shown(panel->questionText), "智力答题") << "the title stays Simplified";
  panel->NextQa();
  EXPECT_EQ(Shown(panel->questionText), Table()[static_cast<size_t>(index)].content_tw);
  EXPECT_TRUE(panel->awardItemObjTip->activeSelf());
  AnswerRight(*panel);
  EXPECT_TRUE(Shown(panel->btnNextQa)) << "a right answer shows the next button at once";
  EXPECT_TRUE(panel->awardPanelShow->activeSelf());
  EXPECT_EQ(Data().playerBag->Find(ammo)->Qty.Get(), cap);
  // The rounds are counted in the bag and on the gun; both must agree and stop at the capacity.
  EXPECT_EQ(Data().playerGuns->Find(std::to_string(kStartGunId))->CurBulletNum.Get(), cap);
  EXPECT_EQ(Data().guessQaNum, 1);

  // A gold award adds to the gold.
  int coinQuestion = -1;
  // Looks for a question that pays gold and gives no item, so that a single award is shown and its
  // tip takes the middle place.
  for (size_t i = static_cast<size_t>(index) + 1; i < Table().size() && coinQuestion < 0; ++i)
    if (Table()[i].awardCoin > 0 && Table()[i].awardId <= 0) coinQuestion = static_cast<int>(i);
  ASSERT_GE(coinQuestion, 0);
  for (int i = index + 1; i < coinQuestion; ++i) (*Data().guessItems)[static_cast<size_t>(i)].isAnswered = true;
  // The position is moved along with the flags, so that both name the same next question.
  Data().guessNum = coinQuestion;
  // Read after the ammunition award and before the gold one, so the difference below is this
  // question's award alone.
  const int gold = Data().player->Gold.Get();
  panel->NextQa();
  EXPECT_FALSE(panel->awardItemObjTip->activeSelf());
  EXPECT_EQ(panel->awardCoinObjTip->transform().localPosition(), panel->tipPos) << "a lone award in the middle";
  AnswerRight(*panel);
  EXPECT_EQ(Data().player->Gold.Get(), gold + Table()[static_cast<size_t>(coinQuestion)].awardCoin);
  panel->ClosePanel();
  // One frame is enough here: closing this panel removes it without the wait that the phone's
  // scale-out needs.
  Frames(1, "");
  EXPECT_FALSE(panel);
}

}  // namespace
}  // namespace game::testing

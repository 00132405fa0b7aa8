// The doctor's quiz panel.
#include "puzzles/quiz/guess_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "puzzles/quiz/typed_text.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/lang_text.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "shop/shop_common.h"

namespace game {
namespace {

/// "X" and the count, on the entry's first child.
void SetCount(eng::Ref<eng::GameObject>& entry, int count) {
  // An entry the layout lacks is skipped, and so is one whose first child carries no text. A count
  // of 3 reads "X3".
  if (!entry) return;
  if (eng::ui::Text* t = LabelOf(entry.get())) t->SetText("X" + std::to_string(count));
}
// A missing object reads as the origin. That value only goes back to Place for the same object,
// which skips it when missing, so the zero moves nothing.
eng::Vec3 LocalOf(const eng::Ref<eng::GameObject>& o) { return o ? o->transform().localPosition() : eng::Vec3(0); }
void Place(eng::Ref<eng::GameObject>& o, eng::Vec3 at) {
  if (o) o->transform().SetLocalPosition(at);
}
const std::vector<GuessItem>& Table() { return ConfigManager::Instance()->tables().guessItems; }

}  // namespace

// Saved entry i stands for table entry i, because only the missing tail is copied: with 3 saved
// and 5 in the table, entries 3 and 4 are added. The table may therefore grow only at its end. A
// saved list longer than the table is left as it is. The reference points into `data`, so changes
// to it are changes to the save data.
std::vector<GuessItem>& SavedQuestions(MemeryData& data, const std::vector<GuessItem>& table) {
  if (!data.guessItems) data.guessItems.emplace();
  std::vector<GuessItem>& saved = *data.guessItems;
  for (size_t i = saved.size(); i < table.size(); ++i) saved.push_back(table[i]);
  return saved;
}

// Asking has a side effect: the saved list is created or topped up first. Saved entries beyond the
// table's end don't count as questions.
bool QuizHasQuestions(MemeryData& data, const std::vector<GuessItem>& table) {
  const std::vector<GuessItem>& saved = SavedQuestions(data, table);
  for (size_t i = 0; i < saved.size() && i < table.size(); ++i)
    if (!saved[i].isAnswered) return true;
  return false;
}

void GuessPanel::Describe(eng::Type<GuessPanel>& type) {
  type.Field("mainContiner", &GuessPanel::mainContiner)
      .Field("guessPic", &GuessPanel::guessPic)
      .Field("questionText", &GuessPanel::questionText)
      .Field("btnAnserA", &GuessPanel::btnAnserA)
      .Field("btnAnserB", &GuessPanel::btnAnserB)
      .Field("btnAnserC", &GuessPanel::btnAnserC)
      .Field("btnAnserD", &GuessPanel::btnAnserD)
      .Field("btnSubmit", &GuessPanel::btnSubmit)
      .Field("btnNextQa", &GuessPanel::btnNextQa)
      .Field("awardPanelTip", &GuessPanel::awardPanelTip)
      .Field("awardItemObjTip", &GuessPanel::awardItemObjTip)
      .Field("awardCoinObjTip", &GuessPanel::awardCoinObjTip)
      .Field("awardPanelShow", &GuessPanel::awardPanelShow)
      .Field("awardItemObjShow", &GuessPanel::awardItemObjShow)
      .Field("awardCoinObjShow", &GuessPanel::awardCoinObjShow)
      .Field("awardImgTip", &GuessPanel::awardImgTip)
      .Field("awardImgShow", &GuessPanel::awardImgShow)
      .Field("tipPos", &GuessPanel::tipPos)
      .Field("showPos", &GuessPanel::showPos)
      .Field("TypeingSpeed", &GuessPanel::TypeingSpeed)
      .Field("choosedAnswer", &GuessPanel::choosedAnswer)
      .Action("NextQa", &GuessPanel::NextQa)
      .Action("ChooseAnswerA", &GuessPanel::ChooseAnswerA)
      .Action("ChooseAnswerB", &GuessPanel::ChooseAnswerB)
      .Action("ChooseAnswerC", &GuessPanel::ChooseAnswerC)
      .Action("ChooseAnswerD", &GuessPanel::ChooseAnswerD)
      .Action("SubmitAnswer", &GuessPanel::SubmitAnswer)
      .Action("ClosePanel", &GuessPanel::ClosePanel);
}

// The order is the answer index used throughout: position 0 to 3 matches the question's answer
// list, the argument of Choose and the letters A to D. The pointers lead to the panel's own
// members, so callers can change the handles' buttons directly.
std::vector<eng::Ref<eng::ui::Button>*> GuessPanel::AnswerButtons() {
  return {&btnAnserA, &btnAnserB, &btnAnserC, &btnAnserD};
}

// Opens on the title and the next button alone. No question is loaded here; the first one comes
// when NextQa runs.
void GuessPanel::OnStart() {
  const GameLanguage lang = CurrentLanguage();
  language = lang == GameLanguage::English ? "en" : lang == GameLanguage::Traditional ? "tw"
                                                  : lang == GameLanguage::Chinese     ? "cn"
                                                                                      : "";
  // Taken before ShowQuestionAward first moves an entry, since a later question with both awards
  // must find the layout's places again.
  itemTipAt_ = LocalOf(awardItemObjTip);
  coinTipAt_ = LocalOf(awardCoinObjTip);
  itemShowAt_ = LocalOf(awardItemObjShow);
  coinShowAt_ = LocalOf(awardCoinObjShow);
  // The title is the Simplified one in Traditional Chinese too.
  if (questionText) questionText->SetText(language == "en" ? "Mental exercises" : language.empty() ? "" : "智力答题");
  eng::SetShown(awardPanelTip, false);
  eng::SetShown(awardPanelShow, false);
  eng::SetShown(btnNextQa, true);
  if (guessPic) guessPic->gameObject().SetActive(false);
  for (auto* b : AnswerButtons()) eng::SetShown(*b, false);
  eng::SetShown(btnSubmit, false);
  if (mainContiner) {
    mainContiner->transform().SetLocalScale(0);
    world().scheduler().Scale(*mainContiner, 1, kScaleSeconds).SetEase(eng::Ease::InOutElastic);
  }
}

// `guessNum` in the save data is the index of the question to ask. SubmitAnswer advances it, so
// this method only reads it, except when it is 0.
void GuessPanel::NextQa() {
  MemeryData& data = MemeryManager::Instance().memeryData;
  const std::vector<GuessItem>& table = Table();
  std::vector<GuessItem>& saved = SavedQuestions(data, table);
  int n = data.guessNum;
  // At 0 the answered flags are searched for the first open question: with entries 0 and 1
  // answered, the index becomes 2.
  if (n == 0)
    for (size_t i = 0; i < saved.size(); ++i)
      if (!saved[i].isAnswered) {
        n = static_cast<int>(i);
        // Written back because SubmitAnswer marks the entry at `guessNum`, which must be the
        // question shown here.
        data.guessNum = n;
        break;
      }
  eng::log::Info("guessNum = {}", n);
  // Over at the end of the table (or of a list that could not grow to it).
  if (n < 0 || n >= static_cast<int>(std::min(table.size(), saved.size()))) {
    // The index stays at the end, so a table that grows later carries on from there: after 10 of
    // 10 questions, a table of 12 asks entry 10 next.
    ShowOverQa();
    return;
  }
  // Copied from the table, not from the saved list: texts, answer and award are the table's
  // present ones, and the save supplies only position and answered flags.
  curGuess = table[static_cast<size_t>(n)];
  if (guessPic) {
    guessPic->gameObject().SetActive(!curGuess.picName.empty());
    if (!curGuess.picName.empty()) guessPic->sprite = eng::PicturePath(kPictureFolder + curGuess.picName);
  }
  eng::SetShown(btnNextQa, false);
  InitPanel();
}

// Clears what the last question left behind. Choose leaves the chosen button unpressable, so all
// four are enabled again, then hidden until ShowQuestionOver shows those that have an answer.
void GuessPanel::InitPanel() {
  Interactable(btnNextQa, false);
  for (auto* b : AnswerButtons()) {
    Interactable(*b, true);
    eng::SetShown(*b, false);
  }
  // Hidden until Choose shows it, so it can be pressed only after a choice for this question.
  eng::SetShown(btnSubmit, false);
  const std::string& question = language == "en"   ? curGuess.content_en
                                : language == "tw" ? curGuess.content_tw
                                                   : curGuess.content;
  if (questionText) questionText->SetText(question);
  eng::SetShown(awardPanelShow, false);
  ShowQuestionOver();
  ShowQuestionAward();
}

// The shorter of the two lists sets the limit: a question with two answers shows A and B and
// leaves C and D hidden, and a fifth answer would be ignored.
void GuessPanel::ShowQuestionOver() {
  const std::vector<std::string>& answers = language == "en"   ? curGuess.answers_en
                                            : language == "tw" ? curGuess.answers_tw
                                                               : curGuess.answers;
  const auto buttons = AnswerButtons();
  for (size_t i = 0; i < buttons.size() && i < answers.size(); ++i) {
    eng::SetShown(*buttons[i], true);
    if (*buttons[i])
      if (eng::ui::Text* label = LabelOf(&(*buttons[i])->gameObject())) label->SetText(answers[i]);
  }
}

// Fills the preview and the award panel together, though only the preview is shown now.
// SubmitAnswer then just has to reveal the other one after a right answer.
void GuessPanel::ShowQuestionAward() {
  const bool item = curGuess.awardId >= 1, coin = curGuess.awardCoin >= 1;
  const eng::PicturePath picture = item ? ItemIcon(curGuess.awardId) : eng::PicturePath();
  eng::SetShown(awardItemObjTip, item);
  eng::SetShown(awardItemObjShow, item);
  eng::SetShown(awardCoinObjTip, coin);
  eng::SetShown(awardCoinObjShow, coin);
  if (item) {
    if (awardImgTip) awardImgTip->sprite = picture;
    if (awardImgShow) awardImgShow->sprite = picture;
    SetCount(awardItemObjTip, curGuess.awardNum);
    SetCount(awardItemObjShow, curGuess.awardNum);
  }
  if (coin) {
    SetCount(awardCoinObjTip, curGuess.awardCoin);
    SetCount(awardCoinObjShow, curGuess.awardCoin);
  }
  // Two entries stand where the layout put them; a lone one moves to the middle place.
  Place(awardItemObjTip, item && !coin ? tipPos : itemTipAt_);
  // All four places are set for each question, so a move made for a lone award doesn't linger when
  // the next question has two.
  Place(awardItemObjShow, item && !coin ? showPos : itemShowAt_);
  Place(awardCoinObjTip, coin && !item ? tipPos : coinTipAt_);
  Place(awardCoinObjShow, coin && !item ? showPos : coinShowAt_);
  eng::SetShown(awardPanelTip, true);
}

// The chosen button becomes unpressable, which marks it, while the others stay pressable, so the
// choice can change until it is submitted. `index` must be 0 to 3.
void GuessPanel::Choose(int index) {
  const auto buttons = AnswerButtons();
  for (int i = 0; i < kAnswerButtons; ++i) Interactable(*buttons[static_cast<size_t>(i)], i != index);
  eng::SetShown(btnSubmit, true);
  eng::SetShown(btnNextQa, false);
  // Index 2 gives "C". SubmitAnswer compares this exactly with the question's `right`, so the
  // table needs a single capital letter there.
  choosedAnswer = std::string(1, static_cast<char>('A' + index));
}

void GuessPanel::Grant() {
  MemeryData& data = MemeryManager::Instance().memeryData;
  if (curGuess.awardId > 0) {
    const Item* item = ConfigManager::Instance()->tables().FindItem(curGuess.awardId);
    // An unknown item costs only itself: coins, diamonds and the count below still go through.
    if (!item) {
      eng::log::Error("{}: quiz award item {} has no record; skipped", Path(), curGuess.awardId);
    } else {
      MissionService::Grant(curGuess.awardId, curGuess.awardNum);
    }
  }
  if (curGuess.awardCoin > 0) SavedPlayer().Gold.Add(curGuess.awardCoin);
  if (curGuess.awardDiamond > 0) SavedPlayer().diamond += curGuess.awardDiamond;
  // Counts right answers only, as SubmitAnswer calls Grant just for those.
  ++data.guessQaNum;
}

// Uses up the question whether the answer is right or wrong. The flag and the index are updated
// before the typing starts, so closing the panel during the typing doesn't bring the question
// back.
void GuessPanel::SubmitAnswer() {
  for (auto* b : AnswerButtons()) eng::SetShown(*b, false);
  eng::SetShown(btnSubmit, false);
  if (guessPic) guessPic->gameObject().SetActive(false);
  eng::SetShown(awardPanelTip, false);
  // Stays empty after a right answer; the typing then just clears the question line and goes on to
  // ShowNextBtn at once.
  std::string result;
  if (choosedAnswer == curGuess.right) {
    eng::SetShown(awardPanelShow, true);
    Grant();
  } else {
    result = language == "cn"   ? "回答错误,与奖励失之交臂"
             : language == "en" ? "Answer wrong"
             : language == "tw" ? "回答錯誤，與獎勵失之交臂"
                                : "";
  }
  MemeryData& data = MemeryManager::Instance().memeryData;
  std::vector<GuessItem>& saved = SavedQuestions(data, Table());
  if (data.guessNum >= 0 && data.guessNum < static_cast<int>(saved.size()))
    saved[static_cast<size_t>(data.guessNum)].isAnswered = true;
  // With `guessNum` at 4, entry 4 has just been marked and 5 is the next to ask. The step must
  // come after the marking.
  ++data.guessNum;
  typing_ = true;
  // ClosePanel can destroy the panel while the text is still being typed, so the callback holds a
  // handle and tests it before touching any member.
  eng::Ref<GuessPanel> self(this);
  StartRoutine(TypeText(questionText, result, TypeingSpeed,
                        [self] {
                          if (!self) return;
                          self->typing_ = false;
                          self->ShowNextBtn();
                        }),
               "typing");
}

// Both calls are needed: NextQa hides the button and InitPanel makes it unpressable.
void GuessPanel::ShowNextBtn() {
  eng::SetShown(btnNextQa, true);
  Interactable(btnNextQa, true);
}

void GuessPanel::ShowOverQa() {
  for (auto* b : AnswerButtons()) eng::SetShown(*b, false);
  eng::SetShown(btnSubmit, false);
  if (questionText)
    questionText->SetText(language == "cn"   ? "已经回答完所有问题"
                          : language == "en" ? "It is over"
                          : language == "tw" ? "已經回答完所有問題"
                                             : "");
  eng::SetShown(awardPanelTip, false);
  eng::SetShown(awardPanelShow, false);
}

// The event goes out whether or not coins were won, and before the panel is destroyed.
void GuessPanel::ClosePanel() {
  EventService::Instance().GetEvent<UIGoldEvent>().Publish();
  world().Destroy(&gameObject());
}

}  // namespace game

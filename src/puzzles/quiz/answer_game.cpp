// The answer game: its trigger, its prompt and its panel.
#include "puzzles/quiz/answer_game.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "player/base_player.h"
#include "puzzles/quiz/typed_text.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/lang_text.h"
#include "services/memery_manager.h"
#include "shop/shop_common.h"
#include "story/story_language.h"
#include "story/story_text.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

// The tag is compared without regard to case, so "Player" matches too. The lambda takes unsigned
// char because std::tolower is undefined for negative char values.
bool IsHero(const eng::GameObject& o) {
  std::string tag = o.tag();
  std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
  return tag == "player";
}
void Pause() {
  if (GameManager* gm = GameManager::Instance()) gm->PauseGame();
}
void Resume() {
  if (GameManager* gm = GameManager::Instance()) gm->ResumeGame();
}
// Written by choice 1 of the prompt and by the panel's start. While it is set, the trigger counts
// as used both at its own start and after the hero leaves the area.
bool Accepted() { return MemeryManager::Instance().memeryData.answerGame; }

}  // namespace

// --- the trigger ---------------------------------------------------------------------------------

void AnswerGameTrigger::Describe(eng::Type<AnswerGameTrigger>& type) {
  type.Field("answerTriggerPanel", &AnswerGameTrigger::answerTriggerPanel).Field("triggered", &AnswerGameTrigger::triggered);
}

void AnswerGameTrigger::OnStart() { triggered = Accepted(); }

void AnswerGameTrigger::OnTriggerEnter(eng::Collider& other) {
  if (triggered || !IsHero(other.gameObject())) return;
  // Checked before the pause: with no prompt to answer, nothing here would resume the game.
  // `triggered` stays false, so the next entry tries again.
  if (!answerTriggerPanel) {
    eng::log::Error("{}: no prompt panel to offer the answer game", Path());
    return;
  }
  triggered = true;
  Pause();
  answerTriggerPanel->SetActive(true);
}

void AnswerGameTrigger::OnTriggerExit(eng::Collider& other) {
  if (IsHero(other.gameObject())) triggered = Accepted();
}

// --- the prompt ----------------------------------------------------------------------------------

void AnswerTriggerPanel::Describe(eng::Type<AnswerTriggerPanel>& type) {
  type.Field("answerGamePanel", &AnswerTriggerPanel::answerGamePanel)
      .Field("textWord", &AnswerTriggerPanel::textWord)
      .Action("ChooseAnswer", &AnswerTriggerPanel::ChooseAnswer);
}

void AnswerTriggerPanel::OnEnable() {
  if (textWord) textWord->SetText(SpokenLines(LoadStoryText(kStory).text));
}

void AnswerTriggerPanel::ChooseAnswer(int choosedId) {
  switch (choosedId) {
    case 1:
      // Nothing has changed yet at this point, so the prompt stays up and choices 2 and 3 can
      // still close it and resume the game.
      if (!answerGamePanel) {
        eng::log::Error("{}: no answer-game panel to open", Path());
        return;
      }
      // This path does not resume: the pause begun by the trigger carries over to the panel, and
      // DestroyPanel ends it.
      MemeryManager::Instance().memeryData.answerGame = true;
      answerGamePanel->SetActive(true);
      gameObject().SetActive(false);
      break;
    case 2:
      if (auto* trigger = world().FindObjectOfType<AnswerGameTrigger>()) trigger->triggered = true;
      gameObject().SetActive(false);
      Resume();
      break;
    case 3:
      gameObject().SetActive(false);
      Resume();
      break;
    default: break;
  }
}

// --- the panel -----------------------------------------------------------------------------------

void AnswerGamePanel::Describe(eng::Type<AnswerGamePanel>& type) {
  type.Field("btnAnserA", &AnswerGamePanel::btnAnserA)
      .Field("btnAnserB", &AnswerGamePanel::btnAnserB)
      .Field("btnAnserC", &AnswerGamePanel::btnAnserC)
      .Field("btnAnserD", &AnswerGamePanel::btnAnserD)
      .Field("btnAnserE", &AnswerGamePanel::btnAnserE)
      .Field("btnAnserF", &AnswerGamePanel::btnAnserF)
      .Field("overTip", &AnswerGamePanel::overTip)
      .Field("coinTip", &AnswerGamePanel::coinTip)
      .Field("woringTip", &AnswerGamePanel::woringTip)
      .Field("coinText", &AnswerGamePanel::coinText)
      .Field("questionText", &AnswerGamePanel::questionText)
      .Field("picPosArr", &AnswerGamePanel::picPosArr)
      .Field("qingWaPrefab", &AnswerGamePanel::qingWaPrefab)
      .Field("lanFeiChongPrefab", &AnswerGamePanel::lanFeiChongPrefab)
      .Field("hongFeiChongPrefab", &AnswerGamePanel::hongFeiChongPrefab)
      .Field("laoShuPrefab", &AnswerGamePanel::laoShuPrefab)
      .Field("shePrefab", &AnswerGamePanel::shePrefab)
      .Field("qaTime", &AnswerGamePanel::qaTime)
      .Field("qaNum", &AnswerGamePanel::qaNum)
      .Field("isShowqa", &AnswerGamePanel::isShowqa)
      .Field("finalChoosed", &AnswerGamePanel::finalChoosed)
      .Action("ChooseAnswer", &AnswerGamePanel::ChooseAnswer);
}

// Gives pointers to the members, in the order A to F, so that index i of a question's answers
// belongs to button i. A button that is not set keeps its place as an empty reference, which
// callers must test.
std::vector<eng::Ref<eng::ui::Button>*> AnswerGamePanel::Buttons() {
  return {&btnAnserA, &btnAnserB, &btnAnserC, &btnAnserD, &btnAnserE, &btnAnserF};
}

// A slot is free when it has no child, so the creature objects themselves are the only record of
// what is taken. Empty entries of `picPosArr` are not counted.
int AnswerGamePanel::FreeSlots() const {
  int free = 0;
  for (const auto& slot : picPosArr)
    if (slot && slot->transform().childCount() == 0) ++free;
  return free;
}

int AnswerGamePanel::QuestionCount() const { return std::min<int>(kQuestions, static_cast<int>(aGItems.size())); }

void AnswerGamePanel::OnStart() {
  const GameLanguage lang = CurrentLanguage();
  curLan = lang == GameLanguage::English ? "en" : lang == GameLanguage::Traditional ? "tw" : "cn";
  MemeryManager::Instance().memeryData.answerGame = true;
  aGItems = ConfigManager::Instance()->tables().answerGameItems;
  // The creatures go into free slots drawn at random: with fewer than six the search would not end.
  if (FreeSlots() < kCreatures) {
    eng::log::Error("{}: {} free creature slots, {} wanted; the answer game is closed", Path(), FreeSlots(), kCreatures);
    // Closing goes through DestroyPanel because the game is still paused from the trigger;
    // destroying the object alone would leave it so.
    DestroyPanel();
    return;
  }
  if (aGItems.size() < kQuestions)
    eng::log::Warn("{}: config/answerGameConf has {} questions; the game stops after them", Path(), aGItems.size());
  for (auto* b : Buttons())
    if (*b) (*b)->gameObject().SetActive(false);
  eng::SetShown(overTip, false);
  qaNum = 0;
  ChangeNextQa();
}

void AnswerGamePanel::OnUpdate() {
  // `qaNum` was raised when the question was shown, so it is 8 during the eighth: 8 > 7 leaves
  // that question without a clock. The `guessId` test does the same for the question of taste when
  // a shorter table puts it earlier.
  if (!isShowqa || qaNum > kQuestions - 1 || curItem.guessId == kTasteId) return;
  if (world().time().time - startShowTime > qaTime) {
    // ClearQa sets `isShowqa` to false, so one time-out hurts the hero once and not again on each
    // following frame.
    ClearQa();
    HurtPalyer();
  }
}

void AnswerGamePanel::ChangeNextQa() {
  eng::log::Info("切换显示下一个问题");
  if (qaNum >= QuestionCount()) {
    ShowClosing();
    return;
  }
  // Read before the increment: with `qaNum` at 0 this takes row 0, and PlaceCreatures below is
  // then given 1.
  curItem = aGItems[static_cast<size_t>(qaNum)];
  ++qaNum;
  isShowqa = true;
  startShowTime = world().time().time;
  PlaceCreatures(qaNum);
  if (questionText)
    questionText->SetText(curLan == "en" ? curItem.content_en : curLan == "tw" ? curItem.content_tw : curItem.content);
  const std::vector<std::string>& answers =
      curLan == "en" ? curItem.answers_en : curLan == "tw" ? curItem.answers_tw : curItem.answers;
  const auto buttons = Buttons();
  // The `answers` list decides how many buttons appear, whatever the language, and fills in for a
  // translated list that is shorter. With 4 answers and 3 translations, button D shows the fourth
  // entry of `answers`. Buttons past the end stay hidden.
  for (size_t i = 0; i < buttons.size() && i < curItem.answers.size(); ++i) {
    if (!*buttons[i]) continue;
    (*buttons[i])->gameObject().SetActive(true);
    if (eng::ui::Text* label = LabelOf(&(*buttons[i])->gameObject()))
      label->SetText(i < answers.size() ? answers[i] : curItem.answers[i]);
  }
}

// The layout goes by the question's position in the table, not by its `guessId`, so moving one of
// the first five rows would part it from its creatures. Each case must place exactly kCreatures,
// the number of free slots OnStart checked for: 3 + 3, 2 + 4, 1 + 2 + 2 + 1, 5 + 1 and 3 + 1 + 2.
void AnswerGamePanel::PlaceCreatures(int question) {
  eng::Random& random = world().random();
  auto any = [&](std::initializer_list<Kind> kinds) {
    Place(*(kinds.begin() + random.Range(0, static_cast<int>(kinds.size()))));
  };
  auto repeat = [&](Kind kind, int n) {
    for (int i = 0; i < n; ++i) Place(kind);
  };
  switch (question) {
    case 1:
      // The random fillers leave out the kind that was placed by number, so its count stays exact:
      // here there are three frogs whatever is drawn. The other cases keep to the same rule.
      repeat(Frog, 3);
      for (int i = 0; i < 3; ++i) any({BlueFly, RedFly, Mouse, Snake});
      break;
    case 2:
      repeat(BlueFly, 2);
      for (int i = 0; i < 4; ++i) any({RedFly, Frog, Mouse, Snake});
      break;
    case 3:
      repeat(Frog, 1);
      repeat(Snake, 2);
      repeat(Mouse, 2);
      // The last one is a fly of either colour, so the frog, the two snakes and the two mice keep
      // their counts and there is one fly in all.
      any({RedFly, BlueFly});
      break;
    case 4:
      repeat(Mouse, 5);
      any({Frog, BlueFly, RedFly, Snake});
      break;
    case 5:
      repeat(RedFly, 3);
      repeat(BlueFly, 1);
      for (int i = 0; i < 2; ++i) any({Frog, Snake, Mouse});
      break;
    default: break;
  }
}

void AnswerGamePanel::Place(Kind kind) {
  // Indexed by Kind, so the order here must stay that of the enum: Frog, BlueFly, RedFly, Mouse,
  // Snake.
  const eng::TemplatePath* path[] = {&qingWaPrefab, &lanFeiChongPrefab, &hongFeiChongPrefab, &laoShuPrefab, &shePrefab};
  const eng::TemplatePath& from = *path[kind];
  // Checked at the start: at most six creatures stand at once, so a free slot is always there.
  if (FreeSlots() == 0) return;
  eng::GameObject* slot = nullptr;
  eng::Random& random = world().random();
  // Draws until it hits a free slot, passing over taken and empty entries. It ends only because
  // FreeSlots was found above zero just before.
  while (!slot) {
    eng::Ref<eng::GameObject>& drawn = picPosArr[static_cast<size_t>(random.Range(0, static_cast<int>(picPosArr.size())))];
    if (drawn && drawn->transform().childCount() == 0) slot = drawn.get();
  }
  eng::GameObject* made = from.empty() ? nullptr : world().Service<eng::Templates>().Instantiate(from.path, slot);
  if (!made) {
    eng::log::Error("{}: no creature template '{}'", Path(), from.path);
    return;
  }
  made->transform().SetLocalPosition(eng::Vec3(0));
  if (kind != Snake) made->transform().SetLocalScale(1);  // the snakes keep their template's scale
  made->SetActive(true);
}

void AnswerGamePanel::ChooseAnswer(const std::string& chooseAnswered) {
  if (!isShowqa) return;  // between questions the buttons are hidden; a late click counts nothing
  // This stops the clock as well, since OnUpdate does nothing while the flag is false; a time-out
  // can no longer follow the answer.
  isShowqa = false;
  if (curItem.guessId == kTasteId) {
    // Any answer is paid here, and the letter is kept because ShowClosing picks its last words by
    // it.
    finalChoosed = chooseAnswered;
    GiveAward();
  } else if (chooseAnswered == curItem.right) {
    GiveAward();
  } else {
    GiveWrong();
  }
  for (auto* b : Buttons())
    if (*b) (*b)->gameObject().SetActive(false);
  eng::Ref<AnswerGamePanel> self(this);
  // The result tip stands for one step, and ClearQa then waits another before the next question:
  // two seconds after an answer, but one after a time-out, which calls ClearQa directly.
  world().scheduler().DelayedCall(*this, kStepSeconds, [self] {
    if (self) self->ClearQa();
  });
}

void AnswerGamePanel::GiveAward() {
  eng::SetShown(overTip, true);
  eng::SetShown(coinTip, true);
  eng::SetShown(woringTip, false);
  if (coinText) coinText->SetText(std::to_string(curItem.awardCoin));
  SavedPlayer().Gold.Add(curItem.awardCoin);
  // Published after the gold is added, so a listener that reads the saved player finds the new
  // sum.
  EventService::Instance().GetEvent<UIGoldEvent>().Publish();
}

void AnswerGamePanel::GiveWrong() {
  eng::SetShown(overTip, true);
  eng::SetShown(coinTip, false);
  eng::SetShown(woringTip, true);
  HurtPalyer();
}

void AnswerGamePanel::HurtPalyer() {
  if (BasePlayer* hero = world().FindObjectOfType<BasePlayer>()) hero->BeAttack(kHurt);
}

void AnswerGamePanel::ClearQa() {
  isShowqa = false;
  eng::SetShown(overTip, false);
  if (questionText) questionText->SetText("");
  // Children are walked from the last to the first, so the indices still to come stay valid even
  // if a destroyed child leaves the list at once.
  for (auto& slot : picPosArr)
    if (slot)
      for (int i = slot->transform().childCount() - 1; i >= 0; --i)
        world().Destroy(&slot->transform().GetChild(i)->gameObject());
  for (auto* b : Buttons())
    if (*b) (*b)->gameObject().SetActive(false);
  eng::Ref<AnswerGamePanel> self(this);
  world().scheduler().DelayedCall(*this, kStepSeconds, [self] {
    if (self) self->ChangeNextQa();
  });
}

void AnswerGamePanel::ShowClosing() {
  const bool good = finalChoosed == "A";
  if (questionText)
    questionText->SetText(curLan == "en" ? (good ? "Have good taste！" : "Why do you have to say it?!")
                          : curLan == "tw" ? (good ? "你還是挺有眼光！" : "為什麼非要說出來？!")
                                           : (good ? "你还是挺有眼光！" : "为什么非要说出来？!"));
  eng::Ref<AnswerGamePanel> self(this);
  world().scheduler().DelayedCall(*this, kStepSeconds, [self] {
    if (self) self->DestroyPanel();
  });
}

// Ends the pause the trigger began, so both the refusal in OnStart and the normal end after
// ShowClosing must come through here.
void AnswerGamePanel::DestroyPanel() {
  Resume();
  world().Destroy(&gameObject());
}

}  // namespace game

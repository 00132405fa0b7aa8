// The factory owner's answer game: a trigger area offers it under a pause, a prompt tells the
// story and takes the choice, and the panel asks the table's questions against a clock of game
// seconds. The first five questions lay out creatures to count; a right answer pays gold, a wrong
// one or a time-out costs health; the closing question of taste pays for any answer.
#pragma once

#include "engine/content/templates.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/records/config_records.h"

#include <string>
#include <vector>

namespace eng {
class Collider;
}

namespace game {

class AnswerGameTrigger final : public eng::Component {
 public:
  static void Describe(eng::Type<AnswerGameTrigger>& type);
  eng::Ref<eng::GameObject> answerTriggerPanel;
  bool triggered = false;  ///< Used up until the hero leaves (for good once the game is accepted).

 protected:
  void OnStart() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};

class AnswerTriggerPanel final : public eng::Component {
 public:
  static constexpr const char* kStory = "Dialog_Text/Level_34/story1";
  static void Describe(eng::Type<AnswerTriggerPanel>& type);
  /// 1 plays, 2 declines for this stay in the area, 3 closes.
  void ChooseAnswer(int choosedId);

  eng::Ref<eng::GameObject> answerGamePanel;
  eng::Ref<eng::ui::Text> textWord;

 protected:
  void OnEnable() override;
};

class AnswerGamePanel final : public eng::Component {
 public:
  static constexpr int kQuestions = 8;     ///< At most this many are asked, fewer on a shorter table.
  static constexpr int kTasteId = 8;       ///< The `guessId` of the closing question.
  static constexpr int kCreatures = 6;     ///< Each counting question lays out six.
  static constexpr int kCountingQuestions = 5;
  static constexpr float kHurt = 20;
  static constexpr double kStepSeconds = 1;  ///< The result tip's and the cleared panel's wait.
  static void Describe(eng::Type<AnswerGamePanel>& type);

  void ChooseAnswer(const std::string& chooseAnswered);

  /// The slots without a creature in them.
  int FreeSlots() const;
  int QuestionCount() const;  ///< How many questions this table asks.
  const AnswerGameItem& CurrentItem() const { return curItem; }

  eng::Ref<eng::ui::Button> btnAnserA, btnAnserB, btnAnserC, btnAnserD, btnAnserE, btnAnserF;
  eng::Ref<eng::GameObject> overTip, coinTip, woringTip;
  eng::Ref<eng::ui::Text> coinText, questionText;
  std::vector<eng::Ref<eng::GameObject>> picPosArr;
  eng::TemplatePath qingWaPrefab, lanFeiChongPrefab, hongFeiChongPrefab, laoShuPrefab, shePrefab;
  float qaTime = 7;
  int qaNum = 0;
  bool isShowqa = false;
  double startShowTime = 0;
  std::string finalChoosed;
  std::string curLan;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  enum Kind { Frog, BlueFly, RedFly, Mouse, Snake };
  std::vector<eng::Ref<eng::ui::Button>*> Buttons();
  void ChangeNextQa();
  void PlaceCreatures(int question);
  void Place(Kind kind);
  void ClearQa();
  void GiveAward();
  void GiveWrong();
  void HurtPalyer();
  void ShowClosing();
  void DestroyPanel();

  std::vector<AnswerGameItem> aGItems;
  AnswerGameItem curItem;
};

}  // namespace game

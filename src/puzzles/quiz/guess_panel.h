// The doctor's quiz: multiple-choice questions asked one after another across the whole game,
// each once, a right answer earning the question's award. The progress lives in the save data.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/records/config_records.h"
#include "services/records/memery_records.h"

#include <string>
#include <vector>

namespace game {

/// The saved question list made as long as the table: a new game's copy, or an older save's
/// shorter list topped up with the table's later questions (the answered flags kept).
std::vector<GuessItem>& SavedQuestions(MemeryData& data, const std::vector<GuessItem>& table);
/// Whether the quiz still has a question to ask in `data` (the doctor's game button).
bool QuizHasQuestions(MemeryData& data, const std::vector<GuessItem>& table);

class GuessPanel final : public eng::Component {
 public:
  static constexpr double kScaleSeconds = 1;
  static constexpr int kAnswerButtons = 4;
  static constexpr const char* kPictureFolder = "Images/GuessPic/";
  static void Describe(eng::Type<GuessPanel>& type);

  void NextQa();
  void ChooseAnswerA() { Choose(0); }
  void ChooseAnswerB() { Choose(1); }
  void ChooseAnswerC() { Choose(2); }
  void ChooseAnswerD() { Choose(3); }
  void SubmitAnswer();
  void ClosePanel();

  bool IsTyping() const { return typing_; }
  const GuessItem& CurrentQuestion() const { return curGuess; }

  eng::Ref<eng::GameObject> mainContiner;
  eng::Ref<eng::ui::Image> guessPic;
  eng::Ref<eng::ui::Text> questionText;
  eng::Ref<eng::ui::Button> btnAnserA, btnAnserB, btnAnserC, btnAnserD, btnSubmit, btnNextQa;
  eng::Ref<eng::GameObject> awardPanelTip, awardItemObjTip, awardCoinObjTip;
  eng::Ref<eng::GameObject> awardPanelShow, awardItemObjShow, awardCoinObjShow;
  eng::Ref<eng::ui::Image> awardImgTip, awardImgShow;
  eng::Vec3 tipPos{0}, showPos{0};  ///< Where a lone award entry stands, in the preview and the panel.
  float TypeingSpeed = 0.5f;
  std::string choosedAnswer;

 protected:
  void OnStart() override;

 private:
  std::vector<eng::Ref<eng::ui::Button>*> AnswerButtons();
  void Choose(int index);
  void InitPanel();
  void ShowQuestionOver();
  void ShowQuestionAward();
  void ShowNextBtn();
  void ShowOverQa();
  void Grant();

  GuessItem curGuess;
  std::string language;
  eng::Vec3 itemTipAt_{0}, coinTipAt_{0}, itemShowAt_{0}, coinShowAt_{0};  ///< The layout's own places.
  bool typing_ = false;
};

}  // namespace game

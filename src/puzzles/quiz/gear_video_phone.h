// The video phone at the laboratory door: a voice behind the door asks up to three questions, one
// a call, and lets the hero in after a right answer, or after the third whatever the answer.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

namespace game {

class GearLabDoor;

class GearVideoPhone final : public eng::Component {
 public:
  static constexpr int kQuestions = 3;
  static constexpr double kScaleSeconds = 1;       ///< In and out, elastic.
  static constexpr double kConnectSeconds = 0.1;   ///< The picture's cover fading away.
  static constexpr double kDropStepSeconds = 0.2;  ///< One flicker of a dropped call ...
  static constexpr int kDropSteps = 10;            ///< ... run this many times.
  static constexpr double kEntrySeconds = 2;       ///< From the last reply to the door's opening.
  static constexpr float kDroppedCover = 0.8f, kDroppedShow = 0.2f;  ///< Alphas a dropped call fades to.
  static void Describe(eng::Type<GearVideoPhone>& type);

  // Buttons.
  void NextQa();
  void ChooseAnswerA() { Choose("a", btnAnserA); }
  void ChooseAnswerB() { Choose("b", btnAnserB); }
  void ChooseAnswerC() { Choose("c", btnAnserC); }
  void SubmitAnswer();

  int QuestionNum() const { return questionNum; }
  bool IsTyping() const { return typing_; }

  // The layout's texts, one entry a question (index = question − 1).
  std::vector<std::string> confQuestions_cn, confQuestions_en, confQuestions_tw;
  std::vector<std::string> confAnswerA_cn, confAnswerA_en, confAnswerA_tw;
  std::vector<std::string> confAnswerB_cn, confAnswerB_en, confAnswerB_tw;
  std::vector<std::string> confAnswerC_cn, confAnswerC_en, confAnswerC_tw;
  std::vector<std::string> correctTexts_cn, correctTexts_en, correctTexts_tw;
  /// Entry 1: after a wrong second answer; entry 2: the reply to a wrong third; 0 unused.
  std::vector<std::string> worngTexts_cn, worngTexts_en, worngTexts_tw;
  std::vector<std::string> confCorrectChoose;  ///< "a", "b" or "c", any case.

  eng::Ref<eng::GameObject> mainContiner, showContiner, bgPanel, vidioBg;
  eng::Ref<eng::ui::Text> questionText;
  eng::Ref<eng::ui::Button> btnAnserA, btnAnserB, btnAnserC, btnSubmit, btnNextQa;
  eng::Ref<eng::ui::Image> signelLight;
  eng::PicturePath passSignelLigh, noPassSignelLigh;
  eng::Ref<eng::AudioSource> lingSound, closeVideoSound, btnSound;
  float TypeingSpeed = 0.5f;

 protected:
  void OnStart() override;

 private:
  using Texts = std::vector<std::string>;
  const Texts& ByLanguage(const Texts& cn, const Texts& en, const Texts& tw) const;
  std::string Entry(const Texts& cn, const Texts& en, const Texts& tw, int index) const;
  void Play(eng::Ref<eng::AudioSource>& sound);
  void Choose(const char* letter, eng::Ref<eng::ui::Button>& pressed);
  void ShowButtons(bool shown);
  void ConnectedView();
  void ShowWelcome();
  void ShowSubmit();
  void InitPanel();
  void ShowQuestionOver();
  void Type(std::string words, void (GearVideoPhone::*then)());
  void AfterTyping();
  void ShowWrongAnim();
  void ShowNextBtn();
  void ShowWordOver();
  void OpenDoor();
  void ClosePanel();
  GearLabDoor* Door() const;

  int questionNum = 0;
  std::string playerChooseAnswer;
  bool isShowQuestion = false;
  std::string curLan;
  bool typing_ = false;
};

}  // namespace game

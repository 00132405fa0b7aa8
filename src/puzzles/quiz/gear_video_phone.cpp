// The video phone at the laboratory door.
#include "puzzles/quiz/gear_video_phone.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "mechanisms/exits/gear_lab_door.h"
#include "puzzles/quiz/typed_text.h"
#include "services/game_manager.h"
#include "services/lang_text.h"
#include "services/sound_manager.h"

namespace game {
namespace {

// The greeting is typed while `questionNum` is 0, before the first question. It is fixed here in
// three languages, while the questions, answers and replies come from the described fields.
constexpr const char* kWelcomeCn = "嗯？！还有人在这儿？不过想进来那先回答几个问题，丧尸可是不会说话的……";
// The closing blank is typed too: the submit button comes one interval after the last letter.
constexpr const char* kWelcomeEn = "En?? Is that someone out there? answer some questons, Zombies don't talk. ";
constexpr const char* kWelcomeTw = "嗯？！還有人在這兒？不過想進來那先回答幾個問題，喪屍可是不會說話的……";


}  // namespace

void GearVideoPhone::Describe(eng::Type<GearVideoPhone>& type) {
  type.Field("confQuestions_cn", &GearVideoPhone::confQuestions_cn)
      .Field("confQuestions_en", &GearVideoPhone::confQuestions_en)
      .Field("confQuestions_tw", &GearVideoPhone::confQuestions_tw)
      .Field("confAnswerA_cn", &GearVideoPhone::confAnswerA_cn)
      .Field("confAnswerA_en", &GearVideoPhone::confAnswerA_en)
      .Field("confAnswerA_tw", &GearVideoPhone::confAnswerA_tw)
      .Field("confAnswerB_cn", &GearVideoPhone::confAnswerB_cn)
      .Field("confAnswerB_en", &GearVideoPhone::confAnswerB_en)
      .Field("confAnswerB_tw", &GearVideoPhone::confAnswerB_tw)
      .Field("confAnswerC_cn", &GearVideoPhone::confAnswerC_cn)
      .Field("confAnswerC_en", &GearVideoPhone::confAnswerC_en)
      .Field("confAnswerC_tw", &GearVideoPhone::confAnswerC_tw)
      .Field("correctTexts_cn", &GearVideoPhone::correctTexts_cn)
      .Field("correctTexts_en", &GearVideoPhone::correctTexts_en)
      .Field("correctTexts_tw", &GearVideoPhone::correctTexts_tw)
      .Field("worngTexts_cn", &GearVideoPhone::worngTexts_cn)
      .Field("worngTexts_en", &GearVideoPhone::worngTexts_en)
      .Field("worngTexts_tw", &GearVideoPhone::worngTexts_tw)
      .Field("confCorrectChoose", &GearVideoPhone::confCorrectChoose)
      .Field("mainContiner", &GearVideoPhone::mainContiner)
      .Field("showContiner", &GearVideoPhone::showContiner)
      .Field("bgPanel", &GearVideoPhone::bgPanel)
      .Field("vidioBg", &GearVideoPhone::vidioBg)
      .Field("questionText", &GearVideoPhone::questionText)
      .Field("btnAnserA", &GearVideoPhone::btnAnserA)
      .Field("btnAnserB", &GearVideoPhone::btnAnserB)
      .Field("btnAnserC", &GearVideoPhone::btnAnserC)
      .Field("btnSubmit", &GearVideoPhone::btnSubmit)
      .Field("btnNextQa", &GearVideoPhone::btnNextQa)
      .Field("signelLight", &GearVideoPhone::signelLight)
      .Field("passSignelLigh", &GearVideoPhone::passSignelLigh)
      .Field("noPassSignelLigh", &GearVideoPhone::noPassSignelLigh)
      .Field("lingSound", &GearVideoPhone::lingSound)
      .Field("closeVideoSound", &GearVideoPhone::closeVideoSound)
      .Field("btnSound", &GearVideoPhone::btnSound)
      .Field("TypeingSpeed", &GearVideoPhone::TypeingSpeed)
      .Action("NextQa", &GearVideoPhone::NextQa)
      .Action("ChooseAnswerA", &GearVideoPhone::ChooseAnswerA)
      .Action("ChooseAnswerB", &GearVideoPhone::ChooseAnswerB)
      .Action("ChooseAnswerC", &GearVideoPhone::ChooseAnswerC)
      .Action("SubmitAnswer", &GearVideoPhone::SubmitAnswer);
}

void GearVideoPhone::OnStart() {
  const GameLanguage language = CurrentLanguage();
  curLan = language == GameLanguage::English ? "en" : language == GameLanguage::Traditional ? "tw" : "cn";
  if (mainContiner) {
    mainContiner->transform().SetLocalScale(0);
    world().scheduler().Scale(*mainContiner, 1, kScaleSeconds).SetEase(eng::Ease::InOutElastic);
  }
  // 0 stands for the greeting and 1 to 3 for the questions, so question n reads entry n - 1 of the
  // text lists.
  questionNum = 0;
  ShowNextBtn();  // idle: the video background and the call button
}

const GearVideoPhone::Texts& GearVideoPhone::ByLanguage(const Texts& cn, const Texts& en, const Texts& tw) const {
  return curLan == "en" ? en : curLan == "tw" ? tw : cn;
}

// An index outside the list is logged and gives an empty string, so the typing and the step after
// it still run and the call does not stop there.
std::string GearVideoPhone::Entry(const Texts& cn, const Texts& en, const Texts& tw, int index) const {
  const Texts& texts = ByLanguage(cn, en, tw);
  if (index < 0 || index >= static_cast<int>(texts.size())) {
    eng::log::Error("{}: no text {} for '{}' in the phone's layout", Path(), index, curLan);
    return {};
  }
  return texts[static_cast<size_t>(index)];
}

void GearVideoPhone::Play(eng::Ref<eng::AudioSource>& sound) {
  if (!sound) return;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayAudioEffect(*sound);
}

void GearVideoPhone::NextQa() {
  if (signelLight) signelLight->color.a = 1;
  // Switched off until the line drops again, so a second press during the ring cannot start a
  // second call.
  Interactable(btnNextQa, false);
  Play(btnSound);
  Play(lingSound);
  // The wait is the ring's length even when sounds are off.
  const double ring = lingSound ? lingSound->clipLength() : 0;
  eng::Ref<GearVideoPhone> self(this);
  world().scheduler().DelayedCall(*this, ring, [self] {
    if (!self) return;
    // A call after a dropped line skips the greeting and goes straight to the question
    // SubmitAnswer has moved on to, 2 or 3.
    if (self->questionNum == 0)
      self->ShowWelcome();
    else
      self->InitPanel();
  });
}

void GearVideoPhone::ShowButtons(bool shown) {
  for (auto* b : {&btnAnserA, &btnAnserB, &btnAnserC}) {
    // Choose leaves the pressed button switched off, so all three are made pressable again
    // whenever they are shown or hidden here.
    Interactable(*b, true);
    eng::SetShown(*b, shown);
  }
}

void GearVideoPhone::ConnectedView() {
  eng::SetShown(vidioBg, true);
  eng::SetShown(bgPanel, true);
  eng::SetShown(showContiner, true);
  Interactable(btnNextQa, false);
  if (signelLight) signelLight->sprite = passSignelLigh;
  if (bgPanel) FadeUi(*bgPanel, 0, kConnectSeconds);
  if (showContiner) FadeUi(*showContiner, 1, kConnectSeconds);
  if (signelLight) FadeUi(signelLight->gameObject(), 1, kConnectSeconds);
  ShowButtons(false);
  eng::SetShown(btnSubmit, false);
}

// `then` is the step that follows the last letter: ShowSubmit after the greeting, ShowWrongAnim
// after the second wrong reply, and AfterTyping after a question, a right reply or the third wrong
// reply.
void GearVideoPhone::Type(std::string words, void (GearVideoPhone::*then)()) {
  typing_ = true;
  eng::Ref<GearVideoPhone> self(this);
  StartRoutine(TypeText(questionText, std::move(words), TypeingSpeed,
                        [self, then] {
                          if (!self) return;
                          self->typing_ = false;
                          (self.get()->*then)();
                        }),
               "typing");
}

void GearVideoPhone::ShowWelcome() {
  ConnectedView();
  const char* welcome = curLan == "en" ? kWelcomeEn : curLan == "tw" ? kWelcomeTw : kWelcomeCn;
  Type(welcome, &GearVideoPhone::ShowSubmit);
}

void GearVideoPhone::ShowSubmit() { eng::SetShown(btnSubmit, true); }

// Needs `questionNum` to be at least 1, as it reads entry `questionNum` - 1. The flag makes
// AfterTyping show the answers once the question is typed out.
void GearVideoPhone::InitPanel() {
  ConnectedView();
  isShowQuestion = true;
  Type(Entry(confQuestions_cn, confQuestions_en, confQuestions_tw, questionNum - 1), &GearVideoPhone::AfterTyping);
}

// `isShowQuestion` must be set before the typing starts: true leads on to the answer buttons,
// false to the door.
void GearVideoPhone::AfterTyping() {
  if (isShowQuestion)
    ShowQuestionOver();
  else
    ShowWordOver();
}

void GearVideoPhone::ShowQuestionOver() {
  const int q = questionNum - 1;
  const std::pair<eng::Ref<eng::ui::Button>*, std::string> answers[] = {
      {&btnAnserA, Entry(confAnswerA_cn, confAnswerA_en, confAnswerA_tw, q)},
      {&btnAnserB, Entry(confAnswerB_cn, confAnswerB_en, confAnswerB_tw, q)},
      {&btnAnserC, Entry(confAnswerC_cn, confAnswerC_en, confAnswerC_tw, q)},
  };
  for (const auto& [button, text] : answers) {
    eng::SetShown(*button, true);
    if (*button)
      if (eng::ui::Text* label = LabelOf(&(*button)->gameObject())) label->SetText(text);
  }
}

void GearVideoPhone::Choose(const char* letter, eng::Ref<eng::ui::Button>& pressed) {
  Play(btnSound);
  // Compared by address, so `pressed` has to be one of these three members and not a copy. Only
  // the chosen button is switched off; the other two still let the player change the choice before
  // submitting.
  for (auto* b : {&btnAnserA, &btnAnserB, &btnAnserC}) Interactable(*b, b != &pressed);
  eng::SetShown(btnSubmit, true);
  // The letter must be lower case, because SubmitAnswer lowers the configured letter and compares
  // it with this one as it is.
  playerChooseAnswer = letter;
}

// Serves both the greeting and the questions. On the greeting it moves to question 1 without a new
// call. After that, one right answer at any question leads to the door. A first wrong answer drops
// the line without a reply, a second types its reply and then drops it, and a third types its
// reply and leads to the door all the same.
void GearVideoPhone::SubmitAnswer() {
  Play(btnSound);
  if (questionNum == 0) {
    questionNum = 1;
    InitPanel();
    return;
  }
  ShowButtons(false);
  eng::SetShown(btnSubmit, false);
  const size_t q = static_cast<size_t>(questionNum - 1);
  // A question with no entry in `confCorrectChoose` counts as answered wrongly.
  const bool right = q < confCorrectChoose.size() && eng::ToLower(confCorrectChoose[q]) == playerChooseAnswer;
  if (right) {
    isShowQuestion = false;
    Type(Entry(correctTexts_cn, correctTexts_en, correctTexts_tw, questionNum - 1), &GearVideoPhone::AfterTyping);
  } else if (questionNum == 1) {
    // Raised before the line drops, so the next call asks question 2; the branch below does the
    // same for question 3.
    questionNum = 2;
    ShowWrongAnim();
  } else if (questionNum == 2) {
    isShowQuestion = true;
    questionNum = 3;
    Type(Entry(worngTexts_cn, worngTexts_en, worngTexts_tw, 1), &GearVideoPhone::ShowWrongAnim);
  } else {
    isShowQuestion = false;
    Type(Entry(worngTexts_cn, worngTexts_en, worngTexts_tw, 2), &GearVideoPhone::AfterTyping);
  }
}

// Flickers the picture and the lamp, then goes back to the idle view through ShowNextBtn. That
// last step must happen in every case, as it alone makes the call button pressable again.
void GearVideoPhone::ShowWrongAnim() {
  Play(closeVideoSound);
  const auto flicker = [](eng::GameObject& o, float alpha) {
    std::optional<eng::Tween> t = FadeUi(o, alpha, kDropStepSeconds);
    if (t) t->SetEase(eng::Ease::OutCirc).SetLoops(kDropSteps);
    return t;
  };
  if (bgPanel) flicker(*bgPanel, kDroppedCover);
  if (showContiner) flicker(*showContiner, kDroppedShow);
  std::optional<eng::Tween> light = signelLight ? flicker(signelLight->gameObject(), kDroppedShow) : std::nullopt;
  eng::Ref<GearVideoPhone> self(this);
  // The lamp's own tween times the return when there is one. With no lamp, or nothing on it to
  // fade, a delayed call of the same length, kDropStepSeconds * kDropSteps, takes its place.
  if (light)
    light->OnComplete([self] {
      if (self) self->ShowNextBtn();
    });
  else
    world().scheduler().DelayedCall(*this, kDropStepSeconds * kDropSteps, [self] {
      if (self) self->ShowNextBtn();
    });
}

// The idle view, used at the start and after each dropped line. The lamp is made invisible and
// given the no-pass picture, which shows during the next ring, when NextQa sets its alpha to 1;
// ConnectedView then changes it to the pass picture.
void GearVideoPhone::ShowNextBtn() {
  eng::SetShown(vidioBg, true);
  eng::SetShown(bgPanel, false);
  eng::SetShown(showContiner, false);
  Interactable(btnNextQa, true);
  if (signelLight) {
    signelLight->color.a = 0;
    signelLight->sprite = noPassSignelLigh;
  }
}

// Reached after a right reply and after the third wrong one alike, so the lamp shows the pass
// picture in both cases.
void GearVideoPhone::ShowWordOver() {
  if (signelLight) signelLight->sprite = passSignelLigh;
  eng::Ref<GearVideoPhone> self(this);
  world().scheduler().DelayedCall(*this, kEntrySeconds, [self] {
    if (self) self->OpenDoor();
  });
}

GearLabDoor* GearVideoPhone::Door() const { return world().FindObjectOfType<GearLabDoor>(); }

void GearVideoPhone::OpenDoor() {
  // The door and its bar are set back to not opened before the shrink; the hero is led in only at
  // its end, by ClosePanel. With no door this part is skipped and the panel still closes.
  if (GearLabDoor* door = Door()) {
    door->isOpened = false;
    if (door->openBar) {
      door->openBar->isOpened = false;
      if (door->openBar->bar) door->openBar->bar->SetActive(true);
    }
  }
  eng::Ref<GearVideoPhone> self(this);
  // Without the container there is no tween whose end could close the panel, so it is closed at
  // once.
  if (!mainContiner) {
    ClosePanel();
    return;
  }
  world().scheduler().Scale(*mainContiner, 0, kScaleSeconds).SetEase(eng::Ease::InOutElastic).OnComplete([self] {
    if (self) self->ClosePanel();
  });
}

void GearVideoPhone::ClosePanel() {
  if (GearLabDoor* door = Door())
    door->GoInLab();
  else
    eng::log::Error("{}: no laboratory door in the scene to lead in", Path());
  // Runs whether or not a door was found, so a scene without one logs the error but does not keep
  // the game paused behind a destroyed panel.
  if (GameManager* gm = GameManager::Instance()) gm->ResumeGame();
  world().Destroy(&gameObject());
}

}  // namespace game

// The end of the story: the end panel of the final level, the ending text over a film or with
// music in "OverSence", and the coming-soon notice of "ComingSence"; each returns to the start menu.
#pragma once

#include "engine/animation/video_player.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The final level's last trigger, which the end panel tells when its animation is over; the
/// level scripts implement it.
class ITriggerOver {
 public:
  virtual ~ITriggerOver() = default;
  virtual void CallChangeOverSence() = 0;
};

/// The ending text for the player's language: "OverText/gameOver_tw" for "tw", else
/// "OverText/gameOver", split at every "|" into passages; empty when the text is missing.
std::vector<std::string> LoadEndingPassages();
/// `text` split at every "|".
std::vector<std::string> SplitPassages(std::string_view text);

/// The end panel: its animation's last event hands on to the last trigger.
class OverPanel final : public eng::Component {
 public:
  static void Describe(eng::Type<OverPanel>& type);
  void AnimcCallOver();

  eng::Ref<eng::GameObject> tg;  ///< The object of the last trigger (an ITriggerOver).
};

/// What the two ending layers share: the passages shown one after another, each faded in, held
/// and faded out.
class EndingText : public eng::Component {
 public:
  static constexpr const char* kStartScene = "StartSence";

  struct Timing {
    double wait, fadeIn, hold, fadeOut;  ///< Game seconds.
  };

  void ShowTextWord(const std::string& word);

  eng::Ref<eng::ui::Text> textWord;
  std::vector<std::string> textAll;

 protected:
  explicit EndingText(Timing timing) : timing_(timing) {}
  /// Loads the passages, clears the text and starts the routine.
  void BeginPassages();
  virtual void AfterLastPassage() {}

 private:
  eng::Routine ShowGameOverText();
  Timing timing_;
};

/// The ending text over a film; the film's end returns to the start menu.
class OverLayer final : public EndingText {
 public:
  static constexpr Timing kTiming{5, 0.4, 2, 0.6};
  OverLayer() : EndingText(kTiming) {}
  static void Describe(eng::Type<OverLayer>& type);
  void GoStartSence(eng::VideoPlayer& vPlayer);

  eng::Ref<eng::VideoPlayer> vp;
  bool isOver = false;  ///< Nothing reads it.

 protected:
  void OnStart() override;
};

/// The ending text with music; 10 s after the last passage it returns to the start menu.
class OverAnimLayer final : public EndingText {
 public:
  static constexpr Timing kTiming{6, 0.4, 3, 0.7};
  static constexpr double kReturnSeconds = 10;
  static constexpr const char* kMusic = "gameOverBg";
  OverAnimLayer() : EndingText(kTiming) {}
  static void Describe(eng::Type<OverAnimLayer>& type);
  void GoStartSence();

 protected:
  void OnStart() override;
  void AfterLastPassage() override;
};

/// The coming-soon notice; its close button returns to the start menu.
class ComingLayer final : public eng::Component {
 public:
  static constexpr const char* kStartScene = "StartSence";
  static void Describe(eng::Type<ComingLayer>& type);
  void CloseLayer();
};

}  // namespace game

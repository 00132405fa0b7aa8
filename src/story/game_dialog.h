// The one story dialogue box of a scene. Opening it pauses the game and hides the HUD root
// "MainUI"; the box slides up, shows one line at a time with the speaker's name and portrait,
// types each line out, and goes on at a touch, a click or Space. After the last line it slides
// down, shows the HUD, resumes the game and only then runs the caller's callback.
//
//   if (auto* box = GameDialog::share())
//     box->CreateDialogue(LoadStoryText("Dialog_Text/Level_3/story_9"), [] { /* next step */ });
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "story/story_language.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameDialog final : public eng::Component {
 public:
  using Callback = std::function<void()>;

  static constexpr float kDefaultTypingSeconds = 0.2f;  ///< Game seconds between typing steps.
  static constexpr float kShownY = -152;                ///< Box's local y when open, canvas units.
  static constexpr float kHiddenY = -511;               ///< Box's local y below the screen.
  static constexpr double kSlideSeconds = 0.5;
  static constexpr const char* kHudRootName = "MainUI";
  static constexpr const char* kPageSound = "openpage";

  enum class State {
    Idle,        ///< Hidden; a dialogue may open.
    SlidingIn,   ///< Opening; input is ignored.
    Open,        ///< Showing lines and taking input.
    SlidingOut,  ///< Closing; nothing more is accepted.
  };

  /// A picture of "Images/Head_Icon", by its lower-cased file name (jack_1).
  struct IconSprite {
    std::string name;
    std::string path;
  };

  static void Describe(eng::Type<GameDialog>& type);

  /// The box of the current scene (the last one made); null when there is none.
  static GameDialog* share();

  /// Opens the dialogue; false, and nothing happens (the callback never runs), while another one
  /// runs, its slide-out included. Accepted: the game is paused, the HUD hidden and the first line
  /// showing when it returns, and `dod` runs once after the box has closed, the game has resumed
  /// and the HUD is back, so it may open the next dialogue at once.
  bool CreateDialogue(const TextAsset& ta, Callback dod);

  /// Portrait, mirroring and dog sound for one speaker part; a blank one hides the portrait.
  void ShowHeadImg(std::string_view imageName);
  /// The first head icon whose lower-cased name starts with `imageName` lower-cased; null if none.
  std::shared_ptr<const eng::Picture> ChooseImgIconUS(std::string_view imageName) const;
  /// Clears the line and types `words` (one of its "|" alternatives).
  void ShowText(const std::string& words);
  /// Starts the slide-out once.
  void HideDialog();
  /// The end of the slide-in: input is taken from now on.
  void RemuseListem();
  /// The end of the slide-out: the HUD, the game, then the caller's callback.
  void CallBack();

  State state() const { return state_; }
  bool isChat() const { return state_ != State::Idle; }
  bool isTyping() const { return isTyping_; }
  int index() const { return index_; }
  const std::vector<std::vector<std::string>>& List_diaContents() const { return diaContents_; }
  const std::vector<IconSprite>& IconSprites() const { return iconSprites_; }

  eng::Ref<eng::ui::Image> dialogueBg;    ///< The box, slid and shown.
  eng::Ref<eng::ui::Text> _textName;      ///< The speaker's name.
  eng::Ref<eng::ui::Text> _textContent;   ///< The typed line.
  eng::Ref<eng::ui::Image> imgPlayer;     ///< The speaker's portrait.
  float TypeingSpeed = kDefaultTypingSeconds;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  eng::Routine StartTyping(std::string words);
  void ShowLine(int line);
  void Advance();
  bool AdvancePressed() const;
  eng::GameObject* Box() const;
  eng::GameObject* MainUi();
  void PauseTheGame();
  void ResumeTheGame();
  void LoadIconSprites();

  State state_ = State::Idle;
  bool isTyping_ = false;
  int index_ = 0;  ///< The next line to show.
  std::vector<std::vector<std::string>> diaContents_;
  std::vector<IconSprite> iconSprites_;
  std::string _tempWord;  ///< The whole chosen text of the current line.
  eng::RoutineHandle typing_;
  eng::Tween slide_;
  Callback dialogOver;
  eng::Ref<eng::GameObject> mainUi;
};

/// Opens a story dialogue (it pauses the game until it closes, then runs `then`). A refused or
/// impossible dialogue leaves nothing paused, and the story goes on at once.
void OpenStory(const TextAsset& text, std::function<void()> then = {});

}  // namespace game

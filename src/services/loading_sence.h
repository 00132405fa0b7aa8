// The loading scene "loading_sence": a random background drifting up, a random tip in the
// player's language, and a bar that counts to 100 while the target scene loads behind it.
#pragma once

#include "engine/content/scenes.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/destination.h"
#include "services/shown_texts.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class LoadingSence final : public eng::Component, public IShownTexts {
 public:
  /// The loading label and every tip of the three tables, as the content check lays them out.
  std::vector<Shown> ShownTexts() const override;
  static constexpr float kBackgroundRise = 60;        ///< Canvas units the background drifts up.
  static constexpr double kBackgroundSeconds = 4;      ///< Game seconds of that drift.
  static constexpr float kReadProgress = 0.9f;         ///< A load's progress once it is read.
  static constexpr int kFullPercent = 100;
  static constexpr const char* kStartScene = "StartSence";

  static void Describe(eng::Type<LoadingSence>& type);

  /// Sets the bar to `percent` of 100.
  void SetLoadingPercentage(float percent);
  void StartLoadSence();
  /// The percentage shown now.
  int shownPercent() const { return shown_; }

  std::vector<eng::PicturePath> sps;  ///< Candidate backgrounds.
  eng::Ref<eng::ui::Image> loadBg;
  eng::Ref<eng::ui::Text> tipWord;
  eng::Ref<eng::ui::Text> loadTxt;
  eng::Ref<eng::ui::Image> percentBar;
  /// Where the change goes: the scene manager's change under way, unless set before the start.
  Destination to;

 protected:
  void OnStart() override;

 private:
  /// The tip table and the loading label of the player's language.
  void ApplyLanguage();
  eng::Routine StartLoading();
  /// The target is missing or broken: back to the start menu, which tells the player. Nothing is
  /// saved on the way, so the save stays as it was.
  void BackToStartMenu();

  int shown_ = 0;
  std::shared_ptr<eng::SceneLoad> load_;
};

}  // namespace game

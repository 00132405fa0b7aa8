// The game-over layer: made when the hero dies (with his falling picture where he stood) or a
// mission is lost. It pauses the game, drops the progress since the last save point, shows the
// four counters of the save file and a consoling line, then offers trying again from the last
// save point, leaving to the start menu, or (where content binds it) a revive in place.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "player/i_player_die_layer.h"
#include "services/base_net.h"
#include "services/shown_texts.h"

#include <functional>
#include <string>

namespace eng {
class World;
}

namespace game {

class UIController;
class GameOverLayer;

/// A mission lost without the hero's death (a guarded object, an ally, a mend wall): pauses the
/// game and opens the game-over layer from `layerTemplate` in its mission-failed form (no opening
/// animation, no falling hero). A second loss while a layer is open opens no other and gives
/// null, as does a template that makes no layer (logged as an error naming `who`).
GameOverLayer* OpenMissionFailed(eng::World& world, const eng::TemplatePath& layerTemplate, const std::string& who);

class GameOverLayer final : public BaseNet, public IPlayerDieLayer, public IShownTexts {
 public:
  /// The consoling line and the counters, as the content check lays them out.
  std::vector<Shown> ShownTexts() const override;
  static constexpr eng::Vec3 kDiePicturePos{0, -133, 0};  ///< Design units, where the picture settles.
  static constexpr double kSettleSeconds = 1.2;          ///< Game seconds of the colour and the move.
  static constexpr double kAfterSettleSeconds = 1;
  static constexpr double kPhoneButtonsDelay = 1;
  static constexpr double kButtonsSlideSeconds = 0.8;
  static constexpr float kWordSlideX = -282;
  static constexpr double kWordSlideSeconds = 0.8;
  static constexpr double kShareDelay = 1;
  static constexpr double kShareFadeSeconds = 1;
  static constexpr float kBounceHeight = 15;
  static constexpr double kBounceHalfSeconds = 0.5;
  static constexpr int kBounces = 3;
  static constexpr const char* kStartScene = "StartSence";

  static void Describe(eng::Type<GameOverLayer>& type);

  void PlacePlayerDieImg(eng::Vec3 screenPosition, eng::Vec3 scale) override;

  /// The opening animation's last event: the dying picture starts.
  void ShowDieAnim();
  void ShowLayer();
  void DelayMoveGameOverWord();
  void ClickTryAgain();
  void ClickExitGame();
  /// The revive in place: a new hero at the scene's return position, and the game runs again.
  void OnceAgin();
  void ReplayGame();
  void ClickShareImg();
  void ClickGoStar();

  eng::Ref<eng::GameObject> bottomBtsGo;
  eng::Ref<eng::ui::Button> btn_Grade, btn_Replay;
  eng::Ref<eng::ui::Text> aliveDay, gameOverWord, totalText;
  eng::Ref<eng::ui::Image> shareImg;
  eng::Ref<eng::ui::Image> playerDieImg;
  eng::Ref<eng::ui::Image> bg;
  eng::Color endColor{0, 0, 0, 1};
  bool isMissionOver = false;
  std::function<void()> callAction;
  eng::Ref<UIController> mainUi;
  bool isLoading = false;
  int imgCount = kBounces;

 protected:
  void OnStart() override;
  void LoadNetOverCall() override;

 private:
  void MoveDiePlayerPos();
  void ShowGameOverWord();
  void ShowBottomBts();
  void ShowShareImg();
  void Bounce();
  void WriteTexts();
  bool IsPc() const;
};

/// The dying hero's picture on the game-over layer: its animator waits until the layer's opening
/// ends, and the end of the dying animation hands on to the layer 0.7 s later.
class PlayerDie final : public eng::Component {
 public:
  static constexpr double kHandOnSeconds = 0.7;  ///< Game seconds.

  static void Describe(eng::Type<PlayerDie>& type);

  void StartShowDieAnim(std::function<void()> callAction);
  void AnimCallDieAnimOver();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  eng::Ref<eng::Component> animator;
  std::function<void()> callback;
};

}  // namespace game

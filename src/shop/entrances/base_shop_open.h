// A shop entrance in a level: an area around it where the key E (desktop) or its on-screen
// button (touch) opens the second shop panel, after a story step of the main mission if there is
// one.
//
//   class ShopOpen final : public BaseShopOpen {   // a kind gives its story step
//     bool ShowStory() override;                   // true: a dialogue opens the panel later
//   };
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/resources.h"

namespace game {

class BaseShopOpen : public eng::Component {
 public:
  static constexpr float kReachHalfWidth = 50, kReachHalfHeight = 20;  ///< The area, units.
  static constexpr int kEntranceShop = 2;
  static constexpr float kPanelScale = 0.8f;

  static void Describe(eng::Type<BaseShopOpen>& type);

  void PcCheck();
  /// The touch button.
  void OpenShopPanel();
  bool CheckReachOpenArea();
  /// The panel, unless one this entrance opened is still open.
  void OpenShop();
  /// The kind's story step; true when it handed the opening to a dialogue.
  virtual bool ShowStory() = 0;

  eng::TemplatePath shopPrefb;
  /// The on-screen button of touch builds, shown while the player is in reach; never on the desktop.
  eng::Ref<eng::GameObject> touchButton;

 protected:
  void OnUpdate() override;
  /// Pauses the game and opens `text` in the dialogue box, then `then` when it closes.
  void PlayStory(const std::string& text, bool openAfter);

 private:
  eng::Ref<eng::GameObject> panel_;  ///< The panel it opened; empty once closed.
};

}  // namespace game

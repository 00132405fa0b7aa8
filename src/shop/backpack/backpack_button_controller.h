// The backpack window's root: it hides the HUD while the window is open and, on its close
// button, starts time again, shows the HUD, runs the opener's callback and removes the window.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "story/keeper/keeper_interfaces.h"
#include "ui/guides/guide_interfaces.h"
#include "ui/hud_interfaces.h"

#include <functional>

namespace game {

class BackPackUIManager;

class BackpackButtonController final : public eng::Component,
                                       public IHudWindow,
                                       public IBackpackWindow,
                                       public IGuideBackpackWindow,
                                       public IShopWindow {
 public:
  static void Describe(eng::Type<BackpackButtonController>& type);

  /// The window component on `Backpack`; null when it has none.
  BackPackUIManager* Window() const;
  void CloseBackPack();

  void SetCallAction(std::function<void()> close) override { callAction = std::move(close); }
  void OpenOwnItems() override;
  void SetGuideType(int guide) override;
  /// Opens on the goods of shop `shopType`, without a tutorial.
  void OpenShop(int shopType) override;

  eng::Ref<eng::GameObject> Backpack;
  std::function<void()> callAction;

 protected:
  void OnStart() override;

 private:
  eng::Ref<eng::GameObject> mainUi;
};

}  // namespace game

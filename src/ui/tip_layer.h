// The item-collected pop-up: names what the player has just received, stands the game still
// while it is open, and runs its creator's callback when the player closes it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "services/shown_texts.h"

#include <functional>
#include <string>

namespace game {

class TipLayer final : public eng::Component, public IShownTexts {
 public:
  /// The heading over a crate's usual award, as the content check lays it out and reads it.
  std::vector<Shown> ShownTexts() const override;
  static constexpr double kOpenSeconds = 0.1;  ///< Game seconds of the pop-up's growth.

  static void Describe(eng::Type<TipLayer>& type);

  /// The heading in the player's language and `word` (the item names, in that language) below
  /// it in bold cyan; any other language keeps the template's text.
  void InitText(const std::string& word);
  /// Time runs again, the callback runs, the pop-up goes and the click sounds.
  void CloseLayer();

  eng::Ref<eng::ui::Text> tipText;
  /// What grows open; the pop-up's own object when empty (a screen canvas root keeps its size).
  eng::Ref<eng::GameObject> window;
  std::function<void()> callAction;  ///< Set by the creator; may be empty.

 protected:
  void OnStart() override;

 private:
  bool closed_ = false;
};

}  // namespace game

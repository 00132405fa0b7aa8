// What a component writes into its texts from code, in each language, so that the content check
// can lay every one of them out in its box as the player will see it.
#pragma once

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "services/lang_text.h"

#include <vector>

namespace game {

class IShownTexts {
 public:
  struct Shown {
    eng::Ref<eng::ui::Text> text;
    LangText words;  ///< The longest the code writes there, in each language.
  };
  virtual ~IShownTexts() = default;
  virtual std::vector<Shown> ShownTexts() const = 0;
};

}  // namespace game

// A fixed text of a scene (a menu label, a button's caption) shown in the player's language:
// the three texts are set in the scene and the preference "curLan" picks one.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

#include <string>

namespace game {

class Lang_Button final : public eng::Component {
 public:
  static constexpr const char* kLanguagePreference = "curLan";
  static constexpr const char* kEnglish = "en";
  static constexpr const char* kChinese = "cn";
  static constexpr const char* kTraditional = "tw";

  static void Describe(eng::Type<Lang_Button>& type);

  /// Shows the text of the language the preference names now, in any letter case; any other
  /// value (or none) leaves the text as it is.
  void ChangeLan();

  std::string Chinese;  ///< Simplified Chinese.
  std::string English;
  std::string TW;  ///< Traditional Chinese.

  eng::ui::Text* text() const { return text_.get(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  eng::Ref<eng::ui::Text> text_;
};

}  // namespace game

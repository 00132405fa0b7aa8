// Switching a scene text among its three languages.
#include "services/lang_button.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/platform/preferences.h"

namespace game {

// Puts one of three scene texts into a text component, chosen by the stored language preference.
// Creation looks for that component on the first child, and ChangeLan falls back to the object
// itself. Enabling reruns the choice, so a preference changed while the object was disabled shows
// on its return.
void Lang_Button::Describe(eng::Type<Lang_Button>& type) {
  type.Field("Chinese", &Lang_Button::Chinese)
      .Field("English", &Lang_Button::English)
      .Field("TW", &Lang_Button::TW)
      .Action("ChangeLan", &Lang_Button::ChangeLan);
}

void Lang_Button::OnCreate() {
  // A button carries its caption on its first child.
  const auto& children = gameObject().children();
  if (!children.empty()) text_ = children.front()->GetComponent<eng::ui::Text>();
}

void Lang_Button::OnEnable() { ChangeLan(); }

void Lang_Button::OnStart() { ChangeLan(); }

void Lang_Button::ChangeLan() {
  if (!text_) text_ = gameObject().GetComponent<eng::ui::Text>();
  // An object with no text in either place is left alone.
  if (!text_) return;
  const std::string language = eng::ToLower(eng::Preferences::GetString(kLanguagePreference));
  if (language == kEnglish)
    text_->SetText(English);
  else if (language == kChinese)
    text_->SetText(Chinese);
  else if (language == kTraditional)
    text_->SetText(TW);
}

}  // namespace game

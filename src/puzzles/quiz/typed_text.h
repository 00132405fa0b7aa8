// The quiz panels' shared pieces: texts shown letter by letter (one character, or one colour span, after
// another, a fixed game-time interval after each but the last, then the panel's next step), fades, and
// their parts shown, hidden or made pressable.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/game_object.h"
#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

/// The panels' default interval between typed characters, in game seconds.
inline constexpr float kPanelTypingSeconds = 0.5f;

/// Types `words` into `text`, waiting `secondsPerStep` after every step but the last, then calls
/// `then` (also for an empty text, at once). Start it on the panel, so it ends with the panel.
eng::Routine TypeText(eng::Ref<eng::ui::Text> text, std::string words, float secondsPerStep,
                      std::function<void()> then);

/// The text of a button's first child (its label), or null.
eng::ui::Text* LabelOf(eng::GameObject* button);

/// The alpha of `object` to `alpha` over `seconds`: its group's when it has one, else its
/// image's or text's colour. No tween (and none returned) for an object without either.
std::optional<eng::Tween> FadeUi(eng::GameObject& object, float alpha, double seconds);
/// The same at once.
void SetUiAlpha(eng::GameObject& object, float alpha);

/// A quiz panel's button made pressable or not; a button the panel lacks is skipped.
inline void Interactable(eng::Ref<eng::ui::Button>& b, bool on) {
  if (b) b->interactable = on;
}

}  // namespace game

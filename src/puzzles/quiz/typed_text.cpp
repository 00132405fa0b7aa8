/*
 * Reveals a text step by step in a coroutine, and reads or writes the alpha of a UI object.
 * TypeText takes its steps from TypingSteps and passes control to a callback at the end. FadeUi
 * and SetUiAlpha both go through AlphaSlot, which settles where the alpha lives.
 */
#include "puzzles/quiz/typed_text.h"

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "story/story_text.h"

namespace game {

// The arguments are taken by value because the routine outlives the call. The text is tested
// before each write, as it may go during a wait.
eng::Routine TypeText(eng::Ref<eng::ui::Text> text, std::string words, float secondsPerStep,
                      std::function<void()> then) {
  const std::vector<std::string> steps = TypingSteps(words);
  std::string shown;
  if (text) text->SetText("");
  for (size_t i = 0; i < steps.size(); ++i) {
    shown += steps[i];
    if (text) text->SetText(shown);
    // Three steps at 0.5 seconds take 1 second in all.
    if (i + 1 < steps.size()) co_await eng::Seconds(secondsPerStep);
  }
  if (then) then();
}

eng::ui::Text* LabelOf(eng::GameObject* button) {
  if (!button || button->children().empty()) return nullptr;
  return button->children().front()->GetComponent<eng::ui::Text>();
}

namespace {

/// Where an object's alpha lives: its group, or its graphic's colour.
struct AlphaSlot {
  eng::Ref<eng::ui::CanvasGroup> group;
  eng::Ref<eng::ui::Graphic> graphic;
  explicit AlphaSlot(eng::GameObject& o)
      : group(o.GetComponent<eng::ui::CanvasGroup>()), graphic(o.GetComponent<eng::ui::Graphic>()) {}
  bool empty() const { return !group && !graphic; }
  float Get() const { return group ? group->alpha : graphic ? graphic->color.a : 0.f; }
  void Set(float a) const {
    if (group)
      group->alpha = a;
    else if (graphic)
      graphic->color.a = a;
  }
};

}  // namespace

std::optional<eng::Tween> FadeUi(eng::GameObject& object, float alpha, double seconds) {
  const AlphaSlot slot(object);
  if (slot.empty()) return std::nullopt;
  // The lambdas copy the slot, since the tween runs on after this function returns.
  return object.world().scheduler().To<float>(
      &object, [slot] { return slot.Get(); }, [slot](const float& a) { slot.Set(a); }, alpha, seconds);
}

void SetUiAlpha(eng::GameObject& object, float alpha) { AlphaSlot(object).Set(alpha); }

}  // namespace game

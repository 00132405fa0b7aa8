// The banner's words and its fade.
#include "ui/sence_name_tip.h"

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "ui/hud_interfaces.h"

#include <functional>

namespace game {

// Runs the level banner from its words to its own removal. ShowSenceName sets the text and starts
// the clock; OnUpdate then keeps the words clear of boss bars until the time is up, starts one
// fade and lets its completion destroy the object. isShow marks the switch between the two phases.
void SenceNameTip::Describe(eng::Type<SenceNameTip>& type) { type.Implements<ISenceNameTip>().Field("tipWord", &SenceNameTip::tipWord); }

void SenceNameTip::ShowSenceName(eng::Vec3, const std::string& words, eng::Color, int, float) {
  if (tipWord) tipWord->SetText(words);
  // The interface gives no access to the object, hence the cast to Component before destroying it.
  for (IBossHpBar* bar : world().FindObjectsOfType<IBossHpBar>())
    if (auto* c = dynamic_cast<eng::Component*>(bar)) world().Destroy(&c->gameObject());
  startShowTime = world().time().time;
}

void SenceNameTip::KeepClearOfBossBars() {
  auto* own = tipWord ? tipWord->gameObject().GetComponent<eng::ui::RectTransform>() : nullptr;
  if (!own) return;
  eng::ui::UiSystem& ui = world().Service<eng::ui::UiSystem>();
  const eng::Transform* parent = own->gameObject().parent() ? &own->gameObject().parent()->transform() : nullptr;
  // Screen boxes are in pixels but the anchored position is in the parent's units; this is the
  // factor between them.
  const float pixels = parent ? ui.PixelsPerUnit(*parent) : 1;
  if (pixels <= 0) return;
  // Below the lowest bar it meets, bars standing in a column (the three snakes' pit).
  for (bool moved = true; moved;) {
    moved = false;
    const eng::ui::UiRect tip = ui.ScreenBox(*own);
    for (IBossHpBar* bar : world().FindObjectsOfType<IBossHpBar>()) {
      auto* c = dynamic_cast<eng::Component*>(bar);
      auto* rect = c && c->gameObject().activeInHierarchy() ? c->gameObject().GetComponent<eng::ui::RectTransform>() : nullptr;
      if (!rect) continue;
      const eng::ui::UiRect barBox = ui.ScreenBox(*rect);
      if (!barBox.Overlaps(tip)) continue;
      // With the words' top at 600, the bar's bottom at 560 and 2 pixels per unit, the words drop
      // 40 / 2 + 8 = 28 units.
      own->SetAnchoredPosition(own->anchoredPosition() - eng::Vec2(0, (tip.max.y - barBox.min.y) / pixels + kBarGap));
      moved = true;
      // The measured box is out of date after a move, so the search starts again with a fresh one.
      break;
    }
  }
}

void SenceNameTip::OnUpdate() {
  // A game pause freezes every tween; the banner's fade goes on regardless.
  if (isShow && showTip.active() && !showTip.playing()) showTip.Play();
  if (!isShow) KeepClearOfBossBars();
  if (isShow || world().time().time - startShowTime <= kShowSeconds) return;
  // Set before the tween is made, so later frames return above and the fade starts only once.
  isShow = true;
  if (!tipWord) {
    world().Destroy(&gameObject());
    return;
  }
  eng::ui::Text* text = tipWord.get();
  eng::Ref<eng::GameObject> self(&gameObject());
  showTip = world()
                .scheduler()
                .To<float>(
                    text, [text] { return text->color.a; }, [text](const float& a) { text->color.a = a; }, 0.0f,
                    kFadeSeconds)
                .OnComplete([self] {
                  if (self) self->world().Destroy(self.get());
                });
}

}  // namespace game

// Grows a touch control to a fingertip's size on the screen.
#include "ui/touch/touch_target_size.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "services/config_manager.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace game {

// Measures touch controls in density-independent pixels and enlarges those that are too small.
// TouchTargetsUnder walks an object tree and reports each control's box without changing it. The
// component takes its layout scale once at the start, then refits every frame from that scale, so
// its growth follows the screen. Both rely on the UI system for the pixels in a dp.
void TouchTargetSize::Describe(eng::Type<TouchTargetSize>& type) {
  type.Field("minDp", &TouchTargetSize::minDp).Field("touchShift", &TouchTargetSize::touchShift);
}

std::vector<TouchTarget> TouchTargetsUnder(eng::GameObject& root) {
  std::vector<TouchTarget> out;
  eng::ui::UiSystem& ui = root.world().Service<eng::ui::UiSystem>();
  // Boxes are read below, so the layout has to be current first.
  ui.UpdateLayout();
  const float pixelsPerDp = ui.PixelsPerDp();
  // `owner`: the target of the nearest ancestor that answers, which a finger on a graphic of
  // this object's that answers nothing reaches (an invisible hit box around a small picture).
  auto visit = [&](auto&& self, eng::GameObject& o, const std::string& path, int owner) -> void {
    // An inactive object ends the walk for its whole subtree.
    if (!o.activeInHierarchy()) return;
    auto* rect = o.GetComponent<eng::ui::RectTransform>();
    bool takes = false;
    for (eng::ui::Graphic* g : o.GetComponents<eng::ui::Graphic>()) takes = takes || (g->enabled() && g->raycastTarget);
    const bool answers = !o.GetComponents<eng::ui::IPointerDownHandler>().empty() ||
                         !o.GetComponents<eng::ui::IPointerClickHandler>().empty();
    if (rect && takes && answers) {
      TouchTarget t{&o, path};
      const eng::ui::UiRect box = ui.ScreenBox(*rect);
      t.min = box.min;
      t.max = box.max;
      // An index, not a pointer: later push_back calls may move the vector's elements.
      owner = static_cast<int>(out.size());
      out.push_back(t);
    } else if (rect && takes && owner >= 0) {
      // The graphic's box is joined to its owner's, so a small picture with a larger hit area
      // counts at the larger size.
      const eng::ui::UiRect box = ui.ScreenBox(*rect);
      out[owner].min = glm::min(out[owner].min, box.min);
      out[owner].max = glm::max(out[owner].max, box.max);
    }
    for (const auto& child : o.children())
      self(self, *child, path.empty() ? child->name() : path + "/" + child->name(), owner);
  };
  visit(visit, root, "", -1);
  for (TouchTarget& t : out) {
    const eng::Vec2 size = t.max - t.min;
    t.shortDp = std::min(size.x, size.y) / pixelsPerDp;
  }
  return out;
}

// With 48 dp wanted at 2 pixels per dp, a side of 60 pixels gives 96 / 60 = 1.6, and a side of 120
// gives 0.8, raised to 1. A side or density of zero or less gives 1 and avoids the division.
float TouchTargetSize::GrowthFor(float sidePixels, float pixelsPerDp, float minDp) {
  if (sidePixels <= 0 || pixelsPerDp <= 0) return 1;
  return std::max(1.0f, minDp * pixelsPerDp / sidePixels);
}

void TouchTargetSize::OnStart() {
  // Must be read before the first Fit, which overwrites the transform's scale.
  layoutScale_ = transform().localScale();
  started_ = true;
  if (auto* rect = gameObject().GetComponent<eng::ui::RectTransform>();
      rect && !ConfigManager::Instance()->isPc && touchShift != eng::Vec2(0, 0))
    rect->SetAnchoredPosition(rect->anchoredPosition() + touchShift);
  Fit();
}

void TouchTargetSize::OnUpdate() { Fit(); }

void TouchTargetSize::Fit() {
  if (!started_ || ConfigManager::Instance()->isPc) return;
  auto* rect = gameObject().GetComponent<eng::ui::RectTransform>();
  if (!rect) return;
  const eng::ui::UiSystem& ui = world().Service<eng::ui::UiSystem>();
  // Pixels per unit of the layout's own size: the parent's scale and the canvas's, with this
  // object's layout scale.
  const float parentPixels = gameObject().parent() ? ui.PixelsPerUnit(gameObject().parent()->transform()) : 1;
  const eng::Vec2 size = rect->rect().size();
  // Uses the layout's scale, not the current one; otherwise each frame's growth would feed into
  // the next measurement. The absolute values keep a mirrored control's side positive.
  const float side = std::min(std::abs(size.x * layoutScale_.x), std::abs(size.y * layoutScale_.y)) * parentPixels;
  const float growth = GrowthFor(side, ui.PixelsPerDp(), minDp);
  const eng::Vec3 wanted(layoutScale_.x * growth, layoutScale_.y * growth, layoutScale_.z);
  // Written only on a change, so a settled control's transform is left alone.
  if (transform().localScale() != wanted) transform().SetLocalScale(wanted);
}

}  // namespace game

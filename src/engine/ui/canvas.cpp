// Canvases, their scaling and canvas groups.
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/exact_component.h"
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

// Enters canvases in the UI system while they are enabled, works out how many screen pixels a
// canvas unit takes, and combines the canvas groups above an object into one state. The group
// state is computed afresh by a walk up the parents on each call, so nothing has to be invalidated
// when a group changes.
void Canvas::Describe(Type<Canvas>& type) {
  type.Enum("mode", &Canvas::mode, {{"Screen", CanvasMode::Screen}, {"World", CanvasMode::World}})
      .Enum("sortingLayer", &Canvas::sortingLayer, HOUNDFALL_SORTING_LAYER_NAMES)
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("planeZ", &Canvas::planeZ);
}

void Canvas::OnEnable() { world().Service<UiSystem>().AddCanvas(*this); }
void Canvas::OnDisable() {
  // FindService can give null, in which case there is no list to leave.
  if (auto* ui = world().FindService<UiSystem>()) ui->RemoveCanvas(*this);
}

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
  type.Enum("scaleMode", &CanvasScaler::scaleMode,
            {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}})
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("scaleFactor", &CanvasScaler::constantScaleFactor)
      .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
  // Sizes of zero or less have no usable logarithm, so they fall back to the constant factor.
  if (scaleMode == ScaleMode::ConstantPixelSize || referenceResolution.x <= 0 || referenceResolution.y <= 0 ||
      screen.x <= 0 || screen.y <= 0)
    return constantScaleFactor;
  const float logWidth = std::log2(screen.x / referenceResolution.x);
  const float logHeight = std::log2(screen.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending logarithms gives a geometric mean: a 1920x640 screen against 960x640 has ratios 2 and
  // 1, so a match of 0 gives 2, 1 gives 1, and 0.5 gives about 1.41 rather than 1.5.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

// Starts at the object itself. Nested alphas multiply (0.5 inside 0.5 gives 0.25), while one group
// switched off is enough to clear a flag. With no enabled group the defaults stand.
GroupState GroupStateOf(const GameObject& object) {
  GroupState s;
  for (const GameObject* o = &object; o; o = o->parent()) {
    bool stop = false;
    ForEachExactComponent<CanvasGroup>(*o, [&](const CanvasGroup& g) {
      if (!g.enabled()) return;
      s.alpha *= g.alpha;
      s.interactable = s.interactable && g.interactable;
      s.blocksRaycasts = s.blocksRaycasts && g.blocksRaycasts;
      // The walk ends only after this object's groups are all combined, so a group that ignores
      // its parents still counts itself.
      stop = stop || g.ignoreParentGroups;
    });
    if (stop) break;
  }
  return s;
}

}  // namespace eng::ui

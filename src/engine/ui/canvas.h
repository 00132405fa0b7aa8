// The root of a UI tree. A screen canvas fits the camera's view and travels with it, so its
// objects have true world positions (a HUD counter's world x is the view's x); a world canvas
// rides on a world object (health bars, buttons over machines).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sorting.h"

#include <optional>

namespace eng::ui {

enum class CanvasMode { Screen, World };

class Canvas final : public Component {
 public:
  static void Describe(Type<Canvas>& type);

  CanvasMode mode = CanvasMode::Screen;
  SortingLayer sortingLayer = SortingLayer::UI;
  int sortingOrder = 0;  ///< Higher draws later, on top, and is hit first.
  /// Screen canvases: depth of the canvas plane in world units (the camera's depth).
  float planeZ = 0;

  /// Canvas units per screen pixel's worth; set by the scaler each layout pass.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float f) { scaleFactor_ = f; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiSystem;
  float scaleFactor_ = 1;
  /// Its tree's subtreeEpoch at its last layout; none before the first.
  std::optional<unsigned long long> laidOutEpoch_;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// How big a canvas unit is on the screen.
class CanvasScaler final : public Component {
 public:
  static constexpr Vec2 kDesignSize{960, 640};
  /// Pixels per world unit of pictures made for a canvas unit of one pixel.
  static constexpr float kDefaultReferencePixelsPerUnit = 4;

  static void Describe(Type<CanvasScaler>& type);

  /// Screen pixels per canvas unit for a screen of `screen` pixels.
  float ScaleFactorFor(Vec2 screen) const;

  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution = kDesignSize;
  /// 0 matches the width, 1 the height; between, the sizes are blended on a log scale.
  float matchWidthOrHeight = 0;
  float constantScaleFactor = 1;  ///< ConstantPixelSize mode.
  float referencePixelsPerUnit = kDefaultReferencePixelsPerUnit;
};

/// Fades and switches off a whole subtree: alpha multiplies every colour below it; with
/// `interactable` off its controls are disabled; with `blocksRaycasts` off pointers pass through.
class CanvasGroup final : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

/// The groups above an object (itself included), combined.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState GroupStateOf(const GameObject& object);

}  // namespace eng::ui

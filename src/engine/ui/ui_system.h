// The world's UI: its canvases, the layout pass, pointer routing (several fingers, the mouse
// standing in for one on the desktop), "is the pointer over the UI", immediate-mode labels, and
// drawing after the world through the renderer. Runs at Phase::Input in real time.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "engine/ui/pointer_events.h"

#include <functional>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng::ui {

class Canvas;
class RectTransform;
struct UiRect;

class UiSystem final : public WorldService {
 public:
  static constexpr float kDragThresholdPixels = 10;  ///< A press moves this far before it drags.
  static constexpr int kInputOrder = 100;            ///< Within Phase::Input.
  static constexpr int kCameraOrder = 900;           ///< Within Phase::Camera: after camera follow.
  static constexpr float kDefaultLabelPixels = 16;

  explicit UiSystem(World& world);
  ~UiSystem() override;

  /// The main camera's view (a default one at the origin without a renderer's camera).
  View view() const;
  /// Replaces the camera's view (tests, tools); nullopt goes back to the camera.
  void OverrideView(std::optional<View> v) { override_ = v; }

  /// Called for every button click before the button's own listeners (the game plays its
  /// click sound here); empty by default.
  std::function<void()> onAnyClick;

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  /// Root canvases in drawing order (later on top).
  std::vector<Canvas*> canvases() const;

  /// Fits screen canvases to the view, then sizes and places every rectangle, now. The frame's
  /// own pass does this once, in the camera phase; drawing and pointers lay out again only a
  /// canvas whose tree changed since (GameObject::subtreeEpoch).
  void UpdateLayout();
  /// Screen pixels per local unit of `t` (for sharp text).
  float PixelsPerUnit(const Transform& t) const;
  /// Window pixels per density-independent pixel (dp, a 160th of an inch), the unit a finger's
  /// needs are measured in. A phone's display tells its own (SetPixelsPerDp); a window that has
  /// none told is taken for a phone kPhoneShortSideDp across its shorter side.
  float PixelsPerDp() const;
  /// 0 goes back to the window's guess.
  void SetPixelsPerDp(float pixels) { pixelsPerDp_ = pixels; }
  /// dp across the shorter side of the narrowest common phones: guessing with it never makes a
  /// control smaller than a finger on a real one.
  static constexpr float kPhoneShortSideDp = 360;
  /// Window pixels (origin bottom left) to the local space of `rect`; false when it is flat.
  bool ScreenPointToLocal(const RectTransform& rect, Vec2 screen, Vec2& local) const;
  Vec2 ScreenToWorld(Vec2 screen) const { return view().ScreenToWorld(screen); }
  Vec2 WorldToScreen(Vec2 world) const { return view().WorldToScreen(world); }
  /// The window-pixel box around `rect`'s four corners, turned or not.
  UiRect ScreenBox(const RectTransform& rect) const;

  /// The topmost object whose graphic takes a pointer at `screen`, or null.
  GameObject* Raycast(Vec2 screen) const;
  /// Whether any pointer (or the one with that id) is over a UI object this frame.
  bool IsPointerOverUi() const;
  bool IsPointerOverUi(int pointerId) const;
  /// Routes this frame's pointers (the Phase::Input step).
  void ProcessPointers();

  /// Text at a screen position (its top left, window pixels) for this frame only.
  void Label(Vec2 screen, std::string text, float pixelSize = kDefaultLabelPixels, Color color = Color::White());
  /// Adds this frame's UI quads to `list` (the renderer asks every frame).
  void Draw(DrawList& list);

 private:
  struct PointerState {
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Vec2 position{0, 0}, pressPosition{0, 0};
    Ref<GameObject> hit, press, click, drag;
    std::vector<Ref<GameObject>> entered;  ///< The hovered object and its parents.
  };
  struct Sample {
    int id;
    Vec2 position;
    bool down, up, canceled;
  };
  struct PendingLabel {
    Vec2 screen;
    std::string text;
    float pixelSize;
    Color color;
  };

  enum class LayoutWhich { All, Changed };
  /// The main camera's view held for one pass over the canvases, so every node of it does not
  /// look the camera up again.
  struct ViewPass {
    explicit ViewPass(UiSystem& ui) : ui_(ui), outer_(ui.passView_.has_value()) {
      if (!outer_) ui_.passView_ = ui_.view();
    }
    ~ViewPass() {
      if (!outer_) ui_.passView_.reset();
    }
    UiSystem& ui_;
    bool outer_;
  };

  void LayOut(LayoutWhich which);
  void Route(const Sample& s);
  void Hover(PointerState& st, GameObject* hit, const PointerEvent& e);
  void Release(PointerState& st, const PointerEvent& e, bool click);
  PointerEvent EventFor(int id, const PointerState& st, Vec2 delta) const;
  void DrawLabels(DrawList& list);

  World& world_;
  std::optional<View> override_;
  float pixelsPerDp_ = 0;
  std::optional<View> passView_;
  std::vector<Ref<Canvas>> canvases_;
  std::map<int, PointerState> pointers_;
  std::vector<PendingLabel> labels_;
  std::vector<int> phaseIds_;
  int sourceId_ = -1;
};

}  // namespace eng::ui

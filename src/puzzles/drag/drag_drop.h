// Pieces dragged with a finger or the mouse inside a puzzle panel. A `DragDropUI` piece (a wheel,
// a number, a picture tile) snaps into an empty slot; a `DragDropPanel` block of cells is laid
// onto free board cells all at once. Drops are decided by rays cast straight down in the panel's
// screen space, where a unit is a screen pixel, against the panel's `PanelHitBox` rectangles:
// a slot is a hit box whose name, lower-cased, holds "panel"; a board cell one whose name begins
// with "空格". Slots and cells are free while they have no child. Neither piece knows the rule of
// its puzzle: the panels read which piece lies where.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"

#include <limits>
#include <string_view>

namespace game {

/// A rectangle of a panel that the panel's rays meet: its RectTransform's rectangle on the screen.
class PanelHitBox final : public eng::Component {
 public:
  static void Describe(eng::Type<PanelHitBox>& type);
};

/// The first hit box met by a ray from `screen` (window pixels) straight down, within `length`
/// pixels, among the hit boxes of the panel (the root) that `inside` belongs to: one containing
/// the point is met at distance 0. Null when none is met.
eng::GameObject* PanelRaycast(eng::GameObject& inside, eng::Vec2 screen,
                              float length = std::numeric_limits<float>::infinity());
/// A slot: lower-cased, the name holds "panel".
bool IsSlot(const eng::GameObject& o);
/// A board cell: the name begins with "空格".
bool IsBoardCell(const eng::GameObject& o);

class DragDropUI final : public eng::Component,
                         public eng::ui::IPointerDownHandler,
                         public eng::ui::IDragHandler,
                         public eng::ui::IPointerUpHandler {
 public:
  static void Describe(eng::Type<DragDropUI>& type);

  void OnPointerDown(const eng::ui::PointerEvent& e) override;
  void OnDrag(const eng::ui::PointerEvent& e) override;
  void OnPointerUp(const eng::ui::PointerEvent& e) override;
  /// The drop at a release point (window pixels).
  void DropAt(eng::Vec2 screen);

  int wheelId = 0;                     ///< What the panels compare; several pieces may share one.
  eng::Vec3 startLocalPos{0, 0, 0};    ///< Where a failed drop sends it back, under its parent.
  eng::PicturePath selectedSp, dragSp;  ///< Resting and held.
  eng::Ref<eng::AudioSource> fixedSound;  ///< Played at every release.
  eng::Ref<eng::ui::Image> image;

 protected:
  void OnStart() override;

 private:
  void Show(const eng::PicturePath& picture);
};

class DragDropPanel final : public eng::Component,
                            public eng::ui::IPointerDownHandler,
                            public eng::ui::IDragHandler,
                            public eng::ui::IPointerUpHandler {
 public:
  static constexpr float kCellRayPixels = 10;  ///< How far below a cell a free board cell may lie.
  static constexpr const char* kClick = "AnNiuYinXiao";
  static void Describe(eng::Type<DragDropPanel>& type);

  void OnPointerDown(const eng::ui::PointerEvent& e) override;
  void OnDrag(const eng::ui::PointerEvent& e) override;
  void OnPointerUp(const eng::ui::PointerEvent& e) override;
  /// Every cell lies within 10 pixels above a free board cell (a block without cells: true).
  bool CheckIsPutDown();
  /// Lays each cell onto the free board cell below it, then asks the block panel to check.
  void PutDown();
  /// The release, as the pointer's up does it.
  void Release();

  eng::Vec3 startLocalPos{0, 0, 0};

 protected:
  void OnStart() override;
};

}  // namespace game

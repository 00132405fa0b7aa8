/*
 * Moves puzzle pieces with the pointer and decides where a released piece lands. Each landing
 * question goes through PanelRaycast, which projects the hit boxes under the piece's root to the
 * screen and looks straight down from a point. A single piece asks once, at the release point; a
 * block asks for its cells, first to test that they all fit and then again to lay them. Occupancy
 * is not stored: a place is taken while it has a child, so reparenting a piece both claims the new
 * place and frees the old one.
 */
#include "puzzles/drag/drag_drop.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "puzzles/panels/slot_panels.h"
#include "services/sound_manager.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

// Climbs to the topmost ancestor, or returns `o` itself when it has no parent. Searching from
// there lets a piece find places all over its panel, however deep it lies.
eng::GameObject& RootOf(eng::GameObject& o) {
  eng::GameObject* at = &o;
  while (at->parent()) at = at->parent();
  return *at;
}

eng::Vec2 ScreenOf(eng::World& world, eng::Vec3 p) {
  return world.Service<eng::ui::UiSystem>().WorldToScreen(eng::Vec2(p.x, p.y));
}

void PlaceAtPointer(eng::Component& c, eng::Vec2 screen) {
  const eng::Vec2 at = c.world().Service<eng::ui::UiSystem>().ScreenToWorld(screen);
  eng::Transform& t = c.transform();
  // Only x and y follow the pointer; z is kept, so a drag never changes the piece's depth.
  t.SetPosition(eng::Vec3(at.x, at.y, t.position().z));
}

void Click() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio2dEffect(DragDropPanel::kClick);
}

/// Puts `piece` under `holder`, at the holder's own position.
void LayInto(eng::GameObject& piece, eng::GameObject& holder) {
  // The position is set after the new parent, so the piece ends on the holder whatever the
  // reparenting did to its offset.
  piece.transform().SetParent(&holder.transform());
  piece.transform().SetPosition(holder.transform().position());
}

}  // namespace

void PanelHitBox::Describe(eng::Type<PanelHitBox>&) {}

bool IsSlot(const eng::GameObject& o) { return eng::ToLower(o.name()).find("panel") != std::string::npos; }

bool IsBoardCell(const eng::GameObject& o) { return std::string_view(o.name()).starts_with("空格"); }

// Screen y grows upwards here, so a box below the point has its top edge under screen.y. From y
// 300, a box spanning 200 to 260 is met at distance 40 and one spanning 280 to 320 at 0; with a
// length of 10 only the second counts.
eng::GameObject* PanelRaycast(eng::GameObject& inside, eng::Vec2 screen, float length) {
  eng::World& world = inside.world();
  eng::GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (PanelHitBox* box : RootOf(inside).GetComponentsInChildren<PanelHitBox>()) {
    auto* rect = box->gameObject().GetComponent<eng::ui::RectTransform>();
    if (!rect || !box->isActiveAndEnabled()) continue;
    const auto corners = rect->WorldCorners();
    // The four corners are reduced to an upright bounding rectangle, so a rotated box is met over
    // its whole bounds.
    eng::Vec2 lo = ScreenOf(world, eng::Vec3(corners[0], 0)), hi = lo;
    for (const eng::Vec2& c : corners) {
      const eng::Vec2 s = ScreenOf(world, eng::Vec3(c, 0));
      lo = eng::Vec2(std::min(lo.x, s.x), std::min(lo.y, s.y));
      hi = eng::Vec2(std::max(hi.x, s.x), std::max(hi.y, s.y));
    }
    if (screen.x < lo.x || screen.x > hi.x || screen.y < lo.y) continue;  // beside it, or above the ray
    const float distance = std::max(0.f, screen.y - hi.y);
    // The nearest; among equals the later one, which is drawn on top.
    if (distance <= length && distance <= bestDistance) {
      bestDistance = distance;
      best = &box->gameObject();
    }
  }
  return best;
}

// --- a single piece -------------------------------------------------------------------------------

void DragDropUI::Describe(eng::Type<DragDropUI>& type) {
  type.Implements<eng::ui::IPointerDownHandler, eng::ui::IDragHandler, eng::ui::IPointerUpHandler>();
  type.Field("wheelId", &DragDropUI::wheelId)
      .Field("startLocalPos", &DragDropUI::startLocalPos)
      .Field("selectedSp", &DragDropUI::selectedSp)
      .Field("dragSp", &DragDropUI::dragSp)
      .Field("fixedSound", &DragDropUI::fixedSound)
      .Field("image", &DragDropUI::image);
}

void DragDropUI::OnStart() {
  if (!image) image = gameObject().GetComponent<eng::ui::Image>();
  Show(selectedSp);
  // A piece starts centred on its parent, whatever offset it was placed with.
  transform().SetLocalPosition(eng::Vec3(0, 0, 0));
}

void DragDropUI::Show(const eng::PicturePath& picture) {
  if (image && !picture.empty()) image->sprite = picture;
}

// All three handlers test enabled(), so disabling the component makes the piece ignore the
// pointer.
void DragDropUI::OnPointerDown(const eng::ui::PointerEvent&) {
  if (enabled()) Show(dragSp);
}

void DragDropUI::OnDrag(const eng::ui::PointerEvent& e) {
  if (!enabled()) return;
  PlaceAtPointer(*this, e.position);
  Show(dragSp);
}

void DragDropUI::OnPointerUp(const eng::ui::PointerEvent& e) {
  if (!enabled()) return;
  DropAt(e.position);
  Show(selectedSp);
  if (fixedSound)
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioEffect(*fixedSound);
}

// Only the nearest box is asked. If it is no slot or is occupied, the drop fails, even when a free
// slot lies further down.
void DragDropUI::DropAt(eng::Vec2 screen) {
  eng::GameObject* hit = PanelRaycast(gameObject(), screen);
  // Only an empty slot takes it; its own slot is taken by itself, so it stays there.
  if (hit && IsSlot(*hit) && hit->children().empty()) {
    LayInto(gameObject(), *hit);
    // Taken after the reparenting, so the next failed drop returns the piece to this slot.
    startLocalPos = transform().localPosition();
    return;
  }
  // A drag leaves the parent unchanged, so the stored local position still refers to the right
  // holder.
  transform().SetLocalPosition(startLocalPos);
}

// --- a block of cells -----------------------------------------------------------------------------

void DragDropPanel::Describe(eng::Type<DragDropPanel>& type) {
  type.Implements<eng::ui::IPointerDownHandler, eng::ui::IDragHandler, eng::ui::IPointerUpHandler>();
  type.Field("startLocalPos", &DragDropPanel::startLocalPos);
}

void DragDropPanel::OnStart() { startLocalPos = transform().localPosition(); }

void DragDropPanel::OnPointerDown(const eng::ui::PointerEvent&) { Click(); }

void DragDropPanel::OnDrag(const eng::ui::PointerEvent& e) { PlaceAtPointer(*this, e.position); }

void DragDropPanel::OnPointerUp(const eng::ui::PointerEvent&) { Release(); }

// The release point is not needed: the cells cast their own rays from where they lie now.
void DragDropPanel::Release() {
  if (CheckIsPutDown())
    PutDown();
  else
    transform().SetLocalPosition(startLocalPos);
  Click();
}

namespace {
eng::GameObject* FreeCellBelow(eng::GameObject& cell, float length) {
  eng::GameObject* hit = PanelRaycast(cell, ScreenOf(cell.world(), cell.transform().position()), length);
  return hit && IsBoardCell(*hit) && hit->children().empty() ? hit : nullptr;
}
}  // namespace

bool DragDropPanel::CheckIsPutDown() {
  return std::all_of(gameObject().children().begin(), gameObject().children().end(),
                     [](const auto& cell) { return FreeCellBelow(*cell, kCellRayPixels) != nullptr; });
}

// The rays are cast again, this time without the 10 pixel limit. A laid cell becomes the child of
// its board cell, which is then taken for the cells that follow.
void DragDropPanel::PutDown() {
  std::vector<eng::GameObject*> cells;  // laying a cell takes it out of the block's children
  for (const auto& cell : gameObject().children()) cells.push_back(cell.get());
  for (eng::GameObject* cell : cells)
    if (eng::GameObject* board = FreeCellBelow(*cell, std::numeric_limits<float>::infinity())) LayInto(*cell, *board);
  if (auto* panel = world().FindObjectOfType<GearRussialPanel>()) panel->CheckIsCorrect();
}

}  // namespace game

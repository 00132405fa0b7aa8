/*
 * Checks pieces laid in slots, and blocks laid over cells, and plays the closing sequence once
 * they are right. A SlotPanel compares its eight slots with the arrangements its subclass
 * supplies; a match locks the pieces, fades them out and in, calls the host, then shrinks and
 * closes the panel. GearRussialPanel instead asks that each cell hold exactly one child. In both,
 * isCorrect is set before the animation and stops a second check, and the back action re-arms the
 * host before shrinking.
 */
#include "puzzles/panels/slot_panels.h"

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "puzzles/drag/drag_drop.h"
#include "puzzles/hosts/puzzle_host.h"

#include <algorithm>

namespace game {

// --- the slot panels ------------------------------------------------------------------------------

void SlotPanel::Describe(eng::Type<SlotPanel>& type) {
  type.Base<PuzzlePanel>()
      .Field("continer1", &SlotPanel::continer1)
      .Field("continer2", &SlotPanel::continer2)
      .Field("continer3", &SlotPanel::continer3)
      .Field("continer4", &SlotPanel::continer4)
      .Field("continer5", &SlotPanel::continer5)
      .Field("continer6", &SlotPanel::continer6)
      .Field("continer7", &SlotPanel::continer7)
      .Field("continer8", &SlotPanel::continer8)
      .Field("sp1", &SlotPanel::sp1)
      .Field("sp2", &SlotPanel::sp2)
      .Field("sp3", &SlotPanel::sp3)
      .Field("sp4", &SlotPanel::sp4)
      .Field("sp5", &SlotPanel::sp5)
      .Field("sp6", &SlotPanel::sp6)
      .Action("GoBack", &SlotPanel::GoBack);
}

// The order here fixes the slot indices used by the arrangements and by SolvedPicture: index 0 is
// continer1.
std::array<eng::GameObject*, SlotPanel::kSlots> SlotPanel::AllSlots() const {
  return {continer1.get(), continer2.get(), continer3.get(), continer4.get(),
          continer5.get(), continer6.get(), continer7.get(), continer8.get()};
}

// There are six pictures for eight slots, so indices 6 and 7 give null and pieces there keep their
// own sprite.
const eng::PicturePath* SlotPanel::SolvedPicture(int slot) const {
  const std::array<const eng::PicturePath*, 6> pictures{&sp1, &sp2, &sp3, &sp4, &sp5, &sp6};
  return slot >= 0 && slot < static_cast<int>(pictures.size()) ? pictures[slot] : nullptr;
}

void SlotPanel::CheckCorrect() {
  if (isCorrect) return;
  const auto slots = AllSlots();
  // Arrangements are tried in order and the first full match wins. A 0 means the slot is ignored:
  // {2, 0, 5, 0, 0, 0, 0, 0} asks for id 2 in slot 0 and id 5 in slot 2, whatever lies elsewhere.
  for (const Arrangement& a : Arrangements()) {
    // Only the slots the arrangement looks at, each holding the wanted id.
    std::vector<eng::GameObject*> looked;
    std::vector<int> wanted;
    for (int i = 0; i < kSlots; ++i)
      if (a[i] != 0) {
        looked.push_back(slots[i]);
        wanted.push_back(a[i]);
      }
    if (CountWanted(looked, wanted) != static_cast<int>(wanted.size())) continue;
    isCorrect = true;
    // Locks the pieces in all eight slots, including those the arrangement ignored, so nothing
    // there can be dragged during the fades.
    LockPieces(slots);
    SolveAnimation(a);
    return;
  }
}

// Starts one tween per piece, all of the same length, and hangs the callback on the first alone,
// so the next stage runs once and not once per piece. With nothing to fade it is called directly,
// or the sequence would stop there.
void SlotPanel::Fade(float alpha, std::function<void()> firstDone) {
  bool first = true;
  for (eng::GameObject* slot : AllSlots()) {
    DragDropUI* piece = PieceIn(slot);
    eng::ui::Image* img = piece ? piece->image.get() : nullptr;
    if (!img) continue;
    eng::Ref<eng::ui::Image> ref(img);
    eng::Color to = img->color;
    to.a = alpha;
    eng::Tween t = world().scheduler().To<eng::Color>(
        img, [ref] { return ref ? ref->color : eng::Color::White(); },
        [ref](const eng::Color& c) {
          if (ref) ref->color = c;
        },
        to, kFadeSeconds);
    if (first && firstDone) t.OnComplete(firstDone);
    first = false;
  }
  if (first && firstDone) firstDone();  // no piece to fade
}

void SlotPanel::SolveAnimation(const Arrangement& solved) {
  // GoBack does not test isCorrect, so the button has to be off before the fades begin.
  if (returnBtn) returnBtn->interactable = false;
  eng::Ref<SlotPanel> self(this);
  // The arrangement is captured by value because the callback runs after this call has returned.
  // The pictures are swapped while the pieces are at alpha 0, so the change itself is not seen.
  Fade(0, [self, solved] {
    if (!self) return;
    if (self->ShowsSolvedPictures()) {
      const auto slots = self->AllSlots();
      for (int i = 0; i < kSlots; ++i)
        if (solved[i] != 0)
          if (DragDropUI* piece = PieceIn(slots[i]); piece && piece->image)
            if (const eng::PicturePath* picture = self->SolvedPicture(i); picture && !picture->empty())
              piece->image->sprite = *picture;
    }
    self->Fade(1, [self] {
      if (!self) return;
      // The host is told before the shrink; the game resumes after it, in Close.
      if (self->linkOnOff) self->linkOnOff->PanelSolved();
      self->ShrinkAway([self] {
        if (self) self->Close(kDestroySeconds);
      });
    });
  });
}

void SlotPanel::GoBack() {
  if (linkOnOff) linkOnOff->ReArm();
  eng::Ref<SlotPanel> self(this);
  ShrinkAway([self] {
    if (self) self->Close(kDestroySeconds);
  });
}

void GearNumPanel::Describe(eng::Type<GearNumPanel>& type) { type.Base<SlotPanel>(); }
std::span<const SlotPanel::Arrangement> GearNumPanel::Arrangements() const {
  // The array is static because the returned span only points at it and must stay valid after the
  // return.
  static constexpr Arrangement kBoth[] = {kA, kB};
  return kBoth;
}

void YearPanel::Describe(eng::Type<YearPanel>& type) { type.Base<SlotPanel>(); }
// A span of one element over the class constant, so nothing is copied.
std::span<const SlotPanel::Arrangement> YearPanel::Arrangements() const { return {&kWanted, 1}; }

void GearDivinePanel::Describe(eng::Type<GearDivinePanel>& type) { type.Base<SlotPanel>(); }
std::span<const SlotPanel::Arrangement> GearDivinePanel::Arrangements() const { return {&kWanted, 1}; }

// --- the block panel ------------------------------------------------------------------------------

void GearRussialPanel::Describe(eng::Type<GearRussialPanel>& type) {
  type.Base<PuzzlePanel>()
      .Field("panels", &GearRussialPanel::panels)
      .Field("upImage", &GearRussialPanel::upImage)
      .Field("downImage", &GearRussialPanel::downImage)
      .Field("upGreenSp", &GearRussialPanel::upGreenSp)
      .Field("downGreeSp", &GearRussialPanel::downGreeSp)
      .Action("GoBack", &GearRussialPanel::GoBack)
      .Action("CheckIsCorrect", &GearRussialPanel::CheckIsCorrect);
}

void GearRussialPanel::CheckIsCorrect() {
  if (isCorrect) return;
  // A cell holding two children counts as uncovered.
  const bool covered = std::all_of(panels.begin(), panels.end(),
                                   [](const auto& cell) { return cell && cell->children().size() == 1; });
  if (!covered) return;
  isCorrect = true;
  PlayOpenAnim();
}

void GearRussialPanel::PlayOpenAnim() {
  if (!gameObject().activeInHierarchy()) return;
  // Each half changes only if both its image and its picture are set; the shrink follows either
  // way.
  if (upImage && !upGreenSp.empty()) upImage->sprite = upGreenSp;
  if (downImage && !downGreeSp.empty()) downImage->sprite = downGreeSp;
  eng::Ref<GearRussialPanel> self(this);
  // No resume here: the host's sequence resumes the game at its end.
  ShrinkAway([self] {
    if (!self) return;
    if (self->linkOnOff) self->linkOnOff->PanelSolved();
    self->world().Destroy(&self->gameObject());
  });
}

// Unlike the solved path, this one resumes the game itself, through Close, which destroys the
// panel with no further delay after the shrink.
void GearRussialPanel::GoBack() {
  if (linkOnOff) linkOnOff->ReArm();
  eng::Ref<GearRussialPanel> self(this);
  ShrinkAway([self] {
    if (self) self->Close(0);
  });
}

}  // namespace game

/*
 * Scales a panel's container in and out, resumes the game on closing, and reads slots, where the
 * piece is the DragDropUI on the first child. Work that must wait for the shrink goes to
 * ShrinkAway as a callback.
 */
#include "puzzles/panels/puzzle_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "puzzles/drag/drag_drop.h"
#include "puzzles/hosts/puzzle_host.h"
#include "services/game_manager.h"

namespace game {

DragDropUI* PieceIn(const eng::GameObject* slot) {
  if (!slot || slot->children().empty()) return nullptr;
  return slot->children().front()->GetComponent<DragDropUI>();
}

// Compares place by place up to the shorter list: ids 3, 5 and an empty slot against 3, 4, 6 give
// 1.
int CountWanted(std::span<eng::GameObject* const> slots, std::span<const int> wanted) {
  int count = 0;
  for (size_t i = 0; i < slots.size() && i < wanted.size(); ++i)
    if (const DragDropUI* piece = PieceIn(slots[i]); piece && piece->wheelId == wanted[i]) ++count;
  return count;
}

void LockPieces(std::span<eng::GameObject* const> slots) {
  for (eng::GameObject* slot : slots)
    if (DragDropUI* piece = PieceIn(slot)) piece->SetEnabled(false);
}

void PuzzlePanel::Describe(eng::Type<PuzzlePanel>& type) {
  type.Field("mainContiner", &PuzzlePanel::mainContiner)
      .Field("returnBtn", &PuzzlePanel::returnBtn)
      .Field("isCorrect", &PuzzlePanel::isCorrect)
      .Field("linkOnOff", &PuzzlePanel::linkOnOff);
}

void PuzzlePanel::OnEnable() {
  if (!mainContiner) return;
  mainContiner->transform().SetLocalScale(0);
  world().scheduler().Scale(*mainContiner, 1, kScaleSeconds).SetEase(eng::Ease::InOutElastic);
}

// Without a container the callback runs inside this call; otherwise after the tween, if the panel
// still exists.
void PuzzlePanel::ShrinkAway(std::function<void()> then) {
  if (!mainContiner) {
    if (then) then();
    return;
  }
  eng::Ref<PuzzlePanel> self(this);
  world().scheduler().Scale(*mainContiner, 0, kScaleSeconds).SetEase(eng::Ease::InOutElastic).OnComplete([self, then] {
    if (self && then) then();
  });
}

// The game resumes now, not when the delayed destruction happens.
void PuzzlePanel::Close(double destroyAfter) {
  if (GameManager* gm = GameManager::Instance()) gm->ResumeGame();
  world().Destroy(&gameObject(), destroyAfter);
}

}  // namespace game

// Laying the tiles of a cover or uncover effect.
#include "services/scene_transaction_controller.h"

#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"

namespace game {

// Covers the screen with copies of one tile template. OnCreate measures the template, SetSize may
// then replace the grid size, and Lay turns the index pairs from TileGrid into positions spaced by
// the measured size. The tiles go under the shared scene object and not under this one, so they
// outlive the holder that laid them.
void SceneTransactionController::Describe(eng::Type<SceneTransactionController>& type) {
  type.Field("childObj", &SceneTransactionController::childObj)
      .Field("Columns", &SceneTransactionController::Columns)
      .Field("Rows", &SceneTransactionController::Rows)
      .Action("Play", &SceneTransactionController::Play);
}

void SceneTransactionController::OnCreate() {
  eng::GameObject* tile = childObj.empty() ? nullptr : world().Service<eng::Templates>().Load(childObj.path);
  // Without a template tileSize_ stays zero, and Lay finds no original to copy either.
  if (!tile) return;
  if (auto* rect = tile->GetComponent<eng::ui::RectTransform>()) {
    tileSize_ = rect->sizeDelta();
  } else if (auto* sprite = tile->GetComponent<eng::SpriteRenderer>()) {
    if (const eng::Picture* p = sprite->resolved()) tileSize_ = p->size();
  }
}

void SceneTransactionController::SetSize(int columns, int rows) {
  if (columns > 0) Columns = columns;
  if (rows > 0) Rows = rows;
}

std::vector<std::pair<int, int>> SceneTransactionController::TileGrid(int rows, int columns) {
  std::vector<std::pair<int, int>> out;
  // Half of 1 is 0 in whole numbers, so a smaller grid has no positions.
  if (rows < 2 || columns < 2) return out;
  // An odd count loses its remainder: 5 rows lay the same as 4. With 4 rows and 6 columns, r is 2
  // and c is 3, giving 24 entries on 15 distinct positions.
  const int r = rows / 2, c = columns / 2;
  // Signs of i and j in the four passes: right-up, left-up, right-down, left-down.
  constexpr std::pair<int, int> kPasses[] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  for (auto [si, sj] : kPasses)
    for (int i = 0; i < r; ++i)
      for (int j = 0; j < c; ++j) out.emplace_back(si * i, sj * j);
  return out;
}

void SceneTransactionController::Lay(bool realTime) {
  eng::GameObject* parent = world().Find(kParentName);
  if (!parent) {
    eng::log::Warn("no scene object '{}' for the scene change's tiles", kParentName);
    return;
  }
  eng::GameObject* original = childObj.empty() ? nullptr : world().Service<eng::Templates>().Load(childObj.path);
  if (!original) return;
  for (auto [i, j] : TileGrid(Rows, Columns)) {
    eng::GameObject* tile = world().Instantiate(*original, parent);
    if (auto* animator = tile->GetComponent<eng::Animator>()) {
      animator->speed = kTileAnimatorSpeed;
      // Lets the tile's animation run on while game time is stopped.
      if (realTime) animator->updateMode = eng::AnimationUpdateMode::UnscaledTime;
    }
    // The spacing below uses the measured size unscaled, so the tile must be at scale 1.
    tile->transform().SetLocalScale(1);
    // With tiles of 100 by 100, the pair (1, -2) lands at (100, -198).
    const eng::Vec2 at{static_cast<float>(i) * tileSize_.x, static_cast<float>(j) * (tileSize_.y - kRowOverlap)};
    if (auto* rect = tile->GetComponent<eng::ui::RectTransform>())
      rect->SetAnchoredPosition(at);
    else
      tile->transform().SetLocalPosition(at);
  }
}

}  // namespace game

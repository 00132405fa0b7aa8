// The cover or uncover effect of a scene change: a grid of tiles laid from the centre under the
// scene object "SceneEffectManager", each tile playing its own cover or uncover animation.
#pragma once

#include "engine/core/component.h"
#include "engine/core/resources.h"

#include <utility>
#include <vector>

namespace game {

class SceneTransactionController final : public eng::Component {
 public:
  static constexpr const char* kParentName = "SceneEffectManager";
  static constexpr float kTileAnimatorSpeed = 1.5f;
  /// Rows of tiles overlap vertically by this much (tile units), so no seam shows.
  static constexpr float kRowOverlap = 1;

  static void Describe(eng::Type<SceneTransactionController>& type);

  /// Lays the whole grid now under "SceneEffectManager"; nothing when that object is missing.
  void Play() { Lay(false); }
  /// The same; tiles on real time keep shrinking while a pop-up stops the game, so none stays over it.
  void Lay(bool realTime);
  /// Replaces Columns and Rows, each only when the value given is above 0.
  void SetSize(int columns, int rows);

  /// The (i, j) tile positions Play lays, in order: four quadrant passes from the centre, so
  /// the centre row and column are laid twice and the centre four times.
  static std::vector<std::pair<int, int>> TileGrid(int rows, int columns);

  eng::TemplatePath childObj;  ///< One tile, with an animator playing its cover or uncover.
  int Columns = 0;             ///< Tile positions along the vertical axis.
  int Rows = 0;                ///< Tile positions along the horizontal axis.

 protected:
  void OnCreate() override;

 private:
  eng::Vec2 tileSize_{0, 0};  ///< Of the tile template: its rectangle, else its picture.
};

}  // namespace game

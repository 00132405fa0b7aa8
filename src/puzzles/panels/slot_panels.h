// The slot panels (number link, year, picture), solved by dragging pieces into the slots so that
// each slot holds a piece of the id the panel's table wants there, and the block panel, solved
// when blocks of cells cover its whole board. Each is made by its host under a game pause; when
// solved it calls the host back, and its back button re-arms the host and closes the panel.
#pragma once

#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "puzzles/panels/puzzle_panel.h"

#include <array>
#include <vector>

namespace game {

class SlotPanel : public PuzzlePanel {
 public:
  static constexpr int kSlots = 8;
  static constexpr double kFadeSeconds = 2;      ///< Out, and back in.
  static constexpr double kDestroySeconds = 1;   ///< From the shrink's end to the panel's end.
  /// Wanted ids for continer1 to continer8; 0: the slot is not looked at.
  using Arrangement = std::array<int, kSlots>;
  static void Describe(eng::Type<SlotPanel>& type);

  /// The back button: the host re-armed, the panel shrunk away and gone.
  void GoBack();
  /// Solved when the slots match one of the panel's arrangements.
  void CheckCorrect();

  eng::Ref<eng::GameObject> continer1, continer2, continer3, continer4, continer5, continer6, continer7, continer8;
  eng::PicturePath sp1, sp2, sp3, sp4, sp5, sp6;  ///< The solved pictures of slots 1 to 6.

 protected:
  void OnUpdate() override { CheckCorrect(); }
  virtual std::span<const Arrangement> Arrangements() const = 0;
  /// Whether the pieces take the solved picture of their slot between the fades.
  virtual bool ShowsSolvedPictures() const { return true; }

 private:
  std::array<eng::GameObject*, kSlots> AllSlots() const;
  const eng::PicturePath* SolvedPicture(int slot) const;
  void SolveAnimation(const Arrangement& solved);
  void Fade(float alpha, std::function<void()> firstDone);
};

/// The number link: 1 2 3 4 5 6, or 3 5 1 6 2 4.
class GearNumPanel final : public SlotPanel {
 public:
  static constexpr Arrangement kA{1, 2, 3, 4, 5, 6, 0, 0}, kB{3, 5, 1, 6, 2, 4, 0, 0};
  static void Describe(eng::Type<GearNumPanel>& type);

 protected:
  std::span<const Arrangement> Arrangements() const override;
};

/// The years: 1 1 3 3 5 5 7 7; the pieces keep their pictures.
class YearPanel final : public SlotPanel {
 public:
  static constexpr Arrangement kWanted{1, 1, 3, 3, 5, 5, 7, 7};
  static void Describe(eng::Type<YearPanel>& type);

 protected:
  std::span<const Arrangement> Arrangements() const override;
  bool ShowsSolvedPictures() const override { return false; }
};

/// The picture: slots 1, 3, 4, 5 and 6 (there is no second slot).
class GearDivinePanel final : public SlotPanel {
 public:
  static constexpr Arrangement kWanted{1, 0, 3, 4, 5, 6, 0, 0};
  static void Describe(eng::Type<GearDivinePanel>& type);

 protected:
  std::span<const Arrangement> Arrangements() const override;
};

/// The block panel: every cell of `panels` covered by exactly one laid block cell.
class GearRussialPanel final : public PuzzlePanel {
 public:
  static void Describe(eng::Type<GearRussialPanel>& type);

  /// After every successful drop of a block.
  void CheckIsCorrect();
  void GoBack();

  std::vector<eng::Ref<eng::GameObject>> panels;  ///< The board cells that must be covered.
  eng::Ref<eng::ui::Image> upImage, downImage;
  eng::PicturePath upGreenSp, downGreeSp;

 private:
  void PlayOpenAnim();
};

}  // namespace game

// The drag pieces and the slot and block panels, on the shipped panel templates: where a released
// piece goes, a block over a taken cell, the arrangements each slot panel takes, the number and
// year pieces a fingertip wide on a phone (the desktop keeping its layout), and the solve.
#include "puzzle_fixture.h"

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "puzzles/panels/slot_panels.h"

#include <vector>

namespace game::testing {
namespace {

class DragTest : public PuzzleWorld {
 protected:
  eng::GameObject* Panel(const char* name) {
    eng::GameObject* panel = world->Service<eng::Templates>().Instantiate(std::string("puzzles/") + name);
    EXPECT_NE(panel, nullptr);
    Seconds(1.2);  // the pop-in
    return panel;
  }
  eng::GameObject* In(eng::GameObject& panel, const std::string& path) {
    eng::GameObject* o = panel.FindChild(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  /// The tray holding the piece of `id` (the first one not yet laid).
  std::string TrayOf(eng::GameObject& panel, int id) {
    for (int t = 1; t <= 8; ++t) {
      eng::GameObject* tray = panel.FindChild("window/trayPanel" + std::to_string(t));
      if (const DragDropUI* piece = tray ? PieceIn(tray) : nullptr; piece && piece->wheelId == id)
        return "window/trayPanel" + std::to_string(t) + "/piece";
    }
    ADD_FAILURE() << "no tray holds a piece of id " << id;
    return "";
  }
  /// Lays pieces of the given ids into the slots `slotPrefix`1, 2, … (0: left empty).
  void Arrange(eng::GameObject& panel, const std::string& slotPrefix, const std::vector<int>& ids,
               const std::vector<int>& slotNumbers = {}) {
    for (size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] == 0) continue;
      const int n = slotNumbers.empty() ? static_cast<int>(i) + 1 : slotNumbers[i];
      Lay(panel, TrayOf(panel, ids[i]), "window/" + slotPrefix + std::to_string(n));
    }
    Frames(2, "");
  }
  /// The window point just above the top of a UI object's rectangle.
  eng::Vec2 Above(eng::GameObject& o, float pixels) {
    const auto corners = o.GetComponent<eng::ui::RectTransform>()->WorldCorners();
    const eng::Vec2 top = world->Service<eng::ui::UiSystem>().WorldToScreen((corners[1] + corners[2]) * 0.5f);
    return top + eng::Vec2(0, pixels);
  }
};

TEST_F(DragTest, APieceGoesOnlyIntoAnEmptySlotAndOtherwiseBackWhereItCameFrom) {
  eng::GameObject* panel = Panel("GearNumPanel");
  eng::GameObject* slot1 = In(*panel, "window/numPanel1");
  eng::GameObject* tray1 = In(*panel, "window/trayPanel1");
  eng::GameObject* tray2 = In(*panel, "window/trayPanel2");
  eng::GameObject* first = In(*panel, "window/trayPanel1/piece");
  eng::GameObject* second = In(*panel, "window/trayPanel2/piece");

  first->GetComponent<DragDropUI>()->DropAt(ScreenOf(*tray2));  // onto a taken slot
  EXPECT_EQ(first->parent(), tray1);
  EXPECT_EQ(second->parent(), tray2) << "the other piece does not move";
  EXPECT_EQ(first->transform().localPosition(), eng::Vec3(0, 0, 0));

  first->GetComponent<DragDropUI>()->DropAt(ScreenOf(*tray1));  // onto its own slot
  EXPECT_EQ(first->parent(), tray1);

  first->GetComponent<DragDropUI>()->DropAt({1, 1});  // over no slot and none below
  EXPECT_EQ(first->parent(), tray1);

  // Above a slot in the same column, over nothing: the first slot below takes it.
  first->GetComponent<DragDropUI>()->DropAt(Above(*slot1, 20));
  EXPECT_EQ(first->parent(), slot1);
  EXPECT_EQ(first->transform().position(), slot1->transform().position());
  EXPECT_TRUE(tray1->children().empty()) << "the slot it left is empty";
}

TEST_F(DragTest, ABlockWithOneCellOverATakenCellGoesBackWhole) {
  eng::GameObject* panel = Panel("GearRussialPanel");
  eng::GameObject* cell1 = In(*panel, "window/board/空格1");
  eng::GameObject* one = In(*panel, "window/blockOne");
  eng::GameObject* bent = In(*panel, "window/blockL");
  one->transform().SetPosition(cell1->transform().position());
  one->GetComponent<DragDropPanel>()->Release();
  ASSERT_EQ(cell1->children().size(), 1u) << "the single brick laid";
  EXPECT_TRUE(one->children().empty());

  const eng::Vec3 home = bent->transform().localPosition();
  bent->transform().SetPosition(cell1->transform().position());  // its other two cells over free cells
  bent->GetComponent<DragDropPanel>()->Release();
  EXPECT_EQ(bent->transform().localPosition(), home);
  EXPECT_EQ(bent->children().size(), 3u);
  EXPECT_EQ(cell1->children().size(), 1u);
  EXPECT_FALSE(panel->GetComponent<GearRussialPanel>()->isCorrect);
}

TEST_F(DragTest, OnAPhoneTheNumberAndYearPiecesTakeAFingertipClearOfEachOtherAndOfEverySlot) {
  struct Case {
    const char* panel;
    const char* slot;
    int slots;
  };
  for (const Case& c : {Case{"GearNumPanel", "numPanel", 6}, Case{"YearPanel", "yearPanel", 8}})
    for (auto [w, h] : {std::pair{1136, 640}, std::pair{2400, 1080}}) {
      SCOPED_TRACE(::testing::Message() << c.panel << " at " << w << "x" << h);
      world->Service<eng::Renderer>().SetWindowSize(w, h);
      eng::GameObject* panel = Panel(c.panel);
      std::vector<std::string> holders;
      for (int n = 1; n <= c.slots; ++n) {
        holders.push_back("window/" + std::string(c.slot) + std::to_string(n));
        holders.push_back("window/trayPanel" + std::to_string(n));
      }
      ExpectFingertipsApart(*panel, holders, c.slots + 1);  // the pieces and the back
      Lay(*panel, "window/trayPanel1/piece", "window/" + std::string(c.slot) + "2");  // beside both its neighbours
      Frames(2, "");
      ExpectFingertipsApart(*panel, holders, c.slots + 1);
      world->Destroy(panel);
      Frames(1, "");
    }
  // The desktop keeps the layout's own places and sizes.
  SetPc(true);
  eng::GameObject* panel = Panel("YearPanel");
  EXPECT_EQ(In(*panel, "window/yearPanel1")->GetComponent<eng::ui::RectTransform>()->anchoredPosition(), eng::Vec2(-280, 60));
  EXPECT_EQ(In(*panel, "window/trayPanel8")->GetComponent<eng::ui::RectTransform>()->anchoredPosition(), eng::Vec2(280, -90));
  EXPECT_EQ(In(*panel, "window/trayPanel1/piece")->transform().localScale(), eng::Vec3(1, 1, 1));
}

TEST_F(DragTest, TheNumberPanelTakesBothOrdersAndNothingElse) {
  struct Case {
    std::vector<int> ids;
    bool solved;
  };
  const Case cases[] = {{{1, 2, 3, 4, 5, 6}, true},
                        {{3, 5, 1, 6, 2, 4}, true},
                        {{2, 1, 3, 4, 5, 6}, false},
                        {{3, 5, 1, 6, 4, 2}, false},
                        {{1, 2, 3, 4, 5, 0}, false}};
  for (const Case& c : cases) {
    eng::GameObject* panel = Panel("GearNumPanel");
    Arrange(*panel, "numPanel", c.ids);
    EXPECT_EQ(panel->GetComponent<GearNumPanel>()->isCorrect, c.solved) << ::testing::PrintToString(c.ids);
    world->Destroy(panel);
    Frames(1, "");
  }
}

TEST_F(DragTest, TheYearPanelTakesEitherPieceOfAPairButNoStranger) {
  eng::GameObject* swapped = Panel("YearPanel");
  // The two 1s come from their trays in the other order than they lie there.
  Lay(*swapped, "window/trayPanel7/piece", "window/yearPanel1");
  Lay(*swapped, "window/trayPanel4/piece", "window/yearPanel2");
  Arrange(*swapped, "yearPanel", {3, 3, 5, 5, 7, 7}, {3, 4, 5, 6, 7, 8});
  EXPECT_TRUE(swapped->GetComponent<YearPanel>()->isCorrect);

  eng::GameObject* wrong = Panel("YearPanel");
  Arrange(*wrong, "yearPanel", {3, 1, 1, 3, 5, 5, 7, 7});
  EXPECT_FALSE(wrong->GetComponent<YearPanel>()->isCorrect);
}

TEST_F(DragTest, ASolvedSlotPanelLocksItsPiecesAndItsBackButtonAndGoesAfterSixSeconds) {
  eng::GameObject* panel = Panel("GearDivinePanel");
  Arrange(*panel, "picPanel", {1, 3, 4, 5, 6}, {1, 3, 4, 5, 6});
  auto* divine = panel->GetComponent<GearDivinePanel>();
  ASSERT_TRUE(divine->isCorrect);
  EXPECT_FALSE(divine->returnBtn->interactable);
  DragDropUI* piece = PieceIn(In(*panel, "window/picPanel1"));
  EXPECT_FALSE(piece->enabled()) << "locked";
  Seconds(2.1);
  EXPECT_EQ(piece->image->sprite.path, "Images/UI/Puzzle/picture_1_lit") << "the solved picture after the fade out";
  Seconds(3.8);  // 5.9 s
  EXPECT_TRUE(In(*panel, "window"));
  Seconds(0.3);
  EXPECT_EQ(world->FindObjectOfType<GearDivinePanel>(), nullptr);
}

TEST_F(DragTest, TheBlockPanelCountsACellWithTwoBricksAsUncovered) {
  eng::GameObject* panel = Panel("GearRussialPanel");
  auto* board = panel->GetComponent<GearRussialPanel>();
  eng::GameObject* bricks[] = {In(*panel, "window/blockL/brick1"), In(*panel, "window/blockL/brick2"),
                               In(*panel, "window/blockL/brick3"), In(*panel, "window/blockBar/brick1"),
                               In(*panel, "window/blockBar/brick2"), In(*panel, "window/blockOne/brick1")};
  // Five cells with one brick each, the sixth empty and the first with two.
  for (int i = 0; i < 5; ++i) bricks[i]->transform().SetParent(&board->panels[i]->transform());
  bricks[5]->transform().SetParent(&board->panels[0]->transform());
  board->CheckIsCorrect();
  EXPECT_FALSE(board->isCorrect);
  bricks[5]->transform().SetParent(&board->panels[5]->transform());
  board->CheckIsCorrect();
  EXPECT_TRUE(board->isCorrect);
  EXPECT_TRUE(board->returnBtn->interactable) << "the block panel keeps its back button";
}

}  // namespace
}  // namespace game::testing

// The push-box panel on its shipped template: what a move into a wall, an edge box or a row of
// two leaves; the token on a target counts for nothing and a box's target picture stays when it
// is pushed off; solved, the push-box switch's ground shuttles; the laser switch opens the same
// panel and is handed back by the back button.
#include "puzzle_fixture.h"

#include "mechanisms/switches/door_floor_switches.h"
#include "puzzles/hosts/puzzle_host.h"
#include "puzzles/panels/push_box_panel.h"

#include <set>
#include <utility>

namespace game::testing {
namespace {

using Square = std::pair<int, int>;  // column, row

// These tests call the panel's move check directly, with no key or finger, and read the outcome
// from the scene tree: a piece's place is the square it hangs under.
class PushBoxTest : public PuzzleWorld {
 protected:
  PushBoxPanel* Open() {
    eng::GameObject* o = Make("puzzles/PushBoxPanel", {0, 0});
    return o ? o->GetComponent<PushBoxPanel>() : nullptr;
  }
  /// U, D, L, R as the four controls; any other letter a move type outside 1..4.
  static void Walk(PushBoxPanel& panel, std::string_view moves) {
    // Letters go in one at a time, so a refused move does not stop the ones after it. In "x0" both
    // letters become 7.
    for (char m : moves) panel.CheckCanMove(m == 'U' ? 1 : m == 'D' ? 2 : m == 'L' ? 3 : m == 'R' ? 4 : 7);
  }
  // The column and row belong to the square, not to the piece, so the object passed in must be the
  // direct child of a square with a PushBase; otherwise this dereferences null.
  static Square Where(const eng::GameObject& o) {
    const auto* base = o.transform().parent()->gameObject().GetComponent<PushBase>();
    return {base->colNum, base->rowNum};
  }
  // A set makes the order of the squares irrelevant. Two boxes wrongly sharing a square would
  // collapse into one entry and still fail against an expected pair.
  static std::set<Square> Boxes(const PushBoxPanel& panel) {
    std::set<Square> at;
    for (const auto& square : panel.panelGirds)
      for (const auto& child : square->children())
        if (child->name() == PushBoxPanel::kBoxName) at.insert(Where(*child));
    return at;
  }
  // Reads the first child of the square, so the caller must name a square where a box stands;
  // front() on an empty square is undefined.
  static std::string Sprite(const PushBoxPanel& panel, Square at) {
    eng::GameObject* box = panel.SquareAt(at.first, at.second)->gameObject().children().front().get();
    return box->GetComponent<eng::ui::Image>()->sprite.path;
  }
};

// Rows count downwards: D from {0, 2} gives {0, 3}. The edge case runs {0, 1}, {1, 1}, {2, 1}; D
// pushes the west box to {2, 3}; two R push the east box from column 3 to 5, and the third R is
// refused with the token at {4, 2}.
TEST_F(PushBoxTest, ARefusedMoveLeavesTheGridAsItWas) {
  struct Case {
    const char* what;
    const char* moves;
    Square token;
    std::set<Square> boxes;
  };
  const Case cases[] = {
      {"as laid out", "", {0, 2}, {{2, 2}, {3, 2}}},
      {"into a wall", "DD", {0, 3}, {{2, 2}, {3, 2}}},
      {"off the grid", "L", {0, 2}, {{2, 2}, {3, 2}}},
      {"no such move", "x0", {0, 2}, {{2, 2}, {3, 2}}},
      {"two boxes in a row", "RR", {1, 2}, {{2, 2}, {3, 2}}},
      {"a box on the grid's edge", "URRDRRR", {4, 2}, {{2, 3}, {5, 2}}},
      {"a box against a wall", "URRRD" "ULLLDDRR" "R", {2, 3}, {{2, 2}, {3, 3}}},
  };
  for (const Case& c : cases) {
    PushBoxPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Walk(*panel, c.moves);
    EXPECT_EQ(Where(*panel->pp), c.token) << c.what;
    EXPECT_EQ(Boxes(*panel), c.boxes) << c.what;
    EXPECT_FALSE(panel->isCoreect) << c.what;
    // Every case counts from the shipped layout, so the walked panel is thrown away and the next
    // case opens a fresh one.
    world->Destroy(&panel->gameObject());
    Frames(1, "");
  }
}

TEST_F(PushBoxTest, TheTokenOnATargetIsNoBoxAndABoxKeepsItsTargetPictureWhenPushedOff) {
  PushBoxPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  const std::string plain = Sprite(*panel, {3, 2});
  // The token goes over the top to {3, 1}, then pushes the box down twice, from row 2 to row 4,
  // and ends behind it at {3, 3}.
  Walk(*panel, "URRRDD");  // the east box onto its target
  EXPECT_EQ(Sprite(*panel, {3, 4}), panel->rightBoxSp.path);
  EXPECT_EQ(Sprite(*panel, {2, 2}), plain) << "a box off the targets keeps its own picture";
  Walk(*panel, "LD");  // the token onto the other target
  ASSERT_EQ(Where(*panel->pp), (Square{2, 4}));
  EXPECT_FALSE(panel->isCoreect) << "the token covers no target";
  Walk(*panel, "R");  // the box pushed off its target
  // From {2, 4} the token steps right into {3, 4} and shoves the box on to {4, 4}, which is no
  // target.
  EXPECT_EQ(Boxes(*panel), (std::set<Square>{{2, 2}, {4, 4}}));
  EXPECT_EQ(Sprite(*panel, {4, 4}), panel->rightBoxSp.path) << "the picture is never switched back";
  EXPECT_FALSE(panel->isCoreect);
}

TEST_F(PushBoxTest, SolvedItBlinksThenTheSwitchsGroundShuttlesAndLaterMovesChangeNothing) {
  eng::GameObject* post = Make("puzzles/puzzleSwitch", {0, 0});
  auto* host = post->AddComponent<PushBoxOnOff>();
  // The host is added by hand to the switch, so its bar, panel template and target have to be
  // wired here before the frames that start it.
  host->openBar = post->FindChild("openBar")->GetComponent<GearOpenBar>();
  host->puzzlePanel = eng::TemplatePath{"puzzles/PushBoxPanel"};
  eng::GameObject* ground = Make("mechanisms/floors/shuttleGround", {200, 60});
  // The far end lies at x 120, left of the ground's place at 200, so a shuttling ground must show
  // an x below 200.
  ground->GetComponent<AutoMoveGround>()->posA = eng::Vec3(120, 60, 0);
  host->target = ground;
  Frames(2, "");
  host->openBar->StartOpen();
  ASSERT_TRUE(FramesUntil("", [&] { return host->pp.get() != nullptr; }, 10));
  // Holds a checked reference, because the plain panel pointer dangles once the panel is
  // destroyed; the last checks ask this one instead.
  eng::Ref<eng::GameObject> made = host->pp;
  auto* panel = made->GetComponent<PushBoxPanel>();
  ASSERT_EQ(panel->linkOnOff.get(), host);
  Seconds(1.1);  // the pop-in

  Walk(*panel, "URRDD");
  EXPECT_FALSE(panel->isCoreect) << "one box on a target";
  // Back up to {2, 1}, across to {3, 1}, then down twice: the second box goes from {3, 2} to {3,
  // 4} while the first stays on {2, 4}.
  Walk(*panel, "UURDD");
  EXPECT_TRUE(panel->isCoreect) << "the move that covers the last target solves it";
  EXPECT_FALSE(panel->returnBtn->interactable);
  Walk(*panel, "UUL");
  EXPECT_EQ(Where(*panel->pp), (Square{3, 3})) << "solved: the token stays";
  panel->GoBack();
  EXPECT_TRUE(host->isOpened) << "solved: back does not re-arm";

  Seconds(4);  // four blinks there and back
  EXPECT_FLOAT_EQ(ground->transform().position().x, 200) << "the host waits for the blink";
  // Adds a little slack for the end of the blink, the pan to the ground, and one second of
  // shuttling to get a measurable move.
  Seconds(0.2 + PushBoxOnOff::kPanSeconds + 1);
  EXPECT_LT(ground->transform().position().x, 200) << "the ground shuttles once the camera is there";
  EXPECT_TRUE(Paused()) << "the host's sequence still runs";
  Seconds(3);
  EXPECT_FALSE(made) << "the panel is gone";
  EXPECT_FALSE(Paused()) << "the host resumed the game at the end of its sequence";
}

TEST_F(PushBoxTest, TheLaserSwitchOpensThePanelAndIsHandedBackByTheBackButton) {
  eng::GameObject* lever = Make("mechanisms/switches/laserSwitch", {0, 0});
  auto* sw = lever->GetComponent<GearLaserOnOff>();
  Frames(2, "");
  sw->openBar->StartOpen();
  ASSERT_TRUE(FramesUntil("", [&] { return sw->pp.get() != nullptr; }, 10));
  auto* panel = sw->pp->GetComponent<PushBoxPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->linkLaserOnOff.get(), sw);
  // Both kinds of switch share the panel, so the link to the other kind must stay empty when the
  // laser switch opens it.
  EXPECT_EQ(panel->linkOnOff.get(), nullptr);
  panel->GoBack();
  EXPECT_FALSE(sw->isOpened);
  EXPECT_TRUE(sw->openBar->bar->activeSelf());
  Seconds(2.2);
  EXPECT_FALSE(sw->pp) << "shrunk away and gone";
  EXPECT_FALSE(Paused());
}

}  // namespace
}  // namespace game::testing

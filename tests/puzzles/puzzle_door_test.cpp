// The stone puzzle door and its wheel panel, on the shipped templates: closed or open by the save,
// the panel opened only at main mission 2 step 3 in reach, its wheels and back a fingertip wide on a
// phone (the desktop keeping its layout), the twin wheels either way round, and the solve's
// timeline to the missions' change.
#include "puzzle_fixture.h"

#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"
#include "puzzles/door/puzzle_door.h"
#include "services/memery_manager.h"

namespace game::testing {
namespace {

// Two facts in the save drive these tests: the current main mission and the status of mission 2.
// The helpers set them separately, then put up a door or a bare wheel panel whose wheels are
// dropped through the real drag code.
class DoorTest : public PuzzleWorld {
 protected:
  void Mission(int current, int status2) {
    MemeryManager& save = MemeryManager::Instance();
    save.memeryData.curMissionId = current;
    // The record is edited as a copy, so the new status reaches the save through the update call.
    // The current mission id is untouched by it and may disagree with the status, which the table
    // below uses.
    MainMission m = save.GetMainMission(2);
    m.missionStatus = status2;
    save.UpdateMainMissionStatus(m);
  }
  // Call Mission first: the door takes its closed or open state from the save as it starts, within
  // these two frames.
  PuzzleDoor* MakeDoor() {
    // The hero at x 0 stands in the door's reach (its x to x + 50).
    eng::GameObject* o = Make("puzzles/puzzleDoor", {-20, 10});
    Frames(2, "");
    return o->GetComponent<PuzzleDoor>();
  }
  bool TriggerOn(PuzzleDoor& d) { return d.gameObject().GetComponent<eng::Collider>()->enabled(); }
  // Makes the panel without going through the door, and waits out the pop-in so that sizes and
  // drop points are measured at full scale.
  eng::GameObject* WheelPanel() {
    eng::GameObject* p = world->Service<eng::Templates>().Instantiate("puzzles/PuzzleDoorPanel");
    Seconds(1.2);
    return p;
  }
};

TEST_F(DoorTest, TheSaveDecidesClosedOrOpen) {
  struct Case {
    int current, status2;
    bool closed;
  };
  // The door is closed while mission 2 is current and its status is below 4. Either a later
  // current mission, as in {3, 3}, or status 4, as in {2, 4}, is enough to open it.
  for (const Case& c : {Case{2, 0, true}, Case{2, 3, true}, Case{2, 4, false}, Case{3, 3, false}, Case{5, 4, false}}) {
    Mission(c.current, c.status2);
    PuzzleDoor* door = MakeDoor();
    const std::string at = "mission " + std::to_string(c.current) + ", status " + std::to_string(c.status2);
    // The trigger is the opposite of the stone and the button: a closed door shows both and has
    // its collider off.
    EXPECT_EQ(TriggerOn(*door), !c.closed) << at;
    EXPECT_EQ(door->puzzleBtn->activeSelf(), c.closed) << at;
    EXPECT_EQ(door->goDoorSp->activeSelf(), c.closed) << at;
    world->Destroy(&door->gameObject());
    Frames(1, "");
  }
}

TEST_F(DoorTest, EOpensTheWheelPanelOnlyAtStepThreeAndInReach) {
  SetPc(true);
  Mission(2, 2);
  PuzzleDoor* door = MakeDoor();
  // Down for a frame and up for a frame, so that every call counts as a new press and not as a key
  // still held.
  auto pressE = [&] {
    Key(eng::Key::E, true);
    Frames(1, "");
    Key(eng::Key::E, false);
    Frames(1, "");
  };
  pressE();
  EXPECT_FALSE(door->pp) << "step 2: the button shows but does nothing";
  // The same door stays up while the save changes, so the press at the end proves that the step is
  // read when E is pressed, not just at the start.
  Mission(2, 3);
  // The reach runs from -20 to 30 with the door at -20, so x 120 is well outside and x 0 is
  // inside.
  heroObject->transform().SetPosition(eng::Vec3(120, 0, 0));
  Frames(2, "");
  pressE();
  EXPECT_FALSE(door->pp) << "out of reach";
  heroObject->transform().SetPosition(eng::Vec3(0, 0, 0));
  Frames(2, "");
  pressE();
  ASSERT_TRUE(door->pp);
  EXPECT_TRUE(Paused());
  eng::GameObject* first = door->pp.get();
  pressE();
  // Compares the object itself, since a replaced panel would also leave the field set.
  EXPECT_EQ(door->pp.get(), first) << "one panel at a time";
}

TEST_F(DoorTest, OnAPhoneTheWheelsAndTheBackTakeAFingertipClearOfEachOtherAndOfEveryHolder) {
  std::vector<std::string> holders;
  for (const char* ring : {"1", "2_0", "2_1", "3", "4_0", "4_1"}) holders.push_back(std::string("window/ringPanel") + ring);
  for (int t = 1; t <= 6; ++t) holders.push_back("window/trayPanel" + std::to_string(t));
  // The fixture starts in phone mode. The two windows differ in shape, about 1.78 and 2.22 wide to
  // high, so the layout is checked on a short and on a long screen.
  for (auto [w, h] : {std::pair{1136, 640}, std::pair{2400, 1080}}) {
    SCOPED_TRACE(::testing::Message() << w << "x" << h);
    world->Service<eng::Renderer>().SetWindowSize(w, h);
    eng::GameObject* panel = WheelPanel();
    ExpectFingertipsApart(*panel, holders, 7);  // six wheels and the back
    // A wheel moved from its tray to a ring must still have a full fingertip there. Its new parent
    // becomes the holder it may overlap, and the tray it left becomes one it must clear.
    Lay(*panel, "window/trayPanel1/wheel", "window/ringPanel2_0");
    Frames(2, "");
    ExpectFingertipsApart(*panel, holders, 7);
    world->Destroy(panel);
    Frames(1, "");
  }
  // The desktop keeps the layout's own places and sizes.
  SetPc(true);
  // A new panel is needed, because the ones above were laid out for the phone.
  eng::GameObject* panel = WheelPanel();
  eng::GameObject* back = panel->FindChild("window/back");
  EXPECT_EQ(back->GetComponent<eng::ui::RectTransform>()->anchoredPosition(), eng::Vec2(-262, -186));
  EXPECT_EQ(panel->FindChild("window/trayPanel1")->GetComponent<eng::ui::RectTransform>()->anchoredPosition(), eng::Vec2(-270, -110));
  EXPECT_EQ(back->transform().localScale(), eng::Vec3(1, 1, 1));
  // ... and there too the back lies clear of every holder.
  world->Service<eng::ui::UiSystem>().UpdateLayout();
  const auto b = ScreenBox(*back);
  for (const std::string& path : holders) EXPECT_FALSE(b.Overlaps(ScreenBox(*panel->FindChild(path)))) << "the back overlaps " << path;
}

// Wheel 2 lies in trays 2 and 6, wheel 4 in trays 1 and 4. The second case swaps both pairs at
// once, so a check that tied a ring to one particular wheel object would fail it.
TEST_F(DoorTest, TheTwinWheelsFitEitherWayRound) {
  // The trays hold wheels 4, 2, 1, 4, 3, 2.
  struct Case {
    const char* twos[2];
    const char* fours[2];
  };
  for (const Case& c : {Case{{"trayPanel2", "trayPanel6"}, {"trayPanel1", "trayPanel4"}},
                        Case{{"trayPanel6", "trayPanel2"}, {"trayPanel4", "trayPanel1"}}}) {
    eng::GameObject* panel = WheelPanel();
    Lay(*panel, "window/trayPanel3/wheel", "window/ringPanel1");
    Lay(*panel, std::string("window/") + c.twos[0] + "/wheel", "window/ringPanel2_0");
    Lay(*panel, std::string("window/") + c.twos[1] + "/wheel", "window/ringPanel2_1");
    Lay(*panel, "window/trayPanel5/wheel", "window/ringPanel3");
    Lay(*panel, std::string("window/") + c.fours[0] + "/wheel", "window/ringPanel4_0");
    Frames(2, "");
    // The last ring is still empty here, which shows that the solve needs all six and does not
    // come from the twins alone.
    EXPECT_FALSE(panel->GetComponent<PuzzleDoorPanel>()->isCorrect) << "five of six";
    Lay(*panel, std::string("window/") + c.fours[1] + "/wheel", "window/ringPanel4_1");
    Frames(2, "");
    EXPECT_TRUE(panel->GetComponent<PuzzleDoorPanel>()->isCorrect);
    world->Destroy(panel);
    Frames(1, "");
  }
}

TEST_F(DoorTest, ASolvedPanelLightsItsLampsRaisesTheStoneAndMovesTheMissionsOn) {
  Mission(2, 3);
  PuzzleDoor* door = MakeDoor();
  // The door did not open this panel, so the test pauses the game itself; without it the later
  // check for a resumed game would prove nothing.
  manager->PauseGame();
  eng::GameObject* panel = WheelPanel();
  auto* wheels = panel->GetComponent<PuzzleDoorPanel>();
  for (auto [tray, ring] : {std::pair{"trayPanel3", "ringPanel1"}, {"trayPanel2", "ringPanel2_0"},
                            {"trayPanel6", "ringPanel2_1"}, {"trayPanel5", "ringPanel3"},
                            {"trayPanel1", "ringPanel4_0"}, {"trayPanel4", "ringPanel4_1"}})
    Lay(*panel, std::string("window/") + tray + "/wheel", std::string("window/") + ring);
  Frames(1, "");
  ASSERT_TRUE(wheels->isCorrect);
  // A lamp counts as lit when it carries the panel's blue sprite, so the number does not say which
  // lamps are lit.
  auto lit = [&] {
    int n = 0;
    for (const auto& lamp : wheels->srs) n += lamp->sprite == wheels->lightBlueSp;
    return n;
  };
  const float stoneY = door->goDoorSp->transform().position().y;
  // The times below add up from here, and each change is sampled just before and just after: 0.95
  // s is 57 frames and the next 0.1 s is 6 more, which brackets the first lamp at about 1 s. The
  // second is on by 2.05 s and the third comes at about 4 s.
  Seconds(0.95);
  EXPECT_EQ(lit(), 0);
  Seconds(0.1);
  EXPECT_EQ(lit(), 1);
  Seconds(1);  // 2.05 s
  EXPECT_EQ(lit(), 2);
  Seconds(1.9);  // 3.95 s
  EXPECT_EQ(lit(), 2);
  Seconds(0.1);
  EXPECT_EQ(lit(), 3);
  Seconds(0.9);  // 4.95 s
  // All three lamps are lit, yet the stone and the button must not change before the event at
  // about 5 s.
  EXPECT_FLOAT_EQ(door->goDoorSp->transform().position().y, stoneY);
  EXPECT_TRUE(door->puzzleBtn->activeSelf());
  Seconds(0.25);  // 5.2 s: the event came, the stone rises
  EXPECT_GT(door->goDoorSp->transform().position().y, stoneY);
  EXPECT_FALSE(door->puzzleBtn->activeSelf());
  EXPECT_TRUE(Paused());
  Seconds(0.9);  // 6.1 s
  EXPECT_FALSE(Paused()) << "resumed when the panel's shrink ends";
  EXPECT_EQ(world->FindObjectOfType<PuzzleDoorPanel>(), nullptr);
  // The resume comes before the save changes: for a moment the game runs with mission 2 still at
  // step 3.
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(2).missionStatus, 3);
  Seconds(0.5);  // 6.6 s
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(2).missionStatus, 4);
  EXPECT_EQ(MemeryManager::Instance().memeryData.curMissionId, 3);
  // The live door ends up as one loaded from a finished save does: trigger on, stone gone.
  EXPECT_TRUE(TriggerOn(*door));
  EXPECT_FALSE(door->goDoorSp->activeSelf());
}

}  // namespace
}  // namespace game::testing

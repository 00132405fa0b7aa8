// The stone puzzle door and its wheel panel, on the shipped templates: closed or open by the save,
// the panel opened only at main mission 2 step 3 in reach, its wheels and back a fingertip wide on a
// phone (the desktop keeping its layout), the twin wheels either way round, and the solve's
// timeline to the missions' change.
#include "puzzle_fixture.h"

#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "puzzles/door/puzzle_door.h"
#include "services/memery_manager.h"
#include "ui/touch/touch_target_size.h"

#include <glm/common.hpp>

namespace game::testing {
namespace {

class DoorTest : public PuzzleWorld {
 protected:
  void Mission(int current, int status2) {
    MemeryManager& save = MemeryManager::Instance();
    save.memeryData.curMissionId = current;
    MainMission m = save.GetMainMission(2);
    m.missionStatus = status2;
    save.UpdateMainMissionStatus(m);
  }
  PuzzleDoor* MakeDoor() {
    // The hero at x 0 stands in the door's reach (its x to x + 50).
    eng::GameObject* o = Make("puzzles/puzzleDoor", {-20, 10});
    Frames(2, "");
    return o->GetComponent<PuzzleDoor>();
  }
  bool TriggerOn(PuzzleDoor& d) { return d.gameObject().GetComponent<eng::Collider>()->enabled(); }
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
  for (const Case& c : {Case{2, 0, true}, Case{2, 3, true}, Case{2, 4, false}, Case{3, 3, false}, Case{5, 4, false}}) {
    Mission(c.current, c.status2);
    PuzzleDoor* door = MakeDoor();
    const std::string at = "mission " + std::to_string(c.current) + ", status " + std::to_string(c.status2);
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
  auto pressE = [&] {
    Key(eng::Key::E, true);
    Frames(1, "");
    Key(eng::Key::E, false);
    Frames(1, "");
  };
  pressE();
  EXPECT_FALSE(door->pp) << "step 2: the button shows but does nothing";
  Mission(2, 3);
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
  EXPECT_EQ(door->pp.get(), first) << "one panel at a time";
}

TEST_F(DoorTest, OnAPhoneTheWheelsAndTheBackTakeAFingertipClearOfEachOtherAndOfEveryHolder) {
  struct Box {
    eng::Vec2 min{1e9f}, max{-1e9f};
  };
  auto apart = [](eng::Vec2 aMin, eng::Vec2 aMax, eng::Vec2 bMin, eng::Vec2 bMax) {
    return aMax.x <= bMin.x || bMax.x <= aMin.x || aMax.y <= bMin.y || bMax.y <= aMin.y;
  };
  for (auto [w, h] : {std::pair{1136, 640}, std::pair{2400, 1080}}) {
    SCOPED_TRACE(::testing::Message() << w << "x" << h);
    SetPc(false);
    world->Service<eng::Renderer>().SetWindowSize(w, h);
    eng::GameObject* panel = WheelPanel();
    eng::ui::UiSystem& ui = world->Service<eng::ui::UiSystem>();
    auto box = [&](const char* path) {
      Box b;
      eng::GameObject* o = panel->FindChild(path);
      EXPECT_NE(o, nullptr) << path;
      if (!o) return b;
      for (eng::Vec2 c : o->GetComponent<eng::ui::RectTransform>()->WorldCorners()) {
        b.min = glm::min(b.min, ui.WorldToScreen(c));
        b.max = glm::max(b.max, ui.WorldToScreen(c));
      }
      return b;
    };
    const std::vector<TouchTarget> targets = TouchTargetsUnder(*panel);
    ASSERT_EQ(targets.size(), 7u) << "six wheels and the back";
    for (size_t i = 0; i < targets.size(); ++i) {
      EXPECT_GE(targets[i].shortDp, TouchTargetSize::kFingerDp - 0.01f) << targets[i].path;
      for (size_t j = i + 1; j < targets.size(); ++j)
        EXPECT_TRUE(apart(targets[i].min, targets[i].max, targets[j].min, targets[j].max))
            << targets[i].path << " overlaps " << targets[j].path;
    }
    const Box back = box("window/back"), frame = box("window");
    EXPECT_TRUE(back.min.x >= frame.min.x && back.min.y >= frame.min.y) << "inside the window";
    for (const char* holder : {"window/trayPanel1", "window/trayPanel2", "window/ringPanel1", "window/ringPanel2_0"}) {
      const Box b = box(holder);
      EXPECT_TRUE(apart(back.min, back.max, b.min, b.max)) << "the back overlaps " << holder;
    }
    world->Destroy(panel);
    Frames(1, "");
  }
  // The desktop keeps the layout's own places and sizes.
  SetPc(true);
  eng::GameObject* panel = WheelPanel();
  EXPECT_EQ(panel->FindChild("window/back")->GetComponent<eng::ui::RectTransform>()->anchoredPosition(), eng::Vec2(-262, -182));
  EXPECT_EQ(panel->FindChild("window/trayPanel1")->GetComponent<eng::ui::RectTransform>()->anchoredPosition(), eng::Vec2(-270, -110));
  EXPECT_EQ(panel->FindChild("window/back")->transform().localScale(), eng::Vec3(1, 1, 1));
}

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
  manager->PauseGame();
  eng::GameObject* panel = WheelPanel();
  auto* wheels = panel->GetComponent<PuzzleDoorPanel>();
  for (auto [tray, ring] : {std::pair{"trayPanel3", "ringPanel1"}, {"trayPanel2", "ringPanel2_0"},
                            {"trayPanel6", "ringPanel2_1"}, {"trayPanel5", "ringPanel3"},
                            {"trayPanel1", "ringPanel4_0"}, {"trayPanel4", "ringPanel4_1"}})
    Lay(*panel, std::string("window/") + tray + "/wheel", std::string("window/") + ring);
  Frames(1, "");
  ASSERT_TRUE(wheels->isCorrect);
  auto lit = [&] {
    int n = 0;
    for (const auto& lamp : wheels->srs) n += lamp->sprite == wheels->lightBlueSp;
    return n;
  };
  const float stoneY = door->goDoorSp->transform().position().y;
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
  EXPECT_FLOAT_EQ(door->goDoorSp->transform().position().y, stoneY);
  EXPECT_TRUE(door->puzzleBtn->activeSelf());
  Seconds(0.25);  // 5.2 s: the event came, the stone rises
  EXPECT_GT(door->goDoorSp->transform().position().y, stoneY);
  EXPECT_FALSE(door->puzzleBtn->activeSelf());
  EXPECT_TRUE(Paused());
  Seconds(0.9);  // 6.1 s
  EXPECT_FALSE(Paused()) << "resumed when the panel's shrink ends";
  EXPECT_EQ(world->FindObjectOfType<PuzzleDoorPanel>(), nullptr);
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(2).missionStatus, 3);
  Seconds(0.5);  // 6.6 s
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(2).missionStatus, 4);
  EXPECT_EQ(MemeryManager::Instance().memeryData.curMissionId, 3);
  EXPECT_TRUE(TriggerOn(*door));
  EXPECT_FALSE(door->goDoorSp->activeSelf());
}

}  // namespace
}  // namespace game::testing

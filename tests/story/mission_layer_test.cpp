// The mission book from its real template, opened from the real HUD: its three pages from the
// save, where the finished page stands, the picture book, tab gating and the tutorial.
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "missions_fixture.h"
#include "story/missions/mission_layer.h"
#include "story/missions/pic_item.h"
#include "story/missions/sys_mission_item.h"

#include <string>
#include <vector>

namespace game::testing {
namespace {

// Opens the mission book through the real HUD and reads back what a player would see: the rows of
// a page, where its content stands, which page is active and which buttons react. The save is
// filled before Open, since the pages are checked as soon as it returns. Open leaves the HUD in
// `hud`, so a test can also check that it hides and comes back. Rows and Content both go through a
// page's first child, which holds the rows. Waits are counted in frames because the open book sets
// the time scale to 0.
class MissionLayerTest : public MissionsTest {
 protected:
  /// Opens the book from the HUD's mission button, as a player does.
  MissionLayer* Open(int guide = MissionLayer::kNoGuide) {
    hud = &MakeHud();
    Step();
    hud->GetComponent<UIController>()->OpenMission();
    MissionLayer* book = world->FindObjectOfType<MissionLayer>();
    if (!book) return nullptr;
    // Set before the step that follows, so that frame already runs with the chosen tutorial mode.
    book->showGuideMission = guide;
    Step();
    return book;
  }
  static std::vector<int> Rows(const eng::Ref<eng::GameObject>& page) {
    std::vector<int> ids;
    // Children without a SysMissionItem are skipped, so the result holds mission ids alone, in the
    // order of the children.
    for (const auto& child : page->children().front()->children())
      if (auto* row = child->GetComponent<SysMissionItem>()) ids.push_back(row->smId);
    return ids;
  }
  static eng::ui::RectTransform& Content(const eng::Ref<eng::GameObject>& page) {
    return *page->children().front()->GetComponent<eng::ui::RectTransform>();
  }
  static bool Interactable(const eng::Ref<eng::GameObject>& o) {
    return o->GetComponent<eng::ui::Button>()->interactable;
  }

  eng::GameObject* hud = nullptr;
};

TEST(MissionBookLayout, FinishedContentAndPictureHeights) {
  struct {
    int firstUnpaid, rows;
    float y;
  } finished[] = {{1, 2, 500}, {2, 3, 750}, {3, 4, 800}, {4, 4, 1120}, {0, 5, 1600}, {0, 0, 0}};
  // The first unpaid row is counted from 1, and 0 means that none is left unpaid. In that case the
  // content goes to its end at 320 a row: 5 rows give 1600, and no rows give 0.
  for (const auto& c : finished) EXPECT_EQ(FinishedContentY(c.firstUnpaid, c.rows), c.y) << c.firstUnpaid;
  struct {
    int cells;
    float height;
  } pictures[] = {{0, 140}, {6, 140}, {7, 280}, {8, 280}, {14, 420}};
  // Six cells fill a row of height 140, and an empty book still keeps one row. So 7 cells need two
  // rows, 280, and 14 need three, 420.
  for (const auto& c : pictures) EXPECT_EQ(PictureContentHeight(c.cells), c.height) << c.cells;
}

TEST_F(MissionLayerTest, PagesListTheSavedMissionsInTheirOrderAndTheFinishedPageShowsTheFirstUnpaid) {
  // Status 0 puts a mission on the page under way and status 1 on the finished page. Mission 7 is
  // already paid and still stays listed there.
  SaveMission(5, 0);
  SaveMission(2, 1);
  SaveMission(7, 1, true);
  MissionLayer* book = Open();
  ASSERT_NE(book, nullptr);

  EXPECT_EQ(Rows(book->missionPanel), std::vector<int>{5});
  EXPECT_EQ(Rows(book->missionOverPanel), (std::vector<int>{2, 7}));
  EXPECT_EQ(Content(book->missionPanel).rect().size().y, 320);
  EXPECT_EQ(Content(book->missionOverPanel).rect().size().y, 640);
  // Mission 2 is the first of two finished rows and is unpaid, which is the case of row 1 of 2 in
  // the layout table: 500.
  EXPECT_EQ(Content(book->missionOverPanel).anchoredPosition().y, 500);
  // The page under way is the one shown, its tab the one that cannot be pressed.
  EXPECT_TRUE(book->missionPanel->activeSelf());
  EXPECT_FALSE(book->missionOverPanel->activeSelf());
  EXPECT_FALSE(book->missionBtn->interactable);
  EXPECT_TRUE(book->missionOverBtn->interactable);
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_EQ(world->timeScale(), 0);
  EXPECT_EQ(NewErrors(), 0);
}

TEST_F(MissionLayerTest, FivePaidMissionsPutTheFinishedContentAtItsEnd) {
  for (int id : {1, 3, 5, 7, 9}) SaveMission(id, 1, true);
  MissionLayer* book = Open();
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(Rows(book->missionOverPanel).size(), 5u);
  EXPECT_EQ(Content(book->missionOverPanel).anchoredPosition().y, 1600);
}

TEST_F(MissionLayerTest, ThePictureBookShowsTheEnemiesOfPassedScenesWhateverTheirLetterCase) {
  // The lower-case "level_3" must still find its enemy; being first in the list, it also puts
  // pic_2 ahead of pic_1.
  save().passedSence = {"level_3", "Level_1", "Level_2"};
  MissionLayer* book = Open();
  ASSERT_NE(book, nullptr);
  std::vector<std::string> shown;
  for (const auto& child : book->picPanel->children().front()->children())
    shown.push_back(child->GetComponent<PicItem>()->conf().icon);
  // In the order of the passed scenes; Level_2 has no enemy of its own.
  EXPECT_EQ(shown, (std::vector<std::string>{"pic_2", "pic_1"}));
  EXPECT_EQ(Content(book->picPanel).rect().size().y, 140);

  // The language changes after the book was opened, so the window has to show the name in the
  // language current now.
  eng::Preferences::SetString("curLan", "tw");
  book->ClickPicBtn();
  book->picPanel->children().front()->children().front()->GetComponent<PicItem>()->ShowDesc();
  auto* window = book->picDialogWindow->GetComponent<PicDialogWindow>();
  EXPECT_TRUE(book->picDialogWindow->activeSelf());
  EXPECT_EQ(window->name->text, "疾行屍");
  EXPECT_EQ(window->iconImg->sprite.path, "Images/Pic/pic_2");
  EXPECT_EQ(NewErrors(), 0);
}

TEST_F(MissionLayerTest, PictureNamesMayNotLeaveTheirFolder) {
  eng::GameObject* o = world->Service<eng::Templates>().Instantiate("ui/picItem", &MakeBook());
  ASSERT_NE(o, nullptr);
  auto* cell = o->GetComponent<PicItem>();
  // The first three names carry a path separator of either kind. The last has none and must also
  // end with an empty path and the picture switched off.
  for (const char* icon : {"../Head_Icon/jack_0", "a/b", "a\\b", "none"}) {
    PicItemConf conf;
    conf.icon = icon;
    cell->InitItem(conf);
    EXPECT_TRUE(cell->SearchItemPic().empty()) << icon;
    EXPECT_FALSE(cell->picImg->enabled()) << icon;
  }
}

TEST_F(MissionLayerTest, TabsReactByTutorialMode) {
  struct {
    int mode;
    bool missions, finished, pictures;
  } cases[] = {{MissionLayer::kNoGuide, true, true, true},
               {MissionLayer::kBlinkFirst, true, false, false},
               {MissionLayer::kGuideAward, false, true, false},
               {MissionLayer::kBlinkOther, true, true, true}};
  for (const auto& c : cases) {
    // The test framework has already run SetUp once, so each case takes that world down first and
    // builds a new one. The framework's own TearDown then pairs with the last SetUp.
    TearDown();
    SetUp();
    MissionLayer* book = Open(c.mode);
    ASSERT_NE(book, nullptr);
    ASSERT_NE(book->heldBackTip, nullptr);
    EXPECT_FALSE(book->heldBackTip->activeSelf());
    book->ClickPicBtn();
    EXPECT_EQ(book->picPanel->activeSelf(), c.pictures) << c.mode;
    // A tab held back says why, for a moment of real time (the book stops game time).
    EXPECT_EQ(book->heldBackTip->activeSelf(), !c.pictures) << c.mode;
    if (!c.pictures) {
      EXPECT_FALSE(book->heldBackTip->children().front()->GetComponent<eng::ui::Text>()->text.empty());
      Run(MissionLayer::kHeldBackSeconds + 0.2);
      EXPECT_FALSE(book->heldBackTip->activeSelf()) << c.mode;
    }
    book->ClickMissionOverBtn();
    EXPECT_EQ(book->missionOverPanel->activeSelf(), c.finished) << c.mode;
    // The missions tab can be tested only from another tab.
    if (book->missionPanel->activeSelf()) continue;
    // The award guide is the telling case: the finished page is up by now, and this press must
    // leave the missions page hidden.
    book->ClickMissionBtn();
    EXPECT_EQ(book->missionPanel->activeSelf(), c.missions) << c.mode;
  }
}

TEST_F(MissionLayerTest, TheGuidedRowBlinksThreeRealSecondsThenTheFingerPointsAtClose) {
  SaveMission(5, 0);
  SaveMission(36, 0);
  MissionLayer* book = Open(MissionLayer::kBlinkOther);
  ASSERT_NE(book, nullptr);
  ASSERT_TRUE(book->guidObj);
  EXPECT_EQ(book->guidObj->GetComponent<SysMissionItem>()->smId, 36);
  EXPECT_FALSE(Interactable(book->backBtn));
  int changes = 0;
  bool shown = book->guidObj->activeSelf();
  // The row is sampled after each frame, and a change is counted when its active state differs
  // from the last one seen.
  for (int i = 0; i < Frames(2.5); ++i) {
    Step();
    if (book->guidObj->activeSelf() != shown) ++changes, shown = !shown;
  }
  EXPECT_GE(changes, 7);
  EXPECT_FALSE(Interactable(book->backBtn));
  // Together with the 2.5 s above this makes 3.2 s, just past the end of the blinking. The row
  // must then be left visible, whichever phase the blinking stopped in.
  Run(0.7);
  EXPECT_TRUE(book->guidObj->activeSelf());
  EXPECT_TRUE(Interactable(book->backBtn));
  EXPECT_TRUE(book->tipFinger->activeSelf());
  EXPECT_EQ(world->timeScale(), 0);
}

TEST_F(MissionLayerTest, TheAwardGuideLeadsToMissionTwoAndItsPaymentFreesTheCloseButton) {
  SaveMission(1, 1, true);
  SaveMission(2, 1);
  MissionLayer* book = Open(MissionLayer::kGuideAward);
  ASSERT_NE(book, nullptr);
  EXPECT_FALSE(Interactable(book->backBtn));
  // The finger's parent tells which control it points at: first the finished tab, then mission 2's
  // award button, and after the payment the book itself.
  EXPECT_EQ(book->tipFinger->transform().parent(), &book->missionOverBtn->transform());
  ClickAt(book->missionOverBtn->gameObject());
  ASSERT_TRUE(book->missionOverPanel->activeSelf());
  SysMissionItem* row = nullptr;
  for (const auto& child : book->missionOverPanel->FindChild("continer")->children())
    if (child->GetComponent<SysMissionItem>()->smId == 2) row = child->GetComponent<SysMissionItem>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(book->tipFinger->transform().parent(), &row->awardBtn->transform());

  ClickAt(*row->awardBtn);
  EXPECT_TRUE(MemeryManager::Instance().GetSysMission(2)->received);
  EXPECT_TRUE(Interactable(book->backBtn));
  EXPECT_EQ(book->tipFinger->transform().parent(), &book->transform());

  int closed = 0;
  const auto hudClose = book->callAction;
  // The wrapper counts the call and then passes it on to the action that was installed before, so
  // closing keeps its full effect while the test proves that it happens once.
  book->callAction = [&] {
    ++closed;
    if (hudClose) hudClose();
  };
  ClickAt(*book->backBtn);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(world->timeScale(), 1);
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_EQ(world->FindObjectOfType<MissionLayer>(), nullptr);
  EXPECT_EQ(NewErrors(), 0);
}

}  // namespace
}  // namespace game::testing

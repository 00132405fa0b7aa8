// The doctor and his room from their shipped templates beside the real hero: the story table by
// main mission with its follow-ups on leaving, the story_35 visit of side mission 45, and the
// quiz button, which stays shown but cannot be pressed once every question is answered.
#include "hub_room_fixture.h"

#include "puzzles/quiz/guess_panel.h"
#include "puzzles/registrations.h"
#include "rooms/hub/gear_dr_w.h"
#include "rooms/hub/hub_interfaces.h"
#include "rooms/hub/lab_room.h"
#include "rooms/registrations.h"
#include "services/config_manager.h"
#include "services/mission_service.h"

namespace game::testing {
namespace {

/// The laboratory's level script under the room: its map objects and the escort starts it was asked for.
class LabSceneStandIn final : public eng::Component, public IHubRoomScene {
 public:
  static void Describe(eng::Type<LabSceneStandIn>& type) {
    // Ties the name LabRoom::kEscortStart to StartEscort, so a start asked for under that name is
    // counted here and can be checked without a real escort.
    type.Action(LabRoom::kEscortStart, &LabSceneStandIn::StartEscort);
  }
  eng::GameObject& SceneObject() override { return gameObject(); }
  void StartEscort() { ++escortStarts; }
  int escortStarts = 0;
};

class LabRoomTest : public HubRoomTest {
 protected:
  // The story table calls this again for each row, so whatever is registered here has to bear
  // being registered repeatedly in one run.
  void SetUp() override {
    HubRoomTest::SetUp();
    if (HasFatalFailure()) return;
    RegisterRoomsComponents();
    RegisterPuzzlesComponents();
    eng::Register<LabSceneStandIn>();
    eng::GameObject* level = world->CreateObject("Level_5");
    scene = level->AddComponent<LabSceneStandIn>();
    // The two objects start in opposite states so that a change shows: the gear scene is visible
    // until row 8 hides it on leaving, and the door is hidden until row 12 shows it on entry.
    world->CreateObject("GearScene (1)", level);
    world->CreateObject("fadianshiDoor", level)->SetActive(false);
  }
  // This name hides the base template, so the call has to be qualified to reach it.
  LabRoom* Enter() { return HubRoomTest::Enter<LabRoom>("rooms/labRoom"); }
  // Tells nothing of visibility: a hidden button may still count as pressable, and a missing
  // object or one without a button does not. Tests that care about both ask Shown as well.
  bool Pressable(const eng::Ref<eng::GameObject>& o) {
    auto* b = o ? o->GetComponent<eng::ui::Button>() : nullptr;
    return b && b->interactable;
  }
  eng::GameObject* InLevel(const char* name) { return scene->gameObject().FindChild(name); }
  // Works through references down to the saved list itself; a copy at either step would leave the
  // stored questions unanswered. A room entered afterwards finds nothing left to ask.
  void AnswerAll() {
    std::vector<GuessItem>& saved = SavedQuestions(Data(), ConfigManager::Instance()->tables().guessItems);
    for (GuessItem& q : saved) q.isAnswered = true;
  }

  LabSceneStandIn* scene = nullptr;
};

TEST_F(LabRoomTest, EachStoryRowMovesTheChainAndLeavesItsFollowUpsForTheWayOut) {
  struct Case {
    // The main mission made current, and its status, before the visit.
    int id, status;
    // Whether entering opens a dialogue, which also decides if the back button must be hidden at
    // first.
    bool talks;
    // The two belong to different missions once the chain moves: in row 7/5 the current mission
    // becomes 8, while the status 7 is that of mission 7.
    int current, statusAfter;        ///< The current main mission and the row's mission's status afterwards.
    std::vector<int> accepted;       ///< Side missions accepted, their tips in this order on leaving.
    std::vector<std::pair<int, int>> bagAtOnce;  ///< Bag counts once the story opened (-1: no entry).
    std::vector<int> samples;        ///< In the bag before the visit, one each.
  } cases[] = {
      {6, 1, true, 7, 2, {12}, {}, {}},
      {7, 5, true, 8, 7, {18, 19}, {{128, 1}, {165, -1}, {163, -1}}, {165, 163}},
      {7, 4, false, 7, 4, {}, {{165, 1}}, {165}},
      {8, 2, true, 8, 3, {}, {{167, -1}}, {167}},
      {12, 0, true, 12, 1, {}, {}, {}},
      {23, 0, true, 23, 1, {45}, {{130, 5}, {131, 5}}, {}},
  };
  // The framework has already run SetUp once, so a row first tears that world down and builds its
  // own. The last row's world is left for the framework's own TearDown.
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    SetMain(c.id, c.status);
    for (int id : c.samples) PutInBag(id, 1);
    LabRoom* room = Enter();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(Talking(), c.talks) << c.id << "/" << c.status;
    EXPECT_EQ(Data().curMissionId, c.current) << c.id;
    EXPECT_EQ(Main(c.id).missionStatus, c.statusAfter) << c.id;
    // Read before the dialogue is, so the exchange has to happen as the story opens. In row 7/5
    // samples 165 and 163 go in as one each and must have no entry by now, while row 7/4 keeps its
    // 165.
    for (auto [item, count] : c.bagAtOnce) EXPECT_EQ(Bag(item), count) << c.id << " item " << item;
    for (int id : c.accepted) EXPECT_NE(Side(id), nullptr) << c.id << " accepts " << id;
    EXPECT_EQ(InLevel("fadianshiDoor")->activeSelf(), c.id == 12) << c.id;
    if (c.talks) {
      EXPECT_FALSE(Shown(room->btn_back)) << c.id;
      // Press invokes nothing on a hidden button, so this shows that the room survives an attempt
      // to leave mid-story.
      Press(room->btn_back);
      EXPECT_NE(world->FindObjectOfType<LabRoom>(), nullptr) << "back waits for the story " << c.id;
      ReadThrough();
    }
    EXPECT_TRUE(Shown(room->btnShop) && Shown(room->btnTalk) && Shown(room->btn_back)) << c.id;
    if (c.talks) {
      EXPECT_TRUE(GameManager::Instance()->paused) << "the room keeps the game still " << c.id;
    }
    EXPECT_EQ(Banners(), 0) << "the tips wait for the way out " << c.id;
    Press(room->btn_back);
    EXPECT_EQ(world->FindObjectOfType<LabRoom>(), nullptr) << c.id;
    EXPECT_FALSE(GameManager::Instance()->paused) << c.id;
    // The two frames run by Press are enough for the first tip. Row 7/5 accepts 18 and 19, so its
    // second banner is looked for after a further wait.
    EXPECT_EQ(Banners(), c.accepted.empty() ? 0 : 1) << c.id;
    if (c.accepted.size() > 1) {
      Frames(75);
      EXPECT_EQ(Banners(), 2) << "the second follow-up a second later " << c.id;
    }
    // Row 8 pays out on the way out, not on entry: the gear scene goes, the bag fills and a pop-up
    // lists the goods. Closing that pop-up is what starts the escort, so the count is read on both
    // sides of it.
    if (c.id == 8) {
      EXPECT_FALSE(InLevel("GearScene (1)")->activeSelf());
      EXPECT_EQ(Bag(130), 3);
      EXPECT_EQ(Bag(147), 1) << "the travel pass";
      ASSERT_NE(PopUp(), nullptr);
      const std::string& text = PopUp()->tipText->text;
      EXPECT_NE(text.find("<b> Bandage X 3\nTravel Pass</b>"), std::string::npos) << text;
      EXPECT_EQ(scene->escortStarts, 0) << "the escort waits for the pop-up";
      ClosePopUp();
      EXPECT_EQ(scene->escortStarts, 1);
    } else {
      EXPECT_EQ(PopUp() != nullptr, c.id == 23) << c.id;
      EXPECT_TRUE(InLevel("GearScene (1)")->activeSelf()) << c.id;
    }
  }
  EXPECT_EQ(eng::log::ErrorCount(), 0);
}

TEST_F(LabRoomTest, SideMissionFortyFiveAtCountTwoIsToldAndCompletedAfterLeaving) {
  // Main mission 9 at status 0 has no story of its own, as the quiz test confirms, so the dialogue
  // here comes from the side mission.
  SetMain(9, 0);
  // Accepted quietly, so the one banner counted at the end is that of the completion.
  MissionService::AcceptSide(LabRoom::kFishMission, MissionTip::Quiet);
  MissionService::SetSideCount(LabRoom::kFishMission, 2);
  LabRoom* room = Enter();
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(Talking());
  ReadThrough();
  // Reading the story to its end must not complete the mission; that waits for the back button.
  EXPECT_EQ(Side(LabRoom::kFishMission)->missionStatus, 0);
  Press(room->btn_back);
  Frames(20);
  EXPECT_EQ(Side(LabRoom::kFishMission)->missionStatus, 1);
  EXPECT_EQ(Banners(), 1);
}

TEST_F(LabRoomTest, TheQuizButtonOpensOnePanelWhileAQuestionIsLeft) {
  SetMain(9, 0);
  LabRoom* room = Enter();
  ASSERT_NE(room, nullptr);
  ASSERT_FALSE(Talking());
  ASSERT_TRUE(Pressable(room->btnShop));
  Press(room->btnShop);
  EXPECT_EQ(world->FindObjectsOfType<GuessPanel>().size(), 1u);
  // Called directly, past the button, so the limit of one panel has to be kept by the method
  // itself.
  room->ShowRacePanel();
  Frames(2);
  EXPECT_EQ(world->FindObjectsOfType<GuessPanel>().size(), 1u) << "one panel at a time";
  for (GuessPanel* p : world->FindObjectsOfType<GuessPanel>()) world->Destroy(&p->gameObject());
  Press(room->btn_back);

  // Done between two visits, so the second room meets the answered list from its start.
  AnswerAll();
  room = Enter();
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(Shown(room->btnShop));
  EXPECT_FALSE(Pressable(room->btnShop));
  room->ShowRacePanel();
  Frames(2);
  EXPECT_EQ(world->FindObjectOfType<GuessPanel>(), nullptr);
}

TEST_F(LabRoomTest, TheDoctorHeldOpenCoversTheScreenOpensHisRoomAndIsReArmedOnLeaving) {
  SetMain(9, 0);
  eng::GameObject* o = Place("rooms/gearDrW", 30);
  ASSERT_NE(o, nullptr);
  auto* doctor = o->GetComponent<GearDrW>();
  ASSERT_NE(doctor, nullptr);
  ASSERT_TRUE(doctor->animator);
  EXPECT_FALSE(doctor->animator->GetBool(GearDrW::kMendParameter));
  doctor->Mending(true);
  EXPECT_TRUE(doctor->animator->GetBool(GearDrW::kMendParameter));
  doctor->Mending(false);

  // Two frames on, the game is paused but the room is not there yet; it is looked for after
  // another hundred. The doctor stays marked as opened while his room is up, and the back button
  // clears that mark along with the pause.
  doctor->PickUpProp();
  Frames(2);
  EXPECT_TRUE(GameManager::Instance()->paused);
  EXPECT_EQ(world->FindObjectOfType<LabRoom>(), nullptr) << "the cover comes first";
  Frames(100);
  LabRoom* room = world->FindObjectOfType<LabRoom>();
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(doctor->isOpened);
  Press(room->btn_back);
  EXPECT_FALSE(doctor->isOpened);
  EXPECT_FALSE(GameManager::Instance()->paused);
}

}  // namespace
}  // namespace game::testing

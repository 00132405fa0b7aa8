// The story and mission triggers as one table beside the real hero, each member's arming, test
// and effect: entered, left and entered again, with the state it needs and without; and the gun
// alert, which answers the first shot only.
#include "../story/story_hero_fixture.h"

#include "engine/content/scenes.h"
#include "engine/physics/rigidbody2d.h"
#include "mechanisms/exits/go_door.h"
#include "rooms/registrations.h"
#include "rooms/triggers/mission_triggers.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/mission_service.h"
#include "engine/platform/preferences.h"

#include <algorithm>

#include <functional>

namespace game::testing {
namespace {

// The hero's story world with one movable trigger area. Tests move the area and leave the hero
// where he stands, so an entry does not depend on his walking.
class MissionTriggersTest : public StoryHeroTest {
 protected:
  void SetUp() override {
    StoryHeroTest::SetUp();
    if (HasFatalFailure()) return;
    RegisterRoomsComponents();
  }
  /// A trigger area away from the hero until Enter walks it onto him.
  eng::GameObject* Area(eng::GameObject* parent = nullptr) {
    // The new area replaces the one Enter and Leave move; an earlier one would stay where it was.
    // A parent is given when the member under test looks for something above it, as the sand door
    // does.
    area = world->CreateObject("trigger", parent);
    area->transform().SetPosition(eng::Vec3(600, 0, 0));
    auto* box = area->AddComponent<eng::BoxCollider2D>();
    box->size = {40, 80};
    box->isTrigger = true;
    return area;
  }
  void Enter() {
    // Reads the hero's place at the time of the call, so the box, 40 wide, is centred on him
    // wherever he has got to.
    area->transform().SetPosition(eng::Vec3(heroObject->transform().position().x, 20, 0));
    // The overlap is noticed by the physics as frames run, not by the move itself, so a check
    // straight after the move would come too early.
    Frames(3);
  }
  void Leave() {
    area->transform().SetPosition(eng::Vec3(600, 0, 0));
    Frames(3);
  }
  SysMission* Side(int id) { return MemeryManager::Instance().GetSysMission(id); }
  int Status(int id) { return MemeryManager::Instance().GetMainMission(id).missionStatus; }

  eng::GameObject* area = nullptr;
};

TEST_F(MissionTriggersTest, EachMemberFiresByItsArmingWhenItsTestHolds) {
  struct Case {
    // Names the row in failure messages.
    const char* member;
    std::function<void()> state;  ///< The story before the first entry.
    std::function<void(eng::GameObject&)> add;        ///< The member on the area.
    bool talks;                                       ///< The first entry tells a dialogue.
    // Where it simply returns true, the dialogue alone is what the row checks.
    std::function<bool()> done;   ///< Its effect, after the dialogue.
    bool again;                                       ///< Left and entered again, it tells again.
  };
  // The table is built before the loop replaces the world. Its functions capture the fixture, not
  // objects of that world, so they read whatever the current row's SetUp made.
  const Case cases[] = {
      {"TiggerSysMission at 0",
       [] { MissionService::AcceptSide(5, MissionTip::Quiet); },
       [](eng::GameObject& o) { o.AddComponent<TiggerSysMission>()->sysMissionId = 5; }, false,
       [this] { return Side(5)->missionStatus == 1 && Banners() == 1; }, false},
      {"TiggerSysMission without it", [] {},
       [](eng::GameObject& o) { o.AddComponent<TiggerSysMission>()->sysMissionId = 5; }, false,
       [this] { return Side(5) == nullptr && Banners() == 0; }, false},
      {"GearTiggerFactroy at 26/0", [this] { SetMain(26, 0); },
       [](eng::GameObject& o) { o.AddComponent<GearTiggerFactroy>()->tipLayer = eng::TemplatePath{"ui/tipLayer"}; }, true,
       [this] { return Data().curMissionId == 27 && PopUp() && Side(50) && Bag(1100) > 0; }, false},
      {"GearTiggerFactroy at 26/1", [this] { SetMain(26, 1); },
       [](eng::GameObject& o) { o.AddComponent<GearTiggerFactroy>(); }, false,
       [this] { return Data().curMissionId == 26 && !Side(50); }, false},
      {"GearTiggerSenLin at 28/0", [this] { SetMain(28, 0); },
       [](eng::GameObject& o) { o.AddComponent<GearTiggerSenLin>(); }, true,
       [this] { return Data().curMissionId == 29; }, false},
      {"GearTipColor in story mode", [] { GameManager::Instance()->isStory = true; },
       [](eng::GameObject& o) { o.AddComponent<GearTipColor>(); }, true, [] { return true; }, false},
      {"GearTipColor in free play", [] { GameManager::Instance()->isStory = false; },
       [](eng::GameObject& o) { o.AddComponent<GearTipColor>(); }, false, [] { return true; }, false},
      {"GearTrapArea at 7/2", [this] { SetMain(7, 2); },
       [](eng::GameObject& o) {
         // Hidden beforehand, so that finding it active afterwards proves the trigger showed it.
         eng::GameObject* spot = o.world().CreateObject("trap spot");
         spot->SetActive(false);
         o.AddComponent<GearTrapArea>()->missObj.Reset(spot);
       },
       true, [this] { return Status(7) == 3 && world->Find("trap spot")->activeSelf(); }, false},
      {"GearTiggerSandDoor at 21/0 without a door", [this] { SetMain(21, 0); },
       [](eng::GameObject& o) { o.AddComponent<GearTiggerSandDoor>(); }, true,
       [this] { return !Data().saveSenceName || Data().saveSenceName->empty(); }, true},
      {"GearTiggerSandDoor at 20/0", [this] { SetMain(20, 0); },
       [](eng::GameObject& o) { o.AddComponent<GearTiggerSandDoor>(); }, false, [] { return true; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    TearDown();
    SetUp();
    // The story state is in place before the member is added, and two frames then let the member
    // start while the area is still away from the hero.
    c.state();
    c.add(*Area());
    Frames(2);
    Enter();
    EXPECT_EQ(Talking(), c.talks);
    // Read to the end before the effect is checked. A dialogue left open would also be mistaken
    // for a second one after the next entry.
    if (Talking()) ReadThrough();
    EXPECT_TRUE(c.done());
    Leave();
    Enter();
    EXPECT_EQ(Talking(), c.again) << "entered again";
    if (Talking()) ReadThrough();
  }
}

TEST_F(MissionTriggersTest, TheTrapAreaFiresOnceItsStepComesIfTheHeroLeftAndCameBack) {
  // One step short of the status the trap area answers to. Unlike the factory trigger in the next
  // test, an entry at the wrong step does not use it up.
  SetMain(7, 1);
  auto* trap = Area()->AddComponent<GearTrapArea>();
  Enter();
  EXPECT_FALSE(Talking());
  // The step comes while the hero is inside. The state is tested on entry, so nothing happens
  // until he has left and come back, and then the status goes from 2 to 3.
  SetMain(7, 2);
  Frames(5);
  EXPECT_FALSE(Talking()) << "standing inside does not fire";
  Leave();
  Enter();
  EXPECT_TRUE(Talking());
  EXPECT_TRUE(trap->isShowWord);
  EXPECT_EQ(Status(7), 3);
}

TEST_F(MissionTriggersTest, AFirstEntryMemberEnteredTooEarlyHasSpentItsChance) {
  // The factory trigger answers to mission 26 at status 0. Entered at status 1 it does nothing,
  // yet that entry still counts as its first, so putting the status right afterwards no longer
  // helps.
  SetMain(26, 1);
  Area()->AddComponent<GearTiggerFactroy>();
  Enter();
  SetMain(26, 0);
  Leave();
  Enter();
  EXPECT_FALSE(Talking());
  EXPECT_EQ(Data().curMissionId, 26);
}

TEST_F(MissionTriggersTest, TheReturnPointFollowsAnythingThatEnters) {
  Area()->AddComponent<TiggerUpdatePlayerPos>();
  eng::GameObject* crate = world->CreateObject("crate");
  crate->transform().SetPosition(eng::Vec3(200, 20, 0));
  // Kinematic, so the crate hangs at its place without a floor and the expected x stays exactly
  // 200.
  crate->AddComponent<eng::Rigidbody2D>()->SetIsKinematic(true);
  crate->AddComponent<eng::BoxCollider2D>()->size = {10, 10};
  // Moved onto the crate by hand, because Enter would bring it to the hero.
  area->transform().SetPosition(eng::Vec3(200, 20, 0));
  Frames(3);
  // Return points are kept by scene name, so both look-ups use the scene now running.
  const std::string scene = world->Service<eng::Scenes>().current();
  EXPECT_FLOAT_EQ(SenceManager::Instance()->GetPlayerPos(scene).x, 200);
  // The second entry overwrites the crate's point, so the last one to enter decides.
  Enter();
  EXPECT_NEAR(SenceManager::Instance()->GetPlayerPos(scene).x, heroObject->transform().position().x, 1);
}

TEST_F(MissionTriggersTest, TheSandDoorSendsTheHeroOnByItsDoorsMarkersWithoutPassingTheScene) {
  SetMain(21, 0);
  eng::GameObject* doorObject = world->CreateObject("door");
  doorObject->transform().SetPosition(eng::Vec3(600, 0, 0));
  auto* door = doorObject->AddComponent<GoDoor>();
  // The door leads from Level_3 to Level_11, and arrival names the marker in Level_11 where the
  // hero is to appear. The saved position is compared with that marker further down.
  door->curSceneName = "Level_3";
  door->sceneName = "Level_11";
  door->arrival = "fromLevel38";
  door->backArrival = "fromLevel11";
  // The area hangs under the door, which is how this case differs from the table's row without
  // one: there the dialogue is told but no scene is saved.
  Area(doorObject)->AddComponent<GearTiggerSandDoor>();
  Enter();
  ASSERT_TRUE(Talking());
  // The store ends in the scene change, which takes the dialogue box with the old scene.
  for (int i = 0; i < 200 && GameDialog::share() && Talking(); ++i) {
    // A turn is one tap of Space, held for a frame and then released for twelve, so that the next
    // tap counts as a new press. The limit of 200 turns ends the test if the dialogue never does.
    Key(eng::Key::Space, true);
    Frames(1);
    Key(eng::Key::Space, false);
    Frames(12);
  }
  EXPECT_EQ(Data().saveSenceName.value_or(""), "Level_11");
  const auto at = MarkerPosition("Level_11", "fromLevel38");
  // The marker look-up may come back empty, so it is checked before its x is read.
  ASSERT_TRUE(at);
  EXPECT_FLOAT_EQ(Data().saveSencePos.x, at->x);
  // Leaving by this door must not enter Level_3 among the passed scenes.
  EXPECT_TRUE(std::find(Data().passedSence.begin(), Data().passedSence.end(), "Level_3") == Data().passedSence.end());
}

TEST_F(MissionTriggersTest, TheAlertWakesItsSpawnersOnTheFirstShotOnly) {
  for (const char* language : {"en", "tw"}) {
    SCOPED_TRACE(language);
    TearDown();
    SetUp();
    // Set after the world is rebuilt and before the alert exists, so the alert finds this language
    // from its start.
    eng::Preferences::SetString("curLan", language);
    eng::GameObject* group = world->CreateObject("alertSpawners");
    group->SetActive(false);
    auto* alert = world->CreateObject("alert")->AddComponent<AlertSpanwer>();
    alert->posSpnawers.Reset(group);
    // Gives the alert time to start before the shot, which is published once and not repeated for
    // late listeners.
    Frames(2);
    auto& shot = EventService::Instance().GetEvent<FireAlertEnemy>();
    shot.Publish();
    EXPECT_TRUE(group->activeSelf());
    EXPECT_FALSE(Talking()) << "the alert a second later";
    Frames(65);
    ASSERT_TRUE(Talking());
    // English has its own alert; Traditional Chinese reads the Chinese one.
    const std::string expected = std::string(language) == "en" ? "Damn" : "糟了";
    std::string said;
    // A line is stored in parts, so they are joined before the search and the word is found in
    // whichever part it stands.
    for (const auto& line : GameDialog::share()->List_diaContents())
      for (const std::string& part : line) said += part;
    EXPECT_NE(said.find(expected), std::string::npos) << said;
    ReadThrough();
    // Hidden again so that an answer to the second shot would show.
    group->SetActive(false);
    shot.Publish();
    // The same wait as after the first shot: the dialogue comes about a second late, and an
    // immediate check would pass even if a second one were on its way.
    Frames(65);
    EXPECT_FALSE(group->activeSelf());
    EXPECT_FALSE(Talking());
  }
}

}  // namespace
}  // namespace game::testing

// The shopkeeper's room and its door from their shipped templates beside the real hero: the
// story table by main mission, the first visit's two stories and buy guide, the side missions
// the room completes, the award sets, and the door's dialogues, guide and hold.
#include "hub_room_fixture.h"

#include "player/pet/pet_controller.h"
#include "rooms/hub/gear_shop_door.h"
#include "rooms/hub/hub_interfaces.h"
#include "rooms/hub/shop_room.h"
#include "engine/ui/rect_transform.h"
#include "rooms/registrations.h"
#include "shop/backpack/back_pack_ui_manager.h"
#include "shop/backpack/backpack_button_controller.h"

namespace game::testing {
namespace {

/// The level script under the room: its map objects and the guide arrows it was asked for.
class HubSceneStandIn final : public eng::Component, public IHubRoomScene {
 public:
  static void Describe(eng::Type<HubSceneStandIn>&) {}
  eng::GameObject& SceneObject() override { return gameObject(); }
  // Both guide calls only count, so a test can tell how often the room asked for an arrow.
  void GuidDoor() override { ++doorGuides; }
  void GuideToLevel3() override { ++forestGuides; }
  int doorGuides = 0, forestGuides = 0;
};

class ShopRoomTest : public HubRoomTest {
 protected:
  void SetUp() override {
    HubRoomTest::SetUp();
    // An ASSERT that fails in the base SetUp returns from that function alone, so this one has to
    // stop by itself before it uses a half-built world.
    if (HasFatalFailure()) return;
    RegisterRoomsComponents();
    eng::Register<HubSceneStandIn>();
    eng::GameObject* level = world->CreateObject("Level_2");
    scene = level->AddComponent<HubSceneStandIn>();
    map = world->CreateObject("map", level);
    for (const char* name : {"wall", "wallTip", "GearScene (1)", "StoneDoorTip", "GunBulletBox", "GearShopDoor"})
      world->CreateObject(name, map);
    // These two begin hidden and the rest visible, because the tests watch the room switch objects
    // the other way: the wall goes off, the gear scene and the door tip come on.
    map->FindChild("GearScene (1)")->SetActive(false);
    map->FindChild("StoneDoorTip")->SetActive(false);
  }
  ShopRoom* Enter() { return HubRoomTest::Enter<ShopRoom>("rooms/shopRoom"); }
  eng::GameObject* map = nullptr;

  // SetUp assigns this and the map anew. Tests that call TearDown and SetUp inside a loop must
  // therefore read both after SetUp, not keep a copy from an earlier round.
  HubSceneStandIn* scene = nullptr;
};

// Runs one visit per table row: sets the main mission, enters, checks the state right after
// entering, reads the story if there is one, then leaves. Mission changes are checked on entry,
// the banner and the award pop-up after the back button.
TEST_F(ShopRoomTest, EachMissionStepTellsItsStoryMovesTheChainAndNamesItsAward) {
  struct Case {
    int id, status;
    // The first row reads: entering at mission 3 with status 1 moves the main mission to 4, skips
    // the status check, names award set 1, accepts side mission 6 and tells a story.
    int current, currentStatus;  ///< The current main mission afterwards and its status.
    int award, accepted;          ///< 0: none.
    bool talks;
  } cases[] = {
      {3, 1, 4, -1, 1, 6, true},  {5, 0, 6, -1, 0, 10, true},  {7, 0, 7, 1, 2, 13, true},
      {9, 0, 9, 0, 0, 0, true},   {11, 0, 11, 1, 3, 0, true},  {12, 1, 13, -1, 4, 0, true},
      {15, 0, 15, 0, 0, 0, true}, {23, 1, 24, -1, 0, 0, true}, {4, 0, 4, 0, 0, 0, false},
      {20, 0, 20, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    // The framework has already run SetUp once, so a round first tears that world down and builds
    // a fresh one; otherwise missions and banners could carry over from the row before.
    TearDown();
    SetUp();
    SetMain(c.id, c.status);
    ShopRoom* room = Enter();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(Talking(), c.talks) << c.id;
    EXPECT_EQ(Data().curMissionId, c.current) << c.id;
    // A status of -1 skips this check. Rows that have a status are those whose mission stays
    // current, so looking it up by c.id finds the current mission.
    if (c.currentStatus >= 0) {
      EXPECT_EQ(Main(c.id).missionStatus, c.currentStatus) << c.id;
    }
    EXPECT_EQ(room->missionIdAward, c.award ? c.award : -1) << c.id;
    if (c.accepted) {
      ASSERT_NE(Side(c.accepted), nullptr) << c.id;
      // The tip waits for the way out.
      EXPECT_EQ(Banners(), 0) << c.id;
    }
    if (c.talks) {
      EXPECT_FALSE(Shown(room->btnShop)) << c.id;
      ReadThrough();
      EXPECT_TRUE(GameManager::Instance()->paused) << "the room keeps the game still " << c.id;
    }
    EXPECT_FALSE(room->isShowWord) << c.id;
    EXPECT_TRUE(Shown(room->btnShop)) << c.id;
    EXPECT_EQ(Shown(room->btnTalk), c.id < 19) << c.id;
    EXPECT_TRUE(Shown(room->btn_back)) << c.id;
    if (c.id == 3) {
      EXPECT_FALSE(map->FindChild("wall")->activeSelf()) << "the road to the forest is open";
      EXPECT_FALSE(map->FindChild("wallTip")->activeSelf()) << "and its sign tells no more of a blocked road";
      EXPECT_TRUE(map->FindChild("GearScene (1)")->activeSelf());
    }
    // Leaving is what releases the tip of an accepted side mission: the banner count was 0 above
    // and is 1 after this press.
    Press(room->btn_back);
    EXPECT_EQ(Banners(), c.accepted ? 1 : 0) << c.id;
    EXPECT_EQ(PopUp() != nullptr, c.award > 0) << c.id;
    EXPECT_EQ(world->FindObjectOfType<ShopRoom>(), nullptr) << c.id;
  }
  // (9, 0) tells its story again on the next visit; (3, 1) left mission 4 with no row.
  EXPECT_EQ(eng::log::ErrorCount(), 0);
}

TEST_F(ShopRoomTest, TheFirstVisitRevealsTheKeeperTellsBothStoriesAndLeadsTheBuyGuide) {
  for (int status : {0, 1}) {
    TearDown();
    SetUp();
    eng::GameObject* dog = world->CreateObject("dog");
    dog->AddComponent<PetController>();
    SetMain(2, status);
    ShopRoom* room = Enter();
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(Talking());
    EXPECT_TRUE(room->bgImg->gameObject().activeSelf());
    // The status moves in two steps: to 2 on entering, before the first story is read, and to 3 by
    // the time the second story is up after the fade.
    EXPECT_EQ(Main(2).missionStatus, 2);
    EXPECT_NE(Side(4), nullptr);
    Frames(2);
    EXPECT_EQ(world->FindObjectOfType<PetController>(), nullptr) << "the dog stays with the keeper";
    ReadThrough();
    // The cover fades for 1 s, then story 6 in the same visit.
    Frames(70);
    ASSERT_TRUE(Talking()) << status;
    EXPECT_EQ(Main(2).missionStatus, 3);
    EXPECT_FALSE(room->bgImg->gameObject().activeSelf());
    EXPECT_EQ(scene->doorGuides, 1);
    EXPECT_TRUE(scene->gameObject().FindChild("map/StoneDoorTip")->activeSelf());
    ReadThrough();
    // The buy guide: only the shop button takes a press; the finger points at it.
    EXPECT_TRUE(Shown(room->tipFinger));
    auto* finger = room->tipFinger->GetComponent<eng::ui::RectTransform>();
    const eng::Vec2 shopAt = room->btnShop->GetComponent<eng::ui::RectTransform>()->anchoredPosition();
    EXPECT_EQ(finger->anchoredPosition(), shopAt + eng::Vec2(110, -20)) << "the finger beside the shop button";
    EXPECT_FALSE(Shown(room->btnTalk));
    Press(room->btn_back);
    ASSERT_NE(world->FindObjectOfType<ShopRoom>(), nullptr) << "back is locked during the guide";
    // Opening the shop is the step that frees the exit: the finger moves on to the back button,
    // and the press on back that did nothing above closes the room once the window is shut.
    Press(room->btnShop);
    auto* window = world->FindObjectOfType<BackPackUIManager>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->_openType, BackPackUIManager::OpenType::InShop);
    EXPECT_EQ(window->_shopType, 1);
    EXPECT_EQ(window->guideType, BackPackUIManager::kShopGuide);
    // The finger must share the back button's parent before the next check, as anchored positions
    // are relative to the parent and mean little across different ones.
    EXPECT_EQ(room->tipFinger->transform().parent(), room->btn_back->transform().parent());
    EXPECT_EQ(finger->anchoredPosition(),
              room->btn_back->GetComponent<eng::ui::RectTransform>()->anchoredPosition() + eng::Vec2(20, -20));
    world->FindObjectOfType<BackpackButtonController>()->CloseBackPack();
    Frames(2);
    EXPECT_TRUE(GameManager::Instance()->paused);
    EXPECT_TRUE(room->tipFinger->GetComponent<eng::ui::Image>()->enabled());
    Press(room->btn_back);
    EXPECT_EQ(world->FindObjectOfType<ShopRoom>(), nullptr);
    EXPECT_EQ(Banners(), 1) << "side mission 4's tip comes on leaving";
    EXPECT_FALSE(scene->gameObject().FindChild("map/GearShopDoor")->activeSelf());
  }
}

TEST_F(ShopRoomTest, SevenFiveCompletesSideThirteenAndTheSetsOfOneSetTheQuantity) {
  SysMission thirteen;
  thirteen.missionId = 13;
  MemeryManager::Instance().UpdateSysMission(thirteen);
  SysMission three;
  three.missionId = 3;
  MemeryManager::Instance().UpdateSysMission(three);
  // The starting amounts tell setting from adding: if the award were added, 166 would end at 3 and
  // 146 at 5, but both must end at 1.
  PutInBag(166, 2);
  PutInBag(146, 4);
  SetMain(7, 5);
  ShopRoom* room = Enter();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(Main(7).missionStatus, 6);
  EXPECT_EQ(Side(13)->missionStatus, 1);
  EXPECT_EQ(Side(3)->missionStatus, 1);
  EXPECT_EQ(Bag(166), 1);
  EXPECT_EQ(Bag(146), 1);
  EXPECT_EQ(Bag(134), 1);
  ReadThrough();
  Press(room->btn_back);
  ASSERT_NE(PopUp(), nullptr);
  EXPECT_NE(PopUp()->tipText->text.find('\n'), std::string::npos);
}

TEST_F(ShopRoomTest, SetThreeKeepsGunSeventeensBagAsClipPlusReserve) {
  for (bool owned : {true, false}) {
    TearDown();
    SetUp();
    const Weapon_Gun* gun = &ConfigManager::Instance()->tables().FindGun(17);
    ASSERT_EQ(gun->Item_Id, 17);
    if (owned) {
      // Works on a copy so the shared table keeps its values. The clip is emptied so that a refill
      // by the award can be seen.
      Weapon_Gun copy = *gun;
      copy.CurBulletNum.Set(0);
      if (!Data().playerGuns) Data().playerGuns.emplace();
      Data().playerGuns->Set("17", copy);
    }
    const int cap = gun->Bullet_Num.Get();
    PutInBag(1700, cap);  // already full: the 70 more are capped
    SetMain(11, 0);
    ASSERT_NE(Enter(), nullptr);
    EXPECT_EQ(Bag(117), 5) << owned;
    // The owned gun's bag entry stays at the cap while its clip goes from 0 to the cap. Without
    // the gun no cap applies, so the 70 rounds are simply added.
    if (owned) {
      EXPECT_EQ(Bag(1700), cap);
      EXPECT_EQ(Data().playerGuns->Find("17")->CurBulletNum.Get(), cap);
    } else {
      EXPECT_EQ(Bag(1700), cap + 70);
    }
  }
}

class ShopDoorTest : public ShopRoomTest {
 protected:
  static constexpr float kDoorX = 80;
  void SetUp() override {
    ShopRoomTest::SetUp();
    if (HasFatalFailure()) return;
    door = Place("rooms/gearShopDoor", kDoorX)->GetComponent<GearShopDoor>();
    ASSERT_NE(door, nullptr);
  }
  void Approach() {
    // The hero walks until he is past 70, just short of the door at 80; two more frames let the
    // door react.
    FramesUntil("MoveRight", [&] { return X() > kDoorX - 10; }, 300);
    Frames(2);
  }
  void WalkAway() {
    FramesUntil("MoveLeft", [&] { return X() < 0; }, 300);
    Frames(2);
  }
  /// The cover and the 1.4999 s to the panel.
  void Cover() { Frames(95); }
  GearShopDoor* door = nullptr;
};

TEST_F(ShopDoorTest, AtTwoItTellsStoryFourAcceptsSideThreeOnceAndBlinksUntilHeld) {
  SetMain(2, 0);
  Approach();
  ASSERT_TRUE(Talking());
  EXPECT_TRUE(door->blinking());
  EXPECT_TRUE(door->tipFinger->activeSelf());
  ReadThrough();
  ASSERT_NE(Side(3), nullptr);
  EXPECT_EQ(Banners(), 1);
  // Out and back before the visit: story 4 again, no second acceptance.
  WalkAway();
  Approach();
  EXPECT_TRUE(Talking());
  ReadThrough();
  // Still 1: hearing the story again must not accept side mission 3 a second time.
  EXPECT_EQ(Banners(), 1);
  // The hold cancels the blink and opens the room.
  door->openBar->StartOpen();
  Frames(3);
  EXPECT_FALSE(door->blinking());
  EXPECT_FALSE(door->tipFinger->activeSelf());
  EXPECT_EQ(world->FindObjectOfType<ShopRoom>(), nullptr);
  Cover();
  ShopRoom* room = world->FindObjectOfType<ShopRoom>();
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(door->isOpened);
  EXPECT_TRUE(Talking()) << "the room tells story 5";
}

TEST_F(ShopDoorTest, AtFiveOpeningStepsTheRoomOpensByItselfAfterTheDialogue) {
  // None of these rounds touches the open bar; after the dialogue the cover alone has to lead to
  // the room.
  for (auto [id, status] : {std::pair{5, 0}, {7, 5}, {11, 0}, {19, 0}, {23, 1}}) {
    TearDown();
    SetUp();
    SetMain(id, status);
    Approach();
    ASSERT_TRUE(Talking()) << id;
    ReadThrough();
    Cover();
    EXPECT_NE(world->FindObjectOfType<ShopRoom>(), nullptr) << id;
  }
  // Any other step: nothing until held.
  TearDown();
  SetUp();
  SetMain(4, 0);
  Approach();
  EXPECT_FALSE(Talking());
  EXPECT_EQ(eng::log::ErrorCount(), 0);
}

TEST_F(ShopDoorTest, AHoldIgnoredDuringADialogueIsArmedAgainWhenTheDialogueEnds) {
  SetMain(2, 0);
  Approach();
  ASSERT_TRUE(Talking());
  door->openBar->StartOpen();
  Frames(3);
  // The bar can finish during a dialogue, which sets the flag without opening the room. Both flags
  // must be false again after the story, so that the second hold below counts as a new one.
  EXPECT_TRUE(door->isOpened) << "the hold completed";
  EXPECT_EQ(world->FindObjectOfType<ShopRoom>(), nullptr);
  ReadThrough();
  EXPECT_FALSE(door->isOpened);
  EXPECT_FALSE(door->openBar->isOpened);
  door->openBar->StartOpen();
  Frames(3);
  Cover();
  ShopRoom* room = world->FindObjectOfType<ShopRoom>();
  ASSERT_NE(room, nullptr);
  // Mission 2 tells two stories with the 1 s fade between them, so both must be read before the
  // buttons are used.
  ReadThrough();
  Frames(70);
  ReadThrough();
  // Leaving re-arms the door for the next visit.
  Press(room->btnShop);
  world->FindObjectOfType<BackpackButtonController>()->CloseBackPack();
  Frames(2);
  Press(room->btn_back);
  EXPECT_FALSE(door->isOpened);
  EXPECT_FALSE(door->openBar->isOpened);
}

}  // namespace
}  // namespace game::testing

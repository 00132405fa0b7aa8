// The Level_2 shopkeeper from his real template beside the real hero: his story and award at main
// mission 12 step 1, what the award takes back, his shop, and the mend walk with its failure.
#include "story_hero_fixture.h"

#include "shop/backpack/back_pack_ui_manager.h"
#include "ui/hud_interfaces.h"
#include "story/keeper/keeper_interfaces.h"
#include "story/keeper/shop_boss.h"

namespace game::testing {
namespace {

/// The shop room's script, as the mend mission will have it.
class RoomStandIn final : public eng::Component, public IMendMission {
 public:
  static void Describe(eng::Type<RoomStandIn>&) {}
  void Retry() override { ++retries; }
  int retries = 0;
};

class KeeperTest : public StoryHeroTest {
 protected:
  static constexpr float kKeeperX = 80;

  void SetUp() override {
    StoryHeroTest::SetUp();
    if (HasFatalFailure()) return;
    eng::Register<RoomStandIn>();
    keeper = Place("story/ShopBoss", kKeeperX)->GetComponent<ShopBoss>();
  }
  /// The hero walks up to him (into his story area) or away to x 0.
  void Approach() {
    FramesUntil("MoveRight", [&] { return X() > kKeeperX - 25; }, 300);
    Frames(2);
  }
  void WalkAway() {
    FramesUntil("MoveLeft", [&] { return X() < 0; }, 300);
    Frames(2);
  }

  ShopBoss* keeper = nullptr;
};

TEST_F(KeeperTest, AtTwelveStepOneHeTellsHisStoryOnceAndPaysHisAward) {
  SetMain(12, 1);
  Approach();
  ASSERT_TRUE(Talking());
  EXPECT_EQ(Data().curMissionId, 13);
  ReadThrough();
  ASSERT_NE(PopUp(), nullptr);
  EXPECT_NE(PopUp()->tipText->text.find(" X 5\n"), std::string::npos) << PopUp()->tipText->text;
  EXPECT_EQ(Bag(120), 5);
  EXPECT_EQ(Bag(162), 3);
  EXPECT_EQ(Bag(111), 10);
  ASSERT_NE(MemeryManager::Instance().GetSysMission(30), nullptr);
  EXPECT_EQ(MemeryManager::Instance().GetSysMission(30)->missionStatus, 0);
  ClosePopUp();
  EXPECT_FALSE(keeper->storyRunning());

  // Away and back: mission 13 now, so only his shop is there.
  WalkAway();
  Approach();
  EXPECT_FALSE(Talking());
  EXPECT_EQ(PopUp(), nullptr);
  EXPECT_EQ(Bag(120), 5);
  EXPECT_EQ(eng::log::ErrorCount(), 0);
}

TEST_F(KeeperTest, TheFirstAwardTakesTwoOfItemSixtyThreeBackAndOffersSideMissionThirtyOnce) {
  struct {
    int before, after;
  } cases[] = {{3, 1}, {2, -1}, {1, -1}, {0, -1}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    if (c.before > 0) PutInBag(63, c.before);
    SetMain(12, 1);
    Approach();
    ReadThrough();
    EXPECT_EQ(Bag(63), c.after) << c.before;
    EXPECT_EQ(Banners(), 1) << c.before;
  }
  // Side mission 30 already held: no second record and no banner.
  TearDown();
  SetUp();
  SysMission held;
  held.missionId = 30;
  held.missionStatus = 1;
  MemeryManager::Instance().UpdateSysMission(held);
  SetMain(12, 1);
  Approach();
  ReadThrough();
  EXPECT_EQ(MemeryManager::Instance().GetSysMission(30)->missionStatus, 1);
  EXPECT_EQ(Banners(), 0);
}

TEST_F(KeeperTest, AHoldOpensHisShopAndClosingItMakesHimReadyAgain) {
  SetMain(13, 0);
  Approach();
  ASSERT_TRUE(keeper->openBar->gameObject().activeSelf());
  keeper->openBar->StartOpen();
  Frames(2);
  auto* window = world->FindObjectOfType<BackPackUIManager>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->_openType, BackPackUIManager::OpenType::InShop);
  EXPECT_EQ(window->_shopType, 1);
  EXPECT_TRUE(keeper->isOpened);
  EXPECT_TRUE(GameManager::Instance()->paused);
  // The window's own close runs his ResumeGame.
  keeper->ResumeGame();
  EXPECT_FALSE(keeper->isOpened);
  EXPECT_FALSE(keeper->openBar->isOpened);
  EXPECT_FALSE(GameManager::Instance()->paused);
}

TEST_F(KeeperTest, TheMendWalkRestsWholeSecondsAndFailsOnceWhenHisHealthRunsOut) {
  auto* room = world->CreateObject("room")->AddComponent<RoomStandIn>();
  keeper->StartMend();
  EXPECT_TRUE(keeper->mending());
  EXPECT_TRUE(keeper->hpBar->transform().parent()->gameObject().activeSelf());
  const float startX = keeper->transform().localPosition().x;
  Frames(180 + 2);  // One leg of 3 s.
  EXPECT_NEAR(keeper->transform().localPosition().x, keeper->mendLeftPosX, 0.5f);
  EXPECT_NE(startX, keeper->mendLeftPosX);
  for (int leg = 0; leg < 4; ++leg) {
    const int rest = keeper->lastRest();
    EXPECT_TRUE(rest == 1 || rest == 2) << rest;
    Frames(rest * 60 + 180 + 2);
  }

  keeper->BeAttack(40);
  EXPECT_FLOAT_EQ(keeper->hpBar->fillAmount(), 0.6f);
  keeper->BeAttack(70);
  ASSERT_NE(PopUp(), nullptr);
  EXPECT_EQ(PopUp()->tipText->text, "【<color=#00ffffff><b> Mission failed. Try again</b></color> 】");  // in English
  EXPECT_TRUE(GameManager::Instance()->paused);
  keeper->BeAttack(10);
  EXPECT_EQ(world->FindObjectsOfType<TipLayer>().size(), 1u);
  ClosePopUp();
  EXPECT_EQ(room->retries, 1);
}

TEST_F(KeeperTest, AfterTheMendHeTellsStoryThirtySixPaysTheSecondAwardAndIsAShopAgain) {
  keeper->StartMend();
  Frames(60);
  keeper->MendOverShow();
  EXPECT_FALSE(keeper->hpBar->transform().parent()->gameObject().activeSelf());
  EXPECT_EQ(Data().curMissionId, 16);
  ReadThrough();
  EXPECT_EQ(Bag(121), 5);
  EXPECT_EQ(Bag(118), 3);
  EXPECT_EQ(Bag(130), 2);
  EXPECT_FALSE(keeper->mending());
  EXPECT_EQ(MemeryManager::Instance().GetSysMission(32), nullptr);
  ClosePopUp();
  ASSERT_NE(MemeryManager::Instance().GetSysMission(32), nullptr);
  // He stands where the mend left him; his walk does not go on.
  const float x = keeper->transform().localPosition().x;
  Frames(300);
  EXPECT_EQ(keeper->transform().localPosition().x, x);
  keeper->BeAttack(500);
  EXPECT_EQ(PopUp(), nullptr);
}

TEST_F(KeeperTest, TheStandAloneWalkStartsFromItsDebugSwitchOnlyForADeveloper) {
  for (bool developer : {false, true}) {
    GameSettings::Current().developer = developer;
    eng::GameObject* o = world->CreateObject("mender");
    auto* walker = o->AddComponent<ShopBossPlayer>();
    walker->mendLeftPosX = -50;
    walker->isDebug = true;
    Frames(200);
    EXPECT_EQ(o->transform().localPosition().x == -50, developer) << developer;
  }
}

}  // namespace
}  // namespace game::testing

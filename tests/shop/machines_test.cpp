// The vending machines and the countdown label from their shipped templates.
#include "shop_fixture.h"

#include "services/game_manager.h"
#include "shop/entrances/machine_shop.h"
#include "shop/entrances/machine_shop_time.h"

namespace game::testing {
namespace {

class MachineTest : public ShopTest {};

TEST_F(MachineTest, TheLabelReadsNineAfterASecondAndTheMachineIsGoneAfterTenAndASecondStartIsIgnored) {
  eng::GameObject* machine = world->Service<eng::Templates>().Instantiate("shop/MachineShopAllTimed", eng::Vec3(300, 0, 0), 0);
  ASSERT_NE(machine, nullptr);
  // This reference turns false once the machine is destroyed, so its end can be checked without
  // reading through the raw pointer.
  eng::Ref<eng::GameObject> kept(machine);
  auto* countdown = machine->GetComponent<MachineShopTime>();
  Frames(2);
  EXPECT_EQ(countdown->time->text, "");
  countdown->StartTime();
  countdown->StartTime();
  Frames(61);
  EXPECT_EQ(countdown->time->text, "00:09");
  EXPECT_EQ(countdown->showTime, 9);
  // The waits add up from the start: 61 + 535 = 596 frames, just short of the 600 that make ten
  // seconds at 60 a second, so the machine must still stand. The ten frames after that reach 606.
  Frames(60 * 9 - 5);
  EXPECT_TRUE(kept);
  Frames(10);
  EXPECT_FALSE(kept);
}

TEST_F(MachineTest, HoldingTheBarOpensTheShopPausedAndClosingMakesTheMachineUsableAgain) {
  SetPc(true);
  eng::GameObject* machine = world->Service<eng::Templates>().Instantiate("shop/MachineShopAll", eng::Vec3(10, 0, 0), 0);
  auto* shop = machine->GetComponent<MachineShopAll>();
  // The second visit repeats the same hold of the key, so it finds a window only if the first
  // close left the machine ready to open again.
  for (int visit = 0; visit < 2; ++visit) {
    Frames(2);
    Key(eng::Key::E, true);
    Frames(3);
    Key(eng::Key::E, false);
    Frames(2);
    auto* window = world->FindObjectOfType<BackPackUIManager>();
    ASSERT_NE(window, nullptr) << "visit " << visit;
    EXPECT_EQ(window->_shopType, BackPackUIManager::kAllGoods);
    EXPECT_EQ(world->timeScale(), 0);
    EXPECT_TRUE(player->paused);
    world->FindObjectOfType<BackpackButtonController>()->CloseBackPack();
    Frames(2);
    EXPECT_EQ(world->timeScale(), 1);
    EXPECT_FALSE(player->paused);
    EXPECT_FALSE(shop->isOpened);
    EXPECT_TRUE(shop->openBar->bar->activeSelf());
  }
}

}  // namespace
}  // namespace game::testing

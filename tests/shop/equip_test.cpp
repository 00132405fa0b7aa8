// Equipping from the backpack's own rows: slots of the save, the hand's fallback, the armour.
#include "shop_fixture.h"

namespace game::testing {
namespace {

using Kind = BackPackUIManager::OpenType;

class EquipTest : public ShopTest {
 protected:
  // Owning a gun takes two entries, the gun's record under its id as text and one piece in the
  // bag. The list of guns is created only when there is none, so that repeated calls add guns
  // instead of losing the earlier ones.
  void Own(int gunId) {
    const ConfigTables& t = ConfigManager::Instance()->tables();
    if (!Data().playerGuns) Data().playerGuns.emplace();
    Data().playerGuns->Set(std::to_string(gunId), t.FindGun(gunId));
    SetBag(gunId, 1);
  }
};

TEST_F(EquipTest, ASmallGunDeselectsOnlySmallGunsAndTheBigGunStaysInItsSlot) {
  // 15, 16 and 17 go in the small slot and 20 in the big one. Choosing 17 has to clear the mark on
  // 15 and change the small slot, with the rifle's mark and slot left alone.
  for (int id : {15, 16, 17, 20}) Own(id);
  const ConfigTables& t = ConfigManager::Instance()->tables();
  Data().curSmallGun = t.FindGun(15);
  Data().curBigGun = t.FindGun(20);
  BackPackUIManager* window = Open(Kind::OutShop);
  window->OpenMyWeaponPanel();
  Frames(2);
  ShopItemUI* pistol = Row(*window, 15);
  ShopItemUI* rifle = Row(*window, 20);
  ASSERT_TRUE(pistol && rifle);
  EXPECT_TRUE(pistol->IsSelected());
  EXPECT_TRUE(rifle->IsSelected());
  Row(*window, 17)->Button_OnClick_SelectItem();
  EXPECT_FALSE(pistol->IsSelected());
  EXPECT_TRUE(rifle->IsSelected());
  EXPECT_EQ(Data().curSmallGun->Item_Id, 17);
  EXPECT_EQ(Data().curBigGun->Item_Id, 20);
}

TEST_F(EquipTest, TakingOffTheGunInHandFallsBackToTheOtherGunThenTheMeleeWeapon) {
  Own(15);
  Own(20);
  const ConfigTables& t = ConfigManager::Instance()->tables();
  Data().curSmallGun = t.FindGun(15);
  Data().curBigGun = t.FindGun(20);
  // The rifle is put in the hand, because the fallback concerns the gun being held and not just
  // one that is equipped.
  player->curWaponType = PlayerController::CurWaponType::BigGun;
  BackPackUIManager* window = Open(Kind::OutShop);
  window->OpenMyWeaponPanel();
  Frames(2);
  // Pressing a row that is already equipped takes the gun off. With the rifle gone the hand goes
  // to pistol 15; with the pistol gone as well it goes to the melee weapon, whose id is then the
  // current one in the save.
  Row(*window, 20)->Button_OnClick_SelectItem();
  EXPECT_FALSE(Data().curBigGun.has_value());
  EXPECT_EQ(player->curWaponType, PlayerController::CurWaponType::SmallGun);
  EXPECT_EQ(player->curWaponId, 15);
  Row(*window, 15)->Button_OnClick_SelectItem();
  EXPECT_EQ(player->curWaponType, PlayerController::CurWaponType::StellWapn);
  EXPECT_EQ(Data().curWaponId, Data().stell->Item_Id);
  EXPECT_TRUE(player->smallGun.empty());
}

TEST_F(EquipTest, ArmourGoesOnWithItsHealthAndAnItemNotInTheBagDoesNothing) {
  if (!Data().PlayerAmmor) Data().PlayerAmmor.emplace();
  // The armour needs its own record at level 1 as well as the piece in the bag.
  Data().PlayerAmmor->Set("60", Weapon_Armmor(60, 1));
  SetBag(60, 1);
  BackPackUIManager* window = Open(Kind::OutShop);
  window->OpenMyWeaponPanel();
  window->Button_Click_ListAllAmor();
  Frames(2);
  ShopItemUI* armour = Row(*window, 60);
  ASSERT_NE(armour, nullptr);
  const int base = ConfigManager::Instance()->gameSetting().Player_Health;
  armour->Button_OnClick_SelectItem();
  ASSERT_TRUE(Data().curAmmor.has_value());
  EXPECT_EQ(Saved().Hp.Get(), base + 30);  // Level 1 of the leather armour adds 30.
  // The row is still on show after the item has left the bag. Pressing a worn item would otherwise
  // take it off, as it does with the guns, so armour still worn shows that the bag is asked first.
  Data().playerBag->Remove("60");
  armour->Button_OnClick_SelectItem();
  EXPECT_TRUE(Data().curAmmor.has_value()) << "not in the bag: the press does nothing";
}

}  // namespace
}  // namespace game::testing

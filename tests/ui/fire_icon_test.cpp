// The fire button's picture follows the weapon in the hero's hand, with the shipped HUD and hero.
#include "../player/weapon_fixture.h"
#include "engine/ui/image.h"
#include "ui/ui_controller.h"

namespace game::testing {
namespace {

class FireIconTest : public WeaponWorld {};

TEST_F(FireIconTest, TheFireButtonsPictureFollowsEveryWeaponChange) {
  eng::GameObject* hud = Instantiate("ui/MainUI");
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->GetComponent<UIController>(), nullptr);
  eng::GameObject* fire = hud->FindChild("btn_fire");
  ASSERT_NE(fire, nullptr);
  const eng::ui::Image* button = fire->GetComponent<eng::ui::Image>();
  ASSERT_NE(button, nullptr);

  using T = PlayerController::CurWaponType;
  constexpr const char* kSmall = "Images/UI/btn_fire";
  constexpr const char* kBig = "Images/UI/btn_fire_big";
  constexpr const char* kMelee = "Images/UI/btn_fire_melee";
  GiveGun(22, 30, 0);  // the big gun in hand, the shipped small one beside it
  Build();
  ASSERT_EQ(player->curWaponType, T::BigGun);
  EXPECT_EQ(button->sprite.path, kBig) << "the weapon the hero is built with";

  const struct {
    T inHand;
    const char* picture;
  } cycle[] = {{T::SmallGun, kSmall}, {T::StellWapn, kMelee}, {T::BigGun, kBig}, {T::SmallGun, kSmall}};
  for (const auto& step : cycle) {
    Frames(1, ControlPlayerEvent::ChangeGun);
    Frames(1);
    ASSERT_EQ(player->curWaponType, step.inHand);
    EXPECT_EQ(button->sprite.path, step.picture) << "after changing to kind " << static_cast<int>(step.inHand);
  }
}

}  // namespace
}  // namespace game::testing

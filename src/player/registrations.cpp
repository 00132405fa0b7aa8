// Registers the hero's components for content.
#include "player/registrations.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particle_system.h"
#include "engine/ui/register.h"
#include "player/aim/pc_controller.h"
#include "player/base_player.h"
#include "player/bombs/burn_bobm.h"
#include "player/bombs/burn_ing_fire.h"
#include "player/bombs/flash_bomb.h"
#include "player/bombs/hand_bomb.h"
#include "player/bullets/base_bullet.h"
#include "player/effects/bullet_drop.h"
#include "player/effects/change_bar.h"
#include "player/effects/dizzy_effect.h"
#include "player/effects/gun_fire_effect.h"
#include "player/guns/gun_family.h"
#include "player/jack_controller.h"
#include "player/melee/base_wapon.h"
#include "player/pet/pet_control_switch.h"
#include "player/pet/pet_controller.h"
#include "player/player_anim_controller.h"
#include "player/player_controller.h"
#include "player/player_effects.h"
#include "player/player_lighit.h"
#include "player/rador.h"

namespace game {

// Content can name only types that are registered, so a new component for the hero, his weapons or
// his pet needs its line here before a template uses it. The calls make types known and create no
// objects.
void RegisterPlayerComponents() {
  // What the hero's and his weapons' templates use from the engine: the reload bar is UI, the
  // bombs roll on circles, blood and fire are particles.
  eng::ui::RegisterUiComponents();
  eng::Register<eng::Rigidbody2D>();
  eng::Register<eng::BoxCollider2D>();
  eng::Register<eng::CircleCollider2D>();
  eng::Register<eng::ParticleSystem>();
  // These three sit together on the hero's template. PlayerController reads the speed from
  // BasePlayer and passes its animations to PlayerAnimController.
  eng::Register<BasePlayer>();
  eng::Register<PlayerController>();
  eng::Register<PlayerAnimController>();
  eng::Register<PlayerJumpEffect>();
  eng::Register<HurtEffectAnim>();
  // Weapons.
  eng::Register<Ak47Gun>();
  // Gold guns are types of their own, so each needs a line beside its plain gun.
  eng::Register<Ak47GoldGun>();
  eng::Register<Mp5Gun>();
  eng::Register<RevolverGun>();
  eng::Register<RevolverGoldGun>();
  eng::Register<DesertEagleGun>();
  eng::Register<DesertEagleGoldGun>();
  eng::Register<M4Gun>();
  eng::Register<M4GoldGun>();
  eng::Register<UZGun>();
  eng::Register<ClokGun>();
  eng::Register<Jade>();
  eng::Register<TrapJade>();
  eng::Register<GoldJade>();
  eng::Register<DoubleJade>();
  // The base bullet is registered beside Mp5Bullet, so a template can carry the plain one
  // directly; the same holds for BaseWapon below.
  eng::Register<BaseBullet>();
  eng::Register<Mp5Bullet>();
  eng::Register<BaseWapon>();
  eng::Register<GaggerWapon>();
  eng::Register<BishowWapon>();
  // ThrowBomb makes bombs from templates, so their components have to be known by then.
  eng::Register<HandBomb>();
  eng::Register<BurnBobm>();
  eng::Register<FlashBomb>();
  eng::Register<BurnIngFire>();
  eng::Register<BurnIngContiner>();
  eng::Register<BombEffect>();
  // Drawn as UI, so it relies on the UI components registered at the top.
  eng::Register<ChangeBar>();
  eng::Register<BulletDrop>();
  eng::Register<GunFireEffect>();
  eng::Register<ClokEffect>();
  eng::Register<DizzyEffect>();
  // The second walker, the lamp and the hero's trigger child.
  eng::Register<JackController>();
  eng::Register<PlayerLighit>();
  // Belongs on a direct child of the hero, since it searches its parent for the PlayerController.
  eng::Register<Rador>();
  eng::Register<PetController>();
  // PlayerController holds references to this switch and to the mouse aim below.
  eng::Register<PetControlSwitch>();
  eng::Register<PCController>();
}

}  // namespace game

/*
 * Gathers the component types of the engine and of each game folder into one call, which Boot
 * makes before it applies settings or builds a world. The engine's types are listed here, while
 * each game folder keeps its own list behind a function declared in its registrations header. A
 * new component therefore joins its folder's list, and only a new folder needs a line here.
 */
#include "app/registrations.h"

#include "bosses/registrations.h"
#include "enemies/registrations.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/video_player.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_clip.h"
#include "engine/content/terrain.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/render_components.h"
#include "engine/ui/register.h"
#include "levels/registrations.h"
#include "puzzles/registrations.h"
#include "rooms/registrations.h"
#include "mechanisms/registrations.h"
#include "player/registrations.h"
#include "services/registrations.h"
#include "shop/registrations.h"
#include "story/registrations.h"
#include "ui/registrations.h"
#include "world/registrations.h"

namespace app {
namespace {
// Mixes single types with calls that register a whole group: render and UI components are listed
// in their own modules, so a new one of those is added there.
void RegisterEngineComponents() {
  eng::Register<eng::Rigidbody2D>();
  eng::Register<eng::BoxCollider2D>();
  eng::Register<eng::CircleCollider2D>();
  eng::Register<eng::PolygonCollider2D>();
  eng::Register<eng::EdgeCollider2D>();
  eng::Register<eng::Animator>();
  eng::Register<eng::VideoPlayer>();
  eng::RegisterAnimationResources();
  eng::Register<eng::AudioSource>();
  eng::Register<eng::AudioListener>();
  eng::RegisterAudioResources();
  eng::RegisterRenderComponents();
  eng::ui::RegisterUiComponents();
  eng::Register<eng::Terrain>();
}
}  // namespace

// Engine types go in first, then the game's folders, starting with the services.
void RegisterComponents() {
  // Each folder's list, in the order of the code.
  RegisterEngineComponents();
  game::RegisterServiceComponents();
  game::RegisterPlayerComponents();
  game::RegisterWorldComponents();
  game::RegisterEnemiesComponents();
  game::RegisterUiGameComponents();
  game::RegisterMechanismsComponents();
  game::RegisterStoryComponents();
  game::RegisterShopComponents();
  game::RegisterPuzzlesComponents();
  game::RegisterBossesComponents();
  game::RegisterRoomsComponents();
  game::RegisterLevelsComponents();
}

}  // namespace app

// One frame of the test yard with the hero walking to and fro and jumping, as the HUD drives him.
// needs: game_player game_mechanisms
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/project.h"
#include "engine/content/scenes.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "engine/core/yaml.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/data_folder.h"
#include "engine/render/light.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "mechanisms/registrations.h"
#include "player/registrations.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_settings.h"
#include "services/registrations.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

constexpr int kFramesPerTurn = 120;  ///< Two seconds each way.
constexpr int kJumpEvery = 45;       ///< Frames between jumps.

std::unique_ptr<eng::World> MakeYard() {
  // Everything the scene's objects are built from is registered before LoadDocument needs it.
  eng::Register<eng::Rigidbody2D>();
  eng::Register<eng::BoxCollider2D>();
  eng::Register<eng::Animator>();
  eng::RegisterAnimationResources();
  eng::Register<eng::AudioSource>();
  eng::Register<eng::SpriteRenderer>();
  eng::Register<eng::Light>();  // the hero's lamp
  eng::Register<eng::Camera>();
  game::RegisterServiceComponents();
  game::RegisterPlayerComponents();
  game::RegisterMechanismsComponents();
  const auto dir = std::filesystem::temp_directory_path() / "houndfall-bench-player-yard";
  eng::DataFolder::Set(dir);
  // The roots come before the settings, the project and the scene search, which all look for their
  // files in the content.
  eng::Resources::SetRoots({std::filesystem::path(HOUNDFALL_SOURCE_DIR) / "content",
                            std::filesystem::path(HOUNDFALL_BUILD_DIR) / "content"});
  game::GameSettings::Load();
  eng::LoadProject();
  auto world = std::make_unique<eng::World>();
  // The walkers are the enemies' (a later folder); the yard runs without them here.
  auto doc = eng::LoadYamlFile(*eng::Scenes::FindScene("Yard"), "scenes/tests/Yard");
  eng::Value yard = *doc;
  // Only the top level is searched, and an entry without a name is passed over. The Walkers object
  // itself stays; just its children go.
  for (eng::Value& root : yard.Items())
    if (const eng::Value* name = root.Find("name"); name && name->AsString() == "Walkers") root.Erase("children");
  // Loads the edited document, since loading the scene by name would bring the walkers back.
  world->Service<eng::Scenes>().LoadDocument(yard, "Yard");
  return world;
}

void BM_PlayerYardFrame(benchmark::State& state) {
  auto world = MakeYard();
  // Counts on through the whole timed loop, so the walk and the jumps keep their rhythm. A new
  // call starts at 0 with a new yard.
  long frame = 0;
  for (auto _ : state) {
    auto& commands = game::EventService::Instance().GetEvent<game::ControlPlayerEvent>();
    // Frames 0 to 119 walk right, 120 to 239 left, and 240 turns right again.
    const bool right = (frame / kFramesPerTurn) % 2 == 0;
    // The move is sent every frame, not just at a turn, and before Step so that this frame can act
    // on it.
    commands.Publish(right ? game::ControlPlayerEvent::MoveRight : game::ControlPlayerEvent::MoveLeft);
    // Jumps fall on frames 0, 45, 90, 135 and so on. As 120 is not a multiple of 45, they come at
    // different points of each leg: 0, 45 and 90 frames into the first, but 15, 60 and 105 into
    // the second.
    if (frame % kJumpEvery == 0) commands.Publish(game::ControlPlayerEvent::Jump);
    world->Step();
    ++frame;
  }
  // One item is one frame, so the reported rate is frames per second.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayerYardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// Every scene the README offers with `--scene` shows ground in view and, where it has a hero,
// keeps him in view as he walks: booted as the game boots it, played through the keys.
#include "app/boot.h"
#include "commands.h"
#include "engine/content/terrain.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace playtest {
namespace {

std::set<std::string> ReadmeScenes() {
  std::ifstream in(std::string(HOUNDFALL_SOURCE_DIR) + "/README.md");
  std::stringstream text;
  text << in.rdbuf();
  const std::string s = text.str();
  std::set<std::string> scenes;
  const std::regex named(R"(--scene (\w+))");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), named); it != std::sregex_iterator(); ++it)
    if ((*it)[1] != "SCENE") scenes.insert((*it)[1]);
  return scenes;
}

bool InView(const eng::View& v, eng::Vec2 min, eng::Vec2 max) {
  return max.x >= v.center.x - v.halfWidth && min.x <= v.center.x + v.halfWidth && max.y >= v.center.y - v.halfHeight &&
         min.y <= v.center.y + v.halfHeight;
}

TEST(ReadmeScenesTest, EachShowsItsGroundAndFollowsItsHero) {
  const std::set<std::string> scenes = ReadmeScenes();
  ASSERT_TRUE(scenes.contains("Yard") && scenes.contains("EnemyArena")) << "the README names its test scenes";
  for (const std::string& scene : scenes) {
    SCOPED_TRACE(scene);
    app::Settings settings;
    settings.scene = scene;
    settings.headless = true;
    settings.dataDir = TemporaryDataFolder();
    auto world = app::Boot(settings);
    ASSERT_NE(world, nullptr);
    auto viewNow = [&] {
      eng::Camera* camera = eng::Camera::main();
      return camera ? camera->view() : eng::View{};
    };
    auto groundInView = [&] {
      for (eng::Terrain* t : world->FindObjectsOfType<eng::Terrain>())
        for (const eng::TerrainSegment& s : t->segments) {
          const eng::Vec2 at(t->transform().position());
          if (InView(viewNow(), at + s.min(), at + s.max())) return true;
        }
      return false;
    };
    for (int f = 0; f < 60; ++f) world->Step();
    ASSERT_NE(eng::Camera::main(), nullptr);
    EXPECT_TRUE(groundInView());
    // Watched by reference: a hero who dies is destroyed with his object.
    eng::Ref<eng::GameObject> hero(world->FindWithTag("player"));
    if (!hero) continue;
    // Walk right for three seconds: he stays in view, and so does ground.
    world->input().Queue({eng::InputEvent::Type::KeyDown, eng::Key::D});
    for (int f = 0; f < 180; ++f) {
      world->Step();
      if (!hero) break;  // a yard's hazard may kill him (the laser yard's beams); the camera is what counts here
      const eng::Vec2 p(hero->transform().position());
      ASSERT_TRUE(InView(viewNow(), p, p)) << "frame " << f << ": the hero at " << p.x << " left the view";
    }
    world->input().Queue({eng::InputEvent::Type::KeyUp, eng::Key::D});
    if (hero) {
      EXPECT_TRUE(groundInView());
    }
  }
}

}  // namespace
}  // namespace playtest

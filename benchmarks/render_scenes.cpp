// Drawn frames of shipped scenes as `houndfall --headless` runs them: the tunnel (Level_1, lit,
// with lamps) and the enemy arena, drawn at the window's 1136 x 640 into an off-screen picture by
// SDL's software renderer. Time per frame is logic and drawing; the counters split the drawing.
// needs: game_app
#include "app/boot.h"
#include "engine/core/log.h"
#include "engine/platform/window_events.h"
#include "engine/render/renderer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

constexpr int kSettleFrames = 60;  ///< Run before measuring: the scene starts and its pictures upload.

void BM_HeadlessDrawnFrame(benchmark::State& state, const std::string& scene) {
  app::Settings settings;
  settings.scene = scene;
  settings.headless = true;
  settings.contentRoots = {std::filesystem::path(HOUNDFALL_SOURCE_DIR) / "content",
                           std::filesystem::path(HOUNDFALL_BUILD_DIR) / "content"};
  settings.dataDir = std::filesystem::temp_directory_path() / ("houndfall-bench-drawn-" + scene);
  std::filesystem::remove_all(settings.dataDir);
  auto world = app::Boot(settings);
  if (!world) {
    state.SkipWithError(("the scene " + scene + " does not load").c_str());
    return;
  }
  eng::Renderer& r = world->Service<eng::Renderer>();
  r.OpenHeadless(eng::WindowOptions::kDefaultWidth, eng::WindowOptions::kDefaultHeight);
  for (int i = 0; i < kSettleFrames; ++i) {
    world->Step();
    r.Present();
  }
  const int errorsBefore = eng::log::ErrorCount();
  double drawMs = 0, backendMs = 0, lightMs = 0;
  for (auto _ : state) {
    world->Step();
    r.Present();
    drawMs += r.stats().drawMs;
    backendMs += r.stats().backendMs;
    lightMs += r.stats().lightMs;
  }
  if (eng::log::ErrorCount() != errorsBefore) state.SkipWithError("errors were logged while it ran");
  const double frames = static_cast<double>(state.iterations());
  state.counters["ms_draw"] = drawMs / frames;
  state.counters["ms_sdl"] = backendMs / frames;
  state.counters["ms_light"] = lightMs / frames;
  const auto& s = r.stats();
  state.counters["quads"] = s.quads;
  state.counters["batches"] = s.batches;
  state.counters["lights"] = s.lights;
  state.counters["lit_runs"] = s.litRuns;
}

const bool registered = [] {
  for (const char* scene : {"Level_1", "EnemyArena"})
    benchmark::RegisterBenchmark(("BM_HeadlessDrawnFrame/" + std::string(scene)).c_str(), BM_HeadlessDrawnFrame,
                                 std::string(scene))
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime();
  return true;
}();

}  // namespace

// One drawn frame of a busy scene, headless at 1136 x 640 with the software renderer: 3,000
// sprites in view, 20 lamps over a dark ambient, 500 particles. Argument 1: pictures by the
// frame's own copies (the game's way); 0: through SDL's copies and triangles, as before.
// needs: engine_render
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include <memory>
#include <vector>

namespace {

using namespace eng;

constexpr int kSprites = 3000, kLamps = 20, kParticleSystems = 5, kParticlesEach = 100;
constexpr int kPictureSide = 32;        ///< Pixels.
constexpr float kPicturePpu = 2;        ///< 16 units a side.
constexpr float kSpreadX = 222, kSpreadY = 125;  ///< World units: the whole view.

std::shared_ptr<const Picture> MakePicture(uint8_t red) {
  std::vector<uint8_t> px(static_cast<size_t>(kPictureSide) * kPictureSide * 4, 255);
  for (size_t i = 0; i < px.size(); i += 4) px[i] = red;
  return Pictures::Whole(Texture::FromPixels(kPictureSide, kPictureSide, std::move(px)), kPicturePpu);
}

void BuildScene(World& world, std::vector<std::shared_ptr<const Picture>>& pictures) {
  GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>();
  for (uint8_t red : {40, 120, 200, 250}) pictures.push_back(MakePicture(red));
  Random& rng = world.random();
  for (int i = 0; i < kSprites; ++i) {
    GameObject* o = world.CreateObject("prop");
    o->transform().SetPosition(Vec2(rng.Range(-kSpreadX, kSpreadX), rng.Range(-kSpreadY, kSpreadY)));
    o->transform().SetLocalRotation(rng.Range(0.0f, 360.0f));
    auto* s = o->AddComponent<SpriteRenderer>();
    s->SetPicture(pictures[static_cast<size_t>(i) % pictures.size()]);
    s->sortingOrder = rng.Range(0, 10);
    s->flipX = i % 2 == 0;
  }
  GameObject* sun = world.CreateObject("sun");
  Light* ambient = sun->AddComponent<Light>();
  ambient->kind = Light::Kind::Global;
  ambient->intensity = 0.2f;
  for (int i = 0; i < kLamps; ++i) {
    GameObject* o = world.CreateObject("lamp");
    o->transform().SetPosition(Vec2(rng.Range(-220.0f, 220.0f), rng.Range(-120.0f, 120.0f)));
    Light* l = o->AddComponent<Light>();
    l->kind = i % 4 == 0 ? Light::Kind::Spot : Light::Kind::Point;
    l->radius = 50;
  }
  for (int i = 0; i < kParticleSystems; ++i) {
    GameObject* o = world.CreateObject("smoke");
    o->transform().SetPosition(Vec2(-160.0f + 80.0f * i, -60));
    auto* p = o->AddComponent<ParticleSystem>();
    p->maxParticles = kParticlesEach;
    p->rateOverTime = kParticlesEach;  // a second's life each: about 100 alive
    p->startLifetime = {1.5f, 1.5f};
  }
}

void BM_RenderFrame(benchmark::State& state) {
  World world;
  std::vector<std::shared_ptr<const Picture>> pictures;
  BuildScene(world, pictures);
  for (int i = 0; i < 120; ++i) world.Step();  // particles reach their steady count, undrawn
  Renderer& r = world.Service<Renderer>();
  r.OpenHeadless(1136, 640);
  r.SetOwnCopies(state.range(0) != 0);
  double presentMs = 0, backendMs = 0, drawMs = 0;
  for (auto _ : state) {
    world.Step();
    const auto start = std::chrono::steady_clock::now();
    r.Present();
    presentMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    backendMs += r.stats().backendMs;
    drawMs += r.stats().drawMs;
  }
  const double frames = static_cast<double>(state.iterations());
  // Our own work per frame (simulation, collection, sorting, batching, and with argument 1 the
  // frame's own copies and light map) apart from SDL's rasteriser.
  state.counters["ms_draw_ours"] = (drawMs - backendMs) / frames;
  state.counters["ms_sdl_raster"] = (backendMs + presentMs) / frames;
  const auto& s = r.stats();
  state.counters["quads"] = s.quads;
  state.counters["culled"] = s.culled;
  state.counters["batches"] = s.batches;
  state.counters["lights"] = s.lights;
  state.counters["copies"] = s.copies;
  state.counters["triangles"] = s.triangles;
}
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

// Pictures of the running game: one frame (shot), the whole level (map), the real window (open).
#include "app/boot.h"
#include "commands.h"
#include "frame_stats.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/window_events.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "mechanisms/exits/arrival.h"
#include "route.h"
#include "scene_watch.h"
#include "services/application_quit.h"
#include "stop_signal.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace playtest {
namespace fs = std::filesystem;
namespace {
constexpr float kMapPixelsPerUnit = 2;                // half the art's resolution keeps maps small
constexpr int kMapTile = 1024;                        // pixels per map tile side (square tiles)
constexpr int kMaxMapSide = 16384;                    // pixels; larger levels are drawn smaller
constexpr float kMapMargin = 20;                      // world units around everything drawn

/// The camera drawing goes through; made when the scene has none.
eng::Camera& CameraOf(eng::World& world) {
  eng::Renderer& r = world.Service<eng::Renderer>();
  if (eng::Camera* c = r.mainCamera()) return *c;
  eng::GameObject* o = world.CreateObject("Main Camera");
  o->SetTag("MainCamera");
  return *o->AddComponent<eng::Camera>();
}

std::unique_ptr<eng::World> Start(Options& o, const std::string& scene) {
  if (!Prepare(o)) return nullptr;
  o.settings.scene = scene;
  return app::Boot(o.settings);
}

/// A name written into the level at `at` (world units), for maps that show what is where.
void Label(eng::World& world, const std::string& words, eng::Vec2 at, eng::Color color, float size) {
  constexpr float kBoxWidth = 160;  // world units; names are short
  eng::GameObject* o = world.CreateObject("map label");
  o->transform().SetPosition(eng::Vec3(at.x, at.y, 0));
  auto* canvas = o->AddComponent<eng::ui::Canvas>();
  canvas->mode = eng::ui::CanvasMode::World;
  canvas->sortingLayer = eng::SortingLayer::Overlay;
  o->AddComponent<eng::ui::RectTransform>()->SetSizeDelta({kBoxWidth, size * 1.5f});
  eng::GameObject* line = world.CreateObject("text", o);
  auto* rect = line->AddComponent<eng::ui::RectTransform>();
  rect->SetPivot({0.5f, 0});  // the words stand on the point they name
  rect->SetSizeDelta({kBoxWidth, size * 1.5f});
  auto* text = line->AddComponent<eng::ui::Text>();
  text->text = words;
  text->fontSize = static_cast<int>(size);
  text->alignment = eng::ui::TextAnchor::LowerCenter;
  text->color = color;
  text->raycastTarget = false;
}

/// Names on the map: the objects of the scene down to their grandchildren, and every arrival
/// marker, shown or hidden, in its own colour.
void LabelObjects(eng::World& world) {
  constexpr int kDepth = 2;         // roots, their children and grandchildren
  constexpr float kNameSize = 7;    // world units
  const eng::Color kName(1, 1, 1, 0.95f), kMarker(0.3f, 0.95f, 1, 1);
  std::vector<std::pair<std::string, eng::Vec2>> names;
  auto visit = [&](auto&& self, eng::GameObject& o, int depth) -> void {
    if (!o.activeInHierarchy() || o.GetComponent<eng::ui::Canvas>() || o.GetComponent<game::Arrival>()) return;
    // Managers and guards: nothing of them is seen or met in the level.
    if (!o.GetComponentInChildren<eng::SpriteRenderer>() && !o.GetComponentInChildren<eng::Collider>()) return;
    const eng::Vec3 p = o.transform().position();
    names.emplace_back(o.name(), eng::Vec2(p.x, p.y));
    // A creature's rig parts say nothing of the level.
    if (depth < kDepth && o.tag() != "player")
      for (const auto& child : o.children()) self(self, *child, depth + 1);
  };
  std::vector<std::pair<std::string, eng::Vec2>> markers;
  for (const auto& root : world.roots()) {
    visit(visit, *root, 0);
    for (game::Arrival* marker : root->GetComponentsInChildren<game::Arrival>(true)) {
      const eng::Vec3 p = marker->transform().position();
      markers.emplace_back("> " + marker->gameObject().name(), eng::Vec2(p.x, p.y));
    }
  }
  // Made after the walk: labels are roots of their own.
  for (auto& [name, at] : names) Label(world, name, at, kName, kNameSize);
  for (auto& [name, at] : markers) Label(world, name, at, kMarker, kNameSize);
}

bool SaveFrame(eng::World& world, const fs::path& out) {
  eng::Renderer& r = world.Service<eng::Renderer>();
  if (!r.display()) r.OpenHeadless(r.windowWidth(), r.windowHeight());
  r.Draw();
  std::error_code ec;
  if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
  return r.SavePng(out);
}
}  // namespace

void InstallPictureTaker() { Runner::PictureTaker() = SaveFrame; }

int Shot(const Options& options, const std::string& scene, const fs::path& out, std::optional<eng::Vec2> at,
         int frames, std::optional<int> hour) {
  Options o = options;
  auto world = Start(o, scene);
  if (!world) return 1;
  if (hour) world->Broadcast("SetHour", static_cast<long long>(*hour));
  eng::Renderer& renderer = world->Service<eng::Renderer>();
  renderer.OpenHeadless(renderer.windowWidth(), renderer.windowHeight());
  for (int i = 0; i < frames; ++i) {
    if (StopAsked()) return 1;
    if (at) CameraOf(*world).transform().SetPosition(*at);  // again each frame: a follower may move it
    world->Step();
  }
  if (at) {
    CameraOf(*world).transform().SetPosition(*at);
    // Screen canvases stand where the camera was at the frame's layout, which its follower had
    // moved: laid out again at the camera's new place, the HUD shows where a player sees it.
    world->Service<eng::ui::UiSystem>().UpdateLayout();
  }
  if (!SaveFrame(*world, out)) {
    eng::log::Error("cannot write {}", out.string());
    return 1;
  }
  fmt::print("{}\n", out.string());
  return eng::log::ErrorCount() == 0 ? 0 : 1;
}

int Map(const Options& options, const std::string& scene, const fs::path& out, bool colliders, float grid, bool names) {
  Options o = options;
  auto world = Start(o, scene);
  if (!world) return 1;
  world->Step();
  // The level only: screen canvases (the HUD) would repeat on every tile.
  for (eng::ui::Canvas* c : world->FindObjectsOfType<eng::ui::Canvas>())
    if (c->mode == eng::ui::CanvasMode::Screen) c->gameObject().SetActive(false);
  // Everything drawn or solid decides the picture's extent.
  eng::Vec2 lo(1e9f), hi(-1e9f);
  auto grow = [&](eng::Vec2 a, eng::Vec2 b) {
    if (!std::isfinite(a.x) || !std::isfinite(b.x)) return;
    lo = glm::min(lo, glm::min(a, b));
    hi = glm::max(hi, glm::max(a, b));
  };
  for (eng::SpriteRenderer* s : world->FindObjectsOfType<eng::SpriteRenderer>()) {
    eng::Vec2 a, b;
    if (s->Bounds(a, b)) grow(a, b);
  }
  for (eng::Collider* c : world->FindObjectsOfType<eng::Collider>()) {
    auto [a, b] = c->bounds();
    grow(a, b);
  }
  if (lo.x > hi.x) {
    lo = {-100, -100};
    hi = {100, 100};
  }
  lo -= eng::Vec2(kMapMargin);
  hi += eng::Vec2(kMapMargin);
  float ppu = kMapPixelsPerUnit;
  const float span = std::max(hi.x - lo.x, hi.y - lo.y);
  if (span * ppu > kMaxMapSide) ppu = kMaxMapSide / span;
  const int width = static_cast<int>(std::ceil((hi.x - lo.x) * ppu));
  const int height = static_cast<int>(std::ceil((hi.y - lo.y) * ppu));

  eng::Renderer& r = world->Service<eng::Renderer>();
  r.OpenHeadless(kMapTile, kMapTile);
  if (colliders) {
    constexpr float kLine = 1;  // world units
    r.AddSource([w = world.get()](eng::DrawList& list) {
      for (eng::Collider* c : w->FindObjectsOfType<eng::Collider>()) {
        auto [a, b] = c->bounds();
        const eng::Color col = c->isTrigger ? eng::Color(1, 0.85f, 0.1f, 0.9f) : eng::Color(0.1f, 1, 0.3f, 0.9f);
        const eng::DrawKey key{eng::SortingLayer::Overlay, 0, 0};
        list.AddRect({a.x, a.y}, {b.x, a.y + kLine}, col, key);
        list.AddRect({a.x, b.y - kLine}, {b.x, b.y}, col, key);
        list.AddRect({a.x, a.y}, {a.x + kLine, b.y}, col, key);
        list.AddRect({b.x - kLine, a.y}, {b.x, b.y}, col, key);
      }
    });
  }
  if (grid > 0) {
    // Lines every `grid` units, with their coordinate at the picture's bottom and left edges.
    constexpr float kLine = 0.5f, kCoordinateSize = 6;  // world units
    const eng::Color line(1, 1, 1, 0.25f), words(1, 1, 0.6f, 0.9f);
    const float x0 = std::ceil(lo.x / grid) * grid, y0 = std::ceil(lo.y / grid) * grid;
    r.AddSource([=](eng::DrawList& list) {
      const eng::DrawKey key{eng::SortingLayer::Overlay, -1, 0};
      for (float x = x0; x <= hi.x; x += grid) list.AddRect({x, lo.y}, {x + kLine, hi.y}, line, key);
      for (float y = y0; y <= hi.y; y += grid) list.AddRect({lo.x, y}, {hi.x, y + kLine}, line, key);
    });
    for (float x = x0; x <= hi.x; x += grid) Label(*world, fmt::format("{:g}", x), {x, lo.y + 1}, words, kCoordinateSize);
    for (float y = y0; y <= hi.y; y += grid) Label(*world, fmt::format("{:g}", y), {lo.x + 12, y + 1}, words, kCoordinateSize);
  }
  if (names) LabelObjects(*world);
  if (grid > 0 || names) world->Step();  // one frame lays the labels' rectangles out
  eng::Camera& cam = CameraOf(*world);
  const float tileUnits = kMapTile / ppu;
  cam.orthographicSize = tileUnits / 2;
  eng::ImagePixels image;
  image.width = width;
  image.height = height;
  image.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  std::vector<uint8_t> tile;
  for (int ty = 0; ty * kMapTile < height; ++ty) {
    for (int tx = 0; tx * kMapTile < width; ++tx) {
      // Tile (tx, ty) counts from the picture's top left; the world's y grows upward.
      const eng::Vec2 centre(lo.x + (tx + 0.5f) * tileUnits, hi.y - (ty + 0.5f) * tileUnits);
      cam.transform().SetPosition(centre);
      r.Draw();
      int tw = 0, th = 0;
      if (!r.display()->ReadRgba(tw, th, tile)) {
        eng::log::Error("cannot read the drawn map tile");
        return 1;
      }
      for (int y = 0; y < th; ++y) {
        const int py = ty * kMapTile + y;
        if (py >= height) break;
        const int cols = std::min(tw, width - tx * kMapTile);
        std::copy_n(tile.begin() + static_cast<std::ptrdiff_t>(y) * tw * 4, cols * 4,
                    image.rgba.begin() + (static_cast<std::ptrdiff_t>(py) * width + tx * kMapTile) * 4);
      }
    }
  }
  std::error_code ec;
  if (out.has_parent_path()) fs::create_directories(out.parent_path(), ec);
  if (!eng::SavePng(out, image)) {
    eng::log::Error("cannot write {}", out.string());
    return 1;
  }
  fmt::print("{} ({} x {} px, {:.2f} px per unit)\n", out.string(), width, height, ppu);
  return eng::log::ErrorCount() == 0 ? 0 : 1;
}

int Open(const Options& options, const std::string& scene, bool watch, std::optional<int> frames) {
  Options o = options;
  auto world = Start(o, scene);
  if (!world) return 1;
  SceneWatch watcher(*world);
  ShownFrameStats stats;
  eng::World& w = *world;
  const bool opened = eng::RunWindowed(
      w,
      [&] {
        eng::WindowOptions window;
        if (o.settings.windowWidth > 0) window.width = o.settings.windowWidth;
        if (o.settings.windowHeight > 0) window.height = o.settings.windowHeight;
        return window;
      }(),
      [&] {
        if (watch) watcher.Poll();
        if (StopAsked() || game::ApplicationQuit::AskedIn(w)) return false;
        return !frames || stats.frames() < static_cast<size_t>(*frames);
      },
      [&] {
        stats.Shown();
        const eng::Renderer::Stats& r = w.Service<eng::Renderer>().stats();
        stats.Drawn(r.quads, r.triangles, r.hidden, r.resampled, r.pixelsCopied, r.bytesUploaded);
      });
  if (!opened) {
    eng::log::Error("no window could be opened");
    return 1;
  }
  if (o.stats) fmt::print("{}\n", stats.Summary());
  return eng::log::ErrorCount() == 0 ? 0 : 1;
}

}  // namespace playtest

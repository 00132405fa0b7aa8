#include "commands.h"

#include "app/boot.h"
#include "app/ports_to_come.h"
#include "app/registrations.h"
#include "engine/content/port_check.h"
#include "engine/content/required_fields.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/yaml.h"
#include "engine/platform/data_folder.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "frame_stats.h"
#include "level_rules.h"
#include "mechanisms/exits/arrival.h"
#include "rooms/hub/story_rows_check.h"
#include "route.h"
#include "stop_signal.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/main_chain.h"
#include "shop/entrances/shop_ui_controller.h"
#include "story/story_text_check.h"
#include "text_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <vector>
#include <unistd.h>

namespace playtest {
namespace fs = std::filesystem;
/// Prepares the data folder (a fresh one unless given) and the save to start from.
bool Prepare(Options& o) {
  if (o.settings.dataDir.empty()) o.settings.dataDir = TemporaryDataFolder();
  eng::DataFolder::Set(o.settings.dataDir);
  if (o.save) {
    std::error_code ec;
    fs::copy_file(*o.save, eng::DataFolder::Path() / "MemeryData.txt", fs::copy_options::overwrite_existing, ec);
    if (ec) {
      eng::log::Error("cannot use save {}: {}", o.save->string(), ec.message());
      return false;
    }
  }
  return true;
}

namespace {

/// The templates that another template extends: their required fields are checked in the
/// templates that extend them, which fill what the base leaves open.
std::set<std::string> ExtendedTemplates(const std::vector<std::string>& templates) {
  std::set<std::string> bases;
  for (const std::string& t : templates) {
    const auto file = eng::Resources::Find(t, {".yaml"});
    if (!file) continue;
    try {
      const auto doc = eng::LoadYamlFile(*file, t);
      if (!doc || !doc->IsMap()) continue;
      if (const eng::Value* base = doc->Find("extends"))
        if (auto resolved = eng::Templates::Resolve(base->AsString())) bases.insert(*resolved);
    } catch (const eng::LoadError&) {
      // Reported by the template's own load.
    }
  }
  return bases;
}

/// The exit status of a run: failed on any error logged.
int Finish(const FrameStats* stats, bool ok) {
  if (stats) fmt::print("{}\n", stats->Summary());
  const int errors = eng::log::ErrorCount();
  if (errors) fmt::print(stderr, "{} error(s) logged\n", errors);
  return ok && errors == 0 ? 0 : 1;
}

/// Up to four fingers at random: each goes down somewhere, drags about for a while, and lifts.
struct RandomFingers {
  static constexpr int kMost = 4;
  static constexpr float kDownChance = 0.04f, kMoveChance = 0.5f, kUpChance = 0.06f;
  static constexpr float kDragPixels = 40;  ///< Largest step of a drag in one frame.
  float width, height;
  struct Finger {
    int id;
    eng::Vec2 at;
  };
  std::vector<Finger> down;
  int nextId = 0;

  void Step(eng::Random& r, eng::Input& input) {
    auto send = [&](eng::InputEvent::Type type, const Finger& f) {
      eng::InputEvent e{type};
      e.fingerId = f.id;
      e.position = f.at;
      input.Queue(e);
    };
    if (static_cast<int>(down.size()) < kMost && r.Chance(kDownChance)) {
      // Sometimes several at once, as when a thumb presses while the other steers.
      const int add = r.Range(1, kMost - static_cast<int>(down.size()) + 1);
      for (int i = 0; i < add; ++i) {
        down.push_back({nextId++, {r.Range(0.0f, width), r.Range(0.0f, height)}});
        send(eng::InputEvent::Type::TouchDown, down.back());
      }
    }
    for (Finger& f : down)
      if (r.Chance(kMoveChance)) {
        f.at.x = std::clamp(f.at.x + r.Range(-kDragPixels, kDragPixels), 0.0f, width);
        f.at.y = std::clamp(f.at.y + r.Range(-kDragPixels, kDragPixels), 0.0f, height);
        send(eng::InputEvent::Type::TouchMove, f);
      }
    if (!down.empty() && r.Chance(kUpChance)) {
      const auto i = static_cast<size_t>(r.Range(0, static_cast<int>(down.size())));
      send(eng::InputEvent::Type::TouchUp, down[i]);
      down.erase(down.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
};
}  // namespace

fs::path TemporaryDataFolder() {
  // Made for one run and removed when the tool exits, so runs in CI leave nothing behind.
  struct Made {
    std::vector<fs::path> folders;
    ~Made() {
      std::error_code ec;
      for (const fs::path& f : folders) fs::remove_all(f, ec);
    }
  };
  static Made made;
  std::string pattern = (fs::temp_directory_path() / "houndfall-playtest-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return fs::temp_directory_path() / "houndfall-playtest";
  made.folders.emplace_back(pattern);
  return pattern;
}

int Check(const Options& options) {
  Options o = options;
  if (!Prepare(o)) return 1;
  app::RegisterComponents();
  if (!app::ApplyProcessSettings(o.settings)) return 1;
  int problems = 0;
  auto report = [&](const std::vector<std::string>& errors) {
    for (auto& e : errors) fmt::print(stderr, "{}\n", e);
    problems += static_cast<int>(errors.size());
  };
  // Every template on its own, then every scene in a world of its own.
  const std::vector<std::string> templates = eng::Resources::List("prefabs", ".yaml");
  std::vector<game::ChainSetter> setters;  // every setStatus and setMission step, for the chain
  const std::set<std::string> bases = ExtendedTemplates(templates);
  {
    eng::World world(o.settings.seed);
    for (const std::string& t : templates) {
      std::vector<std::string> errors;
      eng::GameObject* original = world.Service<eng::Templates>().Load(t, &errors);
      report(errors);
      if (!original) continue;
      if (!bases.contains(t)) report(eng::UnsetRequiredFields(*original, t));
      report(game::CheckStoryRows(*original, t));
      game::CollectRowSetters(*original, t, setters);
      report(TextsThatOverflow(*original, t));
      report(TextsHardToRead(*original, t));
    }
    report(DialogueLinesThatOverflow(world, kDialogueTemplate));
    report(DialogueSpansHardToRead(world, kDialogueTemplate));
  }
  const auto scenes = eng::Scenes::All();
  LevelReach reach;
  for (const std::string& scene : scenes) {
    eng::World world(o.settings.seed);
    std::vector<std::string> errors;
    if (world.Service<eng::Scenes>().LoadNow(scene, &errors)) {
      errors = game::CheckArrivals(world, scene);
      report(LevelScriptProblems(world, scene));
      report(eng::UnansweredScenePorts(world, scene, app::PortsToCome()));
      report(StepProblems(world, scene));
      StepSetters(world, scene, setters);
      reach.Add(world, scene);
      report(HudTextsHardToReadOverLevel(world, "scene " + scene));
    }
    report(errors);
    for (const auto& root : world.roots()) {
      report(eng::UnsetRequiredFields(*root, "scene " + scene));
      report(TextsThatOverflow(*root, "scene " + scene));
      report(TextsHardToRead(*root, "scene " + scene));
    }
  }
  report(reach.Problems(scenes));
  report(eng::UnansweredPorts(eng::LookedUpPorts(), app::PortsToCome()));
  report(eng::Pictures::MissingPages());
  report(game::CheckConfigTables());
  report(game::CheckStoryTexts());
  report(game::CheckMainChain(setters));
  fmt::print("checked {} scenes, {} templates and {} ports: {} problem(s)\n", scenes.size(), templates.size(),
             eng::LookedUpPorts().size(), problems);
  return problems == 0 && eng::log::ErrorCount() == 0 ? 0 : 1;
}

std::string ApplyRouteHeader(Options& o, const fs::path& route, const std::function<bool(const char* flag)>& given) {
  const std::map<std::string, std::string> header = RouteHeader(route);
  std::string applied;
  auto take = [&](const char* key, const char* flag, auto&& set) {
    auto it = header.find(key);
    if (it == header.end() || given(flag)) return;
    set(it->second);
    applied += std::string(" ") + flag + " " + it->second;
  };
  take("save", "--save", [&](const std::string& v) { o.save = HeaderPath(route, v); });
  take("endSave", "--end-save", [&](const std::string& v) { o.endSave = HeaderPath(route, v); });
  take("language", "--language", [&](const std::string& v) { o.settings.language = v; });
  take("platform", "--platform", [&](const std::string& v) { o.settings.platform = v; });
  take("seed", "--seed", [&](const std::string& v) { o.settings.seed = std::stoull(v); });
  if (auto it = header.find("stats"); it != header.end() && it->second == "true" && !o.stats) {
    o.stats = true;
    applied += " --stats";
  }
  if (o.save && !fs::is_regular_file(*o.save))
    throw eng::LoadError(route.string() + ": the header's save " + o.save->string() + " does not exist");
  return applied;
}

int Run(const Options& options, const fs::path& routeFile) {
  Options o = options;
  Route route;
  try {
    route = LoadRoute(routeFile);
  } catch (const eng::LoadError& e) {
    eng::log::Error("{}", e.what());
    return 1;
  }
  if (!Prepare(o)) return 1;
  o.settings.scene = route.scene;
  auto world = app::Boot(o.settings);
  if (!world) return 1;
  FrameStats stats = o.statsFrames.size() == 2 ? FrameStats(o.statsFrames[0], o.statsFrames[1]) : FrameStats();
  RouteResult result;
  {
    Runner runner(*world, {}, &stats);
    result = runner.Play(route.steps, o.shots);
  }
  if (result.passed && o.endSave) {
    for (const std::string& d : KeepOrCompareEndSave(*o.endSave, o.keepEndSave)) {
      fmt::print(stderr, "end save {}: {}\n", o.endSave->string(), d);
      result.passed = false;
      result.message = "the end save differs from the kept one";
    }
    if (result.passed && o.keepEndSave) fmt::print("kept the end save in {}\n", o.endSave->string());
  }
  if (!result.passed) {
    fmt::print(stderr, "{}: {}\n", routeFile.string(), result.message);
    if (result.picture) fmt::print(stderr, "picture: {}\n", result.picture->string());
  } else {
    fmt::print("{}: passed in {} frames\n", routeFile.string(), result.frame);
  }
  world.reset();  // what its teardown logs counts too
  return Finish(o.stats ? &stats : nullptr, result.passed);
}

/// The scene, whether the game is paused, the screen canvases shown (the HUD, a shop, a dialogue,
/// a panel, a menu), each name once, and the tab an open shop shows, whose rows differ:
/// "Level_37 paused [Canvas, ShopCanvas] shop tab gold".
std::string PlayState(eng::World& world) {
  const game::GameManager* manager = game::GameManager::Instance();
  std::set<std::string> shown;
  for (const eng::ui::Canvas* c : world.Service<eng::ui::UiSystem>().canvases())
    if (c->mode == eng::ui::CanvasMode::Screen && c->gameObject().activeInHierarchy()) shown.insert(c->gameObject().name());
  std::string state = world.Service<eng::Scenes>().current() + (manager && manager->paused ? " paused [" : " playing [");
  for (const std::string& name : shown) state += (state.back() == '[' ? "" : ", ") + name;
  state += "]";
  std::set<std::string> tabs;
  for (const game::ShopUIController* shop : world.FindObjectsOfType<game::ShopUIController>())
    if (shop->gameObject().activeInHierarchy() && !shop->tab().empty()) tabs.insert(shop->tab());
  for (const std::string& tab : tabs) state += " shop tab " + tab;
  return state;
}

namespace {
/// A fixed piece of work (a pass over 2 MB a cache line at a time, some 30 µs), timed after every
/// frame: what other work on the machine does to it over a stretch of the run, it does to that
/// stretch's frames too.
double ReferenceWork(FrameStats& clock) {
  constexpr size_t kLine = 16;  // uint32s in a 64-byte cache line
  static std::vector<uint32_t> buffer(size_t{1} << 19, 1);
  clock.Begin();
  uint32_t h = 0;
  for (size_t i = 0; i < buffer.size(); i += kLine) {
    buffer[i] = buffer[i] * 1664525u + 1013904223u + h;
    h ^= buffer[i] >> 7;
  }
  return clock.End();
}

/// Objects active in the world's hierarchy, the hidden ones a pool keeps left out.
size_t LiveObjects(const eng::World& world) {
  size_t n = 0;
  const auto count = [&n](const eng::GameObject& o, const auto& self) -> void {
    if (o.isDestroyPending() || !o.activeInHierarchy()) return;
    ++n;
    for (const auto& child : o.children()) self(*child, self);
  };
  for (const auto& root : world.roots()) count(*root, count);
  return n;
}
}  // namespace

int Monkey(const Options& options, const std::string& scene, int frames, int window) {
  Options o = options;
  if (!Prepare(o)) return 1;
  o.settings.scene = scene;
  auto world = app::Boot(o.settings);
  if (!world) return 1;
  constexpr eng::Key kKeys[] = {eng::Key::A, eng::Key::D, eng::Key::W, eng::Key::S, eng::Key::Space,
                                eng::Key::J, eng::Key::K, eng::Key::L, eng::Key::E, eng::Key::Q,
                                eng::Key::Escape, eng::Key::Left, eng::Key::Right, eng::Key::Return};
  constexpr float kPressChance = 0.08f, kReleaseChance = 0.15f, kClickChance = 0.03f;
  const eng::Renderer& renderer = world->Service<eng::Renderer>();
  const auto windowW = static_cast<float>(renderer.windowWidth());
  const auto windowH = static_cast<float>(renderer.windowHeight());
  eng::Random monkey(o.settings.seed * 7919 + 13);  // its own source: the world's stays the game's
  std::vector<eng::Key> held;
  // A phone has no keys or mouse of its own: there the monkey also plays with one to four fingers.
  const bool touch = o.settings.platform != "desktop";
  RandomFingers fingers{windowW, windowH};
  FrameStats stats, reference;
  // Each state's first frames against its own last ones: where the monkey wandered (a menu, a
  // level, a shop left open) must not read as growth.
  SpansByState spans(static_cast<size_t>(std::max(0, std::min(window, frames))));
  int ran = 0;
  for (; ran < frames && !StopAsked(); ++ran) {
    if (monkey.Chance(kPressChance)) {
      const eng::Key k = kKeys[monkey.Range(0, static_cast<int>(std::size(kKeys)))];
      world->input().Queue({eng::InputEvent::Type::KeyDown, k});
      held.push_back(k);
    }
    if (!held.empty() && monkey.Chance(kReleaseChance)) {
      const size_t i = static_cast<size_t>(monkey.Range(0, static_cast<int>(held.size())));
      world->input().Queue({eng::InputEvent::Type::KeyUp, held[i]});
      held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (monkey.Chance(kClickChance)) {
      eng::InputEvent down{eng::InputEvent::Type::MouseDown};
      down.position = {monkey.Range(0.0f, windowW), monkey.Range(0.0f, windowH)};
      eng::InputEvent up = down;
      up.type = eng::InputEvent::Type::MouseUp;
      world->input().Queue(down);
      world->input().Queue(up);
    }
    if (touch) fingers.Step(monkey, world->input());
    stats.Begin();
    world->Step();
    const double ms = stats.End();
    if (window > 0) spans.Add(PlayState(*world), ms, LiveObjects(*world), ReferenceWork(reference));
  }
  fmt::print("monkey: {} frames in {}{}\n", ran, scene, ran < frames ? ", stopped by a signal" : "");
  if (window > 0 && ran == frames) {
    for (const SpansByState::Span& s : spans.Spans()) {
      if (s.Compared())
        fmt::print("span {}: {} frames, its first {} median {:.3f} ms, its last {} median {:.3f} ms (ratio {:.2f}; "
                   "{:.2f} with the machine's share taken out), objects {} then {}\n",
                   s.state, s.frames, s.window, s.first, s.window, s.last, s.Ratio(), s.MachineFreeRatio(),
                   s.objectsFirst, s.objectsLast);
      else
        fmt::print("span {}: {} frames, too few to compare, objects {} then {}\n", s.state, s.frames, s.objectsFirst,
                   s.objectsLast);
    }
  }
  world.reset();  // what its teardown logs counts too
  return Finish(o.stats ? &stats : nullptr, ran == frames);
}

}  // namespace playtest

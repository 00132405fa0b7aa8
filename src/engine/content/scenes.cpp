/*
 * Finds scene files by name and swaps the world's scene for the objects built from them. Load,
 * LoadAsync and LoadNow all end in LoadDocument, which expands includes, builds the new roots
 * beside the old scene, and clears the old one only if no error was collected. For a background
 * load a worker thread only reads and parses files; Poll, run at the end of each frame, collects
 * the result and queues the build with AfterFrame. Problems go to the caller's list when one is
 * given, otherwise to the log.
 */
#include "engine/content/scenes.h"

#include "engine/content/object_builder.h"
#include "engine/content/templates.h"
#include "engine/core/yaml.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <set>

namespace eng {
namespace {
constexpr const char* kFolder = "scenes";
constexpr const char* kExtension = ".yaml";
constexpr float kReadProgress = 0.9f;  // progress shown while a read load waits for activation
constexpr const char* kIncludeKey = "include";
// The scene asked for is depth 0, so includes are followed at depths 0 to 7 and one met at depth 8
// is refused. CollectTemplates stops at the same depth as ExpandIncludes, so a scene that includes
// itself cannot trap the worker.
constexpr int kMostNestedIncludes = 8;  // a kit may include a kit; deeper is a loop

void Report(const std::vector<std::string>& problems, std::vector<std::string>* errors) {
  for (auto& p : problems) {
    if (errors)
      errors->push_back(p);
    else
      log::Error("{}", p);
  }
}

/// Template names a document uses, so a background load can read their files too.
void CollectTemplates(const Value& v, std::set<std::string>& out, int depth = 0) {
  if (v.IsMap()) {
    for (auto& [k, child] : v.Entries()) {
      if ((k == "template" || k == "extends") && child.IsScalar()) out.insert(child.AsString());
      // An included kit scene: its templates too.
      if (k == kIncludeKey && child.IsScalar())
        if (auto kit = Scenes::FindScene(child.AsString()); kit && depth < kMostNestedIncludes) {
          try {
            CollectTemplates(*LoadYamlFile(*kit, kit->generic_string()), out, depth + 1);
          } catch (const LoadError&) {
            // reported when the scene is built
          }
        }
      // Nested maps and lists keep the depth; only following an include raises it, so a deep
      // object tree does not use up the limit.
      CollectTemplates(child, out, depth);
    }
  } else if (v.IsList()) {
    for (auto& child : v.Items()) CollectTemplates(child, out, depth);
  }
}

/// Reads a scene and, transitively, its templates into the parse cache; returns the problems.
std::vector<std::string> ReadAhead(const std::filesystem::path& file) {
  std::vector<std::string> problems;
  std::set<std::string> seen, todo;
  try {
    CollectTemplates(*LoadYamlFile(file, file.generic_string()), todo);
  } catch (const LoadError& e) {
    // Only a failure in the scene's own file is returned. Broken kits and templates are passed
    // over here, because the build meets them again and reports them.
    problems.push_back(e.what());
    return problems;
  }
  while (!todo.empty()) {
    std::string name = *todo.begin();
    todo.erase(todo.begin());
    // Templates may name each other in a circle; handling each name once is what ends the loop.
    if (!seen.insert(name).second) continue;
    auto path = Templates::Resolve(name);
    if (!path) continue;  // reported when the scene is built
    auto tfile = Resources::Find(*path + kExtension);
    if (!tfile) continue;
    try {
      std::set<std::string> more;
      CollectTemplates(*LoadYamlFile(*tfile, tfile->generic_string()), more);
      for (auto& m : more)
        if (!seen.count(m)) todo.insert(m);
    } catch (const LoadError&) {
      // reported when the scene is built
    }
  }
  return problems;
}
}  // namespace

Scenes::Scenes(World& world) : world_(world) {
  phaseId_ = world_.OnPhase(Phase::FrameEnd, [this] { Poll(); });
}

Scenes::~Scenes() {
  // The caller may share the SceneLoad and keep its future alive, so destroying pending_ would not
  // be sure to wait for the worker; this does.
  for (auto& p : pending_)
    if (p->reading_.valid()) p->reading_.wait();
}

std::optional<std::filesystem::path> Scenes::FindScene(std::string_view name) {
  // A scene is named by its bare file name, so anything that looks like a path is refused before
  // the search.
  if (name.empty() || name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos)
    return std::nullopt;
  auto matches = Resources::FindByStem(kFolder, name, kExtension);
  if (matches.empty()) return std::nullopt;
  return Resources::Find(matches.front() + kExtension);
}

std::vector<std::string> Scenes::All() {
  std::vector<std::string> out;
  for (auto& p : Resources::List(kFolder, kExtension)) {
    auto file = Resources::Find(p + kExtension);
    if (file) out.push_back(file->stem().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

void Scenes::Load(std::string name) {
  // The name is moved into the closure because it runs after this call has returned. LoadNow's
  // result is dropped, so a failure shows only in the log.
  world_.AfterFrame([this, name = std::move(name)] { LoadNow(name); });
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name) {
  auto load = std::make_shared<SceneLoad>();
  load->name_ = name;
  auto file = FindScene(name);
  if (!file) {
    log::Error("no scene named '{}'", name);
    // A missing scene is done and failed at once and never enters pending_, so a caller waiting on
    // isDone() does not hang.
    load->failed_ = true;
    load->done_ = true;
    return load;
  }
  load->startFrame_ = world_.time().frameCount;
  // The task holds its own copy of the path and touches neither this object nor the load; its
  // result travels back only through the future.
  load->reading_ = std::async(std::launch::async, [f = *file] { return ReadAhead(f); });
  pending_.push_back(load);
  return load;
}

void Scenes::Poll() {
  for (size_t i = 0; i < pending_.size();) {
    auto load = pending_[i];
    // Asked for during frame 10, the load is left alone by that frame's Poll (10 > 10 is false)
    // and collected at the end of frame 11, however fast the worker was.
    if (!load->read_ && world_.time().frameCount > load->startFrame_) {
      // Blocks if the worker is still reading. A future gives its result only once, so read_ must
      // keep later polls away from this line.
      load->problems_ = load->reading_.get();
      load->read_ = true;
      load->progress_ = kReadProgress;
    }
    if (load->read_ && load->allowActivation) {
      // Erasing moves the next load into slot i, so the loop continues without advancing. The
      // closure's shared pointer keeps the load alive from here on.
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
      world_.AfterFrame([this, load] {
        if (!load->problems_.empty()) {
          Report(load->problems_, nullptr);
          load->failed_ = true;
        } else if (!LoadNow(load->name_)) {
          load->failed_ = true;
        }
        load->progress_ = 1;
        load->done_ = true;
      });
      continue;
    }
    ++i;
  }
}

bool Scenes::LoadNow(std::string_view name, std::vector<std::string>* errors) {
  auto file = FindScene(name);
  if (!file) {
    Report({"no scene named '" + std::string(name) + "'"}, errors);
    return false;
  }
  std::shared_ptr<const Value> doc;
  try {
    doc = LoadYamlFile(*file, file->generic_string());
  } catch (const LoadError& e) {
    Report({e.what()}, errors);
    return false;
  }
  return LoadDocument(*doc, file->stem().string(), errors);
}

namespace {

/// The root items of a scene with each `- include: SCENE` replaced by that scene's root items,
/// so the objects every level repeats live in one kit scene. The parsed files stay in `keep`.
void ExpandIncludes(const Value& doc, std::vector<const Value*>& out, std::vector<std::shared_ptr<const Value>>& keep,
                    LoadContext& ctx, int depth) {
  for (const Value& item : doc.Items()) {
    // Only an item whose single key is the include counts; one with further keys goes to the
    // builder unchanged.
    const Value* include = item.IsMap() && item.size() == 1 ? item.Find(kIncludeKey) : nullptr;
    if (!include) {
      out.push_back(&item);
      continue;
    }
    const std::string& name = include->AsString();
    auto file = Scenes::FindScene(name);
    if (!file) {
      ctx.Error(include->mark(), "no scene '" + name + "' to include");
      continue;
    }
    if (depth >= kMostNestedIncludes) {
      ctx.Error(include->mark(), "scene '" + name + "' includes itself");
      continue;
    }
    try {
      // `out` holds bare pointers into the parsed documents, so `keep` must live until the objects
      // are built. It may grow during the recursion, since the documents themselves do not move.
      keep.push_back(LoadYamlFile(*file, file->generic_string()));
    } catch (const LoadError& e) {
      ctx.errors.push_back(e.what());
      continue;
    }
    if (!keep.back()->IsList())
      ctx.Error(keep.back()->mark(), "a scene must be a list of objects");
    else
      ExpandIncludes(*keep.back(), out, keep, ctx, depth + 1);
  }
}
}  // namespace

bool Scenes::LoadDocument(const Value& doc, std::string name, std::vector<std::string>* errors) {
  LoadContext ctx;
  ctx.checkResource = [](std::string_view kind, const std::string& p, const SourceMark& mark, LoadContext& c) {
    if (!Resources::Exists(kind, p)) c.Error(mark, "unknown " + std::string(kind) + " '" + p + "'");
  };
  std::vector<GameObject*> built;
  {
    World::Construction building(world_);
    // Built as originals first, so the old scene stays untouched until the new one is sound.
    ObjectBuilder builder(world_, world_.Service<Templates>(), ctx, ObjectBuilder::Mode::Scene);
    // An empty document is a valid scene with no objects: it still clears the old one and returns
    // true.
    if (!doc.IsNull()) {
      if (!doc.IsList()) {
        ctx.Error(doc.mark(), "a scene must be a list of objects");
      } else {
        std::vector<const Value*> items;
        std::vector<std::shared_ptr<const Value>> included;
        ExpandIncludes(doc, items, included, ctx, 0);
        for (const Value* item : items)
          if (GameObject* o = builder.Build(*item, nullptr)) built.push_back(o);
      }
    }
    builder.ResolveRefs(built);
  }
  if (!ctx.errors.empty()) {
    Report(ctx.errors, errors);
    // Every original built so far is destroyed, including those without errors, and the current
    // scene has not been touched yet.
    for (GameObject* o : built) world_.Destroy(o);
    return false;
  }
  // The point of no return: errors must be checked before this line, because the old scene is gone
  // after it.
  world_.ClearScene();
  std::vector<GameObject*> roots;
  for (GameObject* o : built) roots.push_back(world_.PromoteToScene(*o));
  current_ = std::move(name);
  world_.ActivateConstructed(roots);
  // Iterates over a copy, so a listener may add or remove listeners while being called.
  auto listeners = loaded_;
  for (auto& listener : listeners) world_.Guard(nullptr, "scene loaded", [&] { listener.second(current_); });
  return true;
}

int Scenes::OnLoaded(std::function<void(const std::string&)> f) {
  // Ids start at 1 and are not reused, so 0 never names a listener.
  loaded_.emplace_back(++nextId_, std::move(f));
  return nextId_;
}

void Scenes::RemoveOnLoaded(int id) {
  std::erase_if(loaded_, [id](auto& e) { return e.first == id; });
}

}  // namespace eng

/*
 * Turns a template name or path into one canonical resource path, builds the object tree from that
 * file once, and hands out copies of it. Both Instantiate overloads go through Load, which goes
 * through Resolve, so different spellings of a path share one cached original. The builder is
 * given this same service, so building one template can lead back into Load for another; loading_
 * holds the paths in progress to stop a circle.
 */
#include "engine/content/templates.h"

#include "engine/content/object_builder.h"
#include "engine/core/yaml.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace eng {
namespace {
constexpr const char* kFolder = "prefabs";
constexpr const char* kExtension = ".yaml";
}  // namespace

Templates::Templates(World& world) : world_(world) {}

std::optional<std::string> Templates::Resolve(std::string_view pathOrName, std::string* problem) {
  std::string key(pathOrName);
  // The ending is dropped in any letter case: "enemies/Bat.YAML" becomes "enemies/Bat", which is
  // looked up as written, then under prefabs/, and returned in lower case.
  if (key.size() > 5 && ToLower(key.substr(key.size() - 5)) == kExtension) key.resize(key.size() - 5);
  if (key.find('/') != std::string::npos) {
    if (Resources::Find(key + kExtension)) return ToLower(key);
    // "enemies/bat" means "prefabs/enemies/bat".
    const std::string inFolder = std::string(kFolder) + "/" + key;
    if (Resources::Find(inFolder + kExtension)) return ToLower(inFolder);
    if (problem) *problem = "unknown template '" + std::string(pathOrName) + "'";
    return std::nullopt;
  }
  auto matches = Resources::FindByStem(kFolder, key, kExtension);
  // A bare name must match exactly one file; with several, the problem text lists them all instead
  // of picking one.
  if (matches.size() == 1) return matches.front();
  if (problem) {
    if (matches.empty()) {
      *problem = "unknown template '" + std::string(pathOrName) + "'";
    } else {
      *problem = "template name '" + std::string(pathOrName) + "' is ambiguous (";
      for (size_t i = 0; i < matches.size(); ++i) *problem += (i ? ", " : "") + matches[i];
      *problem += "): give its path";
    }
  }
  return std::nullopt;
}

GameObject* Templates::Load(std::string_view pathOrName, std::vector<std::string>* errors) {
  auto report = [&](const std::string& message) {
    if (errors)
      errors->push_back(message);
    else
      log::Error("{}", message);
  };
  std::string problem;
  auto path = Resolve(pathOrName, &problem);
  if (!path) {
    report(problem);
    return nullptr;
  }
  if (auto it = loaded_.find(*path); it != loaded_.end()) {
    // The reference gives null once the original has been destroyed; the stale entry is then
    // dropped and the template built afresh.
    if (GameObject* o = it->second.get()) return o;
    loaded_.erase(it);
  }
  // Checked after the cache, so only a template still being built is caught: if A extends B and B
  // extends A, the second request for A ends here.
  if (loading_.count(*path)) {
    report("template '" + *path + "' extends itself");
    return nullptr;
  }
  loading_.insert(*path);
  GameObject* root = nullptr;
  bool named = false;
  LoadContext ctx;
  ctx.checkResource = [](std::string_view kind, const std::string& p, const SourceMark& mark, LoadContext& c) {
    if (!Resources::Exists(kind, p)) c.Error(mark, "unknown " + std::string(kind) + " '" + p + "'");
  };
  try {
    auto file = Resources::Find(*path + kExtension);
    auto doc = LoadYamlFile(*file, file->generic_string());
    World::Construction building(world_);
    ObjectBuilder builder(world_, *this, ctx, ObjectBuilder::Mode::Template);
    root = builder.Build(*doc, nullptr);
    // Remembered here because the document goes out of scope with the try block; a name written in
    // the file wins over the file name below.
    named = doc->Find("name") != nullptr;
    if (root) builder.ResolveRefs({root});
  } catch (const LoadError& e) {
    ctx.errors.push_back(e.what());
  }
  loading_.erase(*path);
  if (!ctx.errors.empty()) {
    for (auto& e : ctx.errors) report(e);
    // A partly built tree is destroyed and not cached, so a later call reads the template again.
    if (root) world_.Destroy(root);
    return nullptr;
  }
  // A template is known by its file name, whatever its root object is called.
  const size_t slash = path->rfind('/');
  auto file = Resources::Find(*path + kExtension);
  // The path may have been lowercased, so the name is taken from the file found.
  // "prefabs/enemies/bat" gives "bat" either way.
  std::string stem = file ? file->stem().string() : path->substr(slash + 1);
  if (root && !named) root->SetName(stem);
  loaded_[*path] = Ref<GameObject>(root);
  return root;
}

GameObject* Templates::Instantiate(std::string_view pathOrName, GameObject* parent) {
  // No error list is passed, so problems are logged and the caller sees only null.
  GameObject* original = Load(pathOrName);
  return original ? world_.Instantiate(*original, parent) : nullptr;
}

GameObject* Templates::Instantiate(std::string_view pathOrName, Vec3 position, float rotation, GameObject* parent) {
  GameObject* original = Load(pathOrName);
  return original ? world_.Instantiate(*original, position, rotation, parent) : nullptr;
}

}  // namespace eng

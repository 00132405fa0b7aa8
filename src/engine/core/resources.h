// Finding content files by resource path ("prefabs/NoNetLayer", "Dialog_Text/Level_3/story_9"),
// ignoring letter case, across the content roots (hand-written content first, then what the
// content build generated).
#pragma once

#include "engine/core/reflection.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Resources {
 public:
  /// Content roots, searched in order; the first that has a path wins.
  static void SetRoots(std::vector<std::filesystem::path> roots);
  static const std::vector<std::filesystem::path>& roots();
  /// Forgets the file index (after files were added or removed).
  static void Refresh();

  /// The file for `path`, trying each of `extensions` (".yaml") when the path has none that matches.
  static std::optional<std::filesystem::path> Find(std::string_view path,
                                                   std::initializer_list<std::string_view> extensions = {});
  static std::optional<std::string> ReadText(std::string_view path,
                                             std::initializer_list<std::string_view> extensions = {".txt"});
  /// Resource paths (without extension) of every file under `folder` with `extension`, sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);
  /// Resource paths under `folder` whose file name (without extension) is `stem`, any letter case.
  static std::vector<std::string> FindByStem(std::string_view folder, std::string_view stem, std::string_view extension);

  /// Resource kinds ("picture", "sound", "template", "text") say how to check that one exists;
  /// content loading reports a missing one as an error with file and line.
  static void RegisterKind(std::string kind, std::function<bool(const std::string& path)> exists);
  static bool KindExists(std::string_view kind);
  static bool Exists(std::string_view kind, const std::string& path);
};

std::string ToLower(std::string_view s);

/// A field naming a resource of one kind; content loading checks that it exists.
template <class Tag>
struct AssetPath {
  std::string path;
  bool empty() const { return path.empty(); }
  friend bool operator==(const AssetPath&, const AssetPath&) = default;
};

template <class Tag>
struct FieldCodec<AssetPath<Tag>> {
  static void Load(AssetPath<Tag>& f, const Value& v, LoadContext& ctx) {
    f.path = v.IsNull() ? "" : v.AsString();
    if (!f.path.empty()) ctx.RequireResource(Tag::kKind, f.path, v.mark());
  }
  static void Copy(AssetPath<Tag>& d, const AssetPath<Tag>& s, CloneContext&) { d = s; }
  static constexpr const char* kName = Tag::kKind;
};

struct TemplateTag {
  static constexpr const char* kKind = "template";
};
/// A template (prefab) by path ("prefabs/enemies/bat") or by unique name ("bat").
using TemplatePath = AssetPath<TemplateTag>;

}  // namespace eng

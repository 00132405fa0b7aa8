#include "engine/core/yaml.h"

#include "engine/core/file_cache.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <set>
#include <sstream>

namespace eng {
namespace {
Value Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
  const YAML::Mark m = node.Mark();
  SourceMark mark{file, m.line + 1, m.column + 1};
  switch (node.Type()) {
    case YAML::NodeType::Undefined:
    case YAML::NodeType::Null: {
      Value v;
      v.set_mark(mark);
      return v;
    }
    case YAML::NodeType::Scalar: return Value::Scalar(node.Scalar(), mark);
    case YAML::NodeType::Sequence: {
      Value list = Value::List(mark);
      for (const auto& item : node) list.Push(Convert(item, file));
      return list;
    }
    case YAML::NodeType::Map: {
      Value map = Value::Map(mark);
      std::set<std::string> seen;
      for (const auto& kv : node) {
        if (!kv.first.IsScalar()) throw LoadError(mark, "map keys must be plain text");
        const std::string key = kv.first.Scalar();
        if (!seen.insert(key).second) {
          const YAML::Mark km = kv.first.Mark();
          throw LoadError(SourceMark{file, km.line + 1, km.column + 1}, "key '" + key + "' appears twice");
        }
        map.Entries().emplace_back(key, Convert(kv.second, file));
      }
      return map;
    }
  }
  return {};
}
}  // namespace

Value ParseYaml(std::string_view text, const std::string& fileName) {
  auto file = std::make_shared<const std::string>(fileName);
  try {
    YAML::Node root = YAML::Load(std::string(text));
    Value v = Convert(root, file);
    if (v.IsNull()) v.set_mark({file, 1, 1});
    return v;
  } catch (const YAML::Exception& e) {
    throw LoadError(SourceMark{file, e.mark.line + 1, e.mark.column + 1}, e.msg);
  }
}

std::shared_ptr<const Value> LoadYamlFile(const std::filesystem::path& file, const std::string& displayName) {
  return CachedParse<Value>(file, [&] {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError(displayName + ": cannot be read");
    std::ostringstream ss;
    ss << in.rdbuf();
    return std::make_shared<const Value>(ParseYaml(ss.str(), displayName));
  });
}

}  // namespace eng

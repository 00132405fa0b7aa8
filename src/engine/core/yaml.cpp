// Reading YAML content into the neutral document tree, keeping file and line of every node.
#include "engine/core/yaml.h"

#include "engine/core/file_cache.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace eng {
namespace {
/// Most nodes one document may expand to. Aliases are shared in yaml-cpp's tree but copied here,
/// so a small file of aliases of aliases could otherwise grow to billions of nodes; the largest
/// real scene or template has a few thousand.
constexpr size_t kMaxNodes = 250000;

struct Converter {
  std::shared_ptr<const std::string> file;
  size_t nodes = 0;
  std::vector<YAML::Node> path;  ///< The collections being converted, outermost first.

  SourceMark MarkOf(const YAML::Node& node) const {
    const YAML::Mark m = node.Mark();
    return SourceMark{file, m.line + 1, m.column + 1};
  }

  Value Convert(const YAML::Node& node) {
    const SourceMark mark = MarkOf(node);
    if (++nodes > kMaxNodes)
      throw LoadError(mark, "the document expands to more than " + std::to_string(kMaxNodes) +
                                " nodes (aliases of aliases?)");
    switch (node.Type()) {
      case YAML::NodeType::Undefined:
      case YAML::NodeType::Null: {
        Value v;
        v.set_mark(mark);
        return v;
      }
      case YAML::NodeType::Scalar: return Value::Scalar(node.Scalar(), mark);
      case YAML::NodeType::Sequence:
      case YAML::NodeType::Map: break;
    }
    // An alias inside the collection it names would expand forever.
    for (const YAML::Node& outer : path)
      if (outer.is(node)) throw LoadError(mark, "an alias refers to a collection that contains it");
    path.push_back(node);
    Value out = node.IsSequence() ? ConvertList(node, mark) : ConvertMap(node, mark);
    path.pop_back();
    return out;
  }

  Value ConvertList(const YAML::Node& node, const SourceMark& mark) {
    Value list = Value::List(mark);
    for (const auto& item : node) list.Push(Convert(item));
    return list;
  }

  Value ConvertMap(const YAML::Node& node, const SourceMark& mark) {
    Value map = Value::Map(mark);
    std::set<std::string> seen;
    for (const auto& kv : node) {
      if (!kv.first.IsScalar()) throw LoadError(mark, "map keys must be plain text");
      const std::string key = kv.first.Scalar();
      if (!seen.insert(key).second) throw LoadError(MarkOf(kv.first), "key '" + key + "' appears twice");
      map.Entries().emplace_back(key, Convert(kv.second));
    }
    return map;
  }
};
}  // namespace

Value ParseYaml(std::string_view text, const std::string& fileName) {
  auto file = std::make_shared<const std::string>(fileName);
  try {
    YAML::Node root = YAML::Load(std::string(text));
    Value v = Converter{file}.Convert(root);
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

// A parsed content document (scene, template, clip) as a neutral tree, with the place each
// node came from, so every loading error can name its file and line.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct SourceMark {
  std::shared_ptr<const std::string> file;
  int line = 0;    ///< 1-based; 0 when unknown.
  int column = 0;  ///< 1-based.
  /// "file:line:column", or "<unknown>".
  std::string Where() const;
};

/// Thrown by content loading; `what()` starts with the place.
class LoadError : public std::runtime_error {
 public:
  LoadError(const SourceMark& mark, const std::string& message);
  explicit LoadError(const std::string& message) : std::runtime_error(message) {}
};

class Value {
 public:
  enum class Kind { Null, Scalar, List, Map };
  using Entry = std::pair<std::string, Value>;

  Value() = default;
  static Value Scalar(std::string text, SourceMark mark = {});
  static Value List(SourceMark mark = {});
  static Value Map(SourceMark mark = {});

  Kind kind() const { return kind_; }
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsScalar() const { return kind_ == Kind::Scalar; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }
  const SourceMark& mark() const { return mark_; }
  void set_mark(SourceMark m) { mark_ = std::move(m); }

  /// Scalars. Each throws LoadError with this node's place on a mismatch.
  const std::string& AsString() const;
  double AsNumber() const;
  long long AsInt() const;
  bool AsBool() const;

  /// Lists.
  const std::vector<Value>& Items() const;
  std::vector<Value>& Items();
  void Push(Value v);
  size_t size() const;

  /// Maps, in document order.
  const std::vector<Entry>& Entries() const;
  std::vector<Entry>& Entries();
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  void Set(std::string key, Value v);  ///< Replaces or appends.
  bool Erase(std::string_view key);

  /// Deep merge: maps merge key by key (recursively), everything else is replaced.
  void MergeFrom(const Value& overlay);

  std::string KindName() const;

 private:
  Kind kind_ = Kind::Null;
  std::string scalar_;
  std::vector<Value> list_;
  std::vector<Entry> map_;
  SourceMark mark_;
};

}  // namespace eng

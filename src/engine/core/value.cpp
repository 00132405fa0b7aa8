/*
 * Holds a tree of loaded data: text scalars, lists and maps, each with a mark for its place in the
 * source. Scalars stay as text until a caller asks for a number or a flag, so conversion errors
 * surface at the point of use. Reading a value as the wrong kind throws a LoadError that names its
 * place, while Find, Erase and size() treat a scalar as holding nothing.
 */
#include "engine/core/value.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>

namespace eng {

std::string SourceMark::Where() const {
  if (!file) return "<unknown>";
  std::string s = *file;
  if (line > 0) s += ":" + std::to_string(line) + ":" + std::to_string(column);
  return s;
}

LoadError::LoadError(const SourceMark& mark, const std::string& message)
    : std::runtime_error(mark.Where() + ": " + message) {}

Value Value::Scalar(std::string text, SourceMark mark) {
  Value v;
  v.kind_ = Kind::Scalar;
  v.scalar_ = std::move(text);
  v.mark_ = std::move(mark);
  return v;
}
Value Value::List(SourceMark mark) {
  Value v;
  v.kind_ = Kind::List;
  v.mark_ = std::move(mark);
  return v;
}
Value Value::Map(SourceMark mark) {
  Value v;
  v.kind_ = Kind::Map;
  v.mark_ = std::move(mark);
  return v;
}

std::string Value::KindName() const {
  switch (kind_) {
    case Kind::Null: return "nothing";
    case Kind::Scalar: return "a scalar";
    case Kind::List: return "a list";
    case Kind::Map: return "a map";
  }
  return "?";
}

const std::string& Value::AsString() const {
  if (kind_ != Kind::Scalar) throw LoadError(mark_, "expected text, found " + KindName());
  return scalar_;
}

double Value::AsNumber() const {
  const std::string& s = AsString();
  const char* begin = s.c_str();
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it, so a stale ERANGE would reject a
  // good number.
  errno = 0;
  double d = std::strtod(begin, &end);
  // Parsing must use up the whole text, so "12px" fails. Empty text needs its own test because
  // there the end equals the start.
  if (s.empty() || end != begin + s.size() || errno == ERANGE)
    throw LoadError(mark_, "expected a number, found '" + s + "'");
  return d;
}

// Stricter than AsNumber: a leading space or plus sign, a fraction such as 3.0 and a value too
// large for long long all throw.
long long Value::AsInt() const {
  const std::string& s = AsString();
  long long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size())
    throw LoadError(mark_, "expected a whole number, found '" + s + "'");
  return v;
}

bool Value::AsBool() const {
  const std::string& s = AsString();
  if (s == "true" || s == "yes" || s == "on" || s == "1") return true;
  if (s == "false" || s == "no" || s == "off" || s == "0") return false;
  throw LoadError(mark_, "expected true or false, found '" + s + "'");
}

const std::vector<Value>& Value::Items() const {
  if (kind_ != Kind::List) throw LoadError(mark_, "expected a list, found " + KindName());
  return list_;
}
std::vector<Value>& Value::Items() {
  if (kind_ != Kind::List) throw LoadError(mark_, "expected a list, found " + KindName());
  return list_;
}
void Value::Push(Value v) { Items().push_back(std::move(v)); }
size_t Value::size() const {
  if (kind_ == Kind::List) return list_.size();
  if (kind_ == Kind::Map) return map_.size();
  return 0;
}

const std::vector<Value::Entry>& Value::Entries() const {
  if (kind_ != Kind::Map) throw LoadError(mark_, "expected a map, found " + KindName());
  return map_;
}
std::vector<Value::Entry>& Value::Entries() {
  if (kind_ != Kind::Map) throw LoadError(mark_, "expected a map, found " + KindName());
  return map_;
}

// The pointer leads into the map's own storage, so adding or erasing entries can leave it
// dangling.
const Value* Value::Find(std::string_view key) const {
  if (kind_ != Kind::Map) return nullptr;
  for (auto& [k, v] : map_)
    if (k == key) return &v;
  return nullptr;
}
Value* Value::Find(std::string_view key) {
  return const_cast<Value*>(static_cast<const Value*>(this)->Find(key));
}

// A value that holds nothing becomes a map here; a list or scalar throws in Entries(). An existing
// key keeps its place in the order.
void Value::Set(std::string key, Value v) {
  if (kind_ == Kind::Null) kind_ = Kind::Map;
  if (Value* existing = Find(key)) {
    *existing = std::move(v);
    return;
  }
  Entries().emplace_back(std::move(key), std::move(v));
}

bool Value::Erase(std::string_view key) {
  if (kind_ != Kind::Map) return false;
  auto it = std::find_if(map_.begin(), map_.end(), [&](const Entry& e) { return e.first == key; });
  if (it == map_.end()) return false;
  map_.erase(it);
  return true;
}

// Maps merge key by key at every depth; other pairs are replaced whole, lists included, apart from
// the case noted below. {a: 1, b: {c: 2}} with {b: {c: 3}, d: 4} gives {a: 1, b: {c: 3}, d: 4}.
void Value::MergeFrom(const Value& overlay) {
  if (kind_ == Kind::Map && overlay.kind_ == Kind::Map) {
    for (auto& [k, v] : overlay.map_) {
      if (Value* mine = Find(k))
        mine->MergeFrom(v);
      else
        map_.emplace_back(k, v);
    }
    return;
  }
  if (overlay.kind_ == Kind::Null && kind_ == Kind::Map) return;  // "Component:" with no fields adds nothing
  *this = overlay;
}

}  // namespace eng

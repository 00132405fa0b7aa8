/*
 * Turns content values into fields and answers lookups over the described types. LoadFields
 * matches map keys to FieldInfo entries, whose load functions lead to the codecs here. Codecs
 * report a bad value by throwing LoadError, which LoadFields turns into a message in the
 * LoadContext, so one pass can collect several errors. Object references are only queued there, to
 * be bound later. TypeRegistry owns the TypeInfo records and hands out plain pointers to them.
 */
#include "engine/core/reflection.h"

#include "engine/core/game_object.h"

#include <cxxabi.h>

#include <cstdlib>

namespace eng {

void LoadContext::Error(const SourceMark& mark, const std::string& message) {
  errors.push_back(mark.Where() + ": " + message);
}

void LoadContext::AddRef(PendingRef ref) { refs.push_back(std::move(ref)); }

void LoadContext::RequireResource(std::string_view kind, const std::string& path, const SourceMark& mark) {
  // With no checker set, the path is accepted unchecked.
  if (checkResource) checkResource(kind, path, mark, *this);
}

void QueueRef(LoadContext& ctx, const Value& v, std::string wanted, std::function<bool(GameObject*)> bind) {
  LoadContext::PendingRef ref;
  ref.mark = v.mark();
  ref.path = v.AsString();
  // Takes whatever object the context holds at this moment, so the loader has to set it before
  // loading fields.
  ref.origin = ctx.object;
  ref.wanted = std::move(wanted);
  ref.bind = std::move(bind);
  ctx.AddRef(std::move(ref));
}

namespace detail {
// Both bounds are inclusive. Codecs call this before indexing, so the fixed positions they read
// exist.
void ExpectList(const Value& v, size_t min, size_t max, const char* what) {
  if (!v.IsList() || v.size() < min || v.size() > max)
    throw LoadError(v.mark(), std::string("expected ") + what);
}
}  // namespace detail

void FieldCodec<Vec2>::Load(Vec2& f, const Value& v, LoadContext&) {
  detail::ExpectList(v, 2, 2, "[x, y]");
  f = {static_cast<float>(v.Items()[0].AsNumber()), static_cast<float>(v.Items()[1].AsNumber())};
}

void FieldCodec<Vec3>::Load(Vec3& f, const Value& v, LoadContext&) {
  // A two-item list is accepted with z as 0: [3, 4] loads as (3, 4, 0).
  detail::ExpectList(v, 2, 3, "[x, y] or [x, y, z]");
  const auto& it = v.Items();
  f = {static_cast<float>(it[0].AsNumber()), static_cast<float>(it[1].AsNumber()),
       it.size() > 2 ? static_cast<float>(it[2].AsNumber()) : 0.0f};
}

void FieldCodec<Vec4>::Load(Vec4& f, const Value& v, LoadContext&) {
  detail::ExpectList(v, 4, 4, "[x, y, z, w]");
  const auto& it = v.Items();
  for (int i = 0; i < 4; ++i) f[i] = static_cast<float>(it[i].AsNumber());
}

void FieldCodec<Color>::Load(Color& f, const Value& v, LoadContext&) {
  if (v.IsScalar()) {
    const std::string& s = v.AsString();
    auto hex = [&](size_t at) -> float {
      char* end = nullptr;
      std::string part = s.substr(at, 2);
      long n = std::strtol(part.c_str(), &end, 16);
      // Parsing must stop exactly after two characters; "4g" stops after one and is refused.
      if (end != part.c_str() + 2) throw LoadError(v.mark(), "bad colour '" + s + "'");
      return static_cast<float>(n) / 255.0f;
    };
    // The length test comes before any indexing, so an empty text never reaches s[0] and each
    // two-digit slice lies inside the text.
    if (s.size() != 7 && s.size() != 9) throw LoadError(v.mark(), "expected #rrggbb or #rrggbbaa, found '" + s + "'");
    if (s[0] != '#') throw LoadError(v.mark(), "expected #rrggbb or #rrggbbaa, found '" + s + "'");
    // "#ff8000" gives 255/255 = 1, 128/255 = about 0.5, 0, and alpha 1 because no fourth pair is
    // present.
    f = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
    return;
  }
  detail::ExpectList(v, 3, 4, "[r, g, b] or [r, g, b, a]");
  const auto& it = v.Items();
  f = {static_cast<float>(it[0].AsNumber()), static_cast<float>(it[1].AsNumber()),
       static_cast<float>(it[2].AsNumber()), it.size() > 3 ? static_cast<float>(it[3].AsNumber()) : 1.0f};
}

ActionArg ActionInfo::ParseArg(const Value& v) const {
  switch (arg) {
    case ArgKind::None: return {};
    case ArgKind::Int: return v.AsInt();
    // ActionArg has no bool alternative, so the value travels as 0 or 1 and Type::Convert turns
    // non-zero back into true.
    case ArgKind::Bool: return static_cast<long long>(v.AsBool());
    case ArgKind::Number: return v.AsNumber();
    case ArgKind::Text: return v.AsString();
    case ArgKind::Object: return {};
  }
  return {};
}

// The pointer returned by these three lookups points into the vector, so adding entries to it can
// invalidate the pointer.
const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  for (auto& f : fields)
    if (f.name == n) return &f;
  return nullptr;
}
const ActionInfo* TypeInfo::FindAction(std::string_view n) const {
  for (auto& a : actions)
    if (a.name == n) return &a;
  return nullptr;
}
const RoutineInfo* TypeInfo::FindRoutine(std::string_view n) const {
  for (auto& r : routines)
    if (r.name == n) return &r;
  return nullptr;
}
// Walks from the type itself up its base links, so a type counts as being itself. Comparing
// addresses works because the registry keeps one record per type.
bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

// No walk up the bases is needed, since Type::Base has already copied their ports into this list.
bool TypeInfo::Answers(const PortInfo& port) const {
  for (const PortInfo* p : implements)
    if (p == &port) return true;
  return false;
}

void TypeInfo::LoadFields(void* self, const Value& map, LoadContext& ctx) const {
  // Null means no fields given: the object keeps the values it already has.
  if (map.IsNull()) return;
  if (!map.IsMap()) {
    ctx.Error(map.mark(), "fields of " + name + " must be a map, found " + map.KindName());
    return;
  }
  for (auto& [key, value] : map.Entries()) {
    const FieldInfo* f = FindField(key);
    if (!f) {
      std::string known;
      for (auto& k : fields) known += (known.empty() ? "" : ", ") + k.name;
      ctx.Error(value.mark(), name + " has no field '" + key + "'" +
                                  (known.empty() ? std::string(" (it has none)") : " (fields: " + known + ")"));
      // An unknown key is reported with the known names, and the remaining keys still load.
      continue;
    }
    try {
      f->load(self, value, ctx);
    } catch (const LoadError& e) {
      // Catching per field lets the rest load after a bad value. The exception's own text is kept
      // and the field's name added.
      ctx.errors.push_back(std::string(e.what()) + " (field " + name + "." + key + ")");
    }
  }
}

// Both pointers must address objects of this type in the form FieldInfo expects, a Component* for
// components, because the copy functions cast from void* unchecked.
void TypeInfo::CopyFields(void* dst, const void* src, CloneContext& ctx) const {
  for (auto& f : fields) f.copy(dst, src, ctx);
}

TypeRegistry& TypeRegistry::Get() {
  static TypeRegistry registry;
  return registry;
}

TypeInfo& TypeRegistry::Add(std::type_index type, std::string name) {
  auto info = std::make_unique<TypeInfo>();
  info->name = std::move(name);
  info->type = type;
  // Taken before the push, so the id equals the record's index in types_.
  info->id = static_cast<int>(types_.size());
  // The record lives on the heap, so this address stays valid when types_ grows, and both maps can
  // hold it.
  TypeInfo* raw = info.get();
  types_.push_back(std::move(info));
  byType_.emplace(type, raw);
  byName_.emplace(raw->name, raw);
  return *raw;
}

void ReindexTypeName(TypeInfo& info) {
  auto& reg = TypeRegistry::Get();
  // Searches by record rather than by name, because Type::Name has already overwritten info.name
  // and the old key is no longer known.
  for (auto it = reg.byName_.begin(); it != reg.byName_.end(); ++it)
    if (it->second == &info) {
      reg.byName_.erase(it);
      break;
    }
  reg.byName_.emplace(info.name, &info);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::string ShortTypeName(const std::type_info& t) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string full = status == 0 && demangled ? demangled : t.name();
  // __cxa_demangle allocates its result with malloc, so the caller frees it; freeing null does
  // nothing.
  std::free(demangled);
  // Drop namespaces, keeping template arguments whole.
  int depth = 0;
  // Start moves past each "::" outside angle brackets: "eng::Foo<eng::Bar>" sets it to 5 and
  // yields "Foo<eng::Bar>".
  size_t start = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    char c = full[i];
    if (c == '<') ++depth;
    else if (c == '>') --depth;
    else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
  }
  return full.substr(start);
}

}  // namespace eng

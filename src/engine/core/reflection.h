// Describing components and plain records once, so that loading, copying, checking and
// calls by name (animation events, buttons, messages) all come from the same list.
//
//   static void Describe(Type<Lamp>& type) {
//     type.Field("intensity", &Lamp::intensity).Action("TurnOn", &Lamp::TurnOn);
//   }
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/ports.h"
#include "engine/core/value.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

namespace eng {

class Component;
class GameObject;
class Routine;
struct TypeInfo;

/// What content asks for beyond the fields themselves: object references to resolve once the
/// whole scene exists, and resources (pictures, sounds, templates) to check.
class LoadContext {
 public:
  struct PendingRef {
    SourceMark mark;
    std::string path;
    GameObject* origin = nullptr;  ///< The object whose field named the path.
    std::string wanted;            ///< What must be found, for messages.
    /// Binds the found object; returns false when it lacks what the field needs.
    std::function<bool(GameObject*)> bind;
  };

  void Error(const SourceMark& mark, const std::string& message);
  bool HasErrors() const { return !errors.empty(); }

  /// Called by reference fields.
  void AddRef(PendingRef ref);
  /// Called by resource fields; `kind` is for example "picture", "sound", "template".
  void RequireResource(std::string_view kind, const std::string& path, const SourceMark& mark);

  std::vector<std::string> errors;
  std::vector<PendingRef> refs;
  GameObject* object = nullptr;  ///< The object being loaded.
  /// Set by the loader; checks that a resource exists and reports an error otherwise.
  std::function<void(std::string_view kind, const std::string& path, const SourceMark& mark, LoadContext&)>
      checkResource;
};

/// Maps originals to their copies while an object tree is copied.
class CloneContext {
 public:
  std::unordered_map<const Object*, Object*> map;
  Object* Remap(Object* original) const {
    auto it = map.find(original);
    return it == map.end() ? original : it->second;
  }
};

/// An argument of an action called by name (animation event, button, message).
using ActionArg = std::variant<std::monostate, long long, double, std::string, Ref<GameObject>>;

// ---------------------------------------------------------------------------------------------
// Field codecs: how one field type is loaded from content and copied. Other engine folders add
// specialisations for their own resource types (pictures, sounds, templates).

template <class T, class Enable = void>
struct FieldCodec;  // No codec: the type cannot be a described field.

template <class T>
concept DescribedRecord = requires(T t) { T::Describe; } && !std::is_base_of_v<Component, T>;

namespace detail {
/// Enum names, registered by Type::Enum.
template <class E>
std::vector<std::pair<std::string, E>>& EnumNames() {
  static std::vector<std::pair<std::string, E>> names;
  return names;
}
void ExpectList(const Value& v, size_t min, size_t max, const char* what);
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static void Load(bool& f, const Value& v, LoadContext&) { f = v.AsBool(); }
  static void Copy(bool& d, const bool& s, CloneContext&) { d = s; }
  static constexpr const char* kName = "bool";
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Load(T& f, const Value& v, LoadContext&) { f = static_cast<T>(v.AsInt()); }
  static void Copy(T& d, const T& s, CloneContext&) { d = s; }
  static constexpr const char* kName = "int";
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Load(T& f, const Value& v, LoadContext&) { f = static_cast<T>(v.AsNumber()); }
  static void Copy(T& d, const T& s, CloneContext&) { d = s; }
  static constexpr const char* kName = "number";
};

template <>
struct FieldCodec<std::string> {
  static void Load(std::string& f, const Value& v, LoadContext&) { f = v.IsNull() ? "" : v.AsString(); }
  static void Copy(std::string& d, const std::string& s, CloneContext&) { d = s; }
  static constexpr const char* kName = "text";
};

template <>
struct FieldCodec<Vec2> {
  static void Load(Vec2& f, const Value& v, LoadContext&);
  static void Copy(Vec2& d, const Vec2& s, CloneContext&) { d = s; }
  static constexpr const char* kName = "[x, y]";
};
template <>
struct FieldCodec<Vec3> {
  static void Load(Vec3& f, const Value& v, LoadContext&);
  static void Copy(Vec3& d, const Vec3& s, CloneContext&) { d = s; }
  static constexpr const char* kName = "[x, y, z]";
};
template <>
struct FieldCodec<Vec4> {
  static void Load(Vec4& f, const Value& v, LoadContext&);
  static void Copy(Vec4& d, const Vec4& s, CloneContext&) { d = s; }
  static constexpr const char* kName = "[x, y, z, w]";
};
template <>
struct FieldCodec<Color> {
  /// [r, g, b], [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
  static void Load(Color& f, const Value& v, LoadContext&);
  static void Copy(Color& d, const Color& s, CloneContext&) { d = s; }
  static constexpr const char* kName = "colour";
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Load(E& f, const Value& v, LoadContext&) {
    const std::string& s = v.AsString();
    for (auto& [name, value] : detail::EnumNames<E>())
      if (name == s) {
        f = value;
        return;
      }
    std::string known;
    for (auto& [name, value] : detail::EnumNames<E>()) known += (known.empty() ? "" : ", ") + name;
    throw LoadError(v.mark(), "unknown value '" + s + "' (one of: " + known + ")");
  }
  static void Copy(E& d, const E& s, CloneContext&) { d = s; }
  static constexpr const char* kName = "name";
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Load(std::vector<T>& f, const Value& v, LoadContext& ctx) {
    f.clear();
    if (v.IsNull()) return;
    f.reserve(v.Items().size());
    for (const Value& item : v.Items()) {
      f.emplace_back();
      try {
        FieldCodec<T>::Load(f.back(), item, ctx);
      } catch (const LoadError& e) {
        ctx.errors.push_back(e.what());
      }
    }
  }
  static void Copy(std::vector<T>& d, const std::vector<T>& s, CloneContext& c) {
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) FieldCodec<T>::Copy(d[i], s[i], c);
  }
  static constexpr const char* kName = "list";
};

/// References name an object by path ("child/grandchild", "../sibling", "/Root/child", ".").
template <class T>
struct FieldCodec<Ref<T>> {
  static void Load(Ref<T>& f, const Value& v, LoadContext& ctx);
  static void Copy(Ref<T>& d, const Ref<T>& s, CloneContext& c);
  static constexpr const char* kName = "reference";
};

/// A described plain record (a struct with a static Describe) is a map of its fields.
template <DescribedRecord T>
struct FieldCodec<T> {
  static void Load(T& f, const Value& v, LoadContext& ctx);
  static void Copy(T& d, const T& s, CloneContext& c);
  static constexpr const char* kName = "record";
};

// ---------------------------------------------------------------------------------------------

struct FieldInfo {
  std::string name;
  std::string typeName;
  /// `self` is the object: a Component* for components, the record for records.
  std::function<void(void* self, const Value&, LoadContext&)> load;
  std::function<void(void* dst, const void* src, CloneContext&)> copy;
  /// Numeric access for animation curves: component `index` of a number, vector or colour.
  std::function<bool(void* self, int index, float value)> setNumber;
  std::function<bool(void* self, int index, float& value)> getNumber;
  /// Content must set it: the code uses it without a fallback, so `playtest check` names every
  /// scene and template that leaves it empty.
  bool required = false;
  /// Whether the field holds something (a reference, a resource, a text); required fields only.
  std::function<bool(const void* self)> isSet;
};

/// Whether a required field holds something: a reference or picture that is not empty, a path or
/// text that is not blank, a list with an item.
template <class M>
bool FieldIsSet(const M& m) {
  static_assert(!std::is_arithmetic_v<M> && !std::is_enum_v<M>, "a number always holds a value: it cannot be required");
  if constexpr (requires { m.empty(); }) {
    return !m.empty();
  } else {
    return static_cast<bool>(m);
  }
}

enum class ArgKind { None, Int, Number, Bool, Text, Object };

struct ActionInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component*, const ActionArg&)> call;
  /// Reads the argument of a call written in content.
  ActionArg ParseArg(const Value& v) const;
};

struct RoutineInfo {
  std::string name;
  std::function<Routine(Component*)> start;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  int id = -1;  ///< Dense index, for per-type tables.
  bool isComponent = false;
  int executionOrder = 0;  ///< Lower runs its create step first within a scene.
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Component>()> create;

  std::vector<FieldInfo> fields;
  std::vector<ActionInfo> actions;
  std::vector<RoutineInfo> routines;
  /// The ports (interfaces) it answers, its bases' included; see ports.h.
  std::vector<const PortInfo*> implements;
  /// The ports that must be answered in every scene that holds it.
  std::vector<const PortInfo*> needs;

  bool Answers(const PortInfo& port) const;
  const FieldInfo* FindField(std::string_view n) const;
  const ActionInfo* FindAction(std::string_view n) const;
  const RoutineInfo* FindRoutine(std::string_view n) const;
  bool IsA(const TypeInfo& other) const;
  /// Loads a map of fields strictly: unknown names are errors.
  void LoadFields(void* self, const Value& map, LoadContext& ctx) const;
  void CopyFields(void* dst, const void* src, CloneContext& ctx) const;
};

/// Process-wide table of described types, by C++ type and by content name.
class TypeRegistry {
 public:
  static TypeRegistry& Get();
  TypeInfo& Add(std::type_index type, std::string name);
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  const std::vector<std::unique_ptr<TypeInfo>>& all() const { return types_; }

 private:
  friend void ReindexTypeName(TypeInfo& info);
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

std::string ShortTypeName(const std::type_info& t);
void ReindexTypeName(TypeInfo& info);

template <class T>
class Type;

/// The described type of T, registering it on first use.
template <class T>
const TypeInfo& TypeOf();

template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}
  TypeInfo& info() { return info_; }

  /// Content name, when it should differ from the class name.
  Type& Name(std::string name);
  /// Lower runs earlier in a scene's create step (a start-up guard goes first).
  Type& Order(int executionOrder) {
    info_.executionOrder = executionOrder;
    return *this;
  }

  /// Takes over a described base's fields, actions and routines.
  template <class B>
  Type& Base() {
    static_assert(std::is_base_of_v<B, T>);
    const TypeInfo& b = TypeOf<B>();
    info_.base = &b;
    for (auto& f : b.fields) info_.fields.push_back(f);
    for (auto& a : b.actions) info_.actions.push_back(a);
    for (auto& r : b.routines) info_.routines.push_back(r);
    for (const PortInfo* p : b.implements) AddPort(info_.implements, p);
    for (const PortInfo* p : b.needs) AddPort(info_.needs, p);
    return *this;
  }

  /// Names the interfaces it answers, which it must derive from.
  template <class... I>
  Type& Implements() {
    static_assert((std::is_base_of_v<I, T> && ...), "a component answers only an interface it derives from");
    static_assert((Port<I> && ...), "a port is an interface, not a component");
    (AddPort(info_.implements, &PortOf<I>()), ...);
    return *this;
  }

  /// Names interfaces that its scene must answer: `playtest check` names every shipped scene that
  /// holds it and no component that implements them.
  template <class... I>
  Type& Needs() {
    static_assert((Port<I> && ...), "a port is an interface, not a component");
    (AddPort(info_.needs, &PortOf<I>()), ...);
    return *this;
  }

  template <class C, class M>
  Type& Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field must belong to the type or a base");
    FieldInfo f;
    f.name = std::move(name);
    f.typeName = FieldCodec<M>::kName;
    f.load = [member](void* self, const Value& v, LoadContext& ctx) {
      FieldCodec<M>::Load(Self(self)->*member, v, ctx);
    };
    f.copy = [member](void* dst, const void* src, CloneContext& c) {
      FieldCodec<M>::Copy(Self(dst)->*member, Self(const_cast<void*>(src))->*member, c);
    };
    AddNumberAccess<C, M>(f, member);
    Replace(info_.fields, std::move(f));
    return *this;
  }

  /// A field that content must set (see FieldInfo::required).
  template <class C, class M>
  Type& Required(std::string name, M C::*member) {
    Field(name, member);
    for (FieldInfo& f : info_.fields)
      if (f.name == name) {
        f.required = true;
        f.isSet = [member](const void* self) { return FieldIsSet(Self(const_cast<void*>(self))->*member); };
      }
    return *this;
  }

  template <class C, class E>
  Type& Enum(std::string name, E C::*member, std::initializer_list<std::pair<const char*, E>> names) {
    auto& table = detail::EnumNames<E>();
    if (table.empty())
      for (auto& [n, v] : names) table.emplace_back(n, v);
    return Field(std::move(name), member);
  }

  template <class C>
  Type& Action(std::string name, void (C::*method)()) {
    static_assert(std::is_base_of_v<C, T>);
    ActionInfo a;
    a.name = std::move(name);
    a.call = [method](Component* c, const ActionArg&) { (static_cast<T*>(c)->*method)(); };
    Replace(info_.actions, std::move(a));
    return *this;
  }

  template <class C, class A>
  Type& Action(std::string name, void (C::*method)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    using Arg = std::remove_cvref_t<A>;
    ActionInfo a;
    a.name = std::move(name);
    a.arg = KindOf<Arg>();
    a.call = [method](Component* c, const ActionArg& arg) {
      (static_cast<T*>(c)->*method)(Convert<Arg>(arg));
    };
    Replace(info_.actions, std::move(a));
    return *this;
  }

  template <class C>
  Type& Routine(std::string name, eng::Routine (C::*method)());

 private:
  static T* Self(void* p) {
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(static_cast<Component*>(p));
    } else {
      return static_cast<T*>(p);
    }
  }

  template <class C, class M>
  static void AddNumberAccess(FieldInfo& f, M C::*member) {
    if constexpr (std::is_arithmetic_v<M>) {
      f.setNumber = [member](void* self, int i, float v) {
        if (i != 0) return false;
        if constexpr (std::is_same_v<M, bool>) {
          Self(self)->*member = v > 0.5f;
        } else {
          Self(self)->*member = static_cast<M>(v);
        }
        return true;
      };
      f.getNumber = [member](void* self, int i, float& out) {
        if (i != 0) return false;
        out = static_cast<float>(Self(self)->*member);
        return true;
      };
    } else if constexpr (std::is_same_v<M, Vec2> || std::is_same_v<M, Vec3> || std::is_same_v<M, Vec4>) {
      f.setNumber = [member](void* self, int i, float v) {
        if (i < 0 || i >= M::length()) return false;
        (Self(self)->*member)[i] = v;
        return true;
      };
      f.getNumber = [member](void* self, int i, float& out) {
        if (i < 0 || i >= M::length()) return false;
        out = (Self(self)->*member)[i];
        return true;
      };
    } else if constexpr (std::is_same_v<M, Color>) {
      f.setNumber = [member](void* self, int i, float v) {
        Color& c = Self(self)->*member;
        float* parts[] = {&c.r, &c.g, &c.b, &c.a};
        if (i < 0 || i > 3) return false;
        *parts[i] = v;
        return true;
      };
      f.getNumber = [member](void* self, int i, float& out) {
        Color& c = Self(self)->*member;
        const float parts[] = {c.r, c.g, c.b, c.a};
        if (i < 0 || i > 3) return false;
        out = parts[i];
        return true;
      };
    }
  }

  static void AddPort(std::vector<const PortInfo*>& list, const PortInfo* port) {
    for (const PortInfo* p : list)
      if (p == port) return;
    list.push_back(port);
  }

  template <class Info>
  static void Replace(std::vector<Info>& list, Info item) {
    for (auto& existing : list)
      if (existing.name == item.name) {
        existing = std::move(item);
        return;
      }
    list.push_back(std::move(item));
  }

  template <class A>
  static constexpr ArgKind KindOf() {
    if constexpr (std::is_same_v<A, bool>) return ArgKind::Bool;
    else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>) return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<A>) return ArgKind::Number;
    else if constexpr (std::is_same_v<A, std::string> || std::is_same_v<A, std::string_view>) return ArgKind::Text;
    else if constexpr (std::is_same_v<A, GameObject*> || std::is_same_v<A, Ref<GameObject>>) return ArgKind::Object;
    else static_assert(sizeof(A) == 0, "unsupported action argument type");
  }

  template <class A>
  static A Convert(const ActionArg& arg) {
    if constexpr (std::is_same_v<A, bool>) {
      if (auto* i = std::get_if<long long>(&arg)) return *i != 0;
      if (auto* d = std::get_if<double>(&arg)) return *d != 0;
      return false;
    } else if constexpr (std::is_integral_v<A> || std::is_enum_v<A>) {
      if (auto* i = std::get_if<long long>(&arg)) return static_cast<A>(*i);
      if (auto* d = std::get_if<double>(&arg)) return static_cast<A>(static_cast<long long>(*d));
      return A{};
    } else if constexpr (std::is_floating_point_v<A>) {
      if (auto* d = std::get_if<double>(&arg)) return static_cast<A>(*d);
      if (auto* i = std::get_if<long long>(&arg)) return static_cast<A>(*i);
      return A{};
    } else if constexpr (std::is_same_v<A, std::string> || std::is_same_v<A, std::string_view>) {
      if (auto* s = std::get_if<std::string>(&arg)) return A(*s);
      return A{};
    } else if constexpr (std::is_same_v<A, Ref<GameObject>>) {
      if (auto* r = std::get_if<Ref<GameObject>>(&arg)) return *r;
      return {};
    } else {
      if (auto* r = std::get_if<Ref<GameObject>>(&arg)) return r->get();
      return nullptr;
    }
  }

  TypeInfo& info_;
};

template <class T>
concept HasDescribe = requires(Type<T>& t) { T::Describe(t); };

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo* cached = [] {
    auto& reg = TypeRegistry::Get();
    if (const TypeInfo* existing = reg.Find(std::type_index(typeid(T)))) return existing;
    TypeInfo& info = reg.Add(typeid(T), ShortTypeName(typeid(T)));
    info.isComponent = std::is_base_of_v<Component, T>;
    if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>) {
      info.create = [] { return std::unique_ptr<Component>(new T()); };
    }
    if constexpr (HasDescribe<T>) {
      Type<T> builder(info);
      T::Describe(builder);
    }
    return static_cast<const TypeInfo*>(&info);
  }();
  return *cached;
}

/// Registers T under its content name (done by the app's list of registrations, and by tests).
template <class T>
const TypeInfo& Register() {
  return TypeOf<T>();
}

template <class T>
Type<T>& Type<T>::Name(std::string name) {
  info_.name = std::move(name);
  ReindexTypeName(info_);
  return *this;
}

template <DescribedRecord T>
void FieldCodec<T>::Load(T& f, const Value& v, LoadContext& ctx) {
  if (v.IsNull()) return;
  TypeOf<T>().LoadFields(&f, v, ctx);
}
template <DescribedRecord T>
void FieldCodec<T>::Copy(T& d, const T& s, CloneContext& c) {
  TypeOf<T>().CopyFields(&d, &s, c);
}

}  // namespace eng

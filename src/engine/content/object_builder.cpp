/*
 * Turns a content map into a GameObject with its children and components. Build picks the starting
 * object, a template copy or an empty one, and ApplyKeys lays the map's keys over it, calling
 * Build for children, itself for edits and ApplyComponent for keys that are not built-in settings.
 * Problems are gathered in the shared LoadContext, so one pass can report many of them. References
 * between objects wait in that context until ResolveRefs binds them, which must come after the
 * Build calls so that the objects they name exist.
 */
#include "engine/content/object_builder.h"

#include "engine/content/templates.h"
#include "engine/core/layers.h"

namespace eng {
namespace {
// Compares the address of the type record, so a component of a derived type is no match and a
// document naming the base type gets a component of its own.
Component* ExactComponent(GameObject& o, const TypeInfo& type) {
  for (auto& c : o.components())
    if (&c->type() == &type) return c.get();
  return nullptr;
}
}  // namespace

ObjectBuilder::ObjectBuilder(World& world, Templates& templates, LoadContext& ctx, Mode mode)
    : world_(world), templates_(templates), ctx_(ctx), mode_(mode) {}

GameObject* ObjectBuilder::Build(const Value& doc, GameObject* parent) {
  if (!doc.IsMap()) {
    ctx_.Error(doc.mark(), "an object must be a map of its settings, found " + doc.KindName());
    return nullptr;
  }
  const Value* base = doc.Find("template");
  // "extends" is a second spelling; when both are present "template" wins and the other is
  // ignored.
  if (!base) base = doc.Find("extends");
  GameObject* o = nullptr;
  if (base) {
    try {
      std::vector<std::string> problems;
      GameObject* original = templates_.Load(base->AsString(), &problems);
      if (original) {
        // Without a parent the copy is made with the flag set, the same split as CreatePrototype
        // and CreateObject below.
        o = world_.Copy(*original, parent, !parent);
      } else {
        for (auto& p : problems) ctx_.Error(base->mark(), p);
      }
    } catch (const LoadError& e) {
      ctx_.errors.push_back(e.what());
    }
  }
  // Also reached when the template failed to load. Going on with a plain object lets the remaining
  // keys be checked and their errors reported in the same pass.
  if (!o) {
    std::string name = "object";
    if (const Value* n = doc.Find("name"); n && n->IsScalar()) name = n->AsString();
    o = parent ? world_.CreateObject(name, parent) : world_.CreatePrototype(name);
  }
  ApplyKeys(*o, doc);
  return o;
}

void ObjectBuilder::ApplyKeys(GameObject& o, const Value& doc) {
  LoadContext& ctx = ctx_;
  for (auto& [key, value] : doc.Entries()) {
    // The try block sits inside the loop so that a bad value costs just its own key and the rest
    // are still applied.
    try {
      if (key == "name") {
        o.SetName(value.AsString());
      } else if (key == "template" || key == "extends") {
        // Build has already used it to choose the starting object.
        continue;
      } else if (key == "at") {
        // Starts from the present position, so a coordinate the codec does not write keeps the
        // template's value.
        Vec3 p = o.transform().localPosition();
        FieldCodec<Vec3>::Load(p, value, ctx);
        o.transform().SetLocalPosition(p);
      } else if (key == "rotation") {
        o.transform().SetLocalRotation(static_cast<float>(value.AsNumber()));
      } else if (key == "scale") {
        if (value.IsScalar()) {
          const float s = static_cast<float>(value.AsNumber());
          // One number scales x and y alike and leaves z at 1: 2 gives (2, 2, 1). The list form
          // [2, 3] gives (2, 3, 1).
          o.transform().SetLocalScale(Vec3(s, s, 1));
        } else {
          detail::ExpectList(value, 2, 3, "a number, [x, y] or [x, y, z]");
          Vec3 s(1, 1, 1);
          for (size_t i = 0; i < value.size(); ++i) s[static_cast<int>(i)] = static_cast<float>(value.Items()[i].AsNumber());
          o.transform().SetLocalScale(s);
        }
      } else if (key == "active") {
        o.SetActive(value.AsBool());
      } else if (key == "tag") {
        o.SetTag(value.AsString());
      } else if (key == "layer") {
        const int layer = Layers::Index(value.AsString());
        if (layer < 0) {
          std::string known;
          for (auto& n : Layers::names()) known += (known.empty() ? "" : ", ") + n;
          ctx.Error(value.mark(), "unknown layer '" + value.AsString() + "' (layers: " + known + ")");
        } else {
          o.SetLayer(layer);
        }
      } else if (key == "keep") {
        // Where keeping is not possible the key is an error even with the value false, because the
        // place is checked before the value.
        if (mode_ == Mode::Template || o.parent()) {
          ctx.Error(value.mark(), "only a root object of a scene can be kept across loads");
        } else if (value.AsBool()) {
          world_.KeepOnLoad(&o);
        }
      } else if (key == "children") {
        // A "children" key with nothing under it is accepted as an empty list.
        if (value.IsNull()) continue;
        // These are added to the children that came with the template; changing one of those takes
        // "edit".
        for (const Value& child : value.Items()) Build(child, &o);
      } else if (key == "edit") {
        for (auto& [path, patch] : value.Entries()) {
          // The path is looked up from this object, and children added by a "children" key applied
          // earlier can be found too.
          GameObject* target = o.FindChild(path);
          if (!target) {
            ctx.Error(patch.mark(), "'" + o.name() + "' has no child '" + path + "' to edit");
            continue;
          }
          if (!patch.IsMap()) {
            ctx.Error(patch.mark(), "an edit must be a map of settings");
            continue;
          }
          // ApplyKeys skips these two keys without a word, so an edit using them would seem to
          // work and do nothing.
          if (patch.Find("template") || patch.Find("extends")) {
            ctx.Error(patch.mark(), "an edit cannot change a child's template");
            continue;
          }
          ApplyKeys(*target, patch);
        }
      } else {
        ApplyComponent(o, key, value);
      }
    } catch (const LoadError& e) {
      ctx.errors.push_back(e.what());
    }
  }
}

void ObjectBuilder::ApplyComponent(GameObject& o, const std::string& typeName, const Value& fields) {
  const TypeInfo* type = TypeRegistry::Get().Find(typeName);
  if (!type || !type->isComponent) {
    ctx_.Error(fields.mark(), "unknown component '" + typeName + "'");
    return;
  }
  if (!type->create) {
    ctx_.Error(fields.mark(), "'" + typeName + "' cannot be placed: it is abstract");
    return;
  }
  // A component that came with the template is reused, so its listed fields are overridden and the
  // others stay. Naming a type again does not add a second one.
  Component* c = ExactComponent(o, *type);
  if (!c) c = o.AddComponent(*type);
  if (!c) return;
  GameObject* previous = ctx_.object;
  ctx_.object = &o;
  if (const Value* enabled = fields.Find("enabled")) {
    c->SetEnabled(enabled->AsBool());
    // "enabled" is a setting of the component as such, so it is taken out of a copy before the
    // type's own fields are loaded. The document itself stays unchanged.
    Value rest = fields;
    rest.Erase("enabled");
    type->LoadFields(static_cast<Component*>(c), rest, ctx_);
  } else {
    type->LoadFields(static_cast<Component*>(c), fields, ctx_);
  }
  ctx_.object = previous;
}

void ObjectBuilder::ResolveRefs(const std::vector<GameObject*>& roots) {
  // The list is taken out before the loop, so each reference is tried once and a second call
  // handles just those collected since.
  auto refs = std::move(ctx_.refs);
  ctx_.refs.clear();
  for (auto& ref : refs) {
    GameObject* found = nullptr;
    std::string_view path = ref.path;
    if (!path.empty() && path.front() == '/') {
      if (mode_ == Mode::Template) {
        ctx_.Error(ref.mark, "a template cannot name '" + ref.path + "': it can only name its own objects");
        continue;
      }
      path.remove_prefix(1);
      const size_t slash = path.find('/');
      // "/Root/a/b" splits into "Root" and "a/b". For "/Root" there is no second slash, substr
      // takes the whole text and the root itself is the result.
      const std::string_view first = path.substr(0, slash);
      for (GameObject* r : roots)
        if (r->name() == first) {
          found = slash == std::string_view::npos ? r : r->FindChild(path.substr(slash + 1));
          // Root names may repeat, so the search goes on past a root of the right name that lacks
          // the child. The roots passed in come before those already in the world.
          if (found) break;
        }
      if (!found)
        for (auto& r : world_.roots())
          if (r->name() == first) {
            found = slash == std::string_view::npos ? r.get() : r->FindChild(path.substr(slash + 1));
            if (found) break;
          }
    } else if (ref.origin) {
      found = ref.origin->FindChild(path);
    }
    if (!found) {
      ctx_.Error(ref.mark, "no object at '" + ref.path + "'" +
                               (ref.origin ? " (seen from '" + ref.origin->Path() + "')" : std::string()));
      continue;
    }
    // The object exists but bind refused it, so the message names what was wanted on it instead of
    // the path.
    if (!ref.bind(found)) ctx_.Error(ref.mark, "'" + found->Path() + "' has no " + ref.wanted);
  }
}

}  // namespace eng

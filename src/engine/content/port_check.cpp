// Ports that nobody answers, in the registered types and in a loaded scene.
#include "engine/content/port_check.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"

#include <fmt/core.h>

namespace eng {
namespace {
// An empty `scene` matches an entry of any scene; otherwise port and scene must both agree.
const PortToCome* Listed(std::span<const PortToCome> toCome, std::string_view port, std::string_view scene = {}) {
  for (const PortToCome& p : toCome)
    if (p.port == port && (scene.empty() || p.scene == scene)) return &p;
  return nullptr;
}

// Types without a create function are abstract and can't be placed, so their answer does not
// count.
const TypeInfo* RegisteredAnswer(const PortInfo& port) {
  for (const auto& t : TypeRegistry::Get().all())
    if (t->isComponent && t->create && t->Answers(port)) return t.get();
  return nullptr;
}

// Goes down the whole tree without looking at whether an object is active, which is how hidden
// ones are included.
void CollectComponents(const GameObject& o, std::vector<const Component*>& out) {
  for (const auto& c : o.components()) out.push_back(c.get());
  for (const auto& child : o.children()) CollectComponents(*child, out);
}
}  // namespace

// Answered and listed must be opposites. Neither means a missing implementer, both mean a stale
// list entry, and exactly one of them is in order and gives no message.
std::vector<std::string> UnansweredPorts(std::span<const PortInfo* const> lookedUp, std::span<const PortToCome> toCome) {
  std::vector<std::string> out;
  for (const PortInfo* port : lookedUp) {
    const TypeInfo* answer = RegisteredAnswer(*port);
    const PortToCome* listed = Listed(toCome, port->name);
    if (!answer && !listed)
      out.push_back(fmt::format(
          "ports: code looks up {} but no registered component implements it (name it with "
          "Implements<{}>() in the Describe of the one that does)",
          port->name, port->name));
    else if (answer && listed)
      out.push_back(fmt::format("ports: {} is listed as still to come in {} ({}), but {} implements it: take it off the list",
                                port->name, listed->scene, listed->holder, answer->name));
  }
  return out;
}

// Gathers all components first, since the one that answers may sit under a different root than the
// one in need.
std::vector<std::string> UnansweredScenePorts(const World& world, std::string_view scene, std::span<const PortToCome> toCome) {
  std::vector<const Component*> all;
  for (const auto& root : world.roots()) CollectComponents(*root, all);
  std::vector<std::string> out;
  for (const Component* c : all)
    for (const PortInfo* need : c->type().needs) {
      bool answered = false;
      // `other` also runs over `c` itself, so a component that implements the port it needs counts
      // as answered.
      for (const Component* other : all) answered = answered || other->type().Answers(*need);
      // The scene is passed here, so a port listed for scene "A" is still reported when missing in
      // scene "B".
      if (!answered && !Listed(toCome, need->name, scene))
        out.push_back(fmt::format("scene {}: {}: {} needs {}, which no component of the scene implements", scene,
                                  c->gameObject().Path(), c->type().name, need->name));
    }
  return out;
}

}  // namespace eng

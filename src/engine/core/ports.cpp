// The process-wide lists of ports and of the ports that searches ask for.
#include "engine/core/ports.h"

#include <memory>

namespace eng {
namespace {
std::vector<std::unique_ptr<PortInfo>>& AllPorts() {
  static std::vector<std::unique_ptr<PortInfo>> ports;
  return ports;
}
std::vector<const PortInfo*>& LookedUp() {
  static std::vector<const PortInfo*> ports;
  return ports;
}
}  // namespace

namespace detail {
const PortInfo& AddPort(const std::type_info& type) {
  // One record per interface, even when two libraries each make their own copy of PortOf<I>.
  for (const auto& p : AllPorts())
    if (p->type == std::type_index(type)) return *p;
  auto& added = AllPorts().emplace_back(std::make_unique<PortInfo>());
  added->name = ShortTypeName(type);
  added->type = type;
  return *added;
}

bool NoteLookUp(const PortInfo& port) {
  for (const PortInfo* p : LookedUp())
    if (p == &port) return true;
  LookedUp().push_back(&port);
  return true;
}
}  // namespace detail

const std::vector<const PortInfo*>& LookedUpPorts() { return LookedUp(); }

}  // namespace eng

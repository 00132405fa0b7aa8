/*
 * Keeps the table of layer names in the current run context and maps between names, indexes and
 * bit masks. Define fills the table, and a name's position in it is both its layer index and its
 * bit in Mask.
 */
#include "engine/core/layers.h"

#include "engine/core/run_context.h"

namespace eng {
namespace {
struct LayerNames {
  std::vector<std::string> names{"Default"};
};
// The run context's: a fresh context knows only "Default" until the project is read.
std::vector<std::string>& Names() { return RunContext::Current().Part<LayerNames>().names; }
}  // namespace

void Layers::Define(const std::vector<std::string>& names) {
  auto& n = Names();
  n.assign(1, "Default");
  // Names past the 32nd are dropped, which keeps every index within the bits of a mask.
  for (auto& name : names)
    if (name != "Default" && static_cast<int>(n.size()) < kMax) n.push_back(name);
}

int Layers::Index(std::string_view name) {
  auto& n = Names();
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return static_cast<int>(i);
  return -1;
}

const std::string& Layers::Name(int index) {
  static const std::string none;
  auto& n = Names();
  return index >= 0 && index < static_cast<int>(n.size()) ? n[static_cast<size_t>(index)] : none;
}

const std::vector<std::string>& Layers::names() { return Names(); }

unsigned Layers::Mask(std::initializer_list<std::string_view> names) {
  unsigned m = 0;
  // With "Default", "Water", "UI" defined, asking for "Water" and "UI" gives 2 | 4 = 6.
  for (auto n : names)
    if (int i = Index(n); i >= 0) m |= 1u << i;
  return m;
}

}  // namespace eng

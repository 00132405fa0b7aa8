// Ports: the small interfaces through which an earlier folder reaches a later one. A component
// names the ports it answers in its Describe (`type.Implements<IFoo>()`), and every search by an
// interface type (`FindObjectOfType<IFoo>`, `GetComponent<IFoo>`, ...) notes that IFoo is asked
// for, when the program starts rather than when the search runs. The check then finds every port
// that code asks for and no registered component answers.
#pragma once

#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace eng {

class Component;

struct PortInfo {
  std::string name;  ///< The interface's class name, without its namespace.
  std::type_index type = typeid(void);
};

std::string ShortTypeName(const std::type_info& t);

namespace detail {
const PortInfo& AddPort(const std::type_info& type);
bool NoteLookUp(const PortInfo& port);
}  // namespace detail

/// The port record of interface I, made on first use.
template <class I>
const PortInfo& PortOf() {
  static const PortInfo& info = detail::AddPort(typeid(I));
  return info;
}

/// Every port that some search in this program asks for, in the order first noted.
const std::vector<const PortInfo*>& LookedUpPorts();

/// A type that a search may ask for and that no component is itself: an interface.
template <class T>
concept Port = std::is_class_v<T> && !std::is_base_of_v<Component, T>;

namespace detail {
/// Instantiated by a search for T; its initialiser runs at program start-up, so a search
/// that never runs is counted all the same.
template <class T>
struct LookUp {
  static inline const bool noted = NoteLookUp(PortOf<T>());
};
template <class T>
inline void NoteSearch() {
  if constexpr (Port<T>) (void)LookUp<T>::noted;
}
}  // namespace detail

}  // namespace eng

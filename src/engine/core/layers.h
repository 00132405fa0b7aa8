// Named layers (up to 32), which physics queries and collision tables filter by.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Layers {
 public:
  static constexpr int kMax = 32;
  /// Replaces the names; index 0 is always "Default".
  static void Define(const std::vector<std::string>& names);
  /// -1 when unknown.
  static int Index(std::string_view name);
  static const std::string& Name(int index);
  static const std::vector<std::string>& names();
  /// A bit mask of the named layers; unknown names are ignored.
  static unsigned Mask(std::initializer_list<std::string_view> names);
};

}  // namespace eng

// Reading a recipe's ingredient and product texts.
#include "services/records/recipe_text.h"

#include <charconv>

namespace game {
namespace {

// Turns crafting text into item counts in layers: ParseFormula cuts at each bar, ParseEffect
// splits a part at its first comma, and Number accepts a side only if digits fill it. One bad
// piece empties the whole result.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  if (text.empty()) return std::nullopt;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.front() == '-') return std::nullopt;
  return value;
}

}  // namespace

std::optional<ItemCount> ParseEffect(std::string_view effect) {
  const size_t comma = effect.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  auto id = Number(effect.substr(0, comma));
  // For "101,2,3" this side is "2,3"; Number stops at the comma and refuses it.
  auto qty = Number(effect.substr(comma + 1));
  if (!id || !qty) return std::nullopt;
  return ItemCount{*id, *qty};
}

std::optional<std::vector<ItemCount>> ParseFormula(std::string_view formula) {
  std::vector<ItemCount> parts;
  for (;;) {
    const size_t bar = formula.find('|');
    // The last part has no bar, and substr(0, npos) takes all that is left.
    auto part = ParseEffect(formula.substr(0, bar));
    if (!part) return std::nullopt;
    parts.push_back(*part);
    if (bar == std::string_view::npos) return parts;
    formula.remove_prefix(bar + 1);
  }
}

}  // namespace game

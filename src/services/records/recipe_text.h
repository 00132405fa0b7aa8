// The crafting texts of a recipe item: its ingredients ("101,2|102,1") and its product ("103,5").
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace game {

/// One item id with a quantity: an ingredient with what it needs, or a product with what it makes.
struct ItemCount {
  int id = 0;
  int qty = 0;
  bool operator==(const ItemCount&) const = default;
};

/// The ingredients of a `Formula`, in order; none unless every part is two plain decimal whole
/// numbers "id,quantity" joined by "|".
std::optional<std::vector<ItemCount>> ParseFormula(std::string_view formula);
/// The product of an `Effect` "id,quantity"; none unless it is two plain decimal whole numbers.
std::optional<ItemCount> ParseEffect(std::string_view effect);

}  // namespace game

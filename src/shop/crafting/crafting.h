// Crafting from a recipe, all or nothing, against the save's bag: every ingredient must be there
// in its quantity before any is used up.
#pragma once

#include "services/records/config_tables.h"
#include "services/records/memery_records.h"
#include "services/records/recipe_text.h"

#include <string_view>

namespace game {

enum class CraftResult {
  Made,     ///< Ingredients used up, product added.
  Missing,  ///< An ingredient is short: nothing changed.
  Broken,   ///< The recipe's texts do not read or name no product: nothing changed (logged).
};

struct CraftOutcome {
  CraftResult result = CraftResult::Broken;
  ItemCount product;
  const Item* productItem = nullptr;
};

/// Crafts one recipe. Ingredients whose id has no item record are neither tested nor used up;
/// a product of type "bullet" also fills its owned gun's reserve. `recipe` names it in the log.
CraftOutcome CraftRecipe(MemeryData& data, const ConfigTables& tables, std::string_view formula,
                         std::string_view effect, int recipe);

}  // namespace game

// The item fields every weapon item shares.
#include "player/base_item.h"

namespace game {

void BaseItem::Describe(eng::Type<BaseItem>& type) {
  type.Base<GamePause>()
      .Field("wapon_id", &BaseItem::wapon_id)
      .Field("name", &BaseItem::name)
      .Field("level_id", &BaseItem::level_id)
      .Field("cost", &BaseItem::cost)
      .Enum("costType", &BaseItem::costType, {{"Gold", CostType::Gold}, {"Diamond", CostType::Diamond}});
}

}  // namespace game

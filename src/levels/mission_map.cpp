/*
 * Ties the fields of a map row to the names scene data uses for them; LevelScript::InitMapByStatus
 * reads the filled rows when a level starts.
 */
#include "levels/mission_map.h"

#include "engine/core/game_object.h"


namespace game {

void MapRow::Describe(eng::Type<MapRow>& type) {
  type.Field("mission", &MapRow::mission)
      .Field("status", &MapRow::status)
      .Field("show", &MapRow::show)
      .Field("hide", &MapRow::hide)
      .Field("produce", &MapRow::produce)
      .Field("stopProducing", &MapRow::stopProducing)
      .Field("stopRandomBoxes", &MapRow::stopRandomBoxes)
      .Field("petDog", &MapRow::petDog)
      .Field("run", &MapRow::run);
}

}  // namespace game

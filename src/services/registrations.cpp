// Every component content may place from the services folder.
#include "services/registrations.h"

#include "services/builder_manager.h"
#include "services/config_manager.h"
#include "services/demo_json.h"
#include "services/game_manager.h"
#include "services/item_manager.h"
#include "services/language_helper.h"
#include "services/player_bag_manager.h"
#include "services/rotate_over_time.h"

namespace game {

void RegisterServiceComponents() {
  eng::Register<GamePause>();
  eng::Register<GameManager>();
  eng::Register<BuilderManager>();
  eng::Register<ConfigManager>();
  eng::Register<ItemManager>();
  eng::Register<PlayerBagManager>();
  eng::Register<LanguageHelper>();
  eng::Register<RotateOverTime>();
  eng::Register<DemoJson>();
}

}  // namespace game

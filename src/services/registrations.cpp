// Every component content may place from the services folder.
#include "services/registrations.h"

#include "services/alert_layer.h"
#include "services/base_net.h"
#include "services/builder_manager.h"
#include "services/config_manager.h"
#include "services/demo_json.h"
#include "services/game_center_manager.h"
#include "services/game_manager.h"
#include "services/item_manager.h"
#include "services/lang_button.h"
#include "services/lang_sprite.h"
#include "services/loading_sence.h"
#include "services/logn_layer.h"
#include "services/mavik_obj.h"
#include "services/no_net_layer.h"
#include "services/language_helper.h"
#include "services/particle_auto_destruction.h"
#include "services/particle_effect.h"
#include "services/particle_recyle.h"
#include "services/piece_petrols.h"
#include "services/player_bag_manager.h"
#include "services/pooled_sound.h"
#include "services/rotate_over_time.h"
#include "services/scene_effect_manager.h"
#include "services/scene_enemy_sound.h"
#include "services/scene_transaction_controller.h"
#include "services/sence_manager.h"
#include "services/sound_manager.h"
#include "services/start_net_sence.h"

namespace game {

// Makes the services components known to the engine, one eng::Register call per type, so that
// content can place them; it keeps no state of its own and has to run before content that uses
// these types is loaded.
void RegisterServiceComponents() {
  // GamePause stands ahead of RotateOverTime and SenceManager, whose Describe functions name it as
  // their base.
  eng::Register<GamePause>();
  eng::Register<GameManager>();
  eng::Register<BuilderManager>();
  eng::Register<ConfigManager>();
  eng::Register<ItemManager>();
  eng::Register<PlayerBagManager>();
  eng::Register<LanguageHelper>();
  // Code attaches this one as well, through RotateOverTimes. TransformExtensions from the same
  // header is not listed because it holds static helpers and is no component.
  eng::Register<RotateOverTime>();
  eng::Register<DemoJson>();
  eng::Register<Lang_Button>();
  eng::Register<Lang_Sprite>();
  eng::Register<SoundManager>();
  eng::Register<SceneEnemySound>();
  eng::Register<RecyleSoundObject>();
  eng::Register<EnemyDieSound>();
  eng::Register<ParticleAutoDestruction>();
  eng::Register<ParticleRecyle>();
  eng::Register<ParticleEffect>();
  eng::Register<PiecePetrols>();
  // This type and the next work as a pair: the manager instantiates an effect template and looks
  // for a SceneTransactionController on it, and lays no tiles when it finds none.
  eng::Register<SceneEffectManager>();
  eng::Register<SceneTransactionController>();
  eng::Register<SenceManager>();
  eng::Register<LoadingSence>();
  eng::Register<BaseNet>();
  eng::Register<NoNetLayer>();
  eng::Register<StartNetSence>();
  eng::Register<GameCenterManager>();
  eng::Register<MavikObj>();
  eng::Register<AlertLayer>();
  eng::Register<LognLayer>();
}

}  // namespace game

// Every component content may place from the story folder.
#include "story/registrations.h"

#include "engine/core/reflection.h"
#include "mechanisms/switches/cage_switch.h"
#include "story/game_dialog.h"
#include "story/keeper/shop_boss.h"
#include "story/missions/mission_layer.h"
#include "story/npc/story_npcs.h"
#include "story/trade/dialog_receiver.h"
#include "story/triggers/story_triggers.h"
#include "story/missions/pic_item.h"
#include "story/story_language.h"
#include "story/missions/sys_mission_item.h"
#include "story/missions/sys_mission_tip.h"
#include "story/props/story_props.h"
#include "story/survivors/luck_player.h"
#include "story/survivors/lucky_mission_area.h"

namespace game {

// Installs the dialogue hook of the cage switch, then registers the story components with the
// engine so that content can place them by name. The app has to run it before content loads, since
// a scene can only place a component that is already registered. The hook looks up the dialogue
// box when it is called, so no box needs to exist at this point.
void RegisterStoryComponents() {
  // The cage switch of the mechanisms opens its story dialogue through this.
  SetStoryDialogueHook([](const std::string& resource, std::function<void()> onClose) {
    // Null while no box is shared. The hook then returns false, and onClose is dropped without
    // being called, so a caller must not wait for it.
    GameDialog* box = GameDialog::share();
    return box && box->CreateDialogue(LoadStoryText(resource), std::move(onClose));
  });
  // A new story component that content should place needs its own line in this list.
  eng::Register<GameDialog>();
  eng::Register<GunBulletBox>();
  eng::Register<FixedBox>();
  eng::Register<BoxProp>();
  eng::Register<TimeRandomBox>();
  eng::Register<Shoe>();
  eng::Register<MissionBlood>();
  eng::Register<PigMeatAndBlood>();
  eng::Register<WoodProp>();
  eng::Register<StoneWaterProp>();
  eng::Register<FoodAndWater>();
  eng::Register<GearMissionFish>();
  eng::Register<GearSysMissionFish>();
  eng::Register<BadMan>();
  eng::Register<LuckPlayer>();
  eng::Register<LuckyMissionArea>();
  eng::Register<SysMissionTip>();
  eng::Register<SysMissionItem>();
  eng::Register<MissionLayer>();
  eng::Register<PicItem>();
  eng::Register<PicDialogWindow>();
  eng::Register<MissionDialogWindow>();
  eng::Register<ShopBoss>();
  eng::Register<ShopBossPlayer>();
  eng::Register<NPC>();
  eng::Register<NPCBase>();
  eng::Register<StoryPlayer>();
  eng::Register<BlackNpc1>();
  eng::Register<BlackBoss>();
  eng::Register<BlackMissionNpc>();
  eng::Register<LuckyNpc>();
  eng::Register<StoneDoorTip>();
  eng::Register<GearArrow>();
  // This type sits in a nested namespace, hence the qualifier.
  eng::Register<story::GearTriggerMission>();
  eng::Register<GearBombFishArea>();
  eng::Register<GearFishMission>();
  eng::Register<DialogReceiver>();
  eng::Register<DialogReceiver_Basic>();
  eng::Register<TradeOpener>();
}

}  // namespace game

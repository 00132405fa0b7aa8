// The pickup base: reach-and-hold polling and the reward grant.
#include "story/props/base_prop.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/mission_service.h"
#include "services/common_util.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/lang_text.h"
#include "services/memery_manager.h"
#include "story/props/item_grant.h"
#include "ui/tip_layer.h"

namespace game {
namespace {

// Turns a completed hold into a reward. Each update tests reach until the hold is done, then
// PickUpProp grants items, gold and diamonds while building propName, and PickUpOver shows that
// text. Both steps are virtual, so a kind of pickup can replace either one and keep the polling.
// ShowPopUp is where the object gets destroyed, so a replacement for PickUpOver has to end there.
const LangText kGoldLine{"\n金币 X ", "\nGold X ", "\n金幣 X "};
const LangText kDiamondLine{"\n钻石 X ", "\nDIAMOND X ", "\n鑽石 X "};

// Creates the player record on first use, so gold or diamonds can be added to a save that holds
// none yet.
MemeryPlayer& SavedPlayer() {
  auto& player = MemeryManager::Instance().memeryData.player;
  if (!player) player.emplace();
  return *player;
}

}  // namespace

void BaseProp::Describe(eng::Type<BaseProp>& type) {
  type.Field("itemIds", &BaseProp::itemIds)
      .Field("itemNums", &BaseProp::itemNums)
      .Field("propName", &BaseProp::propName)
      .Field("needTime", &BaseProp::needTime)
      .Field("tipUi", &BaseProp::tipUi)
      .Field("openBar", &BaseProp::openBar)
      .Field("isOpened", &BaseProp::isOpened)
      .Field("goldNum", &BaseProp::goldNum)
      .Field("diamondNum", &BaseProp::diamondNum)
      .Action("PickUpProp", &BaseProp::PickUpProp)
      .Action("PickUpOver", &BaseProp::PickUpOver);
}

void BaseProp::OnUpdate() {
  if (isOpened) return;
  // PollReach returns false when openBar is unset, so the second test never dereferences an empty
  // reference.
  if (PollReach() && openBar->isOpened) {
    // Set before the grant, so a later update returns early and cannot grant twice.
    isOpened = true;
    PickUpProp();
  }
}

bool BaseProp::PollReach() {
  if (!openBar) return false;
  eng::GameObject& control = openBar->gameObject();
  if (openBar->CheckReachOpenArea()) {
    if (!control.activeSelf()) {
      if (openBar->bar) openBar->bar->SetActive(true);
      control.SetActive(true);
    }
    return true;
  }
  if (control.activeSelf()) control.SetActive(false);
  return false;
}

void BaseProp::PickUpProp() {
  bool first = true;
  if (!itemIds.empty()) {
    for (size_t i = 0; i < itemIds.size(); ++i) {
      // Ids and counts pair by index: with ids {5, 6} and counts {2}, item 5 is granted twice over
      // and item 6 is only logged.
      if (i >= itemNums.size()) {
        eng::log::Error("{}: item {} has no count; it is left out", gameObject().Path(), itemIds[i]);
        continue;
      }
      if (GrantListed(itemIds[i], itemNums[i], first)) first = false;
    }
  } else {
    for (const CommonUtil::RandomItem& pick : CommonUtil::GetRandomItemProps(kRandomPicks))
      if (GrantListed(pick.rItemId, pick.rItemNum, first)) first = false;
  }
  if (goldNum > 0) {
    SavedPlayer().Gold.Add(goldNum);
    // The line starts with its own newline and is appended, so 50 gold lands below the item lines,
    // or below the preset propName when no item replaced it.
    if (auto line = kGoldLine.Current()) propName += *line + std::to_string(goldNum);
    EventService::Instance().GetEvent<UIGoldEvent>().Publish();
  }
  if (diamondNum > 0) {
    SavedPlayer().diamond += diamondNum;
    if (auto line = kDiamondLine.Current()) propName += *line + std::to_string(diamondNum);
  }
  ++MemeryManager::Instance().memeryData.pickupBoxNum;
  PickUpOver();
}

bool BaseProp::GrantListed(int itemId, int count, bool first) {
  const Item* item = GrantItem(itemId, count, gameObject().Path());
  if (!item) return false;
  if (auto name = MissionService::ItemName(*item)) {
    const std::string line = *name + " X " + std::to_string(count);
    propName = first ? line : propName + "\n" + line;
  }
  return true;
}

void BaseProp::PickUpOver() { ShowPopUp(tipUi); }

void BaseProp::ShowPopUp(const eng::TemplatePath& layer, std::function<void()> close) {
  if (!layer.empty())
    if (eng::GameObject* popUp = world().Service<eng::Templates>().Instantiate(layer.path))
      if (auto* tip = popUp->GetComponent<TipLayer>()) {
        tip->InitText(propName);
        tip->callAction = std::move(close);
        // A moved-from function has no guaranteed state; clearing it keeps the fallback below from
        // running what the pop-up now owns.
        close = nullptr;
      }
  // Without a pop-up to close, what waits on it goes on at once.
  if (close) close();
  world().Destroy(&gameObject());
}

}  // namespace game

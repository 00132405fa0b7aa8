// A mission book row: what it shows per page and status, and paying the reward once.
#include "story/missions/sys_mission_item.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/memery_manager.h"
#include "services/mission_service.h"
#include "story/missions/mission_pictures.h"
#include "story/missions/mission_text.h"
#include "story/props/item_grant.h"

#include <string>

namespace game {
namespace {

// Fills a mission-book row from two records, the table's (copied to smConf) and the save's (copied
// to sysMission), and pays its reward on a click. InitMission has to come first, because the
// reward, picture and button steps work from the smConf and smId it sets. ReceiveAward checks the
// live save instead of the row's copy, pays, marks the mission, and then redraws the row as
// InitMission would draw a received mission on the finished page.
constexpr std::string_view kPictureFileKind = ".png";

/// The object's first child, shown or hidden (the coin beside the gold count).
void ShowFirstChild(eng::GameObject& parent, bool shown) {
  if (!parent.children().empty()) parent.children().front()->SetActive(shown);
}

}  // namespace

const LangText SysMissionItem::kReceivedText{"已领取", "Received", "已領取"};

void SysMissionItem::Describe(eng::Type<SysMissionItem>& type) {
  type.Field("title", &SysMissionItem::title)
      .Field("content", &SysMissionItem::content)
      .Field("awardBtn", &SysMissionItem::awardBtn)
      .Field("awardText", &SysMissionItem::awardText)
      .Field("awardItemIcon", &SysMissionItem::awardItemIcon)
      .Field("awardItemText", &SysMissionItem::awardItemText)
      .Field("missionImg", &SysMissionItem::missionImg)
      .Field("smId", &SysMissionItem::smId)
      .Action("ReceiveAward", &SysMissionItem::ReceiveAward);
}

void SysMissionItem::InitMission(int mId, int isPassed) {
  transform().SetLocalScale(1);
  const MissionAttribute* conf = ConfigManager::Instance()->tables().FindMission(mId);
  // A record carrying another id counts as missing. Returning here leaves smConf, smId and the
  // texts, picture and button as they were.
  if (!conf || conf->MissionId != mId) {
    eng::log::Error("{}: side mission {} has no record in the side-mission table", Path(), mId);
    return;
  }
  smConf = *conf;
  smId = smConf.MissionId;
  if (auto name = MissionName(smConf).Current(); name && title) title->SetText(*name);
  if (auto text = MissionDescription(smConf).Current(); text && content) content->SetText(*text);
  const SysMission* saved = MemeryManager::Instance().GetSysMission(smId);
  // A mission the save does not hold gets a fresh record with only its id, so the row can still be
  // drawn.
  sysMission = saved ? *saved : SysMission{.missionId = smId};
  if (missionImg) ShowPicture(*missionImg, SearchSubImg());
  if (awardBtn) awardBtn->SetActive(true);

  // The page is tested before the received flag: with `isPassed` 0 even a received mission shows
  // its award beside an inactive button.
  if (isPassed == 0) {
    SetButton(ButtonLook::Inactive);
    ShowAward();
  } else if (sysMission.received) {
    SetButton(ButtonLook::Inactive);
    ShowReceived();
  } else {
    SetButton(ButtonLook::Ready);
    ShowAward();
  }
}

void SysMissionItem::ReceiveAward() {
  MemeryManager& save = MemeryManager::Instance();
  const SysMission* saved = save.GetSysMission(smId);
  if (!saved || saved->missionStatus == 0 || saved->received) {
    eng::log::Warn("{}: side mission {} is not finished or already paid; no reward", Path(), smId);
    return;
  }
  // Gold excludes the item: CoinNum 50 with AwardId 3 pays 50 gold and no item. ShowAward makes
  // the same choice, so change both together or the row will promise something else.
  if (smConf.CoinNum >= 1) {
    auto& player = save.memeryData.player;
    if (!player) player.emplace();
    player->Gold.Add(smConf.CoinNum);
    EventService::Instance().GetEvent<UIGoldEvent>().Publish();
  } else if (smConf.AwardId >= 1) {
    GrantItem(smConf.AwardId, smConf.AwardNum, Path());
  }
  MissionService::MarkSideReceived(smId);
  sysMission = *MissionService::Side(smId);

  // The row is redrawn before the guide runs, since no member may be touched after it.
  SetButton(ButtonLook::Inactive);
  ShowReceived();
  // A copy: the guide may close the book and this row with it.
  if (std::function<void()> guide = guideAction) guide();
}

// "none" is caught here and gives no picture; passed on, it would become the fallback picture, as
// it does for an item's icon.
eng::PicturePath SysMissionItem::SearchSubImg() const {
  if (smConf.IconName.empty() || smConf.IconName == kNoIconName) return {};
  return PictureIn(kMissionPictures, smConf.IconName);
}

eng::PicturePath SysMissionItem::SearchItemIcon() const {
  const Item* item = ConfigManager::Instance()->tables().FindItem(smConf.AwardId);
  if (!item) {
    eng::log::Error("{}: the reward item {} of side mission {} has no record", Path(), smConf.AwardId, smId);
    return {};
  }
  return PictureIn(kItemPictures, item->Icon);
}

// The ending goes first, so the later tests see the bare name: "sword.png" becomes folder plus
// "sword", "none.png" the fallback, and ".png" an empty path.
eng::PicturePath SysMissionItem::PictureIn(const char* folder, std::string_view name) const {
  if (name.ends_with(kPictureFileKind)) name.remove_suffix(kPictureFileKind.size());
  if (name.empty()) return {};
  if (name == kNoIconName) return {kNoIconPicture};
  if (LeavesFolder(name)) {
    eng::log::Error("{}: the icon \"{}\" of side mission {} leaves {}; none is shown", Path(), name, smId, folder);
    return {};
  }
  return {std::string(folder) + std::string(name)};
}

void SysMissionItem::SetButton(ButtonLook look) {
  if (!awardBtn) return;
  const bool ready = look == ButtonLook::Ready;
  if (auto* button = awardBtn->GetComponent<eng::ui::Button>()) button->interactable = ready;
  if (auto* image = awardBtn->GetComponent<eng::ui::Image>()) image->color = ready ? kReadyTint : kInactiveTint;
}

void SysMissionItem::ShowAward() {
  const bool gold = smConf.CoinNum >= 1;
  const bool item = !gold && smConf.AwardId >= 1;
  if (awardText) {
    awardText->gameObject().SetActive(gold);
    if (gold) {
      awardText->SetText(std::to_string(smConf.CoinNum));
      // ShowReceived hides the coin on this same label, so a row filled again has to switch it
      // back on.
      ShowFirstChild(awardText->gameObject(), true);
    }
  }
  if (awardItemIcon) {
    awardItemIcon->gameObject().SetActive(item);
    if (item) ShowPicture(*awardItemIcon, SearchItemIcon());
  }
  if (item && awardItemText) awardItemText->SetText("X" + std::to_string(smConf.AwardNum));
}

// The gold label doubles as the "received" label, so it is switched on even when the reward was an
// item, and its coin is hidden.
void SysMissionItem::ShowReceived() {
  if (awardItemIcon) awardItemIcon->gameObject().SetActive(false);
  if (!awardText) return;
  awardText->gameObject().SetActive(true);
  if (auto text = kReceivedText.Current()) awardText->SetText(*text);
  ShowFirstChild(awardText->gameObject(), false);
}

}  // namespace game

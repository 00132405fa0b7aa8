// The mission book's pages, tabs, tutorial and closing.
#include "story/missions/mission_layer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/config_manager.h"
#include "services/lang_text.h"
#include "services/memery_manager.h"
#include "services/sound_manager.h"
#include "story/missions/pic_item.h"
#include "story/missions/sys_mission_item.h"
#include "ui/ui_controller.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

// Builds the mission book once at start, filling its three pages from the saved missions, the
// passed scenes and the picture table, then shows one page at a time. showGuideMission is read in
// OnStart, so it must be set before then; it also decides which tabs refuse a press. In the blink
// modes Blink flashes a row and then frees the back button. In the award mode the finger leads
// from the finished tab to a row's award button, whose guideAction ends in GuideExit. GoOnClick
// undoes what opening changed and destroys the book.
void PlayClick() {
  if (SoundManager* sound = SoundManager::Existing()) sound->PlayeUIAudioEffect(SoundManager::kClickClip);
}

void SetHeight(eng::GameObject& content, float height) {
  if (auto* rect = content.GetComponent<eng::ui::RectTransform>()) rect->SetSize(1, height);
}

void SetY(eng::GameObject& content, float y) {
  if (auto* rect = content.GetComponent<eng::ui::RectTransform>())
    rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
  else
    content.transform().SetLocalPosition(eng::Vec3(content.transform().localPosition().x, y,
                                                   content.transform().localPosition().z));
}

}  // namespace

// With nothing unpaid the result is the full height, so 5 rows give 1600. Rows 1 and 2 give 500
// and 750 by the fixed step of 250; from row 3 on it is 320 a row less half a row, so 3 gives 800
// and 4 gives 1120.
float FinishedContentY(int firstUnpaid, int rows) {
  constexpr float kNearTop = 250;
  constexpr int kLastNearTop = 2;
  constexpr float kHalfRow = MissionLayer::kRowHeight / 2;
  if (firstUnpaid == 0) return MissionLayer::kRowHeight * static_cast<float>(rows);
  if (firstUnpaid <= kLastNearTop) return kNearTop * static_cast<float>(firstUnpaid) + kNearTop;
  return MissionLayer::kRowHeight * static_cast<float>(firstUnpaid) - kHalfRow;
}

// The integer division counts full rows and one more row is always added: 0 to 6 cells give 140,
// and 7 to 13 give 280.
float PictureContentHeight(int cells) {
  return MissionLayer::kCellRowHeight * static_cast<float>(cells / MissionLayer::kCellsPerRow) +
         MissionLayer::kCellRowHeight;
}

void MissionLayer::Describe(eng::Type<MissionLayer>& type) {
  type.Implements<IHudWindow, IGuideMissionWindow>();
  type.Field("tipFinger", &MissionLayer::tipFinger)
      .Field("sysMissionItemPreb", &MissionLayer::sysMissionItemPreb)
      .Field("picItemPreb", &MissionLayer::picItemPreb)
      .Field("missionBtn", &MissionLayer::missionBtn)
      .Field("missionOverBtn", &MissionLayer::missionOverBtn)
      .Field("picBtn", &MissionLayer::picBtn)
      .Field("missionPanel", &MissionLayer::missionPanel)
      .Field("missionOverPanel", &MissionLayer::missionOverPanel)
      .Field("picPanel", &MissionLayer::picPanel)
      .Field("picDialogWindow", &MissionLayer::picDialogWindow)
      .Field("backBtn", &MissionLayer::backBtn)
      .Field("showGuideMission", &MissionLayer::showGuideMission)
      .Field("heldBackTip", &MissionLayer::heldBackTip)
      .Action("ClickMissionBtn", &MissionLayer::ClickMissionBtn)
      .Action("ClickMissionOverBtn", &MissionLayer::ClickMissionOverBtn)
      .Action("ClickPicBtn", &MissionLayer::ClickPicBtn)
      .Action("GoOnClick", &MissionLayer::GoOnClick)
      .Action("ShowGuideFinger", &MissionLayer::ShowGuideFinger)
      .Action("GuideExit", &MissionLayer::GuideExit);
}

void MissionLayer::OnStart() {
  if (UIController* hud = world().FindObjectOfType<UIController>()) {
    mainUi = &hud->gameObject();
    mainUi->SetActive(false);
  }
  // The pages are filled before the guide starts, because FillMissions sets the guidObj that Blink
  // flashes.
  FillMissions();
  FillFinished();
  FillPictures();
  SelectTab(Tab::Missions);
  if (showGuideMission == kBlinkFirst || showGuideMission == kBlinkOther) {
    StartRoutine(Blink());
    EnableBack(false);
  } else if (showGuideMission == kGuideAward) {
    EnableBack(false);
    if (tipFinger && missionOverBtn) {
      tipFinger->transform().SetParent(&missionOverBtn->transform(), false);
      tipFinger->transform().SetLocalPosition(eng::Vec3(0));
      tipFinger->SetActive(true);
    }
  }
}

// The content is the panel's first child, so the order of children in the prefab matters. A null
// result makes the caller leave its page as it is.
eng::GameObject* MissionLayer::ContentOf(const eng::Ref<eng::GameObject>& panel) {
  if (!panel || panel->children().empty()) return nullptr;
  return panel->children().front().get();
}

SysMissionItem* MissionLayer::MakeRow(eng::GameObject& content, int missionId, int isPassed) {
  eng::GameObject* o = world().Service<eng::Templates>().Instantiate(sysMissionItemPreb.path, &content);
  auto* row = o ? o->GetComponent<SysMissionItem>() : nullptr;
  if (!row) {
    eng::log::Error("{}: the mission row template \"{}\" has no SysMissionItem", Path(), sysMissionItemPreb.path);
    return nullptr;
  }
  row->InitMission(missionId, isPassed);
  return row;
}

void MissionLayer::FillMissions() {
  eng::GameObject* content = ContentOf(missionPanel);
  const auto& missions = MemeryManager::Instance().memeryData.sysMissionDic;
  if (!content) return;
  int rows = 0;
  if (missions)
    for (const auto& [key, mission] : *missions) {
      if (mission.missionStatus != 0) continue;
      SysMissionItem* row = MakeRow(*content, mission.missionId, 0);
      // A row that could not be made is not counted, so the content height matches the rows really
      // there.
      if (!row) continue;
      ++rows;
      // When several guided missions are under way, the last one met in the loop becomes guidObj.
      if (std::ranges::find(kGuidedMissions, mission.missionId) != std::end(kGuidedMissions))
        guidObj = &row->gameObject();
    }
  SetHeight(*content, kRowHeight * static_cast<float>(rows));
}

void MissionLayer::FillFinished() {
  eng::GameObject* content = ContentOf(missionOverPanel);
  const auto& missions = MemeryManager::Instance().memeryData.sysMissionDic;
  if (!content) return;
  int rows = 0;
  int firstUnpaid = 0;
  if (missions)
    for (const auto& [key, mission] : *missions) {
      // Status 0 belongs to FillMissions and a negative status appears on neither page.
      if (mission.missionStatus <= 0) continue;
      if (!MakeRow(*content, mission.missionId, 1)) continue;
      ++rows;
      // Taken after the increment, the number is 1-based and 0 can mean none. If the second of
      // three rows is the first not received, it becomes 2 and the content is placed at 750.
      if (firstUnpaid == 0 && !mission.received) firstUnpaid = rows;
    }
  SetHeight(*content, kRowHeight * static_cast<float>(rows));
  SetY(*content, FinishedContentY(firstUnpaid, rows));
  eng::log::Info("index = {}", firstUnpaid);
}

void MissionLayer::FillPictures() {
  eng::GameObject* content = ContentOf(picPanel);
  if (!content) return;
  const auto& table = ConfigManager::Instance()->tables().picItems;
  int cells = 0;
  // The scenes form the outer loop, so cells are grouped in the order scenes were passed, and by
  // table order within a scene. Names are compared without regard to case.
  for (const std::string& scene : MemeryManager::Instance().memeryData.passedSence)
    for (const PicItemConf& conf : table) {
      if (eng::ToLower(conf.Sence_name) != eng::ToLower(scene)) continue;
      eng::GameObject* o = world().Service<eng::Templates>().Instantiate(picItemPreb.path, content);
      auto* cell = o ? o->GetComponent<PicItem>() : nullptr;
      if (!cell) {
        eng::log::Error("{}: the picture cell template \"{}\" has no PicItem", Path(), picItemPreb.path);
        continue;
      }
      o->transform().SetLocalScale(1);
      cell->InitItem(conf);
      ++cells;
    }
  SetHeight(*content, PictureContentHeight(cells));
}

void MissionLayer::SelectTab(Tab tab) {
  const struct {
    Tab tab;
    eng::Ref<eng::ui::Button>& button;
    eng::Ref<eng::GameObject>& page;
  } tabs[] = {{Tab::Missions, missionBtn, missionPanel},
              {Tab::Finished, missionOverBtn, missionOverPanel},
              {Tab::Pictures, picBtn, picPanel}};
  for (const auto& t : tabs) {
    // The chosen tab's own button is switched off, so it cannot be pressed again while its page is
    // open.
    if (t.button) t.button->interactable = t.tab != tab;
    if (t.page) t.page->SetActive(t.tab == tab);
  }
}

void MissionLayer::ClickMissionBtn() {
  // The award guide holds back this tab and the pictures, the first blink guide holds back the
  // finished tab and the pictures, and kBlinkOther holds back none.
  if (showGuideMission == kGuideAward) return SayHeldBack();
  SelectTab(Tab::Missions);
  PlayClick();
}

void MissionLayer::ClickMissionOverBtn() {
  if (showGuideMission == kBlinkFirst) return SayHeldBack();
  SelectTab(Tab::Finished);
  PlayClick();
  if (showGuideMission != kGuideAward) return;
  // The content is sought here by the name "continer", spelled just so, while the fill methods
  // take the first child. Renaming it would leave the page filled but stop this guide step.
  eng::GameObject* content = missionOverPanel ? missionOverPanel->FindChild("continer") : nullptr;
  if (!content) return;
  for (const auto& child : content->children()) {
    auto* row = child->GetComponent<SysMissionItem>();
    if (!row || row->smId != kGuidedAwardMission) continue;
    eng::Ref<MissionLayer> self(this);
    row->guideAction = [self] {
      if (self) self->GuideExit();
    };
    if (tipFinger && row->awardBtn) {
      tipFinger->transform().SetParent(&row->awardBtn->transform(), false);
      tipFinger->transform().SetPosition(eng::Vec2(row->awardBtn->transform().position()));
    }
    break;
  }
}

void MissionLayer::ClickPicBtn() {
  if (showGuideMission == kBlinkFirst || showGuideMission == kGuideAward) return SayHeldBack();
  SelectTab(Tab::Pictures);
  PlayClick();
}

void MissionLayer::SayHeldBack() {
  static const LangText kFinishGuideFirst{"先完成眼前的教学。", "Finish the tutorial step first.", "先完成眼前的教學。"};
  if (!heldBackTip) return;
  if (!heldBackTip->children().empty())
    if (auto* words = heldBackTip->children().front()->GetComponent<eng::ui::Text>())
      words->SetText(kFinishGuideFirst.Current().value_or(kFinishGuideFirst.cn));
  heldBackTip->SetActive(true);
  // The earlier timer is stopped first. Otherwise a second press after 1.5 seconds would see its
  // line hidden half a second later instead of after the full 2.
  heldBackHide_.Stop();
  heldBackHide_ = StartRoutine(HideHeldBackLater());
}

eng::Routine MissionLayer::HideHeldBackLater() {
  co_await eng::RealSeconds(kHeldBackSeconds);
  if (heldBackTip) heldBackTip->SetActive(false);
}

void MissionLayer::ClickPiCItem(const PicItemConf& picItemConf, const eng::PicturePath& imgSp) {
  if (!picDialogWindow) return;
  picDialogWindow->SetActive(true);
  if (auto* window = picDialogWindow->GetComponent<PicDialogWindow>()) window->LoadData(picItemConf, imgSp);
}

eng::Routine MissionLayer::Blink() {
  for (;;) {
    // The count drops before each wait. From 10, the values 9 to 1 show the row when odd and hide
    // it when even, and 0 ends the routine after ten waits, about 3 seconds. A missing row changes
    // nothing in the timing, so the back button is still freed.
    --guideCount;
    co_await eng::RealSeconds(kBlinkSeconds);
    if (guideCount > 0) {
      if (guidObj) guidObj->SetActive(guideCount % 2 == 1);
      continue;
    }
    if (guidObj) guidObj->SetActive(true);
    ShowGuideFinger();
    EnableBack(true);
    co_return;
  }
}

void MissionLayer::EnableBack(bool enabled) {
  if (!backBtn) return;
  if (auto* button = backBtn->GetComponent<eng::ui::Button>()) button->interactable = enabled;
}

void MissionLayer::ShowGuideFinger() {
  if (!tipFinger || !backBtn) return;
  tipFinger->SetActive(true);
  tipFinger->transform().SetParent(backBtn->transform().parent(), true);
  const eng::Vec3 back = backBtn->transform().position();
  // The position is set after the change of parent and in world terms, keeping the finger's own z.
  // A back button at (100, 50) puts the finger at (120, 40).
  tipFinger->transform().SetPosition(
      eng::Vec3(back.x + kFingerBesideBack.x, back.y + kFingerBesideBack.y, tipFinger->transform().position().z));
}

void MissionLayer::GuideExit() {
  EnableBack(true);
  if (!tipFinger || !backBtn) return;
  // The finger may still hang on a row's award button. Moving it under the book frees it from that
  // row and its page before it is placed on the back button.
  tipFinger->transform().SetParent(&transform(), true);
  tipFinger->transform().SetPosition(eng::Vec2(backBtn->transform().position()));
  tipFinger->SetActive(true);
  world().scheduler()
      .Scale(*tipFinger, tipFinger->transform().localScale() * kFingerPulse, kFingerPulseSeconds)
      .SetLoops(-1, eng::LoopType::PingPong)
      .SetUnscaled();
}

void MissionLayer::GoOnClick() {
  world().SetTimeScale(1);
  // The callback is copied before the call, so it may replace or clear callAction without
  // destroying the function that is running.
  if (std::function<void()> close = callAction) close();
  if (mainUi) mainUi->SetActive(true);
  world().Destroy(&gameObject());
  PlayClick();
}

}  // namespace game

// The level list's entry and the small two-button layer.
#include "ui/choose_sence_item.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/lang_text.h"
#include "services/sence_manager.h"
#include "ui/menu_common.h"

namespace game {

// InitData fills an entry from its record; OnClicked clears the story flag, then calls
// LoadMemeryData, while the move to the level sits in LoadNetOverCall. The small layer's two
// buttons do the same thing: click, then destroy the layer.
void ChooseSenceItem::Describe(eng::Type<ChooseSenceItem>& type) {
  type.Base<BaseNet>()
      .Field("content", &ChooseSenceItem::content)
      .Field("senceName", &ChooseSenceItem::senceName)
      .Action("OnClicked", &ChooseSenceItem::OnClicked);
}

void ChooseSenceItem::InitData(const SenceItem& item) {
  senceItem = item;
  // The scene is the record's whatever the language, so a click never leads nowhere.
  senceName = item.senceName;
  // With no text for the current language, the label keeps what it had.
  if (auto name = LangText{item.cnDesc, item.enDesc, item.twDesc}.Current(); name && content) content->SetText(*name);
}

void ChooseSenceItem::OnStart() { transform().SetLocalScale(eng::Vec3(1, 1, 1)); }

void ChooseSenceItem::OnClicked() {
  // Tested before isStory changes, so a click dropped during a scene effect leaves the story flag
  // alone.
  if (SceneEffectRunning(world())) return;
  if (GameManager* manager = GameManager::Instance()) manager->isStory = false;  // replay: exits lead to the menu
  PlayMenuClick();
  LoadMemeryData();
}

void ChooseSenceItem::LoadNetOverCall() {
  // Lower-casing serves the comparison only: "Level_4" matches and gets the marker, yet travels on
  // in its own spelling.
  GoTo(world(), {senceName, eng::ToLower(senceName) == kFourthLevel ? kEntryMarker : ""});
}

void GameFileLayer::Describe(eng::Type<GameFileLayer>& type) {
  type.Action("ClickNext", &GameFileLayer::ClickNext).Action("ClickBack", &GameFileLayer::ClickBack);
}

void GameFileLayer::ClickNext() {
  PlayMenuClick();
  world().Destroy(&gameObject());
}

void GameFileLayer::ClickBack() {
  PlayMenuClick();
  world().Destroy(&gameObject());
}

}  // namespace game

#include "rooms/triggers/level2_tips.h"

#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/physics/collider2d.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "story/game_dialog.h"
#include "story/story_language.h"

namespace game {
namespace {

constexpr const char* kPlayerTag = "player";

/// Opens `text` with no end step; the box refuses it while another dialogue shows.
bool Say(const TextAsset& text) {
  GameDialog* box = GameDialog::share();
  return box && box->CreateDialogue(text, nullptr);
}

}  // namespace

void TiggerTip::Describe(eng::Type<TiggerTip>& type) {
  type.Implements<IMissionTipTrigger>();
  type.Field("isLeft", &TiggerTip::isLeft)
      .Field("tiggerTipText", &TiggerTip::tiggerTipText)
      .Field("tiggerTipText3", &TiggerTip::tiggerTipText3)
      .Field("isShowWord", &TiggerTip::isShowWord)
      .Action("ShowStory", &TiggerTip::ShowStory);
}

void TiggerTip::OnTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() != kPlayerTag || isShowWord) return;
  // Marked even when there is nothing to say, until the player leaves.
  isShowWord = true;
  ShowStory();
}

void TiggerTip::OnTriggerExit(eng::Collider& other) {
  if (other.gameObject().tag() == kPlayerTag) isShowWord = false;
}

void TiggerTip::ShowStory() {
  const MainMission& mission = MemeryManager::Instance().GetCurMainMission();
  if (mission.missionId == 2 && mission.missionStatus == 0) {
    Say(LoadSceneStory(kMission2Tip, tiggerTipText));
    return;
  }
  if (isLeft && mission.missionId == 3 && mission.missionStatus == 1) Say(LoadSceneStory(kMission3Tip, tiggerTipText3));
}

void WallTip::Describe(eng::Type<WallTip>& type) {
  type.Field("_textAsset", &WallTip::_textAsset).Field("isShowText", &WallTip::isShowText);
}

void WallTip::OnTriggerEnter(eng::Collider& other) {
  if (eng::ToLower(other.gameObject().tag()) != kPlayerTag || isShowText) return;
  isShowText = true;
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
  // The box resumes the game when it closes; refused, the dialogue showing resumes it at its end.
  Say(LoadSceneStory(kWallTip, _textAsset));
}

void WallTip::OnTriggerExit(eng::Collider& other) {
  if (eng::ToLower(other.gameObject().tag()) == kPlayerTag) isShowText = false;
}

}  // namespace game

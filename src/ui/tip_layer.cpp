// The item-collected pop-up's opening, text and closing.
#include "ui/tip_layer.h"

#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "services/lang_text.h"
#include "services/sound_manager.h"

namespace game {
namespace {
const LangText kHeading{"获得物品", "COLLECT", "獲得物品"};
constexpr const char* kNameOpen = "\n<color=#00ffffff><b> ";
constexpr const char* kNameClose = "</b></color>";
}  // namespace

void TipLayer::Describe(eng::Type<TipLayer>& type) {
  type.Implements<IShownTexts>();
  type.Field("tipText", &TipLayer::tipText)
      .Field("window", &TipLayer::window).Action("CloseLayer", &TipLayer::CloseLayer).Action("InitText", &TipLayer::InitText);
}

void TipLayer::OnStart() {
  eng::GameObject& grows = window ? *window : gameObject();
  grows.transform().SetLocalScale(0);
  eng::Ref<TipLayer> self(this);
  world().scheduler().Scale(grows, 1, kOpenSeconds).SetEase(eng::Ease::InOutElastic).OnComplete([self] {
    // Closed while growing: the close has let time run again and must not be undone.
    if (self && !self->closed_) self->world().SetTimeScale(0);
  });
}

std::vector<IShownTexts::Shown> TipLayer::ShownTexts() const {
  // A crate's award: an item, gold and diamonds (the lines the props write).
  const LangText award{"急救包 X 1\n金币 X 100\n钻石 X 10", "Medicine X 1\nGold X 100\nDIAMOND X 10",
                       "急救包 X 1\n金幣 X 100\n鑽石 X 10"};
  auto shown = [&](const std::string& heading, const std::string& words) { return heading + kNameOpen + words + kNameClose; };
  return {{tipText, {shown(kHeading.cn, award.cn), shown(kHeading.en, award.en), shown(kHeading.tw, award.tw)}}};
}

void TipLayer::InitText(const std::string& word) {
  auto heading = kHeading.Current();
  if (heading && tipText) tipText->SetText(*heading + kNameOpen + word + kNameClose);
}

void TipLayer::CloseLayer() {
  closed_ = true;
  world().SetTimeScale(1);
  if (callAction) callAction();
  world().Destroy(&gameObject());
  if (SoundManager* sound = SoundManager::Existing()) sound->PlayeUIAudioEffect(SoundManager::kClickClip);
}

}  // namespace game

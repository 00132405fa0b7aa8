// The no-network pop-up's opening, text and closing.
#include "services/no_net_layer.h"

#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace game {

const LangText NoNetLayer::kUnavailableText{"当前网络不可用", "Network is unavailable", "當前網絡不可用"};
const LangText NoNetLayer::kTimeoutText{"请求超时", "Network Timeout", "請求超時"};

void NoNetLayer::Describe(eng::Type<NoNetLayer>& type) {
  type.Field("goOnBtn", &NoNetLayer::goOnBtn)
      .Field("tipWord", &NoNetLayer::tipWord)
      .Action("CloseLayer", &NoNetLayer::CloseLayer)
      .Action("Init", &NoNetLayer::Init);
}

NoNetLayer* NoNetLayer::Show(eng::World& world, std::function<void()> callback, const std::string& tipword,
                             const char* layerTemplate) {
  eng::GameObject* layer = world.Service<eng::Templates>().Instantiate(layerTemplate);
  if (!layer) return nullptr;
  auto* popup = layer->GetComponent<NoNetLayer>();
  // The copy already exists in the world at this point, so it is destroyed before giving up.
  if (!popup) {
    eng::log::Error("{}: the no-network pop-up has no NoNetLayer", layer->Path());
    world.Destroy(layer);
    return nullptr;
  }
  popup->Init(tipword);
  popup->callAction = std::move(callback);
  return popup;
}

void NoNetLayer::OnStart() {
  transform().SetLocalScale(0);
  eng::Ref<NoNetLayer> self(this);
  // The growth runs in game seconds, so time may stop only once it has completed; stopping it
  // earlier would hold the pop-up at scale 0. If the button was pressed during the growth, isClose
  // keeps this from stopping time again after CloseLayer restarted it.
  world().scheduler().Scale(gameObject(), 1, kOpenSeconds).SetEase(eng::Ease::InOutElastic).OnComplete([self] {
    if (self && !self->isClose) self->world().SetTimeScale(0);
  });
}

void NoNetLayer::Init(const std::string& tipWord_) {
  if (tipWord) tipWord->SetText(tipWord_);
}

void NoNetLayer::CloseLayer() {
  // A second press before the object is gone would otherwise run the retry twice.
  if (isClose) return;
  isClose = true;
  // Time runs again before the callback, since a repeated request counts its time-out in game
  // time. The scale becomes 1 whatever it was before the pop-up opened.
  world().SetTimeScale(1);
  if (callAction) callAction();
  world().Destroy(&gameObject());
}

}  // namespace game

// The floating tip's rise.
#include "ui/tip_canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace game {

// Shows a short floating message that rises by moveDis, rests and then destroys itself. ShowTip
// does it all in one call; the position argument is ignored, so the tip starts where its object
// stands.
void TipCanvas::Describe(eng::Type<TipCanvas>& type) {
  type.Field("tipWord", &TipCanvas::tipWord).Field("coinImg", &TipCanvas::coinImg);
}

void TipCanvas::ShowTip(eng::Vec3, const std::string& words, eng::Color color, int fontSize, float showTime,
                        bool isShowCoin, float moveDis) {
  if (tipWord) {
    tipWord->SetText(words);
    tipWord->color = color;
    tipWord->fontSize = fontSize;
  }
  if (coinImg) coinImg->SetActive(isShowCoin);
  // Showing a tip also sets game time running at normal speed.
  world().SetTimeScale(1);
  eng::log::Info("Time.timeScale = {}", world().timeScale());
  // The rest is taken out of showTime only when showTime is longer, so the rise never gets a zero
  // or negative length from the subtraction.
  const double rise = showTime > kRestOfShowSeconds ? showTime - kRestOfShowSeconds : showTime;
  const float top = transform().localPosition().y + moveDis;
  eng::Ref<eng::GameObject> self(&gameObject());
  world().scheduler().LocalMoveY(gameObject(), top, rise).SetEase(eng::Ease::InOutQuint).OnComplete([self] {
    if (self) self->world().Destroy(self.get(), kRestSeconds);
  });
}

}  // namespace game

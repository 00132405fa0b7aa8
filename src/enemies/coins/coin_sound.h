// The pooled sound of a coin falling out of a body ("金币掉落"): it plays once, under the sound
// switch, and goes back to the pool when its clip's length has passed, heard or not.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class AudioSource;
}

namespace game {

class CoinSound final : public eng::Component {
 public:
  static void Describe(eng::Type<CoinSound>& type);

  void PlaySound();
  void Recycle();

  eng::Ref<eng::AudioSource> source;
};

}  // namespace game

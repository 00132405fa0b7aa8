// The scene's one holder of slot objects; nothing reads it yet.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "services/singleton.h"

#include <vector>

namespace game {

class SelectedItemContainer final : public Singleton<SelectedItemContainer> {
 public:
  static void Describe(eng::Type<SelectedItemContainer>& type) {
    type.Base<GamePause>().Field("Items", &SelectedItemContainer::Items);
  }
  std::vector<eng::Ref<eng::GameObject>> Items;
};

}  // namespace game

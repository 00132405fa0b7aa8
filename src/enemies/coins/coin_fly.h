// A picked-up coin on its way to the HUD's gold counter: it moves straight at it 7 units a frame
// (also at time scale 0 and during a game pause) and adds its 5 gold on arrival. The gold
// armours make these directly.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

#include <string>

namespace eng {
class GameObject;
}

namespace game {

class CoinFly final : public eng::Component {
 public:
  static constexpr float kStepPerFrame = 7;   ///< Units a frame, whatever the time scale.
  static constexpr float kArriveDistance = 10;  ///< Units from the gold text that count as there.

  static void Describe(eng::Type<CoinFly>& type);

  /// Adds the coin's gold, tells the HUD, and destroys the flying coin (it is not pooled back).
  void AddCoin();

  /// The HUD's root object and its gold text under it: where the coin flies. Without them in
  /// the scene the coin pays at once.
  std::string hudRoot = "MainUI";
  std::string goldText = "money/gold";

 protected:
  void OnUpdate() override;

 private:
  eng::GameObject* FindGoldText();

  eng::Ref<eng::GameObject> uc;    ///< The HUD, found on first need.
  eng::Ref<eng::GameObject> gold;  ///< Its gold text.
  bool paid_ = false;  ///< Paid and waiting for the frame's end to go.
};

}  // namespace game

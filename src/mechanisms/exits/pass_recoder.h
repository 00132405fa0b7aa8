// The perfect pass: a counter of the player's hurts in a level, and the award layer that the
// level exit shows when the level was left unhurt (ammunition for two guns).
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"

#include <functional>

namespace game {

/// Placed in a level scene; a scene without one never counts as perfectly passed.
class PassRecoder final : public eng::Component {
 public:
  static void Describe(eng::Type<PassRecoder>& type);

  /// One hurt that did not kill.
  void RecordBeHurtNum() { ++beHurtNum; }

  int beHurtNum = 0;

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

/// The award layer of "prefabs/mechanisms/PassTip".
class PassTip final : public eng::Component {
 public:
  enum class AwardType { Gold = 0, Ammunition = 1 };
  static constexpr int kAwardRounds = 200;  ///< Rounds of each ammunition item granted.
  /// The guns whose ammunition is granted, in this order.
  static constexpr int kAwardGuns[] = {22, 23};
  static constexpr const char* kClickSound = "AnNiuYinXiao";

  static void Describe(eng::Type<PassTip>& type);

  /// Ammunition award; `close` runs when the player closes the layer.
  void Init(std::function<void()> close);
  /// Bound to the close button: the award, the callback, the layer gone, the click.
  void CloseLayer();
  void ReceiveAward();

  eng::Ref<eng::ui::Text> title;
  eng::Ref<eng::GameObject> gold, bullet;
  std::function<void()> callAction;
  AwardType awardType = AwardType::Ammunition;

 protected:
  void OnStart() override;
};

}  // namespace game

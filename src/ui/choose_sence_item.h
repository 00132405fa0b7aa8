// One entry of the start menu's level list: a passed level's name in the player's language;
// a click replays that level outside the story.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"
#include "services/base_net.h"
#include "services/records/config_records.h"

#include <string>

namespace game {

class ChooseSenceItem final : public BaseNet {
 public:
  /// A replay of the church starts at its entry, never at a boss save it remembers (which lights
  /// it for the fight). Compared in lower case.
  static constexpr const char* kFourthLevel = "level_4";

  static void Describe(eng::Type<ChooseSenceItem>& type);

  void InitData(const SenceItem& item);
  void OnClicked();

  eng::Ref<eng::ui::Text> content;
  std::string senceName;
  SenceItem senceItem;

 protected:
  void OnStart() override;
  void LoadNetOverCall() override;
};

/// A small two-button layer: either button plays the click and closes it.
class GameFileLayer final : public eng::Component {
 public:
  static void Describe(eng::Type<GameFileLayer>& type);
  void ClickNext();
  void ClickBack();
};

}  // namespace game

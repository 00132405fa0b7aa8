// The no-network pop-up of "prefabs/NoNetLayer": a tip and a retry button; it stops game time
// while open and runs its retry callback when closed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/lang_text.h"

#include <functional>
#include <string>

namespace game {

class NoNetLayer final : public eng::Component {
 public:
  static constexpr const char* kTemplate = "prefabs/NoNetLayer";
  /// The same pop-up with an OK button, for a notice such as a scene that could not be loaded.
  static constexpr const char* kNoticeTemplate = "prefabs/ui/noticeLayer";
  static constexpr double kOpenSeconds = 0.1;  ///< Game seconds of the pop-up's growth.
  /// The tips, in the player's language; any other language shows an empty text.
  static const LangText kUnavailableText;
  static const LangText kTimeoutText;

  static void Describe(eng::Type<NoNetLayer>& type);

  /// A copy of the template (the no-network one unless told) with `tipword` and `callback`
  /// (ShowNoNetLayer); null, with an error logged, when the template is missing or lacks this
  /// component.
  static NoNetLayer* Show(eng::World& world, std::function<void()> callback, const std::string& tipword,
                          const char* layerTemplate = kTemplate);

  void Init(const std::string& tipWord);
  /// The retry button's action: once only, time runs again, the callback runs, the pop-up goes.
  void CloseLayer();

  eng::Ref<eng::ui::Button> goOnBtn;
  eng::Ref<eng::ui::Text> tipWord;
  std::function<void()> callAction;  ///< May be empty.
  bool isClose = false;

 protected:
  void OnStart() override;
};

}  // namespace game

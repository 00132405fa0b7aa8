// The backpack's message box: a title, a content text, one button that raises an event, and an
// object its user may attach.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class DialogWindow final : public eng::Component {
 public:
  using delegateOnButtonClicked = std::function<void()>;

  static void Describe(eng::Type<DialogWindow>& type);

  /// Adds a handler; handlers run in the order they were added. The id removes it again.
  int AddOnButtonClicked(delegateOnButtonClicked handler);
  void RemoveOnButtonClicked(int id);
  void SetData(eng::GameObject* data) { ItemObj = eng::Ref<eng::GameObject>(data); }
  eng::GameObject* GetData() const { return ItemObj.get(); }
  void LoadData(const std::string& title, const std::string& content);
  void ChangeButtonText(const std::string& text);
  /// The button; raises OnButtonClicked.
  void OnButton_Click(eng::GameObject* unused);

  eng::Ref<eng::ui::Text> Title;
  eng::Ref<eng::ui::Text> Content;
  eng::Ref<eng::ui::Button> Button;

 private:
  eng::Ref<eng::GameObject> ItemObj;
  std::vector<std::pair<int, delegateOnButtonClicked>> handlers_;
  int nextHandler_ = 0;
};

}  // namespace game

// The message box and its event.
#include "shop/backpack/dialog_window.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace game {

// Shows a title and a content text and passes each press of the button to the handlers registered
// at that moment. AddOnButtonClicked hands out the id that RemoveOnButtonClicked needs. With
// handlers present the box does not hide itself, so closing it is up to them.
void DialogWindow::Describe(eng::Type<DialogWindow>& type) {
  type.Field("Title", &DialogWindow::Title)
      .Field("Content", &DialogWindow::Content)
      .Field("Button", &DialogWindow::Button)
      .Action("OnButton_Click", &DialogWindow::OnButton_Click);
}

int DialogWindow::AddOnButtonClicked(delegateOnButtonClicked handler) {
  // Ids start at 1 and are not reused after a removal.
  handlers_.emplace_back(++nextHandler_, std::move(handler));
  return nextHandler_;
}

void DialogWindow::RemoveOnButtonClicked(int id) {
  std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void DialogWindow::LoadData(const std::string& title, const std::string& content) {
  if (Title) Title->SetText(title);
  if (Content) Content->SetText(content);
}

void DialogWindow::ChangeButtonText(const std::string& text) {
  if (!Button || Button->gameObject().children().empty()) return;
  if (auto* caption = Button->gameObject().children().front()->GetComponent<eng::ui::Text>()) caption->SetText(text);
}

void DialogWindow::OnButton_Click(eng::GameObject*) {
  // A box nobody listens to would stay open for good.
  if (handlers_.empty()) {
    eng::log::Warn("{}: message box pressed with nobody listening; it closes", Path());
    gameObject().SetActive(false);
    return;
  }
  // Handlers may add or remove handlers while the loop runs; one removed during a press still runs
  // in that press.
  const auto snapshot = handlers_;
  for (const auto& [id, handler] : snapshot) handler();
}

}  // namespace game

// The story dialogue box.
#include "story/game_dialog.h"

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "services/game_manager.h"
#include "services/sound_manager.h"
#include "story/head_icons.h"
#include "story/story_text.h"

#include <algorithm>
#include <set>

namespace game {
namespace {

/// Where the world keeps its dialogue box, so `share` empties with the world.
class DialogSlot final : public eng::WorldService {
 public:
  explicit DialogSlot(eng::World&) {}
  eng::Ref<GameDialog> box;
};

constexpr const char* kPictureKinds[] = {".svg", ".png"};
constexpr int kFirstTouch = 0;
constexpr int kPrimaryButton = 0;
const eng::Vec3 kMirrored{-1, 1, 1};
const eng::Vec3 kUnmirrored{1, 1, 1};

}  // namespace

void GameDialog::Describe(eng::Type<GameDialog>& type) {
  type.Required("dialogueBg", &GameDialog::dialogueBg)
      .Required("_textName", &GameDialog::_textName)
      .Required("_textContent", &GameDialog::_textContent)
      .Field("imgPlayer", &GameDialog::imgPlayer)
      .Field("TypeingSpeed", &GameDialog::TypeingSpeed)
      .Action("HideDialog", &GameDialog::HideDialog)
      .Action("RemuseListem", &GameDialog::RemuseListem);
}

GameDialog* GameDialog::share() {
  eng::World* world = eng::World::Current();
  auto* slot = world ? world->FindService<DialogSlot>() : nullptr;
  return slot ? slot->box.get() : nullptr;
}

void GameDialog::OnCreate() {
  LoadIconSprites();
  world().Service<DialogSlot>().box = this;
  // Hidden from the start: a scene's first frame (drawn, or its presses read) must not find an
  // open box before any dialogue has asked for it.
  if (eng::GameObject* box = Box()) {
    // Placed first, as the layout would place it: the first slide-in starts from below the screen.
    if (auto* rect = box->GetComponent<eng::ui::RectTransform>()) rect->Apply();
    box->SetActive(false);
  }
}

void GameDialog::LoadIconSprites() {
  // Sorted by path, the order the resource index gives; a picture drawn in two formats counts once.
  std::set<std::string> seen;
  std::vector<std::string> paths;
  for (const char* kind : kPictureKinds)
    for (std::string& path : eng::Resources::List(kHeadIconFolder, kind))
      if (seen.insert(path).second) paths.push_back(std::move(path));
  std::sort(paths.begin(), paths.end());
  iconSprites_.clear();
  for (const std::string& path : paths) {
    const size_t slash = path.rfind('/');
    iconSprites_.push_back({StoryLower(path.substr(slash == std::string::npos ? 0 : slash + 1)), path});
  }
}

void GameDialog::OnStart() { MainUi(); }

eng::GameObject* GameDialog::Box() const { return dialogueBg ? &dialogueBg->gameObject() : nullptr; }

eng::GameObject* GameDialog::MainUi() {
  if (!mainUi) mainUi = world().Find(kHudRootName);
  return mainUi.get();
}

void GameDialog::PauseTheGame() {
  if (GameManager* manager = GameManager::Instance())
    manager->PauseGame();
  else
    eng::log::Warn("{}: no game manager to pause the game", Path());
}

void GameDialog::ResumeTheGame() {
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
}

bool GameDialog::CreateDialogue(const TextAsset& ta, Callback dod) {
  if (state_ != State::Idle) {
    eng::log::Warn("{}: '{}' asked for while a dialogue runs: ignored, its callback dropped", Path(), ta.name);
    return false;
  }
  eng::GameObject* box = Box();
  if (!box || !_textName || !_textContent) {
    // Nothing to show it in: the story goes on rather than stopping here.
    eng::log::Error("{}: the dialogue box is incomplete; '{}' is skipped", Path(), ta.name);
    if (dod) dod();
    return false;
  }
  state_ = State::SlidingIn;
  PauseTheGame();
  dialogOver = std::move(dod);
  diaContents_ = ParseStoryText(ta.text);
  // Made after the pause, so it runs during it.
  eng::Ref<GameDialog> self(this);
  slide_ = world()
               .scheduler()
               .LocalMoveY(*box, kShownY, kSlideSeconds)
               .SetEase(eng::Ease::Linear)
               .OnComplete([self] {
                 if (self) self->RemuseListem();
               });
  index_ = 0;
  box->SetActive(true);
  ShowLine(0);
  if (eng::GameObject* hud = MainUi()) hud->SetActive(false);
  return true;
}

void GameDialog::ShowLine(int line) {
  const StoryLine l = ReadStoryLine(diaContents_[static_cast<size_t>(line)]);
  _textName->SetText(DialogName(l.speakerPart));
  ShowHeadImg(l.speakerPart);
  ShowText(l.textPart);
  index_ = line + 1;
  PlaySoundEffect(kPageSound);
}

void GameDialog::ShowHeadImg(std::string_view imageName) {
  if (!imgPlayer) return;
  const HeadIcon icon = MatchHeadIcon(imageName);
  // A blank speaker, a faceless one, or one without "[" or any key shows no portrait (an empty
  // key would match every picture).
  if (icon.kind == HeadIconKind::Blank || icon.kind == HeadIconKind::NoIcon || icon.key().empty()) {
    imgPlayer->SetEnabled(false);
    return;
  }
  eng::Transform& t = imgPlayer->transform();
  if (icon.mirroring == IconMirroring::Mirrored) t.SetLocalScale(kMirrored);
  if (icon.mirroring == IconMirroring::Unmirrored) t.SetLocalScale(kUnmirrored);
  auto picture = ChooseImgIconUS(icon.key());
  imgPlayer->SetPicture(picture);
  imgPlayer->SetEnabled(picture != nullptr);
  const std::string sound = DogSound(NameForm(imageName));
  if (!sound.empty()) PlaySoundEffect(sound);
}

std::shared_ptr<const eng::Picture> GameDialog::ChooseImgIconUS(std::string_view imageName) const {
  const std::string key = StoryLower(imageName);
  for (const IconSprite& icon : iconSprites_)
    if (icon.name.compare(0, key.size(), key) == 0) return eng::Pictures::Find(icon.path);
  return nullptr;
}

void GameDialog::ShowText(const std::string& words) {
  _textContent->SetText("");
  typing_.Stop();
  typing_ = StartRoutine(StartTyping(words), "StartTyping");
}

eng::Routine GameDialog::StartTyping(std::string words) {
  isTyping_ = true;
  const std::vector<std::string> alternatives = SplitAlternatives(words);
  _tempWord = alternatives[static_cast<size_t>(
      ChooseAlternative(world().random(), static_cast<int>(alternatives.size())))];
  const std::vector<std::string> steps = TypingSteps(_tempWord);
  std::string shown;
  for (size_t i = 0; i < steps.size(); ++i) {
    shown += steps[i];
    if (_textContent) _textContent->SetText(shown);
    if (i + 1 < steps.size()) co_await eng::Seconds(TypeingSpeed);
  }
  isTyping_ = false;
}

void GameDialog::OnUpdate() {
  if (state_ != State::Open || !AdvancePressed()) return;
  Advance();
}

bool GameDialog::AdvancePressed() const {
  const eng::Input& input = world().input();
  const auto& touches = input.touches();
  const bool tapped = touches.size() > kFirstTouch && touches[kFirstTouch].phase == eng::TouchPhase::Began;
  return tapped || input.GetMouseButtonDown(kPrimaryButton) || input.GetKeyDown(eng::Key::Space);
}

void GameDialog::Advance() {
  if (isTyping_) {
    typing_.Stop();
    _textContent->SetText(_tempWord);
    isTyping_ = false;
  } else if (index_ < static_cast<int>(diaContents_.size())) {
    ShowLine(index_);
  } else {
    HideDialog();
  }
}

void GameDialog::RemuseListem() {
  if (state_ == State::SlidingIn) state_ = State::Open;
}

void GameDialog::HideDialog() {
  if (state_ == State::SlidingOut || state_ == State::Idle) return;
  state_ = State::SlidingOut;
  eng::GameObject* box = Box();
  if (!box) {
    CallBack();
    return;
  }
  eng::Ref<GameDialog> self(this);
  slide_ = world()
               .scheduler()
               .LocalMoveY(*box, kHiddenY, kSlideSeconds)
               .SetEase(eng::Ease::Linear)
               .OnComplete([self] {
                 if (self) self->CallBack();
               });
}

void GameDialog::CallBack() {
  if (state_ != State::SlidingOut) return;
  state_ = State::Idle;
  typing_.Stop();
  isTyping_ = false;
  if (eng::GameObject* hud = MainUi()) hud->SetActive(true);
  if (eng::GameObject* box = Box()) box->SetActive(false);
  ResumeTheGame();
  // Taken out first: the callback may open the next dialogue.
  if (Callback over = std::exchange(dialogOver, nullptr)) over();
}

void GameDialog::OnDisable() {
  if (state_ == State::Idle) return;
  // Taken away mid-dialogue (a scene change, a hidden canvas): the game must not stay paused with
  // its HUD hidden. The story step that waited is dropped.
  eng::log::Warn("{}: the dialogue box went away during a dialogue; its callback is dropped", Path());
  slide_.Kill();
  typing_.Stop();
  state_ = State::Idle;
  isTyping_ = false;
  dialogOver = nullptr;
  if (eng::GameObject* hud = mainUi.get()) hud->SetActive(true);
  if (eng::GameObject* box = Box()) box->SetActive(false);
  ResumeTheGame();
}

void OpenStory(const TextAsset& text, std::function<void()> then) {
  GameDialog* box = GameDialog::share();
  if (box && box->CreateDialogue(text, then)) return;
  eng::log::Warn("the story \"{}\" could not open; the story goes on without it", text.name);
  // Refused because another dialogue runs: that one holds the pause and lifts it when it closes.
  if (GameManager* gm = GameManager::Instance(); gm && !(box && box->isChat())) gm->ResumeGame();
  if (then) then();
}

}  // namespace game

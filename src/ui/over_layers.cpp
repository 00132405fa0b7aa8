// The ending texts, the end panel and the coming-soon notice.
#include "ui/over_layers.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "services/lang_text.h"
#include "services/sound_manager.h"
#include "ui/menu_common.h"

namespace game {
namespace {
// Plays out the end of the story and leads back to the start scene. Both ending layers call
// BeginPassages from OnStart; it loads and splits the text and starts a routine that hands the
// passages one by one to ShowTextWord, then calls AfterLastPassage. The film layer leaves when its
// video reaches the loop point, the music layer on a timer set after the last passage, and the
// notice through its close action. The end panel stands apart: it only passes its animation's end
// on to the trigger object.
constexpr const char* kEndingText = "OverText/gameOver";
constexpr const char* kEndingTextTraditional = "OverText/gameOver_tw";
constexpr char kPassageMark = '|';
}  // namespace

// Yields one passage more than there are marks, keeping empty ones: "a|b" gives "a" and "b", "a|"
// gives "a" and "", and an empty text gives one empty passage.
std::vector<std::string> SplitPassages(std::string_view text) {
  std::vector<std::string> passages;
  size_t from = 0;
  for (;;) {
    const size_t mark = text.find(kPassageMark, from);
    passages.emplace_back(text.substr(from, mark == std::string_view::npos ? std::string_view::npos : mark - from));
    if (mark == std::string_view::npos) break;
    from = mark + 1;
  }
  return passages;
}

std::vector<std::string> LoadEndingPassages() {
  const char* path = CurrentLanguage() == GameLanguage::Traditional ? kEndingTextTraditional : kEndingText;
  std::optional<std::string> text = eng::Resources::ReadText(path);
  if (!text) {
    // An empty list makes the routine go straight to AfterLastPassage, so the music layer still
    // returns to the start scene.
    eng::log::Error("the ending text {} is missing", path);
    return {};
  }
  return SplitPassages(*text);
}

// --- the end panel -----------------------------------------------------------------------------

void OverPanel::Describe(eng::Type<OverPanel>& type) {
  type.Field("tg", &OverPanel::tg).Action("AnimcCallOver", &OverPanel::AnimcCallOver);
}

void OverPanel::AnimcCallOver() {
  // The animator is stopped first, whether or not a trigger is found.
  if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->SetEnabled(false);
  ITriggerOver* trigger = tg ? tg->GetComponent<ITriggerOver>() : nullptr;
  if (!trigger) {
    eng::log::Error("{}: no last trigger to tell that the story is over", gameObject().Path());
    return;
  }
  trigger->CallChangeOverSence();
}

// --- the ending texts --------------------------------------------------------------------------

void EndingText::BeginPassages() {
  textAll = LoadEndingPassages();
  if (textWord) textWord->SetText("");
  StartRoutine(ShowGameOverText(), "ShowGameOverText");
}

eng::Routine EndingText::ShowGameOverText() {
  for (const std::string& passage : textAll) {
    // ShowTextWord returns at once, so this wait runs from the start of one passage to the start
    // of the next. It must outlast the whole fade, or the earlier passage's end would hide the
    // later one. The film layer waits 5 s against 0.4 + 2 + 0.6 = 3 s, the music layer 6 s against
    // 4.1 s.
    co_await eng::Seconds(timing_.wait);
    ShowTextWord(passage);
  }
  AfterLastPassage();
}

void EndingText::ShowTextWord(const std::string& word) {
  if (!textWord) return;
  eng::GameObject& shown = textWord->gameObject();
  textWord->SetText(word);
  shown.SetActive(true);
  auto* group = shown.GetComponent<eng::ui::CanvasGroup>();
  if (!group) group = shown.AddComponent<eng::ui::CanvasGroup>();
  // The callbacks outlive this call, so they hold references they can test instead of bare
  // pointers, and a copy of the timing instead of this component.
  eng::Ref<eng::ui::CanvasGroup> g(group);
  eng::Ref<eng::GameObject> o(&shown);
  auto get = [g] { return g ? g->alpha : 0.f; };
  auto set = [g](const float& a) {
    if (g) g->alpha = a;
  };
  const Timing t = timing_;
  eng::Scheduler& s = world().scheduler();
  s.To<float>(group, get, set, 1.f, t.fadeIn).OnComplete([g, o, get, set, t] {
    if (!g) return;
    // The hold is the delay of the fade-out: in the film layer a passage begun at 5 s is full at
    // 5.4 s, starts to fade at 7.4 s and is gone at 8 s.
    g->world().scheduler().To<float>(g.get(), get, set, 0.f, t.fadeOut).SetDelay(t.hold).OnComplete([g, o] {
      if (g) g->alpha = 0;
      if (o) o->SetActive(false);
    });
  });
}

void OverLayer::Describe(eng::Type<OverLayer>& type) {
  type.Field("textWord", &OverLayer::textWord).Field("vp", &OverLayer::vp).Field("isOver", &OverLayer::isOver);
}

void OverLayer::OnStart() {
  BeginPassages();
  eng::Ref<OverLayer> self(this);
  if (vp)
    vp->OnLoopPointReached(*this, [self](eng::VideoPlayer& player) {
      if (self) self->GoStartSence(player);
    });
}

void OverLayer::GoStartSence(eng::VideoPlayer&) { ChangeSceneThroughCover(world(), kStartScene, true); }

void OverAnimLayer::Describe(eng::Type<OverAnimLayer>& type) {
  type.Field("textWord", &OverAnimLayer::textWord).Action("GoStartSence", &OverAnimLayer::GoStartSence);
}

void OverAnimLayer::OnStart() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGaudio(kMusic);
  BeginPassages();
}

// Runs as soon as the last passage begins to show, so the 10 s include its 4.1 s on screen and
// leave about 5.9 s of empty text.
void OverAnimLayer::AfterLastPassage() {
  eng::Ref<OverAnimLayer> self(this);
  world().scheduler().DelayedCall(*this, kReturnSeconds, [self] {
    if (self) self->GoStartSence();
  });
}

void OverAnimLayer::GoStartSence() {
  if (SoundManager* sound = SoundManager::Instance()) sound->StopBGaudio();
  ChangeSceneThroughCover(world(), kStartScene, true);
}

void ComingLayer::Describe(eng::Type<ComingLayer>& type) { type.Action("CloseLayer", &ComingLayer::CloseLayer); }

void ComingLayer::CloseLayer() { ChangeSceneThroughCover(world(), kStartScene, true); }

}  // namespace game

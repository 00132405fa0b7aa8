// The loading scene's tip, background and bar.
#include "services/loading_sence.h"

#include "engine/content/scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/lang_text.h"
#include "services/scene_change_sweep.h"
#include "services/sence_manager.h"

namespace game {
namespace {
constexpr const char* kTipTable = "loadingTipConf";
const LangText kTipResource{"config/loadingTipConf", "config/loadingTipConf_en", "config/loadingTipConf_tw"};
const LangText kLoadingLabel{"正在进行加载", "Loading....", "正在進行加載"};
}  // namespace

void LoadingSence::Describe(eng::Type<LoadingSence>& type) {
  type.Implements<IShownTexts>();
  type.Field("sps", &LoadingSence::sps)
      .Field("loadBg", &LoadingSence::loadBg)
      .Field("tipWord", &LoadingSence::tipWord)
      .Field("loadTxt", &LoadingSence::loadTxt)
      .Field("percentBar", &LoadingSence::percentBar)
      .Action("SetLoadingPercentage", &LoadingSence::SetLoadingPercentage)
      .Action("StartLoadSence", &LoadingSence::StartLoadSence);
}

std::vector<IShownTexts::Shown> LoadingSence::ShownTexts() const {
  std::vector<Shown> out{{loadTxt, kLoadingLabel}};
  // The tips by their place in each language's table.
  std::string LangText::*const languages[] = {&LangText::cn, &LangText::en, &LangText::tw};
  for (std::string LangText::*language : languages) {
    auto text = eng::Resources::ReadText(kTipResource.*language, {".json"});
    ConfigTables tables;
    std::string problem;
    if (!text || !tables.Parse(kTipTable, *text, &problem)) continue;  // the table check says why
    for (size_t i = 0; i < tables.loadingTip.size(); ++i) {
      if (out.size() <= i + 1) out.push_back({tipWord, {}});
      out[i + 1].words.*language = tables.loadingTip[i];
    }
  }
  return out;
}

void LoadingSence::ApplyLanguage() {
  const GameLanguage language = CurrentLanguage();
  auto resource = kTipResource.In(language);
  if (!resource) return;  // Any other language keeps the Chinese table and the scene's label.
  ConfigManager* config = ConfigManager::Instance();
  if (auto text = eng::Resources::ReadText(*resource, {".json"})) {
    ConfigTables tables = config->tables();
    std::string problem;
    if (tables.Parse(kTipTable, *text, &problem))
      config->ReplaceTables(std::move(tables));
    else
      eng::log::Error("{}.json: {}", *resource, problem);
  } else {
    eng::log::Error("{}.json: missing", *resource);
  }
  if (loadTxt) loadTxt->SetText(*kLoadingLabel.In(language));
}

void LoadingSence::OnStart() {
  ApplyLanguage();
  eng::Random& random = world().random();
  // An empty table or list shows nothing rather than failing; the target still loads.
  const std::vector<std::string>& tips = ConfigManager::Instance()->tables().loadingTip;
  if (tipWord) tipWord->SetText(tips.empty() ? std::string() : tips[random.Range(0, static_cast<int>(tips.size()))]);
  if (loadBg && !sps.empty()) loadBg->sprite = sps[random.Range(0, static_cast<int>(sps.size()))];
  if (SenceManager* manager = SenceManager::Instance()) sceneName = manager->changeToSceneName;
  SweepForSceneChange(world());
  // A game pause of the scene left behind (the game-over layer's) would otherwise hold the
  // managers that outlive it, the day clock among them, in every scene after.
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();

  eng::GameObject* background = loadBg ? &loadBg->gameObject() : &gameObject();
  const float top = background->transform().localPosition().y + kBackgroundRise;
  eng::Ref<LoadingSence> self(this);
  world()
      .scheduler()
      .LocalMoveY(*background, top, kBackgroundSeconds)
      .SetEase(eng::Ease::Linear)
      .OnComplete([self] {
        if (self) self->StartLoadSence();
      });
}

void LoadingSence::SetLoadingPercentage(float percent) {
  if (percentBar) percentBar->SetFillAmount(percent / kFullPercent);
}

void LoadingSence::StartLoadSence() { StartRoutine(StartLoading(), "StartLoading"); }

eng::Routine LoadingSence::StartLoading() {
  // A member, read through `this`: GCC 12 destroys the closure of a co_await expression twice.
  load_ = world().Service<eng::Scenes>().LoadAsync(sceneName);
  if (load_->failed()) {
    BackToStartMenu();
    co_return;
  }
  load_->allowActivation = false;
  shown_ = 0;
  SetLoadingPercentage(static_cast<float>(shown_));
  while (load_->progress() < kReadProgress) {
    const int target = static_cast<int>(load_->progress() * kFullPercent);
    if (shown_ < target) SetLoadingPercentage(static_cast<float>(++shown_));
    co_await eng::EndOfFrame();
  }
  while (shown_ < kFullPercent) {
    SetLoadingPercentage(static_cast<float>(++shown_));
    co_await eng::EndOfFrame();
  }
  load_->allowActivation = true;
  // A scene that loads replaces this one, and the routine ends with it; a broken one leaves it.
  co_await eng::Until([this] { return load_->isDone(); });
  if (load_->failed()) BackToStartMenu();
}

void LoadingSence::BackToStartMenu() {
  eng::log::Error("loading scene: '{}' cannot be loaded; back to the start menu", sceneName);
  if (sceneName == kStartScene) return;  // Nowhere left to go back to.
  if (SenceManager* manager = SenceManager::Instance()) manager->failedScene = sceneName;
  world().Service<eng::Scenes>().Load(kStartScene);
}

}  // namespace game

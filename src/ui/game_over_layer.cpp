// The game-over layer's opening, its sequence and its three ways out; the dying picture.
#include "ui/game_over_layer.h"

#include "engine/animation/animator.h"
#include "engine/content/scenes.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "engine/ui/canvas.h"
#include "enemies/base_enemy.h"
#include "player/player_controller.h"
#include "services/config_manager.h"
#include "services/event_service.h"
#include "services/events.h"
#include "services/game_manager.h"
#include "services/lang_text.h"
#include "services/memery_manager.h"
#include "services/sence_manager.h"
#include "ui/menu_common.h"
#include "ui/ui_controller.h"

#if __has_include("services/mavik_obj.h")
#include "services/mavik_obj.h"
// Defined only when the bridge's header exists, so the layer also builds without it and OnStart
// then leaves the call out.
#define HOUNDFALL_HAS_MAVIK 1
#endif

#include <fmt/format.h>

namespace game {
namespace {
// Runs the lost-game screen as a chain of tweens and delayed calls, each step starting the next.
// After a death the chain goes from ShowDieAnim through the picture's callback to MoveDiePlayerPos
// and ShowGameOverWord; a lost mission enters at ShowGameOverWord straight from OnStart. Both end
// in ShowBottomBts and, off the PC, the share picture. The steps hold a Ref to the layer and test
// it when they run, so a layer closed midway ends its chain quietly. OnStart hides the HUD and
// keeps it in mainUi, which OnceAgin needs to bring it back.
const LangText kConsolingLine{"下次你会做得更好.", "You'll do better next time.", "下次你會做得更好."};
// The labels after the first open with their own line break, so CounterText can join the parts
// without separators.
struct CounterLabels {
  const char* kills;
  const char* gold;
  const char* perfect;
  const char* boxes;
};
constexpr CounterLabels kCn{"击杀僵尸:", "\n获得金币:", "\n完美通关:", "\n获得宝箱:"};
constexpr CounterLabels kEn{"Kill zombies:", "\nTotal golds:", "\nPerfect pass:", "\nTotal boxes:"};
constexpr CounterLabels kTw{"擊殺僵屍:", "\n獲得金幣:", "\n完美通關:", "\n獲得寶箱:"};
}  // namespace

GameOverLayer* OpenMissionFailed(eng::World& world, const eng::TemplatePath& layerTemplate, const std::string& who) {
  if (world.FindObjectOfType<GameOverLayer>()) return nullptr;  // one loss, one layer
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
  eng::GameObject* layer = layerTemplate.empty() ? nullptr : world.Service<eng::Templates>().Instantiate(layerTemplate.path);
  auto* over = layer ? layer->GetComponent<GameOverLayer>() : nullptr;
  // One test covers an empty path, an instantiation that gave nothing and an object without a
  // GameOverLayer on it.
  if (!over) {
    eng::log::Error("{}: the mission is lost but \"{}\" gives no game-over layer", who, layerTemplate.path);
    return nullptr;
  }
  // The opening is what leads to ShowDieAnim, and a lost mission has no dying hero to show.
  if (auto* opening = layer->GetComponent<eng::Animator>()) opening->SetEnabled(false);
  // OnStart reads this flag to begin the words itself, since no dying picture will hand on to
  // them.
  over->isMissionOver = true;
  eng::SetShown(over->playerDieImg, false);
  return over;
}

void GameOverLayer::Describe(eng::Type<GameOverLayer>& type) {
  type.Implements<IPlayerDieLayer, IShownTexts>();
  type.Base<BaseNet>()
      .Required("bottomBtsGo", &GameOverLayer::bottomBtsGo)
      .Field("btn_Grade", &GameOverLayer::btn_Grade)
      .Field("btn_Replay", &GameOverLayer::btn_Replay)
      .Field("aliveDay", &GameOverLayer::aliveDay)
      .Required("gameOverWord", &GameOverLayer::gameOverWord)
      .Required("totalText", &GameOverLayer::totalText)
      .Field("shareImg", &GameOverLayer::shareImg)
      .Field("playerDieImg", &GameOverLayer::playerDieImg)
      .Field("bg", &GameOverLayer::bg)
      .Field("endColor", &GameOverLayer::endColor)
      .Field("isMissionOver", &GameOverLayer::isMissionOver)
      .Action("ShowDieAnim", &GameOverLayer::ShowDieAnim)
      .Action("ShowLayer", &GameOverLayer::ShowLayer)
      .Action("DelayMoveGameOverWord", &GameOverLayer::DelayMoveGameOverWord)
      .Action("ClickTryAgain", &GameOverLayer::ClickTryAgain)
      .Action("ClickExitGame", &GameOverLayer::ClickExitGame)
      .Action("OnceAgin", &GameOverLayer::OnceAgin)
      .Action("ReplayGame", &GameOverLayer::ReplayGame)
      .Action("ClickShareImg", &GameOverLayer::ClickShareImg)
      .Action("ClickGoStar", &GameOverLayer::ClickGoStar);
}

bool GameOverLayer::IsPc() const { return ConfigManager::Instance()->isPc; }

void GameOverLayer::PlacePlayerDieImg(eng::Vec3 screenPosition, eng::Vec3 scale) {
  if (!playerDieImg) return;
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return;
  // The hero gives y from the window's top; the view counts from its bottom.
  const eng::View view = camera->view();
  // In a window 1080 high, a hero's y of 200 becomes 880 here.
  const eng::Vec2 at = view.ScreenToWorld(eng::Vec2(screenPosition.x, view.windowHeight - screenPosition.y));
  eng::Transform& t = playerDieImg->transform();
  // Only x and y follow the hero; the picture keeps its own z.
  t.SetPosition(eng::Vec3(at, t.position().z));
  t.SetLocalScale(scale);
}

void GameOverLayer::OnStart() {
  if (GameManager* manager = GameManager::Instance()) manager->PauseGame();
  eng::SetShown(btn_Grade, false);
  eng::SetShown(btn_Replay, false);
  eng::SetShown(aliveDay, false);
  eng::SetShown(gameOverWord, false);
  eng::SetShown(shareImg, false);
  if (auto* hud = world().FindObjectOfType<UIController>()) {
    mainUi = hud;
    hud->gameObject().SetActive(false);
  }
  // The counters first: without a save file the reset below writes a new game's.
  WriteTexts();
  MemeryManager::Instance().ResetCacheMemeryData();
  // After a death the words wait for the dying picture and MoveDiePlayerPos instead.
  if (isMissionOver) ShowGameOverWord();
#ifdef HOUNDFALL_HAS_MAVIK
  if (MavikObj* bridge = MavikObj::Existing()) bridge->showInterAd(MavikObj::kDieOverPlacement);
#endif
}

namespace {
// With 12 kills, 340 gold, 1 perfect pass and 5 boxes the English text is four lines, from "Kill
// zombies:12" to "Total boxes:5", closed by one more line break.
std::string CounterText(const CounterLabels& l, int kills, int gold, int perfect, int boxes) {
  return fmt::format("{}{}{}{}{}{}{}{}\n", l.kills, kills, l.gold, gold, l.perfect, perfect, l.boxes, boxes);
}
}  // namespace

// The samples go through the same CounterText as the live counters, so a change of format reaches
// the check too.
std::vector<IShownTexts::Shown> GameOverLayer::ShownTexts() const {
  // Counters of a long game: six figures of gold, five of kills.
  constexpr int kKills = 99999, kGold = 999999, kPerfect = 99, kBoxes = 999;
  return {{gameOverWord, kConsolingLine},
          {totalText,
           {CounterText(kCn, kKills, kGold, kPerfect, kBoxes), CounterText(kEn, kKills, kGold, kPerfect, kBoxes),
            CounterText(kTw, kKills, kGold, kPerfect, kBoxes)}}};
}

// Reads the counters from disk rather than from memeryData. Without a save they are all zero, and
// a save without a player record gives zero gold but keeps its other three counts.
void GameOverLayer::WriteTexts() {
  const std::optional<MemeryData> disk = MemeryManager::Instance().GetDiskMemeryCountData();
  const int kills = disk ? disk->killNum : 0;
  const int gold = disk && disk->player ? disk->player->Gold.Get() : 0;
  const int perfect = disk ? disk->perfectPassNum : 0;
  const int boxes = disk ? disk->pickupBoxNum : 0;
  const GameLanguage language = CurrentLanguage();
  // An unsupported language leaves both texts as the layer's content set them.
  if (language == GameLanguage::Other) return;
  const CounterLabels& l = language == GameLanguage::English ? kEn : language == GameLanguage::Traditional ? kTw : kCn;
  if (gameOverWord) gameOverWord->SetText(*kConsolingLine.In(language));
  if (totalText)
    totalText->SetText(CounterText(l, kills, gold, perfect, boxes));
}

// --- the sequence ------------------------------------------------------------------------------

void GameOverLayer::ShowDieAnim() {
  if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->SetEnabled(false);
  if (!playerDieImg) return;
  if (auto* picture = playerDieImg->gameObject().GetComponent<PlayerDie>()) {
    eng::Ref<GameOverLayer> self(this);
    picture->StartShowDieAnim([self] {
      if (self) self->MoveDiePlayerPos();
    });
  }
}

// The background's colour and the picture's move run side by side for 1.2 s. Another 1 s passes
// before the words, so they come 2.2 s after this call. Without a picture there is no move to wait
// for and they come after 1 s, while the colour is still changing.
void GameOverLayer::MoveDiePlayerPos() {
  eng::Scheduler& s = world().scheduler();
  if (bg) {
    eng::Ref<eng::ui::Image> image = bg;
    // The lambdas hold their own Ref to the image, and white is only a stand-by value for an image
    // that has gone.
    s.To<eng::Color>(
        image.get(), [image] { return image ? image->color : eng::Color::White(); },
        [image](const eng::Color& c) {
          if (image) image->color = c;
        },
        endColor, kSettleSeconds);
  }
  eng::Ref<GameOverLayer> self(this);
  auto next = [self] {
    if (self)
      self->world().scheduler().DelayedCall(*self, kAfterSettleSeconds, [self] {
        if (self) self->ShowGameOverWord();
      });
  };
  if (playerDieImg)
    s.LocalMove(playerDieImg->gameObject(), kDiePicturePos, kSettleSeconds).OnComplete(next);
  else
    next();
}

// On a PC the buttons start sliding together with the words; elsewhere they follow 1 s later.
void GameOverLayer::ShowGameOverWord() {
  eng::SetShown(gameOverWord, true);
  if (IsPc()) {
    ShowBottomBts();
    return;
  }
  eng::Ref<GameOverLayer> self(this);
  world().scheduler().DelayedCall(*this, kPhoneButtonsDelay, [self] {
    if (self) self->ShowBottomBts();
  });
}

// A variant of ShowGameOverWord that slides the words sideways first. The buttons start 1.8 s
// after the call, 0.8 s of slide and 1 s of wait, on a PC as well. It does not show the words
// itself.
void GameOverLayer::DelayMoveGameOverWord() {
  if (!gameOverWord) return;
  eng::Ref<GameOverLayer> self(this);
  world().scheduler().LocalMoveX(gameOverWord->gameObject(), kWordSlideX, kWordSlideSeconds).OnComplete([self] {
    if (self)
      self->world().scheduler().DelayedCall(*self, kPhoneButtonsDelay, [self] {
        if (self) self->ShowBottomBts();
      });
  });
}

// Slides the button row to local y 0, wherever it started. A PC stops there; elsewhere the share
// picture appears 1.8 s after this call, once the 0.8 s slide and a 1 s wait are over.
void GameOverLayer::ShowBottomBts() {
  eng::SetShown(btn_Grade, false);
  eng::SetShown(btn_Replay, false);
  if (!bottomBtsGo) return;
  eng::Tween slide = world().scheduler().LocalMoveY(*bottomBtsGo, 0, kButtonsSlideSeconds);
  if (IsPc()) return;
  eng::Ref<GameOverLayer> self(this);
  slide.OnComplete([self] {
    if (self)
      self->world().scheduler().DelayedCall(*self, kShareDelay, [self] {
        if (self) self->ShowShareImg();
      });
  });
}

void GameOverLayer::ShowShareImg() {
  if (!shareImg) return;
  shareImg->gameObject().SetActive(true);
  // The fade starts from the group's present alpha. A picture without a group simply appears, and
  // the bouncing starts either way.
  if (auto* group = shareImg->gameObject().GetComponent<eng::ui::CanvasGroup>()) {
    eng::Ref<eng::ui::CanvasGroup> g(group);
    world().scheduler().To<float>(
        group, [g] { return g ? g->alpha : 0.f; },
        [g](const float& a) {
          if (g) g->alpha = a;
        },
        1.f, kShareFadeSeconds);
  }
  Bounce();
}

// One bounce up and down takes 1 s, and its end starts the next while imgCount is above zero. The
// count drops on entry, so from 3 it reads 2, 1, 0 at the three endings and the third is the last.
void GameOverLayer::Bounce() {
  if (!shareImg) return;
  --imgCount;
  eng::GameObject& picture = shareImg->gameObject();
  // The resting height is read once per bounce and used as the target of the way down, so the
  // picture does not drift: from 40 it goes to 55 and back to 40.
  const float y = picture.transform().localPosition().y;
  eng::Ref<GameOverLayer> self(this);
  eng::Ref<eng::GameObject> moved(&picture);
  world().scheduler().LocalMoveY(picture, y + kBounceHeight, kBounceHalfSeconds).OnComplete([self, moved, y] {
    if (!self || !moved) return;
    self->world().scheduler().LocalMoveY(*moved, y, kBounceHalfSeconds).OnComplete([self] {
      if (self && self->imgCount > 0) self->Bounce();
    });
  });
}

// ClickTryAgain and ClickExitGame set the time scale back to 1.
void GameOverLayer::ShowLayer() {
  gameObject().SetActive(true);
  world().SetTimeScale(0);
}

// --- the ways out ------------------------------------------------------------------------------

void GameOverLayer::ClickTryAgain() {
  // The flag is not cleared again in this class, so repeated presses start a single load.
  if (isLoading) return;
  isLoading = true;
  world().SetTimeScale(1);
  PlayMenuClick();
  LoadMemeryData();
}

void GameOverLayer::LoadNetOverCall() {
  // Enemies and every pending tween or delayed call, this layer's own included, go before the
  // scene change. KillAll has to stay ahead of ChangeSceneThroughCover, or it would also end
  // whatever that call schedules.
  for (BaseEnemy* enemy : world().FindObjectsOfType<BaseEnemy>()) world().Destroy(&enemy->gameObject());
  world().scheduler().KillAll();
  const GameManager* manager = GameManager::Instance();
  const std::optional<std::string>& saved = MemeryManager::Instance().memeryData.saveSenceName;
  // A story loss in Level_4 with Level_3 saved goes back to Level_3. A replay, where isStory is
  // false, or a save without a scene name restarts the current level.
  const std::string scene = manager && manager->isStory && saved ? *saved : world().Service<eng::Scenes>().current();
  ChangeSceneThroughCover(world(), scene, true);
}

void GameOverLayer::ClickExitGame() {
  world().Destroy(&gameObject());
  world().SetTimeScale(1);
  PlayMenuClick();
  SenceManager::Instance()->ChangeSence(kStartScene, true);
}

void GameOverLayer::OnceAgin() {
  if (callAction) callAction();
  if (mainUi) mainUi->gameObject().SetActive(true);
  // With a hero still in the level, as when a mission was lost without his death, none is made;
  // the layer only closes and the game resumes.
  if (!world().FindObjectOfType<PlayerController>()) {
    MemeryData& data = MemeryManager::Instance().memeryData;
    if (data.player) {
      // Both health values are filled before GetPlayer and the UpdateHp event, so whatever reads
      // the record at either step finds full health.
      const int health = ConfigManager::Instance()->gameSetting().Player_Health;
      data.player->Hp.Set(health);
      data.player->CurHp.Set(health);
    }
    eng::GameObject* hero = nullptr;
    if (GameManager* manager = GameManager::Instance())
      hero = manager->GetPlayer(SenceManager::Instance()->GetPlayerPos(world().Service<eng::Scenes>().current()));
    auto& bus = EventService::Instance();
    bus.GetEvent<UIEvent>().Publish(UIEventName(UIEventName::UpdateHp));
    if (auto* follow = world().FindObjectOfType<eng::CameraFollow>(); follow && hero) {
      // The old targets go first, leaving the new hero as the one the camera follows.
      follow->RemoveAllCameraTargets();
      follow->AddCameraTarget(*hero, 1, 1, 0, {0, 0});
    }
    bus.GetEvent<ControlPlayerEvent>().Publish(ControlPlayerEvent::PlayerAlive);
    // The cast selects the base's Publish without arguments; a Publish declared in the derived
    // event would hide it.
    static_cast<EventBase&>(bus.GetEvent<DayTimeEvent>()).Publish();
  }
  // Without this the level would stay in the game pause the opening began.
  if (GameManager* manager = GameManager::Instance()) manager->ResumeGame();
  PlayMenuClick();
  world().Destroy(&gameObject());
}

void GameOverLayer::ReplayGame() { PlayMenuClick(); }
void GameOverLayer::ClickShareImg() { PlayMenuClick(); }
void GameOverLayer::ClickGoStar() { PlayMenuClick(); }

// --- the dying picture -------------------------------------------------------------------------

void PlayerDie::Describe(eng::Type<PlayerDie>& type) {
  type.Action("AnimCallDieAnimOver", &PlayerDie::AnimCallDieAnimOver);
}

void PlayerDie::OnCreate() { animator = gameObject().GetComponent<eng::Animator>(); }

void PlayerDie::OnStart() {
  if (animator) animator->SetEnabled(false);
}

// Must come after OnStart, which switches the animator off and would stop a picture already
// started. The callback is kept until the animation's end event calls AnimCallDieAnimOver.
void PlayerDie::StartShowDieAnim(std::function<void()> callAction) {
  if (animator) animator->SetEnabled(true);
  callback = std::move(callAction);
}

// Stops the animator before the wait, so the picture does not go on animating while the layer
// moves it. Without a stored callback the sequence ends here.
void PlayerDie::AnimCallDieAnimOver() {
  if (animator) animator->SetEnabled(false);
  if (!callback) return;
  world().scheduler().DelayedCall(*this, kHandOnSeconds, callback);
}

}  // namespace game

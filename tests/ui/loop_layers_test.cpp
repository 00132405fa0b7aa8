// The layers of the game loop in a real test level: the pause layer's switches and ways out, the
// game-over layer's counters, retry, exit and revive, and the ending texts.
#include "engine/content/templates.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/image.h"
#include "enemies/base_enemy.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus_fixture.h"
#include "player/base_player.h"
#include "player/player_controller.h"
#include "services/config_manager.h"
#include "services/sence_manager.h"
#include "services/sound_manager.h"
#include "ui/game_over_layer.h"
#include "ui/over_layers.h"
#include "ui/pause_layer.h"

#include <glm/common.hpp>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace game::testing {
namespace {

// Plays the pause, game-over and ending layers the way the game runs them and checks their effect
// on the clock, the HUD, the save, the sounds and the scene. Most tests load a small level, open a
// layer through the HUD's pause button or by killing the hero, then press or call its buttons. The
// layers read the save file and the stored preferences, so a test writes its save before loading
// the level. Removal and travel finish in later frames, so tests either check the pending flag at
// once or step until the scene changes, with a limit.
class LoopLayersTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    // The English counters and the language mark's picture expected below depend on this choice.
    eng::Preferences::SetString("curLan", "en");
  }
  // A failed ASSERT leaves only this helper, not the test that called it; the same holds for
  // KillHero.
  void OpenPause() {
    Click("MainUI/btn_pause_pc");
    ASSERT_NE(world->FindObjectOfType<PauseLayer>(), nullptr);
  }
  // Reads the object's own flag. A child of a closed panel can still count as shown, so check the
  // panel itself as well.
  bool Shown(const char* path) { return Under<PauseLayer>(path)->activeSelf(); }
  // Looked up afresh on each call, so it gives null once the dead hero has been removed.
  PlayerController* Hero() { return world->FindObjectOfType<PlayerController>(); }
  GameOverLayer* Over() { return world->FindObjectOfType<GameOverLayer>(); }
  /// The hero dies as a hit kills him.
  void KillHero() {
    // One blow large enough to kill at once; the step after it gives the game-over layer time to
    // appear.
    Hero()->gameObject().GetComponent<BasePlayer>()->BeAttack(100000);
    Step();
    ASSERT_NE(Over(), nullptr);
  }
};

TEST_F(LoopLayersTest, PauseHidesTheHudAndContinueBringsEverythingBack) {
  Load("MenuLoop");
  OpenPause();
  EXPECT_EQ(world->timeScale(), 0);
  EXPECT_EQ(world->Find("MainUI"), nullptr);  // hidden: searches see active objects only
  EXPECT_TRUE(Under<PauseLayer>("window/btn_autoAim")->activeSelf());  // the desktop's
  EXPECT_FALSE(Under<PauseLayer>("window/btn_Grade")->activeSelf());
  // Time stands still here, so this also shows that buttons answer at time scale 0.
  ClickUnder<PauseLayer>("window/btn_goOn");
  EXPECT_EQ(world->FindObjectOfType<PauseLayer>(), nullptr);
  EXPECT_EQ(world->timeScale(), 1);
  EXPECT_NE(world->Find("MainUI"), nullptr);
}

TEST_F(LoopLayersTest, ThePauseWindowLeavesNoEmptySlotWhereThisPlatformHidesAButton) {
  struct Box {
    eng::Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
  };
  auto boxOf = [](eng::GameObject& o) {
    Box b;
    for (eng::Vec2 c : o.GetComponent<eng::ui::RectTransform>()->WorldCorners()) {
      b.min = glm::min(b.min, c);
      b.max = glm::max(b.max, c);
    }
    return b;
  };
  struct Margins {
    float top, bottom;
  };
  // Filled by the first pass, the desktop's pause layer, and used as the measure for the phone's.
  // That pair must stay first in the list.
  std::optional<Margins> desktop;
  // The desktop shows every slot; the phone hides the auto-aim and the help; the start menu's
  // settings have one way out.
  for (const auto& [pc, layer] : {std::pair{true, "ui/menus/PauseLayer"}, std::pair{false, "ui/menus/PauseLayer"},
                                  std::pair{false, "ui/menus/SettingsLayer"}, std::pair{true, "ui/menus/SettingsLayer"}}) {
    SCOPED_TRACE(::testing::Message() << layer << (pc ? " desktop" : " phone"));
    SetPc(pc);
    eng::GameObject* root = world->Service<eng::Templates>().Instantiate(layer);
    ASSERT_NE(root, nullptr);
    Step(2);
    eng::GameObject& window = *root->FindChild("window");
    const Box frame = boxOf(window);
    std::vector<Box> shown;
    std::set<int> switchRows;
    size_t switches = 0;
    for (auto& child : window.children()) {
      // Only visible buttons count; titles, pictures and hidden slots are passed over.
      if (!child->activeSelf() || !child->GetComponent<eng::ui::Button>()) continue;
      shown.push_back(boxOf(*child));
      // The ways out count towards the window's content but not towards the rows of switches.
      if (child->name() == "btn_goOn" || child->name() == "btn_exit") continue;
      ++switches;
      // Rounding the top edge to whole units makes two buttons side by side fall on one entry, so
      // the set's size is the number of rows.
      switchRows.insert(static_cast<int>(std::lround(shown.back().max.y)));
    }
    ASSERT_GE(shown.size(), 4u);
    Box all;
    for (const Box& b : shown) {
      all.min = glm::min(all.min, b.min);
      all.max = glm::max(all.max, b.max);
    }
    // Two switches to a row: a hidden one's slot is taken by the next.
    EXPECT_EQ(switchRows.size(), (switches + 1) / 2);
    // The window hugs them as the desktop's full one does.
    const Margins m{frame.max.y - all.max.y, all.min.y - frame.min.y};
    if (!desktop) desktop = m;
    EXPECT_GE(m.top, 0);
    EXPECT_GE(m.bottom, 0);
    // The settings layer has its own set of buttons, so it only has to keep them inside the frame.
    if (std::string(layer) == "ui/menus/PauseLayer") {
      EXPECT_NEAR(m.top, desktop->top, 1);
      EXPECT_NEAR(m.bottom, desktop->bottom, 1);
    }
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const Box &a = shown[i], &b = shown[j];
        // Two boxes are apart when one ends before the other starts on either axis; touching edges
        // are allowed.
        EXPECT_TRUE(a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y) << i << " and " << j;
      }
    world->Destroy(root);
    Step();
  }
}

TEST_F(LoopLayersTest, TheLanguageMarkTheAimSwitchAndTheSoundClickOnlyOnTheWayOn) {
  Load("MenuLoop");
  OpenPause();
  EXPECT_TRUE(Shown("window/btn_Lan/lanImage"));
  EXPECT_FALSE(Shown("window/btn_Lan/lanText"));
  ClickUnder<PauseLayer>("window/btn_Lan");
  ClickUnder<PauseLayer>("chooseLanPanel/window/lan_tw");
  EXPECT_EQ(eng::Preferences::GetString("curLan"), "tw");
  EXPECT_FALSE(Shown("window/btn_Lan/lanImage"));  // the text mark replaces the picture
  EXPECT_TRUE(Shown("window/btn_Lan/lanText"));
  EXPECT_FALSE(Shown("chooseLanPanel"));

  ASSERT_TRUE(ConfigManager::Instance()->isAutoAim);  // no stored choice counts as auto-aim
  // The mark on the aim switch means off, as it does on the sound and music switches below.
  EXPECT_FALSE(Shown("window/btn_autoAim/aimBg"));
  ClickUnder<PauseLayer>("window/btn_autoAim");
  EXPECT_EQ(eng::Preferences::GetString("curAim"), "noAuto");
  EXPECT_TRUE(Shown("window/btn_autoAim/aimBg"));
  ClickUnder<PauseLayer>("window/btn_autoAim");
  EXPECT_EQ(eng::Preferences::GetString("curAim"), "auto");

  SoundManager* sound = SoundManager::Instance();
  PauseLayer& layer = *world->FindObjectOfType<PauseLayer>();
  auto clicks = [&] { return world->FindAllByName(SoundManager::kClickClip).size(); };
  // Earlier presses may have left clicks behind, so only the difference counts. The switch is
  // called directly and no frame passes, so none of them can end between the counts.
  const size_t before = clicks();
  layer.SoundClick();
  EXPECT_FALSE(sound->isSoundOn);
  EXPECT_TRUE(Shown("window/btn_sound/soundBg"));
  EXPECT_EQ(clicks(), before);  // off: no click
  layer.SoundClick();
  EXPECT_TRUE(sound->isSoundOn);
  EXPECT_FALSE(Shown("window/btn_sound/soundBg"));
  EXPECT_EQ(clicks(), before + 1);  // on: the click sounds
  layer.MusicClick();
  EXPECT_FALSE(sound->isMusicOn);
  EXPECT_TRUE(Shown("window/btn_music/musicBg"));
}

TEST_F(LoopLayersTest, APressClicksOnceThoughItsButtonAlsoPlaysTheClickItselfAndASwitchOffIsSilent) {
  Load("MenuLoop");
  SoundManager* sound = SoundManager::Instance();
  // The clicks a press of `o` starts: one-shots named after the clip, and the UI source.
  auto clicksOf = [&](eng::GameObject& o) {
    Step(kFps);  // earlier clicks have ended
    // The UI source may still be playing an older click; stopped first, it can be playing
    // afterwards only because of this press.
    sound->uiAudioSource()->Stop();
    std::set<eng::GameObject*> before;
    for (eng::GameObject* click : world->FindAllByName(SoundManager::kClickClip)) before.insert(click);
    PressAndRelease(o);
    int started = sound->uiAudioSource()->isPlaying() ? 1 : 0;
    // Only objects that were not there before the press count, so a button that sounds twice
    // returns 2.
    for (eng::GameObject* click : world->FindAllByName(SoundManager::kClickClip)) started += before.count(click) ? 0 : 1;
    return started;
  };
  EXPECT_EQ(clicksOf(*At("MainUI/btn_pause_pc")), 1);  // the HUD's opener plays its own click
  ASSERT_NE(world->FindObjectOfType<PauseLayer>(), nullptr);
  for (const char* path : {"window/btn_sound", "window/btn_music"}) {
    SCOPED_TRACE(path);
    // The sound is still on when either switch is first pressed, so the silence comes from the
    // switch being turned off.
    EXPECT_EQ(clicksOf(*Under<PauseLayer>(path)), 0);  // a switch turned off plays no click
    EXPECT_EQ(clicksOf(*Under<PauseLayer>(path)), 1);  // on again: the switch's own click
  }
  EXPECT_EQ(clicksOf(*Under<PauseLayer>("window/btn_autoAim")), 1);  // a button without a click of its own
  EXPECT_EQ(clicksOf(*Under<PauseLayer>("window/btn_goOn")), 1);
  EXPECT_EQ(world->FindObjectOfType<PauseLayer>(), nullptr);
}

TEST_F(LoopLayersTest, TheHelpPagesShowTheirWordsOverPictures) {
  Load("MenuLoop");
  OpenPause();
  ClickUnder<PauseLayer>("window/pcHelp");
  EXPECT_TRUE(Shown("pcHelpPanel"));
  EXPECT_TRUE(Shown("pcHelpPanel/window/mouseWords"));
  ClickUnder<PauseLayer>("pcHelpPanel/window/keyPage");
  // The pages share one window, so opening the key page has to hide the mouse page's words.
  EXPECT_FALSE(Shown("pcHelpPanel/window/mouseWords"));
  EXPECT_TRUE(Shown("pcHelpPanel/window/keyWords"));
  // Looks for one line only, so the rest of the help can be reworded without touching this test.
  EXPECT_NE(Under<PauseLayer>("pcHelpPanel/window/keyWords")->GetComponent<eng::ui::Text>()->text.find("Tab: control the dog"),
            std::string::npos);
  ClickUnder<PauseLayer>("pcHelpPanel/window/closeHelp");
  EXPECT_FALSE(Shown("pcHelpPanel"));
}

TEST_F(LoopLayersTest, ExitFromALevelDropsTheHeroAndGoesToTheMenuWithoutTheCover) {
  Load("MenuLoop");
  OpenPause();
  world->FindObjectOfType<PauseLayer>()->ExitClick();
  EXPECT_EQ(world->timeScale(), 1);
  // Removal is only pending until the frame ends, which is why the hero can still be found here;
  // after the step he could not.
  EXPECT_TRUE(Hero()->gameObject().isDestroyPending());
  EXPECT_EQ(Tiles(), 0);
  Step();  // no cover: the loading scene comes at the end of this very frame
  EXPECT_EQ(scenes().current(), SenceManager::kLoadingScene);
  EXPECT_EQ(SenceManager::Instance()->travel().scene, "StartSence");
  // The limit of ten seconds turns a journey that never arrives into a failed check instead of an
  // endless loop.
  for (int i = 0; i < 10 * kFps && scenes().current() != "StartSence"; ++i) Step();
  EXPECT_EQ(scenes().current(), "StartSence");
}

TEST_F(LoopLayersTest, GameOverPausesDropsUnsavedProgressAndShowsTheCountersFromTheDisk) {
  MemeryData data = SaveIn("MenuLoop");
  data.killNum = 12;
  data.player->Gold.Set(3400);
  data.perfectPassNum = 1;
  data.pickupBoxNum = 2;
  // Must come before Load, so that the level starts from these numbers.
  WriteSave(data);
  Load("MenuLoop");
  // Differs from the 12 on the disk, so the text and the check below show which of the two was
  // used. Game over must put 12 back in memory too.
  MemeryManager::Instance().memeryData.killNum = 40;  // gained since the last save point
  KillHero();
  GameOverLayer& over = *Over();
  EXPECT_EQ(over.totalText->text, "Kill zombies:12\nTotal golds:3400\nPerfect pass:1\nTotal boxes:2\n");
  EXPECT_EQ(over.gameOverWord->text, "You'll do better next time.");
  EXPECT_EQ(MemeryManager::Instance().memeryData.killNum, 12);
  EXPECT_TRUE(over.paused);  // the game pause reached every pausable component
  EXPECT_EQ(world->FindObjectOfType<UIController>(), nullptr);  // the HUD is hidden

  // The sequence: the opening, the dying picture, the line, the buttons sliding up (desktop: at once).
  EXPECT_FALSE(over.gameOverWord->gameObject().activeSelf());
  // Long enough for the whole sequence to have played out.
  Step(6 * kFps);
  EXPECT_TRUE(over.gameOverWord->gameObject().activeSelf());
  EXPECT_NEAR(over.bottomBtsGo->transform().localPosition().y, 0, 0.01);
  EXPECT_FALSE(over.shareImg->gameObject().activeSelf());  // phones only
  // The count taken earlier is the baseline, so only errors logged since then fail the test.
  EXPECT_EQ(eng::log::ErrorCount(), errorsBefore);
}

TEST_F(LoopLayersTest, ALostMissionsLineLiesOnADarkPlateFromTheFirstFrame) {
  Load("MenuLoop");
  eng::GameObject* layer = world->Service<eng::Templates>().Instantiate("ui/menus/GameOverLayer");
  ASSERT_NE(layer, nullptr);
  GameOverLayer& over = *layer->GetComponent<GameOverLayer>();
  // Set before the first step, so that the layer starts as a lost mission and skips the hero's
  // fall.
  over.isMissionOver = true;
  Step();
  ASSERT_TRUE(over.gameOverWord->gameObject().activeInHierarchy());  // at once, no falling hero
  // Before the shade has darkened anything, the words are drawn on a plate of their own.
  eng::GameObject* plate = layer->FindChild("wordsPlate");
  ASSERT_NE(plate, nullptr);
  ASSERT_TRUE(plate->activeInHierarchy());
  const eng::Color c = plate->GetComponent<eng::ui::Image>()->color;
  // Checks the brightest channel, so the plate must be dark in all three, and then that it is
  // opaque enough to carry the words.
  EXPECT_LT(std::max({c.r, c.g, c.b}), 0.15f);
  EXPECT_GE(c.a, 0.6f);
  auto box = [](const eng::GameObject& o) {
    // Corners 0 and 2 are opposite ones, and min and max sort them whichever way round they come.
    const auto k = o.GetComponent<eng::ui::RectTransform>()->WorldCorners();
    return std::pair{eng::Vec2(std::min(k[0].x, k[2].x), std::min(k[0].y, k[2].y)),
                     eng::Vec2(std::max(k[0].x, k[2].x), std::max(k[0].y, k[2].y))};
  };
  const auto [plateMin, plateMax] = box(*plate);
  for (const eng::GameObject* words : {&over.gameOverWord->gameObject(), &over.totalText->gameObject()}) {
    const auto [lo, hi] = box(*words);
    // Only the height is compared; the words may reach past the plate sideways.
    EXPECT_TRUE(lo.y >= plateMin.y && hi.y <= plateMax.y) << words->name() << " off the plate";
    // Among siblings the lower index is drawn first, so the plate must come before the words or it
    // would cover them.
    EXPECT_LT(plate->transform().GetSiblingIndex(), words->transform().GetSiblingIndex()) << "drawn before it";
  }
}

TEST_F(LoopLayersTest, GameOverDimsTheSceneBeforeItsFiguresComeUpAndTheHeroKeepsHisSize) {
  Load("MenuLoop");
  KillHero();
  GameOverLayer& over = *Over();
  eng::ui::Image& picture = *over.playerDieImg;
  Step(kFps / 4);  // a quarter of a second into the opening
  EXPECT_GT(over.bg->color.a, 0.3f) << "the shade comes down first";
  EXPECT_EQ(picture.color.a, 0) << "over the busy scene, no figure yet";
  EXPECT_EQ(over.totalText->color.a, 0);
  // The hero's picture spans about his own 28 world units, however the layer scales it.
  eng::Vec2 lo(1e9f), hi(-1e9f);
  // Includes the picture's own rectangle and those of its parts, so the span is that of the whole
  // figure.
  for (eng::ui::RectTransform* rect : picture.gameObject().GetComponentsInChildren<eng::ui::RectTransform>())
    for (eng::Vec2 c : rect->WorldCorners()) {
      lo = glm::min(lo, c);
      hi = glm::max(hi, c);
    }
  constexpr float kHeroHeight = 28;  // world units
  // The allowed span is 16.8 to 39.2 units, wide enough for the pose but not for a figure drawn at
  // another scale.
  EXPECT_GT(hi.y - lo.y, kHeroHeight * 0.6f);
  EXPECT_LT(hi.y - lo.y, kHeroHeight * 1.4f);
  // With the first quarter this makes about 0.85 seconds since the layer appeared.
  Step(kFps * 3 / 5);  // the opening is over
  EXPECT_NEAR(picture.color.a, 1, 1e-3f);
  EXPECT_NEAR(over.totalText->color.a, 1, 1e-3f);
}

TEST_F(LoopLayersTest, WithoutASaveFileTheCountersAreZero) {
  Load("MenuLoop");
  // Removed only after the level has loaded, so the progress in memory is intact and the zeros
  // must come from the missing file.
  std::filesystem::remove(MemeryManager::FilePath());
  KillHero();
  EXPECT_EQ(Over()->totalText->text, "Kill zombies:0\nTotal golds:0\nPerfect pass:0\nTotal boxes:0\n");
}

TEST_F(LoopLayersTest, TryAgainGoesToTheSavedSceneInStoryModeAndToThisOneInReplay) {
  struct Case {
    bool story;
    const char* saved;
    const char* expected;
  };
  for (const Case& c : {Case{true, "HudLevelA", "HudLevelA"}, Case{false, "HudLevelA", "MenuLoop"}}) {
    // Both cases save the same scene, so the mode alone decides where the retry leads.
    WriteSave(SaveIn(c.saved));
    Load("MenuLoop");
    // Set after the level has loaded and before the hero dies, so the layer already finds the mode
    // in place.
    GameManager::Instance()->isStory = c.story;
    KillHero();
    Over()->ClickTryAgain();
    Over()->ClickTryAgain();  // a second press while loading is ignored
    EXPECT_TRUE(Over()->isLoading);
    // The enemies must be on their way out as soon as the retry is pressed, not when the next
    // scene arrives.
    for (auto* enemy : world->FindObjectsOfType<BaseEnemy>()) EXPECT_TRUE(enemy->gameObject().isDestroyPending());
    std::string target;
    for (int i = 0; i < 10 * kFps && target.empty(); ++i) {
      Step();
      // The loading scene is the one moment when the destination can be read. If it never comes,
      // the target stays empty and the check fails.
      if (scenes().current() == SenceManager::kLoadingScene) target = SenceManager::Instance()->travel().scene;
    }
    EXPECT_EQ(target, c.expected) << c.story;
  }
}

TEST_F(LoopLayersTest, ExitFromGameOverGoesToTheMenu) {
  Load("MenuLoop");
  KillHero();
  Over()->ClickExitGame();
  for (int i = 0; i < 10 * kFps && scenes().current() != "StartSence"; ++i) Step();
  EXPECT_EQ(scenes().current(), "StartSence");
  // Game over stopped the game, so the way to the menu has to start time again.
  EXPECT_EQ(world->timeScale(), 1);
}

TEST_F(LoopLayersTest, TheReviveInPlaceResumesTheGame) {
  Load("MenuLoop");
  KillHero();
  Step(2);
  // The dead hero must be gone first, so that the revive is tried on a level without one.
  ASSERT_EQ(Hero(), nullptr);
  GameOverLayer* over = Over();
  bool called = false;
  // Has to be set before the revive, which is what calls it.
  over->callAction = [&] { called = true; };
  over->OnceAgin();
  Step();
  EXPECT_TRUE(called);
  EXPECT_EQ(Over(), nullptr);
  EXPECT_NE(world->FindObjectOfType<UIController>(), nullptr);
  // Nothing pausable is left paused: the level goes on.
  for (GamePause* p : world->FindObjectsOfType<GamePause>()) EXPECT_FALSE(p->paused) << p->gameObject().Path();
}

TEST_F(LoopLayersTest, EndingPassagesSplitAtTheMarkAndFollowTheLanguage) {
  EXPECT_EQ(SplitPassages("one passage\nof two lines"), (std::vector<std::string>{"one passage\nof two lines"}));
  // Only the bar splits, a line break does not, and an empty passage between two bars is kept:
  // four parts here.
  EXPECT_EQ(SplitPassages("a|b||c"), (std::vector<std::string>{"a", "b", "", "c"}));
  eng::Preferences::SetString("curLan", "en");
  const auto plain = LoadEndingPassages();
  ASSERT_GT(plain.size(), 1u);
  EXPECT_NE(plain.front().find("The storm passed"), std::string::npos);
  EXPECT_NE(plain.front().find("沙丘的尽头"), std::string::npos);  // "en" reads the plain text too
  eng::Preferences::SetString("curLan", "tw");
  // Only "tw" has a text of its own among the codes tried here; this line uses a character form
  // that the plain text's line does not.
  EXPECT_NE(LoadEndingPassages().front().find("沙丘的盡頭"), std::string::npos);
}

TEST_F(LoopLayersTest, TheEndingSceneShowsEachPassageAfterItsWaitAndReturnsToTheMenu) {
  ASSERT_TRUE(scenes().LoadNow("OverSence"));
  Step();  // its start: the first wait begins
  auto* layer = world->FindObjectOfType<OverAnimLayer>();
  ASSERT_NE(layer, nullptr);
  const size_t passages = layer->textAll.size();
  ASSERT_GT(passages, 0u);
  eng::GameObject& word = layer->textWord->gameObject();
  // Stops five frames short of the six-second wait; the ten frames after it end five past it, so
  // the passage must appear within that window.
  Step(6 * kFps - 5);
  EXPECT_FALSE(word.activeSelf());
  Step(10);
  EXPECT_TRUE(word.activeSelf());
  EXPECT_EQ(layer->textWord->text, layer->textAll[0]);
  // The passage takes 0.4 + 3 + 0.7 = 4.1 seconds, so after five it has gone and the next one is
  // not yet due.
  Step(5 * kFps);  // 0.4 in, 3 held, 0.7 out
  EXPECT_FALSE(word.activeSelf());
  // An upper limit, not an exact time: six seconds for each further passage and thirteen more.
  // Three passages give 6 * 2 + 13 = 25 seconds.
  const int toMenu = static_cast<int>((6 * (passages - 1) + 10 + 3) * kFps);
  for (int i = 0; i < toMenu && scenes().current() == "OverSence"; ++i) Step();
  EXPECT_NE(scenes().current(), "OverSence");
}

}  // namespace
}  // namespace game::testing

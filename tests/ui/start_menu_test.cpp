// The advisory screen and the start menu in their real scenes: the first-start language, the
// new game over a save, continue from the coming-soon scene, the level list and the settings.
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "menus_fixture.h"
#include "services/alert_layer.h"
#include "services/config_manager.h"
#include "services/destination.h"
#include "services/sence_manager.h"
#include "ui/choose_sence_item.h"
#include "ui/pause_layer.h"
#include "ui/start_game_layer.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace game::testing {
namespace {

// The tests load the real scenes, press buttons by object path and read the outcome from the
// singletons, the objects on screen and the save file. What a scene depends on at its start, be it
// the language, the config tables or the save, is put in place before Load. A scene change takes
// many frames, so the tests that follow one step until the loading scene has shown, with a frame
// limit that turns a hang into a failure.
class StartMenuTest : public MenusTest {
 protected:
  void SetUp() override {
    // The base goes first; the language is then fixed to English, which the compared texts rely
    // on. Tests about the language itself replace this value before they load a scene.
    MenusTest::SetUp();
    eng::Preferences::SetString("curLan", "en");
  }
  // Looked up at each call, so it follows a scene change; call it only while a scene with the menu
  // is loaded, as the result is dereferenced directly.
  StartGameLayer& menu() { return *world->FindObjectOfType<StartGameLayer>(); }
  // Gives the whole file for a before-and-after comparison. A file that cannot be opened reads as
  // an empty string.
  static std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(StartMenuTest, TheFirstStartTakesTheSystemLanguageShowsTheAdviceAndGoesToTheMenu) {
  eng::Preferences::DeleteKey("curLan");
  ::setenv("LC_ALL", "en_GB.UTF-8", 1);
  // LC_ALL is set only around the load, so the language has to be chosen while the scene loads,
  // and later tests do not inherit the variable.
  Load("AlertSence");
  ::unsetenv("LC_ALL");
  EXPECT_EQ(eng::Preferences::GetString("curLan"), "en");
  auto* alert = world->FindObjectOfType<AlertLayer>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->alterText->text.substr(0, 18), "Health game advice");
  EXPECT_FALSE(alert->isNet());
  // The advice stays about 2 s: at 60 frames a second it must still be there after 110 frames and
  // gone after 122.
  Step(kFps * 2 - 10);
  EXPECT_EQ(scenes().current(), "AlertSence");
  Step(12);
  EXPECT_EQ(scenes().current(), "StartSence");
  EXPECT_EQ(eng::log::ErrorCount(), errorsBefore);
}

TEST_F(StartMenuTest, AnExistingLanguageIsKeptAndPicksItsAdvice) {
  eng::Preferences::SetString("curLan", "tw");
  ::setenv("LC_ALL", "en_US.UTF-8", 1);
  Load("AlertSence");
  ::unsetenv("LC_ALL");
  EXPECT_EQ(eng::Preferences::GetString("curLan"), "tw");
  // substr counts bytes, not characters: these six characters take three bytes each in UTF-8,
  // which makes 18.
  EXPECT_EQ(world->FindObjectOfType<AlertLayer>()->alterText->text.substr(0, 18), "健康遊戲忠告");
}

TEST_F(StartMenuTest, WithoutASaveContinueIsNotOfferedAndANewGameGoesToTheFirstLevel) {
  Load("StartSence");
  EXPECT_FALSE(Interactable("StartUI/menu/buttons/btn_ContinueGame"));
  // The desktop layout: exit where rating was, the level list where the achievements were.
  EXPECT_FALSE(At("StartUI/menu/buttons/btn_Grade")->activeSelf());
  EXPECT_TRUE(At("StartUI/menu/buttons/btn_Exit")->activeSelf());
  EXPECT_EQ(At("StartUI/menu/buttons/btn_ChooseSence")->transform().localPosition(),
            At("StartUI/menu/buttons/btn_Share")->transform().localPosition());
  EXPECT_EQ(menu().restartText->text, "Restart the game, and the game data will be reset");

  Click("StartUI/menu/buttons/btn_ContinueGame");  // not interactable: nothing happens
  // A full second, since a cover needs some frames before its first tiles appear; checking at once
  // would prove nothing.
  Step(kFps);
  EXPECT_EQ(Tiles(), 0);
  Click("StartUI/menu/buttons/btn_StartGame");
  // With no save there is nothing to lose, so the game starts without the confirmation panel, and
  // the button is locked against a second start.
  EXPECT_FALSE(At("StartUI/tipPanel")->activeSelf());
  EXPECT_FALSE(Interactable("StartUI/menu/buttons/btn_StartGame"));
  EXPECT_TRUE(GameManager::Instance()->isStory);
  EXPECT_EQ(SenceManager::Instance()->GetPlayerPos("Level_1"), eng::Vec3(316, -40, 0));
  std::string target;
  // Takes the destination on the first frame the loading scene is current, then stops, so Level_1
  // itself need not load. After 10 s without it the target stays empty and the check below fails.
  for (int i = 0; i < 10 * kFps && target.empty(); ++i) {
    Step();
    if (scenes().current() == SenceManager::kLoadingScene) target = SenceManager::Instance()->changeToSceneName;
  }
  EXPECT_EQ(target, "Level_1");
}

TEST_F(StartMenuTest, ANewGameOverASaveAsksFirstAndTwoQuickConfirmationsResetOnce) {
  WriteSave(SaveIn("Level_3"));
  Load("StartSence");
  EXPECT_TRUE(Interactable("StartUI/menu/buttons/btn_ContinueGame"));
  Click("StartUI/menu/buttons/btn_StartGame");
  ASSERT_TRUE(At("StartUI/tipPanel")->activeSelf());
  Click("StartUI/tipPanel/window/btn_tipChanel");  // cancel restores both
  EXPECT_FALSE(At("StartUI/tipPanel")->activeSelf());
  EXPECT_TRUE(Interactable("StartUI/tipPanel/window/btn_tipSubmit"));

  Click("StartUI/menu/buttons/btn_StartGame");
  Click("StartUI/tipPanel/window/btn_tipSubmit");
  EXPECT_FALSE(MemeryManager::Instance().memeryData.saveSenceName.has_value());  // reset
  EXPECT_FALSE(Interactable("StartUI/tipPanel/window/btn_tipSubmit"));
  EXPECT_FALSE(Interactable("StartUI/tipPanel/window/btn_tipChanel"));
  MemeryManager::Instance().memeryData.killNum = 7;  // a second reset would clear it
  Click("StartUI/tipPanel/window/btn_tipSubmit");
  EXPECT_EQ(MemeryManager::Instance().memeryData.killNum, 7);
}

TEST_F(StartMenuTest, ContinueFromTheComingSoonSceneGoesToTheLastPlayableLevel) {
  WriteSave(SaveIn("ComingSence"));
  Load("StartSence");
  Click("StartUI/menu/buttons/btn_ContinueGame");
  // A reference to the live data in memory, which the continue has changed; the copy on disk is
  // read separately at the end.
  const MemeryData& data = MemeryManager::Instance().memeryData;
  EXPECT_EQ(data.saveSenceName.value_or(""), "Level_3");
  EXPECT_EQ(data.saveSencePos.x, 320);
  EXPECT_EQ(data.saveSencePos.y, -40);
  EXPECT_EQ(SenceManager::Instance()->GetPlayerPos("Level_3"), eng::Vec3(320, -40, 0));
  EXPECT_FALSE(Interactable("StartUI/menu/buttons/btn_StartGame"));
  Step(10);
  EXPECT_GT(Tiles(), 0);  // the cover is on its way
  // The file still says the coming-soon scene: the swap is the continue's own.
  EXPECT_EQ(MemeryManager::Instance().GetDiskMemeryCountData()->saveSenceName.value_or(""), "ComingSence");
}

TEST_F(StartMenuTest, ASceneThatCannotLoadBringsTheMenuBackWithANoticeNamingItAndTheSaveUnchanged) {
  for (const char* scene : {"Level_99", "BrokenLevel"}) {  // missing from the build; a broken file
    WriteSave(SaveIn(scene));
    // Taken before the menu loads, so a write at any point from the load to the closed notice
    // would show up as a difference.
    const std::string before = Read(MemeryManager::FilePath());
    Load("StartSence");
    Click("StartUI/menu/buttons/btn_ContinueGame");
    bool loading = false;
    // The menu is already the current scene here, so its name alone would end the loop before the
    // first Step. The loading flag, once set, stays set, and only a return to the menu after it
    // counts.
    for (int i = 0; i < 20 * kFps && !(loading && scenes().current() == "StartSence"); ++i) {
      Step();
      loading = loading || scenes().current() == SenceManager::kLoadingScene;
    }
    ASSERT_TRUE(loading) << scene;
    ASSERT_EQ(scenes().current(), "StartSence") << scene;
    Step(kFps);
    eng::GameObject* notice = world->Find("noticeLayer(Clone)");
    ASSERT_NE(notice, nullptr) << scene;
    // Refers to text owned by the notice, so it must not be used after the click on ok removes
    // that object.
    const std::string& words = notice->FindChild("window/text")->GetComponent<eng::ui::Text>()->text;
    EXPECT_NE(words.find(scene), std::string::npos) << words;
    EXPECT_NE(words.find("could not be loaded"), std::string::npos) << words;
    Click("noticeLayer(Clone)/window/ok");
    EXPECT_EQ(world->Find("noticeLayer(Clone)"), nullptr);
    EXPECT_EQ(world->timeScale(), 1);
    EXPECT_EQ(Read(MemeryManager::FilePath()), before) << scene;  // the save stays as it was
    EXPECT_TRUE(Interactable("StartUI/menu/buttons/btn_ContinueGame"));
  }
}

TEST_F(StartMenuTest, TheLevelListKeepsOnlyPassedScenesNotMarkedNo) {
  ConfigTables tables = ConfigManager::Instance()->tables();
  // Each row tests one rule: "level_1" matches the passed "Level_1" despite its case, "Level_2" is
  // passed but marked "No", "Level_3" has no mark but was not passed, and "Level_4" is passed and
  // marked "yes". That leaves One and Four.
  tables.sencenames = {{"level_1", "一", "One", "壹", "yes"},
                       {"Level_2", "二", "Two", "貳", "No"},
                       {"Level_3", "三", "Three", "參", ""},
                       {"Level_4", "四", "Four", "肆", "yes"}};
  ConfigManager::Instance()->ReplaceTables(tables);
  MemeryData data = SaveIn("Level_4");
  data.passedSence = {"Level_1", "Level_2", "Level_4"};
  WriteSave(data);
  Load("StartSence");
  Click("StartUI/menu/buttons/btn_ChooseSence");
  ASSERT_TRUE(At("StartUI/senceListPanel")->activeSelf());
  std::vector<std::string> shown;
  for (auto* entry : world->FindObjectsOfType<ChooseSenceItem>()) shown.push_back(entry->content->text);
  EXPECT_EQ(shown, (std::vector<std::string>{"One", "Four"}));

  EXPECT_FALSE(At("StartUI/senceListPanel/window/noLevelsYet")->activeSelf());

  // Replaying the table's "Level_4" starts at its entry, never at a boss save it remembered.
  Step();
  auto entries = world->FindObjectsOfType<ChooseSenceItem>();
  SenceManager::Instance()->UpdateBackPos("Level_4", eng::Vec3(171, -348, 0));  // the fight's save
  // The last entry is "Four", as the order checked above shows, so this click replays Level_4.
  Click(entries.back()->gameObject());
  // A replay from the list is not the story, unlike a new game, which sets this flag.
  EXPECT_FALSE(GameManager::Instance()->isStory);
  EXPECT_EQ(SenceManager::Instance()->GetPlayerPos("Level_4"), MarkerPosition("Level_4", kEntryMarker));
}

TEST_F(StartMenuTest, BeforeAnyLevelIsPassedTheLevelListSaysSo) {
  eng::Preferences::SetString("curLan", "en");
  WriteSave(SaveIn("Level_1"));  // a game begun, nothing passed
  Load("StartSence");
  Click("StartUI/menu/buttons/btn_ChooseSence");
  ASSERT_TRUE(At("StartUI/senceListPanel")->activeSelf());
  EXPECT_TRUE(world->FindObjectsOfType<ChooseSenceItem>().empty());
  eng::GameObject* word = At("StartUI/senceListPanel/window/noLevelsYet");
  // activeInHierarchy also needs the parents to be active, so the hint is really on show and not
  // just switched on inside a hidden panel.
  ASSERT_TRUE(word->activeInHierarchy());
  EXPECT_EQ(word->GetComponent<eng::ui::Text>()->text.substr(0, 20), "No level passed yet.");
}

TEST_F(StartMenuTest, SettingsOpenOnceAndExitFromTheMenuOnlyCloses) {
  Load("StartSence");
  world->SetTimeScale(0);
  // Called directly, so the refusal is tested in the menu's own method and does not hang on
  // whether a click gets through while time stands.
  menu().OpenSettingLayer();
  EXPECT_EQ(world->FindObjectOfType<PauseLayer>(), nullptr);  // time already stopped: nothing
  world->SetTimeScale(1);
  Click("StartUI/btn_options");
  ASSERT_NE(world->FindObjectOfType<PauseLayer>(), nullptr);
  EXPECT_EQ(world->timeScale(), 0);
  // Nothing is paused in the menu: the layer is titled as the settings it is.
  const std::string heading =
      world->FindObjectOfType<PauseLayer>()->gameObject().FindChild("window/heading")->GetComponent<eng::ui::Text>()->text;
  // Any of the three languages will do, as the check is about which title is shown and not its
  // translation.
  EXPECT_TRUE(heading == "设置" || heading == "Settings" || heading == "設定") << heading;
  // No game runs to continue and the menu is already there: one way out, "Close".
  eng::GameObject* layer = &world->FindObjectOfType<PauseLayer>()->gameObject();
  EXPECT_FALSE(layer->FindChild("window/btn_exit")->activeInHierarchy());
  ASSERT_TRUE(layer->FindChild("window/btn_goOn")->activeInHierarchy());
  ClickUnder<PauseLayer>("window/btn_Lan");
  ClickUnder<PauseLayer>("chooseLanPanel/window/lan_cn");
  // The caption changes while the layer is still open, without closing and opening it again.
  EXPECT_EQ(layer->FindChild("window/btn_goOn/caption")->GetComponent<eng::ui::Text>()->text, "关闭");
  ClickUnder<PauseLayer>("window/btn_goOn");
  // Searched for anew, because the layer pointer taken above is no longer valid once the layer has
  // closed.
  EXPECT_EQ(world->FindObjectOfType<PauseLayer>(), nullptr);
  EXPECT_EQ(world->timeScale(), 1);
  EXPECT_EQ(menu().restartText->text, "重新开始游戏，游戏数据将会被重置");  // the menu re-read the language
  EXPECT_EQ(At("StartUI/title")->GetComponent<eng::ui::Text>()->text, "末日猎犬");
  // Leaves a second for a scene change to show itself: closing must start neither a cover nor a
  // load.
  Step(kFps);
  EXPECT_EQ(scenes().current(), "StartSence");
  EXPECT_EQ(Tiles(), 0);
}

}  // namespace
}  // namespace game::testing

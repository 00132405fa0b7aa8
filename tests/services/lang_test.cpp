// Fixed scene texts and pictures in the three languages: a text follows the player's choice
// "curLan" in any letter case, a picture follows the configured default language once.
#include "engine/core/game_object.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "services/config_manager.h"
#include "services/lang_button.h"
#include "services/lang_sprite.h"
#include "media_fixture.h"

namespace game::testing {
namespace {

constexpr const char* kSceneText = "as the scene set it";

class LangTest : public MediaTest {
 protected:
  /// A button whose caption is its first child's text.
  Lang_Button* MakeButton() {
    eng::GameObject* button = world->CreateObject("button");
    eng::GameObject* caption = world->CreateObject("caption", button);
    caption->AddComponent<eng::ui::Text>()->SetText(kSceneText);
    return Labelled(button);
  }
  /// A label that is itself the text.
  Lang_Button* MakeLabel() {
    eng::GameObject* label = world->CreateObject("label");
    label->AddComponent<eng::ui::Text>()->SetText(kSceneText);
    return Labelled(label);
  }
  Lang_Button* Labelled(eng::GameObject* o) {
    // Placed as content places it: hidden until its fields are set.
    o->SetActive(false);
    auto* lang = o->AddComponent<Lang_Button>();
    lang->Chinese = "开始";
    lang->English = "Start";
    lang->TW = "開始";
    return lang;
  }
};

TEST_F(LangTest, TheTextFollowsThePreferenceInAnyCaseAndOtherValuesLeaveIt) {
  struct Case {
    const char* curLan;  ///< nullptr: never set.
    const char* shown;
  };
  const Case cases[] = {
      {"en", "Start"}, {"EN", "Start"}, {"cn", "开始"}, {"Cn", "开始"}, {"tw", "開始"},
      {"TW", "開始"},   {"fr", kSceneText}, {"", kSceneText}, {nullptr, kSceneText}, {" en", kSceneText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curLan ? c.curLan : "(unset)");
    if (c.curLan)
      eng::Preferences::SetString(Lang_Button::kLanguagePreference, c.curLan);
    else
      eng::Preferences::DeleteKey(Lang_Button::kLanguagePreference);
    for (Lang_Button* lang : {MakeButton(), MakeLabel()}) {
      lang->gameObject().SetActive(true);
      world->Step();
      ASSERT_NE(lang->text(), nullptr);
      EXPECT_EQ(lang->text()->text, c.shown);
      world->Destroy(&lang->gameObject());
    }
    world->Step();
  }
}

TEST_F(LangTest, AnEnabledTextChangesOnlyWhenAskedAndAReEnabledOneAtOnce) {
  eng::Preferences::SetString(Lang_Button::kLanguagePreference, "cn");
  Lang_Button* shown = MakeButton();
  Lang_Button* reopened = MakeButton();
  shown->gameObject().SetActive(true);
  reopened->gameObject().SetActive(true);
  world->Step();

  eng::Preferences::SetString(Lang_Button::kLanguagePreference, "en");  // The settings layer.
  reopened->gameObject().SetActive(false);
  reopened->gameObject().SetActive(true);
  world->Step();
  EXPECT_EQ(shown->text()->text, "开始");
  EXPECT_EQ(reopened->text()->text, "Start");

  shown->ChangeLan();  // What the menus do when their settings window closes.
  EXPECT_EQ(shown->text()->text, "Start");
}

TEST_F(LangTest, AButtonWithoutAnyTextIsLeftAlone) {
  eng::Preferences::SetString(Lang_Button::kLanguagePreference, "en");
  eng::GameObject* bare = world->CreateObject("bare");
  world->CreateObject("icon", bare);  // A child, but no text anywhere.
  auto* lang = bare->AddComponent<Lang_Button>();
  world->Step();
  lang->ChangeLan();
  EXPECT_EQ(lang->text(), nullptr);
}

TEST_F(LangTest, APictureFollowsTheConfiguredDefaultLanguageOnceNotThePlayersChoice) {
  struct Case {
    const char* defaultLanguage;
    const char* shown;
  };
  const Case cases[] = {
      {"cn", "Images/UI/title_cn"}, {"CN", "Images/UI/title_cn"}, {"en", "Images/UI/title_en"},
      {"En", "Images/UI/title_en"}, {"tw", "Images/UI/title_scene"}, {"", "Images/UI/title_scene"},
  };
  eng::Preferences::SetString(Lang_Button::kLanguagePreference, "en");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.defaultLanguage);
    ConfigTables tables = ConfigManager::Instance()->tables();
    tables.gameSetting.DefaultLanguage = c.defaultLanguage;
    ConfigManager::Instance()->ReplaceTables(tables);

    eng::GameObject* sign = world->CreateObject("sign");
    sign->SetActive(false);
    auto* sprite = sign->AddComponent<eng::SpriteRenderer>();
    sprite->SetPicture("Images/UI/title_scene");
    auto* lang = sign->AddComponent<Lang_Sprite>();
    lang->Chinese = {"Images/UI/title_cn"};
    lang->English = {"Images/UI/title_en"};
    sign->SetActive(true);
    world->Step();
    EXPECT_EQ(sprite->picture.path, c.shown);

    sprite->SetPicture("Images/UI/title_scene");  // Set once: shown again, it does not choose anew.
    sign->SetActive(false);
    sign->SetActive(true);
    world->Step();
    EXPECT_EQ(sprite->picture.path, "Images/UI/title_scene");
    world->Destroy(sign);
    world->Step();
  }
}

}  // namespace
}  // namespace game::testing

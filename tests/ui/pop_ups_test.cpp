// The item-collected pop-up, the floating tip and the scene-name banner.
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/ui/text.h"
#include "services/lang_button.h"
#include "ui/hud_interfaces.h"
#include "ui/sence_name_tip.h"
#include "ui/tip_canvas.h"
#include "ui/tip_layer.h"
#include "ui_fixture.h"

namespace game::testing {
namespace {

/// Stands in for the boss health bar.
class TestBossBar final : public eng::Component, public IBossHpBar {
 public:
  static void Describe(eng::Type<TestBossBar>&) {}
};

class PopUpTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    eng::Register<TestBossBar>();
  }
  TipLayer& OpenTip() {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate("ui/tipLayer");
    return *o->GetComponent<TipLayer>();
  }
  static void Language(const char* value) { eng::Preferences::SetString(Lang_Button::kLanguagePreference, value); }
};

TEST_F(PopUpTest, TheCollectedPopUpNamesTheItemInThePlayersLanguage) {
  struct Case {
    const char* language;
    const char* expected;
  };
  const Case cases[] = {
      {"cn", "获得物品\n<color=#00ffffff><b> 手枪</b></color>"},
      {"TW", "獲得物品\n<color=#00ffffff><b> 手枪</b></color>"},
      {"en", "COLLECT\n<color=#00ffffff><b> 手枪</b></color>"},
      {"fr", "kept"},
  };
  for (const Case& c : cases) {
    Language(c.language);
    TipLayer& tip = OpenTip();
    tip.tipText->SetText("kept");
    tip.InitText("手枪");
    EXPECT_EQ(tip.tipText->text, c.expected) << c.language;
  }
}

TEST_F(PopUpTest, ALongListShrinksToFitTheWindowAndAShortOneKeepsItsSize) {
  // A crate of rounds for three guns and its gold: four item lines under the heading, the longest
  // wider than the window at the full size.
  Language("en");
  struct Case {
    const char* items;
    bool full;  ///< Laid out at the template's own size.
  };
  const Case cases[] = {
      {" First Aid Kit X 1\n Gold X 10", true},
      {" Rifle Rounds X 90\n AK47 Rounds X 90\n Heavy Machine Gun Rounds X 200\n Gold X 30", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    TipLayer& tip = OpenTip();
    tip.InitText(c.items);
    Step(30);  // grown to its full size
    const eng::ui::TextLayout& layout = tip.tipText->Layout(1);
    EXPECT_FALSE(layout.truncated) << "every line kept";
    EXPECT_EQ(layout.lines.size(), c.full ? 3u : 5u) << "no item wraps onto a second line";
    EXPECT_EQ(tip.tipText->fontSizeUsed() == tip.tipText->fontSize, c.full);
    tip.CloseLayer();
    Step();
  }
}

TEST_F(PopUpTest, ThePopUpStopsTimeOnceOpenAndItsCloseRunsTheCallbackAfterTimeRuns) {
  TipLayer& first = OpenTip();
  TipLayer& second = OpenTip();
  Step(10);  // 0.1 s of growth
  EXPECT_EQ(world->timeScale(), 0);
  EXPECT_FLOAT_EQ(first.window->transform().localScale().x, 1);
  float scaleSeen = -1;
  bool destroyedYet = true;
  eng::Ref<eng::GameObject> firstObject(&first.gameObject());
  first.callAction = [&] {
    scaleSeen = world->timeScale();
    destroyedYet = firstObject->isDestroyPending();
  };
  first.CloseLayer();
  EXPECT_EQ(scaleSeen, 1);
  EXPECT_FALSE(destroyedYet);
  EXPECT_EQ(world->timeScale(), 1);  // though the second is still open
  Step();
  EXPECT_FALSE(firstObject);
  second.CloseLayer();  // no callback: it just closes
  Step();
  EXPECT_TRUE(world->FindObjectsOfType<TipLayer>().empty());
}

TEST_F(PopUpTest, APopUpClosedWhileItIsStillGrowingLeavesTimeRunning) {
  // A quick finger on its button while it grows for its 0.1 s (6 frames): on the frame after the
  // last one the growth would end and stop time over a pop-up already gone.
  for (int frames : {0, 1, 5}) {
    SCOPED_TRACE(frames);
    TipLayer& tip = OpenTip();
    eng::Ref<eng::GameObject> object(&tip.gameObject());
    Step(frames);
    EXPECT_EQ(world->timeScale(), 1) << "still growing";
    tip.CloseLayer();
    Step(20);
    EXPECT_FALSE(object);
    EXPECT_EQ(world->timeScale(), 1);
  }
}

TEST_F(PopUpTest, TheFloatingTipRunsTimeAgainRisesAndGoes) {
  world->SetTimeScale(0);  // a modal layer had stopped time
  eng::GameObject* o = world->Service<eng::Templates>().Instantiate("ui/tipCanvas", eng::Vec3(100, 20, 0), 0);
  auto& tip = *o->GetComponent<TipCanvas>();
  eng::Ref<eng::GameObject> ref(o);
  tip.ShowTip({0, 0, 0}, "-10", eng::Color::White(), 15, 2, true, 40);
  EXPECT_EQ(world->timeScale(), 1);
  EXPECT_EQ(tip.tipWord->text, "-10");
  EXPECT_EQ(tip.tipWord->fontSize, 15);
  EXPECT_TRUE(tip.coinImg->activeSelf());
  EXPECT_FLOAT_EQ(o->transform().localPosition().x, 100);  // the start position does not move it
  Step(kFps * 3 / 2 + 1);  // the rise: 2 s less 0.5 s
  EXPECT_FLOAT_EQ(o->transform().localPosition().y, 60);
  Step(kFps - 5);
  EXPECT_TRUE(ref);
  Step(10);
  EXPECT_FALSE(ref);
}

TEST_F(PopUpTest, TheBannerRemovesABossBarStaysTwoSecondsAndFadesEvenInAPause) {
  world->CreateObject("boss bar")->AddComponent<TestBossBar>();
  eng::GameObject* o = world->Service<eng::Templates>().Instantiate("senceNameTip");
  eng::Ref<eng::GameObject> ref(o);
  auto& banner = *o->GetComponent<SenceNameTip>();
  banner.ShowSenceName({0, 0, 0}, "废弃隧道", {1, 1, 0, 1}, 9, 2);
  EXPECT_EQ(banner.tipWord->text, "废弃隧道");
  Step();
  EXPECT_TRUE(world->FindObjectsOfType<TestBossBar>().empty());
  Step(2 * kFps - 2);
  EXPECT_FLOAT_EQ(banner.tipWord->color.a, 1);
  Step(kFps / 4 + 2);
  EXPECT_TRUE(banner.isShow);
  world->scheduler().PauseAll();  // a game pause begins
  Step(kFps / 4);
  const float a = banner.tipWord->color.a;
  EXPECT_LT(a, 1);
  Step(kFps);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace game::testing

// The dialogue box in a real world: opening pauses the game and hides the HUD, typing keeps colour
// spans whole, taps, clicks and Space complete, advance and close, the callback runs after the
// resume, refused and interrupted dialogues leave nothing paused, and the portraits.
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "story_fixture.h"

namespace game::testing {
namespace {

using DialogTest = StoryTest;

TEST_F(DialogTest, TheTemplateWiresTheBoxAndStartsItHiddenBelowTheScreen) {
  EXPECT_EQ(GameDialog::share(), box);
  ASSERT_TRUE(box->dialogueBg && box->_textName && box->_textContent && box->imgPlayer);
  EXPECT_FALSE(BoxObject().activeSelf());
  EXPECT_FLOAT_EQ(BoxObject().transform().localPosition().y, GameDialog::kHiddenY);
  EXPECT_FLOAT_EQ(box->TypeingSpeed, 0.2f);
  EXPECT_FALSE(box->isChat());
  EXPECT_FALSE(box->IconSprites().empty());
  world.reset();
  EXPECT_EQ(GameDialog::share(), nullptr);
}

TEST_F(DialogTest, ABoxIsHiddenFromItsCreationSoNoFrameShowsItBeforeADialogueOpens) {
  // A scene's box is made with the scene; a frame drawn (or a press read) before its first update
  // must not find it open.
  eng::GameObject* o = world->Service<eng::Templates>().Instantiate("story/GameDialog");
  ASSERT_NE(o, nullptr);
  auto* fresh = o->GetComponent<GameDialog>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->dialogueBg->gameObject().activeInHierarchy());
  ASSERT_TRUE(fresh->CreateDialogue(Text(":一"), nullptr));  // opened before its first frame
  world->Step();
  EXPECT_TRUE(fresh->dialogueBg->gameObject().activeInHierarchy());
  EXPECT_EQ(fresh->state(), GameDialog::State::SlidingIn);
}

TEST_F(DialogTest, OpeningPausesTheGameHidesTheHudAndShowsTheFirstLineAtOnce) {
  ASSERT_TRUE(box->CreateDialogue(Text("[杰克_1]:好\n:二"), nullptr));
  EXPECT_TRUE(walker->paused);
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_TRUE(BoxObject().activeSelf());
  EXPECT_EQ(Name(), "[杰克]");
  EXPECT_EQ(Content(), "好");
  EXPECT_EQ(box->index(), 1);
  EXPECT_EQ(box->List_diaContents().size(), 2u);
  EXPECT_EQ(box->state(), GameDialog::State::SlidingIn);
  Slide();
  EXPECT_EQ(box->state(), GameDialog::State::Open);
  EXPECT_FLOAT_EQ(BoxObject().transform().localPosition().y, GameDialog::kShownY);
}

TEST_F(DialogTest, TypingAtItsSpeedKeepsAColourSpanWhole) {
  ASSERT_TRUE(box->CreateDialogue(Text("[Jack_0]:a<color=red>BC</color>d"), nullptr));
  EXPECT_EQ(Content(), "a");
  EXPECT_TRUE(box->isTyping());
  Run(0.2);
  EXPECT_EQ(Content(), "a<color=red>BC</color>");
  Run(0.2);
  EXPECT_EQ(Content(), "a<color=red>BC</color>d");
  EXPECT_FALSE(box->isTyping());
  Run(1);
  EXPECT_EQ(Content(), "a<color=red>BC</color>d");
}

TEST_F(DialogTest, EachKindOfPressCompletesTheLineThenGoesOnThenCloses) {
  for (Press press : {Press::Tap, Press::Click, Press::Space}) {
    SCOPED_TRACE(static_cast<int>(press));
    int closed = 0;
    ASSERT_TRUE(box->CreateDialogue(Text("[Linda_0]:第一行很长\n[Roy_1]:第二行"), [&] { ++closed; }));
    Advance(press);  // during the slide-in: ignored
    EXPECT_EQ(box->index(), 1);
    EXPECT_TRUE(box->isTyping());
    Slide();
    Advance(press);  // still typing: the whole line at once, no further
    EXPECT_FALSE(box->isTyping());
    EXPECT_EQ(Content(), "第一行很长");
    EXPECT_EQ(box->index(), 1);
    Advance(press);  // the next line
    EXPECT_EQ(box->index(), 2);
    EXPECT_EQ(Name(), "[Roy]");
    Run(1);
    Advance(press);  // after the last: close
    EXPECT_EQ(box->state(), GameDialog::State::SlidingOut);
    Advance(press);  // during the slide-out: ignored
    EXPECT_EQ(closed, 0);
    Slide();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(box->isChat());
    Run(1);
    EXPECT_EQ(closed, 1);
  }
}

TEST_F(DialogTest, EveryOpenedDialogueEndsInOneCallbackWhateverThePressesAndTheirTiming) {
  struct Pattern {
    const char* name;
    double firstPressAfter;  ///< Seconds after the opening; 0 is the frame it opens.
    double every;            ///< Seconds between presses.
  };
  const Pattern patterns[] = {
      {"a press every frame from the opening on", 0, 0},
      {"a press in the slide-in, then slowly", 0.1, 0.4},
      {"presses only after the slide-in", 0.6, 0.3},
  };
  for (const Pattern& p : patterns) {
    SCOPED_TRACE(p.name);
    int closed = 0, refused = 0;
    ASSERT_TRUE(box->CreateDialogue(Text("[杰克_1]:第一行很长很长\n:二\n[Linda_0]:三"), [&] { ++closed; }));
    Run(p.firstPressAfter);
    // A second dialogue asked for on the way is refused and takes nothing from the first.
    EXPECT_FALSE(box->CreateDialogue(Text(":别的"), [&] { ++refused; }));
    for (int presses = 0; box->isChat() && presses < 200; ++presses) {
      Advance(Press::Space);
      Run(p.every);
    }
    EXPECT_FALSE(box->isChat());
    Run(1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(refused, 0);
    EXPECT_FALSE(walker->paused);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FALSE(BoxObject().activeSelf());
  }
}

TEST_F(DialogTest, TheCallbackRunsAfterTheResumeAndMayOpenTheNextDialogue) {
  bool resumedFirst = false, hudFirst = false, hiddenFirst = false;
  int second = 0;
  ASSERT_TRUE(box->CreateDialogue(Text(":一"), [&] {
    resumedFirst = !walker->paused && !manager->paused;
    hudFirst = hud->activeSelf();
    hiddenFirst = !BoxObject().activeSelf() && !box->isChat();
    EXPECT_TRUE(box->CreateDialogue(Text(":二"), [&] { ++second; }));
  }));
  Slide();
  Advance(Press::Space);
  Slide();
  EXPECT_TRUE(resumedFirst);
  EXPECT_TRUE(hudFirst);
  EXPECT_TRUE(hiddenFirst);
  // The chained dialogue runs as a dialogue of its own.
  EXPECT_TRUE(box->isChat());
  EXPECT_TRUE(walker->paused);
  EXPECT_EQ(Content(), "二");
  Slide();
  Advance(Press::Space);
  Slide();
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(walker->paused);
  EXPECT_TRUE(hud->activeSelf());
}

TEST_F(DialogTest, ACallbackThatPausesAgainKeepsTheGamePaused) {
  ASSERT_TRUE(box->CreateDialogue(Text(":一"), [&] { manager->PauseGame(); }));
  Slide();
  Advance(Press::Click);
  Slide();
  EXPECT_TRUE(walker->paused);
}

TEST_F(DialogTest, ACallWhileADialogueRunsIsIgnoredAndNeverLeavesTheGamePaused) {
  int first = 0, refused = 0;
  ASSERT_TRUE(box->CreateDialogue(Text(":一"), [&] { ++first; }));
  EXPECT_FALSE(box->CreateDialogue(Text(":别的"), [&] { ++refused; }));  // sliding in
  EXPECT_EQ(Content(), "一");
  Slide();
  EXPECT_FALSE(box->CreateDialogue(Text(":别的"), [&] { ++refused; }));  // open
  Advance(Press::Space);
  EXPECT_FALSE(box->CreateDialogue(Text(":别的"), [&] { ++refused; }));  // sliding out
  Slide();
  Run(1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(refused, 0);
  EXPECT_FALSE(walker->paused);
  EXPECT_FALSE(manager->paused);
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_FALSE(BoxObject().activeSelf());
}

TEST_F(DialogTest, AStoryRefusedWhileAnotherRunsGoesOnButLeavesThatOnesPauseInPlace) {
  ASSERT_TRUE(box->CreateDialogue(Text(":一"), nullptr));
  Slide();
  int after = 0;
  OpenStory(Text(":别的"), [&] { ++after; });
  EXPECT_EQ(after, 1) << "the story goes on without its text";
  EXPECT_TRUE(walker->paused) << "the running dialogue still holds the game";
  Advance(Press::Space);
  Slide();
  Run(1);
  EXPECT_FALSE(walker->paused);
}

TEST_F(DialogTest, ABoxTakenAwayMidDialogueGivesTheGameAndTheHudBack) {
  ASSERT_TRUE(box->CreateDialogue(Text(":一\n:二"), nullptr));
  Slide();
  world->Destroy(&box->gameObject());
  world->Step();
  EXPECT_FALSE(walker->paused);
  EXPECT_TRUE(hud->activeSelf());
}

TEST_F(DialogTest, ATweenRunningBeforeTheDialogueWaitsForItsEnd) {
  eng::GameObject* mover = world->CreateObject("mover");
  world->scheduler().MoveX(*mover, 100, 1).SetEase(eng::Ease::Linear);
  Run(0.5);
  ASSERT_TRUE(box->CreateDialogue(Text(":一"), nullptr));
  const float heldAt = mover->transform().position().x;
  Slide();
  Run(1);
  EXPECT_FLOAT_EQ(mover->transform().position().x, heldAt);
  Advance(Press::Tap);
  Slide();
  Run(0.6);
  EXPECT_FLOAT_EQ(mover->transform().position().x, 100);
}

TEST_F(DialogTest, PortraitsFollowTheSpeakerAndMirroringSticksWhereTheTableSaysUnchanged) {
  ASSERT_TRUE(box->CreateDialogue(
      Text("[杰克_1]:a\n[Linda_0]:b\n[Roy_0]:c\n[神秘声音]:d\n:e\n[Tom_3]:f\n[Jack]:g\nNobody:h"), nullptr));
  eng::ui::Image& portrait = *box->imgPlayer;
  auto scaleX = [&] { return portrait.transform().localScale().x; };
  auto shown = [&] { return portrait.enabled() && portrait.picture() ? portrait.picture()->name : std::string("-"); };
  Slide();
  EXPECT_EQ(shown(), "images/head_icon/jack_1");
  EXPECT_EQ(scaleX(), -1);
  struct Step {
    const char* picture;
    float scaleX;
  };
  const Step steps[] = {
      {"images/head_icon/linda_0", -1},  // Linda keeps Jack's mirroring
      {"images/head_icon/shopboss_0", 1},
      {"-", 1},  // the mystery voice has no face
      {"-", 1},  // nobody speaks
      {"-", 1},  // no row and no portrait named _3
      {"images/head_icon/jack_0", -1},  // no expression: the first jack picture
      {"-", -1},  // a speaker part without "[": no portrait
  };
  for (const Step& s : steps) {
    if (box->isTyping()) Advance(Press::Space);  // complete
    Advance(Press::Space);                        // next
    EXPECT_EQ(shown(), s.picture);
    EXPECT_EQ(scaleX(), s.scaleX) << s.picture;
  }
  EXPECT_EQ(Name(), "Nobody");
}

TEST_F(DialogTest, AnEmptyOrMissingTextStillClosesAndCallsBack) {
  int closed = 0;
  ASSERT_TRUE(box->CreateDialogue(LoadStoryText("Dialog_Text/Level_99/none"), [&] { ++closed; }));
  Slide();
  Advance(Press::Space);
  Slide();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(walker->paused);
}

}  // namespace
}  // namespace game::testing

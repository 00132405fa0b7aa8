// The side-mission banner, made by the scene manager from its template in content, on the real
// HUD: its words and stamps, its timeline in game time, and what stops it.
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/text.h"
#include "missions_fixture.h"
#include "services/lang_button.h"
#include "story/missions/sys_mission_tip.h"
#include "ui/touch/touch_target_size.h"


#include <algorithm>
#include <functional>
#include <vector>

namespace game::testing {
namespace {

// Plays banners frame by frame and compares their place, stamp and line with an expected timeline.
// Show has the scene manager make a banner and picks out the new one; Follow then runs frames and
// records a sample after each, which Lifetime and the timeline test read back. The language must
// be set before Show, as the name is read right after it, and a HUD must exist, since a banner
// without one removes itself.
constexpr float kRestY = -267, kHiddenY = -388;  // local y on the HUD
constexpr float kNear = 1e-3f;

class SysMissionTipTest : public MissionsTest {
 protected:
  /// The banner the scene manager shows for side mission `id` at `status`.
  SysMissionTip* Show(int id, int status) {
    SysMission sm;
    sm.missionId = id;
    sm.missionStatus = status;
    // The new banner is known by its absence from this list, which still works while other banners
    // are alive, as when two run side by side.
    const auto before = world->FindObjectsOfType<SysMissionTip>();
    SenceManager::Instance()->ShowSysTip(sm);
    for (SysMissionTip* tip : world->FindObjectsOfType<SysMissionTip>())
      if (std::find(before.begin(), before.end(), tip) == before.end()) return tip;
    ADD_FAILURE() << "no banner was made";
    return nullptr;
  }

  // A frame without a banner keeps these defaults, so y is no position when alive is false. In the
  // timeline test a dead sample's 0 lies above -267, which ends the slide-in loop, and the check
  // against the rest height then fails as it should.
  struct Sample {
    bool alive = false;
    float y = 0, stamp = 0, lineX = 0;
  };
  /// One sample a frame for `seconds`, from the first frame on.
  std::vector<Sample> Follow(SysMissionTip& tip, double seconds) {
    // The Ref turns false once the banner is destroyed, which may happen while these frames run;
    // the plain reference must not be read after that.
    eng::Ref<SysMissionTip> ref(&tip);
    std::vector<Sample> out;
    for (int i = 0; i < Frames(seconds); ++i) {
      Step();
      Sample s;
      if ((s.alive = static_cast<bool>(ref))) {
        s.y = ref->transform().localPosition().y;
        s.stamp = ref->completeIcon->transform().localScale().x;
        s.lineX = ref->line->transform().localScale().x;
      }
      out.push_back(s);
    }
    return out;
  }
  /// Samples while it lived.
  static int Lifetime(const std::vector<Sample>& samples) {
    auto gone = std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return !s.alive; });
    return static_cast<int>(gone - samples.begin());
  }

  /// The banner's rectangle in the HUD's space against the HUD's (the design screen).
  bool WhollyOnScreen(SysMissionTip& tip, eng::GameObject& hud) {
    const eng::ui::UiRect screen = hud.GetComponent<eng::ui::RectTransform>()->rect();
    const eng::ui::UiRect own = tip.gameObject().GetComponent<eng::ui::RectTransform>()->rect();
    const float y = tip.transform().localPosition().y;
    // rect() is relative to the banner's own position, so y is added to bring it into the HUD's
    // space. This holds while the banner is a direct child of the HUD at scale 1. Width is not
    // looked at here; the window-size test checks it.
    return y + own.min.y >= screen.min.y && y + own.max.y <= screen.max.y;
  }
  bool WhollyBelowScreen(SysMissionTip& tip, eng::GameObject& hud) {
    const eng::ui::UiRect screen = hud.GetComponent<eng::ui::RectTransform>()->rect();
    const eng::ui::UiRect own = tip.gameObject().GetComponent<eng::ui::RectTransform>()->rect();
    return tip.transform().localPosition().y + own.max.y <= screen.min.y;
  }
};

TEST_F(SysMissionTipTest, ItsWordsFollowTheLanguageChosenSinceTheLastBannerAndWhileItShows) {
  MakeHud();
  const MissionAttribute conf = TableMission(3);
  struct Case {
    const char* language;
    const char* heading;
  };
  // English comes twice, the second time after tw, so a heading kept from an earlier banner would
  // show up as wrong.
  for (const Case& c : {Case{"cn", "支线任务"}, Case{"en", "Side mission"}, Case{"tw", "支線任務"}, Case{"en", "Side mission"}}) {
    SCOPED_TRACE(c.language);
    eng::Preferences::SetString("curLan", c.language);
    SysMissionTip* tip = Show(conf.MissionId, 0);
    ASSERT_NE(tip, nullptr);
    Step(2);
    EXPECT_EQ(tip->gameObject().FindChild("heading")->GetComponent<eng::ui::Text>()->text, c.heading);
    world->Destroy(&tip->gameObject());
    Step();
  }
  // A language picked in the pause layer while the banner is up: the HUD, hidden under the
  // layer, comes back with the banner in the new language, its name too.
  eng::Preferences::SetString("curLan", "cn");
  SysMissionTip* tip = Show(conf.MissionId, 0);
  ASSERT_NE(tip, nullptr);
  Step();
  EXPECT_EQ(tip->content->text, conf.CN_Name);
  ASSERT_NE(tip->transform().parent(), nullptr);
  eng::GameObject& shownHud = tip->transform().parent()->gameObject();  // the banner rides on the HUD
  shownHud.SetActive(false);
  eng::Preferences::SetString("curLan", "en");
  shownHud.SetActive(true);
  for (Lang_Button* caption : world->FindObjectsOfType<Lang_Button>()) caption->ChangeLan();  // as the HUD's close callback does
  Step();
  EXPECT_EQ(tip->content->text, conf.EN_Name);
  EXPECT_EQ(tip->gameObject().FindChild("heading")->GetComponent<eng::ui::Text>()->text, "Side mission");
}

TEST_F(SysMissionTipTest, ItNamesTheMissionInThePlayersLanguageAndStampsItsStatus) {
  MakeHud();
  const MissionAttribute conf = TableMission(3);
  struct Case {
    const char* language;
    std::string name;
  };
  const Case cases[] = {{"en", conf.EN_Name}, {"CN", conf.CN_Name}, {"tw", conf.TW_Name}, {"fr", ""}};
  for (const Case& c : cases)
    for (int status : {0, 1}) {
      SCOPED_TRACE(std::string(c.language) + " status " + std::to_string(status));
      eng::Preferences::SetString("curLan", c.language);
      SysMissionTip* tip = Show(conf.MissionId, status);
      ASSERT_NE(tip, nullptr);
      EXPECT_EQ(tip->content->text, c.name) << "another language keeps the template's text";
      EXPECT_EQ(tip->isComplete, status != 0);
      EXPECT_EQ(tip->acceptIcon->activeSelf(), status == 0);
      EXPECT_EQ(tip->completeIcon->activeSelf(), status != 0);
      EXPECT_EQ(tip->line->activeSelf(), status != 0);
      if (status != 0) {
        // Checked before a frame has run: both must start collapsed, or they would be seen before
        // their turn. The line is flat in x alone, so it grows along its length.
        EXPECT_EQ(tip->completeIcon->transform().localScale(), eng::Vec3(0));
        EXPECT_EQ(tip->line->transform().localScale(), eng::Vec3(0, 1, 1));
      }
      world->Destroy(&tip->gameObject());
      Step();
    }

  // A mission the table lacks (the levels offer some) keeps the template's words and still shows.
  int unknown = 1;
  // Ends one above the highest id in the table: ids 1, 2 and 7 give 2, 3 and then 8, which no
  // record has.
  for (const MissionAttribute& m : ConfigManager::Instance()->tables().SysMissionConfs)
    unknown = std::max(unknown, m.MissionId + 1);
  eng::Preferences::SetString("curLan", "en");
  // Made directly from the template, without ShowSysTip, so its words are the template's own. They
  // are copied before the object is destroyed.
  eng::GameObject* plain = world->Service<eng::Templates>().Instantiate(SenceManager::Instance()->sysTipPrefb.path);
  ASSERT_NE(plain, nullptr);
  const std::string templateWords = plain->GetComponent<SysMissionTip>()->content->text;
  world->Destroy(plain);
  SysMissionTip* tip = Show(unknown, 0);
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->content->text, templateWords);
  EXPECT_TRUE(tip->acceptIcon->activeSelf());
  EXPECT_EQ(NewErrors(), 0);
}

TEST_F(SysMissionTipTest, ItSlidesUpRestsAndSlidesAwayOnItsTimeline) {
  eng::Preferences::SetString("curLan", "en");
  eng::GameObject& hud = MakeHud();
  struct Case {
    const char* what;
    int status;
    double life;  ///< Game seconds from its first frame until it is gone.
  };
  // About 0.2 seconds of each life go to the two slides, which leaves 2.0 at rest for an accepted
  // mission and 2.5 for a finished one; the stamp and the line play within those 2.5.
  const Case cases[] = {{"accepted", 0, 2.2}, {"finished", 1, 2.7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SysMissionTip* tip = Show(5, c.status);
    ASSERT_NE(tip, nullptr);
    eng::Ref<SysMissionTip> ref(tip);
    Step();
    ASSERT_TRUE(ref);
    EXPECT_EQ(tip->gameObject().parent(), &hud) << "it rides on the HUD";
    EXPECT_EQ(tip->transform().localScale(), eng::Vec3(1));
    EXPECT_TRUE(WhollyBelowScreen(*tip, hud)) << "it waits under the HUD, off screen";

    std::vector<Sample> s = Follow(*tip, c.life + 0.2);
    // Counted from the call: the first frame, then the samples.
    const int life = 1 + Lifetime(s) + 1;
    // The last 1 added to life is the frame that removed the banner, which Lifetime leaves out:
    // 130 live samples make 132. One frame over the expected count is accepted.
    EXPECT_GE(life, Frames(c.life));
    EXPECT_LE(life, Frames(c.life) + 1);

    // The slide in is linear: equal steps from -388 up to -267.
    std::vector<float> steps;
    float last = kHiddenY;
    size_t i = 0;
    for (; i < s.size() && s[i].y < kRestY - kNear; ++i) {
      steps.push_back(s[i].y - last);
      last = s[i].y;
    }
    ASSERT_LT(i, s.size());
    EXPECT_NEAR(s[i].y, kRestY, kNear);
    ASSERT_GE(steps.size(), 3u);
    // The first step is left out, since it is measured from the nominal hidden height. steps[1] is
    // the yardstick, so at least three steps are needed for one real comparison.
    for (size_t k = 1; k < steps.size(); ++k) EXPECT_NEAR(steps[k], steps[1], 0.05f);
    EXPECT_LE(static_cast<int>(i), Frames(0.1) + 1);

    // Until the slide away begins it stays at rest; the stamp plays meanwhile.
    size_t rest = i;
    while (rest < s.size() && s[rest].alive && std::abs(s[rest].y - kRestY) < kNear) ++rest;
    EXPECT_GE(static_cast<int>(rest - i), Frames(c.life - 0.2) - 2) << "it rests for the reading time";

    if (c.status != 0) {
      // The stamp swells from 0 to 1.2 and settles at 1 before the line is drawn, from 0 to 1.
      auto peak = std::max_element(s.begin(), s.end(), [](auto& a, auto& b) { return a.stamp < b.stamp; });
      EXPECT_NEAR(peak->stamp, 1.2f, kNear);
      for (auto it = s.begin(); it != peak; ++it) EXPECT_FLOAT_EQ(it->lineX, 0);
      // The search starts at the peak because the stamp also passes 1 on its way up to 1.2, and a
      // hit there would be taken for the settled size.
      auto settled = std::find_if(peak, s.end(), [](auto& a) { return std::abs(a.stamp - 1) < kNear; });
      ASSERT_NE(settled, s.end());
      for (auto it = s.begin(); it != settled; ++it) EXPECT_FLOAT_EQ(it->lineX, 0) << "the line waits for the stamp";
      auto drawn = std::find_if(settled, s.end(), [](auto& a) { return a.lineX >= 1 - kNear; });
      ASSERT_NE(drawn, s.end());
      EXPECT_GT(drawn - settled, 1) << "the line grows over time";
      EXPECT_TRUE(drawn->alive && std::abs(drawn->y - kRestY) < kNear) << "all of it while at rest";
      EXPECT_EQ(s[i].stamp, 0) << "the stamp waits for the banner to arrive";
    }
    EXPECT_FALSE(ref) << "it removed itself";
  }
  EXPECT_EQ(NewErrors(), 0);
}

TEST_F(SysMissionTipTest, AtRestItIsWhollyOnTheScreenAndHiddenItIsWhollyBelow) {
  eng::GameObject& hud = MakeHud();
  SysMissionTip* tip = Show(1, 0);
  ASSERT_NE(tip, nullptr);
  Step();
  EXPECT_TRUE(WhollyBelowScreen(*tip, hud));
  Run(0.1 + 2 * kFrame);
  ASSERT_NEAR(tip->transform().localPosition().y, kRestY, kNear);
  EXPECT_TRUE(WhollyOnScreen(*tip, hud));
  // Corner 0 supplies the lower edge and corner 1 the upper one. World corners take in the
  // parents' scales and positions, which the local check above leaves out.
  const auto corners = tip->gameObject().GetComponent<eng::ui::RectTransform>()->WorldCorners();
  const auto screen = hud.GetComponent<eng::ui::RectTransform>()->WorldCorners();
  EXPECT_GE(corners[0].y, screen[0].y) << "drawn on screen, not only placed";
  EXPECT_LE(corners[1].y, screen[1].y);
}

TEST_F(SysMissionTipTest, AtRestOnAPhoneItCoversNoTouchControlAndOnTheDesktopItRestsInTheBottomCentre) {
  struct Case {
    bool pc;
    int w, h;           // window pixels
    float pixelsPerDp;  // 0: the window's guess
  };
  const Case cases[] = {{false, 1136, 640, 0}, {false, 2400, 1080, 0}, {false, 1280, 600, 0},
                        {false, 1024, 768, 0}, {false, 2400, 1080, 3.5f}, {true, 1136, 640, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.pc ? "desktop " : "phone ") << c.w << "x" << c.h << " at " << c.pixelsPerDp);
    // Platform, window size and density are set before the HUD is made, and two frames pass, so
    // that the banner meets a HUD already laid out for this case.
    ConfigManager::Instance()->isPc = c.pc;
    world->Service<eng::Renderer>().SetWindowSize(c.w, c.h);
    world->Service<eng::ui::UiSystem>().SetPixelsPerDp(c.pixelsPerDp);
    eng::GameObject& hud = MakeHud();
    Step(2);
    SysMissionTip* tip = Show(1, 0);
    ASSERT_NE(tip, nullptr);
    Run(0.1 + 2 * kFrame);
    EXPECT_TRUE(WhollyOnScreen(*tip, hud));
    eng::ui::UiSystem& ui = world->Service<eng::ui::UiSystem>();
    const eng::ui::UiRect own = ui.ScreenBox(*tip->gameObject().GetComponent<eng::ui::RectTransform>());
    EXPECT_GE(own.min.x, 0);
    EXPECT_LE(own.max.x, c.w);
    // The desktop position is fixed at x 0 and the usual rest height. On a phone the place is left
    // open, as long as it is inside the window and clear of the controls.
    if (c.pc) {
      EXPECT_NEAR(tip->transform().localPosition().x, 0, kNear);
      EXPECT_NEAR(tip->transform().localPosition().y, kRestY, kNear);
    } else {
      const auto controls = TouchTargetsUnder(hud);
      // Without a minimum, an empty list would let the loop below pass with nothing checked.
      EXPECT_GE(controls.size(), 8u);
      for (const TouchTarget& t : controls) {
        EXPECT_FALSE(own.Overlaps({t.min, t.max})) << "it covers " << t.path;
      }
    }
    world->Destroy(&hud);
    Step();
  }
}

TEST_F(SysMissionTipTest, WithoutAHudItRemovesItself) {
  SysMissionTip* tip = Show(1, 1);
  ASSERT_NE(tip, nullptr);
  // The Ref is to the object, not the component, so a banner that dropped just its component would
  // fail here.
  eng::Ref<eng::GameObject> object(&tip->gameObject());
  Step(2);
  EXPECT_FALSE(object);
  EXPECT_TRUE(world->FindObjectsOfType<SysMissionTip>().empty());
}

TEST_F(SysMissionTipTest, SeveralBannersRunSideBySide) {
  MakeHud();
  eng::Ref<SysMissionTip> accepted(Show(2, 0));
  eng::Ref<SysMissionTip> finished(Show(2, 1));
  ASSERT_TRUE(accepted && finished);
  Step();
  // An accepted banner lives 2.2 seconds and a finished one 2.7, so after this run the first is
  // gone and the second has about 0.5 left, which the last run uses up. Both show mission 2, so
  // status alone sets them apart.
  Run(2.2 + 2 * kFrame);
  EXPECT_FALSE(accepted);
  EXPECT_TRUE(finished);
  Run(0.5 + kFrame);
  EXPECT_FALSE(finished);
}

TEST_F(SysMissionTipTest, ItStandsStillWhileGameTimeDoes) {
  MakeHud();
  struct Case {
    const char* what;
    double after;  ///< Game seconds after its first frame when time stops.
    std::function<void()> stop, go;
  };
  const Case cases[] = {
      {"time scale 0 from the start", 0, [this] { world->SetTimeScale(0); }, [this] { world->SetTimeScale(1); }},
      {"a game pause in the slide in", 0.05, [] { GameManager::Instance()->PauseGame(); },
       [] { GameManager::Instance()->ResumeGame(); }},
      {"a game pause before its first frame", -1, [] { GameManager::Instance()->PauseGame(); },
       [] { GameManager::Instance()->ResumeGame(); }},
      {"a game pause while it rests", 1, [] { GameManager::Instance()->PauseGame(); },
       [] { GameManager::Instance()->ResumeGame(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Ref<SysMissionTip> tip(Show(4, 0));
    ASSERT_TRUE(tip);
    double left = 2.2;
    // A negative value marks a stop before the first frame: that frame is itself run while time
    // stands still, and none of the 2.2 seconds is used.
    if (c.after < 0) {
      c.stop();
      Step();
    } else {
      Step();
      Run(c.after);
      left -= c.after;
      c.stop();
    }
    const float y = tip->transform().localPosition().y;
    // Longer than a whole life of 2.2 seconds, so a banner on a clock that kept running would be
    // gone by now.
    Run(5);
    ASSERT_TRUE(tip) << "it waits";
    EXPECT_FLOAT_EQ(tip->transform().localPosition().y, y);
    c.go();
    // Tests the end from both sides. For a stop after 1 second, left is 1.2: two frames short of
    // that the banner must still be there, and four frames later, two past the end, it must be
    // gone.
    Run(left - 2 * kFrame);
    EXPECT_TRUE(tip) << "the time it stood still is not counted";
    Run(4 * kFrame);
    EXPECT_FALSE(tip);
  }
}

}  // namespace
}  // namespace game::testing

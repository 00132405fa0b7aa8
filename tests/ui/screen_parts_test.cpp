// The small screen parts: the canvas fit by aspect, the frame-rate read-out and its colours,
// the blinker in game time, the platform hint and the cursor button on each platform.
#include "engine/core/game_object.h"
#include "services/desktop_cursor.h"
#include "touch_fixture.h"
#include "ui/screen/image_ignorl.h"
#include "ui/screen/mouse_style.h"
#include "ui/screen/plat_tip.h"
#include "ui/screen/show_fps.h"
#include "ui/screen/show_hide_sprite.h"
#include "ui/screen/ui_auto_scale.h"

namespace game::testing {
namespace {

// The plain rules (canvas match, read-out colour, tick conversion) are called straight with
// numbers, while the components go on fresh objects and are watched over Step calls. Where the
// platform matters, SetPc comes before the component is created, and one loop runs the phone and
// then the desktop.
class TouchScreenPartsTest : public TouchTest {};

TEST_F(TouchScreenPartsTest, TheCanvasKeepsTheWidthOnNarrowScreensAndTheHeightOnWideOnes) {
  struct Case {
    int w, h;
    float match;
  };
  // The switch from 0 to 1 lies between 1.6 and 1.775 width to height: 1280x800 is 1.6 and gives
  // 0, while 1136x640 is 1.775, a shade under 16:9, and must still give 1.
  for (Case k : {Case{1920, 1080, 1}, Case{1024, 768, 0}, Case{2560, 1440, 1}, Case{1136, 640, 1}, Case{1280, 800, 0}})
    EXPECT_EQ(UIAutoScale::MatchFor(k.w, k.h), k.match) << k.w << "x" << k.h;
}

TEST_F(TouchScreenPartsTest, TheReadOutCountsFramesOverEachSecondOfTheWallClock) {
  struct Case {
    int frames;
    int64_t milliseconds;
    int64_t fps;
    eng::Color color;
  };
  const eng::Color green{0, 1, 0, 1}, yellow{1, 1, 0, 1}, red{1, 0, 0, 1};
  // The cases close in on the colour limits: 40 is still red and 45 yellow, 50 still yellow and 60
  // green.
  for (Case k : {Case{60, 1000, 60, green}, Case{45, 1000, 45, yellow}, Case{25, 1040, 24, red}, Case{40, 1000, 40, red},
                 Case{50, 1000, 50, yellow}}) {
    auto* fps = world->CreateObject("fps")->AddComponent<ShowFps>();
    constexpr int64_t kStart = 5000;
    // Dividing by frames - 1 puts the last call exactly at the end of the case's time. 25 frames
    // in 1040 ms are 25 * 1000 / 1040 = 24.04, cut to 24.
    for (int i = 0; i < k.frames; ++i) fps->CountFrame(kStart + k.milliseconds * i / (k.frames - 1));
    EXPECT_EQ(fps->lastFps(), k.fps) << k.frames << " in " << k.milliseconds;
    EXPECT_EQ(ShowFps::ColorFor(fps->lastFps()), k.color) << k.frames;
  }
  // 10,000 ticks make a millisecond and the rest is cut off: 12,345.6789 becomes 12,345.
  EXPECT_EQ(ShowFps::TickToMilliSec(123'456'789), 12'345);
}

TEST_F(TouchScreenPartsTest, TheBlinkerFlipsInGameTime) {
  eng::GameObject* target = world->CreateObject("target");
  auto* blinker = world->CreateObject("blinker")->AddComponent<ShowHideSprite>();
  blinker->targetGo = target;
  blinker->showTime = 0.5f;
  // At half speed the 0.5 s of showTime last 1 s of frames, so the 5 s loop sees 4 or 5 flips.
  world->SetTimeScale(0.5f);
  int flips = 0;
  bool was = target->activeSelf();
  for (int frame = 0; frame < 5 * kFps; ++frame) {
    Step();
    if (target->activeSelf() != was) ++flips;
    was = target->activeSelf();
  }
  EXPECT_GE(flips, 4);  // about once a second of real time
  EXPECT_LE(flips, 5);
  world->SetTimeScale(0);
  Step(kFps);
  EXPECT_EQ(target->activeSelf(), was) << "stands still with time";
}

TEST_F(TouchScreenPartsTest, ThePlatformHintShowsTheVariantOfTheBuild) {
  for (bool pc : {false, true}) {
    SetPc(pc);
    auto* tip = world->CreateObject("tip")->AddComponent<PlatTip>();
    tip->phoneTip = world->CreateObject("phone");
    tip->pcTip = world->CreateObject("pc");
    Step();
    EXPECT_EQ(tip->pcTip->activeSelf(), pc);
    EXPECT_EQ(tip->phoneTip->activeSelf(), !pc);
  }
}

TEST_F(TouchScreenPartsTest, TheCursorButtonChangesTheCursorOnTheDesktopAndNothingOnPhones) {
  // The phone goes first, before the desktop pass has put up a cursor that could fill the name
  // expected empty.
  for (bool pc : {false, true}) {
    SetPc(pc);
    auto& button = MakeControl<MouseStyle>();
    button.pressedSp = eng::PicturePath{"Images/UI/crosshair_red"};
    button.norMarlSp = eng::PicturePath{"Images/UI/crosshair"};
    auto* image = button.gameObject().GetComponent<eng::ui::Image>();
    Step();
    const eng::Vec2 at = ScreenCentre(button.gameObject());
    Finger(Type::TouchDown, 0, at);
    Step();
    const std::string shown = DesktopCursor::Of(*world).shown();
    if (pc) {
      EXPECT_NE(shown.find("crosshair_red"), std::string::npos);
      EXPECT_NE(image->stateTint, eng::Color::White()) << "the button's own tint runs";
    } else {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(image->stateTint, eng::Color::White()) << "no visual change on a phone";
    }
    Finger(Type::TouchUp, 0, at);
    Step();
    world->Destroy(&button.gameObject());
    Step();
  }
}

TEST_F(TouchScreenPartsTest, AWholeRectangleImageTakesTouchesOnItsClearParts) {
  eng::GameObject* o = world->CreateObject("image");
  auto* image = o->AddComponent<eng::ui::Image>();
  // Starts away from the expected 0. No Step follows, so the threshold must be cleared while the
  // component is being added.
  image->alphaHitTestMinimumThreshold = 0.5f;
  o->AddComponent<ImageIgnorl>();
  EXPECT_EQ(image->alphaHitTestMinimumThreshold, 0);
}

}  // namespace
}  // namespace game::testing

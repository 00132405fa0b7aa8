// The lamp and camp-fire switches and the survivor's cage, with the shipped templates: the
// delays after the hold, and the cage's clip ending in its callback with the cage gone.
#include "level_fixture.h"

#include "engine/animation/animator.h"
#include "engine/content/templates.h"
#include "engine/render/light.h"
#include "mechanisms/switches/light_switches.h"

namespace game::testing {
namespace {

// Checks when the lamp, camp-fire and cage mechanisms show their results, by holding a control
// until it opens and then counting frames on either side of each delay. Hold returns once the
// control reports itself open, so the waits after it are measured from that moment. The cage has
// no control: OpenCage starts its clip, and the callback and the object's removal are both awaited
// at the clip's end.
class LightSwitchTest : public LevelPieceTest {
 protected:
  void SetUp() override {
    LevelPieceTest::SetUp();
    if (HasFatalFailure()) return;
    // Registered before any template is made, as the camp-fire test looks for a Light on an object
    // that comes from one.
    eng::Register<eng::Light>();
    SetPc(false);
  }
  eng::GameObject* Make(const char* path, eng::Vec2 at) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(path, eng::Vec3(at, 0), 0);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  /// Holds `control` and steps to the frame it opened.
  void Hold(GearOpenBar& control) {
    control.StartOpen();
    // On failure this ASSERT leaves only the helper, and the calling test goes on to its own
    // checks.
    ASSERT_TRUE(FramesUntil("", [&] { return control.isOpened; }, 10));
  }
};

TEST_F(LightSwitchTest, TheCampFireShowsAtHalfASecondAndItsLightAtOneAndAHalf) {
  auto* fire = Make("mechanisms/campFire", {0, 0})->GetComponent<GearCampFire>();
  Frames(2, "");
  ASSERT_FALSE(fire->campFire->activeSelf());
  Hold(*fire->openBar);
  eng::GameObject* light = &fire->campFire->transform().GetChild(0)->gameObject();
  ASSERT_NE(light->GetComponent<eng::Light>(), nullptr);
  // 27 frames are 0.45 s and the next six make 0.55 s, so the two checks bracket the half second.
  // Another 60 bring it to 1.55 s, just past the light's delay.
  Frames(27, "");
  EXPECT_FALSE(fire->campFire->activeSelf());
  Frames(6, "");
  EXPECT_TRUE(fire->campFire->activeSelf());
  EXPECT_FALSE(fire->mask->activeSelf());
  EXPECT_FALSE(light->activeSelf());
  Frames(60, "");
  EXPECT_TRUE(light->activeSelf()) << "1.5 s after the hold";
}

TEST_F(LightSwitchTest, TheLampsLightHalfASecondAfterTheHoldOnce) {
  eng::GameObject* lamps = world->CreateObject("lamps");
  auto* sw = Make("mechanisms/switches/lampSwitch", {0, 0})->GetComponent<GearLampOnOff>();
  sw->lamps.Reset(lamps);
  Frames(2, "");
  EXPECT_FALSE(lamps->activeSelf()) << "off at the start";
  Hold(*sw->openBar);
  Frames(27, "");
  EXPECT_FALSE(lamps->activeSelf());
  Frames(6, "");
  EXPECT_TRUE(lamps->activeSelf());
}

TEST_F(LightSwitchTest, TheCageStandsSolidUntilItsClipEndsThenIsGoneAndCallsBack) {
  eng::GameObject* cageObject = Make("mechanisms/survivorCage", {60, 0});
  // A handle that turns false when the object is destroyed. The raw pointer could not be tested
  // after that.
  eng::Ref<eng::GameObject> alive(cageObject);
  auto* cage = cageObject->GetComponent<SurvivorCage>();
  Frames(2, "");
  EXPECT_FALSE(cageObject->GetComponent<eng::Animator>()->enabled());
  EXPECT_TRUE(cageObject->GetComponent<eng::Collider>()->enabled());
  int called = 0;
  cage->OpenCage([&] { ++called; });
  // At 1 s the clip must still be running, and by 80 frames, about 1.33 s, it must have ended.
  Frames(60, "");
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(alive);
  Frames(20, "");
  EXPECT_EQ(called, 1) << "the clip's last frame";
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace game::testing

// The day in an outdoor scene: the look of the entry hour and of each new hour, the hero's lamp,
// the sun and moon on their paths, stars, clouds, the endless background, the weather and lamps.
#include "engine/animation/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/light.h"
#include "engine/render/rain.h"
#include "engine/render/sprite_renderer.h"
#include "player/player_controller.h"
#include "world/daynight/camera_light.h"
#include "world/daynight/day_time_manager.h"
#include "world/daynight/light_effects.h"
#include "world/daynight/sky_motion.h"
#include "world/daynight/sun_moon.h"
#include "world/daynight/weather_manager.h"
#include "world_fixture.h"

namespace game::testing {
namespace {

// Builds an outdoor sky under a hidden root and checks how it looks at the hour of entry and how
// it changes afterwards. Enter sets the clock and shows the root, which gives the entry look; Hour
// sets the clock and publishes the hour's event, which starts the gradual changes that Run then
// plays out. CameraLight ties the sky, stars, sun and moon together, and the tests read the
// resulting colours, intensities and active flags. Clouds, the endless background and the lamp
// effects are built inside their own tests and need no hour.
constexpr eng::Color kMorning{1, 0.7f, 0.5f}, kDay{0.5f, 0.8f, 1}, kAfternoon{0.9f, 0.6f, 0.3f}, kNight{0.1f, 0.1f, 0.2f};
constexpr eng::Color kCloudDay{1, 1, 1}, kCloudNight{0.3f, 0.3f, 0.4f};
constexpr int kStars = 6;

// Compares alpha as well as the colour channels, with a small tolerance because a faded colour
// need not land on its end value to the last bit.
bool Near(const eng::Color& a, const eng::Color& b) {
  constexpr float kEps = 1e-4f;
  return std::abs(a.r - b.r) < kEps && std::abs(a.g - b.g) < kEps && std::abs(a.b - b.b) < kEps &&
         std::abs(a.a - b.a) < kEps;
}
// The duration given to both the sun's and the moon's moves; the path test derives its running
// times from it.
constexpr float kSunSeconds = 6;

/// A sky with every part the lighting drives; the scene is built hidden and shown at `hour`.
class DayNightTest : public WorldTest {
 protected:
  // Some tests call this again after TearDown to get a fresh scene, so it has to assign every
  // pointer it provides anew.
  void SetUp() override {
    WorldTest::SetUp();
    clock = world->CreateObject("DayTimeManager")->AddComponent<DayTimeManager>();
    root = world->CreateObject("Sky");
    // Hidden before anything is added below it, so that a test can still change the hour, the
    // weather mode or inRoom before the scene starts.
    root->SetActive(false);

    auto* sunObject = world->CreateObject("Sun light", root);
    sun = sunObject->AddComponent<eng::Light>();
    sun->kind = eng::Light::Kind::Global;
    sky = world->CreateObject("sky", root)->AddComponent<eng::SpriteRenderer>();
    skyBg = world->CreateObject("skyBg", root)->AddComponent<eng::SpriteRenderer>();
    cloud = world->CreateObject("cloud", root)->AddComponent<eng::SpriteRenderer>();
    // No field of the light is given this sprite, though its colour must follow the hours; it
    // carries the tag instead.
    cloud->gameObject().SetTag("cloud");

    stars = world->CreateObject("stars", root);
    for (int i = 0; i < kStars; ++i) world->CreateObject("star", stars)->AddComponent<Star>();

    eng::GameObject* bodies = world->CreateObject("sunAndMoon", root);
    // Places a path point relative to the parent of the sun and the moon. Their points differ by
    // 10 in height, so a body sent along the other one's path would miss the expected values.
    auto point = [&](const char* name, float x, float y) {
      eng::GameObject* p = world->CreateObject(name, bodies);
      p->transform().SetLocalPosition(eng::Vec3(x, y, 0));
      return p;
    };
    sunMoon = bodies->AddComponent<SunMoon>();
    sunMoon->Sun_Default = point("sun rest", -200, -50);
    sunMoon->Sun_Top = point("sun top", 0, 100);
    sunMoon->Sun_Set = point("sun set", 200, -50);
    sunMoon->Moon_Default = point("moon rest", -200, -60);
    sunMoon->Moon_Top = point("moon top", 0, 90);
    sunMoon->Moon_Set = point("moon set", 200, -60);
    sunMoon->Sun = world->CreateObject("Sun", bodies);
    sunMoon->Moon = world->CreateObject("Moon", bodies);
    sunMoon->SunDuration = sunMoon->MoonDuration = kSunSeconds;
    eng::GameObject* layer1 = world->CreateObject("layer 1", sunMoon->Sun.get());
    sunLayer = layer1->AddComponent<eng::SpriteRenderer>();
    sunMoon->sunSp1 = layer1;
    // Three different colours, so that the one found on the layer tells which hour's colour was
    // applied.
    sunMoon->sunTopColor1 = {1, 1, 0.9f};
    sunMoon->sunMoveColor1 = {1, 0.8f, 0.5f};
    sunMoon->sunDefaultColor1 = {1, 0.5f, 0.3f};

    eng::GameObject* weatherObject = world->CreateObject("Weather", root);
    weather = weatherObject->AddComponent<WeatherManager>();
    eng::GameObject* rainObject = world->CreateObject("rain", weatherObject);
    rain = rainObject->AddComponent<eng::Rain>();
    weather->Rain = rainObject;
    weather->Sunny = world->CreateObject("sunny", weatherObject);
    rays = world->CreateObject("rays", weather->Sunny.get())->AddComponent<eng::SpriteRenderer>();
    // Neither 0 nor 1, so that a return to the scene's own alpha can be told from a plain fade to
    // full.
    rays->color.a = 0.6f;
    // A fixed mode keeps the random draw out of the tests that are not about weather.
    weather->Mode = Weather::Sunny;

    light = world->CreateObject("CameraLight", root)->AddComponent<CameraLight>();
    light->sunLight = sun;
    light->sky = sky;
    light->skyBg = skyBg;
    // The sky and its background get the same colour for each time of day, so one expected value
    // checks both sprites.
    light->MorningColor = light->MorningSkyBgColor = kMorning;
    light->DayColor = light->DaySkyBgColor = kDay;
    light->AfternoonColor = light->AfternoonSkyBgColor = kAfternoon;
    light->NightColor = light->NightSkyBgColor = kNight;
    // Only the night colour differs, so a change of cloud colour can only mean night.
    light->CloudDayColor = light->CloudMorningColor = light->CloudAfternoonColor = kCloudDay;
    light->CloudNightColor = kCloudNight;
    light->sunAndMoon = bodies;
    light->stars = stars;
  }

  /// A hero with his lamp; his controller is switched off, since nothing here moves him.
  PlayerController* MakeHero() {
    eng::GameObject* hero = world->CreateObject("Player");
    // Kept inactive until the lamp is assigned and the controller switched off, so the hero never
    // runs half built or with a live controller.
    hero->SetActive(false);
    hero->SetTag("player");
    hero->AddComponent<eng::BoxCollider2D>();
    auto* controller = hero->AddComponent<PlayerController>();
    eng::GameObject* lampObject = world->CreateObject("lamp", hero);
    lamp = lampObject->AddComponent<eng::Light>();
    // The lamp starts dark, so a test that finds it lit knows the code under test lit it.
    lampObject->SetActive(false);
    controller->playerLight = lamp;
    controller->SetEnabled(false);
    hero->SetActive(true);
    return controller;
  }
  // The hour goes in before the root is shown, because the entry look is taken from the clock. No
  // hour event is published; one step lets the scene start.
  void Enter(int hour) {
    clock->curHour = hour;
    root->SetActive(true);
    world->Step();
  }
  // The clock is set first so that it agrees with the event while the handlers run. Nothing is
  // stepped here, so the caller must run time to see a gradual change.
  void Hour(int hour) {
    clock->curHour = hour;
    bus().GetEvent<DayTimeEvent>().Publish(DayTimeEventName(hour));
  }
  // Local, to match the path points, which are placed in the same parent's space.
  eng::Vec3 SunAt() const { return sunMoon->Sun->transform().localPosition(); }

  // The world owns what these point to, so after a TearDown they are stale until SetUp has run
  // again.
  DayTimeManager* clock = nullptr;
  eng::GameObject* root = nullptr;
  eng::GameObject* stars = nullptr;
  eng::Light* sun = nullptr;
  // Set by MakeHero, not by SetUp: it is null before the first hero and must not be used in a
  // rebuilt scene until a new hero is made.
  eng::Light* lamp = nullptr;
  eng::SpriteRenderer *sky = nullptr, *skyBg = nullptr, *cloud = nullptr, *sunLayer = nullptr, *rays = nullptr;
  SunMoon* sunMoon = nullptr;
  WeatherManager* weather = nullptr;
  eng::Rain* rain = nullptr;
  CameraLight* light = nullptr;
};

TEST_F(DayNightTest, TheSceneTakesTheLookOfItsEntryHour) {
  struct Case {
    int hour;
    float sun, lamp;
    eng::Color sky;
    bool starsLit;
  };
  // The hours sit on both sides of the changes: at 6 the sky is still night and at 7 it is
  // morning. Entering at 18 still shows the day, although the event of hour 18 starts the turn to
  // afternoon.
  const Case cases[] = {
      {0, 0, 4.65f, kNight, true},  {6, 0, 4.6f, kNight, true},      {7, 1, 0, kMorning, false},
      {18, 1, 0, kDay, false},      {19, 0.5f, 0.46f, kAfternoon, false}, {20, 0, 4.65f, kNight, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour);
    // The entry look is taken when the scene starts, so each case needs a new world. Tearing down
    // first pairs with gtest's own SetUp, and the last world is left for its TearDown.
    TearDown();
    SetUp();
    MakeHero();
    Enter(c.hour);
    // The tolerance covers the entry step: at hour 6 the light is already rising, by about 1/600
    // in a frame if it takes ten seconds to reach 1.
    EXPECT_NEAR(sun->intensity, c.sun, 0.011f);
    EXPECT_TRUE(lamp->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(lamp->intensity, c.lamp);
    EXPECT_TRUE(Near(sky->color, c.sky));
    EXPECT_TRUE(Near(skyBg->color, c.sky));
    int lit = 0;
    // Adds 1 for each star with any light. Only the presence of light is compared, since some
    // stars stay dark even at night.
    for (const auto& star : stars->children()) lit += star->GetComponent<Star>()->outAlpha > 0;
    EXPECT_EQ(lit > 0, c.starsLit);
  }
}

TEST_F(DayNightTest, DawnRaisesTheSunLightInTenSecondsAndDuskHoldsHalfLightTillMorning) {
  Enter(6);
  EXPECT_TRUE(Near(sky->color, kNight)) << "the sky turns to morning only at 7";
  // Half of the ten-second rise, so about 0.5; the next run ends at 10.5 s, past its end.
  Run(5);
  EXPECT_NEAR(sun->intensity, 0.5f, 0.03f);
  Run(5.5);
  EXPECT_FLOAT_EQ(sun->intensity, 1);
  Hour(6);
  Run(1);
  EXPECT_TRUE(Near(sky->color, kNight)) << "hour 6 changes nothing";

  TearDown();
  SetUp();
  Enter(19);
  // The hours run on past midnight. 19 is left out because its event is what takes the light down
  // to 0; a scene entered at 19 has missed that event and keeps 0.5.
  for (int h : {20, 21, 22, 23, 0, 1, 2, 3, 4, 5, 6}) {
    Hour(h);
    Run(0.5);
  }
  EXPECT_FLOAT_EQ(sun->intensity, 0.5f);
  Hour(7);
  // Long enough for the morning to lift the light from the held 0.5 to 1.
  Run(6);
  EXPECT_FLOAT_EQ(sun->intensity, 1);
}

TEST_F(DayNightTest, TheHoursChangeSkyCloudsStarsAndLampInTheirTime) {
  PlayerController* hero = MakeHero();
  Enter(17);
  Hour(18);
  // About half of the five-second fade, where the colour must be neither the old nor the new one.
  Run(2.5);
  EXPECT_FALSE(Near(sky->color, kDay));
  EXPECT_FALSE(Near(sky->color, kAfternoon));
  Run(2.6);
  EXPECT_TRUE(Near(sky->color, kAfternoon));

  Hour(19);
  Run(0.05);
  EXPECT_TRUE(lamp->gameObject().activeSelf());
  // Three frames after the event the lamp is already near 0.3, so it starts from there rather than
  // from 0 and then climbs to 4.65 over ten seconds.
  EXPECT_NEAR(lamp->intensity, 0.3f, 0.05f);
  Run(10);
  EXPECT_FLOAT_EQ(lamp->intensity, 4.65f);
  EXPECT_FLOAT_EQ(sun->intensity, 0);

  Hour(20);
  Run(5.1);
  EXPECT_TRUE(Near(sky->color, kNight));
  EXPECT_TRUE(Near(cloud->color, kCloudNight));
  EXPECT_TRUE(stars->activeSelf());
  // Every third star stays dark and is never shown; the others shine up to full.
  for (int i = 0; i < kStars; ++i) {
    const float out = stars->children()[i]->GetComponent<Star>()->outAlpha;
    // Counted from one, every third star is dark: of the six, those with index 2 and 5.
    if ((i + 1) % 3 == 0) {
      EXPECT_EQ(out, 0) << i;
    } else {
      EXPECT_LE(out, 1) << i;
    }
  }

  Hour(7);
  Run(1.1);
  EXPECT_FALSE(stars->activeSelf()) << "the morning hides the stars after their fade";
  Run(10);
  // The lamp goes out in two stages: the event of hour 7 brings it down to 0.5 and that of hour 8
  // to 0.
  EXPECT_FLOAT_EQ(lamp->intensity, 0.5f);
  Hour(8);
  Run(10);
  EXPECT_FLOAT_EQ(lamp->intensity, 0);
  EXPECT_EQ(hero, light->player());
}

TEST_F(DayNightTest, ChangeStatusStartsOverWithOneHourHandler) {
  Enter(12);
  auto& hours = bus().GetEvent<DayTimeEvent>();
  // Counted after the entry, so the light's own subscription is included. A restart that
  // subscribed again without leaving first would raise the count, and each hour would then be
  // handled twice.
  const size_t handlers = hours.SubscriberCount();
  Hour(18);
  Run(1);
  // Only the clock is changed, without an event, so the new look must come from ChangeStatus
  // reading the hour.
  clock->curHour = 6;
  light->ChangeStatus();
  light->ChangeStatus();
  EXPECT_EQ(hours.SubscriberCount(), handlers);
  // The afternoon fade was one second old; had it survived, these five seconds would have let it
  // finish and turn the sky to the afternoon colour.
  Run(5);
  EXPECT_TRUE(Near(sky->color, kNight)) << "the afternoon tweens were cancelled";
}

TEST_F(DayNightTest, TheLampWaitsForAHeroAndStaysOffIndoors) {
  Enter(19);
  Hour(19);
  Run(1);  // no hero: the lamp steps are skipped
  // Made after the scene has started, so he can't have been found on entry; a single step must be
  // enough to pick him up.
  PlayerController* hero = MakeHero();
  world->Step();
  EXPECT_EQ(light->player(), hero) << "found by the per-frame search";

  TearDown();
  SetUp();
  light->inRoom = true;
  MakeHero();
  // Lit by hand, since MakeHero leaves it dark; otherwise finding it off would show nothing.
  lamp->gameObject().SetActive(true);
  Enter(12);
  EXPECT_FALSE(lamp->gameObject().activeSelf());
  const eng::Color before = sky->color;
  Hour(20);
  // Longer than the five seconds the sky takes outdoors to reach night, so a change that had
  // started would be visible.
  Run(6);
  EXPECT_TRUE(Near(sky->color, before)) << "indoors the hours change nothing";
  // Lit again while the scene runs: the lamp is kept off indoors frame by frame, not just once on
  // entry.
  lamp->gameObject().SetActive(true);
  world->Step();
  EXPECT_FALSE(lamp->gameObject().activeSelf());
}

TEST_F(DayNightTest, TheSunRisesAlongItsPathAndALateStartBeginsPartWay) {
  Enter(12);
  // Moved away from its rest point, so that the check below shows SunRaise itself sending the moon
  // back.
  sunMoon->Moon->transform().SetLocalPosition(eng::Vec3(5, 5, 0));
  sunMoon->SunRaise(0);
  // No step has run yet, so the sun is put at its rest point by the call itself.
  EXPECT_EQ(SunAt(), eng::Vec3(-200, -50, 0));
  EXPECT_EQ(sunMoon->Moon->transform().localPosition(), eng::Vec3(-200, -60, 0)) << "the moon goes to rest";
  Run(kSunSeconds / 2);
  EXPECT_GT(SunAt().y, -50);
  // The extra 0.05 s is three frames of slack for the move to finish.
  Run(kSunSeconds / 2 + 0.05);
  EXPECT_NEAR(SunAt().x, 0, 0.01f);
  EXPECT_NEAR(SunAt().y, 100, 0.01f);

  // Hour 9 starts midway between rest and top: x is (-200 + 0) / 2 = -100 and y is (-50 + 100) / 2
  // = 25. The rest of the way must be done in a third of the full duration, 2 s.
  sunMoon->SunRaise(9);
  EXPECT_EQ(SunAt(), eng::Vec3(-100, 25, 0)) << "half-way";
  Run(kSunSeconds / 3 + 0.05);
  EXPECT_NEAR(SunAt().y, 100, 0.01f);

  // Cancelling ends moves; an empty or ended list is harmless.
  sunMoon->CanelTween();
  sunMoon->SunSet(0);
  Run(1);
  // Read one second into a six-second move, so a move that outlived the cancelling would change
  // the position in the next second.
  const eng::Vec3 stopped = SunAt();
  sunMoon->CanelTween();
  sunMoon->CanelTween();
  Run(1);
  EXPECT_EQ(SunAt(), stopped);

  // Hours without a colour keep the layers as they are.
  sunLayer->color = {0.2f, 0.2f, 0.2f};
  for (int h : {9, 10, 21, 0, 6}) sunMoon->SetSunColor(h);
  EXPECT_EQ(sunLayer->color, eng::Color(0.2f, 0.2f, 0.2f));
  sunMoon->SetSunColor(12);
  EXPECT_EQ(sunLayer->color, sunMoon->sunTopColor1);
}

TEST_F(DayNightTest, TheWeatherDrawsSunRainOrNothingAndRainAgainChangesNothing) {
  struct Case {
    int r;
    Weather w;
  };
  // Both sides of each border: up to 34 is sun, 35 to 69 rain, and from 70 on Random, which stands
  // for neither.
  for (const Case c : {Case{1, Weather::Sunny}, Case{34, Weather::Sunny}, Case{35, Weather::Rain},
                       Case{69, Weather::Rain}, Case{70, Weather::Random}, Case{99, Weather::Random}})
    EXPECT_EQ(WeatherManager::Drawn(c.r), c.w) << c.r;

  // Set before the entry, so the scene starts in the rain and never shows the sun first.
  weather->Mode = Weather::Rain;
  Enter(12);
  EXPECT_TRUE(weather->Rain->activeSelf());
  EXPECT_FALSE(light->sunAndMoon->activeSelf()) << "rain hides the sun and moon";
  EXPECT_GE(rain->intensity, 0.4f);
  EXPECT_LE(rain->intensity, 0.5f);
  Run(2.1);
  EXPECT_FLOAT_EQ(rays->color.a, 0) << "the sun's sprites faded";

  const float intensity = rain->intensity;
  weather->Mode = Weather::Random;
  // Draws until the weather is no longer rain, twenty times at most. How it ends is left to
  // chance, so the steps after the loop must not rely on either weather.
  for (int i = 0; i < 20; ++i) {
    if (weather->currentWeather() != Weather::Rain) break;
    weather->StartWeather();  // a rain draw changes nothing; a sun draw ends the rain
    if (weather->currentWeather() == Weather::Rain) {
      EXPECT_FLOAT_EQ(rain->intensity, intensity);
    }
  }

  // Cloud cover that the scene lacks still hides the rain; the sun brings back its rays.
  weather->Mode = Weather::Cloudy;
  // Forces the rain on whatever the draws left behind, so that the cloudy start has something to
  // hide.
  weather->Weather_Rain(true);
  weather->StartWeather();
  EXPECT_FALSE(weather->Rain->activeSelf());
  // Also the way back for the rays: the rain had faded them to 0, and the restart must restore the
  // 0.6 they had in the scene without a fade.
  weather->Mode = Weather::Sunny;
  light->ChangeStatus();
  EXPECT_FLOAT_EQ(rays->color.a, 0.6f) << "at the alpha the scene gave them";
  EXPECT_TRUE(light->sunAndMoon->activeSelf()) << "a dry start shows the sun again";
  EXPECT_FLOAT_EQ(rain->intensity, 0);
}

TEST_F(DayNightTest, CloudsWrapOnTheNextStepAndTheBackgroundRefillsOneEdgeAFrame) {
  eng::GameObject* drift = world->CreateObject("clouds");
  auto* clouds = drift->AddComponent<CameraCloud>();
  clouds->leftCloud = world->CreateObject("left", drift);
  clouds->rightCloud = world->CreateObject("right", drift);
  clouds->startPosx = world->CreateObject("start", drift);
  clouds->endPosx = world->CreateObject("end", drift);
  clouds->startPosx->transform().SetLocalPosition(eng::Vec3(300, 0, 0));
  clouds->endPosx->transform().SetLocalPosition(eng::Vec3(-300, 0, 0));
  // Just past the end point at -300, so the very next step must wrap it.
  clouds->leftCloud->transform().SetLocalPosition(eng::Vec3(-300.1f, 7, 0));
  clouds->rightCloud->transform().SetLocalPosition(eng::Vec3(0, 9, 0));
  world->Step();
  // The drift is 15 units a second to the left, -0.25 in one frame. The wrapped cloud therefore
  // lands at 299.75: it is put at the start point and still moves in the same step. Its height of
  // 7 is kept.
  const float step = -15.f / 60;
  EXPECT_NEAR(clouds->leftCloud->transform().localPosition().x, 300 + step, 1e-3f);
  EXPECT_FLOAT_EQ(clouds->leftCloud->transform().localPosition().y, 7);
  EXPECT_NEAR(clouds->rightCloud->transform().localPosition().x, step, 1e-3f);

  eng::GameObject* strip = world->CreateObject("strip");
  auto* background = strip->AddComponent<BackgroundManager>();
  background->backgroundSize = 100;
  // Without parallax only the refilling moves the pieces, so the positions can be compared
  // exactly.
  background->paralaxSpeed = 0;
  for (int i = 0; i < 3; ++i)
    world->CreateObject("piece", strip)->transform().SetPosition(eng::Vec3(-100.f + 100 * i, 0, 0));
  world->Step();
  // Lists the positions in child order, unsorted, so the result also tells which piece was moved.
  auto xs = [&] {
    std::vector<float> out;
    for (const auto& c : strip->children()) out.push_back(c->transform().position().x);
    return out;
  };
  // A camera that jumps 350 to the right: one piece moves across per frame.
  camera->transform().SetPosition(eng::Vec3(350, 0, kCameraZ));
  world->Step();
  // The leftmost piece goes one size beyond the rightmost: first -100 becomes 100 + 100 = 200,
  // then 0 becomes 300, then 100 becomes 400.
  EXPECT_EQ(xs(), (std::vector<float>{200, 0, 100}));
  world->Step();
  EXPECT_EQ(xs(), (std::vector<float>{200, 300, 100}));
  world->Step();
  EXPECT_EQ(xs(), (std::vector<float>{200, 300, 400}));
  world->Step();
  EXPECT_EQ(xs(), (std::vector<float>{200, 300, 400})) << "covered: nothing more moves";
}

TEST_F(DayNightTest, LampsBlinkStopDarkAndTheDarkRoomLightsTheLampWhileInside) {
  eng::GameObject* labLamp = world->CreateObject("lab lamp");
  auto* blink = labLamp->AddComponent<LibLightEffect>();
  blink->lightRange = world->CreateObject("cone", labLamp)->AddComponent<eng::SpriteRenderer>();
  world->Step();
  blink->StartBlink();
  // Leaves at the first frame with the cone off, since the blinking has to be stopped in its dark
  // phase for the next check to mean anything.
  for (int frame = 0; frame < 60 && blink->lightRange->gameObject().activeSelf(); ++frame) world->Step();
  ASSERT_FALSE(blink->lightRange->gameObject().activeSelf()) << "a toggle within 0.3 s";
  blink->StopBlink();
  Run(3);
  EXPECT_FALSE(blink->lightRange->gameObject().activeSelf()) << "stopped dark stays dark";

  // A glow disabled and enabled again changes first Freq seconds later.
  auto* glowLight = world->CreateObject("glow")->AddComponent<eng::Light>();
  glowLight->kind = eng::Light::Kind::Spot;
  auto* glow = glowLight->gameObject().AddComponent<GlowEffect>();
  Run(0.5);
  EXPECT_GE(glowLight->spotAngle, 104);
  EXPECT_LE(glowLight->spotAngle, 110);
  glow->SetEnabled(false);
  // Outside the 104 to 110 the glow writes, so its first write after being enabled again can't be
  // mistaken for no change.
  glowLight->spotAngle = 60;
  glow->SetEnabled(true);
  Run(0.05);
  EXPECT_EQ(glowLight->spotAngle, 60);
  Run(0.1);
  EXPECT_NE(glowLight->spotAngle, 60);

  // A flashing lamp whose animator the scene left on rests first, then plays 1 s at a time.
  eng::GameObject* flashing = world->CreateObject("flashing lamp");
  flashing->SetActive(false);
  auto* clip = flashing->AddComponent<eng::Animator>();
  // Equal bounds turn the random wait into exactly 2 s. The object is inactive meanwhile, so the
  // effect starts with this value already in place.
  flashing->AddComponent<LightAnimEffect>()->ranomdShow = {2, 2};
  flashing->SetActive(true);
  world->Step();
  EXPECT_FLOAT_EQ(clip->speed, 0.5f);
  // From here the clock reads about 2.05 s at the first check, in the rest; 4.05 s at the second,
  // just after play has begun; and 5.05 s at the third, when that second of play is over.
  Run(2.05);
  EXPECT_FALSE(clip->enabled()) << "found playing: rests after the first wait";
  Run(2);
  EXPECT_TRUE(clip->enabled()) << "plays from the second pass";
  Run(1);
  EXPECT_FALSE(clip->enabled());

  // A breathing lamp stays between 0.28 and 1.2 and comes back up.
  auto* breath = world->CreateObject("breathing lamp")->AddComponent<eng::Light>();
  breath->gameObject().AddComponent<LightEffect>();
  breath->gameObject().GetComponent<LightEffect>()->lightObj = breath;
  breath->gameObject().GetComponent<LightEffect>()->Effect = enumLightEffect::Fading;
  // Start values outside the lamp's range, so the first frame replaces both. The checks then ask
  // that the extremes were reached, not merely kept to.
  float low = 2, high = 0;
  for (int frame = 0; frame < 600; ++frame) {
    world->Step();
    low = std::min(low, breath->intensity);
    high = std::max(high, breath->intensity);
  }
  EXPECT_NEAR(low, 0.28f, 0.02f);
  EXPECT_NEAR(high, 1.2f, 0.02f);

  PlayerController* hero = MakeHero();
  auto* room = world->CreateObject("dark room")->AddComponent<GearNoLightRoom>();
  auto* heroBox = hero->gameObject().GetComponent<eng::BoxCollider2D>();
  auto* otherBox = world->CreateObject("crate")->AddComponent<eng::BoxCollider2D>();
  // The trigger methods are called directly, without physics. The crate goes first, while the lamp
  // is still dark, so a missing check on who entered would show.
  room->OnTriggerEnter(*otherBox);
  EXPECT_FALSE(lamp->gameObject().activeSelf()) << "only the hero counts";
  room->OnTriggerEnter(*heroBox);
  EXPECT_TRUE(lamp->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(lamp->intensity, 5);
  room->OnTriggerExit(*heroBox);
  EXPECT_FALSE(lamp->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing

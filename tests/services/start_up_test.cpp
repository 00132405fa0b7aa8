// The start-up screens' rules: the first-start language from the device's, and the render
// resolution for the 960 × 640 design size on a phone.
#include "engine/platform/preferences.h"
#include "services/device_screen.h"
#include "services/system_language.h"
#include "services_fixture.h"

#include <cstdlib>

namespace game::testing {
namespace {

// Checks how outside state becomes settings: the LC_ALL variable turns into a language name and
// then a stored game language, and a native screen size into the size requested from DeviceScreen.
// LC_ALL belongs to the whole process, so TearDown removes it before a later test can see it.
class StartUpTest : public ServicesTest {
 protected:
  void TearDown() override {
    ::unsetenv("LC_ALL");
    ServicesTest::TearDown();
  }
};

TEST_F(StartUpTest, TheSystemLanguageIsReadFromTheLocale) {
  struct Case {
    const char* locale;
    const char* name;
    const char* game;
  };
  // Both kinds of Chinese give "cn", English and unknown locales give "en", and French, a known
  // language that is neither, gives "tw".
  for (const Case& c : {Case{"fr_FR.UTF-8", "French", "tw"}, Case{"zh_TW.UTF-8", "ChineseTraditional", "cn"},
                        Case{"zh_CN.UTF-8", "ChineseSimplified", "cn"}, Case{"en_US.UTF-8", "English", "en"},
                        Case{"C.UTF-8", "Unknown", "en"}, Case{"POSIX", "Unknown", "en"}, Case{"C", "Unknown", "en"}}) {
    ::setenv("LC_ALL", c.locale, 1);
    EXPECT_EQ(SystemLanguageName(), c.name) << c.locale;
    EXPECT_EQ(FirstStartLanguage(SystemLanguageName()), c.game) << c.locale;
  }
}

TEST_F(StartUpTest, OnlyAFirstStartWritesTheLanguage) {
  ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
  // The return value is what was stored before the call, not what the call wrote: empty here, "tw"
  // the next time.
  EXPECT_EQ(ApplyFirstStartLanguage(), "");
  EXPECT_EQ(eng::Preferences::GetString("curLan"), "tw");
  ::setenv("LC_ALL", "en_US.UTF-8", 1);
  EXPECT_EQ(ApplyFirstStartLanguage(), "tw");
  EXPECT_EQ(eng::Preferences::GetString("curLan"), "tw");  // an existing value is never changed
  eng::Preferences::SetString("curLan", "");
  ApplyFirstStartLanguage();
  EXPECT_EQ(eng::Preferences::GetString("curLan"), "en");  // empty counts as absent
}

TEST_F(StartUpTest, AWideScreenGetsTheDesignHeightAndTheWidthAlternatesByOnePixel) {
  DeviceScreen& screen = DeviceScreen::Of(*world);
  screen.SetNativeSize(1920, 1080);
  DesignContentScale scale;
  scale.Apply(screen);
  // 1920 × 640 / 1080 is about 1137.8; the first request asks for 1136 and the second for 1137, so
  // repeated requests differ.
  EXPECT_EQ(screen.width(), 1136);
  EXPECT_EQ(screen.height(), 640);
  EXPECT_TRUE(screen.fullScreen());
  scale.Apply(screen);  // the application came back from a pause
  EXPECT_EQ(screen.width(), 1137);
  EXPECT_EQ(screen.requests(), 2);
}

TEST_F(StartUpTest, ATallScreenGetsTheDesignWidthAndASmallOneIsLeftAlone) {
  struct Case {
    int w, h;
    int requests, width, height;
  };
  // For 1536 × 2048 the height is 960 × 2048 / 1536 = 1280. The other two are no larger than the
  // design size, so no request is made and the native size stays.
  for (const Case& c : {Case{1536, 2048, 1, 961, 1280}, Case{960, 640, 0, 960, 640}, Case{800, 480, 0, 800, 480}}) {
    // A new screen and scale for each case restart both the request count and the one-pixel
    // alternation.
    DeviceScreen screen(*world);
    screen.SetNativeSize(c.w, c.h);
    DesignContentScale scale;
    scale.Apply(screen);
    EXPECT_EQ(screen.requests(), c.requests) << c.w << "x" << c.h;
    EXPECT_EQ(screen.width(), c.width) << c.w << "x" << c.h;
    EXPECT_EQ(screen.height(), c.height) << c.w << "x" << c.h;
  }
}

}  // namespace
}  // namespace game::testing

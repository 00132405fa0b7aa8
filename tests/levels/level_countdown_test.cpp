// The countdown of a level against the clock: whole seconds as "mm:ss", one off every real
// second, a bottle's seconds on top, and a stop at zero.
#include "../player/hero_fixture.h"

#include "engine/ui/register.h"
#include "engine/ui/text.h"
#include "levels/level_countdown.h"
#include "levels/registrations.h"
#include "services/clock_text.h"

namespace game::testing {
namespace {

class LevelCountdownTest : public HeroWorld {};

TEST_F(LevelCountdownTest, CountsRealSecondsTakesABottlesSecondsAndStopsAtZero) {
  for (const auto& [seconds, shown] : std::vector<std::pair<float, const char*>>{
           {0, "00:00"}, {-3, "00:00"}, {9.5f, "00:09"}, {59.99f, "00:59"}, {61, "01:01"}, {600, "10:00"}, {6000, "100:00"}}) {
    EXPECT_EQ(MinutesSeconds(seconds), shown) << seconds;
  }

  eng::ui::RegisterUiComponents();
  RegisterLevelsComponents();
  eng::GameObject* o = world->CreateObject("oxygen");
  auto* text = world->CreateObject("label", o)->AddComponent<eng::ui::Text>();
  auto* countdown = o->AddComponent<LevelCountdown>();
  countdown->totalTime = 3;
  countdown->label.Reset(text);
  world->Step();
  EXPECT_EQ(text->text, "00:03");

  world->SetTimeScale(0.3f);  // a slowed world: still one a real second
  for (int i = 0; i < 61; ++i) world->Step();
  EXPECT_EQ(text->text, "00:02");
  world->SetTimeScale(1);

  static_cast<ICountdownLevel*>(countdown)->AddTime(10);
  EXPECT_EQ(text->text, "00:12");
  for (int i = 0; i < 13 * 60; ++i) world->Step();
  EXPECT_EQ(text->text, "00:00");
  EXPECT_FLOAT_EQ(countdown->GetLeftTime(), 0) << "not below zero";
}

}  // namespace
}  // namespace game::testing

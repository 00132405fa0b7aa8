// The second walker on the hero's walking commands and the game pause, the lamp's flicker, and
// the hero's trigger child finding its controller.
#include "engine/physics/rigidbody2d.h"
#include "engine/render/light.h"
#include "hero_fixture.h"
#include "player/jack_controller.h"
#include "player/player_lighit.h"
#include "player/rador.h"
#include "services/game_manager.h"

namespace game::testing {
namespace {

constexpr float kJackSpeed = 80;

// Shared fixture. The aliases below it let the tests for the walker, the lamp and the trigger
// child run under suite names of their own.
class CompanionTest : public HeroWorld {
 protected:
  JackController& MakeJack() {
    eng::GameObject* jack = world->CreateObject("jack");
    // There is no floor in these tests. Without gravity the walker stays in place, and his
    // velocity comes from the commands alone.
    jack->AddComponent<eng::Rigidbody2D>()->gravityScale = 0;
    jack->AddComponent<eng::SpriteRenderer>();
    jack->AddComponent<eng::Animator>();
    auto* c = jack->AddComponent<JackController>();
    c->controlSpeed = kJackSpeed;
    // The step lets the new components start before a test sends the first command.
    world->Step();
    return *c;
  }
  eng::Vec2 JackVelocity(JackController& c) { return c.gameObject().GetComponent<eng::Rigidbody2D>()->velocity(); }
};
using JackTest = CompanionTest;
using LighitTest = CompanionTest;
using RadorTest = CompanionTest;

TEST_F(JackTest, TheSecondWalkerWalksOnTheCommandsAndStandsDuringAPause) {
  JackController& jack = MakeJack();
  auto* sprite = jack.gameObject().GetComponent<eng::SpriteRenderer>();
  struct Case {
    // A reference to the command's own string, so a row must be built from a string that outlives
    // the loop.
    const std::string& command;
    float speed;
    bool flipped;
  };
  // The rows build on each other. Jump expects the speed and flip left by MoveLeft, because it is
  // no walking command, and Stop keeps the facing left by MoveRight.
  for (Case k : {Case{ControlPlayerEvent::MoveLeft, -kJackSpeed, true}, Case{ControlPlayerEvent::Jump, -kJackSpeed, true},
                 Case{ControlPlayerEvent::MoveRight, kJackSpeed, false}, Case{ControlPlayerEvent::Stop, 0, false}}) {
    Send(k.command);
    world->Step();
    EXPECT_FLOAT_EQ(jack.currentMoveSpeed(), k.speed) << k.command;
    EXPECT_NEAR(JackVelocity(jack).x, k.speed, 0.01f) << k.command;
    EXPECT_EQ(sprite->flipX, k.flipped) << k.command;
  }
  Send(ControlPlayerEvent::MoveRight);
  world->Step();
  GameManager* manager = world->CreateObject("managers")->AddComponent<GameManager>();
  manager->PauseGame();
  world->Step();
  EXPECT_EQ(JackVelocity(jack).x, 0) << "stops at once";
  Send(ControlPlayerEvent::MoveLeft);
  world->Step();
  EXPECT_EQ(jack.currentMoveSpeed(), 0) << "commands are ignored while paused";
  // The pause has set the walking speed to zero, and the MoveLeft sent during it was dropped and
  // not stored. Resuming therefore moves nothing until a new command comes.
  manager->ResumeGame();
  world->Step();
  EXPECT_EQ(JackVelocity(jack).x, 0) << "still standing until the next walking command";
  Send(ControlPlayerEvent::MoveLeft);
  world->Step();
  EXPECT_NEAR(JackVelocity(jack).x, -kJackSpeed, 0.01f);
}

TEST_F(JackTest, AHiddenSecondWalkerHearsNothing) {
  JackController& jack = MakeJack();
  // The command is sent while he is inactive and he is woken before the check. A speed of 0 shows
  // that it was neither heard nor held back for him.
  jack.gameObject().SetActive(false);
  Send(ControlPlayerEvent::MoveRight);
  jack.gameObject().SetActive(true);
  EXPECT_EQ(jack.currentMoveSpeed(), 0);
}

// At the base intensity the lamp goes up by kFlicker, from above the base it drops to kFlicker
// below, and below the base it stays. From 1 the steps give 1 + kFlicker, 1 - kFlicker, 1 -
// kFlicker.
TEST_F(LighitTest, TheLampRisesOnceWhenSetToItsBaseAndRestsBelow) {
  eng::GameObject* lamp = world->CreateObject("lamp");
  auto* light = lamp->AddComponent<eng::Light>();
  light->intensity = 1;
  auto* flicker = lamp->AddComponent<PlayerLighit>();
  // This one step both takes the base from the light and makes the first rise, so the intensity
  // has to be set before it.
  world->Step();
  EXPECT_FLOAT_EQ(flicker->baseIntensity(), 1);
  EXPECT_FLOAT_EQ(light->intensity, 1 + PlayerLighit::kFlicker);
  world->Step();
  EXPECT_FLOAT_EQ(light->intensity, 1 - PlayerLighit::kFlicker);
  for (int i = 0; i < 10; ++i) world->Step();
  EXPECT_FLOAT_EQ(light->intensity, 1 - PlayerLighit::kFlicker) << "it rests below";
  light->intensity = 1;  // something else sets it back to the base
  world->Step();
  EXPECT_FLOAT_EQ(light->intensity, 1 + PlayerLighit::kFlicker);
  world->Step();
  EXPECT_FLOAT_EQ(light->intensity, 1 - PlayerLighit::kFlicker);
}

// One child hangs under the hero and one object has no parent. After a step the first holds the
// hero's controller and the second holds null, which is an accepted result.
TEST_F(RadorTest, TheTriggerChildFindsItsHerosController) {
  MakeHeroOnFloor();
  eng::GameObject* child = world->CreateObject("rador", heroObject.get());
  auto* rador = child->AddComponent<Rador>();
  eng::GameObject* stray = world->CreateObject("stray");
  auto* alone = stray->AddComponent<Rador>();
  world->Step();
  EXPECT_EQ(rador->controller(), player);
  EXPECT_EQ(alone->controller(), nullptr);
}

}  // namespace
}  // namespace game::testing

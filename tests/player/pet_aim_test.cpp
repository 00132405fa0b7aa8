// The pet dog on its commands and following, the control switch, and the desktop's mouse aim, in
// tiny real worlds with the real dog and hero.
#include "engine/content/templates.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"
#include "hero_fixture.h"
#include "player/aim/pc_controller.h"
#include "player/pet/pet_control_switch.h"
#include "player/pet/pet_controller.h"
#include "services/angles.h"
#include "services/config_manager.h"

#include <cmath>

namespace game::testing {
namespace {

// Sets up a followed camera and a wide floor, then checks who obeys a command and where the arm
// points. Commands act as they are published, so several tests read the result before any frame
// runs. The mouse is different: a move is queued and reaches the aim only in the next world step,
// so Point always comes before Step. Two fixtures build on this one, a bare body with an arm for
// exact angles and a real hero whose walking and freezing must agree with the aim. Throughout, a
// negative x scale means facing right.
class PetAimTest : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    eng::Register<eng::CameraFollow>();
    eng::GameObject* camera = world->CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<eng::Camera>();
    follow = camera->AddComponent<eng::CameraFollow>();
    floor = world->CreateObject("floor");
    floor->SetTag("ground");
    floor->SetLayer(eng::Layers::Index("ground"));
    // The box is 20 high and centred on -10, which puts its top at y 0, where the dog and the hero
    // are placed.
    floor->transform().SetPosition(eng::Vec3(0, -10, 0));
    floor->AddComponent<eng::BoxCollider2D>()->size = {2000, 20};
  }
  PetController& MakeDog(eng::Vec2 at) {
    eng::GameObject* dog = world->Service<eng::Templates>().Instantiate("prefabs/pet/PetDog", eng::Vec3(at, 0), 0);
    EXPECT_NE(dog, nullptr);
    return *dog->GetComponent<PetController>();
  }
  eng::Animator& Anim(PetController& dog) { return *dog.gameObject().GetComponent<eng::Animator>(); }
  eng::GameObject* floor = nullptr;
  eng::CameraFollow* follow = nullptr;
};

TEST_F(PetAimTest, TheDogsTemplateIsTaggedForThePlates) {
  PetController& dog = MakeDog({0, 0});
  EXPECT_EQ(dog.gameObject().tag(), "pet_dog");
  EXPECT_EQ(dog.gameObject().layer(), eng::Layers::Index("money"));
  EXPECT_EQ(dog.controlSpeed, 110);
  EXPECT_EQ(dog.jumpHeight, 180);
}

TEST_F(PetAimTest, TheSteeredDogSitsOnThePlatformsOwnKeyOnly) {
  struct Case {
    bool isPc;
    const char* command;
    bool sits;
  };
  // Both keys are tried on both platforms, so a dog that sat on either key everywhere would fail
  // two of the four cases.
  for (const Case& c : {Case{true, "SitDown", false}, Case{true, "ChangeBullet", true}, Case{false, "SitDown", true},
                        Case{false, "ChangeBullet", false}}) {
    NewWorld();
    PetController& dog = MakeDog({0, 0});
    ConfigManager::Instance()->isPc = c.isPc;
    dog.isControl = true;
    Frames(2);
    // No frame follows, so the dog must sit down while the command is being published.
    Send(c.command);
    EXPECT_EQ(dog.IsSit(), c.sits) << c.command << " pc " << c.isPc;
  }
}

TEST_F(PetAimTest, TheSteeredDogWalksJumpsOnceAndLandsOnGround) {
  PetController& dog = MakeDog({0, 0});
  dog.player = floor;  // someone to belong to: without, the dog looks for the hero first
  dog.isControl = true;
  Frames(30);
  Frames(30, "MoveRight");
  EXPECT_NEAR(dog.gameObject().GetComponent<eng::Rigidbody2D>()->velocity().x, 110, 0.5);
  // 30 frames at 110 a second come to 55 units; asking for 40 leaves room for getting up to speed.
  EXPECT_GT(dog.transform().position().x, 40);
  EXPECT_TRUE(Anim(dog).GetBool("run"));
  Send("Jump");
  EXPECT_TRUE(dog.IsJump());
  // Read before any step, while gravity has not yet slowed the jump.
  const float rising = dog.gameObject().GetComponent<eng::Rigidbody2D>()->velocity().y;
  EXPECT_NEAR(rising, 180, 0.5);
  Frames(3, "MoveRight");
  Send("Jump");  // in the air: nothing
  // A second jump would set the speed back to about 180. Three frames of falling gravity have
  // already lowered it, so a smaller value shows that the command was ignored.
  EXPECT_LT(dog.gameObject().GetComponent<eng::Rigidbody2D>()->velocity().y, rising);
  EXPECT_TRUE(FramesUntil("MoveRight", [&] { return !dog.IsJump(); }));
}

TEST_F(PetAimTest, AFollowingDogGlidesBeyondFiftyWithoutChangingHeightAndIdlesAfterThreeSeconds) {
  MakeHeroOnFloor();
  PetController& dog = MakeDog({-40, 0});
  Frames(30);
  const float x0 = dog.transform().position().x;
  EXPECT_NEAR(x0, -40, 0.01);  // 40 from the hero: stays
  // The gap grows from 40 to 100, beyond the 50 at which the dog starts to follow.
  heroObject->transform().SetPosition(eng::Vec3(60, 0, 0));
  Frames(1);
  const float y0 = dog.transform().position().y;
  Frames(20);
  EXPECT_GT(dog.transform().position().x, x0 + 5);
  EXPECT_NEAR(dog.transform().position().y, y0, 0.01);
  EXPECT_FALSE(dog.gameObject().GetComponent<eng::SpriteRenderer>()->flipX);  // faces the hero on its right
  // Back within 50: at rest the stop pose, then after more than 3 s an idle variant 1 to 4.
  EXPECT_TRUE(FramesUntil("Stop", [&] { return 60 - dog.transform().position().x <= 50; }));
  Frames(10);
  EXPECT_EQ(Anim(dog).GetInteger("idel_num"), 0);
  // 192 frames on top of the 10 above are about 3.4 s at rest, past the 3 s wait. Any of the four
  // variants will do.
  Frames(static_cast<int>(3.2 * 60));
  EXPECT_GE(Anim(dog).GetInteger("idel_num"), 1);
  EXPECT_LE(Anim(dog).GetInteger("idel_num"), 4);
}

TEST_F(PetAimTest, TabHandsControlToTheDogAndBack) {
  MakeHeroOnFloor();
  auto* pets = heroObject->GetComponent<PetControlSwitch>();  // the hero's template brings it
  ASSERT_NE(pets, nullptr);
  // The hero starts as the camera's target, so the switch has something to hand over and to give
  // back.
  follow->AddCameraTarget(*heroObject);
  Frames(10);
  Send("changeControl");
  ASSERT_TRUE(pets->dog);
  // The dog is fetched only now, because it is the switch that provides it.
  PetController& dog = *pets->dog->GetComponent<PetController>();
  EXPECT_FALSE(player->beControl);
  EXPECT_TRUE(dog.isControl);
  EXPECT_TRUE(follow->IsCameraTarget(*pets->dog));
  EXPECT_FALSE(follow->IsCameraTarget(*heroObject));
  EXPECT_TRUE(pets->DogControlled());
  const float heroX = X();
  // The same command reaches the hero and the dog; beControl and isControl decide which of them
  // walks.
  Frames(30, "MoveRight");
  EXPECT_EQ(health->curSpeed, 0);  // the hero only stops
  EXPECT_GT(dog.transform().position().x, heroX + 15);
  Send("changeControl");
  EXPECT_TRUE(player->beControl);
  EXPECT_FALSE(pets->dog->activeSelf());  // hidden unless it sits
  EXPECT_TRUE(follow->IsCameraTarget(*heroObject));
  // The story scenes withhold the switch.
  player->showNoChangeControl = true;
  Send("changeControl");
  EXPECT_TRUE(player->beControl);
}

// A bare body with one arm and no animation, so the angles measured come from the aim alone.
class AimTest : public PetAimTest {
 protected:
  void SetUp() override {
    PetAimTest::SetUp();
    ConfigManager::Instance()->isPc = true;
    // Auto aim holds the arm still, so it must be off for the mouse to have any effect.
    ConfigManager::Instance()->isAutoAim = false;
    body = world->CreateObject("aimer");
    arm = world->CreateObject("arm", body);
    aim = body->AddComponent<PCController>();
    aim->Arm = arm;
    body->transform().SetLocalScale(eng::Vec3(-1, 1, 1));  // facing right, as direction says
    // With a target on the camera the body turns in the same frame as the aim; the last test of
    // this fixture shows the frame's delay without one.
    follow->AddCameraTarget(*body);
    // Every test thus starts with the mouse level to the right and the arm already turned to it.
    Point(0);
    world->Step();
  }
  /// The mouse at `degrees` seen from the aimer, 150 pixels off.
  void Point(float degrees) {
    const eng::Vec2 at = eng::Camera::main()->WorldToScreenPoint(eng::Vec2(body->transform().position()));
    const float r = degrees / kDegreesPerRadian;
    eng::InputEvent e{eng::InputEvent::Type::MouseMove};
    // For 120 degrees this is 75 pixels to the left and about 130 up.
    e.position = at + 150.0f * eng::Vec2(std::cos(r), std::sin(r));
    world->input().Queue(e);
  }
  /// The arm's turn as seen on the screen, whichever way the aimer is mirrored, degrees in (−180, 180].
  float Arm() const {
    float a = arm->transform().rotation();
    // A rotation of 310, for example, is returned as -50, the form the tests compare with.
    return a > 180 ? a - 360 : a;
  }
  eng::GameObject* body = nullptr;
  eng::GameObject* arm = nullptr;
  PCController* aim = nullptr;
};

TEST_F(AimTest, StraightAboveTheArmTurnsAndTheFacingStays) {
  Point(95);
  world->Step();
  // Facing right, the offsets take 10 degrees off the aim, which gives 85. Although 95 is already
  // a little behind him he does not turn, so a mouse held overhead does not flip him to and fro.
  EXPECT_NEAR(Arm(), 95 - 10, 0.5);
  EXPECT_TRUE(aim->direction);
  EXPECT_LT(body->transform().localScale().x, 0);  // facing right
}

TEST_F(AimTest, TheRealHerosArmKeepsTheAimOverHisAnimation) {
  // His clips key the arm too; the aim must be what is drawn at the end of the frame.
  MakeHeroOnFloor();
  if (HasFatalFailure()) return;
  follow->AddCameraTarget(*heroObject);
  auto* heroAim = heroObject->GetComponent<PCController>();
  ASSERT_NE(heroAim, nullptr) << "the hero's template brings the mouse aim";
  ASSERT_NE(heroAim->Arm, nullptr);
  Frames(5);
  const eng::Vec2 at = eng::Camera::main()->WorldToScreenPoint(eng::Vec2(heroObject->transform().position()));
  eng::InputEvent e{eng::InputEvent::Type::MouseMove};
  e.position = at + eng::Vec2(150, 150);  // up and ahead, 45 degrees
  world->input().Queue(e);
  Frames(10, "MoveRight");  // walking plays the clips that swing the arm
  const float drawn = heroAim->Arm->transform().rotation();
  // The expected turn is worked out from the aim's current angle, not from 45, because walking
  // changes where he stands relative to the mouse.
  const float wanted = heroAim->AimAngle() + heroAim->posOffset + heroAim->aimOffset;
  // remainder brings the difference to between -180 and 180, so 350 and -10 count as the same
  // turn.
  EXPECT_NEAR(std::remainder(drawn - wanted, 360.f), 0, 0.5);
}

TEST_F(AimTest, PointingBehindTurnsTheHeroAndMirrorsTheArmsOffsets) {
  Point(120);
  world->Step();
  EXPECT_FALSE(aim->direction);
  EXPECT_GT(body->transform().localScale().x, 0);  // facing left
  // On the left the 10 degrees change sign and the mirrored arm is half a turn round: 120 + 10 -
  // 180 = -50.
  EXPECT_NEAR(Arm(), -50, 0.5) << "turned with the left side's offsets in the frame he turns";
  // A further step with the mouse at rest must not add the offsets again.
  world->Step();
  EXPECT_NEAR(Arm(), -50, 0.5);
}

TEST_F(AimTest, FrozenPausedOrAutoAimTheArmStaysStill) {
  const float before = Arm();
  aim->isFrozen = true;
  Point(120);
  world->Step();
  EXPECT_NEAR(Arm(), before, 0.01);
  EXPECT_TRUE(aim->direction);
  aim->isFrozen = false;
  // Paused before the next step, so no live frame slips in between the freeze and the pause.
  aim->OnPauseGame();
  world->Step();
  EXPECT_NEAR(Arm(), before, 0.01);
  aim->OnResumeGame();
  ConfigManager::Instance()->isAutoAim = true;
  world->Step();
  EXPECT_NEAR(Arm(), before, 0.01);
  ConfigManager::Instance()->isAutoAim = false;
  world->Step();
  // The mouse moved only once, while the aim was frozen. Its position is kept through all three
  // holds and takes effect as soon as the last one ends.
  EXPECT_NEAR(Arm(), -50, 0.5);
}

TEST_F(AimTest, WithoutCameraTargetsTheTurnWaitsAFrame) {
  follow->RemoveAllCameraTargets();
  Point(120);
  world->Step();
  EXPECT_FALSE(aim->direction);
  EXPECT_LT(body->transform().localScale().x, 0);  // not yet mirrored
  // The direction has changed but the body has not, so the right side's 10 degrees still apply:
  // 120 - 10 = 110. The next step mirrors him and gives -50.
  EXPECT_NEAR(Arm(), 110, 0.5) << "the offsets of the side he still shows";
  world->Step();
  EXPECT_GT(body->transform().localScale().x, 0);
  EXPECT_NEAR(Arm(), -50, 0.5);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

/// The real hero with the desktop mouse aim on his arm.
class HeroAimTest : public PetAimTest {
 protected:
  void SetUp() override {
    PetAimTest::SetUp();
    ConfigManager::Instance()->isPc = true;
    ConfigManager::Instance()->isAutoAim = false;
    // A test template replaces the shipped hero here, so he is instantiated directly and not armed
    // from the save.
    MakeHero({0, 0}, "prefabs/test/testHeroWithAim");
    aim = heroObject->GetComponent<PCController>();
    ASSERT_NE(aim, nullptr);
    follow->AddCameraTarget(*heroObject);
    Frames(20);
  }
  void Point(float degrees) {
    // The angle is measured from where he stands at the call, so a test that has walked him must
    // point again.
    const eng::Vec2 at = eng::Camera::main()->WorldToScreenPoint(eng::Vec2(heroObject->transform().position()));
    const float r = degrees / kDegreesPerRadian;
    eng::InputEvent e{eng::InputEvent::Type::MouseMove};
    e.position = at + 150.0f * eng::Vec2(std::cos(r), std::sin(r));
    world->input().Queue(e);
  }
  PCController* aim = nullptr;
};

TEST_F(HeroAimTest, WalkingKeepsTheFacingTheMouseGivesAndAFreezeReachesTheAim) {
  Point(180);  // the mouse to his left
  Frames(5);
  ASSERT_FALSE(aim->direction);
  // The walk command alone would turn him right; the aim's direction has to win in each of these
  // frames.
  WalkFrames(30, 1);  // walking right, backwards
  EXPECT_GT(X(), 5) << "he does walk";
  EXPECT_GT(heroObject->transform().localScale().x, 0) << "still facing left, towards the mouse";
  Point(0);
  Frames(5);
  WalkFrames(5, 1);
  EXPECT_LT(heroObject->transform().localScale().x, 0) << "the mouse to his right turns him";
  health->BeIceBallBulletHurt(0, 1);
  // The ice hit goes to his health component, yet the aim must be frozen at once, with no step in
  // between.
  EXPECT_TRUE(aim->isFrozen);
}

}  // namespace
}  // namespace game::testing

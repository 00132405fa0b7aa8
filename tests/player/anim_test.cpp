// The hero's animation flags as the state machine receives them.
#include "hero_fixture.h"
#include "services/sound_manager.h"

namespace game::testing {
namespace {

// Fixture for the hero's animator. The tests call setters on anim, step the world and read what
// arrived in the animator.
class AnimTest : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    // A fatal assertion in the base SetUp returns from that function alone, so this check keeps
    // the hero from being built on a half-made world.
    if (HasFatalFailure()) return;
    MakeHeroOnFloor();
    Frames(2);
    animator = heroObject->GetComponent<eng::Animator>();
  }
  eng::Animator* animator = nullptr;
};

// Setters leave their flags on the controller and the next Step copies them to the animator, so a
// Step stands before the checks. Push(3) keeps is_moving set but sends weapon id 0 in place of the
// 3 that Move(3) sent.
TEST_F(AnimTest, OneFlagPerSetterCopiedEveryFrameInUnscaledTime) {
  EXPECT_EQ(animator->updateMode, eng::AnimationUpdateMode::UnscaledTime);
  anim->Move(3);
  world->Step();
  EXPECT_TRUE(animator->GetBool("is_moving"));
  EXPECT_FALSE(animator->GetBool("is_stop"));
  EXPECT_EQ(animator->GetInteger("wapon_id"), 3);
  EXPECT_FLOAT_EQ(animator->speed, PlayerAnimController::kMoveSpeed);
  anim->Push(3);
  world->Step();
  EXPECT_TRUE(animator->GetBool("is_moving") && animator->GetBool("is_push"));
  EXPECT_EQ(animator->GetInteger("wapon_id"), 0);
  anim->IdelStop(4);
  world->Step();
  EXPECT_TRUE(animator->GetBool("is_stop"));
  EXPECT_FALSE(animator->GetBool("is_push"));
  EXPECT_EQ(animator->GetInteger("idel_num"), 4);
  // Still animating at time scale 0.
  world->SetTimeScale(0);
  anim->Jump(0);
  for (int i = 0; i < 10; ++i) world->Step();
  EXPECT_TRUE(player->is_jump == false && animator->GetCurrentStateName() == "jump");
}

TEST_F(AnimTest, WhilePausedTheStateMachineGetsTheStandingFlags) {
  anim->Move(0);
  anim->SetPaused(true);
  world->Step();
  EXPECT_TRUE(animator->GetBool("is_stop"));
  EXPECT_FALSE(animator->GetBool("is_moving"));
}

// is_bobm marks a running throw. Move(0) asked for during it does not change the state, but the
// request is kept: once the flag drops, two steps reach "move" without another call.
TEST_F(AnimTest, AThrowClipIsNotCutWhileTheThrowRuns) {
  player->is_bobm = true;
  anim->Throw(0, false);
  world->Step();
  world->Step();
  ASSERT_EQ(animator->GetCurrentStateName(), PlayerAnimController::kGroundThrowState);
  anim->Move(0);
  world->Step();
  EXPECT_EQ(animator->GetCurrentStateName(), PlayerAnimController::kGroundThrowState);
  player->is_bobm = false;
  world->Step();
  world->Step();
  EXPECT_EQ(animator->GetCurrentStateName(), "move");
}

// Pairs of weapon id and whether the animator stays enabled after Pause. 5 and 6 stand on either
// side of the limit.
TEST_F(AnimTest, AFreezeHoldsThePoseOnlyFromWeaponSixUp) {
  const std::pair<int, bool> cases[] = {{0, true}, {5, true}, {6, false}, {11, false}};
  for (auto [wid, keepsRunning] : cases) {
    SCOPED_TRACE(wid);
    anim->Stop(wid);
    anim->Pause();
    EXPECT_EQ(animator->enabled(), keepsRunning);
    anim->Remuse();
    EXPECT_TRUE(animator->enabled());
  }
}

TEST_F(AnimTest, TwoMovesInARowDoNotRestartTheHeadBob) {
  auto* head = player->Head().get();
  head->SetActive(true);
  anim->Move(11);
  Frames(0);
  for (int i = 0; i < 12; ++i) world->Step();
  const float y = head->transform().localPosition().y;
  anim->Move(11);
  EXPECT_FLOAT_EQ(head->transform().localPosition().y, y);
  anim->Stop(11);
  EXPECT_FLOAT_EQ(head->transform().localPosition().y, 19.4f) << "back to its resting height";
}

TEST_F(AnimTest, TheHerosJumpAndStepsSoundThroughTheSoundSwitch) {
  auto source = [&](const char* path) { return heroObject->FindChild(path)->GetComponent<eng::AudioSource>(); };
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    SoundManager::Instance()->SwitchSound(on);
    // Stopping both sources clears what the previous pass left playing, so in the second pass a
    // playing source could come just from the calls below.
    for (const char* path : {"sounds/jump", "sounds/step"}) source(path)->Stop();
    anim->Jump(11);
    anim->Move(11);
    EXPECT_EQ(source("sounds/jump")->isPlaying(), on);
    EXPECT_EQ(source("sounds/step")->isPlaying(), on);
  }
}

}  // namespace
}  // namespace game::testing

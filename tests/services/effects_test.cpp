// Pooled effects in a tiny world: particle effects go back to the pool when all their systems
// rest, one-off effects remove themselves after one cycle, debris returns after 2 s of game time
// (paused or not), and the shared placer ignores blank pool names.
#include "engine/content/pool.h"
#include "engine/content/templates.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "services/game_manager.h"
#include "services/particle_auto_destruction.h"
#include "services/particle_effect.h"
#include "services/particle_recyle.h"
#include "services/piece_petrols.h"
#include "media_fixture.h"

#include <cmath>
#include <set>

namespace game::testing {
namespace {

class EffectTest : public MediaTest {
 protected:
  eng::Pool& pool() { return world->Service<eng::Pool>(); }
  /// Frames until the pool has `o` back; -1 when it has not within `limit` frames.
  int FramesUntilBack(eng::GameObject* o, int limit = 600) {
    for (int frames = 1; frames <= limit; ++frames) {
      world->Step();
      if (!pool().IsSpawned(o)) return frames;
    }
    return -1;
  }
};

TEST_F(EffectTest, AParticleEffectReturnsWhenItsLastSystemRests) {
  struct Case {
    const char* templateName;
    int firstFrame, lastFrame;  ///< The frame of its return lies between these.
  };
  const Case cases[] = {
      {"fx_bare", 1, 1},     // No particle systems: its first frame.
      {"fx_burst", 18, 21},  // Sparks of 0.3 s.
      {"fx_pair", 36, 39},   // The longer child, 0.6 s.
      {"fx_fountain", -1, -1},  // Looping: never by itself.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateName);
    for (int use = 0; use < 2; ++use) {  // Taken again, it keeps what it collected the first time.
      eng::GameObject* o = pool().Spawn(c.templateName, eng::Vec3(10, 20, 0));
      ASSERT_NE(o, nullptr);
      const int frames = FramesUntilBack(o, 300);
      if (c.firstFrame < 0) {
        EXPECT_EQ(frames, -1);
        pool().Despawn(o);
      } else {
        EXPECT_GE(frames, c.firstFrame);
        EXPECT_LE(frames, c.lastFrame);
      }
    }
    EXPECT_EQ(pool().Idle(c.templateName), 1);
  }
}

TEST_F(EffectTest, ForceBlowsEveryChildSystemSidewaysAndHalvesItsSpeedAtHits) {
  eng::GameObject* o = pool().Spawn("fx_pair", eng::Vec3(0));
  world->Step();
  o->GetComponent<ParticleAutoDestruction>()->AddFource(-20);
  for (eng::ParticleSystem* ps : o->GetComponentsInChildren<eng::ParticleSystem>()) {
    EXPECT_FLOAT_EQ(ps->forceOverLifetime.x, -20);
    EXPECT_FLOAT_EQ(ps->bounce, 1 - ParticleAutoDestruction::kCollisionDampen);
  }
  // The push shows: the sparks drift to the left of where they were born.
  eng::ParticleSystem* longer = o->FindChild("long")->GetComponent<eng::ParticleSystem>();
  Run(0.3);
  ASSERT_GT(longer->particleCount(), 0);
  float meanX = 0;
  for (const auto& p : longer->particles()) meanX += p.position.x;
  EXPECT_LT(meanX / static_cast<float>(longer->particleCount()), 0);
}

TEST_F(EffectTest, AOneOffEffectRemovesItsWholeObjectAfterOneCycleAndNeverPools) {
  eng::GameObject* o = world->Service<eng::Templates>().Instantiate("fx_spark_once");
  ASSERT_NE(o, nullptr);
  eng::Ref<eng::GameObject> ref(o);
  Run(0.1);
  EXPECT_GT(o->GetComponent<eng::ParticleSystem>()->particleCount(), 0);
  Run(0.3);
  EXPECT_TRUE(ref);
  Run(0.2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(pool().Idle("fx_spark_once"), 0);

  eng::GameObject* empty = world->CreateObject("no particles");
  empty->AddComponent<ParticleRecyle>();
  eng::Ref<eng::GameObject> emptyRef(empty);
  world->Step();
  EXPECT_FALSE(emptyRef);  // Nothing to show: gone at once rather than for ever.
}

TEST_F(EffectTest, DebrisShowsARandomPictureAtAWholeAngleFlungBetweenItsSpeeds) {
  eng::GameObject* original = world->Service<eng::Templates>().Load("fx_debris");
  ASSERT_NE(original, nullptr);
  const std::vector<std::string> pictures = {"Images/Prop/piece_a", "Images/Prop/piece_b", "Images/Prop/piece_c"};
  auto* tuning = original->GetComponent<PiecePetrols>();
  for (const std::string& p : pictures) tuning->sps.push_back({p});

  std::set<std::string> shown;
  std::set<int> angles;
  for (int i = 0; i < 40; ++i) {
    eng::GameObject* piece = pool().Spawn("fx_debris", eng::Vec3(0));
    ASSERT_NE(piece, nullptr);
    world->Step();
    const std::string picture = piece->GetComponent<eng::SpriteRenderer>()->picture.path;
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), picture), pictures.end());
    shown.insert(picture);
    float angle = piece->transform().rotation();  // Read as 0..360.
    if (angle >= 180) angle -= 360;
    EXPECT_FLOAT_EQ(angle, std::round(angle));
    EXPECT_GE(angle, -180);
    EXPECT_LE(angle, -1);
    angles.insert(static_cast<int>(angle));
    const eng::Vec2 v = piece->GetComponent<eng::Rigidbody2D>()->velocity();
    const eng::Vec2 launch = piece->GetComponent<PiecePetrols>()->launchVelocity();
    EXPECT_NEAR(v.x, launch.x, 1e-3);
    EXPECT_NEAR(v.y, launch.y, 1e-3);
    EXPECT_GE(launch.x, tuning->forceMin.x);
    EXPECT_LE(launch.x, tuning->forceMax.x);
    EXPECT_GE(launch.y, tuning->forceMin.y);
    EXPECT_LE(launch.y, tuning->forceMax.y);
    pool().Despawn(piece);
  }
  EXPECT_EQ(shown.size(), pictures.size());
  EXPECT_GT(angles.size(), 20u);
}

TEST_F(EffectTest, DebrisReturnsAfterTwoGameSecondsEvenDuringAGamePause) {
  auto* managers = world->CreateObject("managers")->AddComponent<GameManager>();
  struct Case {
    bool paused;
    float timeScale;
    double realSeconds;  ///< Until it is back.
  };
  for (const Case c : {Case{false, 1, 2}, Case{true, 1, 2}, Case{false, 0.5f, 4}}) {
    SCOPED_TRACE(::testing::Message() << "paused " << c.paused << " scale " << c.timeScale);
    world->SetTimeScale(c.timeScale);
    eng::GameObject* piece = pool().Spawn("fx_debris", eng::Vec3(0));
    if (c.paused) managers->PauseGame();
    const int frames = FramesUntilBack(piece);
    EXPECT_NEAR(frames * kFrame, c.realSeconds, 2 * kFrame);
    managers->ResumeGame();
  }
}

TEST_F(EffectTest, ThePlacerIgnoresBlankNamesAndPutsEffectsUnturnedWhereAsked) {
  ParticleEffect* placer = ParticleEffect::Instance();
  ASSERT_NE(placer, nullptr);
  for (const char* blank : {"", "   ", " \t "}) {
    SCOPED_TRACE(::testing::Message() << "'" << blank << "'");
    EXPECT_EQ(placer->BulletOver(eng::Vec3(1, 2, 0), blank), nullptr);
  }
  eng::GameObject* burst = placer->BulletOver(eng::Vec3(30, -12, 0), "fx_burst");
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform().position(), eng::Vec3(30, -12, 0));
  EXPECT_FLOAT_EQ(burst->transform().rotation(), 0);
  EXPECT_TRUE(burst->GetComponent<eng::ParticleSystem>()->isPlaying());

  eng::GameObject* fountain = placer->PlayParticleSystem(eng::Vec3(-5, 7, 0), "fx_fountain");
  ASSERT_NE(fountain, nullptr);
  EXPECT_EQ(fountain->transform().position(), eng::Vec3(-5, 7, 0));
  EXPECT_TRUE(fountain->GetComponent<eng::ParticleSystem>()->isPlaying());
}

}  // namespace
}  // namespace game::testing

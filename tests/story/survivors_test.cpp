// The escort's survivors from their real templates beside the real hero: the walk to the target,
// the hurt that counts only on the walk, the follow step, the loss, and the safe spot that ends
// main mission 9.
#include "../mechanisms/level_fixture.h"

#include "enemies/base_enemy.h"
#include "enemies/enemy_strike.h"
#include "engine/content/scenes.h"
#include "services/destination.h"
#include "services/game_manager.h"
#include "services/scene_effect_manager.h"
#include "services/sence_manager.h"
#include "story/registrations.h"
#include "story/survivors/luck_player.h"
#include "story/survivors/lucky_mission_area.h"
#include "ui/game_over_layer.h"

#include <cmath>
#include <functional>
#include <optional>

namespace game::testing {
namespace {

// Both templates carry the LuckPlayer component, so the helpers below work with either look.
constexpr const char* kMan = "prefabs/story/luckPlayer";
constexpr const char* kWoman = "prefabs/story/luckPlayerWoman";

class SurvivorTest : public LevelPieceTest {
 protected:
  void SetUp() override {
    LevelPieceTest::SetUp();
    // A fatal failure in the base SetUp only leaves that function, so it has to be asked for here;
    // otherwise the setup would go on with a half-built level.
    if (HasFatalFailure()) return;
    RegisterStoryComponents();
  }
  void TearDown() override {
    // Counted before the level is torn down. Any logged error fails the test that caused it, even
    // if its own checks passed.
    EXPECT_EQ(eng::log::ErrorCount(), 0) << "nothing logged an error";
    LevelPieceTest::TearDown();
  }

  /// A survivor from its template standing on the floor at `x`, set up by `set` before its start.
  LuckPlayer* MakeSurvivor(float x, const std::function<void(LuckPlayer&)>& set = {}, const char* look = kMan) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(look, eng::Vec3(x, 0, 0), 0);
    if (!o) {
      // ASSERT macros need a function that returns nothing, so this one records the failure and
      // returns null; callers must check the pointer.
      ADD_FAILURE() << look << " did not instantiate";
      return nullptr;
    }
    auto* survivor = o->GetComponent<LuckPlayer>();
    // Runs before the first frame, so the survivor starts with these fields already in place.
    if (survivor && set) set(*survivor);
    return survivor;
  }
  /// One that has started its walk towards `target`.
  LuckPlayer* MakeWalker(float x, float target, const char* look = kMan) {
    return MakeSurvivor(x, [target](LuckPlayer& s) {
      s.isStart = true;
      s.targetPosX = target;
    }, look);
  }
  static float SurvivorX(const LuckPlayer& s) { return s.transform().position().x; }
  // The object around the health bar. It is this parent that gets mirrored and hidden, not the bar
  // itself.
  static eng::GameObject& BarHolder(const LuckPlayer& s) { return *s.hpBar->gameObject().parent(); }
  GameManager* MakeGameManager() { return world->CreateObject("GameManagers")->AddComponent<GameManager>(); }
};

// One survivor per case is followed from its start, through a second of walking, to its target and
// half a second beyond.
TEST_F(SurvivorTest, AStartedSurvivorWalksToItsTargetAtItsSpeedWithoutPassingItAndStops) {
  struct Case {
    const char* what;
    float from, target;
    bool start, isRight;
  };
  const Case cases[] = {
      // 60.4 apart: the last step is shorter than a frame's walk, so a walker that overshoots shows.
      {"to the right: flipped to face the way", 40, 100.4f, true, true},
      {"to the left: as drawn, and the animator told what the level set", 100.4f, 40, true, false},
      {"not started: it stands", 40, 100, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LuckPlayer* s = MakeSurvivor(c.from, [&c](LuckPlayer& p) {
      p.isStart = c.start;
      p.isRight = c.isRight;
      p.targetPosX = c.target;
    });
    ASSERT_NE(s, nullptr);
    // Depth 5 is a marker: a walker is brought to depth 0, while one that stands keeps the 5.
    s->transform().SetPosition(eng::Vec3(c.from, 0, 5));
    eng::Animator& animator = *s->animator;
    // Sixty frames are one second of game time, so the distance covered should equal `moveSpeed`.
    Frames(60);
    // +1 for a walk to the right and -1 to the left. Multiplying by it lets the same checks serve
    // both directions.
    const float way = c.target > c.from ? 1.0f : -1.0f;
    if (!c.start) {
      EXPECT_FLOAT_EQ(SurvivorX(*s), c.from);
      EXPECT_FLOAT_EQ(s->transform().position().z, 5) << "standing leaves its depth alone";
      EXPECT_FALSE(animator.GetBool(LuckPlayer::kMoveFlag));
      EXPECT_FALSE(s->sprite->flipX);
    } else {
      EXPECT_NEAR(SurvivorX(*s), c.from + way * s->moveSpeed, 1e-3) << "a second's walk at its speed";
      EXPECT_FLOAT_EQ(s->transform().position().z, 0);
      EXPECT_TRUE(animator.GetBool(LuckPlayer::kMoveFlag));
      // On the walk the flag repeats the level's `isRight`. Once the survivor has stopped it reads
      // true even after a walk to the left, as checked further down.
      EXPECT_EQ(animator.GetBool(LuckPlayer::kRightFlag), c.isRight);
      EXPECT_FLOAT_EQ(animator.speed, LuckPlayer::kWalkAnimSpeed);
      EXPECT_EQ(s->sprite->flipX, way > 0);
      EXPECT_EQ(animator.GetCurrentStateName(), "walk");
      const float seconds = std::fabs(c.target - c.from) / s->moveSpeed;
      // Frames for the whole way plus 30 to spare, though a second of it is already walked, so the
      // survivor has surely stopped when the loop ends.
      for (int i = 0; i < static_cast<int>(seconds * 60) + 30; ++i) {
        Frames(1);
        // Positive while the target lies ahead. Walking left to 40, a survivor at 50 gives 10, and
        // one at 39.9 would give -0.1 and fail.
        ASSERT_GE((c.target - SurvivorX(*s)) * way, 0) << "never past the target, frame " << i;
      }
      EXPECT_NEAR(SurvivorX(*s), c.target, LuckPlayer::kArriveDistance);
      EXPECT_FALSE(animator.GetBool(LuckPlayer::kMoveFlag));
      EXPECT_TRUE(animator.GetBool(LuckPlayer::kRightFlag));
      const float stopped = SurvivorX(*s);
      Frames(30);
      EXPECT_FLOAT_EQ(SurvivorX(*s), stopped) << "it stays where it stopped";
      EXPECT_EQ(animator.GetCurrentStateName(), "stand");
    }
    // The frame after Destroy lets the removal happen before the next case brings in its own
    // survivor.
    world->Destroy(&s->gameObject());
    Frames(1);
  }
}

TEST_F(SurvivorTest, TheBarHolderMirrorsAgainstItsSurvivorSoTheBarReadsLeftToRight) {
  // The target is where it already stands, so no walking disturbs the scale under test.
  LuckPlayer* s = MakeWalker(60, 60);
  ASSERT_NE(s, nullptr);
  eng::Transform& holder = BarHolder(*s).transform();
  // Turning back to -1 at the end shows that the holder follows each change and not just the first
  // one.
  for (float facing : {-1.0f, 1.0f, -1.0f}) {
    SCOPED_TRACE(facing);
    s->transform().SetLocalScale(eng::Vec3(facing, 1, 1));
    Frames(2);  // Mirrored once, not again on the next frame.
    EXPECT_EQ(holder.localScale(), eng::Vec3(facing, facing, facing)) << "the whole scale turned";
    // The scale on screen is the survivor's times the holder's: -1 x -1 = 1, so the bar never runs
    // backwards.
    EXPECT_GT(holder.lossyScale().x, 0);
  }
}

// `isStart` and `isFlowerPlayer` together decide whether a blow costs health: only a started
// survivor that is not following loses any.
TEST_F(SurvivorTest, HitsCountOnlyOnTheWalkWithARedFlashAndTheBarShowsWhatIsLeft) {
  struct Case {
    const char* what;
    bool start, follow, counts;
  };
  const Case cases[] = {
      {"before the walk started", false, false, false},
      {"on the walk", true, false, true},
      {"in follow mode", true, true, false},
  };
  constexpr float kBlow = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LuckPlayer* s = MakeSurvivor(60, [&c](LuckPlayer& p) {
      p.isStart = c.start;
      p.isFlowerPlayer = c.follow;
      // Its own position, so that even the started survivor stays in place while it is hit.
      p.targetPosX = 60;
    });
    ASSERT_NE(s, nullptr);
    Frames(1);
    // Read after the first frame, because current health is filled from `hp` when the survivor
    // starts.
    const float full = s->curHp;
    EXPECT_FLOAT_EQ(full, s->hp) << "full health at its start";
    // The strike reports one target in all three cases. Whether it hurts is decided by the
    // survivor, not by the blow.
    EXPECT_EQ(StrikeTarget(s->gameObject(), kBlow), 1) << "a blow reaches it as any simple target";
    EXPECT_FLOAT_EQ(s->curHp, c.counts ? full - kBlow : full);
    EXPECT_EQ(s->sprite->color == eng::Color(1, 0, 0, 1), c.counts) << "red while hurt";
    Frames(1);
    // A follower's bar is hidden, so its fill is not checked.
    if (!c.follow) {
      EXPECT_FLOAT_EQ(s->hpBar->fillAmount(), s->curHp / s->hp);
    }
    // Together with the frame above this makes 8 frames, about 0.133 s, by which time the red has
    // to be gone.
    Frames(7);  // Past 0.1 s of game time.
    EXPECT_EQ(s->sprite->color, eng::Color::White());
    world->Destroy(&s->gameObject());
    Frames(1);
  }
}

TEST_F(SurvivorTest, AnEnemysBlowFindsTheSurvivorOnTheLayerEnemiesStrike) {
  // Started and already at its target: it stands still, yet counts as on the walk, so the blow
  // costs it health.
  LuckPlayer* s = MakeWalker(150, 150);
  ASSERT_NE(s, nullptr);
  Frames(1);
  // A walker just in front of it, facing it, swings before it takes a step.
  eng::GameObject* walker =
      world->Service<eng::Templates>().Instantiate("prefabs/enemies/MaleEnemy", eng::Vec3(140, 0, 0), 0);
  ASSERT_NE(walker, nullptr);
  auto* enemy = walker->GetComponent<BaseEnemy>();
  ASSERT_NE(enemy, nullptr);
  // Triggers the enemy's attack by name in the same frame it was made, before it can move or turn.
  // The assertion also fails if the enemy no longer has a method of that name.
  ASSERT_TRUE(enemy->Call("Anim_Call_Attack"));
  EXPECT_FLOAT_EQ(s->curHp, s->hp - enemy->attackNum);
}

// Both cases begin 150 from the world's origin, one on each side, with the hero standing still.
// They differ in what happens on arrival: staying beside him or leaving the world.
TEST_F(SurvivorTest, AFollowerClosesOnTheHeroSmoothlyAndStopsOrGoesWithinTen) {
  struct Case {
    const char* what;
    float from;
    bool destroy;
  };
  const Case cases[] = {
      {"from his right: it stays beside him", 150, false},
      {"from his left, flipped toward him: it goes once beside him", -150, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LuckPlayer* s = MakeSurvivor(c.from, [&c](LuckPlayer& p) {
      p.isFlowerPlayer = true;
      p.isDestory = c.destroy;
    });
    ASSERT_NE(s, nullptr);
    // Turns false once the survivor is gone, which the raw pointer `s` cannot tell. Check it
    // before touching `s` after any frame.
    eng::Ref<eng::GameObject> body(&s->gameObject());
    const float hero = X();
    Frames(1);
    // Each frame closes `kFollowRate * kFrame` of the remaining gap, so the steps shrink as the
    // gap does.
    EXPECT_NEAR(SurvivorX(*s), c.from + (hero - c.from) * LuckPlayer::kFollowRate * kFrame, 1e-3)
        << "the same share of the gap every second";
    // No target was set here; following writes the hero's position into it.
    EXPECT_FLOAT_EQ(s->targetPosX, hero);
    EXPECT_FALSE(BarHolder(*s).activeSelf()) << "a follower shows no bar";
    EXPECT_EQ(s->sprite->flipX, hero > c.from);
    EXPECT_TRUE(s->animator->GetBool(LuckPlayer::kMoveFlag));
    float gap = std::fabs(SurvivorX(*s) - hero), step = std::fabs(c.from - SurvivorX(*s));
    // Ends within reach of the hero, on the survivor's removal, or after ten seconds. Running out
    // of time leaves `gap` too large for the assertion after the loop.
    for (int i = 0; i < 600 && body && gap >= LuckPlayer::kFollowDistance; ++i) {
      const float before = SurvivorX(*s);
      Frames(1);
      if (!body) break;
      const float moved = std::fabs(SurvivorX(*s) - before);
      EXPECT_LT(moved, step) << "slowing as it closes in, frame " << i;
      // Kept for the next round, where the move has to be smaller again. A follower at constant
      // speed would fail there.
      step = moved;
      gap = std::fabs(SurvivorX(*s) - hero);
    }
    ASSERT_LT(gap, LuckPlayer::kFollowDistance) << "it reached him";
    // Arrival is acted on in the frame after the gap has closed, so one more frame separates
    // staying from leaving.
    Frames(1);
    EXPECT_EQ(static_cast<bool>(body), !c.destroy);
    if (body) {
      const float beside = SurvivorX(*s);
      Frames(30);
      EXPECT_FLOAT_EQ(SurvivorX(*s), beside);
      EXPECT_FALSE(s->animator->GetBool(LuckPlayer::kMoveFlag));
      world->Destroy(body.get());
      Frames(1);
    }
  }
}

// The pause has to come within the call to `Die` itself, before another frame runs; the layer is
// looked for one frame later.
TEST_F(SurvivorTest, LostDuringTheEscortItPausesTheGameOnTheMissionFailedLayer) {
  MakeGameManager();
  Data().curMissionId = LuckPlayer::kEscortMission;
  LuckPlayer* s = MakeWalker(60, 100);
  ASSERT_NE(s, nullptr);
  Frames(1);
  eng::Ref<eng::GameObject> body(&s->gameObject());
  s->Die();
  EXPECT_TRUE(health->paused) << "the game paused at once";
  s->Die();  // A second loss in the same frame changes nothing.
  Frames(1);
  EXPECT_FALSE(body);
  auto layers = world->FindObjectsOfType<GameOverLayer>();
  // Exactly one layer, although `Die` was called twice above.
  ASSERT_EQ(layers.size(), 1u);
  GameOverLayer& over = *layers.front();
  EXPECT_TRUE(over.isMissionOver);
  EXPECT_FALSE(over.gameObject().GetComponent<eng::Animator>()->enabled()) << "no opening animation";
  EXPECT_FALSE(over.playerDieImg->gameObject().activeSelf()) << "no falling hero";
  EXPECT_TRUE(over.gameOverWord->gameObject().activeSelf()) << "the mission-failed form shows its line at once";
}

// 8 and 10 are the neighbours of the escort, mission 9, so a comparison that takes in more than
// the one mission would show.
TEST_F(SurvivorTest, LostInAnyOtherMissionItIsOnlyGone) {
  MakeGameManager();
  for (int mission : {1, 8, 10}) {
    SCOPED_TRACE(mission);
    Data().curMissionId = mission;
    LuckPlayer* s = MakeWalker(60, 100);
    ASSERT_NE(s, nullptr);
    Frames(1);
    eng::Ref<eng::GameObject> body(&s->gameObject());
    // A blow worth its full health, so the loss comes through ordinary damage and not through a
    // direct call to `Die`.
    s->BeAttack(s->hp);
    Frames(1);
    EXPECT_FALSE(body) << "gone on its next frame";
    EXPECT_TRUE(world->FindObjectsOfType<GameOverLayer>().empty());
    EXPECT_FALSE(health->paused);
  }
}

// Adds the spot itself, the mission state and the walks into it. Survivors and hero are brought in
// separately because only the hero's entry can finish the escort.
class SafeSpotTest : public SurvivorTest {
 protected:
  static constexpr float kSpotX = 120;

  void SetUp() override {
    SurvivorTest::SetUp();
    if (HasFatalFailure()) return;
    manager = MakeGameManager();
  }
  LuckyMissionArea* MakeArea() {
    eng::GameObject* o = world->CreateObject("luckyArea");
    o->transform().SetPosition(eng::Vec3(kSpotX, 0, 0));
    auto* box = o->AddComponent<eng::BoxCollider2D>();
    // With this offset the trigger covers x from 110 to 130 and y from 0 to 40, so it stands on
    // the floor around the spot.
    box->size = {20, 40};
    box->offset = {0, 20};
    box->isTrigger = true;
    return o->AddComponent<LuckyMissionArea>();
  }
  void SetMission(int id, int status) {
    Data().curMissionId = id;
    // `mm` is a local value, so the new status takes effect only when it is handed back in the
    // update below.
    MainMission mm = MemeryManager::Instance().GetMainMission(id);
    mm.missionStatus = status;
    MemeryManager::Instance().UpdateMainMissionStatus(mm);
  }
  /// `count` survivors walk from behind the hero's way into the spot, which takes them in.
  void WalkSurvivorsIn(LuckyMissionArea& area, int count) {
    std::vector<eng::Ref<eng::GameObject>> walking;
    // Man and woman take turns, starting at 60 and 70. Their target of 150 lies beyond the spot's
    // right edge at 130, so they must cross the trigger and cannot stop short of it.
    for (int i = 0; i < count; ++i)
      if (LuckPlayer* s = MakeWalker(60 + 10.0f * i, kSpotX + 30, i % 2 ? kWoman : kMan)) walking.emplace_back(&s->gameObject());
    auto allIn = [&] {
      // A reference turns false when the spot removes its survivor. With a count of 0 the list is
      // empty and the wait is over at once.
      for (auto& w : walking)
        if (w) return false;
      return true;
    };
    ASSERT_TRUE(FramesUntil("Stop", allIn, 300)) << "every survivor was taken in";
    EXPECT_EQ(area.num, count);
  }
  /// The hero walks right until he stands in the spot.
  void WalkHeroIn() {
    // One frame at a time, at most 300, so a hero who gets stuck fails the assertion below and
    // does not hang the test.
    for (int i = 0; i < 300 && X() < kSpotX; ++i) WalkFrames(1, 1);
    ASSERT_GE(X(), kSpotX);
    // Leaves time for the trigger to notice him and for the area to act.
    Frames(2);
  }
  // Nothing comes back both when no save is stored and when the stored save names no scene.
  std::optional<std::string> DiskTarget() {
    auto disk = MemeryManager::Instance().GetDiskMemeryCountData();
    return disk ? disk->saveSenceName : std::nullopt;
  }
  GameManager* manager = nullptr;
};

// Order is the point here: mission status and save are written at the hero's entry, and the scene
// is loaded only after the cover.
TEST_F(SafeSpotTest, WithBothSurvivorsInTheHerosEntryCompletesTheEscortSavesThenLoadsTheForest) {
  world->CreateObject(SceneEffectManager::kObjectName)->AddComponent<SceneEffectManager>();
  SetMission(LuckyMissionArea::kEscortMission, 0);
  std::optional<std::string> savedWhenLoaded;
  // Looks at the disk at the very moment of the load. If the save came later, this would stay
  // empty and the wait further down would run out.
  world->Service<eng::Scenes>().OnLoaded([&](const std::string&) { savedWhenLoaded = DiskTarget(); });
  LuckyMissionArea* area = MakeArea();
  WalkSurvivorsIn(*area, LuckyMissionArea::kSurvivors);
  EXPECT_FALSE(DiskTarget().has_value()) << "the survivors alone store nothing";
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(LuckyMissionArea::kEscortMission).missionStatus, 0);

  // Level_3's camp marker, where the saves made before the markers put the hero.
  const eng::Vec3 kCamp{320, -40, 0};
  EXPECT_EQ(MarkerPosition(LuckyMissionArea::kNextScene, LuckyMissionArea::kNextArrival), kCamp);
  health->SetPaused(true);  // Stands for a game paused by the level when the hero arrives.
  WalkHeroIn();
  EXPECT_EQ(MemeryManager::Instance().GetMainMission(LuckyMissionArea::kEscortMission).missionStatus, 1);
  auto disk = MemeryManager::Instance().GetDiskMemeryCountData();
  ASSERT_TRUE(disk);
  EXPECT_EQ(disk->saveSenceName, LuckyMissionArea::kNextScene);
  EXPECT_EQ(eng::Vec3(disk->saveSencePos.x, disk->saveSencePos.y, disk->saveSencePos.z), kCamp);
  // The mission is looked up in the stored save by its number as text, which proves that the
  // status was set before the save was written.
  EXPECT_EQ(disk->missionDic->Find("9")->missionStatus, 1) << "the step is in the stored save";
  EXPECT_EQ(SenceManager::Instance()->GetPlayerPos(LuckyMissionArea::kNextScene), kCamp);
  EXPECT_FALSE(health->paused) << "the game runs again";
  EXPECT_TRUE(SenceManager::Instance()->changeToSceneName.empty()) << "the cover plays before the change";

  ASSERT_TRUE(FramesUntil("Stop", [&] { return savedWhenLoaded.has_value(); }, 180));
  EXPECT_EQ(*savedWhenLoaded, LuckyMissionArea::kNextScene) << "the continue point was on disk when the load came";
  EXPECT_EQ(SenceManager::Instance()->changeToSceneName, LuckyMissionArea::kNextScene);
  EXPECT_TRUE(SenceManager::Instance()->goNextSence);
}

// Each case breaks just one of the conditions: survivors taken in, current mission, or mission
// status. The first two cover none and one of the two survivors.
TEST_F(SafeSpotTest, TheHerosEntryDoesNothingUntilBothAreInDuringTheEscortsFirstStep) {
  struct Case {
    const char* what;
    int mission, status, survivors;
  };
  const Case cases[] = {
      {"nobody in yet", LuckyMissionArea::kEscortMission, 0, 0},
      {"only one in", LuckyMissionArea::kEscortMission, 0, 1},
      {"both in, but another mission", 8, 0, 2},
      {"both in, but the escort is already done", LuckyMissionArea::kEscortMission, 1, 2},
  };
  int loads = 0;
  // Registered once for the whole loop, so `loads` adds up over the cases and must still be 0
  // after the last.
  world->Service<eng::Scenes>().OnLoaded([&](const std::string&) { ++loads; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetMission(c.mission, c.status);
    // The previous case left him in the spot. He goes back before the new area is made, so that he
    // has to walk into it again.
    heroObject->transform().SetPosition(eng::Vec3(0, 0, 0));
    Frames(5);
    LuckyMissionArea* area = MakeArea();
    WalkSurvivorsIn(*area, c.survivors);
    WalkHeroIn();
    Frames(90);  // Longer than the cover before a change.
    // Compared with the case's own status, since the escort that is already done has to stay at 1.
    EXPECT_EQ(MemeryManager::Instance().GetMainMission(c.mission).missionStatus, c.status);
    EXPECT_FALSE(DiskTarget().has_value()) << "nothing stored";
    EXPECT_TRUE(SenceManager::Instance()->changeToSceneName.empty());
    EXPECT_EQ(loads, 0);
    // The next case makes a new area, and its count of survivors has to start from zero.
    world->Destroy(&area->gameObject());
  }
}

}  // namespace
}  // namespace game::testing

// The shipped snake pit of Level_38: the entrance, what hits do to a snake at each health, its
// turns and flights, the heal, the returns through the holes, the win and its save, the balls
// and the slowing floor, the vending machine's few seconds, and where the hero's aim meets them.
#include "../player/hero_fixture.h"
#include "boss_arena.h"

#include "bosses/boss_fingh_record.h"
#include "bosses/boss_hp_bar.h"
#include "bosses/snakes/snake_attacks.h"
#include "bosses/snakes/snake_boss_continer.h"
#include "engine/animation/animator.h"
#include "engine/content/scenes.h"
#include "engine/core/layers.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "player/bullets/base_bullet.h"
#include "services/mission_service.h"
#include "services/game_manager.h"
#include "services/memery_manager.h"
#include "services/sence_manager.h"
#include "shop/entrances/machine_shop.h"
#include "ui/sence_name_tip.h"


#include <cmath>

namespace game::testing {
namespace {

class SnakePitTest : public BossArena<HeroWorld> {
 protected:
  void LoadPit() {
    std::vector<std::string> errors;
    ASSERT_TRUE(world->Service<eng::Scenes>().LoadNow("Level_38", &errors)) << (errors.empty() ? "" : errors.front());
    Step(2);
    pit = world->FindObjectOfType<SnakeBossContiner>();
    ASSERT_NE(pit, nullptr);
    fire = pit->fireSnake.get();
    frozen = pit->frozenSnake.get();
    summon = pit->summonSnake.get();
    ASSERT_TRUE(fire && frozen && summon);
  }
  /// Loaded, with all three snakes out of their holes.
  void AllOut() {
    LoadPit();
    if (HasFatalFailure()) return;
    Seconds(6.2);
    ASSERT_TRUE(In(fire, pit->posA) && In(frozen, pit->posB) && In(summon, pit->posC));
  }
  static bool In(BaseSnake* snake, const eng::Ref<eng::GameObject>& hole) {
    eng::Transform* p = snake->transform().parent();
    return p && &p->gameObject() == hole.get() && snake->gameObject().activeSelf();
  }
  bool Hidden(BaseSnake* snake) const {
    eng::Transform* p = snake->transform().parent();
    return p && &p->gameObject() == &pit->gameObject() && !snake->gameObject().activeSelf();
  }
  eng::GameObject* Watcher(eng::Vec2 at) { return PlayerLayerBox(*world, at); }
  template <class F>
  bool Until(F done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * kFps) && !done(); ++i) Step();
    return done();
  }

  SnakeBossContiner* pit = nullptr;
  BaseSnake *fire = nullptr, *frozen = nullptr, *summon = nullptr;
};

TEST_F(SnakePitTest, TheSnakesComeOutAtOneTwoAndSixSecondsAndTheRecordStarts) {
  LoadPit();
  auto* record = world->FindObjectOfType<BossFinghtRecord>();
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(Hidden(fire) && Hidden(frozen) && Hidden(summon));
  Seconds(1.05);
  EXPECT_TRUE(In(fire, pit->posA));
  EXPECT_TRUE(record->isStartRecord);
  EXPECT_FALSE(frozen->gameObject().activeSelf());
  Seconds(1);
  EXPECT_TRUE(In(frozen, pit->posB));
  Seconds(3.8);
  EXPECT_FALSE(summon->gameObject().activeSelf());
  Seconds(0.3);
  EXPECT_TRUE(In(summon, pit->posC));
  EXPECT_EQ(fire->curHp, 600);
  ASSERT_TRUE(fire->bosshpBar && fire->bosshpBar->started());
  EXPECT_EQ(fire->bosshpBar->shownHp(), 600);
}

// The level's name shows while the three bars join the HUD under its top rows: the words lie
// clear of every bar on the screen, however wide it is.
TEST_F(SnakePitTest, TheLevelsNameLiesClearOfTheThreeBars) {
  for (eng::Vec2 window : {eng::Vec2(1136, 640), eng::Vec2(960, 640), eng::Vec2(2400, 1080)}) {
    SCOPED_TRACE(::testing::Message() << window.x << "x" << window.y);
    world->Service<eng::Renderer>().SetWindowSize(static_cast<int>(window.x), static_cast<int>(window.y));
    LoadPit();
    if (HasFatalFailure()) return;
    eng::ui::UiSystem& ui = world->Service<eng::ui::UiSystem>();
    auto box = [&](eng::GameObject& o) { return ui.ScreenBox(*o.GetComponent<eng::ui::RectTransform>()); };
    // As the level's arrival shows it (the hero of this world comes in without a level script's start).
    SenceNameTip* name = world->FindObjectOfType<SenceNameTip>();
    if (!name) {
      eng::GameObject* banner = world->Service<eng::Templates>().Instantiate("senceNameTip");
      ASSERT_NE(banner, nullptr);
      name = banner->GetComponent<SenceNameTip>();
      name->ShowSenceName({0, 0, 0}, "最后的隧道", {1, 1, 0, 1}, 44, 2);
    }
    ASSERT_TRUE(Until([&] { return fire->bosshpBar->gameObject().activeInHierarchy(); }, 1.5));
    Step(2);
    ASSERT_NE(world->FindObjectOfType<SenceNameTip>(), nullptr) << "still showing with the bars";
    ui.UpdateLayout();
    const auto words = box(name->tipWord->gameObject());
    for (BaseSnake* snake : {fire, frozen, summon}) {
      ASSERT_TRUE(snake->bosshpBar);
      const auto bar = box(snake->bosshpBar->gameObject());
      EXPECT_FALSE(words.Overlaps(bar)) << snake->gameObject().name() << "'s bar";
      EXPECT_GE(words.min.y, 0) << "the words stay on the screen";
    }
  }
}

// The machine goes 10 s after the last snake is out, 16 s after the level starts: it stands where
// the hero comes in, or he could never reach it in time.
TEST_F(SnakePitTest, TheVendingMachineStandsByTheWayInUntilTenSecondsAfterTheLastSnakeIsOut) {
  LoadPit();
  if (HasFatalFailure()) return;
  eng::GameObject* way = world->Find("Level_38/fromLevel33");
  auto* found = world->FindObjectOfType<MachineShopAll>();
  ASSERT_TRUE(way && found);
  const eng::Ref<eng::GameObject> machine(&found->gameObject());
  EXPECT_LE(std::abs(machine->transform().position().x - way->transform().position().x), 100)
      << "a few steps from the way in";
  Seconds(15.8);
  EXPECT_TRUE(machine) << "still there";
  Seconds(0.5);
  EXPECT_FALSE(machine) << "gone";
}

// The auto-aim turns the gun at the position of the hit box it finds; a shot along that line from
// a hero on the pit's floor, well outside a snake's sight, must meet the snake and not the floor.
TEST_F(SnakePitTest, AShotAimedAtASnakeFromAcrossThePitMeetsItsBody) {
  AllOut();
  if (HasFatalFailure()) return;
  constexpr float kMuzzleHeight = 22;  // above the floor, for a hero standing with a gun
  constexpr float kAway = 140;         // beyond the 110 a snake sees, within a shot's 320
  const unsigned enemies = eng::Layers::Mask({"enemy"});
  for (BaseSnake* snake : {fire, frozen, summon}) {
    SCOPED_TRACE(snake->gameObject().name());
    const eng::Vec3 hole = snake->transform().position();
    for (float side : {-1.f, 1.f}) {
      const eng::Vec2 muzzle{hole.x + side * kAway, hole.y + kMuzzleHeight};
      // What the aim finds: the first enemy collider in a box around the snake.
      eng::Collider* found = eng::Physics2D::Of(*world).OverlapArea({hole.x - 20, hole.y - 4}, {hole.x + 20, hole.y + 80}, enemies);
      ASSERT_NE(found, nullptr);
      const eng::Vec3 target = found->gameObject().transform().position();
      eng::Vec2 way{target.x - muzzle.x, target.y - muzzle.y};
      way = way * (320.f / std::sqrt(way.x * way.x + way.y * way.y));
      const eng::RaycastHit2D hit = eng::Physics2D::Of(*world).Linecast(muzzle, muzzle + way, BaseBullet::StopMask());
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit.gameObject, &found->gameObject()) << "the shot struck " << hit.gameObject->name() << " at y "
                                                       << hit.point.y;
    }
  }
}

TEST_F(SnakePitTest, HitsByHealthStunAndDirection) {
  struct Case {
    float startHp;
    bool stunned;
    float hit;
    int direction;
    float leftHp;
    bool dies;
  };
  const Case cases[] = {
      {100, false, 50, 1, 100, false},   // 100 counts as low: hits do nothing
      {150, false, 60, 1, 90, false},    // across the recovery point in one hit
      {150, false, 200, 1, 0, true},     // a bullet that empties it kills
      {150, false, 200, 0, 0, false},    // a swing that empties it leaves 0
      {50, true, 80, -1, 0, true},       // stunned, a bullet finishes it
      {50, true, 80, 0, 0, false},       // stunned, a swing leaves 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.startHp << " hit " << c.hit << " dir " << c.direction << (c.stunned ? " stunned" : ""));
    TearDown();
    SetUp();
    AllOut();
    if (HasFatalFailure()) return;
    const eng::Ref<eng::GameObject> body(&fire->gameObject());
    fire->curHp = c.startHp;
    if (c.stunned) fire->BeFlashBomb(3);
    // Through the snake's hit box, as the hero's weapons reach it.
    auto* box = fire->gameObject().FindChild("body")->GetComponent<IEnemy>();
    ASSERT_NE(box, nullptr);
    box->BeAttack(c.hit, {1180, -10}, 1, c.direction);
    EXPECT_EQ(fire->curHp, c.leftHp);
    EXPECT_EQ(!fire->gameObject().activeSelf(), c.dies);
    if (c.dies) {
      Seconds(3);  // a second of game time, slowed to 0.3 for half a second
      EXPECT_FALSE(body);
    }
  }
}

TEST_F(SnakePitTest, AtLowHealthItFleesSlowlyAndHealsToFullOverFiveSecondsHidden) {
  AllOut();
  fire->curHp = 150;
  fire->BeAttack(60, {1180, -10}, 1, 1);
  EXPECT_EQ(fire->curHp, 90);
  Step(2);
  EXPECT_TRUE(fire->isEscape);
  EXPECT_FLOAT_EQ(fire->gameObject().GetComponent<eng::Animator>()->speed, BaseSnake::kLowFleeSpeed);
  fire->BeAttack(500, {1180, -10}, 1, 1);  // fleeing: nothing
  EXPECT_EQ(fire->curHp, 90);
  fire->BeBomb(30);  // the contract's bomb hurts in every state; the bar keeps the old health
  EXPECT_EQ(fire->curHp, 60);
  EXPECT_EQ(fire->bosshpBar->shownHp(), 90);
  ASSERT_TRUE(Until([&] { return Hidden(fire); }, 6));
  EXPECT_EQ(pit->posA->transform().childCount(), 0);
  Seconds(2.5);
  EXPECT_GT(fire->curHp, 60);
  EXPECT_LT(fire->curHp, 600);
  // The pit's bars hold 100 a block: while it heals, the blocks are those its number fills.
  const BossHpBar& bar = *fire->bosshpBar;
  EXPECT_EQ(bar.standingBlocks(), (static_cast<int>(bar.shownHp()) + 99) / 100) << bar.shownHp();
  Seconds(2.6);
  EXPECT_EQ(fire->curHp, 600);
  EXPECT_EQ(fire->recoverCount, 1);
  EXPECT_EQ(bar.curHp->text, "600");
  EXPECT_EQ(bar.standingBlocks(), 6);
  EXPECT_EQ(bar.damageCounter(), 0);
}

TEST_F(SnakePitTest, AFlashDuringAStunDoesNotLengthenIt) {
  AllOut();
  frozen->BeFlashBomb(2);
  Seconds(1.5);
  frozen->BeFlashBomb(2);
  EXPECT_TRUE(frozen->isDizzy);
  Seconds(0.6);
  EXPECT_FALSE(frozen->isDizzy);
}

TEST_F(SnakePitTest, TwoAttacksThenAFlightAndThreeAfterEveryReturn) {
  AllOut();
  // Only A and B taken, so the fire snake's hole is the free one when it returns.
  pit->HideSnake(&summon->gameObject());
  summon->gameObject().SetActive(false);
  Watcher({1180, -40});
  // The fire snake's turns, written as they come: 'a' an attack, 'f' a flight.
  std::string turns;
  int last = fire->attackCount();
  bool fleeing = false;
  for (int i = 0; i < 40 * kFps && turns.size() < 9; ++i) {
    Step();
    if (fire->attackCount() != last && fire->attackCount() > last) turns += 'a';
    if (fire->isEscape && !fleeing) turns += 'f';
    fleeing = fire->isEscape;
    last = fire->attackCount();
  }
  EXPECT_EQ(turns.substr(0, 3), "aaf");
  EXPECT_EQ(turns.substr(3, 4), "aaaf");
}

TEST_F(SnakePitTest, TheSnakeFacesAHeroMoreThanTwoUnitsToItsRight) {
  AllOut();
  eng::GameObject* w = Watcher({1182, -40});
  Step(2);
  EXPECT_EQ(fire->transform().localScale().x, 1);
  w->transform().SetPosition(eng::Vec3(1182.5f, -40, 0));
  Step(2);
  EXPECT_EQ(fire->transform().localScale().x, -1);
}

TEST_F(SnakePitTest, AReturnWaitsWhileTwoHolesAreTakenAndTheSummonSnakeOnlyUsesC) {
  AllOut();
  pit->HideSnake(&summon->gameObject());
  summon->gameObject().SetActive(false);
  EXPECT_FALSE(pit->ShowSnake(BaseSnake::kSummonType));  // A and B taken
  EXPECT_EQ(pit->showNum, 3);
  pit->HideSnake(&fire->gameObject());
  fire->gameObject().SetActive(false);
  pit->HideSnake(&frozen->gameObject());
  frozen->gameObject().SetActive(false);
  // C alone taken by someone else: the summon snake waits, a fire snake may take A or B.
  frozen->transform().SetParent(&pit->posC->transform(), false);
  EXPECT_FALSE(pit->ShowSnake(BaseSnake::kSummonType));
  pit->AginShow(BaseSnake::kSummonType);
  Step();
  EXPECT_FALSE(summon->gameObject().activeSelf());
  EXPECT_TRUE(pit->ShowSnake(BaseSnake::kFireType));
  EXPECT_TRUE(In(fire, pit->posA) || In(fire, pit->posB));
  pit->HideSnake(&frozen->gameObject());
  // Hole C free: the waiting summon snake comes out at its next 5 s try, not before.
  Seconds(4.5);
  EXPECT_FALSE(summon->gameObject().activeSelf());
  Seconds(0.6);
  EXPECT_TRUE(In(summon, pit->posC));
}

TEST_F(SnakePitTest, AReturningSnakeDrawsEachFreeHoleEvenly) {
  AllOut();
  pit->HideSnake(&summon->gameObject());
  int counts[3] = {0, 0, 0};
  const eng::Ref<eng::GameObject>* holes[3] = {&pit->posA, &pit->posB, &pit->posC};
  for (int i = 0; i < 600; ++i) {
    pit->HideSnake(&fire->gameObject());
    pit->HideSnake(&frozen->gameObject());
    ASSERT_TRUE(pit->ShowSnake(BaseSnake::kFireType));
    for (int h = 0; h < 3; ++h) counts[h] += In(fire, *holes[h]);
  }
  for (int c : counts) EXPECT_NEAR(c, 200, 50);
  // With B taken only A and C are drawn.
  int drawn[3] = {0, 0, 0};
  for (int i = 0; i < 200; ++i) {
    pit->HideSnake(&fire->gameObject());
    frozen->transform().SetParent(&pit->posB->transform(), false);
    ASSERT_TRUE(pit->ShowSnake(BaseSnake::kFireType));
    for (int h = 0; h < 3; ++h) drawn[h] += In(fire, *holes[h]);
  }
  EXPECT_EQ(drawn[1], 0);
  EXPECT_NEAR(drawn[0], 100, 30);
}

TEST_F(SnakePitTest, TheWinNeedsAllThreeAtZeroThenSavesTheWayToLevel11) {
  MissionService::AcceptSide(SnakeBossContiner::kSideMission, MissionTip::Quiet);
  AllOut();
  GameManager::Instance()->isStory = true;
  summon->curHp = 0;  // emptied by a swing: alive at 0, counts as dead for the win
  fire->BeFlashBomb(5);
  fire->BeAttack(700, {1180, -10}, 1, 1);
  EXPECT_FALSE(pit->won());
  frozen->BeBomb(700);
  EXPECT_TRUE(pit->won());
  EXPECT_EQ(MemeryManager::Instance().GetSysMission(49)->missionStatus, 1);
  auto* record = world->FindObjectOfType<BossFinghtRecord>();
  EXPECT_TRUE(record->isStartRecord);
  Seconds(2.5);  // 1 s of game time, partly slowed by the deaths
  EXPECT_FALSE(record->isStartRecord);
  // The result panel comes on the record's own wait; closing it runs the save route.
  pit->GoNextSence();
  MemeryData& data = MemeryManager::Instance().memeryData;
  EXPECT_EQ(data.saveSenceName, "Level_11");
  EXPECT_EQ(data.saveSencePos.x, 130);
  EXPECT_EQ(data.saveSencePos.y, -40);
  EXPECT_NE(std::find(data.passedSence.begin(), data.passedSence.end(), "Level_38"), data.passedSence.end());
}

TEST_F(SnakePitTest, OutsideTheStoryTheWinGoesToTheMenuAndStoresNothing) {
  AllOut();
  GameManager::Instance()->isStory = false;
  MemeryData& data = MemeryManager::Instance().memeryData;
  const auto before = data.saveSenceName;
  pit->GoNextSence();
  EXPECT_EQ(data.saveSenceName, before);
  EXPECT_TRUE(data.passedSence.empty() ||
              std::find(data.passedSence.begin(), data.passedSence.end(), "Level_38") == data.passedSence.end());
}

TEST_F(SnakePitTest, BallsFlyStraightAtTheHeroAndTheIceFreezesWithoutHarm) {
  AllOut();
  MakeHero({1180, -40});
  if (HasFatalFailure()) return;
  for (BaseSnake* s : {fire, frozen, summon}) s->SetPaused(true);  // no turns of their own
  auto* thrower = static_cast<IceSnakeEnemy*>(frozen);
  // The hero level with the launch point: angle 0, flying left toward him.
  const eng::Vec3 mouth = thrower->firePos->transform().position();
  heroObject->transform().SetPosition(eng::Vec3(mouth.x - 100, mouth.y, 0));
  thrower->FireIceBall();
  std::vector<IceBallBullet*> balls = world->FindObjectsOfType<IceBallBullet>();
  ASSERT_EQ(balls.size(), 1u);
  EXPECT_NEAR(balls[0]->transform().localRotation(), 0, 0.01);
  const float x0 = balls[0]->transform().position().x;
  Step(5);
  EXPECT_LT(balls[0]->transform().position().x, x0);
  EXPECT_NEAR(balls[0]->transform().position().y, mouth.y, 0.01);
  world->Destroy(&balls[0]->gameObject());
  // Up and to the left: the angle is negated and the ball climbs leftward on its left axis.
  heroObject->transform().SetPosition(eng::Vec3(mouth.x - 60, mouth.y + 60, 0));
  Step();
  thrower->FireIceBall();
  balls = world->FindObjectsOfType<IceBallBullet>();
  ASSERT_EQ(balls.size(), 1u);
  const eng::Vec3 p0 = balls[0]->transform().position();
  Step(5);
  const eng::Vec3 p1 = balls[0]->transform().position();
  EXPECT_LT(p1.x, p0.x);
  EXPECT_GT(p1.y, p0.y);
  EXPECT_NEAR(p0.x - p1.x, p1.y - p0.y, 0.5);  // 45 degrees, straight at him
  world->Destroy(&balls[0]->gameObject());
  // On the hero: frozen for 1 s, health kept.
  heroObject->transform().SetPosition(eng::Vec3(mouth.x - 30, mouth.y - 4, 0));
  Step();
  const float hp = health->curHp;
  thrower->FireIceBall();
  ASSERT_TRUE(Until([&] { return world->FindObjectsOfType<IceBallBullet>().empty(); }, 2));
  EXPECT_TRUE(player->isFrozen);
  EXPECT_EQ(health->curHp, hp);
  Seconds(1.1);
  EXPECT_FALSE(player->isFrozen);
}

TEST_F(SnakePitTest, ASecondSummonReRaisesTheFloorAndTheFirstSinkingStillComes) {
  AllOut();
  auto* floor = static_cast<SummonSnakeEnemy*>(summon)->ssf.get();
  ASSERT_NE(floor, nullptr);
  summon->Attack();
  Seconds(1.05);
  EXPECT_NEAR(floor->transform().localPosition().y, floor->upPos, 0.01);
  Seconds(1);
  summon->Attack();  // up: at once to a new place below, rising again
  EXPECT_NEAR(floor->transform().localPosition().y, floor->downPos, 0.01);
  Seconds(1.05);
  EXPECT_NEAR(floor->transform().localPosition().y, floor->upPos, 0.01);
  // 3 s after the first rise ended (4 s after the first call), the first sinking begins.
  Seconds(0.8);
  EXPECT_NEAR(floor->transform().localPosition().y, floor->upPos, 0.01);
  Seconds(0.2);
  EXPECT_LT(floor->transform().localPosition().y, floor->upPos - 0.01);
}

}  // namespace
}  // namespace game::testing

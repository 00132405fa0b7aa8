// The rebuildable defences with the real hero and the shipped tower and sling: their records in
// the save data, blows and falls, the strict gold test of a rebuild, the desktop key, the bow's
// aim and arrows by level, and the sling's balls by level.
#include "level_fixture.h"

#include "engine/content/templates.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "mechanisms/defences/arrow_tower.h"
#include "mechanisms/defences/sling.h"
#include "player/bullets/base_bullet.h"
#include "services/records/memery_records.h"
#include "ui/tip_canvas.h"

#include <cmath>

namespace game::testing {
namespace {

// Runs towers and slings against the save data's table of records, keyed by builderId. A defence
// reads or makes its record as it starts, and blows and rebuilds write back to it, so tests check
// both the live component and the record. Make gives the id and then runs the frame that starts
// the defence; a test that needs other values at the start sets them before that frame. Gold, tips
// and the E key go through the level fixture, and the bow and sling are fired by direct calls.
class DefenceTest : public LevelPieceTest {
 protected:
  void SetUp() override {
    LevelPieceTest::SetUp();
    if (HasFatalFailure()) return;
    // The desktop form is on for every test here, as the rebuild key belongs to it.
    SetPc(true);
  }
  template <class Defence>
  Defence* Make(const char* path, const std::string& id, eng::Vec2 at) {
    eng::GameObject* o = world->Service<eng::Templates>().Instantiate(path, eng::Vec3(at, 0), 0);
    EXPECT_NE(o, nullptr) << path;
    auto* d = o->GetComponent<Defence>();
    // The id has to be in place before the frame below, since that frame starts the defence and
    // the start looks its record up by id.
    d->builderId = id;
    Frames(1, "");
    return d;
  }
  BuildArrawTower* Tower(const std::string& id, eng::Vec2 at = {0, 0}) {
    return Make<BuildArrawTower>("mechanisms/defences/arrowTower", id, at);
  }
  BuildSling* Sling(const std::string& id, eng::Vec2 at = {0, 0}) {
    return Make<BuildSling>("mechanisms/defences/sling", id, at);
  }
  // Null when there is no table yet as well as when the id is not in it, so a test can ask before
  // any defence has started.
  const BuilderData* Record(const std::string& id) {
    return Data().builderDic ? Data().builderDic->Find(id) : nullptr;
  }
};

TEST_F(DefenceTest, ANewGameMakesTheTableAndTwoDefencesWithOneIdShareTheirRecord) {
  // A save without a table, as opposed to one with an empty table.
  Data().builderDic.reset();
  BuildArrawTower* first = Tower("yard_tower", {-100, 0});
  ASSERT_TRUE(Data().builderDic.has_value()) << "the first defence to start makes the table";
  ASSERT_NE(Record("yard_tower"), nullptr);
  EXPECT_EQ(Record("yard_tower")->level, 1);
  EXPECT_EQ(Record("yard_tower")->curhp, 120);
  EXPECT_FLOAT_EQ(first->curHp, 120);
  EXPECT_FALSE(first->raiseObj->activeSelf());
  // 120 - 50.5 leaves 69.5 on the component and 69 in the record, which holds whole numbers.
  first->BeAttack(50.5f);
  EXPECT_FLOAT_EQ(first->curHp, 69.5f) << "the fraction stays while the scene runs";
  EXPECT_EQ(Record("yard_tower")->curhp, 69) << "the record holds it truncated";
  // Starting after the blow, the twin takes 69 from the shared record: neither the full 120 nor
  // the first one's 69.5.
  BuildArrawTower* twin = Tower("yard_tower", {100, 0});
  EXPECT_FLOAT_EQ(twin->curHp, 69) << "the second reads the first one's record";
}

TEST_F(DefenceTest, ABlowPastTheLastHealthStoresTheNegativeRestAndTheTowerStartsFallenNextTime) {
  BuildArrawTower* tower = Tower("tower_a");
  // Set on the component alone while the record still says 120, so the -15 below shows that a blow
  // is reckoned from curHp: 5 - 20.
  tower->curHp = 5;
  tower->BeAttack(20);
  EXPECT_EQ(Record("tower_a")->curhp, -15) << "stored before the clamp";
  EXPECT_FLOAT_EQ(tower->curHp, 0);
  EXPECT_TRUE(tower->raiseObj->activeSelf());
  EXPECT_FALSE(tower->arrawTowerObj->activeSelf()) << "the bow goes down";
  EXPECT_FALSE(tower->gameObject().GetComponent<eng::Collider>()->enabled()) << "enemies no longer find it";
  EXPECT_FLOAT_EQ(tower->hpBar->fillAmount(), 0);
  // The tower is at 0 already, and the blow writes 0 rather than -3, which also wipes out the -15
  // stored before.
  tower->BeAttack(3);
  EXPECT_EQ(Record("tower_a")->curhp, 0) << "a blow on a fallen one writes 0";

  world->Destroy(&tower->gameObject());
  Frames(1, "");
  // The negative rest is put back, because the last blow replaced it with 0; the new tower must
  // count a record below zero as fallen, not just one at zero.
  Data().builderDic->Find("tower_a")->curhp = -15;
  BuildArrawTower* again = Tower("tower_a");  // the scene entered again
  EXPECT_TRUE(again->fallen());
  EXPECT_TRUE(again->raiseObj->activeSelf());
  EXPECT_FALSE(again->arrawTowerObj->activeSelf());
  EXPECT_EQ(again->gameObject().GetComponent<eng::SpriteRenderer>()->picture.path, "Images/Mechanisms/Defence/tower_die");
}

TEST_F(DefenceTest, ARebuildWantsMoreGoldThanItsPrice) {
  struct Case {
    const char* kind;
    int gold;
    bool rebuilt;
    int left;
    const char* tip;
  };
  // Each price is tried at the exact sum and at one more. 10 gold does not buy the tower's rebuild
  // at 10; 11 does and leaves 1.
  const Case cases[] = {
      {"tower", 10, false, 10, "Gold is not enough."},
      {"tower", 11, true, 1, "-10"},
      {"sling", 20, false, 20, "Gold is not enough."},
      {"sling", 21, true, 1, "-20"},
  };
  // The tips are compared as literal text, so the language is fixed first.
  eng::Preferences::SetString("curLan", "en");
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " with " + std::to_string(c.gold));
    // A fresh id each round keeps a case from starting on the record of the one before. The count
    // is raised here, so the defences stand at x 60, 120, 180 and 240.
    const std::string id = "defence_" + std::to_string(n++);
    // The casts give both arms of the conditional one type, as a tower pointer and a sling pointer
    // have no common type without them.
    BuildBase* d = std::string(c.kind) == "tower" ? static_cast<BuildBase*>(Tower(id, {n * 60.0f, 0}))
                                                  : static_cast<BuildBase*>(Sling(id, {n * 60.0f, 0}));
    // Far more than full health, so the defence falls in one blow and its record keeps the
    // unclamped rest, for the tower 120 - 1000 = -880.
    d->BeAttack(1000);
    Gold(c.gold);
    // Tips of earlier rounds are removed, so the list compared below holds just the one this
    // RaiseUp shows.
    for (TipCanvas* tip : world->FindObjectsOfType<TipCanvas>()) world->Destroy(&tip->gameObject());
    Frames(1, "");
    d->RaiseUp();
    Frames(1, "");
    EXPECT_EQ(Gold(), c.left);
    EXPECT_EQ(!d->fallen(), c.rebuilt);
    EXPECT_EQ(d->raiseObj->activeSelf(), !c.rebuilt);
    // A rebuild writes full health to the record; a refusal leaves the negative rest from the
    // blow.
    EXPECT_EQ(Record(id)->curhp, static_cast<int>(c.rebuilt ? d->hp : d->hp - 1000)) << "a refused one keeps its record";
    EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
  }
}

TEST_F(DefenceTest, TheKeyRebuildsOnlyAFallenDefenceInReachAndNothingRebuildsWhileTheClockStands) {
  Gold(100);
  BuildArrawTower* tower = Tower("tower_key", {10, 0});  // the hero stands at x 0
  PressE();
  EXPECT_EQ(Gold(), 100) << "E at a standing tower does nothing";
  EXPECT_TRUE(Tips().empty());
  tower->BeAttack(500);
  // With the clock at 0 both ways in are tried, the key and the direct call. Both have to be
  // refused without a tip, although the tower is fallen, in reach and affordable.
  world->SetTimeScale(0);  // a modal window is up
  PressE();
  tower->RaiseUp();  // its button, touched through the modal
  EXPECT_FLOAT_EQ(world->timeScale(), 0);
  world->SetTimeScale(1);
  EXPECT_TRUE(tower->fallen()) << "no rebuild, and no tip to set the clock going, behind a modal";
  EXPECT_TRUE(Tips().empty());
  // The same key press now works, so it was the stopped clock that held it back; 100 - 10 leaves
  // 90.
  PressE();
  EXPECT_FALSE(tower->fallen());
  EXPECT_EQ(Gold(), 90);
  EXPECT_TRUE(tower->arrawTowerObj->activeSelf());
  EXPECT_TRUE(tower->gameObject().GetComponent<eng::Collider>()->enabled());

  BuildSling* far = Sling("sling_far", {200, 0});
  // The 90 gold left is well over the sling's price of 20, so the refusal below comes from the
  // distance and not from the purse.
  far->BeAttack(500);
  PressE();
  EXPECT_TRUE(far->fallen()) << "out of reach";
}

TEST_F(DefenceTest, TheBowTurnsByTheArcsineOfTheDropAndShootsArrowsOfItsLevel) {
  heroObject->transform().SetPosition(eng::Vec3(-300, 0, 0));
  Frames(2);
  BuildArrawTower* tower = Tower("tower_aim", {0, 0});
  // The targets are placed relative to the bow and not to the tower's origin, since the angle is
  // measured from the bow.
  const eng::Vec3 bow = tower->arrawTowerObj->transform().position();
  tower->endPos->transform().SetLocalPosition(eng::Vec2(200, 200));  // its box reaches above the bow here
  // A still target on the enemies' layer (a walker would drop to the floor).
  eng::GameObject* foe = world->CreateObject("foe");
  foe->SetLayer(eng::Layers::Index("enemy"));
  foe->AddComponent<eng::BoxCollider2D>()->size = {10, 10};
  struct Aim {
    eng::Vec2 at;
    float degrees;
  };
  // The angle is the arcsine of the drop over the distance. 60 straight below gives 60 / 60 = 1,
  // so 90 degrees; level gives 0; 100 aside and 100 above gives -100 / 141.4 = -0.707, so -45.
  for (const Aim& a : {Aim{{bow.x, bow.y - 60}, 90}, Aim{{bow.x - 100, bow.y}, 0}, Aim{{bow.x - 100, bow.y + 100}, -45}}) {
    foe->transform().SetPosition(eng::Vec3(a.at, 0));
    // The bow turns in the world's steps, so frames must pass after each move of the target before
    // its rotation is read.
    Frames(2, "");
    EXPECT_NEAR(std::remainder(tower->arrawTowerObj->transform().localRotation(), 360.0f), a.degrees, 0.5f)
        << a.at.x << ", " << a.at.y;
  }
  world->Destroy(foe);
  Frames(1, "");

  // A tower saved at level 2 shows the fire arrow and shoots fire arrows.
  Data().builderDic->Set("tower_fire", BuilderData{"tower_fire", 2, 120});
  // The record was stored before this tower starts, so its level 2 comes from the save and has to
  // be passed on to the bow.
  BuildArrawTower* fire = Tower("tower_fire", {400, 0});
  auto* bow2 = fire->arrawTowerObj->GetComponent<ArrowTower>();
  EXPECT_EQ(bow2->level, 2);
  EXPECT_EQ(bow2->arrawShowObj->GetComponent<eng::SpriteRenderer>()->picture.path,
            "Images/Mechanisms/Defence/arrow_rest_fire");
  bow2->FireArraw();
  int fireArrows = 0;
  // Searching back from position 0 matches at the start of the name only, so whatever follows the
  // template's name does not matter.
  for (BaseBullet* b : world->FindObjectsOfType<BaseBullet>())
    if (b->gameObject().name().rfind("towerFireArrow", 0) == 0) ++fireArrows;
  EXPECT_EQ(fireArrows, 1);
}

TEST_F(DefenceTest, TheBowsArrowFliesAtAnEnemyBelowOnEitherFacing) {
  heroObject->transform().SetPosition(eng::Vec3(-600, 0, 0));
  Frames(2);
  for (float facing : {-1.0f, 1.0f}) {  // west, then a mirrored tower facing east
    SCOPED_TRACE(facing);
    BuildArrawTower* tower = Tower(facing < 0 ? "tower_west" : "tower_east", {0, 0});
    // Unmirrored the tower faces west: facing -1 gives scale 1, and facing 1 gives the mirrored
    // -1.
    tower->transform().SetLocalScale(eng::Vec3(-facing, 1, 1));
    // Read after the scale is set, because mirroring shifts a bow that sits off the tower's
    // centre.
    const eng::Vec3 bow = tower->arrawTowerObj->transform().position();
    eng::GameObject* foe = world->CreateObject("foe");
    foe->SetLayer(eng::Layers::Index("enemy"));
    foe->AddComponent<eng::BoxCollider2D>()->size = {10, 10};
    // As far below as aside, so the shot goes 45 degrees down, to the left in the first round and
    // to the right in the second.
    foe->transform().SetPosition(eng::Vec3(bow.x + facing * 50, bow.y - 50, 0));
    // These frames let the bow find the foe and turn to it; the arrow is shot along the bow's aim
    // at that moment.
    Frames(2, "");
    tower->arrawTowerObj->GetComponent<ArrowTower>()->FireArraw();
    bool hit = false;
    // No frame runs between the shot and this check, so hitObj has to be found by the shot itself
    // and not by the arrow's flight.
    for (BaseBullet* b : world->FindObjectsOfType<BaseBullet>()) hit = hit || b->hitObj.get() == foe;
    EXPECT_TRUE(hit) << "the arrow's line meets the enemy the bow aims at";
    world->Destroy(&tower->gameObject());
    world->Destroy(foe);
    // The next round uses the same spot, so tower, foe and arrows all go before it begins.
    for (BaseBullet* b : world->FindObjectsOfType<BaseBullet>()) world->Destroy(&b->gameObject());
    Frames(1, "");
  }
}

TEST_F(DefenceTest, ALevelThreeSlingThrowsNothingUntilARebuildBringsItToFireBalls) {
  // Built by hand and not through Sling(), because that helper runs the starting frame before it
  // returns and the level has to be set ahead of it.
  eng::GameObject* o = world->Service<eng::Templates>().Instantiate("mechanisms/defences/sling", eng::Vec3(0), 0);
  auto* sling = o->GetComponent<BuildSling>();
  sling->builderId = "sling_3";
  sling->level = 3;
  Frames(1, "");
  sling->FireBall();
  // The call itself must make no ball at level 3; the sling is standing, so this is not the
  // silence of a fallen one.
  EXPECT_TRUE(world->FindObjectsOfType<SlingStoneBullet>().empty());
  Gold(100);
  sling->BeAttack(1000);
  sling->RaiseUp();
  // The rebuild brings the level down from 3 to 2, and level 2 is the one that throws fire balls.
  EXPECT_EQ(sling->level, 2);
  sling->FireBall();
  auto balls = world->FindObjectsOfType<SlingStoneBullet>();
  ASSERT_EQ(balls.size(), 1u);
  EXPECT_EQ(balls[0]->gameObject().name().rfind("fireBall", 0), 0u);
  EXPECT_EQ(balls[0]->attackNum, 20);
  // After a few frames the ball's speed may have changed, so only its direction is checked from
  // here.
  Frames(3, "");
  const eng::Vec2 v = balls[0]->gameObject().GetComponent<eng::Rigidbody2D>()->velocity();
  EXPECT_GT(v.x, 0) << "thrown east";
  EXPECT_GT(v.y, 0) << "and up";
}

}  // namespace
}  // namespace game::testing

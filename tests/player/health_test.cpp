// The hero's health: damage, death, the save's whole numbers, medicine, armour and its coins.
#include "hero_fixture.h"

#include "services/config_manager.h"
#include "services/game_manager.h"

namespace game::testing {
namespace {

// Fixture that listens for the hurt and interface events and puts medicine or armour into the
// save. The tests fill the save first and make the hero afterwards, since his health is read from
// it as he starts.
class HealthTest : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    if (HasFatalFailure()) return;
    EventService::Instance().GetEvent<PlayerHurtEvent>().Subscribe(&counter, &Counter::Hurt);
    EventService::Instance().GetEvent<UIEvent>().Subscribe(&counter, &Counter::Ui);
  }
  struct Counter : EventOwner {
    int hurts = 0, hpUpdates = 0;
    void Hurt() { ++hurts; }
    // The comparison adds 1 for UpdateHp and 0 for other interface events.
    void Ui(const UIEventName& e) { hpUpdates += e.name == UIEventName::UpdateHp; }
  } counter;

  int BaseHealth() { return ConfigManager::Instance()->gameSetting().Player_Health; }
  // Medicine needs two records that agree: the equipped item and the bag entry, filed under the id
  // as text, that holds its count.
  void GiveMedicine(int id, int qty) {
    auto& data = MemeryManager::Instance().memeryData;
    Item medicine;
    medicine.Item_Id = id;
    data.curMedicine = medicine;
    PlayerBagItemSave entry;
    entry.Item_Id = id;
    entry.Qty.Set(qty);
    data.playerBag->Set(std::to_string(id), entry);
  }
  // Worn armour is spread over three records: the equipped item, a bag entry and the level in
  // PlayerAmmor, which is created here if the save has none. Call it before the hero is made, so
  // that his first frame finds them.
  void WearArmour(int id, int level) {
    auto& data = MemeryManager::Instance().memeryData;
    Item armour;
    armour.Item_Id = id;
    data.curAmmor = armour;
    PlayerBagItemSave entry;
    entry.Item_Id = id;
    entry.Qty.Set(1);
    data.playerBag->Set(std::to_string(id), entry);
    if (!data.PlayerAmmor) data.PlayerAmmor.emplace();
    data.PlayerAmmor->Set(std::to_string(id), Weapon_Armmor(id, level));
  }
  int CoinsMade() { return static_cast<int>(world->FindAllWithTag("testCoin").size()); }
};

// The saved current health of 150 is kept, while the maximum comes from the settings and is
// written back to the save.
TEST_F(HealthTest, StartsFromTheSaveAtBaseHealth) {
  Saved().CurHp.Set(150);
  MakeHeroOnFloor();
  Frames(1);
  EXPECT_EQ(health->hp, BaseHealth());
  EXPECT_EQ(health->curHp, 150);
  EXPECT_EQ(Saved().Hp.Get(), BaseHealth());
  EXPECT_EQ(heroObject->tag(), "player");
}

TEST_F(HealthTest, ASaveHoldingMoreThanTheMaximumComesBackCappedAtIt) {
  struct Case {
    const char* what;
    int savedCur, savedMax;
    bool armour;  ///< Armour worn, its bag entry gone.
  };
  for (const Case& c : {Case{"no armour", 1000, 200}, Case{"no armour, max 600 saved", 1000, 600},
                        Case{"armour without its bag entry", 1000, 600}}) {
    SCOPED_TRACE(c.what);
    // Each row needs a new world before its values go into the save, since the hero of the row
    // before has written his own health there.
    NewWorld();
    if (c.armour) {
      WearArmour(61, 1);
      // Removes the bag entry alone; the armour stays equipped and keeps its level.
      MemeryManager::Instance().memeryData.playerBag->Remove("61");
    }
    Saved().Hp.Set(c.savedMax);
    Saved().CurHp.Set(c.savedCur);
    MakeHeroOnFloor();
    Frames(1);
    EXPECT_EQ(Saved().CurHp.Get(), Saved().Hp.Get());
    EXPECT_EQ(health->curHp, static_cast<float>(Saved().Hp.Get()));
    // Equality with the maximum could also hold if the maximum had risen to 1000. This shows that
    // the saved value really came down.
    EXPECT_LT(Saved().CurHp.Get(), c.savedCur);
  }
}

// From 30 a hit of 10 leaves 20 and sends the hurt event. A hit of exactly 20 leaves 0, which
// counts as dead and sends none. The hero is destroyed in the next frame, so his health can still
// be read before it.
TEST_F(HealthTest, AHitToExactlyZeroKillsWithoutAHurtEvent) {
  Saved().CurHp.Set(30);
  MakeHeroOnFloor();
  Frames(1);
  health->BeAttack(10);
  EXPECT_EQ(counter.hurts, 1);
  EXPECT_FLOAT_EQ(health->curHp, 20);
  health->BeAttack(20);
  EXPECT_EQ(counter.hurts, 1) << "the killing hit is not a hurt";
  EXPECT_EQ(health->curHp, 0);
  EXPECT_EQ(Saved().CurHp.Get(), 0);
  EXPECT_TRUE(health->IsDead());
  Frames(1);
  EXPECT_TRUE(heroObject.IsDestroyed());
}

// All three blows land before a frame runs, while the dead hero still exists. The first one alone
// may change health, which gives one interface update and later one layer.
TEST_F(HealthTest, TwoKillingBlowsInOneFrameGiveOneDeathAndOneGameOverLayer) {
  Saved().CurHp.Set(30);
  MakeHeroOnFloor("prefabs/test/testHeroWithGameOver");
  Frames(1);
  const int updatesBefore = counter.hpUpdates;
  health->BeAttack(health->hp);
  health->BeAttack(health->hp);
  health->BeAttack(5);
  EXPECT_EQ(counter.hpUpdates, updatesBefore + 1) << "later blows change nothing";
  Frames(1);
  EXPECT_EQ(world->FindAllWithTag("testGameOver").size(), 1u);
}

// The save is written from the hero's exact value, with the fraction cut off: 99.25 gives 99 and
// 98.75 gives 98, where rounding would give 99. The hero goes on counting from 99.25, not from 99.
TEST_F(HealthTest, FractionsStayOnTheHeroAndAreTruncatedInTheSave) {
  Saved().CurHp.Set(100);
  MakeHeroOnFloor();
  Frames(1);
  health->BeAttack(0.75f);
  EXPECT_FLOAT_EQ(health->curHp, 99.25f);
  EXPECT_EQ(Saved().CurHp.Get(), 99);
  health->BeAttack(0.5f);
  EXPECT_FLOAT_EQ(health->curHp, 98.75f);
  EXPECT_EQ(Saved().CurHp.Get(), 98);
}

TEST_F(HealthTest, DebugFlagIgnoresDamage) {
  Saved().CurHp.Set(100);
  MakeHeroOnFloor();
  Frames(1);
  health->isDebug = true;
  health->BeAttack(500);
  EXPECT_EQ(health->curHp, 100);
  EXPECT_FALSE(health->IsDead());
}

// The gain is the dose or the gap to the maximum, whichever is smaller: 240 heals 150 when 150 are
// missing, and 600 heals 190 when 190 are missing. The dose is also looked up in the three
// descriptions of the item, so a change to one side shows up here.
TEST_F(HealthTest, MedicinesHealByKindAndTheLastDoseUnequips) {
  struct Case {
    int id;
    float startBelowMax;
    float expectedGain;
    int dose;  ///< What one dose heals below a higher maximum, as the item's texts must say.
  };
  const Case cases[] = {{127, 150, 100, 100}, {130, 150, 150 /* capped at the maximum */, 240}, {131, 190, 190, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const Item* row = ConfigManager::Instance()->tables().FindItem(c.id);
    ASSERT_NE(row, nullptr);
    for (const std::string* text : {&row->CN_Desc, &row->EN_Desc, &row->TW_Desc})
      EXPECT_NE(text->find(std::to_string(c.dose)), std::string::npos) << *text;
    NewWorld();
    Saved().CurHp.Set(BaseHealth() - static_cast<int>(c.startBelowMax));
    MakeHeroOnFloor();
    Frames(1);
    GiveMedicine(c.id, 2);
    Send(ControlPlayerEvent::RecoverHp);
    EXPECT_FLOAT_EQ(health->curHp, BaseHealth() - c.startBelowMax + c.expectedGain);
    EXPECT_EQ(Saved().CurHp.Get(), static_cast<int>(health->curHp));
    auto& data = MemeryManager::Instance().memeryData;
    EXPECT_EQ(data.playerBag->Find(std::to_string(c.id))->Qty.Get(), 1);
    EXPECT_TRUE(data.curMedicine.has_value());
    // The first dose may have filled him up, and at full health medicine is refused. Lowering his
    // health makes sure that the second dose is taken.
    health->curHp = 10;
    Send(ControlPlayerEvent::RecoverHp);
    EXPECT_EQ(data.playerBag->Find(std::to_string(c.id)), nullptr) << "the last dose empties the entry";
    EXPECT_FALSE(data.curMedicine.has_value()) << "and unequips the medicine";
  }
}

TEST_F(HealthTest, MedicineAtFullHealthIsNotUsed) {
  Saved().CurHp.Set(BaseHealth());
  MakeHeroOnFloor();
  Frames(1);
  GiveMedicine(130, 1);
  Send(ControlPlayerEvent::RecoverHp);
  EXPECT_EQ(MemeryManager::Instance().memeryData.playerBag->Find("130")->Qty.Get(), 1);
}

// A dose is used up whole even if a small part of it is needed: 10 points healed still take the
// count from 3 to 2.
TEST_F(HealthTest, Medicine130TenBelowTheMaximumHealsToTheMaximumWithOneDose) {
  Saved().CurHp.Set(BaseHealth() - 10);
  MakeHeroOnFloor();
  Frames(1);
  GiveMedicine(130, 3);
  Send(ControlPlayerEvent::RecoverHp);
  EXPECT_EQ(health->curHp, health->hp);
  EXPECT_EQ(MemeryManager::Instance().memeryData.playerBag->Find("130")->Qty.Get(), 2);
}

// Armour raises the maximum, and current health rises with it if it stood at the base value. With
// a base of 200 and 50 extra, 200 would become 250 while 160 would stay 160.
TEST_F(HealthTest, ArmourAtBaseHealthFillsUpToTheNewMaximumAndKeepsLowerHealth) {
  // The first armour row of the shipped table gives the expected extra health.
  const WeaponAttribute* row = nullptr;
  for (auto& r : ConfigManager::Instance()->tables().WeaponAttribures)
    if (r.Item_Id == 61 && r.Level == 1) row = &r;
  ASSERT_NE(row, nullptr);
  const int extra = row->Attack_Num;

  WearArmour(61, 1);
  Saved().CurHp.Set(BaseHealth());
  MakeHeroOnFloor();
  Frames(1);
  EXPECT_EQ(health->hp, BaseHealth() + extra);
  EXPECT_EQ(health->curHp, BaseHealth() + extra);
  EXPECT_EQ(Saved().CurHp.Get(), BaseHealth() + extra);

  NewWorld();
  WearArmour(61, 1);
  Saved().CurHp.Set(BaseHealth() - 40);
  MakeHeroOnFloor();
  Frames(1);
  EXPECT_EQ(health->hp, BaseHealth() + extra);
  EXPECT_EQ(health->curHp, BaseHealth() - 40);
}

// A coin needs more than 3 s since the last one. After 1 + 179 = 180 frames exactly 3 s have
// passed and there is none; two frames later there is one.
TEST_F(HealthTest, Armour61MakesACoinEveryThreeSecondsAndNoneWhilePaused) {
  WearArmour(61, 1);
  Saved().CurHp.Set(BaseHealth());
  MakeHeroOnFloor("prefabs/test/testHeroWithGameOver");
  Frames(1);
  // More than 3 s since the last coin (game time 0) is needed.
  Frames(3 * 60 - 1);
  EXPECT_EQ(CoinsMade(), 0);
  Frames(2);
  EXPECT_EQ(CoinsMade(), 1);
  Frames(3 * 60 + 1);
  EXPECT_EQ(CoinsMade(), 2);
  world->Broadcast("OnPauseGame");
  // Ten seconds would be time for three coins, but a single one appears after the resume: the wait
  // goes on through the pause, and missed coins are not made up for.
  Frames(10 * 60);
  EXPECT_EQ(CoinsMade(), 2);
  world->Broadcast("OnResumeGame");
  Frames(1);
  EXPECT_EQ(CoinsMade(), 3) << "the wait ran out during the pause";
}

// The slowing lasts 1 s, or 60 frames. After 1 + 40 + 14 = 55 frames it still holds, and after 65
// it is over. The sparks are already gone by frame 41.
TEST_F(HealthTest, TheShockParticleHurtsByTenAndSlowsForOneSecond) {
  Saved().CurHp.Set(100);
  MakeHeroOnFloor();
  Frames(1);
  eng::GameObject* emitter = world->CreateObject("主角触电");
  // The shipped hero shows his shock sparks on himself, and they go by themselves.
  auto sparks = [&] {
    int n = 0;
    // rfind from position 0 that finds 0 tests for the prefix "shock", so a name with something
    // added after it counts too.
    for (const auto& child : heroObject->children()) n += child->name().rfind("shock", 0) == 0 && child->activeSelf();
    return n;
  };
  health->OnParticleCollision(*emitter);
  EXPECT_EQ(health->curHp, 90);
  EXPECT_FLOAT_EQ(health->slowVelocity, 0.3f);
  Frames(1);
  EXPECT_EQ(sparks(), 1);
  Frames(40);
  EXPECT_EQ(sparks(), 0);
  Frames(14);
  EXPECT_FLOAT_EQ(health->slowVelocity, 0.3f);
  Frames(10);
  EXPECT_FLOAT_EQ(health->slowVelocity, 1.0f);

  // The emitter's name decides the damage and must match in full: "火焰" costs 4, while "火焰2" costs
  // nothing although it begins the same way.
  const std::pair<const char*, float> others[] = {{"毒液滴_big", 10}, {"火焰", 4}, {"烟尘冲击", 10}, {"火焰2", 0}};
  for (auto& [name, damage] : others) {
    const float before = health->curHp;
    health->OnParticleCollision(*world->CreateObject(name));
    EXPECT_FLOAT_EQ(before - health->curHp, damage) << name;
  }
}

// The 50 passed as damage must leave his health alone. The freeze of 1 s covers the 30 frames of
// walking commands, and 30 + 35 = 65 frames are past its end.
TEST_F(HealthTest, TheIceBallFreezesForItsTimeWithoutDamage) {
  Saved().CurHp.Set(100);
  MakeHeroOnFloor();
  Frames(1);
  health->BeIceBallBulletHurt(50, 1.0f);
  EXPECT_EQ(health->curHp, 100);
  EXPECT_TRUE(player->isFrozen);
  WalkFrames(30, 1);
  EXPECT_NEAR(X(), 0, 0.01f) << "a frozen hero ignores commands";
  Frames(35);
  EXPECT_FALSE(player->isFrozen);
  WalkFrames(10, 1);
  EXPECT_GT(X(), 5);
}

TEST_F(HealthTest, TheHurtFlashTintsTheRigRedForATenthOfASecond) {
  Saved().CurHp.Set(100);
  MakeHeroOnFloor();
  Frames(1);
  auto* torso = heroObject->FindChild("body/torso")->GetComponent<eng::SpriteRenderer>();
  health->BeAttack(5);
  EXPECT_EQ(torso->color, eng::Color(1, 0, 0, 1));
  EXPECT_TRUE(heroObject->FindChild("hurtEffect")->activeSelf());
  // A tenth of a second is 6 frames, so after 7 the colour must be white again.
  Frames(7);
  EXPECT_EQ(torso->color, eng::Color::White());
}

}  // namespace
}  // namespace game::testing

// The weapon tests' world: the test yard's ground (its east end) with the hero built by the game manager
// from the save, test targets that implement IEnemy and the boss and gear interfaces, and
// counters of what the weapons tell the HUD.
#pragma once

#include "engine/content/pool.h"
#include "engine/core/yaml.h"
#include "engine/render/particle_system.h"
#include "hero_fixture.h"
#include "player/bombs/base_bobm.h"
#include "player/bullets/base_bullet.h"
#include "player/bullets/bullet_targets.h"
#include "player/effects/change_bar.h"
#include "player/guns/base_gun.h"
#include "player/i_enemy.h"
#include "player/melee/base_wapon.h"
#include "services/config_manager.h"
#include "services/game_manager.h"
#include "services/records/new_game.h"

#include <vector>

namespace game::testing {

/// A walker stand-in: loses health, dies at 0 (counting the kill, back to the pool) and records
/// every hit and stun.
class TestEnemy final : public eng::Component, public IEnemy {
 public:
  static void Describe(eng::Type<TestEnemy>& type) { type.Field("hp", &TestEnemy::hp); }
  struct Hit {
    float attNum;
    eng::Vec2 point;
    float scaleX;
    int vector;
  };
  void BeAttack(float attNum, eng::Vec2 hitPoint, float scaleX, int vector) override {
    if (hp <= 0) return;
    hits.push_back({attNum, hitPoint, scaleX, vector});
    hp -= attNum;
    if (hp <= 0) {
      ++MemeryManager::Instance().memeryData.killNum;
      world().Service<eng::Pool>().Despawn(&gameObject());
    }
  }
  void BeBomb(float attNum) override { BeAttack(attNum, {0, 0}, 0, 0); }
  void BeSlowVelocity() override {}
  void Attack() override {}
  void Die(int) override {}
  void Move() override {}
  void Reinit() override {}
  float GetCurrentHealth() override { return hp; }
  void BeFlashBomb(float flashTime) override { stuns.push_back(flashTime); }

  float hp = 100;
  std::vector<Hit> hits;
  std::vector<float> stuns;
};

class TestBoss final : public eng::Component, public IBossHit {
 public:
  static void Describe(eng::Type<TestBoss>&) {}
  void BeAttack(float attNum, eng::Vec2, float) override { attacks.push_back(attNum); }
  void BeBombed(float attNum) override { bombs.push_back(attNum); }
  std::vector<float> attacks, bombs;
};

class TestPetrol final : public eng::Component, public IGearPetrol {
 public:
  static void Describe(eng::Type<TestPetrol>&) {}
  void Bomb() override { ++bombs; frame = world().time().frameCount; }
  int bombs = 0;
  uint64_t frame = 0;
};

class WeaponWorld : public HeroWorld {
 protected:
  // The east ground of the yard: x 300 to 600, top at 0.
  static constexpr float kHeroX = 320;
  static constexpr float kGunHeight = 12;  ///< About where the hero's gun and blade are, above his soles.

  void SetUp() override {
    HeroWorld::SetUp();
    if (HasFatalFailure()) return;
    // Stand-ins for the two sounds the weapons use (the game's own come with the sound set).
    eng::Resources::SetRoots({fs::path(HOUNDFALL_SOURCE_DIR) / "tests/player/fixture",
                              fs::path(HOUNDFALL_SOURCE_DIR) / "tests/player/sounds",
                              fs::path(HOUNDFALL_SOURCE_DIR) / "content", fs::path(HOUNDFALL_BUILT_CONTENT)});
    eng::Register<TestEnemy>();
    eng::Register<TestBoss>();
    eng::Register<TestPetrol>();
    EventService::Instance().GetEvent<UIEvent>().Subscribe(&hud, &Hud::Ui);
    EventService::Instance().GetEvent<ControlPlayerEvent>().Subscribe(&hud, &Hud::Command);
    EventService::Instance().GetEvent<FireAlertEnemy>().Subscribe(&hud, &Hud::AlertEnemy);
    EventService::Instance().GetEvent<FireAlertForg>().Subscribe(&hud, &Hud::AlertForg);
    // The yard's ground without its walkers, its mechanisms (a later folder; the weapons meet
    // none of them) and its own hero: the game manager builds him.
    auto file = eng::Scenes::FindScene("Yard");
    ASSERT_TRUE(file.has_value());
    auto doc = eng::LoadYamlFile(*file, "scenes/tests/Yard");
    ASSERT_TRUE(doc);
    eng::Value yard = *doc;
    std::vector<eng::Value> kept;
    for (eng::Value& root : yard.Items()) {
      const eng::Value* name = root.Find("name");
      if (name && name->AsString() == "Walkers") root.Erase("children");
      if (name && name->AsString() == "Player") continue;
      if (name && name->AsString() == "Mechanisms") continue;
      kept.push_back(root);
    }
    eng::Value trimmed = eng::Value::List();
    for (auto& v : kept) trimmed.Push(v);
    std::vector<std::string> errors;
    ASSERT_TRUE(world->Service<eng::Scenes>().LoadDocument(trimmed, "Yard", &errors)) << (errors.empty() ? "" : errors.front());
    manager = world->CreateObject("GameManagers")->AddComponent<GameManager>();
    manager->playerPreafab.path = "prefabs/player/Player";
  }

  /// The hero built from the save, at rest on the east ground.
  void Build(float x = kHeroX) {
    eng::GameObject* hero = manager->GetPlayer(eng::Vec3(x, 0, 0));
    ASSERT_NE(hero, nullptr);
    Bind(hero);
    Frames(10);
  }
  /// Gives the save gun `id` with these rounds (bag and record agreeing) in its slot, in hand.
  void GiveGun(int id, int clip, int reserve) {
    auto& data = Data();
    Weapon_Gun gun = ConfigManager::Instance()->tables().FindGun(id);
    gun.CurClipNum.Set(clip);
    gun.CurBulletNum.Set(reserve);
    data.playerGuns->Set(std::to_string(id), gun);
    if (clip + reserve > 0) {
      AddToBag(data, id * kAmmoIdFactor, 1);
      Bag(id * kAmmoIdFactor)->Qty.Set(clip + reserve);
    }
    else data.playerBag->Remove(std::to_string(id * kAmmoIdFactor));
    const bool small = id >= 15 && id <= 19;
    (small ? data.curSmallGun : data.curBigGun) = gun;
    data.curWaponId = id;
  }
  void GiveBombs(int id, int count) {
    Data().waponBomb = ConfigManager::Instance()->tables().FindBomb(id);
    if (count > 0) AddToBag(Data(), id, count);
  }
  eng::GameObject* MakeEnemy(float x, float y = 0, float hp = 100) {
    eng::GameObject* e = world->Service<eng::Pool>().Spawn("prefabs/test/testEnemy", eng::Vec3(x, y, 0));
    e->GetComponent<TestEnemy>()->hp = hp;
    e->GetComponent<TestEnemy>()->hits.clear();
    e->GetComponent<TestEnemy>()->stuns.clear();
    return e;
  }
  static TestEnemy& Enemy(eng::GameObject* e) { return *e->GetComponent<TestEnemy>(); }

  MemeryData& Data() { return MemeryManager::Instance().memeryData; }
  PlayerBagItemSave* Bag(int id) { return Data().playerBag->Find(std::to_string(id)); }
  int BagQty(int id) {
    auto* e = Bag(id);
    return e ? e->Qty.Get() : -1;
  }
  Weapon_Gun& Record(int id) { return *Data().playerGuns->Find(std::to_string(id)); }
  BaseGun* Gun() const { return player->CurGun(); }
  int Clip(int id) { return Record(id).CurClipNum.Get(); }
  int Reserve(int id) { return Record(id).CurBulletNum.Get(); }
  /// Faces the hero: 1 right, -1 left (as one walk frame would, without walking).
  void Face(int direction) {
    player->moveVector = direction;
    eng::Vec3 s = heroObject->transform().localScale();
    s.x = -static_cast<float>(direction) * std::fabs(s.x);
    heroObject->transform().SetLocalScale(s);
  }
  /// Bullets now in flight.
  int BulletsInFlight() const {
    int n = 0;
    for (auto* b : world->FindObjectsOfType<BaseBullet>()) n += b->inFlight();
    return n;
  }
  /// Frames with "Fire" published each (the HUD holding fire), one "Stop" first of each.
  void FireFrames(int n) {
    for (int i = 0; i < n; ++i) {
      Send(ControlPlayerEvent::Stop);
      Send(ControlPlayerEvent::Fire);
      world->Step();
    }
  }

  struct Hud : EventOwner {
    int updateBullet = 0, subBullet = 0, changeBullet = 0, alertEnemy = 0, alertForg = 0;
    std::vector<int> updateBulletNums;
    void Ui(const UIEventName& e) {
      if (e.name == UIEventName::UpdateBullet) ++updateBullet, updateBulletNums.push_back(e.bulletNum);
      if (e.name == UIEventName::SubBullet) ++subBullet;
    }
    void Command(const std::string& c) { changeBullet += c == ControlPlayerEvent::ChangeBullet; }
    void AlertEnemy() { ++alertEnemy; }
    void AlertForg() { ++alertForg; }
  } hud;

  GameManager* manager = nullptr;
};

}  // namespace game::testing

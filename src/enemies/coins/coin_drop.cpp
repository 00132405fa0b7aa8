// The dropped coin's life: thrown out, lying, picked (by reach or by touch), or blinking away.
#include "enemies/coins/coin_drop.h"

#include "enemies/coins/coin_sound.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/pool.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "player/base_player.h"
#include "services/event_service.h"
#include "services/memery_manager.h"
#include "services/sound_manager.h"

namespace game {

namespace {
// Runs a pooled coin through repeated lives, each begun by Reset. OnUpdate looks for the hero
// within reach, and a collision can pick the coin too; both ways meet in MarkPicked, and the next
// pass through OnUpdate hands over to a flying coin, which pays the gold when it arrives. A coin
// nobody picks blinks on a scheduler tween and then despawns itself. Because the object is reused,
// that tween must be killed whenever a life ends.
constexpr const char* kPlayerTag = "player";
}  // namespace

void AddCoinGold() {
  MemeryData& save = MemeryManager::Instance().memeryData;
  // A save may have no player record yet; one is made so the gold has somewhere to go.
  if (!save.player) save.player.emplace();
  save.player->Gold.Add(kCoinGold);
  // Published after the gold is added, so a listener that reads the save finds the new total.
  EventService::Instance().GetEvent<UIGoldEvent>().Publish();
}

void CoinDrop::Describe(eng::Type<CoinDrop>& type) {
  type.Implements<ISceneChangeSwept>();
  type.Required("flyCoin", &CoinDrop::flyCoin)
      .Field("liveTime", &CoinDrop::liveTime)
      .Field("maxforce", &CoinDrop::maxforce)
      .Field("minforce", &CoinDrop::minforce)
      .Action("Reset", &CoinDrop::Reset)
      .Action("AddCoin", &CoinDrop::AddCoin);
}

void CoinDrop::OnCreate() {
  rbody.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
  coll.Reset(gameObject().GetComponent<eng::Collider>());
  sprite_.Reset(gameObject().GetComponentInChildren<eng::SpriteRenderer>(true));
  // Once per object, not at every drop.
  if (auto* spin = gameObject().GetComponentInChildren<eng::Animator>(true))
    spin->speed = world().random().Range(kSpinSpeedMin, kSpinSpeedMax);
}

// Has to undo what MarkPicked left from an earlier life: the flag, the disabled collider and the
// kinematic body.
void CoinDrop::Reset() {
  isHitPlayer = false;
  isShowDisAppear = false;
  if (coll) coll->SetEnabled(true);
  startTime = world().time().time;
  if (rbody) {
    rbody->SetIsKinematic(false);
    auto& random = world().random();
    // Each field is the range of one axis, not a lower or upper bound: by default x falls within
    // -50 to 100 and y within 50 to 150.
    rbody->SetVelocity({random.Range(minforce.x, minforce.y), random.Range(maxforce.x, maxforce.y)});
  }
  // Undoes the blinking of an earlier life.
  if (sprite_) sprite_->color = eng::Color::White();
  if (eng::GameObject* sound = world().Service<eng::Pool>().Spawn(kDropSound, transform().position()))
    if (auto* drop = sound->GetComponent<CoinSound>()) drop->PlaySound();
}

bool CoinDrop::CheckReach() {
  if (isHitPlayer) return false;
  const eng::Vec3 p = transform().position();
  eng::Collider* near =
      eng::Physics2D::Of(world()).OverlapCircle({p.x, p.y}, kPickRadius, eng::Layers::Mask({kPlayerTag}));
  // Layer and tag must both match; a collider on the layer with another tag does not pick the
  // coin.
  if (!near || !near->gameObject().CompareTag(kPlayerTag)) return false;
  MarkPicked();
  if (eng::GameObject* sound = world().Service<eng::Pool>().Spawn(kPickSound, p))
    if (auto* source = sound->GetComponent<eng::AudioSource>()) PlaySoundEffect(*source);
  return true;
}

void CoinDrop::OnUpdate() {
  CheckReach();
  // Tests the flag, not CheckReach's result, because a collision may have picked the coin since
  // the last frame.
  if (isHitPlayer) {
    HandOver();
    return;
  }
  // The flag lets the blinking start once per life. With the defaults it starts after 5 s and
  // takes three blinks of 1 s, so an unpicked coin is gone about 8 s after its drop.
  if (!isShowDisAppear && world().time().time - startTime > liveTime) {
    isShowDisAppear = true;
    ShowDisAppear();
  }
}

void CoinDrop::OnCollisionEnter(const eng::Collision& collision) {
  // Contacts come before the frame's reach check: a touch within reach is a pick-up by reach.
  if (isHitPlayer || !collision.gameObject || CheckReach()) return;
  // Prefers the body's object, since the collider that was touched may sit on another object than
  // the one with the tag and BasePlayer.
  eng::GameObject& other = collision.rigidbody ? collision.rigidbody->gameObject() : *collision.gameObject;
  // No pick-up sound on this path.
  if (other.CompareTag(kPlayerTag) && other.GetComponent<BasePlayer>()) MarkPicked();
}

void CoinDrop::MarkPicked() {
  isHitPlayer = true;
  if (rbody) rbody->SetIsKinematic(true);
  if (coll) coll->SetEnabled(false);
}

// Adds no gold itself: CoinFly pays on arrival, and paying here too would count the coin twice.
void CoinDrop::HandOver() {
  auto& pool = world().Service<eng::Pool>();
  if (!flyCoin.empty()) {
    if (eng::GameObject* flying = pool.Spawn(flyCoin.path, transform().position())) {
      flying->transform().SetParent(nullptr, true);
      flying->SetActive(true);
    }
  }
  pool.Despawn(&gameObject());
}

float CoinDrop::Alpha() const { return sprite_ ? sprite_->color.a : 1; }

void CoinDrop::SetAlpha(float alpha) {
  if (sprite_) sprite_->color.a = alpha;
}

void CoinDrop::ShowDisAppear() {
  if (isHitPlayer) return;
  if (rbody) rbody->SetVelocity({0, 0});  // gravity still acts
  // Without a sprite Alpha gives 1 and SetAlpha does nothing, yet the tween still runs as the
  // timer that sends the coin back.
  world()
      .scheduler()
      .To<float>(&gameObject(), [this] { return Alpha(); }, [this](const float& a) { SetAlpha(a); }, kFadeAlpha,
                 kBlinkSeconds)
      .SetEase(eng::Ease::Linear)
      .SetLoops(kBlinks)
      .OnComplete([this] {
        if (!isHitPlayer)
          world().Service<eng::Pool>().Despawn(&gameObject());
        else
          SetAlpha(1);
      });
}

void CoinDrop::AddCoin() {
  AddCoinGold();
  world().scheduler().KillTarget(&gameObject());
  world().Service<eng::Pool>().Despawn(&gameObject());
}

// A coin may be picked in mid-blink. A tween left running would reach its OnComplete in the
// object's next life, where Reset has cleared isHitPlayer, and despawn the new coin.
void CoinDrop::OnDisable() { world().scheduler().KillTarget(&gameObject()); }

void CoinDrop::OnDestroy() { world().scheduler().KillTarget(&gameObject()); }

}  // namespace game

// Particle systems: emission, motion, colour over life, collisions and the stop notice.
#include "engine/render/particle_system.h"

#include "engine/physics/physics2d.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/render/renderer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace eng {

// Answers particle casts with the physics line cast, and runs a particle system from emission to
// quads. Simulate is the frame step: it spawns from rate and bursts, moves and bounces the
// particles, erases the expired ones, then tells struck objects and stop listeners. Rate, bursts
// and Emit all end in Spawn, which holds the count to maxParticles. Positions are stored in world
// units or relative to the object, depending on simulationSpace, so both Simulate and Draw add an
// origin that is zero in world space. Draw only reads the particles and turns each into one quad.
ParticleCollisions::ParticleCollisions(World& world) {
  cast = [&world](Vec2 from, Vec2 to, unsigned layerMask, ParticleContact& hit) {
    const RaycastHit2D h = Physics2D::Of(world).Linecast(from, to, layerMask, QueryTriggers::Ignore);
    if (!h) return false;
    hit.object = h.gameObject;
    hit.point = h.point;
    hit.normal = h.normal;
    return true;
  };
}


namespace {

constexpr int kDotSize = 16;              ///< Pixels a side of the soft dot drawn without a picture.
constexpr float kHitSeparation = 0.01f;   ///< World units a bounced particle is put off the surface.

/// A round dot that fades at its rim, shared by every system without a picture.
const Texture& SoftDot() {
  // Built on the first call and kept for the rest of the run. The pixels start as opaque white and
  // only alpha is written, so a particle's colour tints the dot unchanged.
  static const std::shared_ptr<Texture> dot = [] {
    std::vector<uint8_t> px(static_cast<size_t>(kDotSize) * kDotSize * 4, 255);
    const float c = (kDotSize - 1) / 2.0f;
    for (int y = 0; y < kDotSize; ++y)
      for (int x = 0; x < kDotSize; ++x) {
        // Distance from the centre, with 1 at 8 pixels. Alpha stays full up to a third of that and
        // reaches 0 at 1; a corner pixel, at about 1.33, is clamped to 0.
        const float d = std::hypot(x - c, y - c) / (c + 0.5f);
        px[(static_cast<size_t>(y) * kDotSize + x) * 4 + 3] =
            static_cast<uint8_t>(std::lround(std::clamp(1.5f - 1.5f * d, 0.0f, 1.0f) * 255));
      }
    return Texture::FromPixels(kDotSize, kDotSize, std::move(px));
  }();
  return *dot;
}

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void ParticleBurst::Describe(Type<ParticleBurst>& type) {
  type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ColorKey::Describe(Type<ColorKey>& type) { type.Field("time", &ColorKey::time).Field("color", &ColorKey::color); }

// The strings are the names by which fields and actions are reached. "Stop" is bound to
// StopEmitting because Stop itself takes an argument.
void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("startColorB", &ParticleSystem::startColorB)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Enum("simulationSpace", &ParticleSystem::simulationSpace, {{"Local", Space::Local}, {"World", Space::World}})
      .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
      .Field("rateOverTime", &ParticleSystem::rateOverTime)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("spreadAngle", &ParticleSystem::spreadAngle)
      .Field("velocityOverLifetime", &ParticleSystem::velocityOverLifetime)
      .Field("forceOverLifetime", &ParticleSystem::forceOverLifetime)
      .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
      .Field("endSize", &ParticleSystem::endSize)
      .Field("collision", &ParticleSystem::collision)
      .Field("collidesWith", &ParticleSystem::collidesWith)
      .Field("bounce", &ParticleSystem::bounce)
      .Field("lifetimeLoss", &ParticleSystem::lifetimeLoss)
      .Field("picture", &ParticleSystem::picture)
      .Enum("sortingLayer", &ParticleSystem::sortingLayer, HOUNDFALL_SORTING_LAYER_NAMES)
      .Field("sortingOrder", &ParticleSystem::sortingOrder)
      .Enum("material", &ParticleSystem::material, HOUNDFALL_MATERIAL_NAMES)
      .Enum("blend", &ParticleSystem::blend, {{"Alpha", Blend::Alpha}, {"Additive", Blend::Additive}})
      .Action("Play", &ParticleSystem::Play)
      .Action("Stop", &ParticleSystem::StopEmitting)
      .Action("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::OnEnable() {
  world().Service<Renderer>();
  const Vec3 p = transform().position();
  lastOrigin_ = {p.x, p.y};
  if (playOnAwake) Play();
}

// Clearing wasAlive_ along with the particles keeps the next Simulate from taking this for a
// natural end and sending the stop notice.
void ParticleSystem::OnDisable() {
  playing_ = false;
  particles_.clear();
  wasAlive_ = false;
}

// Does nothing while already playing, so a repeated call does not restart the cycle. Particles
// still alive from an earlier run are kept.
void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  nextBurst_ = 0;
  // Simulate walks the bursts with one index and stops at the first that is not due, so they must
  // be in order of time.
  std::sort(bursts.begin(), bursts.end(), [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::StopEmitting() { Stop(false); }

void ParticleSystem::Clear() { particles_.clear(); }

// Works without Play; the system then counts as alive until these particles are gone.
void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Spawn(int count) {
  Random& rng = world().random();
  const Vec3 o3 = transform().position();
  const Vec2 origin(o3.x, o3.y);
  const Vec2 up = transform().up();
  const float base = std::atan2(up.y, up.x);
  // Particles over the limit are dropped, not owed: the caller has already taken them off
  // emitDebt_.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    const Vec2 at = shapeRadius > 0 ? rng.InsideUnitCircle() * shapeRadius : Vec2(0, 0);
    p.position = simulationSpace == Space::World ? origin + at : at;
    // Half the spread to each side of the object's up: with up at 90 degrees and a spread of 30,
    // directions run from 75 to 105.
    const float a = base + rng.Range(-spreadAngle / 2, spreadAngle / 2) * kDegToRad;
    p.velocity = Vec2(std::cos(a), std::sin(a)) * rng.Range(startSpeed.x, startSpeed.y);
    p.age = 0;
    // The floor keeps age / lifetime in Draw from dividing by zero.
    p.lifetime = std::max(rng.Range(startLifetime.x, startLifetime.y), 1e-3f);
    p.size = rng.Range(startSize.x, startSize.y);
    p.color = Lerp(startColor, startColorB, rng.Value());
    particles_.push_back(p);
  }
}

// Keys are read in list order and should ascend in time; before the first and after the last, the
// end colour holds. Between keys at 0.2 and 0.6, t = 0.3 gives (0.3 - 0.2) / 0.4, a quarter of the
// way.
Color ParticleSystem::Gradient(float t) const {
  if (colorOverLifetime.empty()) return Color::White();
  if (t <= colorOverLifetime.front().time) return colorOverLifetime.front().color;
  for (size_t i = 1; i < colorOverLifetime.size(); ++i) {
    const ColorKey& b = colorOverLifetime[i];
    if (t <= b.time) {
      const ColorKey& a = colorOverLifetime[i - 1];
      const float span = b.time - a.time;
      return span > 0 ? Lerp(a.color, b.color, (t - a.time) / span) : b.color;
    }
  }
  return colorOverLifetime.back().color;
}

void ParticleSystem::Simulate(const TimeState& time) {
  const float dt = static_cast<float>(useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
  if (playing_ && dt > 0) {
    cycleTime_ += dt;
    // Fractions of a particle carry over between frames: at 10 a second and dt 0.25, the debt of
    // 2.5 spawns 2 and leaves 0.5, so the next frame spawns 3.
    emitDebt_ += rateOverTime * dt;
    const int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    Spawn(n);
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= cycleTime_) Spawn(bursts[nextBurst_++].count);
    // Checked after the bursts, so one due at the very end of the cycle still fires before the
    // index goes back to 0.
    if (cycleTime_ >= duration) {
      if (looping) {
        // Keeps the overshoot, so cycles don't drift: 1.05 with a duration of 1 goes on from 0.05.
        // A duration of 0 must not reach fmod.
        cycleTime_ = duration > 0 ? std::fmod(cycleTime_, duration) : 0;
        nextBurst_ = 0;
      } else {
        playing_ = false;
      }
    }
  }

  const Vec2 accel = gravity + forceOverLifetime;
  ParticleCollisions* hits = collision ? &world().Service<ParticleCollisions>() : nullptr;
  // One bit for each known layer: indices 3 and 5 give 40. It stays 0 without collisions, a cast
  // or a known name, and the loop below then never touches `hits`.
  unsigned mask = 0;
  if (hits && hits->cast)
    for (const std::string& name : collidesWith)
      if (int i = Layers::Index(name); i >= 0) mask |= 1u << i;
  const Vec3 o3 = transform().position();
  const Vec2 origin = simulationSpace == Space::World ? Vec2(0, 0) : Vec2(o3.x, o3.y);
  // Struck objects are told only after the loop, since a handler may emit or clear and so change
  // particles_ while it is being walked.
  std::vector<Ref<GameObject>> struck;
  for (Particle& p : particles_) {
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    // Velocity changes before position, so this frame's move already includes this frame's
    // acceleration.
    p.velocity += accel * dt;
    const Vec2 from = p.position;
    p.position += (p.velocity + velocityOverLifetime) * dt;
    ParticleContact hit;
    if (mask && hits->cast(origin + from, origin + p.position, mask, hit) && hit.object) {
      struck.emplace_back(hit.object);
      const Vec2 n = glm::length(hit.normal) > 0 ? glm::normalize(hit.normal) : Vec2(0, 1);
      // Mirrors the velocity about the surface, then scales it: (3, -4) on a normal of (0, 1)
      // becomes (3, 4), and with bounce 0.5 (1.5, 2).
      p.velocity = (p.velocity - 2 * glm::dot(p.velocity, n) * n) * bounce;
      // Back from world to stored coordinates, and a little off the surface so the next cast
      // doesn't start on it.
      p.position = hit.point - origin + n * kHitSeparation;
      p.age += p.lifetime * lifetimeLoss;
    }
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  Ref<GameObject> self(&gameObject());
  for (const Ref<GameObject>& r : struck) {
    GameObject* o = r.get();
    if (!o || !self) continue;
    // A copy, because a handler may add or remove components; each one, and this object, is
    // checked again before its call.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : o->components())
      if (c->isActiveAndEnabled()) receivers.emplace_back(c.get());
    for (const Ref<Component>& c : receivers)
      if (Component* live = c.get(); live && self)
        world().Guard(live, "OnParticleCollision", [&] { live->OnParticleCollision(*self); });
  }

  // Asked after the collision handlers, so particles they emit keep the system alive.
  const bool alive = !isStopped();
  if (wasAlive_ && !alive) {
    wasAlive_ = false;
    // Called from a copy, so a listener may change onStopped while it runs.
    auto notices = onStopped;
    for (auto& f : notices) world().Guard(this, "onStopped", f);
    if (self) self->SendMessage("OnParticleSystemStopped");
  }
  wasAlive_ = alive;
}

void ParticleSystem::Draw(DrawList& list) {
  if (particles_.empty()) return;
  const Texture* tex = &SoftDot();
  Vec2 uv0{0, 0}, uv1{1, 1};
  if (!picture.empty()) {
    // Looked up again only when the name differs or nothing was found; an unknown picture draws
    // nothing.
    if (!cachedPicture_ || cachedPicture_->name != picture.path) cachedPicture_ = Pictures::Find(picture.path);
    if (!cachedPicture_) return;
    const Picture& pic = *cachedPicture_;
    tex = pic.texture.get();
    const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    uv0 = {pic.x / tw, pic.y / th};
    uv1 = {(pic.x + pic.w) / tw, (pic.y + pic.h) / th};
  }
  const Vec3 o3 = transform().position();
  const Vec2 origin = simulationSpace == Space::World ? Vec2(0, 0) : Vec2(o3.x, o3.y);
  Quad q;
  q.texture = tex;
  // Corners with the lower y take uv1.y, the picture's last row, which keeps it upright.
  q.uv = {Vec2(uv0.x, uv1.y), Vec2(uv1.x, uv1.y), Vec2(uv1.x, uv0.y), Vec2(uv0.x, uv0.y)};
  q.key = {sortingLayer, sortingOrder, o3.z};
  q.material = material;
  q.blend = blend;
  for (const Particle& p : particles_) {
    const float t = p.age / p.lifetime;
    // Half the side, as the quad is centred on the particle: size 4 with endSize 0.5 at mid-life
    // gives 4 * 0.75 / 2 = 1.5.
    const float half = p.size * Lerp(1, endSize, t) / 2;
    const Vec2 c = origin + p.position;
    q.corners = {c + Vec2(-half, -half), c + Vec2(half, -half), c + Vec2(half, half), c + Vec2(-half, half)};
    q.color = Times(p.color, Gradient(t));
    list.Add(q);
  }
}

}  // namespace eng

// Particle systems: sparks, smoke, blood, debris. Emits by rate and bursts, moves particles with
// gravity, velocity and force over their life, fades them through a colour gradient, and may let
// them strike objects of chosen layers (the struck object's components get OnParticleCollision).
#pragma once

#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct ParticleBurst {
  static void Describe(Type<ParticleBurst>& type);
  float time = 0;  ///< Seconds into the cycle.
  int count = 10;
};

struct ColorKey {
  static void Describe(Type<ColorKey>& type);
  float time = 0;  ///< 0..1 of a particle's life.
  Color color = Color::White();
};

/// What a particle struck, as told by whoever answers the cast (engine/physics, or a test).
struct ParticleContact {
  GameObject* object = nullptr;
  Vec2 point{0, 0};
  Vec2 normal{0, 1};
};

/// Lets particles collide: the cast finds the first thing of `layerMask` on the segment from, to.
class ParticleCollisions final : public WorldService {
 public:
  /// Answers with the physics world's line cast unless someone sets `cast` otherwise.
  explicit ParticleCollisions(World& world);
  std::function<bool(Vec2 from, Vec2 to, unsigned layerMask, ParticleContact& hit)> cast;
};

class ParticleSystem final : public Drawable {
 public:
  enum class Space { Local, World };
  static void Describe(Type<ParticleSystem>& type);

  // Main.
  float duration = 1;  ///< Seconds of one emission cycle.
  bool looping = true;
  bool playOnAwake = true;
  Vec2 startLifetime{1, 1};  ///< Seconds, random between the two.
  Vec2 startSpeed{20, 20};   ///< Units a second.
  Vec2 startSize{4, 4};      ///< World units.
  Color startColor = Color::White();
  Color startColorB = Color::White();  ///< Each particle takes a colour between startColor and this.
  Vec2 gravity{0, 0};        ///< Units a second squared.
  int maxParticles = 1000;
  Space simulationSpace = Space::World;
  bool useUnscaledTime = false;
  // Emission and shape.
  float rateOverTime = 10;  ///< Particles a second.
  std::vector<ParticleBurst> bursts;
  float shapeRadius = 0;    ///< World units around the object where particles appear.
  float spreadAngle = 30;   ///< Degrees, the whole cone of directions around the object's up.
  // Over the lifetime.
  Vec2 velocityOverLifetime{0, 0};  ///< Units a second, added to each particle's own speed.
  Vec2 forceOverLifetime{0, 0};     ///< Units a second squared.
  std::vector<ColorKey> colorOverLifetime;  ///< Multiplies the start colour; empty: white.
  float endSize = 1;                        ///< Size at the end of life, times the start size.
  // Collisions.
  bool collision = false;
  std::vector<std::string> collidesWith;  ///< Layer names.
  float bounce = 0.5f;
  float lifetimeLoss = 0;  ///< Share of the lifetime lost at each hit (1: dies).
  // Drawing.
  PicturePath picture;  ///< Empty: a soft square.
  SortingLayer sortingLayer = SortingLayer::Effect;
  int sortingOrder = 0;
  Material material = Material::Unlit;
  Blend blend = Blend::Alpha;

  void Play();
  /// Stops emitting; live particles run out (or vanish at once with `clear`).
  void Stop(bool clear = false);
  /// Stop() without clearing, for calls by name.
  void StopEmitting();
  void Clear();
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  /// Not emitting and no particle left.
  bool isStopped() const { return !playing_ && particles_.empty(); }
  bool IsAlive() const { return !isStopped(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// Runs once each time the system comes to rest after playing; also sends the described
  /// action "OnParticleSystemStopped" to the object.
  std::vector<std::function<void()>> onStopped;

  /// Advances one frame (the world calls it at Phase::Animation).
  void Simulate(const TimeState& time);
  void Draw(DrawList& list) override;

  struct Particle {
    Vec2 position, velocity;
    float age, lifetime, size;
    Color color;
  };
  const std::vector<Particle>& particles() const { return particles_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Spawn(int count);
  Color Gradient(float t) const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool wasAlive_ = false;
  bool awoke_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
  size_t nextBurst_ = 0;
  Vec2 lastOrigin_{0, 0};
  std::shared_ptr<const Picture> cachedPicture_;
};

}  // namespace eng

// Runs routines, tweens and delayed calls each frame, in the order in which they fall due.
#pragma once

#include "engine/core/routine.h"
#include "engine/core/tween.h"

#include <memory>
#include <string_view>
#include <vector>

namespace eng {

class World;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  Scheduler* scheduler = nullptr;
  Ref<Component> owner;
  std::string name;
  Routine::Handle top;
  Routine::Handle leaf;  ///< The innermost routine, suspended on `wait`.
  Wait wait;
  double due = 0;
  uint64_t armedFrame = 0;
  uint64_t armedEndPass = 0;
  uint64_t seq = 0;
  bool running = false, stopped = false, done = false;
};

class Scheduler {
 public:
  explicit Scheduler(World& world) : world_(world) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // --- routines ---------------------------------------------------------------------------
  RoutineHandle Start(Component& owner, Routine routine, std::string name);
  void StopAll(Component& owner);
  void Stop(Component& owner, std::string_view name);
  int runningRoutines() const;

  // --- tweens ----------------------------------------------------------------------------
  Tween Move(GameObject& o, Vec3 to, double seconds);
  Tween MoveX(GameObject& o, float to, double seconds);
  Tween MoveY(GameObject& o, float to, double seconds);
  Tween LocalMove(GameObject& o, Vec3 to, double seconds);
  Tween LocalMoveX(GameObject& o, float to, double seconds);
  Tween LocalMoveY(GameObject& o, float to, double seconds);
  /// Along `points` in local space, from where the object stands when the tween begins.
  /// CubicBezier takes groups of three: the control point leaving the previous point, the
  /// control point arriving, then the point itself. Speed is even along the whole path.
  Tween LocalPath(GameObject& o, std::vector<Vec3> points, double seconds, PathType type = PathType::CubicBezier);
  Tween Scale(GameObject& o, Vec3 to, double seconds);
  Tween Scale(GameObject& o, float to, double seconds) { return Scale(o, Vec3(to, to, to), seconds); }
  Tween ScaleX(GameObject& o, float to, double seconds);
  Tween ScaleY(GameObject& o, float to, double seconds);
  /// To a world angle, the short way round.
  Tween Rotate(GameObject& o, float toDegrees, double seconds);
  Tween LocalRotate(GameObject& o, float toDegrees, double seconds);
  /// By a number of degrees (may exceed 360); with endless incremental loops it spins forever.
  Tween RotateBy(GameObject& o, float degrees, double seconds);
  /// A number from `from` to `to`, handed to `set` each frame.
  Tween Value(float from, float to, double seconds, std::function<void(float)> set, const Object* target = nullptr);
  /// Any value with a getter and a setter (colours, alpha, vectors); dies with `target`.
  template <class T>
  Tween To(const Object* target, std::function<T()> get, std::function<void(const T&)> set, T end, double seconds);

  /// Runs `f` after `delay` seconds unless `owner` is destroyed first; runs while it is hidden.
  Tween DelayedCall(Component& owner, double delay, std::function<void()> f);
  /// Runs `f` after `delay` seconds whatever happens to its creator.
  Tween FreeDelayedCall(double delay, std::function<void()> f);

  void KillAll(bool complete = false);
  int Kill(std::string_view id, bool complete = false);
  int KillTarget(const Object* target, bool complete = false);
  bool IsTweening(std::string_view id) const;
  bool IsTweening(const Object* target) const;
  /// Freezes the tweens that exist now; later ones run. Not counted: one PlayAll ends it.
  void PauseAll();
  void PlayAll();
  int activeTweens() const;

  Tween Add(std::shared_ptr<TweenCore> core);

  // --- the frame -------------------------------------------------------------------------
  void Update();      ///< Routines, tweens and delayed calls that fall due this frame.
  void EndOfFrame();  ///< Routines waiting for the end of the frame.
  void Arm(RoutineState& state);  ///< Records the wait of a routine that just suspended.
  /// Resumes a suspended routine now (a fired Signal); nothing if it runs, ended or was stopped.
  void ResumeNow(const std::shared_ptr<RoutineState>& state);
  World& world() { return world_; }

  /// Jumps a tween to its end and runs its callbacks (Tween::Kill with complete).
  void Complete(TweenCore& t);
  /// Destroys the coroutine frame of a routine that has ended or been stopped; a routine that is
  /// running (stopped from inside) is destroyed when it next suspends.
  void Finish(RoutineState& state);

 private:
  void Resume(const std::shared_ptr<RoutineState>& state);
  void ApplyAt(TweenCore& t, double elapsedAfterDelay);

  World& world_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<std::shared_ptr<TweenCore>> tweens_;
  uint64_t seq_ = 0;
  uint64_t updates_ = 0;
  uint64_t endPasses_ = 0;
};

namespace detail {
inline float LerpValue(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 LerpValue(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec3 LerpValue(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Color LerpValue(const Color& a, const Color& b, float t) { return Lerp(a, b, t); }
}  // namespace detail

template <class T>
Tween Scheduler::To(const Object* target, std::function<T()> get, std::function<void(const T&)> set, T end,
                    double seconds) {
  auto core = std::make_shared<TweenCore>();
  auto start = std::make_shared<T>();
  core->duration = seconds;
  core->begin = [get, start] { *start = get(); };
  core->apply = [set, start, end](float e, int) { set(detail::LerpValue(*start, end, e)); };
  Tween t = Add(core);
  if (target) t.SetTarget(target);
  return t;
}

}  // namespace eng

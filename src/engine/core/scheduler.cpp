/*
 * Drives a world's routines and tweens. Update advances tweens that are still under way, gathers
 * the tweens and waits that fall due in this frame, sorts them by when in the frame they fall due,
 * then completes or resumes them in that order. EndOfFrame separately resumes the routines waiting
 * for it. A suspended routine stores its innermost coroutine and its wait in a shared
 * RoutineState, which Arm stamps and Resume continues. Tween makers fill a TweenCore with begin
 * and apply functions and hand it to Add. Stopping and killing mostly set flags; the lists are
 * swept at the end of Update.
 */
#include "engine/core/scheduler.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Added to the clock before comparing, so a sum of 0.49999999 counts as having reached 0.5 instead
// of costing another frame.
constexpr double kTimeEpsilon = 1e-7;  // seconds; frames add up 1/60 with rounding

// hasTarget tells a tween that lost its target from one that never had any; the latter is never
// gone.
bool TargetGone(const TweenCore& t) { return t.hasTarget && (!t.target || !t.target->object); }

/// What a tween's errors are logged against: its target, an object or a component alike.
const Object* TargetObject(const TweenCore& t) { return t.target ? t.target->object : nullptr; }

/// Position and progress within the tween's legs at `elapsed` seconds after its delay.
void Leg(const TweenCore& t, double elapsed, int& loopIndex, float& progress, int& legIndex) {
  // Without a length there is nothing to divide by: the tween stands at the end of its first leg.
  if (t.duration <= 0) {
    legIndex = 0;
    loopIndex = 0;
    progress = 1;
    return;
  }
  // A ping-pong loop is a leg out and a leg back, so 2 loops make 4 legs. A negative count means
  // endless, and 1e18 is a bound that is not reached in practice.
  const double legs = t.loops < 0 ? 1e18 : (t.loopType == LoopType::PingPong ? 2.0 * t.loops : t.loops);
  double leg = std::floor(elapsed / t.duration);
  double within = elapsed - leg * t.duration;
  // Holds the end of the last leg. With duration 2 and 3 loops, 6 seconds would give leg 3 at
  // progress 0; this turns it into leg 2 at progress 1.
  if (leg >= legs) {
    leg = legs - 1;
    within = t.duration;
  }
  legIndex = static_cast<int>(leg);
  progress = static_cast<float>(within / t.duration);
  // Odd legs run backwards: with duration 1, 1.25 seconds is leg 1 at 0.25, which becomes progress
  // 0.75 of loop 0.
  if (t.loopType == LoopType::PingPong) {
    loopIndex = legIndex / 2;
    if (legIndex % 2 == 1) progress = 1 - progress;
  } else {
    loopIndex = legIndex;
  }
}
}  // namespace

// A coroutine may be destroyed only while suspended, so a frame that is running is left alone
// here.
Scheduler::~Scheduler() {
  for (auto& r : routines_) {
    r->stopped = true;
    if (r->top && !r->running) {
      r->top.destroy();
      r->top = {};
    }
  }
}

// --- routines --------------------------------------------------------------------------------

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  // A nested routine hands control straight back to the one awaiting it. The outermost one marks
  // the whole state done and returns to whoever resumed it; its frame stays until Finish destroys
  // it.
  auto& p = h.promise();
  if (p.continuation) return p.continuation;
  if (p.state) p.state->done = true;
  return std::noop_coroutine();
}

// The nested routine shares its parent's state, so a wait inside it suspends the whole chain.
// Returning its handle starts it at once, with no frame in between.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
  handle_.promise().state = parent.promise().state;
  handle_.promise().continuation = parent;
  return handle_;
}

// Passes an exception from the nested routine up to the awaiting one, which may catch it. One that
// nobody catches ends in the outermost promise, where Resume logs it.
void Routine::await_resume() {
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

// Here h is the innermost coroutine, which is the one to resume later; top stays the outermost.
// The wait must be stored before Arm, which computes the due time from it.
void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* s = h.promise().state;
  if (!s) return;
  s->leaf = h;
  s->wait = std::move(wait);
  s->scheduler->Arm(*s);
}

bool RoutineHandle::running() const {
  auto s = state_.lock();
  return s && !s->stopped && !s->done;
}

// A routine may stop itself through its handle: Finish then leaves the frame alone, and Resume
// destroys it after the routine has suspended.
void RoutineHandle::Stop() {
  if (auto s = state_.lock()) {
    s->stopped = true;
    s->scheduler->Finish(*s);
  }
}

// Stamps a new wait. The frame and pass numbers keep it from being met too early, and the fresh
// seq makes entries that refer to an earlier wait of this routine stale. A 0.5 s wait armed at
// game time 2.0 is due at 2.5.
void Scheduler::Arm(RoutineState& s) {
  const TimeState& t = world_.time();
  s.armedFrame = t.frameCount;
  s.armedEndPass = endPasses_;
  s.seq = ++seq_;
  switch (s.wait.kind) {
    case Wait::Kind::GameSeconds: s.due = t.time + s.wait.seconds; break;
    case Wait::Kind::RealSeconds: s.due = t.unscaledTime + s.wait.seconds; break;
    default: s.due = 0; break;
  }
}

// The scheduler owns the state; the component and the handle hold weak references. The state is in
// both lists before the first step runs, so that step can already stop its owner's routines. A
// routine that ends without waiting returns a handle that is not running.
RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::string name) {
  auto state = std::make_shared<RoutineState>();
  state->scheduler = this;
  state->owner.Reset(&owner);
  state->name = std::move(name);
  state->top = routine.release();
  if (!state->top) return {};
  state->top.promise().state = state.get();
  state->leaf = state->top;
  routines_.push_back(state);
  owner.routines_.push_back(state);
  std::erase_if(owner.routines_, [](const std::weak_ptr<RoutineState>& w) { return w.expired(); });
  RoutineHandle handle(state);
  Resume(state);  // runs at once to its first wait
  return handle;
}

// Runs one step, from the current wait to the next one or the end. It does nothing for a routine
// that has ended or has no wait to continue from, and it stops one whose owner is gone.
void Scheduler::Resume(const std::shared_ptr<RoutineState>& s) {
  if (s->stopped || s->done || !s->leaf) return;
  Component* owner = s->owner.get();
  if (!owner) {
    s->stopped = true;
    Finish(*s);
    return;
  }
  s->running = true;
  auto leaf = s->leaf;
  // Cleared before the step so that the next wait can set it; a leftover handle would point at a
  // coroutine that has moved on or ended.
  s->leaf = {};
  world_.Guard(owner, s->name.empty() ? "routine" : s->name.c_str(), [&] { leaf.resume(); });
  s->running = false;
  // The promise caught any exception, so resume returned normally and the error has to be picked
  // up here.
  if (s->top && s->top.done()) {
    s->done = true;
    if (auto e = s->top.promise().error) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& ex) {
        LogHookError(s->owner.get(), s->name.empty() ? "routine" : s->name.c_str(), ex.what());
      } catch (...) {
        LogHookError(s->owner.get(), "routine", "unknown error");
      }
    }
  }
  if (s->done || s->stopped) Finish(*s);
}

// A routine in the middle of a step cannot be resumed again. Its signal wait is also an Until
// wait, so a later Update picks it up.
void Scheduler::ResumeNow(const std::shared_ptr<RoutineState>& s) {
  if (!s->running) Resume(s);
}

void Signal::Fire() const {
  // The flag is set before the resume, so firing again from inside the resumed routine does
  // nothing.
  if (state_->fired) return;
  state_->fired = true;
  // The seq test skips a routine that has since gone on to another wait.
  if (auto waiter = state_->waiter.lock(); waiter && waiter->seq == state_->seq && waiter->leaf)
    waiter->scheduler->ResumeNow(waiter);
}

void Signal::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  RoutineState* s = h.promise().state;
  if (!s) return;
  s->leaf = h;
  // Also looked at every frame, so a signal fired while the routine ran is not missed.
  s->wait = Wait{Wait::Kind::Until, 0, [st = state_] { return st->fired; }};
  s->scheduler->Arm(*s);
  state_->waiter = s->weak_from_this();
  // Read after Arm, which gives the wait its number.
  state_->seq = s->seq;
}

// May be called repeatedly, as the handle is cleared. Destroying the outermost frame also destroys
// the nested routines held in it, so leaf must not be used afterwards.
void Scheduler::Finish(RoutineState& s) {
  if (s.running) return;  // destroyed once it suspends
  if (s.top) {
    s.top.destroy();
    s.top = {};
  }
  s.leaf = {};
}

// Drops the owner's list at once; the scheduler's own list keeps the states until the end of
// Update.
void Scheduler::StopAll(Component& owner) {
  for (auto& w : owner.routines_)
    if (auto s = w.lock()) {
      s->stopped = true;
      Finish(*s);
    }
  owner.routines_.clear();
}

// Stops every routine of this owner that bears the name, since several may run under one.
void Scheduler::Stop(Component& owner, std::string_view name) {
  for (auto& w : owner.routines_)
    if (auto s = w.lock(); s && s->name == name) {
      s->stopped = true;
      Finish(*s);
    }
}

int Scheduler::runningRoutines() const {
  int n = 0;
  for (auto& r : routines_)
    if (!r->stopped && !r->done) ++n;
  return n;
}

// --- tweens ----------------------------------------------------------------------------------

Tween Scheduler::Add(std::shared_ptr<TweenCore> core) {
  // Tweens and waits draw from the same counter, so things due at the same moment run in the order
  // they were added or armed.
  core->seq = ++seq_;
  // Update counts up before it looks at tweens, so one added between updates moves in the next,
  // while one added during an update sits that update out.
  core->createdUpdate = updates_;
  tweens_.push_back(core);
  return Tween(core);
}

namespace {
/// A tween of one object's transform: `read` gives the start, `write` sets from start and eased t.
template <class T>
Tween TransformTween(Scheduler& s, GameObject& o, double seconds, std::function<T(Transform&)> read,
                     std::function<void(Transform&, const T& start, float e, int loop)> write) {
  // begin and apply share the start value. It is read when the tween begins, after any delay, so
  // moves made in the meantime are respected. Both look the object up through its anchor and do
  // nothing once it is gone.
  auto core = std::make_shared<TweenCore>();
  auto start = std::make_shared<T>();
  core->duration = seconds;
  core->target = o.anchor();
  core->hasTarget = true;
  std::weak_ptr<Anchor> anchor = o.anchor();
  core->begin = [anchor, start, read] {
    if (auto a = anchor.lock(); a && a->object) *start = read(static_cast<GameObject*>(a->object)->transform());
  };
  core->apply = [anchor, start, write](float e, int loop) {
    if (auto a = anchor.lock(); a && a->object) write(static_cast<GameObject*>(a->object)->transform(), *start, e, loop);
  };
  return s.Add(core);
}

/// One axis (0 x, 1 y) of a transform's vector (position, local position or scale), from where it
/// stands when the tween begins; the other axes are left to whoever moves them.
template <Vec3 (Transform::*Get)() const, void (Transform::*Set)(Vec3)>
Tween AxisTween(Scheduler& s, GameObject& o, int axis, float to, double seconds) {
  return TransformTween<float>(
      s, o, seconds, [axis](Transform& t) { return (t.*Get)()[axis]; },
      [axis, to](Transform& t, const float& start, float e, int loop) {
        // Reads the vector afresh each time, so an x tween and a y tween can run on one object
        // without undoing each other.
        Vec3 v = (t.*Get)();
        // loop is non-zero for incremental tweens and carries them on: from 0 to 10, e 0.5 in loop
        // 1 gives 15.
        v[axis] = start + (to - start) * (e + loop);
        (t.*Set)(v);
      });
}

/// A transform's whole vector (position, local position or scale), from where it stands when the
/// tween begins to `to`.
template <Vec3 (Transform::*Get)() const, void (Transform::*Set)(Vec3)>
Tween VectorTween(Scheduler& s, GameObject& o, Vec3 to, double seconds) {
  return TransformTween<Vec3>(
      s, o, seconds, [](Transform& t) { return (t.*Get)(); },
      [to](Transform& t, const Vec3& start, float e, int loop) { (t.*Set)(start + (to - start) * (e + loop)); });
}

// The result lies between -180 and 180. From 350 to 10 the remainder is -340, which becomes a turn
// of 20.
float ShortestTurn(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

/// A world or local rotation to `to` degrees the shorter way round.
template <float (Transform::*Get)() const, void (Transform::*Set)(float)>
Tween TurnTween(Scheduler& s, GameObject& o, float to, double seconds) {
  return TransformTween<float>(
      s, o, seconds, [](Transform& t) { return (t.*Get)(); },
      [to](Transform& t, const float& start, float e, int loop) {
        (t.*Set)(start + ShortestTurn(start, to) * (e + loop));
      });
}
}  // namespace

// The getter and setter given here and in the makers below must belong to the same space. Reading
// a world position and writing it as a local one would make a child of a moved parent jump when
// the tween begins.
Tween Scheduler::Move(GameObject& o, Vec3 to, double seconds) {
  return VectorTween<&Transform::position, &Transform::SetPosition>(*this, o, to, seconds);
}
Tween Scheduler::MoveX(GameObject& o, float to, double seconds) {
  return AxisTween<&Transform::position, &Transform::SetPosition>(*this, o, 0, to, seconds);
}
Tween Scheduler::MoveY(GameObject& o, float to, double seconds) {
  return AxisTween<&Transform::position, &Transform::SetPosition>(*this, o, 1, to, seconds);
}
Tween Scheduler::LocalMove(GameObject& o, Vec3 to, double seconds) {
  return VectorTween<&Transform::localPosition, &Transform::SetLocalPosition>(*this, o, to, seconds);
}
Tween Scheduler::LocalMoveX(GameObject& o, float to, double seconds) {
  return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition>(*this, o, 0, to, seconds);
}
Tween Scheduler::LocalMoveY(GameObject& o, float to, double seconds) {
  return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition>(*this, o, 1, to, seconds);
}

namespace {
/// A path sampled into short straight pieces, walked at even speed.
struct SampledPath {
  std::vector<Vec3> points;
  std::vector<float> lengths;  ///< Cumulative.

  // Starts over on every call. Samples begin at k = 1 because each segment's first point is
  // already in the list.
  void Build(Vec3 start, const std::vector<Vec3>& way, PathType type) {
    constexpr int kSamplesPerSegment = 24;
    points.assign(1, start);
    auto add = [&](Vec3 p) { points.push_back(p); };
    if (type == PathType::Linear) {
      for (auto& p : way) add(p);
    } else if (type == PathType::CubicBezier) {
      Vec3 prev = start;
      // The way is read in threes: two control points, then the end point, where the next segment
      // starts. Six points make two segments.
      for (size_t i = 0; i + 2 < way.size(); i += 3) {
        const Vec3 c1 = way[i], c2 = way[i + 1], end = way[i + 2];
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
          const float u = static_cast<float>(k) / kSamplesPerSegment, v = 1 - u;
          add(prev * (v * v * v) + c1 * (3 * v * v * u) + c2 * (3 * v * u * u) + end * (u * u * u));
        }
        prev = end;
      }
    } else {
      // A Catmull-Rom curve, which passes through every waypoint. Each piece from p1 to p2 needs a
      // neighbour on both sides; at the two ends the end point itself stands in for the one that
      // does not exist.
      std::vector<Vec3> all{start};
      all.insert(all.end(), way.begin(), way.end());
      for (size_t i = 0; i + 1 < all.size(); ++i) {
        const Vec3 p0 = all[i == 0 ? 0 : i - 1], p1 = all[i], p2 = all[i + 1];
        const Vec3 p3 = all[std::min(i + 2, all.size() - 1)];
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
          const float u = static_cast<float>(k) / kSamplesPerSegment;
          const float u2 = u * u, u3 = u2 * u;
          add(0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                      (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3));
        }
      }
    }
    // Pieces of length 3 and 4 give 0, 3, 7; the last entry is the whole length.
    lengths.assign(points.size(), 0);
    for (size_t i = 1; i < points.size(); ++i) {
      const Vec3 d = points[i] - points[i - 1];
      lengths[i] = lengths[i - 1] + std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
  }

  // Needs a Build first. A path of one point or no length has no piece to walk, so its last point
  // is returned.
  Vec3 At(float t) const {
    if (points.size() == 1 || lengths.back() <= 0) return points.back();
    if (t >= 1) return points.back();
    const float want = std::max(0.0f, t) * lengths.back();
    // Finds the first point beyond the wanted distance, the end of the piece to interpolate. With
    // lengths 0, 3, 7 and t 0.5, want is 3.5, i is 2 and f is 0.125. The lower bound of 1 keeps i
    // - 1 valid.
    auto it = std::upper_bound(lengths.begin(), lengths.end(), want);
    const size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(1, it - lengths.begin()));
    const float seg = lengths[i] - lengths[i - 1];
    const float f = seg > 0 ? (want - lengths[i - 1]) / seg : 1;
    return points[i - 1] + (points[i] - points[i - 1]) * f;
  }
};
}  // namespace

Tween Scheduler::LocalPath(GameObject& o, std::vector<Vec3> way, double seconds, PathType type) {
  // Shared by both functions below: the first samples it from where the object stands when the
  // tween begins, the second walks it. The loop number is ignored, so each loop walks the same
  // path.
  auto path = std::make_shared<SampledPath>();
  const Vec3 end = way.empty() ? Vec3(0) : way.back();
  return TransformTween<Vec3>(
      *this, o, seconds,
      [path, way, type](Transform& t) {
        path->Build(t.localPosition(), way, type);
        return t.localPosition();
      },
      [path, end](Transform& t, const Vec3&, float e, int) { t.SetLocalPosition(e >= 1 ? end : path->At(e)); });
}

Tween Scheduler::Scale(GameObject& o, Vec3 to, double seconds) {
  return VectorTween<&Transform::localScale, &Transform::SetLocalScale>(*this, o, to, seconds);
}
Tween Scheduler::ScaleX(GameObject& o, float to, double seconds) {
  return AxisTween<&Transform::localScale, &Transform::SetLocalScale>(*this, o, 0, to, seconds);
}
Tween Scheduler::ScaleY(GameObject& o, float to, double seconds) {
  return AxisTween<&Transform::localScale, &Transform::SetLocalScale>(*this, o, 1, to, seconds);
}
Tween Scheduler::Rotate(GameObject& o, float to, double seconds) {
  return TurnTween<&Transform::rotation, &Transform::SetRotation>(*this, o, to, seconds);
}
Tween Scheduler::LocalRotate(GameObject& o, float to, double seconds) {
  return TurnTween<&Transform::localRotation, &Transform::SetLocalRotation>(*this, o, to, seconds);
}
// Takes the angle as given, so 720 makes two full turns, whereas Rotate and LocalRotate to an
// angle never turn by more than half a circle.
Tween Scheduler::RotateBy(GameObject& o, float degrees, double seconds) {
  return TransformTween<float>(
      *this, o, seconds, [](Transform& t) { return t.localRotation(); },
      [degrees](Transform& t, const float& s, float e, int loop) {
        t.SetLocalRotation(s + degrees * (e + static_cast<float>(loop)));
      });
}

Tween Scheduler::Value(float from, float to, double seconds, std::function<void(float)> set, const Object* target) {
  auto core = std::make_shared<TweenCore>();
  core->duration = seconds;
  // from is fixed when the tween is made, so no begin is needed. From 0 to 10, e 0.25 in loop 2
  // sets 22.5.
  core->apply = [from, to, set](float e, int loop) { set(from + (to - from) * (e + loop)); };
  Tween t = Add(core);
  if (target) t.SetTarget(target);
  return t;
}

// A tween that moves nothing and whose duration is the delay, so the call is ordered with the
// other tweens and waits due in its frame. If the owner is gone by then, the call is dropped. A
// negative delay counts as 0.
Tween Scheduler::DelayedCall(Component& owner, double delay, std::function<void()> f) {
  auto core = std::make_shared<TweenCore>();
  core->duration = std::max(0.0, delay);
  core->ease = Ease::Linear;
  core->target = owner.anchor();
  core->hasTarget = true;
  core->onComplete = std::move(f);
  return Add(core);
}

// Tied to no object, so f itself must cope with anything it captured having gone.
Tween Scheduler::FreeDelayedCall(double delay, std::function<void()> f) {
  auto core = std::make_shared<TweenCore>();
  core->duration = std::max(0.0, delay);
  core->ease = Ease::Linear;
  core->onComplete = std::move(f);
  return Add(core);
}

// Loop types other than incremental get loop 0 and so repeat the same stretch. Ping-pong progress
// is reversed before easing, so the way back retraces the way out.
void Scheduler::ApplyAt(TweenCore& t, double elapsedAfterDelay) {
  if (!t.apply) return;
  int loop = 0, leg = 0;
  float progress = 0;
  Leg(t, elapsedAfterDelay, loop, progress, leg);
  t.apply(Evaluate(t.ease, progress), t.loopType == LoopType::Incremental ? loop : 0);
}

// Brings a tween to its end, whether it fell due or is being cut short. It is marked killed first,
// so a callback that kills it again changes nothing. If the delay was not over, begin still runs,
// as apply needs the start value. An endless tween has no end position and stays where it is, but
// its callbacks still run.
void Scheduler::Complete(TweenCore& t) {
  if (t.killed) return;
  t.killed = true;
  if (TargetGone(t)) return;
  if (!t.begun) {
    t.begun = true;
    if (t.begin) t.begin();
  }
  if (t.loops >= 0) ApplyAt(t, t.Total());
  const Object* where = TargetObject(t);
  if (t.onUpdate) world_.Guard(where, "tween update", t.onUpdate);
  if (t.onStepComplete) world_.Guard(where, "tween step", t.onStepComplete);
  if (t.onComplete) world_.Guard(where, "tween complete", t.onComplete);
}

void Tween::Kill(bool complete) {
  auto c = core_.lock();
  if (!c || c->killed) return;
  if (complete) {
    // With no current world there is no scheduler to complete it, and the tween is just killed.
    if (World* w = World::Current()) {
      w->scheduler().Complete(*c);
      return;
    }
  }
  c->killed = true;
}

void Scheduler::KillAll(bool complete) {
  // Works on a copy, since completion callbacks may add tweens to the list. Those new tweens are
  // not killed.
  auto all = tweens_;
  for (auto& t : all) {
    if (complete)
      Complete(*t);
    else
      t->killed = true;
  }
}

int Scheduler::Kill(std::string_view id, bool complete) {
  int n = 0;
  auto all = tweens_;
  for (auto& t : all)
    if (!t->killed && t->id == id) {
      ++n;
      if (complete)
        Complete(*t);
      else
        t->killed = true;
    }
  return n;
}

int Scheduler::KillTarget(const Object* target, bool complete) {
  // A null target would otherwise match the tweens whose object has already gone.
  if (!target) return 0;
  int n = 0;
  auto all = tweens_;
  for (auto& t : all)
    if (!t->killed && t->target && t->target->object == target) {
      ++n;
      if (complete)
        Complete(*t);
      else
        t->killed = true;
    }
  return n;
}

bool Scheduler::IsTweening(std::string_view id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& t) { return !t->killed && t->id == id; });
}

bool Scheduler::IsTweening(const Object* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& t) {
    return !t->killed && target && t->target && t->target->object == target;
  });
}

// Affects the tweens present now; ones added later are not paused by it.
void Scheduler::PauseAll() {
  for (auto& t : tweens_) t->paused = true;
}
void Scheduler::PlayAll() {
  for (auto& t : tweens_) t->paused = false;
}

int Scheduler::activeTweens() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->killed; }));
}

// --- the frame -------------------------------------------------------------------------------

void Scheduler::Update() {
  ++updates_;
  const TimeState& time = world_.time();
  const double gameDt = time.deltaTime, realDt = time.unscaledDeltaTime;
  // The clocks as they stood when this frame began, from which the fractions below are measured.
  const double gamePrev = time.time - gameDt, realPrev = time.unscaledTime - realDt;

  // Holds either a routine or a tween. The shared pointers keep it alive while earlier entries run
  // their callbacks.
  struct Due {
    double at;  ///< Fraction of this frame at which it falls due.
    uint64_t seq;
    std::shared_ptr<RoutineState> routine;
    std::shared_ptr<TweenCore> tween;
  };
  std::vector<Due> due;
  // In a frame from 2.0 to 2.1, something due at 2.025 gets 0.25. A frame of no length puts
  // everything at 0.
  auto fraction = [](double when, double prev, double dt) {
    if (dt <= 0) return 0.0;
    return std::clamp((when - prev) / dt, 0.0, 1.0);
  };

  // Tweens created during this update wait for the next one.
  const size_t tweenCount = tweens_.size();
  for (size_t i = 0; i < tweenCount; ++i) {
    // A copy of the pointer, because callbacks may add tweens and so move the list's storage.
    auto t = tweens_[i];
    if (t->killed || t->createdUpdate >= updates_) continue;
    if (TargetGone(*t)) {
      t->killed = true;
      continue;
    }
    // Skipped before time is added, so a paused tween goes on from where it stood.
    if (t->paused) continue;
    const double dt = t->unscaled ? realDt : gameDt;
    const double before = t->elapsed;
    t->elapsed += dt;
    const double end = t->delay + t->Total();
    if (t->elapsed + kTimeEpsilon >= end) {
      const double prev = t->unscaled ? realPrev : gamePrev;
      // Finished tweens are not applied here but completed in the sorted pass. end - before is the
      // time that was left when the frame began.
      due.push_back({fraction(prev + (end - before), prev, dt), t->seq, nullptr, t});
      continue;
    }
    if (t->elapsed + kTimeEpsilon < t->delay) continue;
    const Object* where = TargetObject(*t);
    if (!t->begun) {
      t->begun = true;
      if (t->begin) world_.Guard(where, "tween begin", t->begin);
    }
    const double local = t->elapsed - t->delay;
    // Fires when a leg boundary was crossed: with duration 1, going from 0.9 to 1.1 changes the
    // floor from 0 to 1. Crossing several in one long frame still fires once. The last boundary is
    // reported by Complete.
    if (t->onStepComplete && t->duration > 0 && before - t->delay >= 0 &&
        std::floor((before - t->delay) / t->duration) != std::floor(local / t->duration))
      world_.Guard(where, "tween step", t->onStepComplete);
    world_.Guard(where, "tween", [&] { ApplyAt(*t, local); });
    if (t->onUpdate) world_.Guard(where, "tween update", t->onUpdate);
  }

  const size_t routineCount = routines_.size();
  for (size_t i = 0; i < routineCount; ++i) {
    auto r = routines_[i];
    if (r->stopped || r->done || !r->leaf) continue;
    if (r->armedFrame >= time.frameCount) continue;  // every wait lasts at least a frame
    switch (r->wait.kind) {
      case Wait::Kind::NextFrame: due.push_back({0, r->seq, r, nullptr}); break;
      case Wait::Kind::Until: {
        bool ready = false;
        // The condition is asked now but the routine resumes in the sorted pass, after entries
        // that may have changed what it tested.
        world_.Guard(r->owner.get(), "routine condition", [&] { ready = r->wait.condition(); });
        if (ready) due.push_back({0, r->seq, r, nullptr});
        break;
      }
      case Wait::Kind::GameSeconds:
        if (time.time + kTimeEpsilon >= r->due) due.push_back({fraction(r->due, gamePrev, gameDt), r->seq, r, nullptr});
        break;
      case Wait::Kind::RealSeconds:
        if (time.unscaledTime + kTimeEpsilon >= r->due)
          due.push_back({fraction(r->due, realPrev, realDt), r->seq, r, nullptr});
        break;
      // Left to Scheduler::EndOfFrame.
      case Wait::Kind::EndOfFrame: break;
    }
  }

  // Fractions that differ by rounding alone count as equal and fall back to seq, so a chain of
  // equal delays keeps its order.
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
    if (std::abs(a.at - b.at) > 1e-9) return a.at < b.at;
    return a.seq < b.seq;
  });
  // An earlier entry may have killed, stopped or re-armed a later one. Complete and Resume pass
  // over the first two cases, and the seq test catches the third.
  for (auto& d : due) {
    if (d.tween) {
      Complete(*d.tween);
    } else if (d.routine->seq == d.seq) {  // not re-armed meanwhile
      Resume(d.routine);
    }
  }

  // Entries are removed only now, after the loops that walk these lists by index.
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) { return t->killed; });
  std::erase_if(routines_, [this](const std::shared_ptr<RoutineState>& r) {
    if (!(r->stopped || r->done) || r->running) return false;
    Finish(*r);  // the frame goes with its state
    return true;
  });
}

void Scheduler::EndOfFrame() {
  // Waits armed before this pass carry its number and are met; ones armed by the routines it
  // resumes carry the next number and wait for the next pass. In pass 7, those are stamps 7 and 8.
  const uint64_t pass = endPasses_++;
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    auto r = routines_[i];
    if (r->stopped || r->done || !r->leaf || r->wait.kind != Wait::Kind::EndOfFrame) continue;
    if (r->armedEndPass > pass) continue;
    Resume(r);
  }
}

}  // namespace eng

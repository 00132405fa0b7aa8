// Routines: C++20 coroutines owned by a component, resumed by the world's scheduler.
//
//   Routine Blink() {
//     for (;;) { co_await Seconds(0.5); lamp->SetActive(!lamp->activeSelf()); }
//   }
//   StartRoutine(Blink());
//
// A routine runs at once to its first wait; every wait lasts at least one frame. It ends when its
// object is hidden or destroyed (not when the game pauses), or when stopped.
#pragma once

#include "engine/core/reflection.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <cstdint>
#include <string>

namespace eng {

struct RoutineState;

/// What a suspended routine waits for.
struct Wait {
  enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, Until };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;  ///< The routine awaiting this one, if nested.
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Destroy(); }

  /// Awaiting a routine runs it nested; the awaiting routine resumes when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent);
  void await_resume();

  Handle release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// Awaitable waits. `co_await Seconds(1.5)` waits 1.5 s of game time.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() { return {Wait{Wait::Kind::NextFrame}}; }
inline WaitAwaiter Seconds(double s) { return {Wait{Wait::Kind::GameSeconds, s}}; }
inline WaitAwaiter RealSeconds(double s) { return {Wait{Wait::Kind::RealSeconds, s}}; }
inline WaitAwaiter EndOfFrame() { return {Wait{Wait::Kind::EndOfFrame}}; }
/// Resumes on the first frame (after this one) on which `condition` holds.
inline WaitAwaiter Until(std::function<bool()> condition) {
  return {Wait{Wait::Kind::Until, 0, std::move(condition)}};
}
inline WaitAwaiter While(std::function<bool()> condition) {
  return Until([c = std::move(condition)] { return !c(); });
}

/// A one-shot signal that a callback fires (a dialogue closed, a delayed call fell due). A routine
/// awaiting it resumes inside Fire, exactly where the callback would run its next step, so no
/// frame passes between the two; fired before the routine waits, it goes on at once. Copies share
/// the signal.
class Signal {
 public:
  void Fire() const;
  bool fired() const { return state_->fired; }

  bool await_ready() const noexcept { return state_->fired; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}

 private:
  struct State {
    bool fired = false;
    std::weak_ptr<RoutineState> waiter;
    uint64_t seq = 0;  ///< The waiter's wait; another wait of the same routine is not this one's.
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// A started routine; empty once it has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool running() const;
  void Stop();

 private:
  std::weak_ptr<RoutineState> state_;
};

template <class T>
template <class C>
Type<T>& Type<T>::Routine(std::string name, eng::Routine (C::*method)()) {
  static_assert(std::is_base_of_v<C, T>);
  RoutineInfo r;
  r.name = std::move(name);
  r.start = [method](Component* c) { return (static_cast<T*>(c)->*method)(); };
  Replace(info_.routines, std::move(r));
  return *this;
}

}  // namespace eng

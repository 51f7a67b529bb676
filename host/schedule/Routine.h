#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace host {

namespace detail {
// Routine frames come from size-classed free lists, so starting routines during play does not
// allocate once warm.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;

enum class WaitKind { NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until };

struct RoutineWait {
  WaitKind kind = WaitKind::NextFrame;
  double seconds = 0.0;
  std::function<bool()> until;
};
}  // namespace detail

// A timed routine: a coroutine owned by a component and resumed by the engine's frame loop.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    detail::RoutineWait wait;
    std::exception_ptr error;

    static void* operator new(std::size_t size) { return detail::AllocateRoutineFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { detail::FreeRoutineFrame(frame, size); }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Identifies a started routine, to stop it or ask whether it still runs.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {
class RoutineAwait {
 public:
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) noexcept { handle.promise().wait = std::move(wait_); }
  void await_resume() const noexcept {}

 protected:
  explicit RoutineAwait(WaitKind kind, double seconds = 0.0, std::function<bool()> until = {})
      : wait_{kind, seconds, std::move(until)} {}

 private:
  RoutineWait wait_;
};
}  // namespace detail

// Resumes in the next frame's routine step.
struct NextFrame : detail::RoutineAwait {
  NextFrame() : RoutineAwait(detail::WaitKind::NextFrame) {}
};

// Resumes once this much scaled time has passed; never while the time scale is 0.
struct WaitSeconds : detail::RoutineAwait {
  explicit WaitSeconds(double seconds) : RoutineAwait(detail::WaitKind::ScaledSeconds, seconds) {}
};

// Resumes once this much real time has passed, whatever the time scale.
struct WaitRealSeconds : detail::RoutineAwait {
  explicit WaitRealSeconds(double seconds) : RoutineAwait(detail::WaitKind::RealSeconds, seconds) {}
};

// Resumes at the end of the current frame, after rendering.
struct EndOfFrame : detail::RoutineAwait {
  EndOfFrame() : RoutineAwait(detail::WaitKind::EndOfFrame) {}
};

// Resumes in the first routine step, from the next frame on, at which the predicate holds.
struct WaitUntil : detail::RoutineAwait {
  explicit WaitUntil(std::function<bool()> predicate)
      : RoutineAwait(detail::WaitKind::Until, 0.0, std::move(predicate)) {}
};

}  // namespace host

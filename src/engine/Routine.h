#pragma once
// Timed routines as C++20 coroutines. A routine is started on a component and resumed once per
// frame by the scheduler; it ends when it returns, when it is stopped, or when its component is
// destroyed or its object switched off.
//
//   Routine Showing() {
//     co_await Seconds(0.5f);          // game time: stands still while Time::timeScale is 0
//     co_await RealSeconds(1);         // real time
//     co_await NextFrame();
//     co_await Until([&] { return ready; });
//     co_await Tweening();             // another routine, run to its end
//   }
//   StartRoutine(Showing());
#include "engine/Coroutine.h"
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

// Coroutine frames come from size-class free lists, so a warm game allocates nothing for them.
namespace FramePool {
void* Allocate(size_t size);
void Free(void* p, size_t size);
size_t LiveFrames();
}  // namespace FramePool

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    static void* operator new(size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* p, size_t size) { FramePool::Free(p, size); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle handle() const { return handle_; }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

enum class WaitKind : uint8_t { None, NextFrame, GameSeconds, RealSeconds, Until };

struct Wait {
  WaitKind kind = WaitKind::None;
  int64_t frame = 0;     // frame in which the wait began
  double start = 0;      // clock reading when the wait began
  double duration = 0;
  const std::function<bool()>* predicate = nullptr;
};

struct RoutineState {
  uint64_t id = 0;
  Component* owner = nullptr;
  Routine root;
  std::coroutine_handle<Routine::promise_type> leaf;  // the innermost frame to resume
  Wait wait;
  bool finished = false;
  bool stopped = false;
  bool running = false;
};

namespace detail {
void BeginWait(std::coroutine_handle<Routine::promise_type> h, const Wait& wait);
}

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};

// Seconds of game time. One object may be shared by many routines: each wait lasts its full
// duration from the moment a routine starts waiting on it.
struct Seconds {
  float duration = 0;
  explicit Seconds(float d) : duration(d) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};

struct RealSeconds {
  float duration = 0;
  explicit RealSeconds(float d) : duration(d) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits until the predicate holds; checked once per frame (and at once when first awaited).
struct Until {
  std::function<bool()> predicate;
  explicit Until(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return !predicate || predicate(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept;
  void await_resume() const noexcept {}
};

// The scheduler of all running routines of the world.
class Routines {
 public:
  static RoutineHandle Start(Component* owner, Routine routine);
  static void Stop(RoutineHandle handle);
  static void StopAll(Component* owner);
  static bool IsRunning(RoutineHandle handle);
  // Resumes every routine whose wait is over (once per frame, after Update).
  static void Tick();
  static size_t Count();
  // Ends every routine at once (world teardown).
  static void Clear();
};

}  // namespace engine

/*
 * Schedules coroutines across game frames and supplies the memory they live in. Start() runs a
 * routine at once up to its first wait; an awaiter records that wait in the shared RoutineState,
 * and Tick() resumes the state's leaf when the wait is over. Nested routines share their root's
 * state, with the leaf moving down to a child and back up when it ends. List entries are nulled
 * rather than erased while steps may be running, and Tick() compacts the list at its end.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <new>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"

namespace engine {

namespace FramePool {
namespace {
constexpr size_t kGranule = 64;
constexpr size_t kClasses = 64;  // up to 4 KiB frames are pooled
struct FreeBlock {
  FreeBlock* next;
};
std::array<FreeBlock*, kClasses> g_free{};
size_t g_live = 0;
}  // namespace

void* Allocate(size_t size) {
  ++g_live;
  // Rounds up to 64-byte classes: 65 bytes gives (65 + 63) / 64 = 2, a 128-byte block. Class 63,
  // 4032 bytes, is the largest that is pooled.
  size_t cls = (size + kGranule - 1) / kGranule;
  if (cls == 0) cls = 1;
  if (cls < kClasses) {
    if (FreeBlock* b = g_free[cls]) {
      g_free[cls] = b->next;
      return b;
    }
    return ::operator new(cls * kGranule);
  }
  return ::operator new(size);
}

// The size must equal the one given to Allocate(), since it alone picks the list; a block filed
// under a larger class would later be handed out too small.
void Free(void* p, size_t size) {
  if (!p) return;
  --g_live;
  size_t cls = (size + kGranule - 1) / kGranule;
  if (cls == 0) cls = 1;
  if (cls < kClasses) {
    auto* b = static_cast<FreeBlock*>(p);
    b->next = g_free[cls];
    g_free[cls] = b;
    return;
  }
  ::operator delete(p);
}

size_t LiveFrames() { return g_live; }
}  // namespace FramePool

namespace {
std::vector<RoutineState*> g_running;
// Held by pointer so that a state keeps its address when the vector grows; promises and the
// running list store raw pointers to it.
std::vector<std::unique_ptr<RoutineState>> g_statePool;  // owns every state ever made
std::vector<RoutineState*> g_freeStates;
uint64_t g_nextId = 0;

RoutineState* NewState() {
  if (!g_freeStates.empty()) {
    RoutineState* s = g_freeStates.back();
    g_freeStates.pop_back();
    return s;
  }
  g_statePool.push_back(std::make_unique<RoutineState>());
  return g_statePool.back().get();
}

void Release(RoutineState* st) {
  if (st->owner) --st->owner->routineCount_;
  // Moved out first, so the state is reset and back in the free list before the destructors of the
  // routine's locals run.
  Routine dead = std::move(st->root);  // destroys the frames (and child frames) on scope exit
  st->owner = nullptr;
  st->leaf = {};
  st->wait = {};
  st->id = 0;
  st->finished = st->stopped = st->running = false;
  g_freeStates.push_back(st);
}

void Resume(RoutineState* st) {
  // Stop() and StopAll() read this flag to avoid destroying a frame that is still executing.
  st->running = true;
  st->leaf.resume();
  st->running = false;
}

bool WaitOver(const Wait& w) {
  switch (w.kind) {
    case WaitKind::None: return true;
    case WaitKind::NextFrame: return Time::frameCount > w.frame;
    case WaitKind::GameSeconds:
      // The frame test keeps a wait from ending in the frame it began, even with a duration of
      // zero; the 1e-7 absorbs rounding in the clock sums.
      return Time::frameCount > w.frame && Time::time - w.start >= w.duration - 1e-7;
    case WaitKind::RealSeconds:
      return Time::frameCount > w.frame && Time::realtimeSinceStartup - w.start >= w.duration - 1e-7;
    case WaitKind::Until:
      return Time::frameCount > w.frame && (!w.predicate || (*w.predicate)());
  }
  return true;
}

void Compact() {
  std::erase(g_running, nullptr);
}
}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    // The parent becomes the leaf and continues within the same step, so a finished child costs no
    // extra frame.
    if (p.state) p.state->leaf = std::coroutine_handle<promise_type>::from_address(p.continuation.address());
    return p.continuation;
  }
  if (p.state) p.state->finished = true;
  return std::noop_coroutine();
}

// The exception ends here: the routine then reaches its final suspend, and an awaiting parent
// continues as if the child had returned.
void Routine::promise_type::unhandled_exception() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("a routine stopped on an exception: ") + e.what());
  } catch (...) {
    Log::Error("a routine stopped on an unknown exception");
  }
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
  promise_type& child = handle_.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  if (child.state) child.state->leaf = handle_;
  return handle_;
}

namespace detail {
void BeginWait(std::coroutine_handle<Routine::promise_type> h, const Wait& wait) {
  RoutineState* st = h.promise().state;
  if (!st) return;
  st->leaf = h;
  st->wait = wait;
}
}  // namespace detail

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
  detail::BeginWait(h, {WaitKind::NextFrame, Time::frameCount, 0, 0, nullptr});
}
void Seconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
  detail::BeginWait(h, {WaitKind::GameSeconds, Time::frameCount, Time::time, duration, nullptr});
}
void RealSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
  detail::BeginWait(h, {WaitKind::RealSeconds, Time::frameCount, Time::realtimeSinceStartup, duration, nullptr});
}
void Until::await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
  // Stores a pointer into the awaiter, so the Until object must outlive the wait; a temporary in
  // the co_await expression lives in the suspended frame.
  detail::BeginWait(h, {WaitKind::Until, Time::frameCount, 0, 0, &predicate});
}

RoutineHandle Routines::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  if (owner && !owner->gameObject()->activeInHierarchy()) {
    Log::Warning("a routine cannot start on '" + owner->gameObject()->name() + "': the object is switched off");
    return {};
  }
  RoutineState* st = NewState();
  st->id = ++g_nextId;
  st->owner = owner;
  if (owner) ++owner->routineCount_;
  st->root = std::move(routine);
  st->root.handle().promise().state = st;
  st->leaf = st->root.handle();
  g_running.push_back(st);
  // Taken before the first step, because Release() zeroes the id if the routine ends in it.
  RoutineHandle handle{st->id};
  Resume(st);
  if (st->finished || st->stopped) {
    auto it = std::find(g_running.begin(), g_running.end(), st);
    if (it != g_running.end()) *it = nullptr;
    Release(st);
  }
  return handle;
}

void Routines::Stop(RoutineHandle handle) {
  if (!handle) return;
  for (auto& st : g_running) {
    if (st && st->id == handle.id) {
      if (st->running) {
        st->stopped = true;  // released once its current step returns
      } else {
        RoutineState* s = st;
        // The slot is cleared before Release(), whose destructors may start routines and move the
        // vector under this reference.
        st = nullptr;
        Release(s);
      }
      return;
    }
  }
}

void Routines::StopAll(Component* owner) {
  if (!owner || owner->routineCount_ == 0) return;
  for (auto& st : g_running) {
    if (st && st->owner == owner && !st->stopped) {
      if (st->running) {
        st->stopped = true;
      } else {
        RoutineState* s = st;
        st = nullptr;
        Release(s);
      }
    }
  }
}

bool Routines::IsRunning(RoutineHandle handle) {
  if (!handle) return false;
  for (auto* st : g_running)
    if (st && st->id == handle.id) return !st->finished && !st->stopped;
  return false;
}

void Routines::Tick() {
  // Routines started during this pass land at or beyond n and wait for the next Tick().
  const size_t n = g_running.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* st = g_running[i];
    if (!st || st->finished || st->stopped) continue;
    if (!WaitOver(st->wait)) continue;
    // Cleared before resuming, since the step records its next wait here.
    st->wait = {};
    Resume(st);
    if (st->finished || st->stopped) {
      // Start() during the step may have moved the list; find the entry again.
      if (i < g_running.size() && g_running[i] == st) {
        g_running[i] = nullptr;
      } else {
        auto it = std::find(g_running.begin(), g_running.end(), st);
        if (it != g_running.end()) *it = nullptr;
      }
      Release(st);
    }
  }
  // Stopped entries left by Stop() during the tick are already released.
  Compact();
}

size_t Routines::Count() {
  size_t n = 0;
  for (auto* st : g_running)
    if (st && !st->finished && !st->stopped) ++n;
  return n;
}

void Routines::Clear() {
  // Destructors run by Release() may start new routines, so this repeats until the list stays
  // empty.
  while (!g_running.empty()) {
    std::vector<RoutineState*> all;
    all.swap(g_running);
    for (auto* st : all)
      if (st) Release(st);
  }
}

}  // namespace engine

#pragma once
// Counts heap allocations made through operator new (defined once in bench_main.cpp).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>

namespace bench {
extern std::atomic<size_t> g_allocations;
inline size_t Allocations() { return g_allocations.load(std::memory_order_relaxed); }

// Runs `frame` once per benchmark iteration; the heap allocations per frame.
template <class Frame>
double AllocationsPerFrame(benchmark::State& state, Frame frame) {
  size_t frames = 0;
  size_t before = Allocations();
  for (auto _ : state) {
    frame();
    ++frames;
  }
  return frames ? static_cast<double>(Allocations() - before) / static_cast<double>(frames) : 0;
}
}  // namespace bench

#pragma once
// Counts heap allocations made through operator new (defined once in bench_main.cpp).
#include <atomic>
#include <cstddef>

namespace bench {
extern std::atomic<size_t> g_allocations;
inline size_t Allocations() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace bench

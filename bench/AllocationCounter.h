#pragma once
// Counts heap allocations by replacing the global allocator. Include it in one file of a benchmark
// program only: the replacements are definitions.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<int64_t> allocations{0};

// Runs one frame per benchmark iteration and records the heap allocations a frame makes; returns the
// frames run.
template <class Frame>
int64_t RunFramesCountingAllocations(benchmark::State& state, Frame frame) {
  int64_t frames = 0;
  const int64_t before = allocations.load();
  for (auto _ : state) {
    frame();
    ++frames;
  }
  const int64_t counted = allocations.load() - before;
  state.counters["allocations_per_frame"] = static_cast<double>(counted) / static_cast<double>(frames);
  return frames;
}
}  // namespace bench

// The replacements pair malloc with free themselves; g++ only sees the halves.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept {
  return operator new(n, t);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

/*
 * Keeps one process-wide random generator and one replaceable device clock behind static calls.
 * Seeding and drawing share that generator, so each draw shifts the ones after it. Integer ranges
 * are drawn through Below and float ranges through Value.
 */
#include "engine/Random.h"

#include <chrono>
#include <ctime>

#include "engine/Assert.h"

namespace engine {

namespace {
std::mt19937& Gen() {
  static std::mt19937 gen(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return gen;
}
// Holds a value only while the last seeding came from Seed; SeedFromClock empties it.
std::optional<uint32_t> g_seed;
std::unique_ptr<DeviceClock>& Clock() {
  static std::unique_ptr<DeviceClock> clock = std::make_unique<SystemClock>();
  return clock;
}
}  // namespace

void Random::Seed(uint32_t seed) {
  g_seed = seed;
  Gen().seed(seed);
}

void Random::SeedFromClock() {
  g_seed.reset();
  Gen().seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

std::optional<uint32_t> Random::FixedSeed() { return g_seed; }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty or reversed range returns its lower bound without using up a draw.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting, because the span from INT_MIN to INT_MAX does not fit an int.
  uint64_t count = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(Below(Gen(), count)));
}

uint32_t Random::Below(std::mt19937& gen, uint64_t count) {
  ENGINE_ASSERT(count >= 1 && count <= (uint64_t{1} << 32), "Random::Below draws from 1 to 2^32 numbers: pass a count in that range");
  // 2^32 would become 0 in the cast below, so the full range takes the raw output.
  if (count == (uint64_t{1} << 32)) return static_cast<uint32_t>(gen());
  const auto range = static_cast<uint32_t>(count);
  uint64_t product = uint64_t{gen()} * range;
  auto low = static_cast<uint32_t>(product);
  if (low < range) {
    // The high half of the product is the result; low halves under 2^32 mod range are redrawn to
    // keep results equally likely. For 6 the threshold is 4. It is always below range, so the
    // outer test often saves the division.
    const uint32_t threshold = static_cast<uint32_t>(-range) % range;
    while (low < threshold) {
      product = uint64_t{gen()} * range;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<uint32_t>(product >> 32);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
  // Inclusive of both ends, like the engines the game was designed against.
  return static_cast<float>(Gen()() / static_cast<double>(std::mt19937::max()));
}

std::mt19937& Random::Generator() { return Gen(); }

DeviceClock& DeviceClock::Current() { return *Clock(); }

void DeviceClock::Set(std::unique_ptr<DeviceClock> clock) {
  // Passing null installs a new SystemClock, whose offset starts at 0.
  Clock() = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

void DeviceClock::Advance(double seconds) {
  DeviceClock& c = Current();
  // Only these two clock types and their subclasses move; another DeviceClock is left as it is.
  if (auto* s = dynamic_cast<SystemClock*>(&c)) s->offset += seconds;
  else if (auto* m = dynamic_cast<ManualClock*>(&c)) m->utc += seconds;
}

double SystemClock::UtcSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count() + offset;
}

int SystemClock::StandardOffsetSeconds() {
  // Must come first: it sets `timezone` from the environment.
  tzset();
  // POSIX `timezone`: seconds west of UTC for the zone's standard time (no daylight saving).
  return static_cast<int>(-timezone);
}

}  // namespace engine

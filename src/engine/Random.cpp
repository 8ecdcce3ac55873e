/*
 * Provides one process-wide Mersenne Twister and one replaceable clock, both held in
 * function-local statics so they exist from their first use. Draws share the same generator, so a
 * fixed seed repeats a run only if the order of draws stays the same. Code that reads time through
 * Current() follows the clock installed last.
 */
#include "engine/Random.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
std::mt19937& Gen() {
  static std::mt19937 gen(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return gen;
}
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
  // Dropping the stored seed makes FixedSeed() answer none, which tells a clock-seeded run from a
  // repeatable one.
  g_seed.reset();
  Gen().seed(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

std::optional<uint32_t> Random::FixedSeed() { return g_seed; }

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range still gives a value and uses up no draw: Range(3, 3) is 3, while Range(0, 3)
  // gives 0, 1 or 2.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Gen());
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
  // Replacing the clock also drops what Advance() added, since the offset lives in the old object.
  Clock() = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

void DeviceClock::Advance(double seconds) {
  DeviceClock& c = Current();
  if (auto* s = dynamic_cast<SystemClock*>(&c)) s->offset += seconds;
  else if (auto* m = dynamic_cast<ManualClock*>(&c)) m->utc += seconds;
}

double SystemClock::UtcSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count() + offset;
}

int SystemClock::StandardOffsetSeconds() {
  tzset();
  // POSIX `timezone`: seconds west of UTC for the zone's standard time (no daylight saving).
  return static_cast<int>(-timezone);
}

}  // namespace engine

#pragma once
// The shared random generator (integer in [a, b), float in [0, 1]) and the device clock.
#include <cstdint>
#include <memory>
#include <optional>
#include <random>

namespace engine {

class Random {
 public:
  // Seeds every random source; without a seed each run draws differently.
  static void Seed(uint32_t seed);
  static void SeedFromClock();
  static std::optional<uint32_t> FixedSeed();
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float Value();
  static std::mt19937& Generator();
  // A whole number in [0, count) from `gen`, drawn as GCC's uniform_int_distribution draws it
  // (the nearly divisionless method), so a seed plays the same game on every standard library;
  // the distributions' own algorithm is each library's choice. count: 1 to 2^32.
  static uint32_t Below(std::mt19937& gen, uint64_t count);
};

// The device's clock, behind an interface so tests and scenario scripts can set and move it.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual double UtcSeconds() = 0;              // seconds since 1970-01-01 UTC, with fractions
  virtual int StandardOffsetSeconds() = 0;      // the time zone's offset without daylight saving

  static DeviceClock& Current();
  static void Set(std::unique_ptr<DeviceClock> clock);  // none: the system clock
  // Moves the current clock forward (scenario `clock +S`).
  static void Advance(double seconds);
};

class SystemClock : public DeviceClock {
 public:
  double UtcSeconds() override;
  int StandardOffsetSeconds() override;
  double offset = 0;  // added by Advance
};

class ManualClock : public DeviceClock {
 public:
  explicit ManualClock(double utc = 0, int offset = 0) : utc(utc), zoneOffset(offset) {}
  double UtcSeconds() override { return utc; }
  int StandardOffsetSeconds() override { return zoneOffset; }
  double utc;
  int zoneOffset;
};

}  // namespace engine

#pragma once
// The frame clock. Game time (time, deltaTime) is scaled by timeScale; unscaled and real time are not.
#include <cstdint>

namespace engine {

class Time {
 public:
  static inline float deltaTime = 0;           // scaled seconds of this frame
  static inline float unscaledDeltaTime = 0;   // real seconds of this frame (clamped)
  static inline float timeScale = 1;
  static inline double time = 0;               // scaled seconds since start
  static inline double unscaledTime = 0;       // unscaled seconds since start
  static inline double realtimeSinceStartup = 0;
  static inline int64_t frameCount = 0;
  static inline float maximumDeltaTime = 1.0f / 3.0f;  // a longer gap counts as this much
  static inline int targetFrameRate = 60;

  // Advances the clock by one frame of `realDelta` seconds (called by the app loop).
  static void Advance(double realDelta) {
    realtimeSinceStartup += realDelta;
    float dt = static_cast<float>(realDelta);
    if (dt > maximumDeltaTime) dt = maximumDeltaTime;
    if (dt < 0) dt = 0;
    unscaledDeltaTime = dt;
    unscaledTime += dt;
    deltaTime = dt * (timeScale > 0 ? timeScale : 0);
    time += deltaTime;
    ++frameCount;
  }

  static void Reset() {
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    time = unscaledTime = realtimeSinceStartup = 0;
    frameCount = 0;
    maximumDeltaTime = 1.0f / 3.0f;
    targetFrameRate = 60;
  }
};

}  // namespace engine

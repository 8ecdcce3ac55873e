#pragma once
// A number text that counts from the value it shows to a new one over a fixed span of game time
// (scores, coins). The first frame shows the start value, the last exactly the target.
#include <cstdint>
#include <functional>

#include "engine/Routine.h"
#include "engine/render/Graphic.h"

namespace pinnet {

class UITextNumber : public engine::Text {
 public:
  int32_t number = 0;
  float updateDuration = 1.0f;  // seconds of game time for one count

  // Counts to `targetNumber` (a count already running stops and this one goes on from the value
  // shown), then runs `endUpdate`.
  void UpdateNumber(int32_t targetNumber, std::function<void()> endUpdate = nullptr);
  // Shows `targetNumber` at once, ending a running count.
  void UpdateDirectNumber(int32_t targetNumber);
  bool IsCounting() const;

  void Deserialize(engine::PropertyReader& props) override;

 private:
  engine::Routine Counting(int32_t target, std::function<void()> endUpdate);
  void ShowNumber();
  engine::RoutineHandle routine_{};
};

}  // namespace pinnet

/*
 * Sets a number text directly or through a routine that interpolates frame by frame; the number
 * field follows the text throughout, so an interrupted count hands its current value to the next.
 */
#include "ui/UITextNumber.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Template.h"
#include "engine/Time.h"

namespace pinnet {

void UITextNumber::Deserialize(engine::PropertyReader& props) {
  engine::Text::Deserialize(props);
  if (props.Read("number", number)) ShowNumber();
  props.Read("updateDuration", updateDuration);
}

void UITextNumber::ShowNumber() { SetText(std::to_string(number)); }

bool UITextNumber::IsCounting() const { return engine::Routines::IsRunning(routine_); }

void UITextNumber::UpdateDirectNumber(int32_t targetNumber) {
  StopRoutine(routine_);
  routine_ = {};
  number = targetNumber;
  ShowNumber();
}

void UITextNumber::UpdateNumber(int32_t targetNumber, std::function<void()> endUpdate) {
  // A stopped count never reaches its end, so its own endUpdate does not run.
  StopRoutine(routine_);
  routine_ = {};
  if (!gameObject()->activeInHierarchy()) {
    // Nothing can count on a hidden text: it shows the result at once.
    number = targetNumber;
    ShowNumber();
    if (endUpdate) endUpdate();
    return;
  }
  routine_ = StartRoutine(Counting(targetNumber, std::move(endUpdate)));
}

engine::Routine UITextNumber::Counting(int32_t target, std::function<void()> endUpdate) {
  // Widened to 64 bits so that target - start cannot overflow, as from -2000000000 to 2000000000.
  const int64_t start = number;
  float elapsed = 0;
  while (elapsed < updateDuration) {
    double f = std::clamp(static_cast<double>(elapsed) / updateDuration, 0.0, 1.0);
    // From 10 to 20, a quarter of the way gives 12.5, cut to 12.
    number = static_cast<int32_t>(std::trunc(static_cast<double>(start) + static_cast<double>(target - start) * f));
    ShowNumber();
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime;
  }
  // The loop ends before it shows the full value; with a duration of 0 it is skipped and the text
  // jumps here.
  number = target;
  ShowNumber();
  if (endUpdate) endUpdate();
}

}  // namespace pinnet

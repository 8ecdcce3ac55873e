/*
 * Shows the layer, then schedules its hiding, which comes before the optional callback.
 */
#include "services/UIAdBreak.h"

#include "util/GameExtensions.h"

namespace pinnet {

void UIAdBreak::Show(float delay, std::function<void()> end) {
  Show();
  GameExtensions::Schedule(this, delay, [this, end = std::move(end)] {
    Hide();
    if (end) end();
  });
}

}  // namespace pinnet

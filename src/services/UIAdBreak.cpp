/*
 * Runs the ad-break notice as a timed routine: Show makes the layer visible and starts the count,
 * which fills the bar frame by frame, hides the layer and then runs the caller's continuation. The
 * stored handle lets a new request stop the count in progress.
 */
#include "services/UIAdBreak.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Time.h"
#include "engine/render/Graphic.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"

namespace pinnet {

void UIAdBreak::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(progress, "progress");
}

void UIAdBreak::Show(float delay, std::function<void()> end) {
  // Left running, the older count would hide the new notice early and run its own end as well.
  if (counting_.id) StopRoutine(counting_);
  Show();
  counting_ = StartRoutine(Counting(delay, std::move(end)));
}

engine::Routine UIAdBreak::Counting(float delay, std::function<void()> end) {
  float elapsed = 0;
  while (true) {
    // One second into a delay of 4 the bar is a quarter full. A delay of 0 skips the division.
    if (engine::Image* bar = progress.get()) bar->fillAmount = delay > 0 ? std::clamp(elapsed / delay, 0.0f, 1.0f) : 1.0f;
    if (elapsed >= delay) break;
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime;
  }
  // Cleared before end runs, so that an end which calls Show again does not stop the routine it is
  // running in.
  counting_ = {};
  Hide();
  if (end) end();
}

namespace {

// ad-break SECONDS: the notice as an interstitial request shows it, with no ad behind it.
std::string AdBreakCommand(const std::vector<std::string>& args) {
  std::optional<double> seconds = args.size() == 1 ? engine::Scenario::Number(args[0]) : std::nullopt;
  if (!seconds || *seconds <= 0) return "ad-break needs a number of seconds above 0";
  UIAdBreak* notice = GameUI::Get<UIAdBreak>();
  if (!notice) return "there is no ad-break notice";
  notice->Show(static_cast<float>(*seconds), [] { engine::Log::Info("ad break over"); });
  return {};
}

}  // namespace

void RegisterAdBreakCommands() {
  engine::Scenario::AddCommand("ad-break", "ad-break SECONDS",
                               "shows the ad-break notice for SECONDS, as before an interstitial, and logs \"ad break over\" as it hides",
                               AdBreakCommand);
}

}  // namespace pinnet

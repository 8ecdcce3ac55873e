#pragma once
// What shows the free-coin gift listens to while it is shown: the gift becoming ready or taken,
// and the seconds left of its cooldown. `Start` also answers at once with the state now, so a
// countdown reads right from its first frame; `Stop` (or going away) stops listening.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Event.h"

namespace pinnet {

class FreeCoinWatch {
 public:
  FreeCoinWatch() = default;
  FreeCoinWatch(const FreeCoinWatch&) = delete;
  FreeCoinWatch& operator=(const FreeCoinWatch&) = delete;
  ~FreeCoinWatch() { Stop(); }

  void Start(std::function<void(bool enable)> changed, std::function<void(int32_t timeLeft)> cooldown);
  void Stop();

 private:
  void Changed(bool enable);

  std::function<void(bool)> changed_;
  std::function<void(int32_t)> cooldown_;
  std::optional<engine::EventToken> changedToken_;
  std::optional<engine::EventToken> cooldownToken_;
};

}  // namespace pinnet

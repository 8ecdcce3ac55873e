/*
 * Passes the game manager's free-coin events on to two callbacks, from Start until Stop.
 */
#include "rewards/FreeCoinWatch.h"

#include <utility>

#include "core/GameManager.h"

namespace pinnet {

void FreeCoinWatch::Start(std::function<void(bool enable)> changed, std::function<void(int32_t timeLeft)> cooldown) {
  // Dropping earlier subscriptions first lets a second Start replace the callbacks instead of
  // subscribing twice.
  Stop();
  GameManager* gm = GameManager::Existing();
  if (!gm) return;
  changed_ = std::move(changed);
  cooldown_ = std::move(cooldown);
  changedToken_ = gm->onFreeCoinChanged.Add([this](bool enable) { Changed(enable); });
  cooldownToken_ = gm->onFreeCoinCooldown.Add([this](int32_t left) { cooldown_(left); });
  // Events report only later changes, so the current state is delivered now, once both callbacks
  // are stored.
  Changed(gm->IsFreeCoinEnable());
}

// A gift just taken reads its full cooldown at once, not from the manager's next tick.
void FreeCoinWatch::Changed(bool enable) {
  changed_(enable);
  if (GameManager* gm = GameManager::Existing(); gm && !enable) cooldown_(gm->FreeCoinTimeLeft());
}

void FreeCoinWatch::Stop() {
  if (GameManager* gm = GameManager::Existing()) {
    if (changedToken_) gm->onFreeCoinChanged.Remove(*changedToken_);
    if (cooldownToken_) gm->onFreeCoinCooldown.Remove(*cooldownToken_);
  }
  // Emptied even without a manager, so a repeated Stop removes nothing twice.
  changedToken_.reset();
  cooldownToken_.reset();
}

}  // namespace pinnet

#pragma once
// The start-up and the routing between screens that no single screen owns. It runs the loading
// screen with the service tasks, covers the switch with the transition, plays the intro cutscene
// in the very first session (later sessions may get an app-open ad instead), opens the home
// screen and starts the free-coin countdown and the daily-reward offer. It also answers the game
// manager's events with the pop-ups they call for (the daily reward, the free-coin reward) and
// gives every closed transition curtain its chance of an interstitial.
//
// It sits above every screen: screens never include it; they raise events or call the game
// manager, and this class turns those into screens.
#include <optional>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "util/Singleton.h"

namespace pinnet {

class GameFlow : public Singleton<GameFlow> {
 public:
  // Just after the game manager, so the state is loaded and the audio started before it runs.
  int ExecutionOrder() const override { return -9000; }
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine PrepareScreens();
  void OnGameLoaded();
  void StartGameWhenAppOpenAdClosed();
  void StartGame();
  void ShowDailyReward();
  void ShowFreeCoinReward(int32_t quantity);

  std::optional<engine::EventToken> dailyRewardToken_;
  std::optional<engine::EventToken> freeCoinToken_;
  std::optional<engine::EventToken> curtainToken_;
  std::optional<engine::EventToken> appOpenAdCloseToken_;
};

}  // namespace pinnet

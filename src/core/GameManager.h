#pragma once
// The long-lived service at the centre of the game: it owns the live saved state and every change
// of a balance, drives the per-frame event, the free-coin cooldown and the daily-reward trigger,
// wraps the full-screen ads, and saves on pause, on quit and at the end of a frame in which the
// saved state changed (at most once a second). It shows no screen: what calls for one (the
// daily reward due, free coins taken) is raised as an event, and the game flow opens the screen.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "config/Enums.h"
#include "state/GameData.h"
#include "state/GameDataStorage.h"
#include "engine/Event.h"
#include "util/Singleton.h"

namespace pinnet {

class GameManager : public Singleton<GameManager> {
 public:
  static constexpr int kFrameRate = 60;
  static constexpr int kScreenSleepNever = -1;
  static constexpr int32_t kDay = 86400;
  static constexpr int32_t kDailyRewards = 7;
  static constexpr float kAdBreakDelay = 1.5f;
  static constexpr double kSaveInterval = 1.0;  // least real seconds between two end-of-frame saves
  static constexpr const char* kFreeCoinSource = "getFreeCoin";
  static constexpr const char* kNotEnoughToast = "Not enough {0}";
  static constexpr const char* kToastSound = "Toast";
  static constexpr const char* kCannotSaveToast = "Progress cannot be saved right now";

  // The live saved state. Parts change it in place; a part that sets a field directly (a guide
  // flag, the wardrobe lists, the profile name, a setting) calls gameData().MarkDirty() after.
  GameData& gameData() { return *gameData_; }
  const GameData& gameData() const { return *gameData_; }

  engine::Event<> onUpdateEvent;                       // every frame, before anything else of the frame
  engine::Event<int32_t> onAvatarChanged;              // avatar id
  engine::Event<int32_t> onFreeCoinCooldown;           // seconds left, every frame while cooling down
  engine::Event<bool> onFreeCoinChanged;               // available
  engine::Event<Currencies, int32_t> onCurrencyChanged;  // displayed amount
  engine::Event<> onDailyRewardDue;                    // the daily-reward pop-up should open
  engine::Event<int32_t> onFreeCoinReceived;           // coins booked, to be shown flying in
  // The balances as shown; they may lag behind the stored ones while rewards fly in.
  std::map<Currencies, int32_t> displayCurrencies;

  int ExecutionOrder() const override { return -10000; }
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // The only way to change a balance. A spend larger than the stored or the displayed balance is
  // refused with the not-enough toast and sound; a currency without a displayed balance is
  // refused silently.
  bool CurrencyModifier(Currencies currency, int32_t value, std::string_view source, bool displaySync = true);
  void DisplaySync(Currencies currency, int32_t value);

  bool IsFreeCoinEnable() const;
  // Seconds until the free coins are ready again (0 or less: ready).
  int32_t FreeCoinTimeLeft() const;
  // Books the free coins (shown later: displaySync off) and raises onFreeCoinReceived.
  void ApplyFreeCoin();
  // Starts the per-frame free-coin countdown unless the gift is available or it already runs.
  void UpdateFreeCoin();
  void UpdateDailyReward();
  void ChangeAvatar(int32_t id);
  bool IsFullTask() const;
  void ShowInterstitial(const std::string& placement);
  // Shows a rewarded video; false when none is ready (nothing happens then). Once the video has
  // closed, `rewardReceived` runs if it was watched to the end, else `notRewarded` (also when it
  // could not be shown after all).
  bool ShowRewardedVideo(const std::string& placement, std::function<void()> rewardReceived,
                         std::function<void()> notRewarded = nullptr);

  // The end-of-frame save: writes the state if it changed and the last save is a second old.
  void SaveIfDirty();

 private:
  void LoadData();
  void SaveData();
  // Logs and shows that saving fails, once until a save works again.
  void CannotSave(const std::string& why);
  void FreeCoinCooldown();
  int32_t FreeCoinCooldownSeconds() const;
  // The back key (Escape, Android's back) went down this frame.
  bool BackKeyWentDown() const;

  std::unique_ptr<GameData> gameData_;
  GameDataStorage storage_;
  double lastSaveTime_ = -1e300;
  bool saveFailing_ = false;
  std::optional<engine::EventToken> freeCoinCooldownToken_;
};

}  // namespace pinnet

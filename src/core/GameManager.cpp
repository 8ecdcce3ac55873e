/*
 * Keeps the live saved state in step with storage, the displayed balances and the ads. Awake has
 * to run first: it loads the state the other methods work on and copies the stored balances into
 * displayCurrencies. A balance change then goes through CurrencyModifier, which checks it, books
 * it, marks the state dirty and, if asked, moves the displayed amount through DisplaySync. Marked
 * changes reach storage from a hook in the layout phase, while pause and quit write at once. The
 * free-coin countdown is a listener on onUpdateEvent that exists only while the gift cools down.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "config/GameConfig.h"
#include "config/GameResources.h"
#include "config/ShopConfig.h"
#include "engine/App.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "services/AdMediation.h"
#include "services/Analytics.h"
#include "services/OpenAdManager.h"
#include "ui/GameUI.h"
#include "ui/Toast.h"
#include "util/AudioManager.h"
#include "util/GameHelper.h"
#include "util/Vibration.h"

namespace pinnet {

namespace {
// Changes ASCII letters only, so the result does not depend on the locale: "Coin" becomes "coin"
// for the not-enough toast.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Ads close long after the call that showed them: reach the manager afresh.
void ClearAdOverlap() {
  if (OpenAdManager* ads = OpenAdManager::Existing()) ads->SetAnotherAdOverlap(false);
}
}  // namespace

// ---------------------------------------------------------------- lifecycle

void GameManager::Awake() {
  if (!AwakeSingleton()) return;
  // A function-local static runs its initialiser once per process, so a manager created later adds
  // no second hook. The hook looks the manager up each frame instead of capturing this, which
  // could be gone by then.
  static bool hooked = [] {
    // The true end of the frame: after routines, late updates and destroys.
    engine::App::AddPhaseHook(engine::Phase::Layout, [] {
      if (GameManager* gm = Existing()) gm->SaveIfDirty();
    });
    return true;
  }();
  (void)hooked;
  engine::Time::targetFrameRate = kFrameRate;
  // The screen should never sleep while the game runs (kScreenSleepNever); the engine has no
  // such setting yet.
  GameResources::Initialise();
  GameUI::Initialise();
  LoadData();
  displayCurrencies.clear();
  // The position in the stored list is the enum value. CurrencyModifier relies on the same
  // mapping, and a currency beyond the list gets no entry here and is refused there.
  for (size_t i = 0; i < gameData_->currencies.size(); ++i)
    displayCurrencies[static_cast<Currencies>(i)] = gameData_->currencies[i];
}

// The first frame: vibration and audio under the saved switches. The game flow runs the
// start-up screens right after.
void GameManager::Start() {
  const Settings& settings = gameData_->settings;
  Vibration::Initialise();
  Vibration::SetEnabled(settings.vibrate);
  AudioManager::Instance()->Initialise(settings.music, settings.sound);
}

void GameManager::Update() {
  onUpdateEvent.Raise();
  gameData_->statistics.UpdatePlayTime();
  if (BackKeyWentDown()) GameUI::HideOnTop();
}

void GameManager::OnApplicationPause(bool paused) {
  // A synchronous commit: once this returns, killing the process loses nothing.
  if (paused) SaveData();
}

void GameManager::OnApplicationQuit() {
  // Ignores both the dirty flag and the save interval, since no later frame could pick up a
  // postponed save.
  SaveData();
  Singleton::OnApplicationQuit();
}

void GameManager::OnDestroy() { Singleton::OnDestroy(); }

// ---------------------------------------------------------------- saved state

void GameManager::LoadData() {
  saveFailing_ = false;
  gameData_ = storage_.Load(engine::Prefs(), engine::BackupPrefs());
  gameData_->statistics.UpdateToday();
  gameData_->statistics.UpdateUserStatus();
  // Drops any mark left by the two statistics updates, so loading alone causes no save. Their new
  // values go out with the next save for any other reason.
  gameData_->ClearDirty();
  if (!engine::Prefs().Writable()) CannotSave(engine::Prefs().LastError());
}

void GameManager::SaveData() {
  if (!gameData_) return;
  // Taken before the attempt, so a failed save also waits out kSaveInterval before the next
  // end-of-frame try. The dirty mark stays on failure, and that is what makes SaveIfDirty try
  // again.
  lastSaveTime_ = engine::Time::realtimeSinceStartup;
  std::string why;
  if (!storage_.Save(engine::Prefs(), engine::BackupPrefs(), *gameData_, &why)) {
    CannotSave(why);
    return;
  }
  gameData_->ClearDirty();
  if (saveFailing_) engine::Log::Info("saving works again; the game's progress is kept");
  saveFailing_ = false;
}

void GameManager::CannotSave(const std::string& why) {
  // Said once while it lasts: saves are retried every second.
  if (saveFailing_) return;
  saveFailing_ = true;
  engine::Log::Error("cannot save the game right now (" + why + "); the game plays on and saves as soon as it can");
  Toast::Show(kCannotSaveToast);
}

void GameManager::SaveIfDirty() {
  // After a save at 10.0 s, a change at 10.3 s waits for the first frame at about 11.0 s and is
  // written with everything else changed meanwhile. lastSaveTime_ starts far in the past, so the
  // first change is saved in its own frame.
  if (!gameData_ || !gameData_->IsDirty()) return;
  // (The small allowance keeps a frame clock of sums of 1/60 from missing the second by a hair.)
  if (engine::Time::realtimeSinceStartup - lastSaveTime_ < kSaveInterval - 1e-6) return;
  SaveData();
}

bool GameManager::BackKeyWentDown() const { return engine::Input::GetBackKeyDown(); }

// ---------------------------------------------------------------- balances

bool GameManager::CurrencyModifier(Currencies currency, int32_t value, std::string_view source, bool displaySync) {
  auto shown = displayCurrencies.find(currency);
  size_t index = static_cast<size_t>(ToInt(currency));
  if (shown == displayCurrencies.end() || index >= gameData_->currencies.size()) return false;
  int32_t& stored = gameData_->currencies[index];
  // Widened before taking the absolute value, because the magnitude of the smallest int32_t does
  // not fit in 32 bits.
  int64_t amount = std::llabs(static_cast<int64_t>(value));
  // A spend must be covered by both balances. With 150 stored but 100 shown while 50 fly in,
  // spending 120 is refused, so the displayed amount cannot drop below zero here.
  if (value < 0 && (stored < amount || shown->second < amount)) {
    Toast::Show(GameHelper::CreateText(kNotEnoughToast, Lower(EnumName(currency))));
    AudioManager::Instance()->PlaySound(kToastSound);
    return false;
  }
  // Summed in 64 bits so that the limit can be tested before narrowing: 2147483600 + 100 gives
  // 2147483700, above 2147483647, and is refused with both balances unchanged.
  int64_t balance = static_cast<int64_t>(stored) + value;
  if (balance > std::numeric_limits<int32_t>::max()) {
    engine::Log::Error(GameHelper::CreateText("refused to add {0} {1} from {2}: the balance would pass the 32-bit limit", value,
                                              EnumName(currency), source));
    return false;
  }
  stored = static_cast<int32_t>(balance);
  if (value != 0) gameData_->MarkDirty();
  // Without displaySync the shown amount stays behind until someone calls DisplaySync with the
  // same value.
  if (displaySync) DisplaySync(currency, value);
  Analytics::ResourceChange(value, 0, gameData_->profile.totalGame, EnumName(currency), static_cast<double>(amount),
                            static_cast<double>(stored), source);
  return true;
}

void GameManager::DisplaySync(Currencies currency, int32_t value) {
  auto shown = displayCurrencies.find(currency);
  if (shown == displayCurrencies.end()) return;
  // Touches the display only: nothing is booked or marked dirty. Listeners receive the new total,
  // not the difference.
  shown->second += value;
  onCurrencyChanged.Raise(currency, shown->second);
}

// ---------------------------------------------------------------- free coins

int32_t GameManager::FreeCoinCooldownSeconds() const {
  auto shop = GameResources::BuiltIn<ShopConfig>();
  return shop ? shop->FreeCoinCooldown() : 0;
}

bool GameManager::IsFreeCoinEnable() const {
  int64_t now = GameHelper::NowSeconds();
  // With a cooldown of 300 s and a gift taken at 1000, this is false at 1299 and true from 1300. A
  // missing shop configuration counts as no cooldown.
  return now - gameData_->freeCoinTime >= FreeCoinCooldownSeconds();
}

void GameManager::UpdateFreeCoin() {
  // The token doubles as the running flag, so repeated calls never add a second countdown.
  if (IsFreeCoinEnable() || freeCoinCooldownToken_) return;
  freeCoinCooldownToken_ = onUpdateEvent.Add([this] { FreeCoinCooldown(); });
}

int32_t GameManager::FreeCoinTimeLeft() const {
  int64_t left = static_cast<int64_t>(FreeCoinCooldownSeconds()) + gameData_->freeCoinTime - GameHelper::NowSeconds();
  return static_cast<int32_t>(std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void GameManager::FreeCoinCooldown() {
  int32_t left = FreeCoinTimeLeft();
  onFreeCoinCooldown.Raise(left);
  if (left <= 0 && freeCoinCooldownToken_) {
    onUpdateEvent.Remove(*freeCoinCooldownToken_);
    // Cleared before the event is raised, so a listener that calls UpdateFreeCoin can start a new
    // countdown.
    freeCoinCooldownToken_.reset();
    onFreeCoinChanged.Raise(true);
  }
}

void GameManager::ApplyFreeCoin() {
  // Stamped first, because UpdateFreeCoin below starts the countdown only if the gift already
  // counts as taken.
  gameData_->freeCoinTime = GameHelper::NowSeconds();
  gameData_->MarkDirty();
  auto shop = GameResources::BuiltIn<ShopConfig>();
  int32_t quantity = shop ? shop->FreeCoinValue() : 0;
  CurrencyModifier(Currencies::Coin, quantity, kFreeCoinSource, false);
  onFreeCoinChanged.Raise(false);
  UpdateFreeCoin();
  onFreeCoinReceived.Raise(quantity);
}

// ---------------------------------------------------------------- daily reward, profile, tasks

void GameManager::UpdateDailyReward() {
  GameData& d = *gameData_;
  if (!d.guide.battle || d.dailyReward.day > kDailyRewards - 1) return;
  int64_t now = GameHelper::NowSeconds();
  // Needs strictly more than 86400 seconds since lastDay. Otherwise a reward not yet received is
  // announced again on each call, without changing the state.
  if (now - d.dailyReward.lastDay > kDay) {
    d.dailyReward.UpdateNewDay(d.statistics.unixTimeToday);
    d.MarkDirty();
    onDailyRewardDue.Raise();
  } else if (!d.dailyReward.received) {
    onDailyRewardDue.Raise();
  }
}

void GameManager::ChangeAvatar(int32_t id) {
  if (id == gameData_->profile.avatar) return;
  gameData_->profile.avatar = id;
  gameData_->MarkDirty();
  onAvatarChanged.Raise(id);
}

bool GameManager::IsFullTask() const {
  auto config = GameResources::BuiltIn<GameConfig>();
  const RoomData* current = gameData_->GetCurrentRoomData();
  if (!config || !current) return false;
  // Both parts matter: with three available rooms and two in the save the answer is false, even if
  // the current room is fully decorated.
  return config->AvailableRoom() == static_cast<int32_t>(gameData_->rooms.size()) && current->IsFullDecorations();
}

// ---------------------------------------------------------------- ads

void GameManager::ShowInterstitial(const std::string& placement) {
  if (gameData_->adBlock || gameData_->profile.totalGame == 0) return;
  if (!AdMediation::Instance()->IsInterstitialReady()) {
    engine::Log::Info("no interstitial ready for " + placement);
    return;
  }
  // The callback can run after this method has returned, so it holds its own copy of placement.
  // The overlap flag goes up inside it, just before the ad, and not during the break.
  AdMediation::Instance()->AfterAdBreak(kAdBreakDelay, [placement] {
    OpenAdManager::Instance()->SetAnotherAdOverlap(true);
    Analytics::AttributionInterstitialCallShow();
    AdMediation::Instance()->ShowInterstitial(placement, [](bool, const std::string&) { ClearAdOverlap(); });
  });
}

bool GameManager::ShowRewardedVideo(const std::string& placement, std::function<void()> rewardReceived,
                                    std::function<void()> notRewarded) {
  if (!AdMediation::Instance()->IsRewardedAdReady()) return false;
  OpenAdManager::Instance()->SetAnotherAdOverlap(true);
  Analytics::AttributionRewardedCallShow();
  AdMediation::Instance()->ShowRewardedVideo(
      placement, [rewardReceived = std::move(rewardReceived), notRewarded = std::move(notRewarded)](bool success, const std::string&) {
        // One of the two callbacks runs, if given, while the overlap flag is still set; the flag
        // is cleared after it.
        if (success) {
          if (rewardReceived) rewardReceived();
          Analytics::AttributionRewardedRewarded();
        } else if (notRewarded) {
          notRewarded();
        }
        ClearAdOverlap();
      });
  return true;
}

}  // namespace pinnet

#include "flow/GameFlow.h"

#include <vector>

#include "config/RewardData.h"
#include "core/GameManager.h"
#include "core/Network.h"
#include "core/UIHome.h"
#include "dressup/UIDressUp.h"
#include "rewards/UIPopupDailyReward.h"
#include "rewards/UIRewardReceived.h"
#include "services/AdMediation.h"
#include "services/Analytics.h"
#include "services/OpenAdManager.h"
#include "services/RemoteServices.h"
#include "story/UICutscene.h"
#include "ui/GameUI.h"
#include "ui/UILoading.h"
#include "ui/UITransition.h"

namespace pinnet {

namespace {
constexpr const char* kTransitionPlacement = "transition";
}  // namespace

// ---------------------------------------------------------------- lifecycle

void GameFlow::Awake() {
  if (!AwakeSingleton()) return;
  GameManager* gm = GameManager::Instance();
  dailyRewardToken_ = gm->onDailyRewardDue.Add([this] { ShowDailyReward(); });
  freeCoinToken_ = gm->onFreeCoinReceived.Add([this](int32_t quantity) { ShowFreeCoinReward(quantity); });
  // Every change of screens behind the curtain may carry an interstitial; the manager's pacing
  // decides whether one shows.
  curtainToken_ = UITransition::onCovered.Add([] {
    if (GameManager* manager = GameManager::Existing()) manager->ShowInterstitial(kTransitionPlacement);
  });
}

void GameFlow::OnDestroy() {
  if (GameManager* gm = GameManager::Existing()) {
    if (dailyRewardToken_) gm->onDailyRewardDue.Remove(*dailyRewardToken_);
    if (freeCoinToken_) gm->onFreeCoinReceived.Remove(*freeCoinToken_);
  }
  if (curtainToken_) UITransition::onCovered.Remove(*curtainToken_);
  if (appOpenAdCloseToken_)
    if (OpenAdManager* ads = OpenAdManager::Existing()) ads->onAppOpenAdClose.Remove(*appOpenAdCloseToken_);
  dailyRewardToken_.reset();
  freeCoinToken_.reset();
  curtainToken_.reset();
  appOpenAdCloseToken_.reset();
  Singleton::OnDestroy();
}

// ---------------------------------------------------------------- start-up, top to bottom

// 1. The loading screen runs the three service tasks in this order. Once its own pictures are
//    made and it has faded in, the screens that follow it are built beneath it, out of sight,
//    so that each opens at once: the curtain first, then the first session's cutscene and home.
void GameFlow::Start() {
  UILoading* loading = GameUI::Get<UILoading>();
  loading->AddTask(RemoteServices::Instance()->Initialize());
  loading->AddTask(AdMediation::Instance()->Initialise());
  loading->AddTask(OpenAdManager::Instance()->Initialise());
  loading->Run([this] { OnGameLoaded(); });
  StartRoutine(PrepareScreens());
}

engine::Routine GameFlow::PrepareScreens() {
  co_await engine::NextFrame();
  co_await engine::Until([] {
    UILoading* loading = GameUI::Shown<UILoading>();
    return !loading || loading->Entered();
  });
  if (UITransition* transition = GameUI::Get<UITransition>(); transition && !transition->IsShown()) transition->Prepare();
  co_await engine::Until([] { return UILayer::Prepared(); });
  if (GameManager::Instance()->gameData().statistics.userStatus == 0)
    if (UICutscene* cutscene = GameUI::Get<UICutscene>(); cutscene && !cutscene->IsShown()) cutscene->Prepare();
  if (UIHome* home = GameUI::Get<UIHome>(); home && !home->IsShown()) home->Prepare();
}

// 2. The transition covers the loading screen; behind it, the first session plays the intro
//    cutscene, a later one may get an app-open ad; either way the game starts after.
void GameFlow::OnGameLoaded() {
  Analytics::OpenApp();
  auto covered = [this] {
    if (UILoading* loading = GameUI::Get<UILoading>()) loading->Hide();
    if (GameManager::Instance()->gameData().statistics.userStatus == 0) {
      if (UICutscene* cutscene = GameUI::Get<UICutscene>()) cutscene->Show([this] { StartGame(); });
      else StartGame();
      return;
    }
    OpenAdManager* ads = OpenAdManager::Instance();
    if (!ads->CanShowAppOpenAd()) {
      StartGame();
      return;
    }
    appOpenAdCloseToken_ = ads->onAppOpenAdClose.Add([this] { StartGameWhenAppOpenAdClosed(); });
    ads->ShowAppOpenAd();
  };
  if (UITransition* transition = GameUI::Get<UITransition>()) transition->Run(covered);
  else covered();
  if (RemoteServices::Instance()->RemoteConfig().offline_play_on_off) Network::Connect();
}

void GameFlow::StartGameWhenAppOpenAdClosed() {
  if (!appOpenAdCloseToken_) return;  // once only
  OpenAdManager::Instance()->onAppOpenAdClose.Remove(*appOpenAdCloseToken_);
  appOpenAdCloseToken_.reset();
  StartGame();
}

// 3. The home screen, the free-coin countdown, the daily-reward offer.
void GameFlow::StartGame() {
  if (UIHome* home = GameUI::Get<UIHome>()) home->Show();
  GameManager* gm = GameManager::Instance();
  gm->UpdateFreeCoin();
  gm->UpdateDailyReward();
}

// ---------------------------------------------------------------- pop-ups the manager calls for

void GameFlow::ShowDailyReward() {
  if (UIPopupDailyReward* popup = GameUI::Get<UIPopupDailyReward>()) popup->Show();
}

// Free coins: the reward pop-up shows them, and as it closes they fly through the collector to
// the coin counter the player sees, which climbs as they land: the dress-up screen's while it is
// up (it carries the free-coin button), else the home screen's.
void GameFlow::ShowFreeCoinReward(int32_t quantity) {
  UIDressUp* dressUp = GameUI::Shown<UIDressUp>();
  engine::Vector3 to = dressUp ? dressUp->CoinCollectPosition() : GameUI::Get<UIHome>()->CoinCollectPosition();
  if (UIRewardReceived* reward = GameUI::Get<UIRewardReceived>()) reward->Show({RewardData(Currencies::Coin, quantity, to)});
}

}  // namespace pinnet

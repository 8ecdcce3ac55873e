#include "rewards/UIPopupDailyReward.h"

#include <optional>
#include <string>
#include <utility>

#include "config/GameConfig.h"
#include "config/GameResources.h"
#include "core/UIHome.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Layout.h"
#include "rewards/UIDailyReward.h"
#include "rewards/UIRewardReceived.h"
#include "state/GameData.h"
#include "story/GuideHand.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"
#include "ui/UIButton.h"

namespace pinnet {

namespace {

GameData& Data() { return GameManager::Instance()->gameData(); }

// The rewards of a day (1 to 7), or none (logged) when the configuration lacks the day.
const std::vector<RewardData>* RewardsOfDay(int32_t day) {
  auto config = GameResources::BuiltIn<GameConfig>();
  if (const DailyRewardConfig* entry = config ? config->GetRewardByDay(day) : nullptr) return &entry->rewardDatas;
  engine::Log::Error("UIPopupDailyReward: BUILTIN/GameConfig has no entry in dailyRewards for day " + std::to_string(day) +
                     "; that day shows nothing and cannot be taken");
  return nullptr;
}

// Books the next day: its outfit items to the wardrobe, its coins to the stored balance (shown
// later, as they land on the home counter), and the day's mark, all in one save. The rewards
// as the reward pop-up shows them, or none when no day is left or the day is not configured.
std::optional<std::vector<RewardData>> BookNextDay() {
  GameManager* gm = GameManager::Instance();
  GameData& d = gm->gameData();
  int32_t day = d.dailyReward.day;
  if (day < 0 || day >= UIPopupDailyReward::kCards) return std::nullopt;
  const std::vector<RewardData>* configured = RewardsOfDay(day + 1);
  if (!configured) return std::nullopt;
  std::vector<RewardData> rewards = *configured;
  engine::Vector3 counter = GameUI::Get<UIHome>()->CoinCollectPosition();
  for (RewardData& reward : rewards) {
    if (reward.currency == Currencies::Item) {
      d.AddOutfit(reward.type, reward.id);
    } else if (reward.currency == Currencies::Coin) {
      reward.tweenPosition = counter;
      gm->CurrencyModifier(Currencies::Coin, reward.quantity, UIPopupDailyReward::kSource, false);
    }
  }
  d.dailyReward.ReceivedReward();
  d.MarkDirty();
  return rewards;
}

void ShowReceived(const std::vector<RewardData>& rewards) { GameUI::Get<UIRewardReceived>()->Show(rewards); }

}  // namespace

void UIPopupDailyReward::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(guideHand, "guideHand");
  bind(buttonClose, "buttonClose");
  dailyRewards.clear();
  for (int32_t day = 1; day <= kCards; ++day)
    if (UIDailyReward* card = bind.Find<UIDailyReward>("day" + std::to_string(day))) dailyRewards.push_back(card);
  OnClick(buttonClose, [this] { Hide(); });
}

void UIPopupDailyReward::Show() {
  // The content goes on first, so that the cards' views are awake to take their rewards.
  UILayer::Show();
  Refresh();
  TryActiveDailyRewardGuide();
}

void UIPopupDailyReward::Refresh() {
  const DailyReward& state = Data().dailyReward;
  for (size_t i = 0; i < dailyRewards.size(); ++i) {
    int32_t index = static_cast<int32_t>(i);
    const std::vector<RewardData>* rewards = RewardsOfDay(index + 1);
    UIDailyReward* card = dailyRewards[i];
    card->OnStart(rewards ? *rewards : std::vector<RewardData>{}, index < state.day, [this, index] { OnCardDayClick(index); });
    if (index == state.day && state.received) card->EnableAdOption();
    card->SetCurrent(index == state.day);
  }
}

// The hand points at the day to take (the first one, in a game that has taken none).
void UIPopupDailyReward::TryActiveDailyRewardGuide() {
  const GameData& d = Data();
  size_t day = static_cast<size_t>(d.dailyReward.day);
  if (d.guide.dailyReward || !guideHand || day >= dailyRewards.size()) return;
  engine::UpdateLayout();
  guideHand->SetTouch(dailyRewards[day]->ButtonPosition());
}

void UIPopupDailyReward::OnCardDayClick(int32_t index) {
  const DailyReward& state = Data().dailyReward;
  if (index != state.day || index >= kCards) return;
  if (!state.received) {
    ApplyReward();
    return;
  }
  if (videoPending_) return;
  // The video is watched over this pop-up; should the pop-up be gone by the time it pays, the
  // day is still booked and shown: the player has earned it.
  engine::Ref<UIPopupDailyReward> self(this);
  int32_t day = state.day;
  videoPending_ = GameManager::Instance()->ShowRewardedVideo(
      kPlacement,
      [self, day] {
        UIPopupDailyReward* popup = self.get();
        if (popup) popup->videoPending_ = false;
        if (Data().dailyReward.day != day) return;  // taken meanwhile
        if (popup) {
          popup->ApplyReward();
        } else if (auto rewards = BookNextDay()) {
          ShowReceived(*rewards);
        }
      },
      [self] {
        if (UIPopupDailyReward* popup = self.get()) popup->videoPending_ = false;
      });
}

void UIPopupDailyReward::ApplyReward() {
  int32_t taken = Data().dailyReward.day;
  std::optional<std::vector<RewardData>> rewards = BookNextDay();
  if (!rewards) return;
  if (static_cast<size_t>(taken) < dailyRewards.size()) {
    dailyRewards[static_cast<size_t>(taken)]->OnUpdate(true);
    dailyRewards[static_cast<size_t>(taken)]->SetCurrent(false);
  }
  GameData& d = Data();
  if (GuideHand* hand = guideHand.get(); hand && hand->gameObject()->activeSelf()) {
    hand->gameObject()->SetActive(false);
    d.guide.dailyReward = true;
    d.MarkDirty();
  }
  size_t next = static_cast<size_t>(d.dailyReward.day);
  if (next < dailyRewards.size()) {
    dailyRewards[next]->EnableAdOption();
    dailyRewards[next]->SetCurrent(true);
  }
  ShowReceived(*rewards);
}

void UIPopupDailyReward::Hide() {
  if (!IsActive()) return;
  if (guideHand) guideHand->gameObject()->SetActive(false);
  // The home screen's button goes once the seventh day is taken.
  if (UIHome* home = GameUI::Shown<UIHome>()) home->UpdateDailyRewardButton();
  UILayer::Hide();
}

// ---------------------------------------------------------------- scenario checks

namespace {

// daily hand CARD|none: the tutorial hand shows on that day's card (1 to 7), or is not shown.
std::string DailyCommand(const std::vector<std::string>& args) {
  if (args.size() != 2 || args[0] != "hand") return "daily takes hand CARD|none";
  UIPopupDailyReward* popup = GameUI::Shown<UIPopupDailyReward>();
  if (!popup) return "the daily-reward pop-up is not shown";
  auto& host = engine::Scenario::GetHost();
  GuideHand* hand = popup->guideHand.get();
  bool shown = hand && hand->gameObject()->activeInHierarchy() && (!host.visible || host.visible(hand->gameObject()->FindDeep("picture")));
  if (args[1] == "none") return shown ? "the tutorial hand is shown" : std::string();
  auto card = engine::Scenario::WholeNumber(args[1], 1, static_cast<int64_t>(popup->dailyRewards.size()));
  if (!card) return "daily hand takes a card from 1 to " + std::to_string(popup->dailyRewards.size()) + " or none";
  if (!shown) return "the tutorial hand is not shown";
  engine::UpdateLayout();
  engine::Rect at = engine::RectTransformUtility::ScreenRect(hand->transform());
  engine::Vector2 point{at.x + at.width / 2, at.y + at.height / 2};
  for (size_t i = 0; i < popup->dailyRewards.size(); ++i) {
    UIDailyReward* c = popup->dailyRewards[i];
    if (!c->button || !engine::RectTransformUtility::ScreenRect(c->button->transform()).Contains(point)) continue;
    if (static_cast<int64_t>(i + 1) == *card) return {};
    return "the tutorial hand is on day " + std::to_string(i + 1) + ", not " + args[1];
  }
  return "the tutorial hand is on no day card";
}

}  // namespace

void RegisterDailyRewardCommands() {
  engine::Scenario::AddCommand("daily", "daily hand CARD|none",
                               "checks that the daily-reward pop-up's tutorial hand is on that day's card, or not shown",
                               DailyCommand);
}

}  // namespace pinnet

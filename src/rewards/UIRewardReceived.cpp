/*
 * Shows a set of rewards as cards that pop in one after another, then hides and sends the currency
 * cards that have a target flying to their counters through UICollector. Show starts the Display
 * routine, which ends in Hide; both Show on a visible pop-up and Hide go through LaunchFlights, so
 * an earlier set still gets its flight. The rest is the scenario command "reward", which books
 * rewards, drives the same layers and checks the pieces still to land and the texts a watched node
 * has shown.
 */
#include "rewards/UIRewardReceived.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "config/Enums.h"
#include "core/GameManager.h"
#include "core/UIHome.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/anim/Easing.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Layout.h"
#include "rewards/UICollector.h"
#include "rewards/UIRewardItem.h"
#include "rewards/UIRewardUnboxing.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"
#include "util/AudioManager.h"
#include "util/GameExtensions.h"
#include "util/GameHelper.h"

namespace pinnet {

namespace {

constexpr float kPopTime = 0.3f;  // seconds of a card's pop

// A card grows from nothing to its size, overshooting a little.
engine::Routine PopIn(engine::Ref<engine::GameObject> card) {
  for (float t = 0; t < kPopTime; t += engine::Time::deltaTime) {
    // Looked up again each frame, because the card may be destroyed while the routine waits.
    engine::GameObject* g = card.get();
    if (!g) co_return;
    float s = engine::EaseValue(engine::Ease::OutBack, t / kPopTime);
    g->transform().localScale = {s, s, 1};
    co_await engine::NextFrame();
  }
  // The loop stops short of or past the full time, never exactly on it, so the final size is set
  // here.
  if (engine::GameObject* g = card.get()) g->transform().localScale = {1, 1, 1};
}

}  // namespace

void UIRewardReceived::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  if (UIRewardItem* first = bind.Find<UIRewardItem>("rewardItem")) {
    rewardItems = {first};
    itemParent_ = first->gameObject()->parent();
    // LaunchFlights takes active views only, so the switched-off template sends nothing.
    first->gameObject()->SetActive(false);
  }
}

void UIRewardReceived::Show(const std::vector<RewardData>& rewardDatas) {
  // A set that is still on screen sends its pieces off before the new cards take its place.
  if (IsActive()) LaunchFlights();
  // Left running, the old routine would reach its own Hide and cut the new set short.
  if (display_.id) StopRoutine(display_);
  display_ = StartRoutine(Display(rewardDatas));
  AudioManager::Instance()->PlaySound(kSound);
}

// The rewards are taken by value, because the caller's vector may be gone when the routine resumes
// after a wait. Cards start kItemInterval apart whether or not the previous pop has finished, and
// kShowTime runs from the end of the last interval.
engine::Routine UIRewardReceived::Display(std::vector<RewardData> rewardDatas) {
  GameExtensions::DeactivateObjectInList(rewardItems);
  UILayer::Show();
  // Every card is laid out at once, hidden at size 0, so the row stands still while they pop in.
  std::vector<engine::Ref<engine::GameObject>> cards;
  for (const RewardData& reward : rewardDatas) {
    UIRewardItem* view = rewardItems.empty() ? nullptr : GameExtensions::CloneObjectInList(rewardItems, rewardItems[0], itemParent_.get());
    if (!view) break;
    view->OnUpdate(reward);
    GameExtensions::Reset(view->transform(), engine::Space::Self);
    view->transform().localScale = {0, 0, 1};
    view->transform().SetAsLastSibling();
    cards.emplace_back(view->gameObject());
  }
  for (const engine::Ref<engine::GameObject>& card : cards) {
    StartRoutine(PopIn(card));
    co_await GameHelper::GetWaitForSeconds(kItemInterval);
  }
  co_await GameHelper::GetWaitForSeconds(kShowTime);
  // This has to be the last step, as Hide stops this very routine through display_.
  Hide();
}

void UIRewardReceived::LaunchFlights() {
  UICollector* collector = nullptr;
  for (UIRewardItem* view : rewardItems) {
    if (!view->gameObject()->activeSelf()) continue;
    const RewardData& reward = view->Reward();
    // Cards without a target send nothing, and neither do AdBlock and outfit items, even with one.
    if (!reward.tweenPosition || reward.currency == Currencies::AdBlock || reward.currency == Currencies::Item) continue;
    // Fetched at the first card that flies, so a set of outfit items alone never asks for the
    // collector.
    if (!collector) collector = GameUI::Get<UICollector>();
    if (!collector) return;
    engine::Vector3 from = view->itemIcon ? view->itemIcon->transform().position() : view->transform().position();
    // Stars fly as a single piece whatever the quantity. Other currencies ask for kCoinPieces,
    // which UICollector::Shares lowers for small amounts: a reward of 3 sends at most 3 pieces.
    int32_t pieces = reward.currency == Currencies::Star ? 1 : kCoinPieces;
    collector->Tween(reward.currency, pieces, reward.quantity, from, *reward.tweenPosition);
  }
  // Switching the cards off marks them as sent, so a later call can't launch them a second time.
  GameExtensions::DeactivateObjectInList(rewardItems);
}

void UIRewardReceived::Hide() {
  if (display_.id) StopRoutine(display_);
  display_ = {};
  // Launched before the layer hides, while the cards still stand where the pieces are to start.
  LaunchFlights();
  UILayer::Hide();
}

// ---------------------------------------------------------------- scenario checks

namespace {

using Args = std::vector<std::string>;

// The texts a node has shown, one entry per change, recorded after every frame's updates.
class TextHistory : public engine::Component {
 public:
  std::vector<std::string> shown;
  void LateUpdate() override {
    auto& host = engine::Scenario::GetHost();
    std::optional<std::string> now = host.text ? host.text(gameObject()) : std::nullopt;
    // Only the last entry is compared, so a text that comes back is recorded again: 5, 6, 5 gives
    // three entries, and a counter that jumps back can be noticed.
    if (now && (shown.empty() || shown.back() != *now)) shown.push_back(*now);
  }
};

// The one slot shared by the watch command, which fills it, and climbed, which reads it.
engine::Ref<TextHistory>& Watched() {
  static engine::Ref<TextHistory> watched;
  return watched;
}

std::optional<int32_t> Whole(const std::string& text) {
  // The limits are passed in, so a number outside 32 bits gives none and the cast below can't cut
  // a value.
  auto v = engine::Scenario::WholeNumber(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  return v ? std::optional<int32_t>(static_cast<int32_t>(*v)) : std::nullopt;
}

// Where a currency's pieces fly on the home screen.
std::optional<engine::Vector3> CounterOf(Currencies currency) {
  UIHome* home = GameUI::Get<UIHome>();
  if (!home) return std::nullopt;
  if (currency == Currencies::Coin) return home->CoinCollectPosition();
  if (currency == Currencies::Star) return home->StarCollectPosition();
  return std::nullopt;
}

// give NAME VALUE ... (Item TYPE ID for an outfit item): books every reward as a granting
// screen does, then shows them; coins and stars fly to the home counters.
std::string Give(const Args& args) {
  GameManager* gm = GameManager::Existing();
  if (!gm) return "there is no game manager";
  std::vector<RewardData> rewards;
  // An Item takes three words and a currency two: "give Coin 50 Item Top 12" reads Coin at 1 and
  // Item at 3, and ends at 6. Booking happens word by word, so rewards before a faulty word stay
  // booked although no pop-up appears.
  for (size_t i = 1; i < args.size();) {
    auto currency = EnumParse<Currencies>(args[i]);
    if (!currency) return "no currency named " + args[i];
    if (*currency == Currencies::Item) {
      if (i + 2 >= args.size()) return "an Item reward needs an outfit type and an id";
      auto type = EnumParse<Outfits>(args[i + 1]);
      std::optional<int32_t> id = Whole(args[i + 2]);
      if (!type || !id) return "not an outfit type and id: " + args[i + 1] + " " + args[i + 2];
      gm->gameData().AddOutfit(*type, *id);
      gm->gameData().MarkDirty();
      rewards.emplace_back(Currencies::Item, *id, ToInt(*type));
      i += 3;
      continue;
    }
    if (i + 1 >= args.size()) return args[i] + " needs an amount";
    std::optional<int32_t> value = Whole(args[i + 1]);
    if (!value) return "not a whole number within the 32-bit range: " + args[i + 1];
    // Booked here because the flying pieces move only the displayed balance, not the stored one.
    if (!gm->CurrencyModifier(*currency, *value, "scenario", false)) return "the change of " + args[i + 1] + " " + args[i] + " was refused";
    std::optional<engine::Vector3> to = CounterOf(*currency);
    // Only currencies with a home counter get a target; the others are shown as cards but don't
    // fly.
    rewards.push_back(to ? RewardData(*currency, *value, *to) : RewardData(*currency, *value));
    i += 2;
  }
  UIRewardReceived* popup = GameUI::Get<UIRewardReceived>();
  if (!popup) return "there is no reward pop-up";
  popup->Show(rewards);
  return {};
}

// tween NAME PIECES TOTAL: books TOTAL, then flies it from the middle of the screen to the home
// counter, as the result screen does.
std::string TweenCommand(const Args& args) {
  // The words and the counter are checked before anything is booked, so a mistyped command leaves
  // the balance alone.
  if (args.size() != 4) return "reward tween needs a currency, a number of pieces and a total";
  auto currency = EnumParse<Currencies>(args[1]);
  std::optional<int32_t> pieces = Whole(args[2]), total = Whole(args[3]);
  if (!currency || !pieces || *pieces < 1 || !total) return "reward tween needs a currency, at least one piece and a total";
  std::optional<engine::Vector3> to = CounterOf(*currency);
  if (!to) return "no home counter for " + args[1];
  GameManager* gm = GameManager::Existing();
  if (!gm) return "there is no game manager";
  if (!gm->CurrencyModifier(*currency, *total, "scenario", false)) return "the change of " + args[3] + " " + args[1] + " was refused";
  UICollector* collector = GameUI::Get<UICollector>();
  engine::Canvas* canvas = GameUI::Canvas();
  engine::Vector3 from = canvas ? canvas->transform().position() : engine::Vector3{};
  // The log line waits for the layer to hide, so pieces of overlapping bursts delay it, and a
  // later Tween replaces it.
  collector->Tween(*currency, *pieces, *total, from, *to, [] { engine::Log::Info("reward: the pieces have landed"); });
  return {};
}

// Picks the action by the first word. An empty result means success; anything else is the reason
// for the failure.
std::string RewardCommand(const Args& args) {
  if (args.empty()) return "reward needs give, free-coin, tween, unboxing, pieces, watch or climbed";
  const std::string& what = args[0];
  if (what == "give") return Give(args);
  if (what == "tween") return TweenCommand(args);
  if (what == "free-coin") {
    GameManager* gm = GameManager::Existing();
    if (!gm) return "there is no game manager";
    gm->ApplyFreeCoin();
    return {};
  }
  if (what == "unboxing") {
    UIRewardUnboxing* unboxing = GameUI::Get<UIRewardUnboxing>();
    if (!unboxing) return "there is no unboxing layer";
    unboxing->Show();
    return {};
  }
  if (what == "pieces") {
    std::optional<int32_t> n = args.size() == 2 ? Whole(args[1]) : std::nullopt;
    if (!n) return "reward pieces needs one whole number";
    UICollector* collector = GameUI::Get<UICollector>();
    // Pieces not yet launched are included, since Tween counts a whole burst at its start.
    if (collector->totalCollectItem != *n) return std::to_string(collector->totalCollectItem) + " pieces to land, not " + args[1];
    return {};
  }
  if (what == "watch") {
    if (args.size() != 2) return "reward watch needs a node path";
    engine::GameObject* node = engine::Scenario::FindPath(args[1]);
    if (!node) return "no node " + args[1];
    // One history is kept at a time, so watching again starts a new record, even on the same node.
    if (TextHistory* old = Watched().get()) engine::Destroy(old);
    TextHistory* history = node->AddComponent<TextHistory>();
    // Called by hand so that the text showing now becomes the first entry, which climbed compares
    // with FROM; waiting for the frame's end could miss it.
    history->LateUpdate();
    Watched() = history;
    return {};
  }
  if (what == "climbed") {
    std::optional<int32_t> from = args.size() == 4 ? Whole(args[1]) : std::nullopt;
    std::optional<int32_t> to = args.size() == 4 ? Whole(args[2]) : std::nullopt;
    std::optional<int32_t> steps = args.size() == 4 ? Whole(args[3]) : std::nullopt;
    if (!from || !to || !steps) return "reward climbed needs the first and last number and the number of steps";
    TextHistory* history = Watched().get();
    if (!history) return "no node is watched (reward watch PATH)";
    // Joined before the checks, because the messages below quote the whole sequence.
    std::string seen;
    for (const std::string& s : history->shown) seen += (seen.empty() ? "" : " ") + s;
    std::vector<int32_t> numbers;
    for (const std::string& s : history->shown) {
      std::optional<int32_t> n = Whole(s);
      if (!n) return "the watched node showed \"" + s + "\", not a number (" + seen + ")";
      numbers.push_back(*n);
    }
    // Pieces landing in the same frame show as one step, so the steps are a least number.
    bool ok = numbers.size() >= static_cast<size_t>(*steps) + 1 && numbers.front() == *from && numbers.back() == *to;
    // Each entry must move strictly towards TO: for 0 to 10 in 3 steps, 0 4 7 10 passes and 0 7 4
    // 10 fails. With FROM equal to TO only a single entry can pass.
    for (size_t i = 1; ok && i < numbers.size(); ++i) ok = (*to >= *from) ? numbers[i] > numbers[i - 1] : numbers[i] < numbers[i - 1];
    if (!ok) return "the watched node showed " + seen + ", not " + args[1] + " to " + args[2] + " in " + args[3] + " steps or more";
    return {};
  }
  return "reward knows no " + what;
}

}  // namespace

// The screen list calls this as it registers UIRewardReceived, so the command arrives together
// with its pop-up.
void RegisterRewardCommands() {
  engine::Scenario::AddCommand(
      "reward", "reward give NAME VALUE ...|free-coin|tween NAME PIECES TOTAL|unboxing|pieces N|watch PATH|climbed FROM TO N",
      "books and presents rewards, or checks the pieces in flight and how a watched counter climbed", RewardCommand);
}

}  // namespace pinnet

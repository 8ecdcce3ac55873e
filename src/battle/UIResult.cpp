/*
 * Shows what a battle paid and takes the player on to the next screen. Show() sets and books the
 * reward at once, then lets a pointer swing over multiplier zones while the offer is open.
 * Declining or finishing a video leads to ApplyReward(), which after a short delay lets
 * FlyRewards() send the pieces to the counters and bring up the navigation buttons. The flags
 * answered_, waitingForVideo_, flown_ and leaving_ let each step happen once per result. Balances
 * are booked before they are displayed, so Hide() has to settle a flight that never started.
 */
#include "battle/UIResult.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "battle/Battle.h"
#include "battle/UIBattle.h"
#include "battle/UIMatch.h"
#include "battle/UIVersus.h"
#include "core/GameManager.h"
#include "core/UIHome.h"
#include "dressup/Pinnet.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Widgets.h"
#include "rewards/BalanceText.h"
#include "rewards/UICollector.h"
#include "state/GameData.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"
#include "ui/UIButton.h"
#include "ui/UITextNumber.h"
#include "ui/UITransition.h"
#include "util/AudioManager.h"
#include "util/GameExtensions.h"

namespace pinnet {

namespace {

constexpr float kDollHeight = 1400;      // the doll's own canvas
constexpr float kReferenceHeight = 1280;  // the screen the template is laid out for

GameData& Data() { return GameManager::Instance()->gameData(); }

void Play(const char* sound) { AudioManager::Instance()->PlaySound(sound); }

// Thousandths of the bar, rounded half to even as the zone table is.
int32_t Thousandths(float fraction) { return static_cast<int32_t>(std::nearbyint(fraction * 1000.0f)); }

// Multiplied in 64 bits and capped: 1,000,000,000 coins times 5 would overflow 32 bits and gives
// 2,147,483,647 instead.
int32_t Times(int32_t coins, int32_t multiple) {
  return static_cast<int32_t>(std::min<int64_t>(int64_t{coins} * multiple, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// ---------------------------------------------------------------- the zones

const std::vector<UIResult::Zone>& UIResult::MultipleRange() {
  // Each range is a start and a width, not a start and an end. In thousandths the zones begin at
  // 0, 80, 245, 410, 590, 755 and 920 and the last ends at 1000; changing a width means moving the
  // starts after it, or a gap or overlap appears.
  static const std::vector<Zone> zones = {
      {{0.0f, 0.08f}, 2},   {{0.08f, 0.165f}, 3}, {{0.245f, 0.165f}, 4}, {{0.41f, 0.18f}, 5},
      {{0.59f, 0.165f}, 4}, {{0.755f, 0.165f}, 3}, {{0.92f, 0.08f}, 2},
  };
  return zones;
}

int32_t UIResult::MultipleAt(float barValue) {
  // Compared as whole thousandths so that float rounding cannot open gaps at the borders. A start
  // belongs to its zone and an end does not: 0.41 becomes 410, which is past the x4 zone (245 +
  // 165) and pays x5.
  int32_t s = Thousandths(barValue);
  for (const Zone& zone : MultipleRange()) {
    int32_t start = Thousandths(zone.range.x), count = Thousandths(zone.range.y);
    if (start <= s && s < start + count) return zone.multiple;
  }
  // Reached by values outside the zones, including the very end of the bar: 1.0 becomes 1000, and
  // the last zone stops at 999.
  return 1;
}

int32_t UIResult::GetRewardMultiple() const {
  // Without a slider the middle of the bar counts, which is 500 and so x5.
  return MultipleAt(pingPongSlider ? pingPongSlider->normalizedValue() : 0.5f);
}

// ---------------------------------------------------------------- creation

void UIResult::Deserialize(engine::PropertyReader& props) {
  UILayer::Deserialize(props);
  props.Read("pingPongSpeed", pingPongSpeed);
  engine::ReadCurve(props, "pingPongCurve", pingPongCurve);
  props.Read("dollTop", dollTop);
  props.Read("dollBottom", dollBottom);
  props.Read("dollScaleMin", dollScaleMin);
  props.Read("dollScaleMax", dollScaleMax);
  // std::clamp in PlaceDoll() requires the lower bound not to exceed the upper one, so swapped
  // template values are put in order.
  if (dollScaleMin > dollScaleMax) std::swap(dollScaleMin, dollScaleMax);
}

void UIResult::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(groupReward, "groupReward");
  bind(groupRewardButton, "groupRewardButton");
  bind(reactionWin, "reactionWin");
  bind(reactionLose, "reactionLose");
  bind(rewardStar, "rewardStar");
  bind(rewardCoin, "rewardCoin");
  bind(dollRoot, "dollRoot");
  bind(pinnet, "pinnet");
  bind(textBonusCoin, "textBonusCoin");
  bind(textBonusMultiple, "textBonusMultiple");
  bind(captureBackground, "captureBackground");
  bind(textRewardStar, "textRewardStar");
  bind(textRewardCoin, "textRewardCoin");
  bind(buttonNoThanks, "buttonNoThanks");
  bind(buttonGetBonus, "buttonGetBonus");
  bind(pingPongSlider, "pingPongSlider");
  bind(groupNavigation, "groupNavigation");
  bind(textCoin, "textCoin");
  bind(textStar, "textStar");
  bind(iconStarPoint, "iconStarPoint");
  bind(iconCoinPoint, "iconCoinPoint");
  bind(groupNavigationButton, "groupNavigationButton");
  bind(buttonHome, "buttonHome");
  bind(buttonReplay, "buttonReplay");
  bind(buttonContinue, "buttonContinue");
  OnClick(buttonNoThanks, [this] { ButtonNoThankClick(); });
  OnClick(buttonGetBonus, [this] { ButtonGetBonusClick(); });
  OnClick(buttonHome, [this] { ButtonHomeClick(); });
  OnClick(buttonReplay, [this] { ButtonReplayClick(); });
  OnClick(buttonContinue, [this] { ButtonContinueClick(); });
  if (Pinnet* doll = pinnet.get()) doll->Initialise();
}

void UIResult::OnDestroy() {
  // The listener captures this object and must not outlive it. Existing() is used because the game
  // manager may already be gone at shutdown and should not be called up again just to unsubscribe.
  if (currencyToken_)
    if (GameManager* gm = GameManager::Existing()) gm->onCurrencyChanged.Remove(*currencyToken_);
  currencyToken_.reset();
  UILayer::OnDestroy();
}

// ---------------------------------------------------------------- show and hide

void UIResult::Show(bool result, int32_t score) {
  // All state of the previous result is cleared: a leftover answered_ would refuse the new answer,
  // and a leftover leaving_ would block every way out.
  playerScore = score;
  answered_ = false;
  waitingForVideo_ = false;
  flown_ = false;
  leaving_ = false;
  // Must precede ApplyRewards(), which books what this call sets, and every RewardCoin() or
  // RewardStar() read below.
  Battle::GetRewards(result);
  // Booked as the result opens, so a player whose game dies on this screen keeps the win; a
  // bonus video later books only the extra coins.
  Battle::ApplyRewards(score);

  auto setActive = [](const engine::Ref<engine::GameObject>& g, bool on) {
    if (g) g->SetActive(on);
  };
  setActive(groupReward, true);
  setActive(groupRewardButton, true);
  setActive(rewardStar, result);
  setActive(reactionWin, result);
  setActive(reactionLose, !result);
  setActive(groupNavigation, false);
  // A rematch is offered only after a loss. Going on to a new battle needs a win and the
  // applyDesign guide flag.
  if (buttonReplay) buttonReplay->gameObject()->SetActive(!result);
  if (buttonContinue) buttonContinue->gameObject()->SetActive(result && Data().guide.applyDesign);

  // The pointer starts in the middle, and the offer says at once what it pays there.
  if (pingPongSlider) pingPongSlider->SetNormalizedValue(0.5f);
  // Called directly rather than through SetBar(), which rewrites the offer only when the
  // multiplier changes. The last result may have ended on the same multiplier with different
  // coins, and its amount would stay on screen.
  ShowMultiple(GetRewardMultiple());
  if (textRewardStar) textRewardStar->UpdateDirectNumber(Battle::RewardStar());
  if (textRewardCoin) textRewardCoin->UpdateDirectNumber(Battle::RewardCoin());

  if (Pinnet* doll = pinnet.get()) {
    doll->Initialise();
    // The doll may still wear the look of an earlier battle.
    doll->Clear();
    for (const ItemRef& item : Battle::PlayerMakeups())
      if (item) doll->Equip(static_cast<MakeUps>(item->ItemType()), item);
    for (const ItemRef& item : Battle::PlayerOutfits())
      if (item) doll->Equip(static_cast<Outfits>(item->ItemType()), item);
  }
  if (captureBackground) captureBackground->SetSprite(UIMatch::Picture("Themes", "Background_{0}", Battle::Theme()));

  // The totals as shown now: pieces of an earlier reward may still be on their way.
  GameManager* gm = GameManager::Instance();
  OnCurrencyChanged(Currencies::Coin, gm->displayCurrencies[Currencies::Coin]);
  OnCurrencyChanged(Currencies::Star, gm->displayCurrencies[Currencies::Star]);
  // A second Show() without a Hide() keeps the existing listener; adding another would lose the
  // token needed to remove the first.
  if (!currencyToken_)
    currencyToken_ = gm->onCurrencyChanged.Add([this](Currencies c, int32_t v) { OnCurrencyChanged(c, v); });

  Play(result ? kWinSound : kLoseSound);
  AudioManager::Instance()->StopMusic();

  UILayer::Show();
  PlaceDoll();
  // Two swings running at once would both drive the bar, so one left from an earlier Show() is
  // stopped.
  if (pingPongRoutine_.id) StopRoutine(pingPongRoutine_);
  pingPongRoutine_ = StartRoutine(PingPong());
}

void UIResult::Hide() {
  // The listener goes before the display is synced below, so the counters of this closing screen
  // no longer react.
  if (currencyToken_)
    if (GameManager* gm = GameManager::Existing()) gm->onCurrencyChanged.Remove(*currencyToken_);
  currencyToken_.reset();
  StopAllRoutines();
  pingPongRoutine_ = {};
  // Booked but not flown yet: the counters elsewhere catch up at once.
  if (answered_ && !flown_) {
    flown_ = true;
    if (GameManager* gm = GameManager::Existing()) {
      gm->DisplaySync(Currencies::Star, Battle::RewardStar());
      gm->DisplaySync(Currencies::Coin, Battle::RewardCoin());
    }
  }
  UILayer::Hide();
}

void UIResult::PlaceDoll() {
  engine::GameObject* root = dollRoot.get();
  if (!root) return;
  float height = transform().rect().height;
  // A taller screen shows more of her above the panel: her feet rise by half the extra height.
  float bottom = dollBottom + std::max(0.0f, height - kReferenceHeight) / 2;
  // With dollTop 100 and dollBottom 380, for example, a 1280 high screen leaves 800 and a scale of
  // about 0.57. At 1480 the bottom moves up to 480, 900 remain and the scale becomes about 0.64,
  // within the template's limits.
  float room = height - dollTop - bottom;
  float scale = std::clamp(room / kDollHeight, dollScaleMin, dollScaleMax);
  engine::RectTransform& r = root->transform();
  // If the upper limit stops her from filling the room, the rest is split evenly: 900 of room at
  // scale 0.6 leaves 60, so she stands 30 higher. If the lower limit makes her taller than the
  // room, she stays on the bottom line and reaches past the top.
  r.anchoredPosition = {r.anchoredPosition.x, bottom + std::max(0.0f, room - kDollHeight * scale) / 2};
  r.localScale = {scale, scale, 1};
}

void UIResult::OnCurrencyChanged(Currencies currency, int32_t value) {
  if (currency == Currencies::Coin && textCoin) textCoin->SetText(BalanceText(value));
  if (currency == Currencies::Star && textStar) textStar->SetText(BalanceText(value));
}

// ---------------------------------------------------------------- the pointer

void UIResult::ShowMultiple(int32_t multiple) {
  rewardMultiple = multiple;
  // The amount offered is the whole payout, not the extra: 50 coins at x4 show 200.
  if (textBonusCoin) textBonusCoin->SetText(std::to_string(Times(Battle::RewardCoin(), multiple)));
  if (textBonusMultiple) textBonusMultiple->SetText("\u00d7" + std::to_string(multiple));
}

void UIResult::SetBar(float value) {
  if (pingPongSlider) pingPongSlider->SetNormalizedValue(value);
  // Read back through the slider, so the offer follows the bar as it is shown. The texts are
  // rewritten only when the pointer enters a zone with another multiplier.
  int32_t m = GetRewardMultiple();
  if (m != rewardMultiple) ShowMultiple(m);
}

void UIResult::HoldPointerAt(float value) {
  // The swing has to stop first, or its next frame would move the bar away again. It starts again
  // only with the next Show().
  if (pingPongRoutine_.id) StopRoutine(pingPongRoutine_);
  pingPongRoutine_ = {};
  SetBar(value);
}

bool UIResult::PointerSwinging() const {
  // Can already be true during the start delay, when the routine is running but the bar has not
  // moved yet.
  return OfferOpen() && IsActive() && engine::Routines::IsRunning(pingPongRoutine_);
}

engine::Routine UIResult::PingPong() {
  co_await engine::Seconds(kSwingDelay);
  // Starts from the bar's present value, so the first step continues from the middle.
  swing_ = pingPongSlider ? pingPongSlider->normalizedValue() : 0.5f;
  while (IsActive()) {
    // Held still while the bonus video is out; it swings on from there if the video pays nothing.
    if (!waitingForVideo_) {
      swing_ += engine::Time::deltaTime * pingPongSpeed;
      // Folds the growing swing_ into a there-and-back movement with period 2: 0.4 gives 0.4, 1.3
      // gives 0.7 on the way back, and 2.4 gives 0.4 again. One pass across the bar takes 1 /
      // pingPongSpeed seconds, and the curve then shapes it.
      float w = std::clamp(swing_ - 2 * std::floor(swing_ / 2), 0.0f, 2.0f);
      SetBar(pingPongCurve.Evaluate(1 - std::abs(w - 1)));
    }
    // Outside the condition on purpose: the loop must yield a frame while a video is out too, or
    // it would spin without end.
    co_await engine::NextFrame();
  }
}

// ---------------------------------------------------------------- the offer

void UIResult::ButtonNoThankClick() {
  if (OfferOpen()) ApplyReward(false);
}

void UIResult::ButtonGetBonusClick() {
  if (!OfferOpen()) return;
  // What the player saw at the tap is what the video pays.
  frozenMultiple_ = rewardMultiple;
  // Set before the video is requested, because OnBonusVideo() ignores any answer that arrives
  // while the flag is down, even one given during the call itself.
  waitingForVideo_ = true;
  // The callbacks may come after this screen is destroyed, so they hold a Ref and do nothing once
  // it is empty.
  engine::Ref<UIResult> self = this;
  bool showing = GameManager::Instance()->ShowRewardedVideo(
      kAdPlacement, [self] { if (UIResult* r = self.get()) r->OnBonusVideo(true); },
      [self] { if (UIResult* r = self.get()) r->OnBonusVideo(false); });
  // No video ready: nothing happens, the pointer never stopped.
  if (!showing) waitingForVideo_ = false;
}

void UIResult::OnBonusVideo(bool watched) {
  // The first answer uses up the flag, and a second one for the same video is dropped.
  if (!waitingForVideo_) return;
  waitingForVideo_ = false;
  // An unfinished video leaves the offer open and the pointer swinging on. If the screen was
  // hidden meanwhile, the result stays as booked, without a bonus.
  if (watched && IsActive()) ApplyReward(true);
}

void UIResult::ApplyReward(bool ads) {
  // The plain reward was booked in Show(), so only the video path books anything here. This guard
  // keeps ApplyBonus() from multiplying coins that are already multiplied.
  if (answered_) {
    engine::Log::Error("UIResult: the result was answered twice; it stays booked once");
    return;
  }
  answered_ = true;
  if (groupRewardButton) groupRewardButton->SetActive(false);
  if (pingPongRoutine_.id) StopRoutine(pingPongRoutine_);
  pingPongRoutine_ = {};
  if (ads) {
    // Must come before RewardCoin() is read for the count: it turns 50 coins at x4 into 200, and
    // the counter then climbs from 50 to 200.
    Battle::ApplyBonus(frozenMultiple_);
    engine::Ref<UIResult> self = this;
    if (UITextNumber* coins = textRewardCoin.get()) {
      coins->UpdateNumber(Battle::RewardCoin(), [self] {
        if (UIResult* r = self.get()) r->OnEnded();
      });
    } else {
      // Without a counter nothing would report the end of the count, so the next step is taken
      // directly.
      OnEnded();
    }
    Play(kCountSound);
  } else {
    OnEnded();
  }
}

void UIResult::OnEnded() {
  GameExtensions::Schedule(this, kFlightDelay, [this] { FlyRewards(); });
}

void UIResult::FlyRewards() {
  // The screen may have been hidden during the delay; Hide() has then already brought the
  // displayed totals up to date.
  if (flown_ || !IsActive()) return;
  flown_ = true;
  auto at = [](const engine::Ref<engine::GameObject>& g) { return g ? g->transform().position() : engine::Vector3{}; };
  // The starting points are taken while the reward group is still switched on. A missing node
  // gives the zero position.
  engine::Vector3 starFrom = at(rewardStar), coinFrom = at(rewardCoin);
  if (groupReward) groupReward->SetActive(false);
  if (groupNavigation) groupNavigation->SetActive(true);
  // The buttons stay away until the coins have landed, so the player does not leave in the middle
  // of the flight.
  if (groupNavigationButton) groupNavigationButton->SetActive(false);
  UICollector* collector = GameUI::Get<UICollector>();
  if (!collector) {
    engine::Log::Error("UIResult: there is no collector; the totals catch up at once");
    GameManager::Instance()->DisplaySync(Currencies::Star, Battle::RewardStar());
    GameManager::Instance()->DisplaySync(Currencies::Coin, Battle::RewardCoin());
    if (groupNavigationButton) groupNavigationButton->SetActive(true);
    return;
  }
  // A result without stars skips this flight. The coin flight below always starts, because its end
  // callback is what brings the navigation buttons back.
  if (Battle::RewardStar() > 0)
    collector->Tween(Currencies::Star, kStarPieces, Battle::RewardStar(), starFrom, at(iconStarPoint));
  engine::Ref<engine::GameObject> buttons = groupNavigationButton;
  collector->Tween(Currencies::Coin, kCoinPieces, Battle::RewardCoin(), coinFrom, at(iconCoinPoint), [buttons] {
    if (engine::GameObject* g = buttons.get()) g->SetActive(true);
  });
}

// ---------------------------------------------------------------- navigation

void UIResult::Leave(std::function<void()> change) {
  // The first way out wins: further taps are ignored until the next Show(), so two screen changes
  // cannot be queued.
  if (leaving_) return;
  leaving_ = true;
  GameUI::Get<UITransition>()->Run(std::move(change));
}

void UIResult::HideBattleScreen() {
  // The runway stays shown beneath the result until the player leaves it (a result opened
  // without a show has none).
  if (UIBattle* battle = GameUI::Shown<UIBattle>()) battle->Hide();
}

void UIResult::ButtonHomeClick() {
  Leave([this] {
    Hide();
    HideBattleScreen();
    GameUI::Get<UIHome>()->Show();
  });
}

void UIResult::ButtonReplayClick() {
  // Checked here as well as in Leave(), because Replay() runs before it and a second tap would
  // draw another theme.
  if (leaving_) return;
  Battle::Replay();
  TransitionToMatchScreen(true);
}

// No battle call is needed here: the match screen draws the new opponent itself when it is not
// shown for a replay.
void UIResult::ButtonContinueClick() { TransitionToMatchScreen(false); }

void UIResult::TransitionToMatchScreen(bool replay) {
  Leave([this, replay] {
    Hide();
    HideBattleScreen();
    GameUI::Get<UIMatch>()->Show(replay);
    // Show() stopped the music, so it has to be started again for the match screen.
    AudioManager::Instance()->PlayMusic(kMusic, true);
  });
}

// ---------------------------------------------------------------- scenario checks

namespace {

constexpr int kDraws = 200;  // opponents' looks drawn at most for the result asked for

UIResult* Result() { return engine::World::FindObjectOfType<UIResult>(true); }

// open win|lose: a battle as the match and dress-up screens make it (a new opponent, the
// player's best owned look), judged as the runway does; the opponent's look is drawn again
// until the result is the one asked for.
std::string Open(const std::vector<std::string>& args) {
  if (args.size() != 2 || (args[1] != "win" && args[1] != "lose")) return "result open needs win or lose";
  if (!GameManager::Existing()) return "there is no game manager";
  bool win = args[1] == "win";
  Battle::FindOpponent();
  std::optional<Judgement> judged;
  // Each round submits again, which dresses the bot anew, and judges that look once. The loop
  // stops at the first fitting result, so the looks still held by Battle are the ones the result
  // screen will show.
  for (int draw = 0; draw < kDraws && !judged; ++draw) {
    SubmitBestOwnedLook();
    Judgement j = Battle::Judge();
    if (j.PlayerWins() == win) judged = j;
  }
  // While the battle guide flag is unset no draw can end in a loss, so the message names that as
  // the reason.
  if (!judged)
    return "no opponent's look in " + std::to_string(kDraws) + " draws made the player " + (win ? "win" : "lose") +
           (Data().guide.battle ? "" : " (the first battle is always won)");
  if (UIHome* home = GameUI::Get<UIHome>(); home && home->IsActive()) home->Hide();
  engine::Log::Info("result: theme " + std::to_string(Battle::Theme()) + ", player " + std::to_string(judged->playerScore) +
                    ", opponent " + std::to_string(judged->botScore));
  // This is the real screen with its real booking: the command changes balances and the count of
  // battles played.
  GameUI::Get<UIResult>()->Show(win, judged->playerScore);
  return {};
}

std::string ResultCommand(const std::vector<std::string>& args) {
  if (args.empty()) return "result needs open, multiple, expect-multiple or swinging";
  const std::string& what = args[0];
  // Handled before the check below, as it is the one subcommand that does not need the result to
  // be on screen.
  if (what == "open") return Open(args);
  UIResult* result = Result();
  if (!result || !result->IsActive()) return "the result screen is not shown";
  if (what == "multiple") {
    std::optional<double> v = args.size() == 2 ? engine::Scenario::Number(args[1]) : std::nullopt;
    if (!v || *v < 0 || *v > 1) return "result multiple needs a bar value from 0 to 1";
    // The pointer then stays put, so a following expect-multiple reads a steady value.
    result->HoldPointerAt(static_cast<float>(*v));
    return {};
  }
  if (what == "expect-multiple") {
    // 1 is allowed because the very end of the bar lies outside the zones and pays x1.
    std::optional<int64_t> n = args.size() == 2 ? engine::Scenario::WholeNumber(args[1], 1, 5) : std::nullopt;
    if (!n) return "result expect-multiple needs a multiplier from 1 to 5";
    // The multiplier worked out from the bar and the one last written to the offer are compared
    // separately, so an offer that was not refreshed is noticed.
    if (result->rewardMultiple != *n || result->GetRewardMultiple() != *n)
      return "the bar shows x" + std::to_string(result->GetRewardMultiple()) + " and the offer x" +
             std::to_string(result->rewardMultiple) + ", not x" + args[1];
    // Meant for an offer still open: once a bonus is booked, RewardCoin() is already multiplied,
    // and 200 coins at x4 would be expected to show 800.
    std::string bonus = std::to_string(Times(Battle::RewardCoin(), static_cast<int32_t>(*n)));
    if (result->textBonusCoin && result->textBonusCoin->text() != bonus)
      return "the bonus shows " + result->textBonusCoin->text() + " coins, not " + bonus;
    return {};
  }
  if (what == "swinging") {
    if (args.size() != 2 || (args[1] != "yes" && args[1] != "no")) return "result swinging needs yes or no";
    bool swinging = result->PointerSwinging();
    if (swinging != (args[1] == "yes")) return std::string("the pointer ") + (swinging ? "swings" : "stands still");
    return {};
  }
  return "result knows no " + what;
}

}  // namespace

void RegisterResultCommands() {
  engine::Scenario::AddCommand("result", "result open win|lose|multiple V|expect-multiple N|swinging yes|no",
                               "opens the result screen on a battle drawn and judged as the runway does and ending as "
                               "asked, holds the pointer at bar value V, checks the multiplier the bar and the bonus "
                               "show, or whether the pointer swings",
                               ResultCommand);
}

}  // namespace pinnet

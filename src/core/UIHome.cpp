/*
 * Draws the home screen from the saved state and sends its buttons on to other screens. Fill
 * redraws the counters, avatar, doll, task progress and room; Prepare calls it ahead of time and
 * Show calls it again, so the screen is current when it opens. The balance listener lives from
 * Show to Hide, the avatar listener from Awake to OnDestroy. Show ends with the tutorial step that
 * is due: the intro routine waits for a tap on the overlay, records the flag and opens the match.
 * The scenario command at the end drives the same public methods and checks their results.
 */
#include "core/UIHome.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/UIMatch.h"
#include "config/DecorationConfig.h"
#include "config/GameResources.h"
#include "config/ItemConfig.h"
#include "state/GameData.h"
#include "core/GameManager.h"
#include "core/UIPopupSettings.h"
#include "decoration/UIRoom.h"
#include "dressup/Pinnet.h"
#include "story/GuideHand.h"
#include "story/UIGuide.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/Template.h"
#include "engine/World.h"
#include "engine/render/Graphic.h"
#include "rewards/BalanceText.h"
#include "rewards/UIPopupDailyReward.h"
#include "rewards/UIPopupTask.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Widgets.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"
#include "ui/Toast.h"
#include "ui/UIButton.h"
#include "util/AudioManager.h"
#include "util/GameExtensions.h"
#include "util/GameHelper.h"
#include "util/ObjectPool.h"

namespace pinnet {

namespace {

// A reference to the live state, not a copy: code that writes through it has to call MarkDirty
// afterwards, or the change does not by itself cause a save.
GameData& Data() { return GameManager::Instance()->gameData(); }

}  // namespace

// ---------------------------------------------------------------- creation

void UIHome::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(mainLayout, "mainLayout");
  bind(guideHand, "guideHand");
  bind(avatar, "avatar");
  bind(textCoin, "textCoin");
  bind(textStar, "textStar");
  bind(buttonCoin, "buttonCoin");
  bind(buttonProfile, "buttonProfile");
  bind(coinCollectPoint, "coinCollectPoint");
  bind(starCollectPoint, "starCollectPoint");
  bind(pinnet, "pinnet");
  bind(dollShadow, "dollShadow");
  bind(scrollRect, "scrollRect");
  bind(container, "container");
  bind(textProgress, "textProgress");
  bind(sliderProgress, "sliderProgress");
  bind(taskNotice, "taskNotice");
  bind(buttonTask, "buttonTask");
  bind(buttonBattle, "buttonBattle");
  bind(buttonDailyReward, "buttonDailyReward");
  bind(buttonShop, "buttonShop");
  bind(buttonStory, "buttonStory");
  bind(buttonDress, "buttonDress");
  bind(buttonSettings, "buttonSettings");

  OnClick(buttonBattle, [this] { OnButtonBattleClick(); });
  // Screens that are still to come answer with a notice and leave the player here.
  OnClick(buttonDress, [this] { ComingSoon(); });
  OnClick(buttonShop, [this] { ComingSoon(); });
  OnClick(buttonCoin, [this] { ComingSoon(); });
  OnClick(buttonStory, [this] { ComingSoon(); });
  OnClick(buttonTask, [this] {
    // TryActiveIntroGuide may have pointed the hand at this very button, so the tap that follows
    // it also removes it.
    if (guideHand) guideHand->gameObject()->SetActive(false);
    GameUI::Get<UIPopupTask>()->Show();
  });
  OnClick(buttonDailyReward, [] { GameUI::Get<UIPopupDailyReward>()->Show(); });
  OnClick(buttonProfile, [this] { ComingSoon(); });
  OnClick(buttonSettings, [] {
    if (UIPopupSettings* settings = GameUI::Get<UIPopupSettings>()) settings->Show();
  });

  // Kept while the screen is hidden, so an avatar chosen elsewhere is already drawn when the
  // player comes back.
  avatarToken_ = GameManager::Instance()->onAvatarChanged.Add([this](int32_t id) { OnAvatarChanged(id); });
}

void UIHome::OnDestroy() {
  // Asks for an existing manager because at shutdown it may have been destroyed before this
  // screen. The balance token is handled here as well, for a screen destroyed without a Hide.
  if (avatarToken_)
    if (GameManager* gm = GameManager::Existing()) gm->onAvatarChanged.Remove(*avatarToken_);
  avatarToken_.reset();
  if (currencyToken_)
    if (GameManager* gm = GameManager::Existing()) gm->onCurrencyChanged.Remove(*currencyToken_);
  currencyToken_.reset();
  UILayer::OnDestroy();
}

// ---------------------------------------------------------------- show and hide

void UIHome::Show() {
  GameManager* gm = GameManager::Instance();
  AudioManager::Instance()->PlayMusic(kMusic, true);
  // A second show without a hide between keeps the one listener.
  if (!currencyToken_)
    currencyToken_ = gm->onCurrencyChanged.Add([this](Currencies c, int32_t v) { OnCurrencyChanged(c, v); });
  // The content is brought up to date before the layer is shown, and the tutorial comes last
  // because it reads the positions of buttons on this screen.
  Fill();
  UILayer::Show();
  TryActiveIntroGuide();
}

// Built under the loading screen and the curtain, so that it opens at once.
void UIHome::Prepare() {
  // Adds no balance listener. Whatever changes between this call and Show is caught by the Fill in
  // Show.
  Fill();
  UILayer::Prepare();
}

void UIHome::Fill() {
  const GameData& data = GameManager::Instance()->gameData();
  UpdateDailyRewardButton();
  // The first values come from the stored balances, while later events carry the displayed ones,
  // which can lag behind while rewards fly in.
  OnCurrencyChanged(Currencies::Coin, data.Currency(Currencies::Coin));
  OnCurrencyChanged(Currencies::Star, data.Currency(Currencies::Star));
  OnAvatarChanged(data.profile.avatar);
  UpdatePinnet();
  UpdateTask();
  UpdateRoom(true);
}

void UIHome::Hide() {
  if (guideHand) guideHand->gameObject()->SetActive(false);
  // The intro marks a control of this screen: it goes with the screen and starts again at the
  // next show, while its flag is still false.
  if (IntroGuideShown()) {
    // The routine is stopped along with its overlay; left running, it would go on waiting for a
    // tap on an overlay that is no longer there.
    StopRoutine(introRoutine_);
    GameUI::Get<UIGuide>()->Hide();
  }
  // Balance changes are not followed while the screen is hidden; the next Show reads them afresh
  // through Fill.
  if (currencyToken_) {
    GameManager::Instance()->onCurrencyChanged.Remove(*currencyToken_);
    currencyToken_.reset();
  }
  UILayer::Hide();
}

// The button is there for day values 0 to 6 and goes at 7, the same limit at which
// GameManager::UpdateDailyReward stops announcing rewards.
void UIHome::UpdateDailyRewardButton() {
  if (buttonDailyReward)
    buttonDailyReward->gameObject()->SetActive(Data().dailyReward.day < GameManager::kDailyRewards);
}

void UIHome::ComingSoon() { Toast::Show(kComingSoon); }

// ---------------------------------------------------------------- counters, avatar, doll

void UIHome::OnCurrencyChanged(Currencies currency, int32_t value) {
  // Only coins and stars have a counter here; a change of another currency is ignored.
  if (currency == Currencies::Coin) {
    if (textCoin) textCoin->SetText(BalanceText(value));
  } else if (currency == Currencies::Star) {
    if (textStar) textStar->SetText(BalanceText(value));
  }
}

void UIHome::OnAvatarChanged(int32_t idAvatar) {
  if (!avatar) return;
  auto list = GameResources::Load("UI");
  // Avatar 3 looks for the picture "Avatar_3". If it is missing, the previous picture stays in
  // place.
  auto sprite = list ? list->Get<engine::Sprite>(GameHelper::CreateText("Avatar_{0}", idAvatar)) : nullptr;
  if (!sprite) {
    engine::Log::Warning("UIHome: no picture Avatar_" + std::to_string(idAvatar) + " in the asset list UI");
    return;
  }
  avatar->SetSprite(std::move(sprite));
}

void UIHome::UpdatePinnet() {
  if (!pinnet) return;
  pinnet->Initialise();
  // Cleared before dressing, so that items no longer equipped do not stay on the doll from an
  // earlier fill.
  pinnet->Clear();
  auto table = GameResources::Config<WardrobeConfig>();
  if (!table) return;
  for (int32_t id : Data().wardrobe.equipItems) {
    // The saved numbers are looked up as wardrobe rows, and the row then supplies the type to
    // equip. An unknown number is logged and skipped, so one bad entry does not leave the doll
    // without the rest.
    ItemRef row = (*table)[id];
    if (!row) {
      engine::Log::Error("UIHome: wardrobe.equipItems holds " + std::to_string(id) +
                         ", which is no row of the wardrobe table; the doll goes without it");
      continue;
    }
    pinnet->Equip(static_cast<Outfits>(row->ItemType()), row);
  }
}

// ---------------------------------------------------------------- task progress and room

void UIHome::UpdateTask() {
  const RoomData* room = Data().GetCurrentRoomData();
  if (!room) return;
  auto table = GameResources::Config<DecorationConfig>();
  int32_t done = room->DecorationUnlockedNumber();
  int32_t total = table ? table->GetTotalDecorationNumber(room->id) : 0;
  // The notice means a finished room whose reward is still to be collected; it goes out once
  // rewarded is set.
  if (taskNotice) taskNotice->SetActive(done == total && !room->rewarded);
  if (textProgress) textProgress->SetText(GameHelper::CreateText(kProgressFormat, done, total));
  if (sliderProgress) {
    // Three of eight decorations give 0.375. A total of zero, as when the table is not available,
    // sets the bar to 0 instead of dividing by zero.
    sliderProgress->SetValue(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f);
    // A bar with nothing done shows no sliver of fill.
    if (engine::GameObject* fill = sliderProgress->gameObject()->FindDeep("fill")) fill->SetActive(done > 0);
  }
}

void UIHome::UpdateRoom(bool reset) {
  // The old room goes back to the pool and is forgotten before anything can fail, so each early
  // return below leaves no current room instead of a stale one.
  if (UIRoom* room = currentRoom_.get()) ObjectPool::Despawn(room->gameObject());
  currentRoom_.reset();
  const RoomData* roomData = Data().GetCurrentRoomData();
  if (!roomData || !container) return;
  auto misc = GameResources::Load("Misc");
  std::string name = GameHelper::CreateText("Room_{0}", roomData->id);
  auto tmpl = misc ? misc->Get<engine::Template>(name) : nullptr;
  if (!tmpl) {
    engine::Log::Error("UIHome: no room template " + name + " in the asset list Misc");
    return;
  }
  UIRoom* room = ObjectPool::Spawn<UIRoom>(PoolTemplate(tmpl), container.get());
  if (!room) {
    engine::Log::Error("UIHome: the room template " + name + " has no UIRoom component");
    return;
  }
  currentRoom_ = room;
  // A pooled room may still carry the position or scale of its last use, so the transform is reset
  // before the decorations are filled in.
  GameExtensions::Reset(room->transform(), engine::Space::Self);
  room->OnUpdate(*roomData);
  FillScreenHeight();
  // Layout has to run first so that the scroll range matches the new room; 0.5 is then its middle.
  // With reset false the player's scroll position is left alone.
  if (reset && scrollRect) {
    engine::LayoutSystem::Run();
    scrollRect->SetHorizontalNormalizedPosition(0.5f);
  }
}

// On a screen taller than the room the backdrop would show above its wall: the room grows,
// from the floor up, until it fills the height.
void UIHome::FillScreenHeight() {
  engine::RectTransform* content = scrollRect ? scrollRect->content() : nullptr;
  if (!content) return;
  engine::LayoutSystem::Run();
  float room = content->rect().height, screen = scrollRect->viewport()->rect().height;
  // A screen 1200 high over a room 1000 high gives 1.2. A room already taller than the screen
  // keeps 1, since the room is never shrunk, and a height of zero also gives 1.
  float scale = room > 0 ? std::max(1.0f, screen / room) : 1.0f;
  content->localScale = {scale, scale, 1};
}

void UIHome::ScrollToDecorationType(int32_t type) {
  UIRoom* room = currentRoom_.get();
  if (!room || !scrollRect) return;
  engine::RectTransform* target = room->GetSlotTransform(type);
  if (!target) return;
  engine::Vector2 position = GameExtensions::GetSnapPositionIntoView(*scrollRect, *target);
  // Stops any scrolling still under way, which could otherwise carry the view off the position set
  // next.
  scrollRect->StopMovement();
  scrollRect->SetContentAnchoredPosition(position);
  // No further than the room's edges.
  float x = scrollRect->horizontalNormalizedPosition();
  // Centring on a slot near a wall can ask for a position past the end: 1.2 becomes 1 and -0.1
  // becomes 0. Positions within range are not set a second time.
  if (x < 0 || x > 1) scrollRect->SetHorizontalNormalizedPosition(std::clamp(x, 0.0f, 1.0f));
}

void UIHome::SetMainLayoutActive(bool value) {
  if (mainLayout) mainLayout->SetActive(value);
  if (pinnet) pinnet->gameObject()->SetActive(value);
  // The doll's shadow on the floor goes with her.
  if (dollShadow) dollShadow->SetActive(value);
}

engine::Vector3 UIHome::CoinCollectPosition() const {
  // Without a collect point the origin is returned, so callers get a usable position without a
  // null check; the star version does the same.
  return coinCollectPoint ? coinCollectPoint->transform().position() : engine::Vector3{0, 0, 0};
}

engine::Vector3 UIHome::StarCollectPosition() const {
  return starCollectPoint ? starCollectPoint->transform().position() : engine::Vector3{0, 0, 0};
}

// ---------------------------------------------------------------- battle and tutorial

void UIHome::OnButtonBattleClick() {
  // Hiding first removes the balance listener and a visible intro overlay before the match screen
  // opens.
  Hide();
  GameUI::Get<UIMatch>()->Show(false);
}

void UIHome::TryActiveIntroGuide() {
  GameData& data = Data();
  // The saved flags order the tutorial: until intro is set the overlay is started, then nothing
  // happens until battle is set, and after that the hand points at the task button.
  if (!data.guide.intro) {
    // Shown again while the overlay still waits: the running step goes on.
    if (!engine::Routines::IsRunning(introRoutine_)) introRoutine_ = StartRoutine(Intro());
    return;
  }
  if (!data.guide.battle || data.guide.tasks) return;
  if (guideHand && buttonTask) guideHand->SetTouch(buttonTask->transform().position());
  // Set as soon as the hand has been placed, not when the button is tapped, so this hint comes up
  // once per profile.
  data.guide.tasks = true;
  data.MarkDirty();
}

engine::Routine UIHome::Intro() {
  // Shared with the overlay's callback, which may outlive this routine.
  auto clicked = std::make_shared<bool>(false);
  engine::Vector3 position = buttonBattle ? buttonBattle->transform().position() : engine::Vector3{0, 0, 0};
  position.y += kIntroRaise;
  // The callback only sets the shared flag. The routine checks it once per frame, so the state
  // change and the move to the match happen here and not inside the overlay's callback.
  GameUI::Get<UIGuide>()->SetTouchPoint(position, kIntroWindow, 1, true, [clicked] { *clicked = true; });
  while (!*clicked) co_await engine::NextFrame();
  GameData& data = Data();
  // Set before leaving, because the next Show would otherwise start the intro again. Stopping the
  // routine earlier, as Hide can, leaves it false on purpose.
  data.guide.intro = true;
  data.MarkDirty();
  OnButtonBattleClick();
}

// Both tests are needed: the overlay can be up for another guide, and the routine alone does not
// prove that the overlay is visible. With no intro running, the overlay is not even looked up.
bool UIHome::IntroGuideShown() const { return engine::Routines::IsRunning(introRoutine_) && GameUI::Get<UIGuide>()->IsShown(); }

// ---------------------------------------------------------------- scenario checks

namespace {

// home show | hide | update-room true|false | listeners N | avatar | slider V | scroll V |
//      slots A B C ...: acts on the home screen or checks what a player cannot read off a text.
std::string HomeCommand(const std::vector<std::string>& args) {
  // The returned text is the failure message; an empty string means the command succeeded or the
  // check held.
  if (args.empty()) return "home needs show, hide, update-room, listeners, avatar, slider, scroll or slots";
  GameManager* gm = GameManager::Existing();
  if (!gm) return "there is no game manager";
  UIHome* home = engine::World::FindObjectOfType<UIHome>(true);
  if (!home) return "there is no home screen";
  const std::string& what = args[0];
  auto number = [&]() -> std::optional<double> {
    // Gives a number only when exactly one argument follows the command word, so a missing or
    // extra one is reported as wrong usage.
    return args.size() == 2 ? engine::Scenario::Number(args[1]) : std::nullopt;
  };
  if (what == "show") {
    home->Show();
    return {};
  }
  if (what == "hide") {
    home->Hide();
    return {};
  }
  if (what == "update-room") {
    if (args.size() != 2 || (args[1] != "true" && args[1] != "false")) return "home update-room needs true or false";
    home->UpdateRoom(args[1] == "true");
    return {};
  }
  if (what == "listeners") {
    std::optional<double> n = number();
    if (!n) return "home listeners needs one number";
    // Counts every listener of the event, not just this screen's, so the expected number has to
    // include the others.
    size_t count = gm->onCurrencyChanged.Count();
    if (static_cast<double>(count) != *n) return std::to_string(count) + " balance listeners, not " + args[1];
    return {};
  }
  if (what == "avatar") {
    auto list = GameResources::Load("UI");
    int32_t id = gm->gameData().profile.avatar;
    auto want = list ? list->Get<engine::Sprite>(GameHelper::CreateText("Avatar_{0}", id)) : nullptr;
    if (!want) return "the asset list UI has no Avatar_" + std::to_string(id);
    // Compares the sprite objects themselves, so the picture must be the very one the asset list
    // hands out.
    if (!home->avatar || home->avatar->sprite() != want) return "the avatar does not show Avatar_" + std::to_string(id);
    return {};
  }
  if (what == "slider") {
    std::optional<double> v = number();
    if (!v) return "home slider needs one number";
    if (!home->sliderProgress) return "the home screen has no progress slider";
    float shown = home->sliderProgress->value();
    // The tolerance lets a script write a rounded value: a bar at one third passes as 0.3333. The
    // scroll check below is looser, at 0.01.
    if (std::fabs(shown - *v) > 1e-4) return "the progress slider stands at " + std::to_string(shown);
    return {};
  }
  if (what == "scroll") {
    std::optional<double> v = number();
    if (!v) return "home scroll needs one number";
    if (!home->scrollRect) return "the home screen has no scroll view";
    float shown = home->scrollRect->horizontalNormalizedPosition();
    if (std::fabs(shown - *v) > 0.01) return "the room is scrolled to " + std::to_string(shown);
    return {};
  }
  if (what == "slots") {
    UIRoom* room = home->CurrentRoom();
    if (!room) return "the home screen shows no room";
    // Both sides are built as text with a space before each entry, so "slots 1 0 2" is compared as
    // " 1 0 2". The number of slots and their order must match, and "01" does not equal "1".
    std::string shown, want;
    for (size_t i = 0; i < room->slotDecorations.size(); ++i) shown += " " + std::to_string(room->slotDecorations[i].ShownOption());
    for (size_t i = 1; i < args.size(); ++i) want += " " + args[i];
    if (shown != want) return "the room's slots show" + shown + ", not" + want;
    return {};
  }
  return "home knows no " + what;
}

}  // namespace

void RegisterHomeCommands() {
  engine::Scenario::AddCommand(
      "home", "home show|hide|update-room true|false|listeners N|avatar|slider V|scroll V|slots A B C ...",
      "acts on the home screen, or checks its balance listeners, avatar, progress bar, room scroll or slot looks",
      HomeCommand);
}

}  // namespace pinnet

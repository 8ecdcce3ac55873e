#include "app/Autoplay.h"

// Sections: the bot's memory · looking and touching · the dress-up visit · one move per screen ·
// progress, lines and the end.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <vector>

#include "battle/Battle.h"
#include "battle/UIMatch.h"
#include "battle/UIResult.h"
#include "battle/UIVersus.h"
#include "config/Enums.h"
#include "config/GameResources.h"
#include "config/ItemConfig.h"
#include "core/GameManager.h"
#include "core/UIHome.h"
#include "core/UIPopupRating.h"
#include "decoration/UIButtonDecoration.h"
#include "decoration/UIDecoration.h"
#include "dressup/Pinnet.h"
#include "dressup/UIButtonItem.h"
#include "dressup/UIButtonType.h"
#include "dressup/UIButtonTab.h"
#include "dressup/UIDressUp.h"
#include "dressup/UIDropArea.h"
#include "dressup/UIOrderConfirm.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scenario.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "rewards/UIDailyReward.h"
#include "rewards/UIPopupDailyReward.h"
#include "rewards/UIPopupNES.h"
#include "rewards/UIPopupTask.h"
#include "rewards/UITaskBoard.h"
#include "sdk/AdNetwork.h"
#include "sdk/LocalAdNetwork.h"
#include "services/Analytics.h"
#include "state/GameData.h"
#include "story/UICutscene.h"
#include "story/UIGuide.h"
#include "ui/GameUI.h"
#include "ui/UIButton.h"
#include "ui/Toast.h"
#include "ui/ToastBehaviour.h"
#include "ui/UIPopupWarning.h"

namespace app {

namespace {

using engine::GameObject;
using namespace pinnet;

constexpr double kThink = 0.3;         // seconds between two moves, a quick player's pace
constexpr double kSettle = 0.8;        // after a swipe, for the list to come to rest
constexpr double kGuideAnswers = 0.6;  // the tutorial's tap target answers once its window has zoomed in
constexpr double kStuckAfter = 60;     // seconds of play with nothing changing
constexpr int kTriesPerPiece = 6;      // swipes and drags for one piece before it is given up
constexpr double kReadOffer = 2.5;     // the result's pointer starts swinging after 2 s
constexpr float kBonusChance = 0.3f;   // how often the bot watches a video for the bonus
constexpr float kVideoLookChance = 0.3f;  // how often it picks a decoration look that needs a video

// ------------------------------------------------------------------ the bot's memory

// One piece of the planned look.
struct Pick {
  Modes mode = Modes::DressUp;
  int32_t type = 0;
  ItemRef item;
};

struct Bot {
  int goal = 0;  // battles to play; 0: the bot is off
  int played = 0, won = 0;
  double wait = 0;         // seconds until the next move
  double quietFor = 0;     // seconds with the same signature
  std::string signature;   // what a player sees change: screens, balances, battles, the look
  std::string step = "starting the game";
  std::string screen = "none";
  std::vector<std::string> recent;  // the last moves, for the stuck report
  std::mt19937 random{1};
  std::chrono::steady_clock::time_point startedAt;  // wall time: a headless frame is 1/60 s of game time
  int32_t gamesBefore = -1;

  // The dress-up visit being played.
  engine::Ref<UIDressUp> visit;  // a new visit is a new screen object
  std::vector<Pick> plan;
  size_t next = 0;
  int tries = 0;
  bool buying = false;  // the purchase pop-up is for a piece the bot chose to buy

  // The result being answered, and how long its offer has been open.
  engine::Ref<UIResult> result;
  double resultAge = 0;
  int32_t starsSeenOnTasks = -1;  // the star balance when the task pop-up was last looked at

  // Every booked change of a balance, as the game reports it, against the balances it ends on.
  std::map<std::string, int64_t> changes, startBalances;
  int refused = 0;          // "Not enough" toasts: the bot only buys what it can pay
  bool toastSeen = false;

  // The tutorial's window, from when it first answered.
  const void* guideSeen = nullptr;
  double guideAge = 0;
};

Bot& B() {
  static Bot bot;
  return bot;
}

GameData& Data() { return GameManager::Instance()->gameData(); }

// ------------------------------------------------------------------ looking and touching

engine::Scenario::Host& Host() { return engine::Scenario::GetHost(); }

template <class T>
GameObject* Node(const engine::Ref<T>& ref) {
  if constexpr (std::is_same_v<T, GameObject>) return ref.get();
  else return ref ? ref->gameObject() : nullptr;
}

bool Shown(GameObject* g) { return g && Host().visible && Host().visible(g); }

void Pause(double seconds) { B().wait = std::max(B().wait, seconds); }

// The bot's own draws come from its own generator, so its choices never shift the game's draws;
// Below draws alike on every standard library.
bool Chance(float probability) { return engine::Random::Below(B().random, 1000) < probability * 1000; }

// A tap as a player's. False when the control cannot be pressed now; the reason goes into the
// step, which the stuck report shows.
bool Tap(GameObject* g, const std::string& what) {
  Bot& b = B();
  b.step = "tapping " + what;
  if (!g) {
    b.step += " (not there)";
    return false;
  }
  if (std::string why = Host().tap(g); !why.empty()) {
    b.step += " (" + why + ")";
    return false;
  }
  Pause(kThink);
  return true;
}

bool Drag(GameObject* from, GameObject* to, const std::string& what) {
  Bot& b = B();
  b.step = "dragging " + what;
  if (!from || !to) {
    b.step += " (not there)";
    return false;
  }
  if (std::string why = Host().drag(from, to); !why.empty()) {
    b.step += " (" + why + ")";
    return false;
  }
  Pause(kThink);
  return true;
}

// Swipes a list so that `node` comes towards the middle of its view. True when the node is in
// full view already.
bool Reveal(GameObject* node, engine::ScrollRect* list) {
  if (!node || !list) return false;
  engine::UpdateLayout();
  engine::Rect view = engine::RectTransformUtility::ScreenRect(*list->viewport());
  engine::Rect item = engine::RectTransformUtility::ScreenRect(node->transform());
  bool inside = item.x >= view.x - 1 && item.x + item.width <= view.x + view.width + 1 && item.y >= view.y - 1 &&
                item.y + item.height <= view.y + view.height + 1;
  if (inside) return true;
  float scale = engine::CanvasLayoutScale(node);
  if (scale <= 0) scale = 1;
  // Half the distance: the list glides on after the finger lifts.
  float dx = list->horizontal ? (view.center().x - item.center().x) * 0.5f / scale : 0;
  float dy = list->vertical ? (view.center().y - item.center().y) * 0.5f / scale : 0;
  float reach = 0.8f * std::max(view.width, view.height) / scale;
  dx = std::clamp(dx, -reach, reach);
  dy = std::clamp(dy, -reach, reach);
  B().step = "scrolling the list to " + node->name();
  if (std::string why = Host().swipe(list->gameObject(), dx, dy); !why.empty()) B().step += " (" + why + ")";
  Pause(kSettle);
  return false;
}

// ------------------------------------------------------------------ the dress-up visit

bool Owned(Modes mode, const ItemBase& item) {
  const GameData& d = Data();
  if (item.PaymentType() == PaymentTypes::Free) return true;
  return mode == Modes::MakeUp ? d.ContainsMakeUp(item.ItemType(), item.ItemID())
                               : d.ContainsOutfit(item.ItemType(), item.ItemID());
}

// The best piece of a type the bot may wear: owned, or bought with coins it still has.
ItemRef BestPiece(Modes mode, int32_t type, int32_t& coins) {
  std::shared_ptr<const ItemConfig> table;
  if (mode == Modes::MakeUp) table = GameResources::Config<MakeupConfig>();
  else table = GameResources::Config<OutfitConfig>();
  if (!table) return nullptr;
  ItemRef best;
  for (const ItemRef& item : table->GetItems(type)) {
    bool affordable = item->PaymentType() == PaymentTypes::Coin && item->Price() <= coins;
    if (!Owned(mode, *item) && !affordable) continue;
    if (!best || item->Score() > best->Score()) best = item;
  }
  if (best && !Owned(mode, *best)) coins -= best->Price();
  return best;
}

// The look: shoes and the other accessories, a dress or a top and a bottom (whichever scores
// more), every make-up type. Coins go to a better piece while they last, in this order.
std::vector<Pick> PlanLook() {
  int32_t coins = Data().Currency(Currencies::Coin);
  std::vector<Pick> plan;
  auto add = [&](Modes mode, int32_t type, int32_t& budget) {
    if (ItemRef item = BestPiece(mode, type, budget)) plan.push_back({mode, type, item});
  };
  int32_t withDress = coins, withPair = coins;
  ItemRef dress = BestPiece(Modes::DressUp, ToInt(Outfits::Dress), withDress);
  ItemRef top = BestPiece(Modes::DressUp, ToInt(Outfits::Top), withPair);
  ItemRef bottom = BestPiece(Modes::DressUp, ToInt(Outfits::Bottom), withPair);
  int32_t pairScore = top && bottom ? top->Score() + bottom->Score() : -1;
  if (dress && dress->Score() >= pairScore) {
    plan.push_back({Modes::DressUp, ToInt(Outfits::Dress), dress});
    coins = withDress;
  } else if (pairScore >= 0) {
    plan.push_back({Modes::DressUp, ToInt(Outfits::Top), top});
    plan.push_back({Modes::DressUp, ToInt(Outfits::Bottom), bottom});
    coins = withPair;
  }
  for (Outfits type : {Outfits::Shoes, Outfits::Hair, Outfits::Socks, Outfits::Necklace, Outfits::Hat, Outfits::Bag})
    add(Modes::DressUp, ToInt(type), coins);
  for (const auto& [type, name] : EnumEntries<MakeUps>()) add(Modes::MakeUp, ToInt(type), coins);
  return plan;
}

bool Wears(UIDressUp& screen, const Pick& pick) {
  if (!screen.pinnet) return false;
  if (pick.mode == Modes::MakeUp) return screen.pinnet->Contains(static_cast<MakeUps>(pick.type), pick.item);
  return screen.pinnet->Contains(static_cast<Outfits>(pick.type), pick.item);
}

UIButtonItem* ListButton(UIDressUp& screen, Modes mode, int32_t itemID) {
  for (UIButtonItem* button : mode == Modes::MakeUp ? screen.buttonMakeups : screen.buttonOutfits)
    if (button && button->gameObject()->activeInHierarchy() && button->Item && button->Item->ItemID() == itemID)
      return button;
  return nullptr;
}

UIButtonType* TypeButton(UIDressUp& screen, Modes mode, int32_t type) {
  std::string name = "type" + std::string(ItemTypeName(mode, type));
  for (UIButtonType* button : screen.buttonTypes)
    if (button && button->gameObject()->name() == name && button->gameObject()->activeInHierarchy()) return button;
  return nullptr;
}

// The guided first visit: the tutorial's window is tapped by the general rule; a drag step
// takes the first piece of the list, which is free on this visit.
void PlayGuidedDressUp(UIDressUp& screen) {
  auto& list = screen.currentMode == Modes::MakeUp ? screen.buttonMakeups : screen.buttonOutfits;
  for (UIButtonItem* button : list)
    if (button && Shown(button->gameObject())) {
      Drag(button->gameObject(), Node(screen.dropArea), button->gameObject()->name() + " onto the doll (guided)");
      Pause(0.6);
      return;
    }
  B().step = "waiting for the guided step";
}

void PlayDressUp(UIDressUp& screen) {
  Bot& b = B();
  if (screen.GuideRunning()) return PlayGuidedDressUp(screen);
  if (b.visit.get() != &screen) {
    b.visit = &screen;
    b.plan = PlanLook();
    b.next = 0;
    b.tries = 0;
  }
  while (b.next < b.plan.size() && Wears(screen, b.plan[b.next])) {
    ++b.next;
    b.tries = 0;
  }
  if (b.next >= b.plan.size()) {
    if (Shown(Node(screen.buttonSubmit))) Tap(Node(screen.buttonSubmit), "the submit button");
    else Tap(Node(screen.buttonPreview), "the preview button");
    return;
  }
  const Pick& pick = b.plan[b.next];
  if (++b.tries > kTriesPerPiece) {
    // A piece that cannot be reached is left off; the look may still be complete.
    engine::Log::Info("autoplay: gave up " + std::string(ItemTypeName(pick.mode, pick.type)) + " " +
                      std::to_string(pick.item->ItemID()) + ": " + b.step);
    ++b.next;
    b.tries = 0;
    return;
  }
  if (screen.currentMode != pick.mode) {
    if (Shown(Node(screen.layoutPreview))) {
      Tap(Node(screen.buttonBack), "back from the preview");
      return;
    }
    UIButtonTab* tab = pick.mode == Modes::MakeUp ? screen.buttonTabMakeup.get() : screen.buttonTabDress.get();
    GameObject* press = tab ? tab->gameObject()->FindDeep("button") : nullptr;
    Tap(press ? press : (tab ? tab->gameObject() : nullptr), pick.mode == Modes::MakeUp ? "the make-up tab" : "the clothes tab");
    return;
  }
  if (screen.currentType != pick.type) {
    UIButtonType* type = TypeButton(screen, pick.mode, pick.type);
    if (!type) {
      b.step = "looking for the type " + std::string(ItemTypeName(pick.mode, pick.type));
      return;
    }
    if (!Reveal(type->gameObject(), screen.scrollRectTypes.get())) return;
    Tap(type->gameObject(), type->gameObject()->name());
    return;
  }
  UIButtonItem* button = ListButton(screen, pick.mode, pick.item->ItemID());
  if (!button) {
    b.step = "looking for item " + std::to_string(pick.item->ItemID());
    return;
  }
  engine::ScrollRect* list = pick.mode == Modes::MakeUp ? screen.scrollRectMakeup.get() : screen.scrollRectOutfit.get();
  if (!Reveal(button->gameObject(), list)) return;
  b.buying = !Owned(pick.mode, *pick.item);
  --b.tries;  // a drag that happens is not a failed try
  if (Drag(button->gameObject(), Node(screen.dropArea), button->gameObject()->name() + " onto the doll")) Pause(0.5);
  else ++b.tries;
}

// ------------------------------------------------------------------ one move per screen

// The tutorial window answers a while after it appears; a player taps it then.
bool PlayGuide() {
  Bot& b = B();
  UIGuide* guide = GameUI::Get<UIGuide>();
  GameObject* handle = guide ? Node(guide->buttonHandle) : nullptr;
  // The tap target is drawn clear; its carrier shows once the window has zoomed in.
  if (!guide || !guide->IsActive() || !handle || !handle->activeInHierarchy() || !Shown(Node(guide->buttonObject))) {
    b.guideSeen = nullptr;
    return false;
  }
  if (b.guideSeen != handle || b.guideAge < 0) {
    b.guideSeen = handle;
    b.guideAge = 0;
  }
  b.screen = "UIGuide";
  if (b.guideAge < kGuideAnswers) {
    b.step = "waiting for the tutorial's window";
    return true;
  }
  if (Tap(handle, "the tutorial's marked control")) b.guideAge = -1;
  Pause(0.4);
  return true;
}

bool PlayAd() {
  sdk::AdNetwork& ads = sdk::Ads();
  if (!ads.IsShowing()) return false;
  B().screen = "an ad";
  auto* local = dynamic_cast<sdk::LocalAdNetwork*>(&ads);
  if (!local || local->SecondsLeft() > 0 || !local->View()) {
    B().step = "watching the ad to its end";
    return true;
  }
  Tap(local->View()->FindDeep("buttonClose"), "the ad's close button");
  return true;
}

// Tasks first whenever new stars may pay a card (or a finished room waits for its claim).
void PlayHome(UIHome& home) {
  Bot& b = B();
  int32_t stars = Data().Currency(Currencies::Star);
  bool claim = Shown(Node(home.taskNotice));
  if ((claim || (stars > 0 && stars != b.starsSeenOnTasks)) && Shown(Node(home.buttonTask))) {
    if (Tap(Node(home.buttonTask), "the home screen's task button")) b.starsSeenOnTasks = stars;
    return;
  }
  if (b.played >= b.goal) return;
  Tap(Node(home.buttonBattle), "the home screen's battle button");
}

int32_t NumberShown(engine::Text* text) {
  if (!text) return -1;
  int32_t value = 0;
  bool any = false;
  for (char c : text->text())
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      any = true;
    }
  return any ? value : -1;
}

void PlayTasks(UIPopupTask& tasks) {
  const GameData& d = Data();
  if (!d.rooms.empty() && d.rooms.back().IsFullDecorations() && !d.rooms.back().rewarded &&
      Shown(Node(tasks.buttonBanner))) {
    Tap(Node(tasks.buttonBanner), "the finished room's gift");
    Pause(1.5);
    return;
  }
  int32_t stars = d.Currency(Currencies::Star);
  for (UITaskBoard* board : tasks.ShownBoards()) {
    int32_t price = NumberShown(board->textStar.get());
    if (price >= 0 && price <= stars && Shown(Node(board->button))) {
      Tap(Node(board->button), "the task card " + board->gameObject()->name());
      Pause(1.0);
      return;
    }
  }
  Tap(Node(tasks.buttonClose), "the task pop-up's close button");
}

void PlayDecoration(UIDecoration& screen) {
  Bot& b = B();
  std::vector<UIButtonDecoration*> looks = screen.ShownButtons();
  if (Shown(Node(screen.buttonSave))) {
    Tap(Node(screen.buttonSave), "save the look");
    Pause(1.0);
    return;
  }
  std::vector<UIButtonDecoration*> plain, video;
  for (UIButtonDecoration* look : looks)
    (look->iconAds && look->iconAds->activeInHierarchy() ? video : plain).push_back(look);
  std::vector<UIButtonDecoration*>& from = plain.empty() || (!video.empty() && Chance(kVideoLookChance)) ? video : plain;
  if (from.empty()) {
    b.step = "looking for a look to press";
    return;
  }
  UIButtonDecoration* look = from[engine::Random::Below(b.random, from.size())];
  Tap(look->gameObject(), "the look " + look->gameObject()->name());
}

// Today's free day is taken with a tap on its card; then the pop-up is closed.
void PlayDailyReward(UIPopupDailyReward& popup) {
  const DailyReward& state = Data().dailyReward;
  size_t day = static_cast<size_t>(state.day);
  if (!state.received && day < popup.dailyRewards.size()) {
    Tap(Node(popup.dailyRewards[day]->button), "the daily reward's day " + std::to_string(day + 1));
    return;
  }
  Tap(Node(popup.buttonClose), "the daily reward's close button");
}

void PlayResult(UIResult& result) {
  Bot& b = B();
  // The screen is kept between results: a new offer is one not yet answered after an answer.
  if (b.result.get() != &result || (!result.Answered() && b.resultAge < 0)) {
    b.result = &result;
    b.resultAge = 0;
  }
  if (result.OfferOpen()) {
    if (b.resultAge < kReadOffer) {
      b.step = "reading the result";
      return;
    }
    if (Chance(kBonusChance) && Shown(Node(result.buttonGetBonus)))
      Tap(Node(result.buttonGetBonus), "the bonus video");
    else
      Tap(Node(result.buttonNoThanks), "no thanks");
    b.resultAge = -1;
    return;
  }
  if (!Shown(Node(result.groupNavigationButton))) {
    b.step = "watching the rewards fly";
    return;
  }
  // Home when stars may buy decoration, else straight on to the next battle.
  bool home = b.played >= b.goal ||
              (Data().Currency(Currencies::Star) > 0 && Data().Currency(Currencies::Star) != b.starsSeenOnTasks);
  if (!home && Shown(Node(result.buttonContinue))) Tap(Node(result.buttonContinue), "the next opponent");
  else if (!home && Shown(Node(result.buttonReplay))) Tap(Node(result.buttonReplay), "the rematch");
  else Tap(Node(result.buttonHome), "home");
  Pause(1.0);
}

void PlayTop(UILayer* top) {
  Bot& b = B();
  b.screen = top ? top->gameObject()->name() : "none";
  if (!top) {
    b.step = "waiting for a screen";
  } else if (auto* cutscene = dynamic_cast<UICutscene*>(top)) {
    // Its button is the whole screen, drawn clear.
    if (Shown(cutscene->gameObject()->FindDeep("context"))) Tap(Node(cutscene->buttonNext), "through the cutscene");
  } else if (auto* home = dynamic_cast<UIHome*>(top)) {
    PlayHome(*home);
  } else if (auto* match = dynamic_cast<UIMatch*>(top)) {
    if (Shown(Node(match->buttonPlay))) Tap(Node(match->buttonPlay), "the match screen's play button");
    else b.step = "watching the draw";
  } else if (auto* dressUp = dynamic_cast<UIDressUp*>(top)) {
    PlayDressUp(*dressUp);
  } else if (auto* order = dynamic_cast<UIOrderConfirm*>(top)) {
    if (b.buying && Shown(Node(order->buttonBuy))) Tap(Node(order->buttonBuy), "buy");
    else Tap(Node(order->buttonClose), "close the purchase pop-up");
    b.buying = false;
  } else if (auto* warning = dynamic_cast<UIPopupWarning*>(top)) {
    // The outfit warning: the look lacks a piece; back to dressing.
    Tap(Node(warning->buttonCancel), "the warning's cancel button");
    if (b.visit) b.next = 0;
  } else if (auto* result = dynamic_cast<UIResult*>(top)) {
    PlayResult(*result);
  } else if (auto* tasks = dynamic_cast<UIPopupTask*>(top)) {
    PlayTasks(*tasks);
  } else if (auto* decoration = dynamic_cast<UIDecoration*>(top)) {
    PlayDecoration(*decoration);
  } else if (auto* nes = dynamic_cast<UIPopupNES*>(top)) {
    Tap(Node(nes->buttonClose), "the not-enough-stars pop-up's close button");
  } else if (auto* rating = dynamic_cast<UIPopupRating*>(top)) {
    Tap(Node(rating->buttonClose), "the rating pop-up's close button");
  } else if (auto* daily = dynamic_cast<UIPopupDailyReward*>(top)) {
    PlayDailyReward(*daily);
  } else {
    b.step = "waiting on " + b.screen;
  }
}

// ------------------------------------------------------------------ progress, lines and the end

std::string Signature() {
  std::ostringstream s;
  // Shown layers only: asking GameUI for a screen that is gone would build it again.
  for (UILayer* layer : GameUI::ActiveLayers()) {
    s << layer->gameObject()->name() << ',';
    if (auto* dressUp = dynamic_cast<UIDressUp*>(layer); dressUp && dressUp->pinnet)
      s << dressUp->pinnet->GetOutfits().size() << ',' << dressUp->pinnet->GetMakeUps().size() << ',';
  }
  const GameData& d = Data();
  for (int32_t c : d.currencies) s << c << ',';
  s << d.profile.totalGame << ',' << B().next << ',' << sdk::Ads().IsShowing();
  return s.str();
}

// Resident memory of this process, from the kernel's page count.
double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * 4096.0 / (1024 * 1024);
}

void ReportMemory() {
  std::printf("autoplay: after battle %d: %zu live objects, %.1f MiB resident\n", B().played, engine::World::ObjectCount(),
              ResidentMiB());
}

const char* kLoggedCurrencies[] = {"Coin", "Star"};

int32_t Balance(const std::string& name) {
  auto currency = EnumParse<Currencies>(name);
  return currency ? Data().Currency(*currency) : 0;
}

void ListenToBalances() {
  Bot& b = B();
  for (const char* name : kLoggedCurrencies) b.startBalances[name] = Balance(name);
  Analytics::onEvent.Add([](const std::string&, const std::string& name, const engine::OrderedJson& params) {
    if (name != "resource_source" && name != "resource_sink") return;
    double amount = params.value("amount", 0.0);
    B().changes[params.value("name", std::string())] += static_cast<int64_t>(name == "resource_sink" ? -amount : amount);
  });
}

void CountRefusals() {
  Bot& b = B();
  ToastBehaviour* toast = Toast::Behaviour();
  bool notEnough = toast && toast->textMessage && Shown(Node(toast->context)) &&
                   toast->textMessage->text().rfind("Not enough", 0) == 0;
  if (notEnough && !b.toastSeen) ++b.refused;
  b.toastSeen = notEnough;
}

// The sum of the logged changes of each balance against where it stands; false on a mismatch.
bool ReportBalances() {
  Bot& b = B();
  bool consistent = true;
  for (const char* name : kLoggedCurrencies) {
    int64_t expected = b.startBalances[name] + b.changes[name];
    std::printf("autoplay: %s %d at the start, %+lld in logged changes, %d at the end%s\n", name, static_cast<int>(b.startBalances[name]),
                static_cast<long long>(b.changes[name]), Balance(name), expected == Balance(name) ? "" : ": THEY DO NOT ADD UP");
    consistent = consistent && expected == Balance(name);
  }
  std::printf("autoplay: %d spends refused\n", b.refused);
  return consistent && b.refused == 0;
}

void Remember() {
  Bot& b = B();
  std::string move = b.screen + ": " + b.step;
  if (!b.recent.empty() && b.recent.back() == move) return;
  b.recent.push_back(move);
  if (b.recent.size() > 12) b.recent.erase(b.recent.begin());
}

void Finish(int code, const std::string& message) {
  Bot& b = B();
  std::printf("%s\n", message.c_str());
  ReportMemory();
  if (!ReportBalances() && code == 0) code = 1;
  if (code != 0)
    for (const std::string& move : b.recent) std::printf("  before: %s\n", move.c_str());
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - b.startedAt).count();
  int rooms = 0;
  for (const RoomData& room : Data().rooms) rooms += room.rewarded ? 1 : 0;
  std::printf("autoplay: %d battles, %d won, %d lost; coins %d, stars %d; %d rooms finished; %.2f battles per second\n",
              b.played, b.won, b.played - b.won, Data().Currency(Currencies::Coin), Data().Currency(Currencies::Star),
              rooms, seconds > 0 ? b.played / seconds : 0.0);
  std::fflush(stdout);
  b.goal = 0;
  engine::App::SetExitCode(code);
  engine::App::RequestQuit();
}

// A battle is over when the result has booked it.
void CountBattles() {
  Bot& b = B();
  const GameData& d = Data();
  if (b.gamesBefore < 0) b.gamesBefore = d.profile.totalGame;
  while (d.profile.totalGame - b.gamesBefore > b.played) {
    ++b.played;
    // The judged totals: the player's as the result screen holds it, the opponent's raw sum.
    int32_t bot = Battle::ScoreCalculate(Battle::BotOutfits()) + Battle::ScoreCalculate(Battle::BotMakeups());
    int32_t player = b.result ? b.result->playerScore
                              : Battle::ScoreCalculate(Battle::PlayerOutfits()) + Battle::ScoreCalculate(Battle::PlayerMakeups());
    bool won = player > bot;
    b.won += won ? 1 : 0;
    std::printf("battle %d: theme %d %s, %d to %d, %s; coins %d, stars %d\n", b.played, Battle::Theme(),
                std::string(EnumName<Themes>(Battle::Theme())).c_str(), player, bot, won ? "won" : "lost",
                d.Currency(Currencies::Coin), d.Currency(Currencies::Star));
    std::fflush(stdout);
    if (b.played == 100) ReportMemory();
  }
}

void Frame() {
  Bot& b = B();
  if (b.goal <= 0 || !GameManager::Existing()) return;
  double dt = engine::Time::unscaledDeltaTime;
  if (b.startBalances.empty()) ListenToBalances();
  CountBattles();
  CountRefusals();
  if (b.played >= b.goal && dynamic_cast<UIHome*>(GameUI::Get())) return Finish(0, "autoplay: done");
  std::string now = Signature();
  if (now != b.signature) {
    b.signature = now;
    b.quietFor = 0;
  } else if ((b.quietFor += dt) > kStuckAfter) {
    return Finish(1, "autoplay: stuck on " + b.screen + " while " + b.step + ": nothing changed for " +
                         std::to_string(static_cast<int>(kStuckAfter)) + " s");
  }
  if (b.guideAge >= 0) b.guideAge += dt;
  if (b.resultAge >= 0) b.resultAge += dt;
  if (Host().busy && Host().busy()) return;
  if ((b.wait -= dt) > 0) return;
  b.wait = 0;
  if (!PlayAd() && !PlayGuide()) PlayTop(GameUI::Get());
  Remember();
}

}  // namespace

std::string SetAutoplay(const std::string& value) {
  auto battles = engine::Scenario::WholeNumber(value, 1, 1000000);
  if (!battles) return "--autoplay wants a number of battles from 1 to 1000000, not '" + value + "'";
  B().goal = static_cast<int>(*battles);
  return {};
}

void StartAutoplayIfAsked() {
  Bot& b = B();
  if (b.goal <= 0) return;
  b.random.seed(engine::Random::FixedSeed().value_or(std::random_device{}()));
  b.startedAt = std::chrono::steady_clock::now();
  static bool hooked = false;  // a restarted world keeps the hook
  if (!hooked) engine::App::AddPhaseHook(engine::Phase::Events, Frame);
  hooked = true;
}

}  // namespace app

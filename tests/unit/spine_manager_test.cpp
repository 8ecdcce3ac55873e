// The game manager: start-up, balances, the end-of-frame save, free coins, the daily-reward
// trigger, avatars, tasks and the ad wrappers.
#include <gtest/gtest.h>

#include <memory>

#include "state/GameDataJson.h"
#include "state/GameDataStorage.h"
#include "core/GameManager.h"
#include "engine/Input.h"
#include "flow/GameFlow.h"
#include "sdk/LocalAdNetwork.h"
#include "rewards/UIPopupDailyReward.h"
#include "services/AdMediation.h"
#include "services/Analytics.h"
#include "services/OpenAdManager.h"
#include "services/UIAdBreak.h"
#include "spine_fixture.h"
#include "core/UIHome.h"
#include "story/UICutscene.h"
#include "story/UIGuide.h"
#include "ui/GameUI.h"
#include "engine/audio/AudioClips.h"
#include "util/AudioManager.h"

using namespace pinnet;
using engine::GameObject;

namespace {

// Every analytics and attribution event sent while it lives.
struct Events {
  struct Sent {
    std::string name;
    engine::OrderedJson params;
  };
  std::vector<Sent> sent;
  engine::EventToken token;
  Events() {
    token = Analytics::onEvent.Add([this](const std::string&, const std::string& name, const engine::OrderedJson& p) {
      sent.push_back({name, p});
    });
  }
  ~Events() { Analytics::onEvent.Remove(token); }
  int Count(const std::string& name) const {
    int n = 0;
    for (auto& s : sent) n += s.name == name;
    return n;
  }
};

class ManagerTest : public spine::SpineTest {
 protected:
  test::RecordAudio audio;
  // The scene's audio manager with a "Toast" effect (a short made-up clip) and no repeat limit.
  void SetUp() override {
    spine::SpineTest::SetUp();
    std::vector<float> blip(441, 0.1f);
    GameObject* g = GameObject::Create("AudioManager");
    auto* manager = g->AddComponent<AudioManager>();
    manager->soundTracks.emplace_back(engine::AudioClips::FromPcm(blip, 44100, 1, "Toast"), 1.0f, 0.0f);
    manager->sounds.emplace("Toast", 0);
    manager->repeator.emplace("Toast", 0.0);
  }
  int ToastsPlayed() { return audio->Count(engine::AudioEvent::Kind::OneShot); }
  // Plays the start-up through (loading bar, transition, a first session's cutscene) until the
  // home screen is shown.
  UILayer* FinishStartUp() {
    for (int i = 0; i < 900; ++i) {
      for (UILayer* layer : GameUI::ActiveLayers()) {
        if (dynamic_cast<UICutscene*>(layer)) layer->Hide();
        else if (dynamic_cast<UIHome*>(layer)) return layer;
      }
      test::RunFrames(1);
    }
    ADD_FAILURE() << "the start-up did not reach the home screen";
    return nullptr;
  }
  // The game manager with the game flow beside it, as the scene has them.
  GameManager* MakeManager() {
    GameManager* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    GameObject::Create("GameFlow")->AddComponent<GameFlow>();
    return gm;
  }
  engine::MemoryKeyValueStore& Store() { return dynamic_cast<engine::MemoryKeyValueStore&>(engine::Prefs()); }
  GameData Stored() {
    GameData d;
    std::string error;
    EXPECT_TRUE(GameDataFromText(Store().GetString(GameDataStorage::kKey), d, error)) << error;
    return d;
  }
};

TEST_F(ManagerTest, StartsFromTheStoredStateCountsTheSessionAndShowsTheBalances) {
  GameData saved;
  saved.currencies = {120, 4, 0, 0};
  saved.statistics = {0, 3, kMidnight - 86400, 1, 50.0f};
  Store().SetString(GameDataStorage::kKey, GameDataToText(saved));
  Events events;
  GameManager* gm = MakeManager();
  EXPECT_EQ(gm->gameData().statistics.totalSession, 4);
  EXPECT_EQ(gm->gameData().statistics.day, 1);
  EXPECT_EQ(gm->gameData().statistics.userStatus, 1);
  EXPECT_EQ(gm->displayCurrencies,
            (std::map<Currencies, int32_t>{{Currencies::Coin, 120}, {Currencies::Star, 4}, {Currencies::AdBlock, 0}, {Currencies::Item, 0}}));
  EXPECT_EQ(engine::Time::targetFrameRate, 60);
  FinishStartUp();
  EXPECT_EQ(events.Count("open_app"), 1);  // the start-up tasks ended and the game went on
  EXPECT_EQ(ToastsPlayed(), 0);
}

TEST_F(ManagerTest, CurrencyModifierRefusesASpendBeyondEitherBalance) {
  struct Case {
    Currencies currency;
    int32_t stored, displayed, value;
    bool accepted;
    const char* toast;
  } cases[] = {
      {Currencies::Coin, 100, 40, -50, false, "toast: Not enough coin"},
      {Currencies::Coin, 30, 100, -50, false, "toast: Not enough coin"},
      {Currencies::Star, 2, 2, -3, false, "toast: Not enough star"},
      {Currencies::Coin, 100, 100, -50, true, nullptr},
      {Currencies::Coin, 50, 50, -50, true, nullptr},
      {Currencies::Star, 0, 0, 7, true, nullptr},
  };
  GameManager* gm = MakeManager();
  for (const Case& c : cases) {
    gm->gameData().currencies[ToInt(c.currency)] = c.stored;
    gm->displayCurrencies[c.currency] = c.displayed;
    int sounds = ToastsPlayed();
    Events events;
    engine::Log::Capture log;
    EXPECT_EQ(gm->CurrencyModifier(c.currency, c.value, "buyItem", true), c.accepted) << c.stored << "/" << c.displayed;
    if (c.accepted) {
      EXPECT_EQ(gm->gameData().currencies[ToInt(c.currency)], c.stored + c.value);
      EXPECT_EQ(gm->displayCurrencies[c.currency], c.displayed + c.value);
      ASSERT_EQ(events.sent.size(), 1u);
      const auto& e = events.sent[0];
      EXPECT_EQ(e.name, c.value < 0 ? "resource_sink" : "resource_source");
      EXPECT_EQ(e.params.dump(), engine::OrderedJson({{"world_id", 0}, {"level", 0}, {"name", std::string(EnumName(c.currency))},
                                                      {"amount", std::abs(c.value) * 1.0}, {"balance", (c.stored + c.value) * 1.0},
                                                      {"item", "buyItem"}})
                                         .dump());
      EXPECT_FALSE(log.Contains("toast:"));
    } else {
      EXPECT_EQ(gm->gameData().currencies[ToInt(c.currency)], c.stored);
      EXPECT_EQ(gm->displayCurrencies[c.currency], c.displayed);
      EXPECT_TRUE(events.sent.empty());
      EXPECT_TRUE(log.Contains(c.toast)) << c.toast;
      EXPECT_EQ(ToastsPlayed(), sounds + 1) << "the Toast sound";
    }
  }
}

TEST_F(ManagerTest, CurrencyModifierEdges) {
  GameManager* gm = MakeManager();
  Events events;
  std::vector<std::pair<Currencies, int32_t>> changed;
  gm->onCurrencyChanged.Add([&](Currencies c, int32_t v) { changed.emplace_back(c, v); });

  // Zero: accepted, nothing changes, still reported.
  EXPECT_TRUE(gm->CurrencyModifier(Currencies::Coin, 0, "win", true));
  EXPECT_EQ(events.Count("resource_source"), 1);
  EXPECT_FALSE(gm->gameData().IsDirty());

  // Without display sync the shown balance waits for DisplaySync.
  changed.clear();
  EXPECT_TRUE(gm->CurrencyModifier(Currencies::Star, 3, "win", false));
  EXPECT_EQ(gm->gameData().currencies[1], 3);
  EXPECT_EQ(gm->displayCurrencies[Currencies::Star], 0);
  EXPECT_TRUE(changed.empty());
  EXPECT_TRUE(gm->gameData().IsDirty());
  gm->DisplaySync(Currencies::Star, 3);
  EXPECT_EQ(changed, (std::vector<std::pair<Currencies, int32_t>>{{Currencies::Star, 3}}));
  // Money still flying in cannot be spent.
  EXPECT_TRUE(gm->CurrencyModifier(Currencies::Coin, 80, "win", false));
  EXPECT_FALSE(gm->CurrencyModifier(Currencies::Coin, -10, "buyItem", true));

  // A currency without a shown balance is refused silently.
  gm->displayCurrencies.erase(Currencies::Item);
  engine::Log::Capture log;
  size_t sent = events.sent.size();
  EXPECT_FALSE(gm->CurrencyModifier(Currencies::Item, 1, "win", true));
  EXPECT_FALSE(log.Contains("toast:"));
  EXPECT_EQ(events.sent.size(), sent);
}

TEST_F(ManagerTest, SavesAtTheEndOfAChangedFrameAtMostOncePerSecond) {
  GameManager* gm = MakeManager();
  test::RunFrames(3);
  EXPECT_FALSE(Store().HasKey(GameDataStorage::kKey));  // nothing changed yet

  gm->CurrencyModifier(Currencies::Coin, 10, "win", true);
  EXPECT_FALSE(Store().HasKey(GameDataStorage::kKey));  // saved at the frame's end, not inside it
  test::RunFrames(1);
  EXPECT_EQ(Stored().currencies[0], 10);

  gm->CurrencyModifier(Currencies::Coin, 5, "win", true);
  test::RunFrames(1);
  EXPECT_EQ(Stored().currencies[0], 10);  // within a second of the last save
  test::RunFrames(58);
  EXPECT_EQ(Stored().currencies[0], 10);
  test::RunFrames(1);
  EXPECT_EQ(Stored().currencies[0], 15);  // once the second is up

  gm->gameData().AddOutfit(Outfits::Shoes, 4);
  test::RunFrames(61);
  EXPECT_TRUE(Stored().ContainsOutfit(Outfits::Shoes, 4));

  int writes = Store().writes();
  test::RunFrames(120);  // play time grows, but only a pause or a change saves it
  EXPECT_EQ(Store().writes(), writes);

  engine::App::SetPaused(true);
  EXPECT_GT(Store().writes(), writes);
  EXPECT_EQ(Stored().statistics.totalPlayTime, gm->gameData().statistics.totalPlayTime);
  engine::App::SetPaused(false);
  EXPECT_FALSE(gm->gameData().IsDirty());
}

// A store that cannot be written right now (a full disk, a read-only folder).
class FullStore : public engine::MemoryKeyValueStore {
 public:
  bool full = true;
  bool SetString(const std::string& key, const std::string& value) override {
    return !full && MemoryKeyValueStore::SetString(key, value);
  }
  bool Writable() const override { return !full; }
  std::string LastError() const override { return "prefs.sqlite3: database or disk is full"; }
};

int CountLines(const engine::Log::Capture& log, const std::string& fragment) {
  int n = 0;
  for (const std::string& line : log.Lines()) n += line.find(fragment) != std::string::npos;
  return n;
}

// Saving that fails is said once with a visible warning while the game plays on, and once more
// when it works again; nothing of the session is lost.
TEST_F(ManagerTest, ASaveThatFailsIsSaidOnceAndOnceMoreWhenSavingWorksAgain) {
  auto store = std::make_unique<FullStore>();
  FullStore* full = store.get();
  engine::SetPrefs(std::move(store));
  engine::Log::Capture log;
  GameManager* gm = MakeManager();  // full from the start: said at once
  EXPECT_EQ(CountLines(log, "cannot save the game right now (prefs.sqlite3: database or disk is full)"), 1);
  int32_t coins = 0;
  for (int streak = 1; streak <= 2; ++streak) {
    full->full = true;
    for (int second = 0; second < 5; ++second) {
      gm->CurrencyModifier(Currencies::Coin, 10, "win", true);
      coins += 10;
      test::RunFrames(60);
    }
    EXPECT_EQ(CountLines(log, "cannot save the game right now (prefs.sqlite3: database or disk is full)"), streak);
    EXPECT_EQ(CountLines(log, "toast: " + std::string(GameManager::kCannotSaveToast)), streak);
    EXPECT_EQ(CountLines(log, "saving works again"), streak - 1);

    full->full = false;
    test::RunFrames(61);
    EXPECT_EQ(Stored().currencies[0], coins) << streak;
    gm->CurrencyModifier(Currencies::Coin, 10, "win", true);
    coins += 10;
    test::RunFrames(61);
    EXPECT_EQ(Stored().currencies[0], coins) << streak;
    EXPECT_EQ(CountLines(log, "saving works again"), streak);
  }
  EXPECT_EQ(CountLines(log, "cannot save"), 2);
}

TEST_F(ManagerTest, QuitSavesAndClearsTheInstance) {
  GameManager* gm = MakeManager();
  gm->gameData().profile.name = "Quitter";
  engine::World::SendApplicationQuit();
  EXPECT_EQ(Stored().profile.name, "Quitter");
  EXPECT_EQ(GameManager::Existing(), nullptr);
}

TEST_F(ManagerTest, ASecondGameManagerGivesWayWithoutLoading) {
  GameManager* gm = MakeManager();
  gm->CurrencyModifier(Currencies::Coin, 42, "win", true);
  GameObject* other = GameObject::Create("another");
  other->AddComponent<GameManager>();
  EXPECT_EQ(GameManager::Instance(), gm);
  test::RunFrames(1);
  EXPECT_EQ(engine::World::Find("another"), nullptr);
  EXPECT_EQ(gm->gameData().statistics.totalSession, 1);
  EXPECT_EQ(Stored().currencies[0], 42);
}

TEST_F(ManagerTest, FreeCoinCountdownReachesZeroAndRaisesAvailableOnce) {
  GameManager* gm = MakeManager();
  test::RunFrames(2);
  EXPECT_TRUE(gm->IsFreeCoinEnable());  // freeCoinTime 0: at once
  std::vector<int32_t> left;
  std::vector<bool> available;
  gm->onFreeCoinCooldown.Add([&](int32_t s) { left.push_back(s); });
  gm->onFreeCoinChanged.Add([&](bool a) { available.push_back(a); });

  gm->ApplyFreeCoin();
  EXPECT_EQ(gm->gameData().freeCoinTime, kMidnight + 12 * 3600);
  EXPECT_EQ(gm->gameData().currencies[0], 100);
  EXPECT_EQ(gm->displayCurrencies[Currencies::Coin], 0);  // shown later, as the flying coins land
  EXPECT_FALSE(gm->IsFreeCoinEnable());
  EXPECT_EQ(available, std::vector<bool>{false});

  test::RunFrames(1);
  for (int i = 0; i < 8; ++i) {
    clock_->utc += 1;
    test::RunFrames(1);
  }
  EXPECT_EQ(left, (std::vector<int32_t>{5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(available, (std::vector<bool>{false, true}));
  EXPECT_TRUE(gm->IsFreeCoinEnable());
  EXPECT_EQ(Stored().freeCoinTime, kMidnight + 12 * 3600);
}

TEST_F(ManagerTest, ACooldownStillRunningAtStartTicksFromTheFirstFrame) {
  GameData saved;
  saved.freeCoinTime = kMidnight + 12 * 3600 - 2;  // 3 of 5 seconds left
  Store().SetString(GameDataStorage::kKey, GameDataToText(saved));
  GameManager* gm = MakeManager();
  FinishStartUp();  // the countdown starts with the home screen; the device clock stood still
  std::vector<int32_t> left;
  std::vector<bool> available;
  gm->onFreeCoinCooldown.Add([&](int32_t s) { left.push_back(s); });
  gm->onFreeCoinChanged.Add([&](bool a) { available.push_back(a); });
  test::RunFrames(2);
  EXPECT_EQ(left, (std::vector<int32_t>{3, 3}));
  clock_->utc += 4;  // the device slept past the end
  test::RunFrames(2);
  EXPECT_EQ(left, (std::vector<int32_t>{3, 3, -1}));
  EXPECT_EQ(available, std::vector<bool>{true});
}

TEST_F(ManagerTest, DailyRewardTriggerRules) {
  const int32_t now = kMidnight + 12 * 3600;
  struct Case {
    bool battle;
    int32_t day, lastDay;
    bool received;
    bool shown;
    int32_t lastDayAfter;
    bool receivedAfter;
  } cases[] = {
      {false, 0, 0, false, false, 0, false},                            // first battle not done
      {true, 7, 0, false, false, 0, false},                             // all seven taken
      {true, 0, 0, false, true, kMidnight, false},                      // a new reward day
      {true, 3, now - 86400, true, false, now - 86400, true},           // exactly a day: not yet
      {true, 3, now - 86401, true, true, kMidnight, false},             // past a day: new day
      {true, 6, kMidnight, false, true, kMidnight, false},              // today's not taken yet
      {true, 6, kMidnight, true, false, kMidnight, true},               // today's taken
  };
  GameManager* gm = MakeManager();
  ASSERT_EQ(gm->gameData().statistics.unixTimeToday, kMidnight);
  // The rule is the manager's: it calls for the pop-up, the flow opens it (a scenario plays that).
  int due = 0;
  gm->onDailyRewardDue.Add([&due] { ++due; });
  for (const Case& c : cases) {
    GameData& d = gm->gameData();
    d.guide.battle = c.battle;
    d.dailyReward = {c.day, c.lastDay, c.received};
    due = 0;
    gm->UpdateDailyReward();
    EXPECT_EQ(due, c.shown ? 1 : 0) << c.day << " " << c.lastDay;
    EXPECT_EQ(d.dailyReward.lastDay, c.lastDayAfter) << c.day << " " << c.lastDay;
    EXPECT_EQ(d.dailyReward.received, c.receivedAfter) << c.day << " " << c.lastDay;
    EXPECT_EQ(d.dailyReward.day, c.day);
  }
}

TEST_F(ManagerTest, ChangeAvatarRaisesOnlyForANewOne) {
  GameManager* gm = MakeManager();
  std::vector<int32_t> raised;
  gm->onAvatarChanged.Add([&](int32_t id) { raised.push_back(id); });
  int32_t current = gm->gameData().profile.avatar;
  gm->ChangeAvatar(current);
  EXPECT_TRUE(raised.empty());
  EXPECT_FALSE(gm->gameData().IsDirty());
  gm->ChangeAvatar(current + 1);
  EXPECT_EQ(raised, std::vector<int32_t>{current + 1});
  EXPECT_EQ(gm->gameData().profile.avatar, current + 1);
  EXPECT_TRUE(gm->gameData().IsDirty());
}

TEST_F(ManagerTest, IsFullTaskOnlyWhenEveryAvailableRoomIsDone) {
  GameManager* gm = MakeManager();  // the fixture's game has two available rooms
  GameData& d = gm->gameData();
  EXPECT_FALSE(gm->IsFullTask());
  d.rooms[0].decorations = {1, 2, 1};
  EXPECT_FALSE(gm->IsFullTask());  // one room of two
  d.AddNewRoom();
  EXPECT_FALSE(gm->IsFullTask());
  d.rooms[1].decorations = {3, 1};
  EXPECT_TRUE(gm->IsFullTask());
  d.rooms.clear();
  EXPECT_FALSE(gm->IsFullTask());
}

// The local ad network of this run: ads, loads and countdowns on real time.
sdk::LocalAdNetwork& Network() { return dynamic_cast<sdk::LocalAdNetwork&>(sdk::Ads()); }

// Runs frames until `done` holds; false after `seconds` of frames.
bool RunUntil(const std::function<bool()>& done, float seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
    if (done()) return true;
    test::RunFrames(1);
  }
  return done();
}

TEST_F(ManagerTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
  Network().fill = false;
  GameManager* gm = MakeManager();
  AdMediation* ads = AdMediation::Instance();
  OpenAdManager* openAds = OpenAdManager::Instance();
  ASSERT_TRUE(RunUntil([&] { return ads->IsInitialized(); }, 5));
  test::RunFrames(30);
  Events events;
  int rewarded = 0;
  int notRewarded = 0;
  EXPECT_FALSE(gm->ShowRewardedVideo("getFreeCoin", [&] { ++rewarded; }, [&] { ++notRewarded; }));  // no fill
  test::RunFrames(2);
  EXPECT_EQ(notRewarded, 0) << "nothing was shown";
  EXPECT_FALSE(Network().IsShowing());
  EXPECT_EQ(rewarded, 0);
  EXPECT_TRUE(events.sent.empty());
  EXPECT_GE(ads->RetryAttempt(sdk::AdFormat::Rewarded), 1);

  Network().fill = true;  // the next retry loads
  ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedAdReady(); }, 40));
  EXPECT_EQ(ads->RetryAttempt(sdk::AdFormat::Rewarded), 0);

  // Watched to the end: the reward comes once the player closes the ad, not before.
  bool overlapDuringReward = false;
  gm->ShowRewardedVideo("getFreeCoin", [&] {
    ++rewarded;
    overlapDuringReward = openAds->AnotherAdOverlap();
  });
  EXPECT_TRUE(Network().IsShowing());
  EXPECT_TRUE(openAds->AnotherAdOverlap());
  test::RunFrames(static_cast<int>(sdk::LocalAdNetwork::kRewardedSeconds * 60) + 5);
  EXPECT_EQ(rewarded, 0) << "still on screen";
  Network().Close();
  test::RunFrames(2);
  EXPECT_EQ(rewarded, 1);
  EXPECT_TRUE(overlapDuringReward);
  EXPECT_FALSE(openAds->AnotherAdOverlap());
  EXPECT_EQ(events.Count("af_rewarded_ad_call_show"), 1);
  EXPECT_EQ(events.Count("af_rewarded_ad_rewarded"), 1);

  // Closed two seconds in: nothing, and the caller hears so.
  ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedAdReady(); }, 5));
  EXPECT_TRUE(gm->ShowRewardedVideo("getFreeCoin", [&] { ++rewarded; }, [&] { ++notRewarded; }));
  test::RunFrames(120);
  EXPECT_EQ(notRewarded, 0) << "still on screen";
  Network().Close();
  test::RunFrames(2);
  EXPECT_FALSE(Network().IsShowing());
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(notRewarded, 1);
  EXPECT_EQ(events.Count("af_rewarded_ad_call_show"), 2);
  EXPECT_EQ(events.Count("af_rewarded_ad_rewarded"), 1);
  EXPECT_FALSE(openAds->AnotherAdOverlap());

  // A viewer who leaves at the end: nothing either.
  ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedAdReady(); }, 5));
  Network().complete = false;
  gm->ShowRewardedVideo("getFreeCoin", [&] { ++rewarded; }, [&] { ++notRewarded; });
  EXPECT_TRUE(RunUntil([&] { return !Network().IsShowing(); }, sdk::LocalAdNetwork::kRewardedSeconds + 1));
  test::RunFrames(2);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(notRewarded, 2);
}

// A network that has a video loaded but cannot put it on the screen.
class RefusingAds : public sdk::LocalAdNetwork {
 public:
  void Show(sdk::AdFormat format, const std::string& placement) override {
    sdk::AdInfo info;
    info.format = format;
    info.placement = placement;
    if (listener.displayFailed) listener.displayFailed(info, "the view could not be created");
  }
};

TEST_F(ManagerTest, ARewardedVideoThatCannotBeShownTellsItsCallerItPaidNothing) {
  sdk::InstallAds(std::make_unique<RefusingAds>());
  GameManager* gm = MakeManager();
  AdMediation* ads = AdMediation::Instance();
  ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedAdReady(); }, 5));
  int rewarded = 0, notRewarded = 0;
  EXPECT_TRUE(gm->ShowRewardedVideo("getExtraReward", [&] { ++rewarded; }, [&] { ++notRewarded; }));
  test::RunFrames(2);
  EXPECT_EQ(rewarded, 0);
  EXPECT_EQ(notRewarded, 1);
  EXPECT_FALSE(OpenAdManager::Instance()->AnotherAdOverlap());
  sdk::InstallAds(nullptr);
}

TEST_F(ManagerTest, InterstitialsWaitForTheirPacingAndTheAdBreakAnnouncesOne) {
  GameManager* gm = MakeManager();
  test::RunFrames(2);
  UIAdBreak* adBreak = GameUI::Get<UIAdBreak>();
  Events events;
  gm->gameData().profile.totalGame = 1;
  for (bool adBlock : {true, false}) {
    gm->gameData().adBlock = adBlock;
    gm->ShowInterstitial("changeTab");
    test::RunFrames(120);
    EXPECT_FALSE(adBreak->IsShown());
    EXPECT_FALSE(Network().IsShowing());
  }
  EXPECT_EQ(events.Count("af_inters_ad_call_show"), 0);

  // The notice an interstitial will come behind: 1.5 s of game time, then the ad.
  bool ended = false;
  AdMediation::Instance()->AfterAdBreak(GameManager::kAdBreakDelay, [&] { ended = true; });
  EXPECT_TRUE(adBreak->IsShown());
  test::RunFrames(85);  // under 1.5 s
  EXPECT_FALSE(ended);
  test::RunFrames(10);
  EXPECT_FALSE(adBreak->IsShown());
  EXPECT_TRUE(ended);
}

TEST_F(ManagerTest, TheBackKeyClosesTheTopLayerUnlessItIsManualHide) {
  MakeManager();
  UILayer* home = FinishStartUp();
  auto press = [] {
    engine::Input::SimulateBackKey();
    engine::Input::BeginFrame();  // the presentation does this at the start of a frame
    test::RunFrames(1);
    engine::Input::Reset();
  };
  // Destroyed when hidden: held weakly.
  engine::Ref<UIPopupDailyReward> popup = GameUI::Get<UIPopupDailyReward>();
  UIAdBreak* adBreak = GameUI::Get<UIAdBreak>();
  popup->Show();
  adBreak->Show();
  press();
  EXPECT_TRUE(adBreak->IsShown());  // manual hide: the back key is blocked
  EXPECT_TRUE(popup->IsShown());
  adBreak->Hide();
  bool hidden = false;
  popup->Show([&] { hidden = true; });
  press();
  EXPECT_EQ(popup.get(), nullptr);
  EXPECT_TRUE(hidden);
  // Left: the home screen and, on a fresh game, the intro overlay over it; both manual-hide,
  // so nothing happens.
  UILayer* top = GameUI::Get();
  ASSERT_TRUE(top == home || dynamic_cast<UIGuide*>(top)) << "an unexpected layer on top";
  press();
  EXPECT_EQ(GameUI::Get(), top);
  EXPECT_TRUE(top->IsActive());
  EXPECT_TRUE(home->IsActive());
}

TEST_F(ManagerTest, TheConnectivityWatcherComesFromItsResourceWhenThereIsOne) {
  MakeManager();
  FinishStartUp();
  EXPECT_EQ(engine::World::Find("NetworkConnector"), nullptr);  // this content has none

  engine::World::Reset();
  test::WriteFile(content_.path() / "NetworkConnector.json", R"({"name": "NetworkConnector"})");
  UseContent(content_.path());
  MakeManager();
  FinishStartUp();
  EXPECT_NE(engine::World::Find("NetworkConnector"), nullptr);
}

}  // namespace

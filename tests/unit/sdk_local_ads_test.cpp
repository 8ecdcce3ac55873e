// The local ad network on its own: loads, the house ad's countdown and close button, rewards
// only at the end, and notifications that come from the frame loop, never inside a call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Widgets.h"
#include "sdk/LocalAdNetwork.h"
#include "support/PresentationWorld.h"

namespace {

using sdk::AdFormat;
using sdk::LocalAdNetwork;

class LocalAdsTest : public test::PresentationTest {
 protected:
  std::vector<std::string> heard;  // notifications in order: "loaded rewarded video", ...
  // Declared after heard and so destroyed before it: the callbacks write into that vector, which
  // must outlive the network.
  LocalAdNetwork net;

  // Every callback appends one line to heard, so a test can check what was notified and in which
  // order with a single comparison.
  void SetUp() override {
    test::PresentationTest::SetUp();
    app::RegisterComponents();
    MakeCanvas();
    sdk::AdNetwork::Listener& l = net.listener;
    l.initialised = [this] { heard.push_back("initialised"); };
    l.loaded = [this](AdFormat f) { heard.push_back(std::string("loaded ") + sdk::AdFormatName(f)); };
    l.loadFailed = [this](AdFormat f, const std::string& e) { heard.push_back(std::string("failed ") + sdk::AdFormatName(f) + ": " + e); };
    l.displayed = [this](const sdk::AdInfo& i) { heard.push_back("displayed " + i.placement); };
    l.displayFailed = [this](const sdk::AdInfo& i, const std::string& e) { heard.push_back("display failed " + i.placement + ": " + e); };
    l.rewardReceived = [this](const sdk::AdInfo& i) { heard.push_back("reward " + i.placement); };
    l.hidden = [this](const sdk::AdInfo& i) { heard.push_back("hidden " + i.placement); };
  }
  // Seconds of frames; the frame loop ticks every local network, this one too.
  void Run(float seconds) { test::RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
  // Leaves one loaded ad of the format and an empty list, so a test sees only the events of its
  // own show. The wait covers starting up and loading one after the other, plus 0.1 s of slack.
  void Ready(AdFormat format) {
    net.Initialise("key", "user");
    net.Load(format);
    Run(LocalAdNetwork::kInitialiseSeconds + LocalAdNetwork::kLoadSeconds + 0.1f);
    ASSERT_TRUE(net.IsReady(format));
    heard.clear();
  }
  // Null when no ad is on screen as well as when the view has no node of that name.
  engine::GameObject* Node(const char* name) const { return net.View() ? net.View()->FindDeep(name) : nullptr; }
  // The button may exist while switched off, as during an interstitial's countdown, so being
  // active is what counts.
  bool CloseOffered() const { return Node("buttonClose") && Node("buttonClose")->activeInHierarchy(); }
};

TEST_F(LocalAdsTest, LoadsComeLaterAndFailWithoutFill) {
  net.Initialise("key", "user");
  // The load is asked for before the network has finished starting. It is kept, and its answer
  // comes after "initialised".
  net.Load(AdFormat::Rewarded);
  EXPECT_TRUE(heard.empty()) << "nothing inside the call";
  Run(0.5f);
  EXPECT_EQ(heard, (std::vector<std::string>{"initialised", "loaded rewarded video"}));
  EXPECT_TRUE(net.IsReady(AdFormat::Rewarded));
  EXPECT_FALSE(net.IsReady(AdFormat::Interstitial));

  net.fill = false;
  net.Load(AdFormat::Interstitial);
  Run(0.5f);
  EXPECT_EQ(heard.back(), "failed interstitial: no fill");
  EXPECT_FALSE(net.IsReady(AdFormat::Interstitial));
  // With nothing loaded no view opens, and the failure is reported from a later frame.
  net.Show(AdFormat::Interstitial, "changeTab");
  EXPECT_FALSE(net.IsShowing());
  Run(0.1f);
  EXPECT_EQ(heard.back(), "display failed changeTab: no ad loaded");
}

TEST_F(LocalAdsTest, ARewardedVideoPaysAtTheEndOfItsCountdownAndClosesWhenThePlayerSays) {
  Ready(AdFormat::Rewarded);
  // Read before the show, which sets the volume to 0; closing must bring back this value.
  float volume = engine::Audio::MasterVolume();
  net.Show(AdFormat::Rewarded, "getItem");
  ASSERT_NE(net.View(), nullptr);
  EXPECT_EQ(engine::Audio::MasterVolume(), 0.0f) << "the game is quiet under the ad";
  EXPECT_TRUE(CloseOffered()) << "a rewarded video may be left at any time";
  EXPECT_FALSE(net.IsReady(AdFormat::Rewarded)) << "one show per load";
  // Stops half a second before the end. The countdown rounds up, so 0.5 s left reads as 1, and no
  // reward has been heard yet.
  Run(LocalAdNetwork::kRewardedSeconds - 0.5f);
  EXPECT_EQ(heard, std::vector<std::string>{"displayed getItem"});
  EXPECT_EQ(Node("textCountdown")->GetComponent<engine::Text>()->text(), "Reward in 1");
  Run(1);
  EXPECT_EQ(heard.back(), "reward getItem");
  EXPECT_TRUE(net.IsShowing()) << "it stays until closed";
  Node("buttonClose")->GetComponent<engine::Button>()->onClick.Raise();
  Run(0.1f);
  EXPECT_EQ(heard.back(), "hidden getItem");
  EXPECT_FALSE(net.IsShowing());
  EXPECT_EQ(engine::Audio::MasterVolume(), volume);
}

TEST_F(LocalAdsTest, ClosingEarlyLeavingAtTheEndAndSkipping) {
  // A reward depends on how the show ends. Closing after 2 s pays nothing, leaving after the full
  // countdown with complete off pays nothing either, and a skip after 1 s pays as if the video had
  // been watched.
  struct Case {
    const char* what;
    bool complete;
    float watch;        // seconds before the viewer acts
    const char* act;    // "close", "skip" or "" (wait)
    bool rewarded;
  } cases[] = {
      {"closed two seconds in", true, 2, "close", false},
      {"the viewer leaves at the end", false, LocalAdNetwork::kRewardedSeconds + 0.2f, "", false},
      {"skipped as watched", true, 1, "skip", true},
  };
  for (const Case& c : cases) {
    // A show uses up its load, so each pass loads again; this also clears the events of the pass
    // before.
    Ready(AdFormat::Rewarded);
    // Set on every pass because the passes share one network, and the middle case turns it off.
    net.complete = c.complete;
    net.Show(AdFormat::Rewarded, "getItem");
    Run(c.watch);
    if (std::string(c.act) == "close") net.Close();
    if (std::string(c.act) == "skip") {
      EXPECT_TRUE(net.Skip());
    }
    Run(0.1f);
    EXPECT_FALSE(net.IsShowing()) << c.what;
    bool rewarded = std::find(heard.begin(), heard.end(), "reward getItem") != heard.end();
    EXPECT_EQ(rewarded, c.rewarded) << c.what;
    // Hidden comes last in every case, so a reward, when there is one, has been reported before
    // it.
    EXPECT_EQ(heard.back(), "hidden getItem") << c.what;
  }
  EXPECT_FALSE(net.Skip()) << "nothing showing";
}

TEST_F(LocalAdsTest, AnInterstitialCanBeClosedOnlyAfterItsCountdown) {
  Ready(AdFormat::Interstitial);
  net.Show(AdFormat::Interstitial, "transition");
  Run(0.1f);
  EXPECT_FALSE(CloseOffered());
  EXPECT_EQ(Node("textCountdown")->GetComponent<engine::Text>()->text(), "Close in 3");
  // Together with the 0.1 s already run this ends just past the countdown, when the close button
  // appears.
  Run(LocalAdNetwork::kInterstitialSeconds);
  EXPECT_TRUE(CloseOffered());
  EXPECT_TRUE(net.IsShowing()) << "it waits for the player";
  net.Close();
  Run(0.1f);
  // The whole list is compared, which also shows that an interstitial reports no reward.
  EXPECT_EQ(heard, (std::vector<std::string>{"displayed transition", "hidden transition"}));
}

}  // namespace

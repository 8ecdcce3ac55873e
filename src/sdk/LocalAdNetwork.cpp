/*
 * Plays house ads without any outside service, imitating a real network's delays with timers. Load
 * and Initialise merely start a countdown; Tick, run from the frame loop on real time, finishes
 * them and tells the listener. Show opens a full-screen view over the topmost canvas and mutes the
 * sound until Close. Notifications caused by a call such as Show or Close go into queued_ and are
 * delivered by the next Tick, so the caller never gets one before its call returns.
 */
#include "sdk/LocalAdNetwork.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/App.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/Audio.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Widgets.h"

namespace sdk {

namespace {
// Every live local network; the frame loop ticks each on real time, so ads run while the
// game's time stands still.
std::vector<LocalAdNetwork*>& Live() {
  static std::vector<LocalAdNetwork*> live;
  static bool hooked = [] {
    engine::App::AddPhaseHook(engine::Phase::Events, [] {
      // A notification may install another network; the copy keeps its room, so a frame
      // allocates nothing.
      static std::vector<LocalAdNetwork*> now;
      // Ticking can add or remove networks, which would upset a loop over the live list itself.
      // The lookup before each Tick skips one destroyed earlier in the same frame.
      now.assign(live.begin(), live.end());
      for (LocalAdNetwork* n : now)
        if (std::find(live.begin(), live.end(), n) != live.end()) n->Tick(static_cast<float>(engine::Time::unscaledDeltaTime));
    });
    return true;
  }();
  (void)hooked;
  return live;
}

// The topmost root canvas, so the ad draws and takes touches above everything.
engine::GameObject* TopCanvas() {
  std::vector<engine::Canvas*> canvases;
  engine::World::FindObjectsOfType(canvases);
  engine::Canvas* top = nullptr;
  for (engine::Canvas* c : canvases)
    if (c->isRootCanvas() && (!top || c->sortingOrder > top->sortingOrder)) top = c;
  return top ? top->gameObject() : nullptr;
}
}  // namespace

LocalAdNetwork::LocalAdNetwork() { Live().push_back(this); }

LocalAdNetwork::~LocalAdNetwork() {
  std::erase(Live(), this);
  // An ad cut off here sends no hidden notification, but its view and the mute must not outlast
  // the network.
  if (showing_) {
    if (engine::GameObject* view = showing_->view.get()) engine::Destroy(view);
    engine::Audio::SetMasterVolume(mutedVolume_);
  }
}

AdInfo LocalAdNetwork::Info(AdFormat format, const std::string& placement) const {
  AdInfo info;
  info.format = format;
  info.placement = placement;
  info.network = kNetworkName;
  info.adUnitId = format == AdFormat::Rewarded ? "house-rewarded" : "house-interstitial";
  return info;
}

void LocalAdNetwork::Initialise(const std::string&, const std::string&) {
  // A due time of 0 or more means a countdown is running and a negative one means idle, so
  // repeated calls neither restart it nor initialise twice.
  if (initialised_ || initialising_.due >= 0) return;
  initialising_.due = kInitialiseSeconds;
}

void LocalAdNetwork::Load(AdFormat format) {
  size_t i = Index(format);
  // Loading may run before initialisation is done; IsReady reports the ad only when both have
  // finished.
  if (loaded_[i] || loading_[i].due >= 0) return;
  loading_[i].due = kLoadSeconds;
}

void LocalAdNetwork::ShowMRec() {
  // The flag keeps the log to one line per request until HideMRec clears it.
  if (mrecRequested_) return;
  mrecRequested_ = true;
  engine::Log::Info("house ads: no medium rectangle to show yet (banners and native ads are still to come)");
}

void LocalAdNetwork::HideMRec() { mrecRequested_ = false; }

bool LocalAdNetwork::IsReady(AdFormat format) const { return initialised_ && loaded_[Index(format)]; }

void LocalAdNetwork::Show(AdFormat format, const std::string& placement) {
  AdInfo info = Info(format, placement);
  // The failure is queued with its own copies of the info and text, since it is delivered after
  // this call has ended.
  auto fail = [this, info](const std::string& error) {
    Queue([this, info, error] {
      if (listener.displayFailed) listener.displayFailed(info, error);
    });
  };
  if (showing_) return fail("another ad is showing");
  if (!IsReady(format)) return fail("no ad loaded");
  Open(format, placement);
}

void LocalAdNetwork::Open(AdFormat format, const std::string& placement) {
  // Showing uses the ad up: the format needs another Load before it is ready again.
  loaded_[Index(format)] = false;
  Showing s;
  s.info = Info(format, placement);
  s.left = format == AdFormat::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
  if (auto tmpl = engine::LoadTemplate(kTemplate)) {
    engine::GameObject* parent = TopCanvas();
    engine::GameObject* view = engine::Instantiate(tmpl, parent);
    if (view && parent) view->layer = parent->layer;
    s.view = view;
  } else {
    engine::Log::Error(std::string("the house ad's template ") + kTemplate + " is missing; the ad runs unseen");
  }
  showing_ = std::move(s);
  if (engine::GameObject* view = showing_->view.get()) {
    // One card a show, taking turns.
    if (engine::GameObject* cards = view->FindDeep("cards")) {
      // With 3 cards, successive shows pick cards 0, 1, 2 and then 0 again. With none the loop
      // body never runs, so there is no modulo by zero.
      int count = static_cast<int>(cards->children().size());
      for (int i = 0; i < count; ++i) cards->children()[static_cast<size_t>(i)]->SetActive(i == cardsShown_ % count);
    }
    if (auto* close = view->FindDeep("buttonClose") ? view->FindDeep("buttonClose")->GetComponent<engine::Button>() : nullptr)
      close->onClick.Add([this] { Close(); });
  }
  ++cardsShown_;
  // Show refuses a second ad while one is up, so the volume saved here is the one from before the
  // mute and not the mute itself.
  mutedVolume_ = engine::Audio::MasterVolume();
  engine::Audio::SetMasterVolume(0);
  ShowCountdown();
  engine::Log::Info(std::string("ad: ") + AdFormatName(format) + " shows for " + placement);
  AdInfo info = showing_->info;
  Queue([this, info] {
    if (listener.displayed) listener.displayed(info);
    if (listener.revenuePaid) listener.revenuePaid(info);
  });
}

void LocalAdNetwork::ShowCountdown() {
  if (!showing_) return;
  engine::GameObject* view = showing_->view.get();
  if (!view) return;
  bool rewarded = showing_->info.format == AdFormat::Rewarded;
  // Rounded up, so 2.1 seconds left reads as 3 and the number reaches 0 only when the time is
  // really over.
  int seconds = static_cast<int>(std::ceil(showing_->left));
  std::string text = rewarded ? (showing_->rewarded ? "Reward earned" : "Reward in " + std::to_string(seconds))
                              : (seconds > 0 ? "Close in " + std::to_string(seconds) : "");
  // This runs every frame of an ad, so the text is set only when it differs. An empty text, as for
  // a finished interstitial, hides the whole pill.
  if (engine::GameObject* node = view->FindDeep("textCountdown"))
    if (auto* t = node->GetComponent<engine::Text>(); t && t->text() != text) t->SetText(text);
  if (engine::GameObject* pill = view->FindDeep("countdown")) pill->SetActive(!text.empty());
  // A rewarded video may be closed at any time (forfeiting the reward); an interstitial only
  // once its countdown is over.
  if (engine::GameObject* close = view->FindDeep("buttonClose")) close->SetActive(rewarded || seconds <= 0);
}

void LocalAdNetwork::Close() {
  if (!showing_) return;
  // The state is moved out and showing_ cleared first, so a second Close finds nothing to do and
  // hidden is sent once per ad.
  Showing s = std::move(*showing_);
  showing_.reset();
  if (engine::GameObject* view = s.view.get()) engine::Destroy(view);
  engine::Audio::SetMasterVolume(mutedVolume_);
  engine::Log::Info(std::string("ad: ") + AdFormatName(s.info.format) + " closed" +
                    (s.info.format == AdFormat::Rewarded ? (s.rewarded ? ", reward earned" : ", no reward") : ""));
  AdInfo info = s.info;
  Queue([this, info] {
    if (listener.hidden) listener.hidden(info);
  });
}

bool LocalAdNetwork::Skip() {
  if (!showing_) return false;
  // The reward is queued before Close queues hidden, which keeps the order listeners expect. One
  // already earned is not sent again.
  if (showing_->info.format == AdFormat::Rewarded && !showing_->rewarded) {
    showing_->rewarded = true;
    AdInfo info = showing_->info;
    Queue([this, info] {
      if (listener.rewardReceived) listener.rewardReceived(info);
    });
  }
  Close();
  return true;
}

float LocalAdNetwork::SecondsLeft() const { return showing_ ? std::max(0.0f, showing_->left) : 0.0f; }

engine::GameObject* LocalAdNetwork::View() const { return showing_ ? showing_->view.get() : nullptr; }

void LocalAdNetwork::Tick(float realDelta) {
  // Notifications queued since the last frame, in order; they may queue more for the next.
  std::vector<std::function<void()>> due;
  // Swapping empties the queue first, so a notification can queue another without disturbing the
  // loop.
  due.swap(queued_);
  for (auto& notify : due) notify();

  // With 0.01 seconds left and a frame of 0.016 the time drops below zero and the countdown ends.
  // A Load made by the listener here already counts this frame in the loop below.
  if (initialising_.due >= 0 && (initialising_.due -= realDelta) < 0) {
    initialising_.due = -1;
    initialised_ = true;
    if (listener.initialised) listener.initialised();
  }
  for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
    Pending& p = loading_[Index(format)];
    if (p.due < 0 || (p.due -= realDelta) >= 0) continue;
    // Set to idle before the listener is told, so a Load from inside loadFailed starts a new
    // countdown that is not overwritten.
    p.due = -1;
    if (fill) {
      loaded_[Index(format)] = true;
      if (listener.loaded) listener.loaded(format);
    } else if (listener.loadFailed) {
      listener.loadFailed(format, "no fill");
    }
  }
  if (!showing_) return;
  // The test for time left makes the end happen once: an ad that has run out stays open at 0 until
  // it is closed, without earning again.
  if (showing_->left > 0 && (showing_->left -= realDelta) <= 0) {
    showing_->left = 0;
    // Closing before rewarded is set means the listener gets hidden without rewardReceived.
    if (!complete) {
      // The viewer leaves just before the end.
      Close();
      return;
    }
    if (showing_->info.format == AdFormat::Rewarded) {
      showing_->rewarded = true;
      // Copied because the listener may close the ad, which clears showing_; ShowCountdown checks
      // for that too.
      AdInfo info = showing_->info;
      if (listener.rewardReceived) listener.rewardReceived(info);
    }
  }
  ShowCountdown();
}

}  // namespace sdk

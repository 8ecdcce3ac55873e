/*
 * Shows what the gift is worth, swaps the watch button for a countdown as the watch reports, and
 * pays out through a rewarded video. Show starts the watch and the medium rectangle, and Hide ends
 * both. A finished video closes the pop-up first and then has the game manager apply the gift. The
 * scenario command at the end reads a countdown back from the screen and compares it with an
 * expected time.
 */
#include "rewards/UIPopupFreeCoin.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "config/GameResources.h"
#include "config/ShopConfig.h"
#include "core/GameManager.h"
#include "engine/Scenario.h"
#include "engine/render/Graphic.h"
#include "services/AdMediation.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"
#include "ui/UIButton.h"
#include "util/GameHelper.h"

namespace pinnet {

void UIPopupFreeCoin::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(textCoin, "textCoin");
  bind(textTime, "textTime");
  bind(cooldown, "cooldown");
  bind(buttonClose, "buttonClose");
  bind(buttonWatchAd, "buttonWatchAd");
  OnClick(buttonClose, [this] { Hide(); });
  OnClick(buttonWatchAd, [this] { OnButtonWatchAdClick(); });
}

void UIPopupFreeCoin::Show() {
  auto shop = GameResources::BuiltIn<ShopConfig>();
  if (textCoin) textCoin->SetText(GameHelper::CreateText(kCoinFormat, shop ? shop->FreeCoinValue() : 0));
  // Started before the layer is shown, so the immediate answer has already set the button and
  // countdown when it appears.
  watch_.Start([this](bool enable) { OnFreeCoinChanged(enable); }, [this](int32_t left) { OnFreeCoinCooldown(left); });
  UILayer::Show();
  // The flag keeps the ad calls paired: a second Show while open asks for no second ad, and Hide
  // takes down only one that was asked for.
  if (!mrecShown_) AdMediation::Instance()->ShowMRec();
  mrecShown_ = true;
}

void UIPopupFreeCoin::Hide() {
  if (!IsActive()) return;
  if (mrecShown_) AdMediation::Instance()->HideMRec();
  mrecShown_ = false;
  watch_.Stop();
  UILayer::Hide();
}

void UIPopupFreeCoin::OnFreeCoinChanged(bool enable) {
  if (engine::GameObject* group = cooldown.get()) group->SetActive(!enable);
  if (buttonWatchAd) buttonWatchAd->gameObject()->SetActive(enable);
}

void UIPopupFreeCoin::OnFreeCoinCooldown(int32_t timeLeft) {
  if (textTime) textTime->SetText(GameHelper::CountdownText(timeLeft));
}

void UIPopupFreeCoin::OnButtonWatchAdClick() {
  GameManager* gm = GameManager::Instance();
  // Readiness is tested here and again at the payout, because the gift may be taken while the
  // video plays.
  if (videoPending_ || !gm->IsFreeCoinEnable()) return;
  // The video can outlast the pop-up, so its callbacks hold a reference that reads as null once
  // the pop-up is gone, not `this`.
  engine::Ref<UIPopupFreeCoin> self(this);
  videoPending_ = gm->ShowRewardedVideo(
      kPlacement,
      [self] {
        if (UIPopupFreeCoin* popup = self.get()) {
          popup->videoPending_ = false;
          // Hiding stops the watch, so this pop-up no longer reacts when the payout below starts
          // the cooldown.
          popup->Hide();
        }
        // Paid for with the video even if the pop-up went meanwhile; once per cooldown.
        GameManager* manager = GameManager::Instance();
        if (manager->IsFreeCoinEnable()) manager->ApplyFreeCoin();
      },
      [self] {
        if (UIPopupFreeCoin* popup = self.get()) popup->videoPending_ = false;
      });
}

// ---------------------------------------------------------------- scenario checks

namespace {

constexpr int64_t kSlack = 5;

std::optional<int64_t> CountdownSeconds(const std::string& text) {
  int h = 0, m = 0, s = 0;
  char tail = 0;
  // The `%c` catches trailing text: "00:04:59x" fills four fields instead of three and is refused,
  // as is "00:75:00" for its minutes. Hours have no upper limit.
  if (std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &m, &s, &tail) != 3 || m > 59 || s > 59 || h < 0 || m < 0 || s < 0)
    return std::nullopt;
  // "01:02:03" gives 3600 + 120 + 3 = 3723. The hours are widened before the multiplication so
  // that a large count does not overflow an int.
  return int64_t{h} * 3600 + m * 60 + s;
}

// countdown HH:MM:SS: the open pop-up's countdown, or else the shown free-coin button's,
// reads that time or up to kSlack seconds less: the device clock runs on while the script plays,
// and slower under a sanitizer.
std::string CountdownCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) return "countdown takes HH:MM:SS";
  std::optional<int64_t> want = CountdownSeconds(args[0]);
  if (!want) return "not a countdown HH:MM:SS: " + args[0];
  auto& host = engine::Scenario::GetHost();
  engine::GameObject* node = nullptr;
  if (UIPopupFreeCoin* popup = GameUI::Shown<UIPopupFreeCoin>(); popup && popup->textTime) node = popup->textTime->gameObject();
  if (!node) node = engine::Scenario::FindPath("UIDressUp/context/layoutDressUp/buttonFreeCoin/cooldown/textTime");
  // A host without a visibility test lets the node pass here; one without a text reader fails at
  // the comparison below.
  if (!node || (host.visible && !host.visible(node))) return "no countdown is shown";
  std::optional<std::string> shown = host.text ? host.text(node) : std::nullopt;
  std::optional<int64_t> seconds = shown ? CountdownSeconds(*shown) : std::nullopt;
  // For a wanted 00:10:00, which is 600 seconds, 595 to 600 pass while 594 and 601 fail; text that
  // is no countdown fails too.
  if (!seconds || *seconds > *want || *seconds < *want - kSlack)
    return "the countdown shows \"" + shown.value_or("") + "\", not " + args[0];
  // An empty string means the check held; any other result is the failure message.
  return {};
}

}  // namespace

void RegisterFreeCoinCommands() {
  engine::Scenario::AddCommand("countdown", "countdown HH:MM:SS",
                               "checks the countdown of the open free-coin pop-up (else the free-coin button): that "
                               "time or up to five seconds less",
                               CountdownCommand);
}

}  // namespace pinnet

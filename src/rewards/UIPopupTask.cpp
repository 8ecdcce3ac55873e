/*
 * Shows the current room's tasks and carries out two transactions: stars for a decoration slot
 * and, once the room is full, the room's coins. Show reads the room's state once and fills the
 * progress, banner and cards from it. A press on a card reaches OnCardTaskHandle, which books the
 * payment and the slot in GameData before Paid starts the animation and leads on to the decoration
 * screen. Two flags link the steps: paying_ bars a second payment and closing by hand, and
 * hasChange tells Hide to refresh the home screen.
 */
#include "rewards/UIPopupTask.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/DecorationConfig.h"
#include "config/GameConfig.h"
#include "config/GameResources.h"
#include "config/RewardData.h"
#include "core/GameManager.h"
#include "core/UIHome.h"
#include "decoration/UIDecoration.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widgets.h"
#include "rewards/UICollector.h"
#include "rewards/UIPopupNES.h"
#include "rewards/UIRewardReceived.h"
#include "rewards/UITaskBoard.h"
#include "services/AdMediation.h"
#include "state/GameData.h"
#include "story/GuideHand.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"
#include "ui/UIButton.h"
#include "util/GameExtensions.h"
#include "util/GameHelper.h"

namespace pinnet {

namespace {

GameData& Data() { return GameManager::Instance()->gameData(); }

}  // namespace

void UIPopupTask::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(textName, "textName");
  bind(textProcess, "textProcess");
  bind(guideHand, "guideHand");
  bind(sliderProgress, "sliderProgress");
  bind(textFull, "textFull");
  bind(layoutMain, "layoutMain");
  bind(buttonBanner, "buttonBanner");
  bind(giftBoxAnimation, "giftBoxAnimation");
  bind(textReward, "textReward");
  bind(claimHint, "claimHint");
  bind(buttonClose, "buttonClose");
  // The list starts with the one card found in the layout, and Show clones from it. Without that
  // node the list stays empty and no cards are offered.
  if (UITaskBoard* first = bind.Find<UITaskBoard>("taskBoard")) taskBoards = {first};
  OnClick(buttonBanner, [this] { OnButtonRewardClick(); });
  OnClick(buttonClose, [this] { Hide(); });
}

void UIPopupTask::Show() {
  GameData& data = Data();
  hasChange = false;
  const RoomData* room = data.GetCurrentRoomData();
  auto table = GameResources::Config<DecorationConfig>();
  auto config = GameResources::BuiltIn<GameConfig>();
  if (!room || !table) {
    engine::Log::Error("UIPopupTask: no current room or no decoration table; the task pop-up stays closed");
    return;
  }
  // A room that is missing from the config still opens the pop-up, with an empty name and a reward
  // of 0.
  const RoomConfig* roomConfig = config ? config->GetRoom(room->id) : nullptr;
  // A claimed full room is the last one there is (a claim opens the next room when there is one).
  bool allDone = room->IsFullDecorations() && room->rewarded;
  // Declared out here because the gift box can start only after UILayer::Show; it stays false when
  // every room is done.
  bool claimable = false;
  if (textName) textName->SetText(roomConfig ? roomConfig->name : std::string());
  if (layoutMain) layoutMain->SetActive(!allDone);
  if (textFull) textFull->SetActive(allDone);
  if (!allDone) {
    int32_t unlocked = room->DecorationUnlockedNumber();
    int32_t total = table->GetTotalDecorationNumber(room->id);
    if (textProcess) textProcess->SetText(GameHelper::CreateText(kProgressFormat, unlocked, total));
    if (sliderProgress) {
      // With 3 of 12 slots unlocked the text reads 3/12 and the slider stands at 0.25. A total of
      // 0 gives 0 instead of a division by zero.
      sliderProgress->SetValue(total > 0 ? static_cast<float>(unlocked) / static_cast<float>(total) : 0.0f);
      if (engine::GameObject* fill = sliderProgress->gameObject()->FindDeep("fill")) fill->SetActive(unlocked > 0);
    }
    claimable = unlocked == total && !room->rewarded;
    if (buttonBanner) buttonBanner->SetInteractable(claimable);
    if (claimHint) claimHint->SetActive(claimable);
    if (textReward) textReward->SetText(GameHelper::CreateText(kRewardFormat, roomConfig ? roomConfig->coinReward : 0));
    if (engine::Animator* box = giftBoxAnimation.get()) {
      box->Stop();
      box->transform().localEulerAngles = {0, 0, 0};
      box->transform().localScale = {1, 1, 1};
    }
    // Cards are switched off before any is filled: ShownBoards goes by activeSelf, so one left on
    // would count as offered.
    GameExtensions::DeactivateObjectInList(taskBoards);
    std::vector<int32_t> empty = room->GetEmptyDecorations();
    auto thumbnails = GameResources::Load(kThumbnailList);
    // Slots are taken from the front of the empty list: with 3, 5 and 6 empty and kCards at 2,
    // slots 3 and 5 are offered and 6 waits for a later visit.
    for (size_t i = 0; i < empty.size() && i < static_cast<size_t>(kCards) && !taskBoards.empty(); ++i) {
      int32_t type = empty[i];
      DecorationRef row = table->GetDecoration(room->id, type);
      if (!row) continue;
      UITaskBoard* board = GameExtensions::CloneObjectInList(taskBoards, taskBoards[0], taskBoards[0]->gameObject()->parent());
      if (!board) break;
      // Room 2 and type 5 look up "Room_2_5_1". A missing list or picture costs a warning, not the
      // card, which can still be paid for.
      std::string picture = GameHelper::CreateText(kThumbnailFormat, room->id, type);
      auto icon = thumbnails ? thumbnails->Get<engine::Sprite>(picture) : nullptr;
      if (!icon) engine::Log::Warning("UIPopupTask: no picture " + picture + " in the asset list " + kThumbnailList);
      board->OnUpdate(row, icon, [this](UITaskBoard& b) { OnCardTaskHandle(b); });
      board->gameObject()->SetName("taskBoard_" + std::to_string(i + 1));
      // Moving each card to the end makes sibling order follow slot order, which ShownBoards sorts
      // by and FirstTask relies on.
      board->transform().SetAsLastSibling();
      GameExtensions::Reset(board->transform(), engine::Space::Self);
    }
  }
  UILayer::Show();
  // Played once shown: an animator that is switched on starts over from its default state.
  if (engine::Animator* box = giftBoxAnimation.get(); box && claimable) box->Play(kGiftBoxState);
  AdMediation::Instance()->ShowMRec();
  if (!data.guide.design && guideHand) {
    // A card may be paid during the delay, so the first card, the hand and paying_ are checked
    // when the callback runs, not now. The layout is updated before the button's position is read,
    // so the hand points at where the card finally stands.
    GameExtensions::Schedule(this, kGuideDelay, [this] {
      UITaskBoard* first = FirstTask();
      if (!first || !guideHand || paying_) return;
      engine::UpdateLayout();
      guideHand->SetTouch(first->ButtonHandlePosition());
    });
  }
}

std::vector<UITaskBoard*> UIPopupTask::ShownBoards() const {
  std::vector<UITaskBoard*> shown;
  for (UITaskBoard* b : taskBoards)
    if (b && b->gameObject()->activeSelf()) shown.push_back(b);
  std::sort(shown.begin(), shown.end(), [](UITaskBoard* a, UITaskBoard* b) {
    return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
  });
  return shown;
}

UITaskBoard* UIPopupTask::FirstTask() const {
  std::vector<UITaskBoard*> shown = ShownBoards();
  return shown.empty() ? nullptr : shown[0];
}

void UIPopupTask::OnCardTaskHandle(UITaskBoard& board) {
  const DecorationRef& row = board.Decoration();
  if (!row || paying_) return;
  GameManager* gm = GameManager::Instance();
  GameData& data = gm->gameData();
  if (data.Currency(Currencies::Star) < row->Star()) {
    GameUI::Get<UIPopupNES>()->Show();
    return;
  }
  // Refused (the star counter still catching up): the manager's toast; nothing is paid.
  if (!gm->CurrencyModifier(Currencies::Star, -row->Star(), kPaySource, false)) return;
  // The slot is the stars' worth: it is unlocked in the same save as the payment, so no stop of
  // the game between the two can lose the stars.
  RoomData* room = data.GetCurrentRoomData();
  // Types count from 1 and the vector from 0: type 4 sets decorations[3]. The range check keeps a
  // type beyond the room's slots from writing outside the vector.
  int32_t type = row->Type();
  if (room && type >= 1 && static_cast<size_t>(type) <= room->decorations.size())
    room->decorations[static_cast<size_t>(type - 1)] = 1;
  // Ends the tutorial hand for later visits too, since Show schedules it only while this flag is
  // false.
  data.guide.design = true;
  data.MarkDirty();
  hasChange = true;
  // Nothing sets this back, as the pop-up is destroyed once hidden. Until then UseManualHide
  // returns true and further card presses are ignored.
  paying_ = true;
  if (guideHand) guideHand->gameObject()->SetActive(false);
  GameUI::Interactable(false);
  // The board travels as a Ref, so the routine can tell after a wait whether the card still
  // exists.
  StartRoutine(Paid(&board, type));
}

engine::Routine UIPopupTask::Paid(engine::Ref<UITaskBoard> board, int32_t type) {
  // Shared with the collector's callback, which may outlive this routine.
  auto landed = std::make_shared<bool>(false);
  UITaskBoard* card = board.get();
  // What the card has to tell is read before the first wait. If it is already gone, the price is 0
  // and the pop-up's own position is the target.
  int32_t price = card && card->Decoration() ? card->Decoration()->Star() : 0;
  engine::Vector3 to = card ? card->ButtonHandlePosition() : transform().position();
  engine::Ref<UICollector> collector = GameUI::Get<UICollector>();
  // One piece stands for the whole price: a card costing 3 sends a single star with a total of -3.
  collector->Tween(Currencies::Star, 1, -price, GameUI::Get<UIHome>()->StarCollectPosition(), to, [landed] { *landed = true; });
  // A later burst (coins arriving meanwhile) takes over the collector's callback: then the
  // collector closing after the last piece of all says the star is in.
  while (!*landed && collector && collector->IsActive()) co_await engine::NextFrame();
  // Fetched from the Ref again, because the raw pointer taken before the wait may be stale by now.
  if (UITaskBoard* b = board.get()) b->ButtonHandleEnable(false);
  co_await engine::Seconds(kOpenDelay);
  // Input stays blocked until the decoration screen is up: nothing else may start in between.
  GameUI::Interactable(true);
  GameUI::Get<UIDecoration>()->Show(type);
  Hide();
}

void UIPopupTask::OnButtonRewardClick() {
  GameManager* gm = GameManager::Instance();
  GameData& data = gm->gameData();
  RoomData* room = data.GetCurrentRoomData();
  auto config = GameResources::BuiltIn<GameConfig>();
  // Once per room, and only for a finished one.
  if (!room || !room->IsFullDecorations() || room->rewarded) return;
  const RoomConfig* roomConfig = config ? config->GetRoom(room->id) : nullptr;
  int32_t quantity = roomConfig ? roomConfig->coinReward : 0;
  // A refused booking leaves rewarded false, so the coins can still be claimed with another press.
  if (!gm->CurrencyModifier(Currencies::Coin, quantity, kRewardSource, false)) return;
  room->rewarded = true;
  data.MarkDirty();
  UIHome* home = GameUI::Get<UIHome>();
  // The new room is added before the home screen is updated, so UpdateRoom and UpdateTask find it
  // in the data.
  if (!gm->IsFullTask()) {
    data.AddNewRoom();
    home->UpdateRoom(false);
  }
  home->UpdateTask();
  GameUI::Get<UIRewardReceived>()->Show({RewardData(Currencies::Coin, quantity, home->CoinCollectPosition())});
  Hide();
}

void UIPopupTask::Hide() {
  AdMediation::Instance()->HideMRec();
  if (guideHand) guideHand->gameObject()->SetActive(false);
  if (hasChange) GameUI::Get<UIHome>()->UpdateTask();
  // Comes last because hiding gives this pop-up up for destruction.
  UILayer::Hide();
}

}  // namespace pinnet

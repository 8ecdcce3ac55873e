/*
 * Lets the player try the looks of one slot in the current room and keep one. Show checks the
 * slot, makes a button for each look and docks the panel; a press shows that look in the home
 * screen's room view. Saving goes to ApplyDecoration, directly or after a rewarded video, and only
 * there is the choice written to the room data. The member option_ links these steps and is 0
 * until a look is pressed. The scenario command at the end checks which slot is edited and where
 * its look stands on screen.
 */
#include "decoration/UIDecoration.h"

#include <optional>
#include <string>

#include "config/DecorationConfig.h"
#include "config/Enums.h"
#include "config/GameResources.h"
#include "core/GameManager.h"
#include "core/UIHome.h"
#include "core/UIPopupRating.h"
#include "decoration/UIButtonDecoration.h"
#include "decoration/UIRoom.h"
#include "engine/App.h"
#include "engine/Assert.h"
#include "engine/Log.h"
#include "engine/Scenario.h"
#include "engine/World.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Layout.h"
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

void UIDecoration::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(buttonSave, "buttonSave");
  bind(saveAds, "saveAds");
  bind(guideHand, "guideHand");
  bind(selection, "selection");
  bind(textName, "textName");
  bind(panel, "panel");
  // The template's one button starts the list; CreateButtonDecoration clones the others from entry
  // 0.
  if (UIButtonDecoration* first = bind.Find<UIButtonDecoration>("buttonDecoration")) buttonDecorations = {first};
  OnClick(buttonSave, [this] { OnButtonSaveClick(); });
}

void UIDecoration::Show(int32_t decorationType) {
  GameData& data = Data();
  const RoomData* room = data.GetCurrentRoomData();
  auto table = GameResources::Config<DecorationConfig>();
  // Without a room or a table the row is null, and the return below comes before the home screen
  // has been touched.
  DecorationRef row = room && table ? table->GetDecoration(room->id, decorationType) : nullptr;
  ENGINE_ASSERT(row, "UIDecoration::Show() takes a slot type the decoration table defines for the current room");
  if (!row) {
    // Without looks there is nothing to save, and saving is the only way out: stay home.
    engine::Log::Error("UIDecoration: the current room has no slot of type " + std::to_string(decorationType) +
                       " in the decoration table; the decoration screen stays closed");
    return;
  }
  UIHome* home = GameUI::Get<UIHome>();
  home->SetMainLayoutActive(false);
  home->ScrollToDecorationType(decorationType);

  decorationType_ = decorationType;
  // Looks count from 1, so 0 matches no button and means that nothing is pressed yet.
  option_ = 0;
  // Buttons already in the list are switched off, not destroyed, so that the cloning below can
  // take them up again.
  GameExtensions::DeactivateObjectInList(buttonDecorations);
  if (textName) textName->SetText(row->Name());
  for (int32_t option = 1; option <= kOptions; ++option)
    if (row->HasOption(option)) CreateButtonDecoration(option, row->OptionPayment(option), room->id);
  if (buttonSave) buttonSave->gameObject()->SetActive(false);
  UpdateSelection(nullptr);
  // Docking has to follow the scrolling above, because it reads where the slot's look stands on
  // the screen.
  DockPanel();
  UILayer::Show();

  if (!data.guide.applyDesign && guideHand) {
    GameExtensions::Schedule(this, kGuideDelay, [this] {
      // Already pressed: the hand points at the save button instead.
      if (option_ != 0 || !guideHand) return;
      // The buttons' positions are read next, so the layout must first have placed the ones just
      // cloned and reordered.
      engine::UpdateLayout();
      std::vector<engine::Vector3> points;
      for (UIButtonDecoration* b : ShownButtons()) points.push_back(b->transform().position());
      guideHand->ComeFrom(PanelAtTop() ? kHandBelowLooks : kHandAboveLooks);
      if (!points.empty()) guideHand->SetTouch(points);
    });
  }
}

// Gives back the buttons and counters that Show took away from the home screen.
void UIDecoration::Hide() {
  if (UIHome* home = GameUI::Get<UIHome>()) home->SetMainLayoutActive(true);
  UILayer::Hide();
}

// Puts the panel at the screen edge away from the edited look, so that the look stays in view.
// Without a panel or a slot the panel keeps its place.
void UIDecoration::DockPanel() {
  engine::GameObject* p = panel.get();
  UIRoom* room = GameUI::Get<UIHome>()->CurrentRoom();
  engine::RectTransform* look = room ? room->GetSlotTransform(decorationType_) : nullptr;
  if (!p || !look) return;
  engine::UpdateLayout();
  engine::Rect r = engine::RectTransformUtility::ScreenRect(*look);
  // On a screen 1920 high, a look with y 300 and height 200 has its centre at 400, under the
  // middle at 960, so the panel goes to the top.
  bool top = r.y + r.height / 2 < engine::App::ScreenHeight() / 2.0f;  // screen y runs up
  engine::RectTransform& t = p->transform();
  float y = top ? 1.0f : 0.0f;
  // Both anchors share one point in the middle of the chosen edge. Since y runs up, the inset is
  // negated at the top, so that it points inwards from either edge.
  t.SetAnchors({0.5f, y}, {0.5f, y});
  t.anchoredPosition.y = top ? -kPanelInset : kPanelInset;
}

// DockPanel sets the anchor to 1 at the top or 0 at the bottom, so 0.5 tells them apart without an
// exact float comparison.
bool UIDecoration::PanelAtTop() const { return panel && panel->transform().anchorMin.y > 0.5f; }

// The list can also hold switched-off buttons from an earlier filling; these are left out.
std::vector<UIButtonDecoration*> UIDecoration::ShownButtons() const {
  std::vector<UIButtonDecoration*> shown;
  for (UIButtonDecoration* b : buttonDecorations)
    if (b && b->gameObject()->activeSelf()) shown.push_back(b);
  return shown;
}

void UIDecoration::CreateButtonDecoration(int32_t option, int32_t paymentType, int32_t roomId) {
  if (buttonDecorations.empty()) return;
  UIButtonDecoration* tmpl = buttonDecorations[0];
  UIButtonDecoration* button = GameExtensions::CloneObjectInList(buttonDecorations, tmpl, tmpl->gameObject()->parent());
  if (!button) return;
  auto list = GameResources::Load(kThumbnailList);
  // The name is built from the room, the slot type and the look, in that order. A missing picture
  // is only logged, and the button still appears and works.
  std::string picture = GameHelper::CreateText(kThumbnailFormat, roomId, decorationType_, option);
  auto icon = list ? list->Get<engine::Sprite>(picture) : nullptr;
  if (!icon) engine::Log::Warning("UIDecoration: no picture " + picture + " in the asset list " + kThumbnailList);
  button->OnUpdate(option, paymentType, icon, [this](UIButtonDecoration& b) { OnButtonDecorationClick(b); });
  button->gameObject()->SetName(GameHelper::CreateText(kButtonName, option));
  // In option order, whichever clone it reused.
  button->transform().SetAsLastSibling();
  GameExtensions::Reset(button->transform(), engine::Space::Self);
}

void UIDecoration::OnButtonDecorationClick(UIButtonDecoration& button) {
  option_ = button.Option();
  // This is the preview: the room data gets the choice only in ApplyDecoration.
  if (UIRoom* room = GameUI::Get<UIHome>()->CurrentRoom()) room->UpdateSlot(decorationType_, option_);
  if (buttonSave) buttonSave->gameObject()->SetActive(true);
  if (saveAds) saveAds->SetActive(button.NeedsVideo());
  UpdateSelection(button.gameObject());
  if (!Data().guide.applyDesign && guideHand && buttonSave) {
    guideHand->gameObject()->SetActive(false);
    // The save button may have been switched on just above, so the layout is brought up to date
    // before its position is read.
    engine::UpdateLayout();
    guideHand->ComeFrom(kHandAtSave);
    // On the button's icon, above its label, so that the fingertip and its ripple leave the
    // word readable.
    engine::GameObject* icon = buttonSave->gameObject()->FindDeep("icon");
    guideHand->SetTouch((icon ? icon : buttonSave->gameObject())->transform().position());
  }
}

void UIDecoration::UpdateSelection(engine::GameObject* parent) {
  engine::GameObject* frame = selection.get();
  if (!frame) return;
  frame->SetActive(parent != nullptr);
  if (!parent) return;
  // One frame serves all the buttons and moves under the pressed one; as last sibling it is drawn
  // over that button's other pictures.
  frame->SetParent(parent, false);
  frame->transform().SetAsLastSibling();
  GameExtensions::Reset(frame->transform(), engine::Space::Self);
}

void UIDecoration::OnButtonSaveClick() {
  if (guideHand) guideHand->gameObject()->SetActive(false);
  UIButtonDecoration* pressed = nullptr;
  // Only shown buttons are searched, since a switched-off one may still carry the same option
  // number from an earlier filling.
  for (UIButtonDecoration* b : ShownButtons())
    if (b->Option() == option_) {
      pressed = b;
      break;
    }
  // With nothing pressed option_ is 0, no button matches, and the save ends here.
  if (!pressed) return;
  // A copy for the callback: it saves the look the video was started for, even if option_ changes
  // before the video ends.
  int32_t option = option_;
  if (!pressed->NeedsVideo()) {
    ApplyDecoration(option);
    return;
  }
  // The callback may run after the screen is hidden or gone, so it holds a Ref in place of a bare
  // pointer and checks it before saving.
  engine::Ref<UIDecoration> self = this;
  // Not ready, or closed before the end: nothing is saved and the screen stays.
  GameManager::Instance()->ShowRewardedVideo(kAdPlacement, [self, option] {
    if (UIDecoration* screen = self.get(); screen && screen->IsActive()) screen->ApplyDecoration(option);
  });
}

void UIDecoration::ApplyDecoration(int32_t option) {
  GameData& data = Data();
  RoomData* room = data.GetCurrentRoomData();
  // Slot types count from 1 and the vector from 0, so type 3 goes to index 2. Type 0 would give
  // -1, which the cast turns into a huge index that the size test below rejects.
  size_t slot = static_cast<size_t>(decorationType_ - 1);
  if (room && slot < room->decorations.size()) {
    room->decorations[slot] = option;
    data.MarkDirty();
  }
  // Comes after the write above, so that the rebuilt room view can show the new choice.
  GameUI::Get<UIHome>()->UpdateRoom(true);
  Hide();
  // The pop-up sets this flag when it closes, so later saves go straight back to the home screen.
  if (!data.reviewed) GameUI::Get<UIPopupRating>()->Show();
}

// ---------------------------------------------------------------- scenario checks

namespace {

std::string DecorationCommand(const std::vector<std::string>& args) {
  if (args.size() != 2 || args[0] != "slot") return "decoration needs: slot T";
  std::optional<int64_t> type = engine::Scenario::WholeNumber(args[1], 1, 100);
  if (!type) return "decoration slot needs a slot type from 1";
  UIDecoration* screen = engine::World::FindObjectOfType<UIDecoration>(true);
  if (!screen || !screen->IsActive()) return "the decoration screen is not shown";
  if (screen->DecorationType() != *type)
    return "the decoration screen edits slot " + std::to_string(screen->DecorationType()) + ", not " + args[1];
  UIHome* home = engine::World::FindObjectOfType<UIHome>(true);
  UIRoom* room = home ? home->CurrentRoom() : nullptr;
  engine::RectTransform* look = room ? room->GetSlotTransform(static_cast<int32_t>(*type)) : nullptr;
  if (!look) return "the room view has no slot " + args[1];
  engine::UpdateLayout();
  engine::Rect r = engine::RectTransformUtility::ScreenRect(*look);
  engine::Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
  // Only the centre counts, so a look partly cut off by an edge can pass. On a screen 1080 wide, a
  // look at x 1000 with width 200 has its centre at 1100 and fails.
  if (centre.x < 0 || centre.x > engine::App::ScreenWidth() || centre.y < 0 || centre.y > engine::App::ScreenHeight())
    return "slot " + args[1] + "'s look is off the screen (its centre at " + std::to_string(centre.x) + ", " +
           std::to_string(centre.y) + ")";
  return {};
}

}  // namespace

void RegisterDecorationCommands() {
  engine::Scenario::AddCommand("decoration", "decoration slot T",
                               "the decoration screen edits slot T, and the room view has that slot's look on screen",
                               DecorationCommand);
}

}  // namespace pinnet

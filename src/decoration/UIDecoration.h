#pragma once
// The decoration screen: the looks of one decoration slot of the current room, opened right
// after the slot was unlocked with stars, over the home screen's room view scrolled to the slot
// (the home's buttons, counters and doll step aside). Pressing a look previews it in the room at
// once; the save button keeps the last pressed look, after a rewarded video watched to the end
// for a video look. There is no cancel: only saving closes it. The first saved decoration opens
// the rating pop-up. Until the decoration tutorial is done the hand walks over the looks and,
// after a press, points at the save button.
#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "ui/UILayer.h"

namespace engine {
class Text;
}

namespace pinnet {

class GuideHand;
class UIButton;
class UIButtonDecoration;

class UIDecoration : public UILayer {
 public:
  static constexpr int kOptions = 3;
  static constexpr const char* kThumbnailList = "Thumbnail_Decoration";
  static constexpr const char* kThumbnailFormat = "Room_{0}_{1}_{2}";  // room, type, option
  static constexpr const char* kButtonName = "buttonDecoration_{0}";   // option
  static constexpr const char* kAdPlacement = "getDecoration";
  static constexpr float kGuideDelay = 0.5f;
  // The hand's poses (GuideHand::ComeFrom): over the looks it comes from the room's side of the
  // panel; at the save button from above and aside, so that its label below its icon stays clear.
  static constexpr float kHandBelowLooks = -20, kHandAboveLooks = 200, kHandAtSave = 130;
  // The panel of looks docks at the bottom edge, or at the top when the slot sits in the lower
  // half of the screen, so that the preview stays in sight: its centre this far from that edge.
  static constexpr float kPanelInset = 180;

  // Controls, bound by node name.
  engine::Ref<UIButton> buttonSave;
  engine::Ref<engine::GameObject> saveAds;  // the video marker on the save button
  engine::Ref<GuideHand> guideHand;
  engine::Ref<engine::GameObject> selection;  // the highlight, moved under the pressed look
  engine::Ref<engine::Text> textName;         // the slot's name
  engine::Ref<engine::GameObject> panel;      // the looks, the name and the save button
  // The look buttons; the first is the template of the others.
  std::vector<UIButtonDecoration*> buttonDecorations;

  // A screen over the home's room view; only saving closes it, rebuilt on every visit.
  int Order() const override { return 0; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return false; }
  bool DestroyOnHide() const override { return true; }

  using UILayer::Show;
  // Opens on slot `decorationType` of the current room (a type the decoration table defines).
  void Show(int32_t decorationType);
  // The home's buttons, counters and doll come back, then the screen goes.
  void Hide() override;
  void OnButtonSaveClick();

  // The look last pressed (1 to 3), 0 before the first press.
  int32_t Option() const { return option_; }
  int32_t DecorationType() const { return decorationType_; }
  // The panel stands at the top edge (else at the bottom).
  bool PanelAtTop() const;
  // The buttons shown, in option order.
  std::vector<UIButtonDecoration*> ShownButtons() const;

  void Awake() override;

 private:
  void CreateButtonDecoration(int32_t option, int32_t paymentType, int32_t roomId);
  void OnButtonDecorationClick(UIButtonDecoration& button);
  void UpdateSelection(engine::GameObject* parent);
  void ApplyDecoration(int32_t option);
  // Docks the panel at the edge away from the slot's look.
  void DockPanel();

  int32_t option_ = 0;
  int32_t decorationType_ = 0;
};

// The decoration screen's scenario checks (docs/scenarios.md):
//   decoration slot T    the screen edits slot T, and the room view has that slot's look on screen
void RegisterDecorationCommands();

}  // namespace pinnet

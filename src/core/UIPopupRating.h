#pragma once
// The rating pop-up: asks the player to rate the game on its store page. The first saved
// decoration opens it, once per saved game; closing it either way counts as seen, and the first
// closing ends the decoration tutorial and lets the daily reward, held back until then, be
// offered. The back key does not close it.
#include "ui/UILayer.h"

namespace pinnet {

class UIButton;

class UIPopupRating : public UILayer {
 public:
  // Controls, bound by node name.
  engine::Ref<UIButton> buttonClose;
  engine::Ref<UIButton> buttonRateUs;

  // A pop-up over the dimmed screen; the back key and the fade leave it; rebuilt on every visit.
  int Order() const override { return 1; }
  bool UseManualHide() const override { return true; }
  bool UseFadeScreen() const override { return true; }
  bool DestroyOnHide() const override { return true; }

  using UILayer::Show;
  // Closes; the saved game is marked as having seen it.
  void Hide() override;
  // Opens the store page (the address from the game configuration), then closes.
  void OnButtonRateUsClick();

  void Awake() override;
};

}  // namespace pinnet

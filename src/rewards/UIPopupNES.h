#pragma once
// The not-enough-stars pop-up of the task cards: stars come from battles, so its button starts
// one from the home screen (the task pop-up closes with it).
#include "ui/UILayer.h"

namespace pinnet {

class UIButton;

class UIPopupNES : public UILayer {
 public:
  engine::Ref<UIButton> buttonNewGame;
  engine::Ref<UIButton> buttonClose;

  // A pop-up over the dimmed screen; the back key and the fade close it; rebuilt on every visit.
  int Order() const override { return 1; }
  bool UseManualHide() const override { return false; }
  bool UseFadeScreen() const override { return true; }
  bool DestroyOnHide() const override { return true; }

  using UILayer::Show;
  void OnButtonNewGameClick();
  void Awake() override;
};

}  // namespace pinnet

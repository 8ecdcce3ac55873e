#pragma once
// The curtain that covers a change of screens: it closes (its default animation), silences the
// music, raises onCovered (where the game asks for an interstitial), lets the caller swap
// screens underneath, then opens ("FadeOut") and goes away.
#include "engine/Event.h"
#include "ui/UILoading.h"

namespace pinnet {

class UITransition : public UILoading {
 public:
  static constexpr float kCoverSeconds = 1.0f;
  static constexpr float kFadeOutSeconds = 1.0f;
  static constexpr const char* kFadeOutState = "FadeOut";

  // Every time the curtains have closed, before the caller swaps screens; for the whole run.
  static engine::Event<> onCovered;

 protected:
  engine::Routine OnBeginLoad() override;
  engine::Routine OnAfterLoad() override;
};

}  // namespace pinnet

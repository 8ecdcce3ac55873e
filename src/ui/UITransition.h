#pragma once
// The curtain that covers a change of screens: it closes (its default animation), silences the
// music, gives the interstitial pacing a chance, lets the caller swap screens underneath, then
// opens ("FadeOut") and goes away.
#include "ui/UILoading.h"

namespace engine {
class Animator;
}

namespace pinnet {

class UITransition : public UILoading {
 public:
  static constexpr float kCoverSeconds = 1.0f;
  static constexpr float kFadeOutSeconds = 1.0f;
  static constexpr const char* kFadeOutState = "FadeOut";
  static constexpr const char* kPlacement = "transition";

  engine::Ref<engine::Animator> animator;

  void Deserialize(engine::PropertyReader& props) override;

 protected:
  engine::Routine OnBeginLoad() override;
  engine::Routine OnAfterLoad() override;
};

}  // namespace pinnet

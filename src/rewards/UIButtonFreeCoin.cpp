/*
 * Binds the button's nodes once in Awake, then listens to the gift only between OnEnable and
 * OnDisable. The watch's immediate answer on each enable sets the label, countdown and wobble
 * afresh, so nothing stale stays from before.
 */
#include "rewards/UIButtonFreeCoin.h"

#include "engine/anim/Animator.h"
#include "engine/render/Graphic.h"
#include "rewards/UIPopupFreeCoin.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"
#include "ui/UIButton.h"
#include "util/GameHelper.h"

namespace pinnet {

void UIButtonFreeCoin::Awake() {
  ControlBinder bind(*this);
  bind(textTime, "textTime");
  bind(cooldown, "cooldown");
  bind(iconAnimation, "iconAnimation");
  bind.Optional(label, "label");
  button = gameObject()->GetComponent<UIButton>();
  OnClick(button, [] { GameUI::Get<UIPopupFreeCoin>()->Show(); });
}

void UIButtonFreeCoin::OnEnable() {
  // Both callbacks hold a bare `this`, so they must end before the component does: OnDisable stops
  // them, and so does the watch's destructor.
  watch_.Start([this](bool enable) { OnFreeCoinChanged(enable); }, [this](int32_t left) { OnFreeCoinCooldown(left); });
}

void UIButtonFreeCoin::OnDisable() { watch_.Stop(); }

void UIButtonFreeCoin::OnFreeCoinChanged(bool enable) {
  if (engine::GameObject* group = cooldown.get()) group->SetActive(!enable);
  if (engine::GameObject* l = label.get()) l->SetActive(enable);
  if (engine::Animator* icon = iconAnimation.get()) {
    if (enable) {
      icon->Play(kIconState);
    } else {
      // Stopping can leave the icon in a mid-wobble pose, so its rotation and scale are put back
      // to rest by hand.
      icon->Stop();
      icon->transform().localEulerAngles = {0, 0, 0};
      icon->transform().localScale = {1, 1, 1};
    }
  }
}

void UIButtonFreeCoin::OnFreeCoinCooldown(int32_t timeLeft) {
  if (textTime) textTime->SetText(GameHelper::CountdownText(timeLeft));
}

}  // namespace pinnet

#include "rewards/UIPopupNES.h"

#include "core/UIHome.h"
#include "engine/World.h"
#include "rewards/UIPopupTask.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"
#include "ui/UIButton.h"

namespace pinnet {

void UIPopupNES::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(buttonNewGame, "buttonNewGame");
  bind(buttonClose, "buttonClose");
  OnClick(buttonNewGame, [this] { OnButtonNewGameClick(); });
  OnClick(buttonClose, [this] { Hide(); });
}

void UIPopupNES::OnButtonNewGameClick() {
  Hide();
  // The task pop-up is made afresh on every visit: close the one shown, make none.
  if (UIPopupTask* task = engine::World::FindObjectOfType<UIPopupTask>(true); task && task->IsActive()) task->Hide();
  GameUI::Get<UIHome>()->OnButtonBattleClick();
}

}  // namespace pinnet

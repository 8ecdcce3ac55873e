/*
 * Wires the two buttons and keeps the saved-state bookkeeping in Hide, which both of them end in,
 * so the store button needs none of its own.
 */
#include "core/UIPopupRating.h"

#include "config/GameConfig.h"
#include "config/GameResources.h"
#include "core/GameManager.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "ui/ControlBinder.h"
#include "ui/UIButton.h"

namespace pinnet {

void UIPopupRating::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(buttonClose, "buttonClose");
  bind(buttonRateUs, "buttonRateUs");
  OnClick(buttonClose, [this] { Hide(); });
  OnClick(buttonRateUs, [this] { OnButtonRateUsClick(); });
}

void UIPopupRating::OnButtonRateUsClick() {
  auto config = GameResources::BuiltIn<GameConfig>();
  if (config) engine::App::OpenURL(config->StoreUrl());
  else engine::Log::Error("UIPopupRating: no game configuration, so no store page to open");
  Hide();
}

void UIPopupRating::Hide() {
  // Read before the base class hides the layer, so that a Hide while inactive leaves the saved
  // game untouched.
  bool wasShown = IsActive();
  UILayer::Hide();
  if (!wasShown) return;
  GameManager* gm = GameManager::Instance();
  GameData& data = gm->gameData();
  data.reviewed = true;
  data.MarkDirty();
  // Later closings stop here, with the tutorial step already done.
  if (data.guide.applyDesign) return;
  data.guide.applyDesign = true;
  gm->UpdateDailyReward();
}

}  // namespace pinnet

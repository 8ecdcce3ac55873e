#include "ui/UILayer.h"

#include "engine/Log.h"
#include "ui/GameUI.h"

namespace pinnet {

void UILayer::Show() { Show(nullptr); }

void UILayer::Show(std::function<void()> hideCallback) {
  hideCallback_ = std::move(hideCallback);
  if (!shown_) {
    shown_ = true;
    GameUI::Add(this);
  }
  engine::Log::Info("layer shown: " + gameObject()->name());
}

void UILayer::Hide() {
  if (!shown_) return;
  shown_ = false;
  GameUI::Remove(this);
  engine::Log::Info("layer hidden: " + gameObject()->name());
  if (auto callback = std::move(hideCallback_)) {
    hideCallback_ = nullptr;
    callback();
  }
}

}  // namespace pinnet

/*
 * Keeps a layer's content in step with its place in the GameUI stack. Show() joins the stack
 * before the content comes on; Hide() leaves it, runs the stored callback, and then destroys the
 * layer or switches its content off.
 */
#include "ui/UILayer.h"

#include "ui/GameUI.h"

namespace pinnet {

void UILayer::Awake() {
  if (!context) context = gameObject()->Find("context");
  GameUI::Register(this);
  if (engine::GameObject* c = context.get()) c->SetActive(false);
}

void UILayer::OnDestroy() { GameUI::Forget(this); }

void UILayer::Show(std::function<void()> hideCallback) {
  onHideEvent = std::move(hideCallback);
  Show();
}

void UILayer::Show() {
  GameUI::Add(this);
  shown_ = true;
  if (engine::GameObject* c = context.get()) c->SetActive(true);
}

void UILayer::Hide() {
  GameUI::Remove(this);
  shown_ = false;
  if (std::function<void()> callback = std::move(onHideEvent)) {
    // Cleared before the call, so a new callback stored during it is kept.
    onHideEvent = nullptr;
    callback();
  }
  if (DestroyOnHide()) {
    GameUI::Unregister(this);
    engine::Destroy(gameObject());
  } else if (engine::GameObject* c = context.get()) {
    c->SetActive(false);
  }
}

bool UILayer::IsActive() const {
  if (IsDestroyed() || gameObject()->IsDestroyed()) return false;
  if (engine::GameObject* c = context.get()) return c->activeSelf();
  return shown_;
}

}  // namespace pinnet

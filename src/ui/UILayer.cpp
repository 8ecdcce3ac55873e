/*
 * Moves a layer between hidden, prepared and shown, keeping GameUI's registry and stack in step
 * with its two flags. Show and Hide both end a running preparation first, then change the stack,
 * and touch the content last.
 */
#include "ui/UILayer.h"

#include "engine/render/DrawList.h"
#include "ui/GameUI.h"

namespace pinnet {

void UILayer::Awake() {
  if (!context) context = gameObject()->Find("context");
  GameUI::Register(this);
  if (engine::GameObject* c = context.get()) c->SetActive(false);
}

void UILayer::OnDestroy() {
  EndPrepare();
  GameUI::Forget(this);
}

void UILayer::Show(std::function<void()> hideCallback) {
  onHideEvent = std::move(hideCallback);
  Show();
}

void UILayer::Prepare() {
  // A shown or already prepared layer is left alone, so each DrawList::Prepare is matched by one
  // EndPrepare.
  if (shown_ || preparing_) return;
  preparing_ = true;
  engine::DrawList::Prepare(gameObject());
  if (engine::GameObject* c = context.get()) c->SetActive(true);
}

bool UILayer::Prepared() { return engine::DrawList::Prepared(); }

void UILayer::EndPrepare() {
  if (!preparing_) return;
  preparing_ = false;
  engine::DrawList::EndPrepare(gameObject());
}

void UILayer::Show() {
  const bool prepared = preparing_;
  EndPrepare();
  GameUI::Add(this);
  shown_ = true;
  if (engine::GameObject* c = context.get()) {
    if (prepared) c->SetActive(false);  // opens as from hidden: its animations start over
    c->SetActive(true);
  }
}

void UILayer::Hide() {
  EndPrepare();
  GameUI::Remove(this);
  shown_ = false;
  // Moved out and cleared before the call, so a callback that leads back into Hide cannot run
  // twice. The layer is already off the stack here, but its content is still on.
  if (std::function<void()> callback = std::move(onHideEvent)) {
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
  if (IsDestroyed() || gameObject()->IsDestroyed() || preparing_) return false;
  if (engine::GameObject* c = context.get()) return c->activeSelf();
  return shown_;
}

}  // namespace pinnet

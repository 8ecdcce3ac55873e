/*
 * Makes one layer serve as a question or a notice, depending on whether Display gets an accept
 * callback, which waits in acceptEvent until OnAccept takes it out.
 */
#include "ui/UIPopupWarning.h"

#include "engine/render/Graphic.h"
#include "ui/ControlBinder.h"
#include "ui/UIButton.h"

namespace pinnet {

void UIPopupWarning::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(textDescription, "textDescription");
  bind(textCancel, "textCancel");
  bind(buttonCancel, "buttonCancel");
  bind(buttonAccept, "buttonAccept");
  if (UIButton* cancel = buttonCancel.get()) cancel->onClick.Add([this] { Hide(); });
  if (UIButton* accept = buttonAccept.get()) accept->onClick.Add([this] { OnAccept(); });
}

void UIPopupWarning::Display(const std::string& description, std::function<void()> accept, std::function<void()> hidden) {
  // Stored first, since the accept button and the cancel label below are chosen by whether it
  // holds a function.
  acceptEvent = std::move(accept);
  if (engine::Text* t = textDescription.get()) t->SetText(description);
  if (UIButton* a = buttonAccept.get()) a->gameObject()->SetActive(static_cast<bool>(acceptEvent));
  if (engine::Text* t = textCancel.get()) t->SetText(acceptEvent ? kCancelLabel : kCloseLabel);
  Show(std::move(hidden));
}

void UIPopupWarning::OutfitWarning(std::function<void()> hidden) { Display(kOutfitWarning, nullptr, std::move(hidden)); }

void UIPopupWarning::BackToHomeScreen(std::function<void()> accept) { Display(kBackToHome, std::move(accept), nullptr); }

void UIPopupWarning::OnAccept() {
  // Moved into a local because hiding ends in the destruction of this layer (DestroyOnHide), so
  // the callback must not depend on a member by the time it runs.
  std::function<void()> accept = std::move(acceptEvent);
  acceptEvent = nullptr;
  Hide();
  if (accept) accept();
}

}  // namespace pinnet

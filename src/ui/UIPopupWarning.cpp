#include "ui/UIPopupWarning.h"

#include "engine/Template.h"
#include "engine/render/Graphic.h"
#include "ui/UIButton.h"

namespace pinnet {

void UIPopupWarning::Deserialize(engine::PropertyReader& props) {
  UILayer::Deserialize(props);
  engine::Text* t = nullptr;
  if (props.ReadComponent("textDescription", t)) textDescription = t;
  if (props.ReadComponent("textCancel", t)) textCancel = t;
  UIButton* b = nullptr;
  if (props.ReadComponent("buttonCancel", b)) buttonCancel = b;
  if (props.ReadComponent("buttonAccept", b)) buttonAccept = b;
}

void UIPopupWarning::Awake() {
  UILayer::Awake();
  // Controls not given in the template are found by their names.
  engine::GameObject* root = gameObject();
  if (!textDescription) textDescription = root->Find<engine::Text>("textDescription");
  if (!textCancel) textCancel = root->Find<engine::Text>("textCancel");
  if (!buttonCancel) buttonCancel = root->Find<UIButton>("buttonCancel");
  if (!buttonAccept) buttonAccept = root->Find<UIButton>("buttonAccept");
  if (UIButton* cancel = buttonCancel.get()) cancel->onClick.Add([this] { Hide(); });
  if (UIButton* accept = buttonAccept.get()) accept->onClick.Add([this] { OnAccept(); });
}

void UIPopupWarning::Display(const std::string& description, std::function<void()> accept, std::function<void()> hidden) {
  acceptEvent = std::move(accept);
  if (engine::Text* t = textDescription.get()) t->SetText(description);
  if (UIButton* a = buttonAccept.get()) a->gameObject()->SetActive(static_cast<bool>(acceptEvent));
  if (engine::Text* t = textCancel.get()) t->SetText(acceptEvent ? kCancelLabel : kCloseLabel);
  Show(std::move(hidden));
}

void UIPopupWarning::OutfitWarning(std::function<void()> hidden) { Display(kOutfitWarning, nullptr, std::move(hidden)); }

void UIPopupWarning::BackToHomeScreen(std::function<void()> accept) { Display(kBackToHome, std::move(accept), nullptr); }

void UIPopupWarning::OnAccept() {
  std::function<void()> accept = std::move(acceptEvent);
  acceptEvent = nullptr;
  Hide();
  if (accept) accept();
}

}  // namespace pinnet

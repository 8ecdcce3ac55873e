#include "story/UICutscene.h"

#include "dressup/Pinnet.h"
#include "engine/Template.h"
#include "engine/render/Graphic.h"
#include "ui/UIButton.h"

namespace pinnet {

void UICutscene::Deserialize(engine::PropertyReader& props) {
  UILayer::Deserialize(props);
  engine::Text* t = nullptr;
  if (props.ReadComponent("textMessage", t)) textMessage = t;
  Pinnet* p = nullptr;
  if (props.ReadComponent("pinnet", p)) pinnet = p;
  UIButton* b = nullptr;
  if (props.ReadComponent("buttonNext", b)) buttonNext = b;
}

void UICutscene::Awake() {
  UILayer::Awake();
  if (!textMessage) textMessage = gameObject()->Find<engine::Text>("textMessage");
  if (!buttonNext) buttonNext = gameObject()->Find<UIButton>("buttonNext");
  if (UIButton* next = buttonNext.get()) next->onClick.Add([this] { OnButtonNextClick(); });
  // The doll as she is before the player dresses her.
  if (Pinnet* doll = pinnet.get()) {
    doll->Initialise();
    doll->Clear();
  }
}

void UICutscene::Show() {
  number = 0;
  if (engine::Text* t = textMessage.get()) t->SetText(kGreeting);
  UILayer::Show();
}

void UICutscene::OnButtonNextClick() {
  if (number++ == 0) Hide();
}

}  // namespace pinnet

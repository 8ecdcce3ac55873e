/*
 * Greets the player with a cleared doll and hides on the first tap.
 */
#include "story/UICutscene.h"

#include "dressup/Pinnet.h"
#include "engine/render/Graphic.h"
#include "ui/ControlBinder.h"
#include "ui/UIButton.h"

namespace pinnet {

void UICutscene::Awake() {
  UILayer::Awake();
  ControlBinder bind(*this);
  bind(textMessage, "textMessage");
  bind(pinnet, "pinnet");
  bind(buttonNext, "buttonNext");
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
  // The first tap sees 0 and hides; a second one during the hiding sees 1 and does nothing. Show
  // sets the count back.
  if (number++ == 0) Hide();
}

}  // namespace pinnet

#pragma once
// A yes/no or information pop-up over a dimmed screen. Its two uses: the outfit warning (only
// the close button) and the back-to-home question of the dress-up screen. Cancel, a tap on the
// dimmed area and the back key close it; only the accept button runs the accept callback.
#include <functional>
#include <string>

#include "ui/UILayer.h"

namespace engine {
class Text;
}

namespace pinnet {

class UIButton;

class UIPopupWarning : public UILayer {
 public:
  static constexpr const char* kOutfitWarning = "Make sure you are wearing shoes and something on top and bottom (or dress)";
  static constexpr const char* kBackToHome = "Back to Home screen?\nYou will lose your progress.";
  // Labels of the cancel button: a question is answered "No", a notice closed with "OK".
  static constexpr const char* kCancelLabel = "No";
  static constexpr const char* kCloseLabel = "OK";

  std::function<void()> acceptEvent;
  engine::Ref<engine::Text> textDescription;
  engine::Ref<UIButton> buttonCancel;
  engine::Ref<UIButton> buttonAccept;
  engine::Ref<engine::Text> textCancel;  // the cancel button's label; may be absent

  int Order() const override { return 1; }
  bool UseManualHide() const override { return false; }
  bool UseFadeScreen() const override { return true; }
  bool DestroyOnHide() const override { return true; }

  // `accept` none: an information pop-up without the accept button. `hidden` runs whenever it
  // closes.
  void Display(const std::string& description, std::function<void()> accept, std::function<void()> hidden);
  void OutfitWarning(std::function<void()> hidden);
  void BackToHomeScreen(std::function<void()> accept);

  void Awake() override;

 private:
  void OnAccept();
};

}  // namespace pinnet

#pragma once
// A one-line text field: a tap focuses it (and opens the platform's on-screen keyboard), typed
// text goes into its Text, Enter or a tap elsewhere ends the edit.
#include <string>

#include "engine/Event.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Widgets.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler,
                   public ITextInputHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, Alphanumeric };

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(const std::string& text);  // raises onValueChanged
  void SetTextWithoutNotify(const std::string& text);
  int characterLimit = 0;  // code points; 0: none
  ContentType contentType = ContentType::Standard;
  float caretBlinkRate = 0.85f;  // blinks per second
  Color caretColor{0.23f, 0.16f, 0.29f, 1};

  Text* textComponent() const { return text_component_.get(); }
  void SetTextComponent(Text* t) { text_component_ = t; }
  Graphic* placeholder() const { return placeholder_.get(); }
  void SetPlaceholder(Graphic* g) { placeholder_ = g; }

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(const std::string& utf8) override;
  void OnKey(int sdlKeycode) override;

  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void Deserialize(PropertyReader& props) override;

 private:
  std::string Filter(const std::string& text) const;
  void Show();
  std::string text_;
  Ref<Text> text_component_;
  Ref<Graphic> placeholder_;
  Ref<GameObject> caret_;
  bool focused_ = false;
  float blink_ = 0;
};

}  // namespace engine

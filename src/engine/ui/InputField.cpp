/*
 * A one-line text field that edits UTF-8 text at its end only: typing appends and backspace
 * removes the last code point. Incoming text passes through Filter, and Show copies the result to
 * the text component and toggles the placeholder. Focus follows the EventSystem's selection, whose
 * callbacks reach OnSelect and OnDeselect; without a current system they are called directly.
 * Update blinks the caret and places it after the text.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <cmath>

#include "engine/App.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/render/Canvas.h"

namespace engine {

namespace {
// Counts every byte except UTF-8 continuation bytes (10xxxxxx), so "é", stored as C3 A9, counts
// once.
size_t CodePoints(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

// Limits count what text_ already holds, so a caller that replaces the text must clear it first.
// With a limit of 5 and 4 held, "ab" yields "a".
std::string InputField::Filter(const std::string& in) const {
  std::string out;
  size_t have = CodePoints(text_);
  for (size_t i = 0; i < in.size();) {
    unsigned char c = static_cast<unsigned char>(in[i]);
    // The lead byte gives the length: E2 >> 4 is 14, so 3 bytes. Unrecognised bytes pass as single
    // units, and substr shortens a sequence cut off at the end.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    std::string cp = in.substr(i, len);
    i += len;
    if (cp == "\n" || cp == "\r" || cp == "\t") continue;  // one line
    // A minus is kept only as the very first character: "-1-2" in an empty field becomes "-12".
    if (contentType == ContentType::IntegerNumber && !(c >= '0' && c <= '9') && !(c == '-' && have == 0 && out.empty())) continue;
    if (contentType == ContentType::Alphanumeric && !std::isalnum(c)) continue;
    if (characterLimit > 0 && have >= static_cast<size_t>(characterLimit)) break;
    out += cp;
    ++have;
  }
  return out;
}

void InputField::SetTextWithoutNotify(const std::string& t) {
  text_.clear();
  text_ = Filter(t);
  Show();
}

void InputField::SetText(const std::string& t) {
  std::string before = text_;
  SetTextWithoutNotify(t);
  // Compared after filtering, so setting "12a" on an integer field that holds "12" raises nothing.
  if (text_ != before) onValueChanged.Raise(text_);
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  // Going through the selection also deselects whichever object had the focus before.
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
  else OnSelect();
}

void InputField::DeactivateInputField() {
  if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
    es->SetSelectedGameObject(nullptr);
  else if (focused_) OnDeselect();
}

void InputField::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::Button::Left) return;
  ActivateInputField();
}

void InputField::OnSelect() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  blink_ = 0;
  if (App::Window()) {
    Rect r = RectTransformUtility::ScreenRect(transform());
    // SDL wants the top edge with y down: on a 1280 pixel screen, a field at y 100 with height 60
    // starts at 1120.
    SDL_Rect rect{static_cast<int>(r.x), static_cast<int>(App::ScreenHeight() - r.y - r.height), static_cast<int>(r.width),
                  static_cast<int>(r.height)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
  }
  Show();
}

void InputField::OnDeselect() {
  if (!focused_) return;
  // Cleared before Show, which brings the placeholder back only when the field is empty and
  // unfocused.
  focused_ = false;
  if (App::Window()) SDL_StopTextInput();
  Show();
  onEndEdit.Raise(text_);
}

void InputField::OnTextInput(const std::string& utf8) {
  if (!focused_) return;
  std::string add = Filter(utf8);
  if (add.empty()) return;
  text_ += add;
  blink_ = 0;
  Show();
  onValueChanged.Raise(text_);
}

void InputField::OnKey(int key) {
  if (!focused_) return;
  if (key == SDLK_BACKSPACE) {
    if (text_.empty()) return;
    // Steps back over continuation bytes to the lead byte, so "aé" (61 C3 A9) is cut at index 1
    // and leaves "a".
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.erase(i);
    blink_ = 0;
    Show();
    onValueChanged.Raise(text_);
  } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_RETURN2) {
    DeactivateInputField();
  }
}

void InputField::Show() {
  if (Text* t = text_component_.get()) t->SetText(text_);
  if (Graphic* p = placeholder_.get()) p->gameObject()->SetActive(text_.empty() && !focused_);
}

void InputField::Awake() {
  Selectable::Awake();
  if (!caret_ && text_component_) {
    // The caret: a thin bar drawn after the text.
    GameObject* c = GameObject::Create("Caret", text_component_->gameObject());
    auto* img = c->AddComponent<Image>();
    // Otherwise the caret could be hit by the pointer in place of what lies under it.
    img->raycastTarget = false;
    img->color = caretColor;
    c->SetActive(false);
    caret_ = c;
  }
  Show();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (focused_) DeactivateInputField();
  if (GameObject* c = caret_.get()) c->SetActive(false);
}

void InputField::Update() {
  Selectable::Update();
  GameObject* c = caret_.get();
  Text* t = text_component_.get();
  if (!c || !t) return;
  blink_ += Time::unscaledDeltaTime;
  // Visible in the first half of each blink period; edits reset blink_ to 0, so the caret shows
  // right after a keystroke.
  bool on = focused_ && std::fmod(blink_ * caretBlinkRate, 1.0f) < 0.5f;
  if (c->activeSelf() != on) c->SetActive(on);
  if (!on) return;
  // At the end of the (last line of the) text.
  Rect r = t->transform().rect();
  int lines = t->lineCount();
  float w = text_.empty() ? 0 : t->LineWidth(lines - 1);
  float size = t->fittedFontSize();
  // Alignment is read as a 3 by 3 grid in row order: value 5 gives column 2, row 1, the right end
  // of the middle row.
  int col = static_cast<int>(t->alignment) % 3, row = static_cast<int>(t->alignment) / 3;
  // Centred text 80 wide in a rectangle from 0 to 200 spans 60 to 140, and (200 + 80) / 2 is its
  // right end.
  float x = col == 0 ? r.x + w : (col == 1 ? r.x + (r.width + w) / 2 : r.x + r.width);
  float height = text_.empty() ? size * 1.2f : t->preferredHeight();
  float top = row == 0 ? r.y + r.height : (row == 1 ? r.y + (r.height + height) / 2 : r.y + height);
  float caretH = size * 1.15f;
  RectTransform& ct = c->transform();
  // The position below is computed from the text's own rectangle, so the anchor sits on the text's
  // pivot. The caret's pivot makes that position its top left corner.
  ct.anchorMin = ct.anchorMax = t->transform().pivot;
  ct.pivot = {0, 1};
  ct.sizeDelta = {std::max(2.0f, size * 0.08f), caretH};
  ct.anchoredPosition = {x + 2, top - (height - caretH) / 2 - (lines > 1 ? height - caretH : 0)};
  if (auto* img = c->GetComponent<Image>()) img->color = caretColor;
}

void InputField::Deserialize(PropertyReader& p) {
  ReadSelectable(p);
  Text* t = nullptr;
  if (p.ReadComponent<Text>("textComponent", t)) text_component_ = t;
  GameObject* g = nullptr;
  if (p.ReadNode("placeholder", g)) placeholder_ = g ? g->GetComponent<Graphic>() : nullptr;
  p.Read("characterLimit", characterLimit);
  int ct = static_cast<int>(contentType);
  if (p.ReadEnum("contentType", ct, {{"standard", 0}, {"integerNumber", 1}, {"alphanumeric", 2}})) contentType = static_cast<ContentType>(ct);
  std::string initial;
  // Read after the limit and content type, because Filter applies both.
  if (p.Read("text", initial)) text_ = Filter(initial);
  p.Read("caretColor", caretColor);
}

}  // namespace engine

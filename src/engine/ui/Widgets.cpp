/*
 * Turns pointer events and calls from code into widget state, then into visuals and events.
 * Pointer handlers change a flag and end in RefreshState, which works out the state afresh and
 * starts a colour fade only when it differs from the one shown; Update repeats that check each
 * frame. The setters of Toggle and Slider go through a private Set, which stores, redraws and then
 * notifies. Toggles in a group switch one another off, so Set also runs on the siblings.
 */
#include "engine/ui/Widgets.h"

#include <cmath>

#include "engine/Template.h"
#include "engine/render/Canvas.h"

namespace engine {

// ---------------------------------------------------------------- Selectable

void Selectable::SetInteractable(bool value) {
  if (interactable_ == value) return;
  interactable_ = value;
  // A press held while the widget is switched off is forgotten, so switching it back on does not
  // show it as pressed.
  if (!value) pointerDown_ = false;
  RefreshState(false);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

Selectable::State Selectable::CurrentState() const {
  // Order matters: disabled beats everything, and a press counts only while the pointer is inside,
  // so dragging off a held button shows normal until the pointer returns.
  if (!IsInteractable()) return State::Disabled;
  if (IsPressed()) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::DoStateTransition(State state, bool instant) {
  if (transition != Transition::ColorTint) return;
  Graphic* g = target_.get();
  if (!g) return;
  Color c = state == State::Pressed ? colors.pressed
          : state == State::Highlighted ? colors.highlighted
          : state == State::Disabled ? colors.disabled
          : colors.normal;
  // The multiplier scales alpha as well: a disabled alpha of 0.5 with a multiplier of 2 gives 1.
  c = Color{c.r * colors.colorMultiplier, c.g * colors.colorMultiplier, c.b * colors.colorMultiplier, c.a * colors.colorMultiplier};
  g->CrossFadeColor(c, instant ? 0 : colors.fadeDuration, true, true);
}

void Selectable::RefreshState(bool instant) {
  State s = CurrentState();
  // Update calls this every frame, so an unchanged state must stop here or the fade would start
  // again each time.
  if (shownValid_ && s == shown_ && !instant) return;
  shown_ = s;
  shownValid_ = true;
  DoStateTransition(s, instant);
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  RefreshState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  RefreshState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  RefreshState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  RefreshState(false);
}

void Selectable::Awake() {
  if (!target_) target_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshState(true); }

void Selectable::OnDisable() {
  pointerDown_ = pointerInside_ = false;
  shownValid_ = false;
  // Called directly, because RefreshState would go by CurrentState, which may be Disabled, while
  // the graphic is to be left in its normal colour.
  DoStateTransition(State::Normal, true);
}

void Selectable::Update() {
  // Follows canvas groups switching interaction off and on.
  RefreshState(false);
}

void Selectable::ReadSelectable(PropertyReader& p) {
  p.Read("interactable", interactable_);
  GameObject* g = nullptr;
  if (p.ReadNode("targetGraphic", g)) {
    target_ = g ? g->GetComponent<Graphic>() : nullptr;
    if (g && !target_) p.Fail("targetGraphic", "node '" + g->name() + "' has no graphic");
  }
  int t = static_cast<int>(transition);
  if (p.ReadEnum("transition", t, {{"none", 0}, {"colorTint", 1}})) transition = static_cast<Transition>(t);
  if (const Json* c = p.Raw("colors"); c && c->is_object()) {
    auto read = [&](const char* key, Color& out) {
      if (c->contains(key) && !ParseColor((*c)[key], out)) p.Fail("colors", std::string("bad colour for ") + key);
    };
    read("normal", colors.normal);
    read("highlighted", colors.highlighted);
    read("pressed", colors.pressed);
    read("disabled", colors.disabled);
    if (c->contains("fadeDuration") && (*c)["fadeDuration"].is_number()) colors.fadeDuration = (*c)["fadeDuration"].get<float>();
  }
}

void Selectable::Deserialize(PropertyReader& p) { ReadSelectable(p); }

// ---------------------------------------------------------------- Button

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::Button::Left) return;
  Press();
}

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Raise();
}

void Button::Deserialize(PropertyReader& p) { ReadSelectable(p); }

// ---------------------------------------------------------------- ToggleGroup

void ToggleGroup::Register(Toggle* t) {
  // Repeats are ignored, since a toggle may register from its data, from SetGroup and again from
  // Start.
  for (auto& r : toggles_)
    if (r.get() == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* t) {
  for (auto& r : toggles_)
    if (Toggle* o = r.get(); o && o != t && o->isOn()) o->Set(false, true);
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
  for (auto& r : toggles_)
    if (Toggle* t = r.get(); t && t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
  // Lifting the rule for the loop lets the last lit toggle go off too; Toggle::Set could refuse it
  // otherwise.
  bool keep = allowSwitchOff;
  allowSwitchOff = true;
  for (auto& r : toggles_)
    if (Toggle* t = r.get()) t->Set(false, true);
  allowSwitchOff = keep;
}

void ToggleGroup::Deserialize(PropertyReader& p) { p.Read("allowSwitchOff", allowSwitchOff); }

// ---------------------------------------------------------------- Toggle

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.get()) old->Unregister(this);
  group_ = g;
  if (g) {
    g->Register(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  ToggleGroup* g = group_.get();
  // The last toggle of a group that may not switch off stays on.
  if (!on && g && !g->allowSwitchOff && g->ActiveToggle() == this && notify && isActiveAndEnabled()) {
    // Only a notifying change on an active toggle gets here; a silent or inactive one skips the
    // check and may leave the group with nothing lit.
    bool another = false;
    for (auto& r : g->toggles_)
      if (r.get() && r.get() != this && r->isOn()) another = true;
    if (!another) return;
  }
  // Stored before the group is told: a sibling's own Set looks for another lit toggle and could
  // refuse to go off if this one still read as off. With A on and B being set, A finds B lit and
  // yields.
  isOn_ = on;
  if (on && g) g->NotifyToggleOn(this);
  ShowGraphic(!isActiveAndEnabled());
  if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::ShowGraphic(bool instant) {
  if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0 : fadeDuration, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::Button::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  // Clicking the lit toggle of such a group does nothing, as with radio buttons; another one has
  // to be clicked.
  if (isOn_ && group_ && !group_->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::Start() {
  if (ToggleGroup* g = group_.get()) g->Register(this);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic(true);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->Unregister(this);
}

void Toggle::Deserialize(PropertyReader& p) {
  ReadSelectable(p);
  // Written straight to the field, so loading raises no event; OnEnable shows the result.
  p.Read("isOn", isOn_);
  GameObject* g = nullptr;
  if (p.ReadNode("graphic", g)) graphic_ = g ? g->GetComponent<Graphic>() : nullptr;
  ToggleGroup* grp = nullptr;
  if (p.ReadComponent<ToggleGroup>("group", grp)) {
    group_ = grp;
    if (grp) grp->Register(this);
  }
}

// ---------------------------------------------------------------- Slider

float Slider::Clamp(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  v = Clamp(v);
  // A value that clamps to the current one raises no event, but is still drawn. With limits 0 to 1
  // and the value at 1, setting 5 only redraws.
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Raise(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  if (std::fabs(maxValue - minValue) < 1e-9f) return 0;
  // Works for reversed limits as well: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(minValue, maxValue, Clamp01(n))); }

void Slider::UpdateVisuals() {
  // Only the anchors on the sliding axis are written. At 0.3 a forward fill spans 0 to 0.3 with
  // the handle at 0.3; a reversed one spans 0.7 to 1 with the handle at 0.7.
  float n = normalizedValue();
  bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  auto set = [&](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
  if (GameObject* f = fill_.get()) {
    RectTransform& t = f->transform();
    if (reverse) {
      set(t.anchorMin, 1 - n);
      set(t.anchorMax, 1);
    } else {
      set(t.anchorMin, 0);
      set(t.anchorMax, n);
    }
  }
  if (GameObject* h = handle_.get()) {
    RectTransform& t = h->transform();
    float x = reverse ? 1 - n : n;
    set(t.anchorMin, x);
    set(t.anchorMax, x);
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  // The pointer is measured against the parent, because the handle and fill themselves move with
  // the value.
  GameObject* area = nullptr;
  if (GameObject* h = handle_.get()) area = h->parent();
  else if (GameObject* f = fill_.get()) area = f->parent();
  if (!area) area = gameObject();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area->transform(), e.position, local)) return;
  Rect r = area->transform().rect();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  float size = horizontal ? r.width : r.height;
  if (size <= 0) return;
  // Distance from the rect's low edge as a share of its size: with r.x = -100, width 200 and
  // local.x = -40 it is 60 / 200 = 0.3, which a right-to-left slider turns into 0.7.
  // SetNormalizedValue clamps positions beyond the ends.
  float n = horizontal ? (local.x - r.x) / size : (local.y - r.y) / size;
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
  SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable() && e.button == PointerEventData::Button::Left) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable() && e.button == PointerEventData::Button::Left) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnEnable() {
  Selectable::OnEnable();
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::Update() {
  Selectable::Update();
  // The limits and the direction are public fields with no setter, so redrawing each frame is what
  // picks up a change to them.
  UpdateVisuals();
}

void Slider::Deserialize(PropertyReader& p) {
  ReadSelectable(p);
  p.Read("minValue", minValue);
  p.Read("maxValue", maxValue);
  p.Read("wholeNumbers", wholeNumbers);
  p.Read("value", value_);
  int d = static_cast<int>(direction);
  if (p.ReadEnum("direction", d, {{"leftToRight", 0}, {"rightToLeft", 1}, {"bottomToTop", 2}, {"topToBottom", 3}}))
    direction = static_cast<Direction>(d);
  GameObject* g = nullptr;
  if (p.ReadNode("fillRect", g)) fill_ = g;
  if (p.ReadNode("handleRect", g)) handle_ = g;
  // Clamped last, once the limits and the whole-number flag are known; no event is raised.
  value_ = Clamp(value_);
}

}  // namespace engine

/*
 * Widgets keep their state in private or protected fields and react through virtual handlers.
 * Selectable holds the hover and press flags and the state last shown, and subclasses that
 * override its handlers call the base version before adding their own work. Public settings are
 * read at the moment they are used, while state with side effects has a setter.
 */
#pragma once
// Controls: Selectable (interactable flag, target graphic, colour transitions), Button, Toggle
// and ToggleGroup, Slider. Pointer handlers are virtual; a subclass that also wants drags adds
// IBeginDragHandler / IDragHandler / IEndDragHandler (a plain button inside a scroll view lets
// the drag go to the scroll view).
#include <vector>

#include "engine/Event.h"
#include "engine/render/Graphic.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler,
                   public IPointerEnterHandler, public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    // Multiplies all four channels of the chosen colour, alpha included.
    float colorMultiplier = 1;
    // Length of the colour fade; instant transitions use 0 instead.
    float fadeDuration = 0.1f;
  };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Own flag and every parent CanvasGroup's interactable.
  bool IsInteractable() const;
  Graphic* targetGraphic() const { return target_.get(); }
  void SetTargetGraphic(Graphic* g) { target_ = g; }
  Transition transition = Transition::ColorTint;
  ColorBlock colors;

  // Leaving with the pointer held ends the pressed look but keeps pointerDown_, so coming back in
  // shows it pressed again.
  bool IsPressed() const { return pointerDown_ && pointerInside_; }
  bool IsHighlighted() const { return pointerInside_ && !pointerDown_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Deserialize(PropertyReader& props) override;

 protected:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  State CurrentState() const;
  // The hook for other looks: an override receives the state already worked out. RefreshState
  // skips the call when the state is unchanged and the refresh is not instant.
  virtual void DoStateTransition(State state, bool instant);
  void RefreshState(bool instant);
  void ReadSelectable(PropertyReader& props);

  Ref<Graphic> target_;
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  State shown_ = State::Normal;
  // False until the first refresh and again after OnDisable, when shown_ must not be compared
  // against.
  bool shownValid_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  // Runs the listeners when the button is active and interactable.
  void OnPointerClick(PointerEventData& e) override;
  // As a click would (for code and tools).
  void Press();
  void Deserialize(PropertyReader& props) override;
};

class Toggle;

class ToggleGroup : public Component {
 public:
  // When false, the last lit toggle refuses to go off by a click or by SetIsOn while it is active.
  bool allowSwitchOff = false;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  // Puts out the other toggles; the one passed in must already read as on, or they may refuse.
  void NotifyToggleOn(Toggle* t);
  bool AnyTogglesOn() const;
  // The first lit toggle in order of registration, or null.
  Toggle* ActiveToggle() const;
  void SetAllTogglesOff();
  void Deserialize(PropertyReader& props) override;

 private:
  // Toggle::Set walks toggles_ itself to look for another lit one.
  friend class Toggle;
  std::vector<Ref<Toggle>> toggles_;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  // Listeners of this toggle hear nothing, but group siblings it puts out still notify theirs.
  void SetIsOnWithoutNotify(bool on);
  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* g) { graphic_ = g; }
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* g);
  float fadeDuration = 0.1f;

  void OnPointerClick(PointerEventData& e) override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Deserialize(PropertyReader& props) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic(bool instant);
  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
};

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  Event<float> onValueChanged;
  // May be given in reverse; Clamp sorts them, and normalizedValue then falls as the value rises.
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float n);
  void SetFillRect(RectTransform* r) { fill_ = r ? r->gameObject() : nullptr; }
  void SetHandleRect(RectTransform* r) { handle_ = r ? r->gameObject() : nullptr; }

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnEnable() override;
  void Update() override;
  void Deserialize(PropertyReader& props) override;

 private:
  void Set(float v, bool notify);
  // Limits to the range, then rounds if wholeNumbers is set: with 0 to 10, 2.6 gives 3.
  float Clamp(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& e);
  // In the units of minValue and maxValue, not 0 to 1.
  float value_ = 0;
  // Either may be null; the slider then works without that part.
  Ref<GameObject> fill_, handle_;
};

}  // namespace engine

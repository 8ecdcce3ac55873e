#pragma once
// Pointer events to the UI. The pointer (mouse and touch alike) is raycast against what is drawn:
// the topmost raycast target in drawing order is hit. Components receive events by implementing
// the handler interfaces below; an event goes to the nearest object, from the one hit up through
// its parents, that has a handler for it.
//
//   enter / exit    as the pointer moves onto and off an object (and its parents)
//   down / up       to the handler that took the press
//   click           down and up on the same handler, without a drag in between
//   begin drag      once the pressed pointer moves past a small threshold
//   drag, end drag  to the same handler, with the motion since the last event (delta)
//   drop            to the object under the pointer at release (the dragged object itself is
//                   looked through), with the dragged object in pointerDrag
//   scroll          mouse wheel, to the handler under the pointer (scroll views)
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/render/DrawList.h"

namespace engine {

struct PointerEventData {
  enum class Button { Left, Right, Middle };
  Vector2 position;       // screen pixels, y up
  Vector2 delta;          // since the previous event of this press
  Vector2 pressPosition;  // where the press started
  Vector2 scrollDelta;    // wheel steps
  Button button = Button::Left;
  GameObject* pointerEnter = nullptr;     // the object the pointer is over
  GameObject* pointerPress = nullptr;     // the handler that took the press
  GameObject* rawPointerPress = nullptr;  // the object hit at the press
  GameObject* pointerDrag = nullptr;      // the object being dragged
  GameObject* pointerCurrentRaycast = nullptr;  // the object hit now
  GameObject* pointerPressRaycast = nullptr;
  bool dragging = false;
  bool eligibleForClick = false;
  bool useDragThreshold = true;  // a handler of initialise-potential-drag may clear it
  int clickCount = 0;
  float clickTime = 0;
  bool used = false;
  void Use() { used = true; }
};

class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
class IInitializePotentialDragHandler { public: virtual ~IInitializePotentialDragHandler() = default; virtual void OnInitializePotentialDrag(PointerEventData& e) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
class IDropHandler { public: virtual ~IDropHandler() = default; virtual void OnDrop(PointerEventData& e) = 0; };
class IScrollHandler { public: virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e) = 0; };
// Keyboard focus (input fields): selection, typed text, keys.
class ISelectHandler { public: virtual ~ISelectHandler() = default; virtual void OnSelect() = 0; };
class IDeselectHandler { public: virtual ~IDeselectHandler() = default; virtual void OnDeselect() = 0; };
class ITextInputHandler {
 public:
  virtual ~ITextInputHandler() = default;
  virtual void OnTextInput(const std::string& utf8) = 0;
  virtual void OnKey(int sdlKeycode) = 0;
};

// Finding and calling handlers.
namespace ExecuteEvents {
// The first enabled component of `g` implementing T, or none.
template <typename T>
T* Get(GameObject* g) {
  if (!g || !g->activeInHierarchy()) return nullptr;
  for (auto& c : g->components()) {
    if (c->IsDestroyed() || !c->enabled()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}
// The nearest object, from `g` up through its parents, with a handler T.
template <typename T>
GameObject* GetEventHandler(GameObject* g) {
  for (GameObject* p = g; p; p = p->parent())
    if (Get<T>(p)) return p;
  return nullptr;
}
}  // namespace ExecuteEvents

class EventSystem : public Component {
 public:
  // The dispatcher that takes input: the first one that is active and enabled. Switching it off
  // (SetEnabled(false)) blocks all pointer input; a press in progress is cancelled.
  static EventSystem* current();

  float pixelDragThreshold = 10;  // at 1280 pixels of screen height; scaled with the screen

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* g);
  bool IsPointerOverGameObject() const { return hovered_.get() != nullptr; }
  // The press in progress (pointer data of the current press), for tests and tools.
  const PointerEventData& pointer() const { return data_; }

  // Every raycast target under the screen point, topmost first (the current layout and drawing
  // order; masks, canvas groups, inactive objects and nested canvas orders respected).
  static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out);
  // The topmost object under the point, or none.
  static GameObject* Raycast(Vector2 screenPoint);
  // The screen point at the centre of a node's rectangle (where a tap on it lands).
  static Vector2 ScreenCenter(const GameObject* g);

  // Engine side: dispatches the frame's input (pointer phase).
  static void ProcessFrame();
  static void ResetAll();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Deserialize(PropertyReader& props) override;

 private:
  void HandleEvent(const struct InputEvent& e);
  void Press(Vector2 pos, int button);
  void Move(Vector2 pos);
  void Release(Vector2 pos, bool touch = false);
  void Cancel();
  void UpdateHover(GameObject* target);
  GameObject* Hit(Vector2 pos, const GameObject* ignore);

  PointerEventData data_;
  bool pressed_ = false;
  Ref<GameObject> press_, rawPress_, drag_, hovered_, selected_;
  std::vector<Ref<GameObject>> entered_, old_;
  std::vector<GameObject*> chain_;
  Vector2 lastPosition_;
};

}  // namespace engine

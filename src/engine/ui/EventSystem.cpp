/*
 * Turns the frame's queued input into calls on the handler interfaces that UI components
 * implement. ProcessFrame hands events to the current system, whose HandleEvent routes pointer
 * events through Press, Move and Release; these raycast the drawn UI, refresh the hover chain and
 * then call handlers. The press, the drag candidate and the entered objects are held in members
 * between events, and data_ is the single record passed to pointer handlers. Handlers can switch
 * the system off in the middle of a step, so state is stored before calling out and read again
 * afterwards.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {
// Filled by Awake in registration order, which is the order current() searches. As a
// function-local static it exists before its first use, whatever the initialisation order.
std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> v;
  return v;
}
std::vector<InputEvent>& Events() {
  static std::vector<InputEvent> v;
  return v;
}
// Scratch shared by Raycast and Hit. Each raycast reuses it, so both take out the top object at
// once and keep no reference into it.
std::vector<RaycastResult>& Hits() {
  static std::vector<RaycastResult> v;
  return v;
}

// Calls fn on every enabled component of g implementing T; true when there was one.
template <typename T, typename F>
bool Execute(GameObject* g, F&& fn) {
  if (!g || !g->activeInHierarchy()) return false;
  bool any = false;
  // Index loop: a handler may add components.
  for (size_t i = 0; i < g->components().size(); ++i) {
    Component* c = g->components()[i].get();
    if (c->IsDestroyed() || !c->enabled()) continue;
    // The cast goes across from Component to an unrelated interface, so handler interfaces need
    // not derive from Component.
    if (auto* t = dynamic_cast<T*>(c)) {
      fn(*t);
      any = true;
    }
  }
  return any;
}

// The nearest handler from g upwards, called; the object that handled it, or none.
template <typename T, typename F>
GameObject* ExecuteHierarchy(GameObject* g, F&& fn) {
  // The event stops at the nearest object with a handler; parents above it are not called, even if
  // they implement T too.
  GameObject* h = ExecuteEvents::GetEventHandler<T>(g);
  if (h) Execute<T>(h, fn);
  return h;
}

// An object counts as inside itself; a null g is inside nothing.
bool IsInside(const GameObject* g, const GameObject* ancestor) {
  for (const GameObject* p = g; p; p = p->parent())
    if (p == ancestor) return true;
  return false;
}
}  // namespace

EventSystem* EventSystem::current() {
  for (EventSystem* e : Systems())
    if (e->isActiveAndEnabled()) return e;
  return nullptr;
}

void EventSystem::Awake() { Systems().push_back(this); }
void EventSystem::OnDestroy() {
  Cancel();
  std::erase(Systems(), this);
}
void EventSystem::OnDisable() { Cancel(); }

void EventSystem::Deserialize(PropertyReader& p) { p.Read("pixelDragThreshold", pixelDragThreshold); }

void EventSystem::SetSelectedGameObject(GameObject* g) {
  GameObject* old = selected_.get();
  if (old == g) return;
  // Stored before the callbacks, so a handler that asks sees the new selection, and one that
  // selects the same object again returns early above.
  selected_ = g;
  if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  if (g) Execute<ISelectHandler>(g, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out) {
  // The order matters: the draw list is built from the finished layout, and the raycast then tests
  // that list.
  UpdateLayout();
  DrawList::Build();
  DrawList::Raycast(screenPoint, out);
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) {
  auto& hits = Hits();
  RaycastAll(screenPoint, hits);
  return hits.empty() ? nullptr : hits[0].gameObject;
}

Vector2 EventSystem::ScreenCenter(const GameObject* g) {
  if (!g) return {};
  UpdateLayout();
  Rect r = RectTransformUtility::ScreenRect(g->transform());
  return r.center();
}

GameObject* EventSystem::Hit(Vector2 pos, const GameObject* ignore) {
  auto& hits = Hits();
  UpdateLayout();
  DrawList::Build();
  DrawList::Raycast(pos, hits, ignore);
  return hits.empty() ? nullptr : hits[0].gameObject;
}

void EventSystem::UpdateHover(GameObject* target) {
  // A null target never returns early: if the hovered object is gone, its parents in entered_
  // still need their exit calls.
  if (target == hovered_.get() && target) return;
  // The chain from the new target up to the root; exits and enters stop at the common part.
  chain_.clear();
  for (GameObject* p = target; p; p = p->parent()) chain_.push_back(p);
  auto inChain = [&](GameObject* g) { return std::find(chain_.begin(), chain_.end(), g) != chain_.end(); };
  data_.pointerEnter = target;
  // Handlers may switch the system off (which clears the list): work on a copy.
  old_.assign(entered_.begin(), entered_.end());
  for (auto& ref : old_) {
    GameObject* g = ref.get();
    if (!g || inChain(g)) continue;
    Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
  }
  // Rebuilt from the new chain. Moving from button A to button B in the same panel exits A and
  // enters B, while the panel is in both chains and gets neither call.
  entered_.clear();
  for (GameObject* g : chain_) {
    entered_.emplace_back(g);
    bool was = false;
    for (auto& ref : old_)
      if (ref.get() == g) was = true;
    if (!was) Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
  }
  hovered_ = target;
}

void EventSystem::Press(Vector2 pos, int button) {
  // A second press without a release first ends the old one at its last known position, before
  // data_ is reset.
  if (pressed_) Release(lastPosition_);
  data_ = PointerEventData{};
  data_.position = data_.pressPosition = pos;
  data_.button = static_cast<PointerEventData::Button>(button);
  data_.eligibleForClick = true;
  lastPosition_ = pos;
  GameObject* target = Hit(pos, nullptr);
  data_.pointerCurrentRaycast = data_.pointerPressRaycast = target;
  // Pressing outside the selected object and its children deselects it before any down handler
  // runs, so an input field finishes editing before the pressed button reacts.
  if (GameObject* sel = selected_.get(); sel && (!target || !IsInside(target, sel))) SetSelectedGameObject(nullptr);
  UpdateHover(target);
  pressed_ = true;
  GameObject* h = ExecuteHierarchy<IPointerDownHandler>(target, [&](IPointerDownHandler& x) { x.OnPointerDown(data_); });
  // Without a down handler the click handler takes the press, so components that only handle
  // clicks still work.
  if (!h) h = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  press_ = h;
  rawPress_ = target;
  data_.pointerPress = h;
  data_.rawPointerPress = target;
  data_.clickTime = static_cast<float>(Time::unscaledTime);
  // Looked up separately from the press: a button inside a scroll view takes the press while the
  // scroll view becomes the drag candidate.
  GameObject* d = ExecuteEvents::GetEventHandler<IDragHandler>(target);
  drag_ = d;
  data_.pointerDrag = d;
  if (d) Execute<IInitializePotentialDragHandler>(d, [&](IInitializePotentialDragHandler& x) { x.OnInitializePotentialDrag(data_); });
}

void EventSystem::Move(Vector2 pos) {
  // Must come before position is overwritten, since the old position is the base of the delta.
  data_.delta = pos - data_.position;
  data_.position = pos;
  lastPosition_ = pos;
  GameObject* drag = drag_.get();
  // During a drag the dragged object is looked through, so hover and the current raycast show what
  // lies beneath it.
  GameObject* target = Hit(pos, data_.dragging ? drag : nullptr);
  data_.pointerCurrentRaycast = target;
  UpdateHover(target);
  if (!pressed_ || !drag) return;
  data_.pointerPress = press_.get();
  data_.pointerDrag = drag;
  if (!data_.dragging) {
    // At 1280 pixels of height the default 10 stays 10, and at 2560 it becomes 20. At 320 the
    // factor 0.25 is raised to 0.5, giving 5.
    float threshold = pixelDragThreshold * std::max(0.5f, App::ScreenHeight() / 1280.0f);
    Vector2 moved = pos - data_.pressPosition;
    if (data_.useDragThreshold && moved.Length() < threshold) return;
    data_.dragging = true;
    // Stays false until the next press, so returning to the starting point does not make a click.
    data_.eligibleForClick = false;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& x) { x.OnBeginDrag(data_); });
    // The press goes to the drag now: a pressed button inside a scroll view lets go.
    if (GameObject* p = press_.get(); p && p != drag) {
      Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& x) { x.OnPointerUp(data_); });
      // With the press forgotten, Release sends this object no second up.
      press_.reset();
      data_.pointerPress = nullptr;
      data_.rawPointerPress = nullptr;
    }
  }
  // The move that begins the drag also delivers its first OnDrag. drag_ is read again because
  // OnBeginDrag may have led to Cancel, which clears it.
  if (GameObject* d = drag_.get()) Execute<IDragHandler>(d, [&](IDragHandler& x) { x.OnDrag(data_); });
}

void EventSystem::Release(Vector2 pos, bool touch) {
  if (!pressed_) return;
  pressed_ = false;  // a handler switching the system off has no press left to cancel
  GameObject* press = press_.get();
  GameObject* drag = drag_.get();
  bool dragging = data_.dragging;
  data_.delta = pos - data_.position;
  data_.position = pos;
  lastPosition_ = pos;
  data_.pointerPress = press;
  data_.pointerDrag = drag;
  GameObject* target = Hit(pos, dragging ? drag : nullptr);
  data_.pointerCurrentRaycast = target;
  if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& x) { x.OnPointerUp(data_); });
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  // The handler is looked up from the object under the release, so pressing one child of a button
  // and releasing over another still clicks.
  if (press && press == clickHandler && data_.eligibleForClick && !dragging) {
    ++data_.clickCount;
    Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& x) { x.OnPointerClick(data_); });
  }
  if (dragging) {
    // Drop comes before end drag, while pointerDrag still names the dragged object for the
    // receiver.
    if (drag_.get()) ExecuteHierarchy<IDropHandler>(target, [&](IDropHandler& x) { x.OnDrop(data_); });
    if (GameObject* d = drag_.get()) Execute<IEndDragHandler>(d, [&](IEndDragHandler& x) { x.OnEndDrag(data_); });
  }
  data_.dragging = false;
  data_.pointerPress = data_.rawPointerPress = data_.pointerDrag = nullptr;
  press_.reset();
  rawPress_.reset();
  drag_.reset();
  // A lifted finger is over nothing; a mouse stays where it is.
  UpdateHover(touch ? nullptr : target);
}

// Ends a press with up and, if dragging, end drag, but never a click or drop, then exits all
// entered objects. The selection is left alone. A repeated call, as when OnDestroy follows
// OnDisable, finds nothing to do.
void EventSystem::Cancel() {
  if (pressed_) {
    pressed_ = false;
    data_.pointerPress = press_.get();
    data_.pointerDrag = drag_.get();
    if (GameObject* p = press_.get()) Execute<IPointerUpHandler>(p, [&](IPointerUpHandler& x) { x.OnPointerUp(data_); });
    if (data_.dragging)
      if (GameObject* d = drag_.get()) Execute<IEndDragHandler>(d, [&](IEndDragHandler& x) { x.OnEndDrag(data_); });
    data_.dragging = false;
    press_.reset();
    rawPress_.reset();
    drag_.reset();
  }
  for (auto& ref : entered_)
    if (GameObject* g = ref.get()) Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
  entered_.clear();
  hovered_.reset();
}

void EventSystem::HandleEvent(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::PointerDown:
      if (e.button == 0) Press(e.position, e.button);
      break;
    case InputEvent::Kind::PointerMove:
      Move(e.position);
      break;
    case InputEvent::Kind::PointerUp:
      if (e.button == 0) Release(e.position, e.touch);
      break;
    case InputEvent::Kind::Scroll: {
      // Set only for this dispatch and cleared after it, so later pointer events carry no stale
      // wheel steps.
      data_.scrollDelta = e.delta;
      GameObject* target = Hit(e.position, nullptr);
      ExecuteHierarchy<IScrollHandler>(target, [&](IScrollHandler& x) { x.OnScroll(data_); });
      data_.scrollDelta = {};
      break;
    }
    case InputEvent::Kind::Text:
      // Text and keys go to the selected object itself, not up through its parents.
      if (GameObject* s = selected_.get())
        Execute<ITextInputHandler>(s, [&](ITextInputHandler& x) { x.OnTextInput(e.text); });
      break;
    case InputEvent::Kind::Key:
      if (GameObject* s = selected_.get()) Execute<ITextInputHandler>(s, [&](ITextInputHandler& x) { x.OnKey(e.key); });
      break;
  }
}

void EventSystem::ProcessFrame() {
  auto& events = Events();
  Input::TakeEvents(events);
  EventSystem* es = current();
  if (!es) return;  // no dispatcher, or switched off: input goes nowhere
  // Skipping moves loses no motion, because Move measures from the last dispatched position: from
  // 0, moves to 10, 14 and 20 become one move with a delta of 20. Moves on either side of a down
  // or up stay separate.
  for (size_t i = 0; i < events.size(); ++i) {
    // Of a run of moves only the last matters.
    if (events[i].kind == InputEvent::Kind::PointerMove && i + 1 < events.size() &&
        events[i + 1].kind == InputEvent::Kind::PointerMove)
      continue;
    es->HandleEvent(events[i]);
    // Looked up after each event: if a handler switched this system off, the rest goes to the next
    // enabled one, or is dropped.
    es = current();
    if (!es) break;
  }
}

// Empties only the shared buffers; systems leave their list through OnDestroy.
void EventSystem::ResetAll() {
  Events().clear();
  Hits().clear();
}

}  // namespace engine

/*
 * Narrows drops and pointer entries down to item buttons whose CanDrop is set and hands those to
 * the owner's callbacks, while presses, drags and releases go on unfiltered to the swipe area,
 * when there is one.
 */
#include "dressup/UIDropArea.h"

#include "dressup/UIButtonItem.h"
#include "engine/Template.h"
#include "ui/UISwipeArea.h"

namespace pinnet {

UIButtonItem* UIDropArea::CarriedItem(const engine::PointerEventData& e) {
  // An event with no dragged object, or one without a UIButtonItem, yields none, so callers need
  // only one null test.
  UIButtonItem* button = e.pointerDrag ? e.pointerDrag->GetComponent<UIButtonItem>() : nullptr;
  return button && button->CanDrop ? button : nullptr;
}

void UIDropArea::OnDrop(engine::PointerEventData& e) {
  if (UIButtonItem* button = CarriedItem(e); button && dropEvent) dropEvent(*button);
}

void UIDropArea::OnPointerEnter(engine::PointerEventData& e) {
  if (UIButtonItem* button = CarriedItem(e); button && enterEvent) enterEvent(*button);
}

void UIDropArea::OnPointerDown(engine::PointerEventData& e) {
  if (UISwipeArea* swipe = swipeArea.get()) swipe->OnPointerDown(e);
}

void UIDropArea::OnDrag(engine::PointerEventData& e) {
  if (UISwipeArea* swipe = swipeArea.get()) swipe->OnDrag(e);
}

void UIDropArea::OnPointerUp(engine::PointerEventData& e) {
  if (UISwipeArea* swipe = swipeArea.get()) swipe->OnPointerUp(e);
}

void UIDropArea::Deserialize(engine::PropertyReader& props) {
  UISwipeArea* swipe = nullptr;
  if (props.ReadComponent("swipeArea", swipe)) swipeArea = swipe;
}

}  // namespace pinnet

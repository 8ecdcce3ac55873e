#pragma once
// The area over the doll: it takes item buttons dropped on it while their icon is carried, and
// passes its own presses and drags on to a swipe area, so the same area also serves for swiping.
#include <functional>

#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

namespace pinnet {

class UIButtonItem;
class UISwipeArea;

class UIDropArea : public engine::Component,
                   public engine::IDropHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
 public:
  std::function<void(UIButtonItem&)> dropEvent;
  std::function<void(UIButtonItem&)> enterEvent;
  engine::Ref<UISwipeArea> swipeArea;  // template property "swipeArea": a node path; may be none

  // The item button a pointer event carries, if its icon is being carried; else none.
  static UIButtonItem* CarriedItem(const engine::PointerEventData& e);

  void OnDrop(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void Deserialize(engine::PropertyReader& props) override;
};

}  // namespace pinnet

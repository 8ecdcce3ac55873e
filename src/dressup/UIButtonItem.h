#pragma once
// One item of a dress-up list: its thumbnail, its price (coins, or "ADS" for an item unlocked by
// a video) while it is not owned, and a worn look with a take-off button. It can be dragged: the
// first movement of a drag decides. Mostly vertical carries the icon, at twice its size, above
// the screen towards the doll (a drop area takes it from there); mostly sideways, and every drag
// of a worn item, scrolls the list the button sits in.
#include <functional>
#include <memory>

#include "config/ItemConfig.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Canvas;
class Image;
class ScrollRect;
class Sprite;
class Text;
}  // namespace engine

namespace pinnet {

class UIButton;

class UIButtonItem : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
 public:
  static constexpr const char* kAdsLabel = "ADS";
  static constexpr float kCarryScale = 2;
  // The carried icon's own drawing order: above the screens (0), below the pop-ups (10).
  static constexpr int kCarrySortingOrder = 4;

  ItemRef Item;
  // True while the icon is carried; a drop area takes only such drags.
  bool CanDrop = false;
  // True while the item is worn: it cannot be picked up.
  bool lockDrag = false;
  // True until the current drag's first movement is classified.
  bool checkDragAngle = true;
  // The current drag carries the icon (else it scrolls the list).
  bool canDragPointer = false;
  engine::Ref<engine::ScrollRect> scrollRectParent;
  engine::Ref<engine::GameObject> pointer;  // the icon's rectangle, moved while carried
  engine::Vector2 pointerStartPosition;     // where it rests, taken when the button is made
  std::function<void()> onUnequip;
  std::function<void()> onBeginDrag;

  // Controls, bound by node name.
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Image> iconSolid;  // the worn look of the icon; may be absent
  engine::Ref<engine::Text> textPrice;
  engine::Ref<engine::GameObject> iconAds;
  engine::Ref<engine::GameObject> iconCoin;
  engine::Ref<engine::GameObject> panelPrice;
  engine::Ref<UIButton> buttonUnequip;

  // Shows the row with its thumbnail; `scrollRect` (may be none) gets the drags that are no
  // pick-ups. Not worn.
  virtual void OnStart(ItemRef itemBase, bool owned, std::shared_ptr<engine::Sprite> icon, engine::ScrollRect* scrollRect);
  // The price panel shows only while the item is not owned.
  virtual void OnUpdate(bool owned);
  // Worn (true): the worn look and the take-off button show, and the item cannot be picked up.
  virtual void SetUnequip(bool value);
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  // The icon's current picture, or none.
  std::shared_ptr<engine::Sprite> GetItemIcon() const;
  // The thumbnail of a row in a mode: "{type}_{number}" ("Hair_12") of the picture list
  // "Thumbnail_Outfit" (DressUp) or "Thumbnail_MakeUp" (MakeUp); none when there is none.
  static std::shared_ptr<engine::Sprite> Thumbnail(Modes mode, const ItemBase& item);
  // Whether a first movement carries the icon: less than 45 degrees from straight up or down.
  // Exactly 45 degrees is sideways; no movement at all counts as vertical.
  static bool IsMostlyVertical(engine::Vector2 delta);

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Lift();
  void PutBack();

  engine::Ref<engine::Canvas> carryCanvas_;
  // Where the icon sits at rest, while it is lifted out to the root canvas.
  engine::Ref<engine::GameObject> restParent_;
  int restSibling_ = 0;
};

}  // namespace pinnet

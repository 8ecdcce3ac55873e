/*
 * Fills a list button from an item row and turns each drag on it into either a carry of its icon
 * or a scroll of the list around it. OnBeginDrag prepares for both outcomes, the first OnDrag
 * settles on one through canDragPointer, and OnEndDrag resets the flags for the next drag. While
 * the icon is away under the root canvas, restParent_ is set; PutBack, OnDisable and OnDestroy use
 * that to know what to undo. Awake binds the controls, so OnStart has nothing to fill before it
 * has run.
 */
#include "dressup/UIButtonItem.h"

#include <cmath>
#include <string>

#include "config/GameResources.h"
#include "engine/render/Canvas.h"
#include "engine/render/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "ui/ControlBinder.h"
#include "ui/GameUI.h"
#include "ui/UIButton.h"
#include "ui/UICanvas.h"
#include "util/GameHelper.h"

namespace pinnet {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& g, bool value) {
  if (g) g->SetActive(value);
}
}  // namespace

std::shared_ptr<engine::Sprite> UIButtonItem::Thumbnail(Modes mode, const ItemBase& item) {
  auto list = GameResources::Load(mode == Modes::MakeUp ? "Thumbnail_MakeUp" : "Thumbnail_Outfit");
  if (!list) return nullptr;
  return list->Get<engine::Sprite>(GameHelper::CreateText("{0}_{1}", ItemTypeName(mode, item.ItemType()), item.ItemID()));
}

bool UIButtonItem::IsMostlyVertical(engine::Vector2 delta) {
  // Less than 45 degrees from the vertical axis, either way: the vertical part is the larger.
  if (delta.x * delta.x + delta.y * delta.y < 1e-8f) return true;
  // The signs are dropped and the comparison is strict: (3, -4) carries the icon because 4 > 3,
  // while (5, 5) scrolls the list.
  return std::fabs(delta.y) > std::fabs(delta.x);
}

void UIButtonItem::Awake() {
  ControlBinder bind(*this);
  bind(itemIcon, "itemIcon");
  bind(textPrice, "textPrice");
  bind(iconAds, "iconAds");
  bind(iconCoin, "iconCoin");
  bind(panelPrice, "panelPrice");
  bind(buttonUnequip, "buttonUnequip");
  // The worn look is optional: looked up without a complaint.
  if (engine::GameObject* solid = gameObject()->FindDeep("iconSolid")) iconSolid = solid->GetComponent<engine::Image>();
  // A pointer assigned beforehand is kept; otherwise the icon itself is what moves.
  if (!pointer && itemIcon) pointer = itemIcon->gameObject();
  if (engine::GameObject* p = pointer.get()) pointerStartPosition = p->transform().anchoredPosition;
  if (UIButton* b = buttonUnequip.get()) {
    b->onClick.Add([this] {
      SetUnequip(false);
      if (onUnequip) onUnequip();
    });
  }
}

// ---------------------------------------------------------------- display

void UIButtonItem::OnStart(ItemRef itemBase, bool owned, std::shared_ptr<engine::Sprite> icon, engine::ScrollRect* scrollRect) {
  Item = std::move(itemBase);
  scrollRectParent = scrollRect;
  if (engine::Image* i = itemIcon.get()) i->SetSprite(icon);
  if (engine::Image* i = iconSolid.get()) i->SetSprite(icon);
  OnUpdate(owned);
  // A button filled again may still have the worn look of its former row, so it starts unworn and
  // the caller marks the worn item afterwards.
  SetUnequip(false);
}

void UIButtonItem::OnUpdate(bool owned) {
  SetActive(panelPrice, !owned);
  // For an owned item the price text and the two icons keep their old values; they are written
  // again when an unowned row is shown.
  if (owned || !Item) return;
  bool video = Item->PaymentType() == PaymentTypes::Video;
  if (engine::Text* t = textPrice.get()) t->SetText(video ? std::string(kAdsLabel) : std::to_string(Item->Price()));
  SetActive(iconAds, video);
  SetActive(iconCoin, Item->PaymentType() == PaymentTypes::Coin);
}

void UIButtonItem::SetUnequip(bool value) {
  // OnDrag skips the angle test while this is set, so canDragPointer stays false and the drag
  // scrolls.
  lockDrag = value;
  if (engine::Image* i = iconSolid.get()) i->gameObject()->SetActive(value);
  if (UIButton* b = buttonUnequip.get()) b->gameObject()->SetActive(value);
}

std::shared_ptr<engine::Sprite> UIButtonItem::GetItemIcon() const {
  engine::Image* i = itemIcon.get();
  return i ? i->sprite() : nullptr;
}

// ---------------------------------------------------------------- dragging

void UIButtonItem::OnBeginDrag(engine::PointerEventData& e) {
  // The list is told of every drag, since the direction is not known yet; OnEndDrag sends it the
  // matching end even after a carry.
  if (engine::ScrollRect* list = scrollRectParent.get()) list->OnBeginDrag(e);
  if (engine::GameObject* p = pointer.get()) {
    engine::Canvas* canvas = carryCanvas_.get();
    if (!canvas) {
      canvas = p->AddComponent<engine::Canvas>();
      carryCanvas_ = canvas;
    }
    canvas->overrideSorting = true;
    canvas->sortingLayerName = UICanvas::kSortingLayer;
    canvas->sortingOrder = kCarrySortingOrder;
  }
  if (onBeginDrag) onBeginDrag();
}

void UIButtonItem::OnDrag(engine::PointerEventData& e) {
  if (checkDragAngle && !lockDrag) canDragPointer = IsMostlyVertical(e.delta);
  if (!canDragPointer) {
    // Settles the whole drag as a scroll: a later vertical movement can no longer pick the icon
    // up.
    checkDragAngle = false;
    if (engine::ScrollRect* list = scrollRectParent.get()) list->OnDrag(e);
    return;
  }
  CanDrop = true;
  if (checkDragAngle) {
    checkDragAngle = false;
    Lift();
  }
  if (engine::GameObject* p = pointer.get()) {
    float scale = GameUI::CanvasScaleFactor();
    // The movement is in screen pixels and the position in canvas units: at a scale of 2, 10
    // pixels move the icon by 5.
    if (scale > 0) p->transform().anchoredPosition += e.delta / scale;
  }
}

void UIButtonItem::OnEndDrag(engine::PointerEventData& e) {
  if (engine::ScrollRect* list = scrollRectParent.get()) list->OnEndDrag(e);
  PutBack();
  canDragPointer = false;
  checkDragAngle = true;
  CanDrop = false;
}

// The icon leaves the list for the root canvas while it is carried, so that the list's clipping
// does not cut it off on its way to the doll.
void UIButtonItem::Lift() {
  engine::GameObject* p = pointer.get();
  if (!p) return;
  p->transform().localScale = {kCarryScale, kCarryScale, 1};
  // The search starts at the parent because the icon has a canvas of its own by now, which would
  // be found first.
  engine::Canvas* here = p->parent() ? p->parent()->GetComponentInParent<engine::Canvas>() : nullptr;
  engine::Canvas* root = here ? here->rootCanvas() : nullptr;
  if (!root || p->parent() == root->gameObject()) return;
  restParent_ = p->parent();
  restSibling_ = p->transform().GetSiblingIndex();
  p->SetParent(root->gameObject(), true);
  p->transform().SetAsLastSibling();
}

void UIButtonItem::PutBack() {
  engine::GameObject* p = pointer.get();
  if (!p) return;
  if (engine::GameObject* rest = restParent_.get()) {
    p->SetParent(rest, false);
    p->transform().SetSiblingIndex(restSibling_);
  }
  restParent_.reset();
  // An anchored position is relative to the parent, so it is restored after the icon is back in
  // its old place.
  p->transform().anchoredPosition = pointerStartPosition;
  p->transform().localScale = {1, 1, 1};
  if (engine::Canvas* c = carryCanvas_.get()) c->overrideSorting = false;
}

// A list switched off or rebuilt in the middle of a drag gets no end of it: the icon comes home
// (or goes with the button) all the same.
void UIButtonItem::OnDisable() {
  // CanDrop covers a carry in which Lift changed only the scale and left restParent_ empty.
  if (!restParent_ && !CanDrop) return;
  PutBack();
  canDragPointer = false;
  checkDragAngle = true;
  CanDrop = false;
}

void UIButtonItem::OnDestroy() {
  // A lifted icon is no longer a child of this button and would outlive it on the root canvas.
  if (restParent_)
    if (engine::GameObject* p = pointer.get()) engine::Destroy(p);
}

}  // namespace pinnet

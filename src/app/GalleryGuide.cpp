/*
 * Runs the gallery's tutorial page by finding the named objects on it and tying its buttons to the
 * marking overlay and the three hands. Awake fills the references that the other methods use, and
 * each use is guarded, so a missing object only silences its own part. OnEnable starts the hints,
 * and Update then watches where the walking hand is and whether the dragging hand's icon is
 * showing. The readouts are rewritten only when the observed state differs from the one last
 * shown.
 */
#include "app/GalleryGuide.h"

#include <cmath>
#include <string>

#include "engine/Assets.h"
#include "engine/render/Graphic.h"
#include "story/GuideHand.h"
#include "story/UIGuide.h"
#include "ui/ControlBinder.h"
#include "ui/UIButton.h"

namespace app {

using namespace engine;

namespace {

void OnClick(pinnet::ControlBinder& bind, const char* name, std::function<void()> action) {
  if (auto* b = bind.Find<pinnet::UIButton>(name)) b->onClick.Add(std::move(action));
}

// Compares with a small tolerance because positions are floats, and leaves z out.
bool Near(Vector3 a, Vector3 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; }

}  // namespace

void GalleryGuide::Awake() {
  pinnet::ControlBinder bind(*this);
  bind(guide_, "UIGuide");
  bind(marked_, "buttonMarked");
  bind(tapTarget_, "tapTarget");
  bind(dragFrom_, "dragFrom");
  bind(dragTo_, "dragTo");
  // An object that isn't found still takes its place in the list, so the index keeps matching the
  // point's number.
  for (const char* name : {"point0", "point1", "point2"}) points_.emplace_back(bind.Find<GameObject>(name));
  bind(tapHand_, "tapHand");
  bind(walkHand_, "walkHand");
  bind(dragHand_, "dragHand");
  bind(markReadout_, "markReadout");
  bind(walkReadout_, "walkReadout");
  bind(dragReadout_, "dragReadout");

  OnClick(bind, "buttonMarked", [this] { Battle(); });
  OnClick(bind, "buttonMark", [this] {
    pinnet::UIGuide* guide = guide_.get();
    if (!guide || !marked_) return;
    // The overlay gets the same action as a direct click on the marked button, so both ways raise
    // the same battle count.
    guide->SetTouchPoint(marked_->transform().position(), {250, 100}, 1, true, [this] { Battle(); });
    if (markReadout_) markReadout_->SetText("Marked");
  });
  OnClick(bind, "buttonThree", [this] { Walk(3); });
  OnClick(bind, "buttonOne", [this] { Walk(1); });
}

// Turned away from: no step is left waiting on a page that is not shown.
void GalleryGuide::OnDisable() {
  if (pinnet::UIGuide* guide = guide_.get(); guide && guide->IsShown()) guide->Hide();
}

// The hints start whenever the page opens (closing it switches the hands off with it).
void GalleryGuide::OnEnable() {
  if (tapHand_ && tapTarget_) tapHand_->SetTouch(tapTarget_->transform().position());
  if (dragHand_ && dragFrom_ && dragTo_)
    dragHand_->SetDrag(dragFrom_->transform().position(), dragTo_->transform().position(), LoadSprite("art/ui/icon_crown"));
  // Picks up the last choice, three points or one, after the page was closed.
  Walk(walkPoints_);
}

void GalleryGuide::Walk(int points) {
  walkPoints_ = points;
  std::vector<Vector3> at;
  for (int i = 0; i < points && i < static_cast<int>(points_.size()); ++i)
    if (GameObject* p = points_[i].get()) at.push_back(p->transform().position());
  // With no point found the hand is left as it was instead of being given an empty path.
  if (walkHand_ && !at.empty()) walkHand_->SetTouch(at);
  // Matches neither a point index nor -1, so the next Update writes the readout whatever the hand
  // is doing.
  walkShown_ = -2;
}

void GalleryGuide::Battle() {
  if (markReadout_) markReadout_->SetText("Battle " + std::to_string(++battles_));
}

void GalleryGuide::Update() {
  if (pinnet::GuideHand* hand = walkHand_.get(); hand && walkReadout_) {
    // Stays -1 between points. A hand resting on points_[1] gives 1, shown as "At 2".
    int on = -1;
    for (size_t i = 0; i < points_.size(); ++i)
      if (points_[i] && Near(hand->transform().position(), points_[i]->transform().position())) on = static_cast<int>(i);
    if (on != walkShown_) {
      walkShown_ = on;
      walkReadout_->SetText(on < 0 ? "Moving" : "At " + std::to_string(on + 1));
    }
  }
  if (pinnet::GuideHand* hand = dragHand_.get(); hand && dragReadout_) {
    // A hand without an icon counts as having put it down.
    int carrying = hand->icon && hand->icon->gameObject()->activeInHierarchy() ? 1 : 0;
    if (carrying != dragShown_) {
      dragShown_ = carrying;
      dragReadout_->SetText(carrying ? "Carrying" : "Put down");
    }
  }
}

}  // namespace app

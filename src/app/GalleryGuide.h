#pragma once
// The gallery's tutorial page (GALLERY/GalleryGuide, its third page): the overlay marking a
// button, whose tap target then runs the button's action, and the hand's hints, a tap in
// place, a walk over three points (or one) and a drag carrying an item. What the hand does
// shows in the readouts, so a player or a script can follow it.
#include <vector>

#include "engine/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace pinnet {
class GuideHand;
class UIGuide;
}  // namespace pinnet

namespace app {

class GalleryGuide : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Walk(int points);
  void Battle();

  engine::Ref<pinnet::UIGuide> guide_;
  engine::Ref<engine::GameObject> marked_, tapTarget_, dragFrom_, dragTo_;
  std::vector<engine::Ref<engine::GameObject>> points_;
  engine::Ref<pinnet::GuideHand> tapHand_, walkHand_, dragHand_;
  engine::Ref<engine::Text> markReadout_, walkReadout_, dragReadout_;
  int battles_ = 0;
  int walkPoints_ = 3;
  int walkShown_ = -2;  // what the walk readout shows: a point, -1 moving
  int dragShown_ = -1;  // 1 carrying, 0 put down
};

}  // namespace app

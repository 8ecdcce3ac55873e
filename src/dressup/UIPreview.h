#pragma once
// Frames a doll: moves and scales the doll's container between named framings, smoothly, on
// game time. Framings asked for during a transition queue up and are played one after another,
// each from where the one before ended.
//
// Template properties: "root" (the container's node path), "transitionTime" (seconds), and
// "presets": [{"id": 0, "targetAnchor": [x, y], "targetScale": [x, y, z]}, ...]. A preset may
// add "fit": {"halfWidth": W, "clear": C, "top": T, "topClear": D, "focusY": Y}: where the screen
// is too narrow or too low for it, the doll is made smaller, about her own height Y, until W of
// her units either side of her middle stay C canvas units clear of the screen's sides (the side
// buttons) and her height T stays D units clear of its top (the counters).
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace pinnet {

class UIPreview : public engine::Component {
 public:
  struct Preset {
    int32_t id = 0;
    engine::Vector2 targetAnchor;  // the container's anchored position
    engine::Vector3 targetScale{1, 1, 1};
    // Fitting to the screen's width; none when halfWidth is 0.
    float fitHalfWidth = 0, fitClear = 0, fitTop = 0, fitTopClear = 0, fitFocusY = 0;
  };

  std::vector<Preset> presets;
  engine::Ref<engine::GameObject> root;
  float transitionTime = 0.3f;
  std::deque<Preset> targetPresets;  // waiting to be reached; the first is under way

  // Straight to the first preset, whatever its id: queued framings are dropped.
  void Restart();
  // Moves to the preset with that id; `endEvent` (may be none) runs once nothing is queued any
  // more. While a transition runs, the preset is queued and `endEvent` is dropped. An id that no
  // preset has changes nothing.
  void Preview(int32_t id, std::function<void()> endEvent = nullptr);
  // The first preset with that id, or none.
  const Preset* Find(int32_t id) const;
  // The preset as it frames the doll on this screen: made smaller where the screen is too narrow.
  Preset Fitted(const Preset& preset) const;

  void OnDisable() override;
  void Deserialize(engine::PropertyReader& props) override;

 private:
  engine::Routine Transition(std::function<void()> endEvent);
  void Apply(const Preset& preset);
};

}  // namespace pinnet

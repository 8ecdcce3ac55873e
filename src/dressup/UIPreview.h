#pragma once
// Frames a doll: moves and scales the doll's container between named framings, smoothly, on
// game time. Framings asked for during a transition queue up and are played one after another,
// each from where the one before ended.
//
// Template properties: "root" (the container's node path), "transitionTime" (seconds), and
// "presets": [{"id": 0, "targetAnchor": [x, y], "targetScale": [x, y, z]}, ...].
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

  void OnDisable() override;
  void Deserialize(engine::PropertyReader& props) override;

 private:
  engine::Routine Transition(std::function<void()> endEvent);
  void Apply(const Preset& preset);
};

}  // namespace pinnet

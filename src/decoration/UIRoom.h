#pragma once
// The room view: the component on each room picture ("Room_{n}" in the "Misc" list) that shows,
// for every decoration slot, the look the saved room asks for.
#include <cstdint>
#include <vector>

#include "engine/Object.h"

namespace engine {
class PropertyReader;
}

namespace pinnet {

struct RoomData;

// One decoration slot of a room picture. options[0] is what a locked slot shows (it may be
// none), options[1..3] the slot's looks; an option the slot lacks is none.
struct SlotDecoration {
  std::vector<engine::Ref<engine::GameObject>> options;

  // Switches every look off, then `id`'s on if the slot has it.
  void SetOption(int32_t id);
  // The look shown now (the first switched-on one), or -1.
  int32_t ShownOption() const;
};

class UIRoom : public engine::Component {
 public:
  // Element t - 1 is the slot of decoration type t.
  std::vector<SlotDecoration> slotDecorations;

  // Every slot shows its saved value; slots past the end of the saved list show their locked look.
  void OnUpdate(const RoomData& roomData);
  // Shows option `id` of the slot of type `type` (a preview; nothing is saved).
  void UpdateSlot(int32_t type, int32_t id);
  // Where the slot of type `type` is: its option 1 look. None for a type the room lacks.
  engine::RectTransform* GetSlotTransform(int32_t type) const;

  void Deserialize(engine::PropertyReader& props) override;
};

}  // namespace pinnet

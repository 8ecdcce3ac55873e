/*
 * Shows a room by switching nodes on and off, with at most one look per slot switched on by
 * SetOption. Deserialize builds the slot list from the template, and its order sets the meaning:
 * type t lives at index t - 1. OnUpdate then applies the saved room, while UpdateSlot changes a
 * single slot for a preview. A type outside the list is ignored.
 */
#include "decoration/UIRoom.h"

#include <string>

#include "state/GameData.h"
#include "engine/Template.h"

namespace pinnet {

void SlotDecoration::SetOption(int32_t id) {
  for (auto& option : options)
    if (engine::GameObject* g = option.get()) g->SetActive(false);
  // An id out of range leaves the slot blank: with 4 options, id 4 returns here after the loop has
  // switched them off.
  if (id < 0 || static_cast<size_t>(id) >= options.size()) return;
  if (engine::GameObject* g = options[static_cast<size_t>(id)].get()) g->SetActive(true);
}

int32_t SlotDecoration::ShownOption() const {
  for (size_t i = 0; i < options.size(); ++i)
    if (engine::GameObject* g = options[i].get(); g && g->activeSelf()) return static_cast<int32_t>(i);
  return -1;
}

void UIRoom::OnUpdate(const RoomData& roomData) {
  for (size_t i = 0; i < slotDecorations.size(); ++i)
    slotDecorations[i].SetOption(i < roomData.decorations.size() ? roomData.decorations[i] : 0);
}

void UIRoom::UpdateSlot(int32_t type, int32_t id) {
  // Types count from 1, so type 3 reaches index 2 and type 0 is refused before the subtraction.
  if (type < 1 || static_cast<size_t>(type) > slotDecorations.size()) return;
  slotDecorations[static_cast<size_t>(type - 1)].SetOption(id);
}

engine::RectTransform* UIRoom::GetSlotTransform(int32_t type) const {
  if (type < 1 || static_cast<size_t>(type) > slotDecorations.size()) return nullptr;
  const auto& options = slotDecorations[static_cast<size_t>(type - 1)].options;
  // A slot with a locked look alone has no option 1 to take a position from.
  if (options.size() < 2) return nullptr;
  engine::GameObject* g = options[1].get();
  return g ? &g->transform() : nullptr;
}

void UIRoom::Deserialize(engine::PropertyReader& props) {
  const engine::Json* list = props.Raw("slotDecorations");
  if (!list) return;
  if (!list->is_array()) {
    props.Fail("slotDecorations", "expected a list of slots, got " + list->dump());
    return;
  }
  slotDecorations.clear();
  for (size_t i = 0; i < list->size(); ++i) {
    const engine::Json& slot = (*list)[i];
    std::string key = "slotDecorations[" + std::to_string(i) + "].options";
    const engine::Json* options = slot.is_object() && slot.contains("options") ? &slot["options"] : nullptr;
    SlotDecoration decoration;
    if (!options || !options->is_array()) {
      // Keep the slot's place so later types stay at their positions.
      props.Fail(key.c_str(), "expected a list of node paths (null for a missing look)");
    } else {
      // One element is added per entry, so an option's index stays equal to its look id.
      for (const engine::Json& option : *options) decoration.options.emplace_back(props.ResolveNode(option, key.c_str()));
    }
    slotDecorations.push_back(std::move(decoration));
  }
}

}  // namespace pinnet

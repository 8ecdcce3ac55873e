/*
 * Dresses the doll by hanging pooled visuals on its slots. Pinnet indexes the slots by type in
 * Initialise, which must run before Equip, and passes later calls on to the slot found. A slot
 * keeps the worn item and its visual: a change returns the old visual to the pool and spawns the
 * one named after the type and item number. A null item means an empty slot, which may still have
 * a default look with number 0. Outfit slots can also exclude one another through overrideSlots.
 */
#include "dressup/Pinnet.h"

#include "config/GameResources.h"
#include "engine/Assert.h"
#include "engine/Template.h"
#include "engine/render/Canvas.h"
#include "util/GameExtensions.h"
#include "util/ObjectPool.h"

namespace pinnet {

namespace {
template <class E>
std::vector<std::pair<std::string, int>> EnumNames() {
  std::vector<std::pair<std::string, int>> names;
  for (const auto& [value, name] : EnumEntries<E>()) names.emplace_back(std::string(name), ToInt(value));
  return names;
}
}  // namespace

// ---------------------------------------------------------------- slots

void SlotBase::LoadItem() {
  // The visual's name is built from type and number: item 3 in the Hair slot asks for "Hair_3", an
  // empty slot for "Hair_0".
  int number = Item ? Item->ItemID() : 0;
  std::string name = ItemName() + "_" + std::to_string(number);
  auto list = GameResources::Load(AssetName());
  auto visual = list ? list->Get<engine::Template>(name) : nullptr;
  if (!visual) return;  // this look has no visual: the slot shows nothing
  engine::GameObject* object = ObjectPool::Spawn(PoolTemplate(visual), gameObject(), "Items");
  if (!object) return;
  // A pooled object may still carry the placement of its last use, so it is put back to the slot's
  // origin.
  GameExtensions::Reset(object->transform(), engine::Space::Self);
  ItemObject = object;
}

void SlotBase::ClearItem() {
  if (engine::GameObject* object = ItemObject.get()) ObjectPool::Despawn(object);
  ItemObject.reset();
}

// The item is set first because LoadItem reads it. The old visual must go before LoadItem
// overwrites the reference, or it would stay on the doll with nothing left to remove it.
void SlotBase::Equip(ItemRef itemBase) {
  Item = std::move(itemBase);
  ClearItem();
  LoadItem();
}

// The base version leaves the slot bare; the outfit and make-up slots bring back their number 0
// look themselves.
void SlotBase::Unequip() {
  Item.reset();
  ClearItem();
}

std::string SlotOutfit::ItemName() const { return std::string(EnumName(outfit)); }

void SlotOutfit::Equip(ItemRef itemBase) {
  // This slot is filled before the others are emptied, so a slot that lists this one finds it worn
  // and stays bare instead of showing its default look.
  SlotBase::Equip(std::move(itemBase));
  for (SlotOutfit* other : overrideSlots)
    if (other) other->Unequip();
}

void SlotOutfit::Unequip() {
  Item.reset();
  ClearItem();
  for (SlotOutfit* other : overrideSlots)
    if (other && !other->IsEmpty()) return;  // excluded by what is worn there
  LoadItem();
}

void SlotOutfit::Deserialize(engine::PropertyReader& props) {
  int value = ToInt(outfit);
  // If the read fails, the value set before stays.
  if (props.ReadEnum("outfit", value, EnumNames<Outfits>())) outfit = static_cast<Outfits>(value);
  props.ReadComponents("overrideSlots", overrideSlots);
}

void SlotDress::Unequip() {
  // The dress must be off first. Slots it kept bare then run Unequip again, find the dress slot
  // empty and load their default look, unless another slot still excludes them. Slots with an item
  // on are left alone.
  SlotOutfit::Unequip();
  for (SlotOutfit* other : overrideSlots)
    if (other && other->IsEmpty()) other->Unequip();
}

std::string SlotMakeUp::ItemName() const { return std::string(EnumName(makeUp)); }

void SlotMakeUp::Unequip() {
  Item.reset();
  ClearItem();
  // Make-up has no excluding slots, so the default look comes back without a check.
  LoadItem();
}

void SlotMakeUp::Deserialize(engine::PropertyReader& props) {
  int value = ToInt(makeUp);
  if (props.ReadEnum("makeUp", value, EnumNames<MakeUps>())) makeUp = static_cast<MakeUps>(value);
}

// ---------------------------------------------------------------- doll

void Pinnet::Deserialize(engine::PropertyReader& props) {
  props.ReadComponents("outfitSlots", outfitSlots);
  props.ReadComponents("makeUpSlots", makeUpSlots);
}

void Pinnet::Initialise() {
  if (IsInitialized) return;
  OutfitSlots.clear();
  MakeUpSlots.clear();
  // GetSlot searches the list being filled here, so the first slot of a type wins and a duplicate
  // is skipped.
  for (SlotOutfit* slot : outfitSlots)
    if (slot && !GetSlot(slot->outfit)) OutfitSlots.emplace_back(slot->outfit, slot);
  for (SlotMakeUp* slot : makeUpSlots)
    if (slot && !GetSlot(slot->makeUp)) MakeUpSlots.emplace_back(slot->makeUp, slot);
  sortingGroup = gameObject()->GetComponent<engine::SortingGroup>();
  // Remembered so that Clear can undo a later SetOrder.
  builtInOrder = sortingGroup ? sortingGroup->sortingOrder : 0;
  IsInitialized = true;
}

void Pinnet::Clear() {
  SetOrder(builtInOrder);
  // A slot emptied while a dress is still worn stays bare for the moment; the dress slot's own
  // Unequip fills it in when its turn comes.
  for (auto& [type, slot] : OutfitSlots) slot->Unequip();
  for (auto& [type, slot] : MakeUpSlots) slot->Unequip();
}

bool Pinnet::IsVerified() const {
  auto worn = [this](Outfits o) {
    SlotOutfit* s = GetSlot(o);
    return s && !s->IsEmpty();
  };
  bool dress = worn(Outfits::Dress);
  // A dress counts as both top and bottom, but shoes are needed either way: dress and shoes pass,
  // top and shoes do not. A doll without the slot counts as not wearing it.
  return (worn(Outfits::Top) || dress) && (worn(Outfits::Bottom) || dress) && worn(Outfits::Shoes);
}

void Pinnet::SetOrder(int order) {
  if (sortingGroup) sortingGroup->sortingOrder = order;
}

SlotOutfit* Pinnet::GetSlot(Outfits outfit) const {
  for (auto& [type, slot] : OutfitSlots)
    if (type == outfit) return slot;
  // Null tells callers that the doll lacks this type; Equip and Unequip then do nothing.
  return nullptr;
}

SlotMakeUp* Pinnet::GetSlot(MakeUps makeUp) const {
  for (auto& [type, slot] : MakeUpSlots)
    if (type == makeUp) return slot;
  return nullptr;
}

void Pinnet::Equip(Outfits outfit, ItemRef itemBase) {
  // Before Initialise the slot lists are empty, so without this check the item would be dropped
  // silently.
  ENGINE_ASSERT(IsInitialized, "Pinnet::Equip() before Initialise(): call Initialise() on the doll first");
  if (SlotOutfit* slot = GetSlot(outfit)) slot->Equip(std::move(itemBase));
}

void Pinnet::Equip(MakeUps makeUp, ItemRef itemBase) {
  ENGINE_ASSERT(IsInitialized, "Pinnet::Equip() before Initialise(): call Initialise() on the doll first");
  if (SlotMakeUp* slot = GetSlot(makeUp)) slot->Equip(std::move(itemBase));
}

void Pinnet::Unequip(Outfits outfit) {
  if (SlotOutfit* slot = GetSlot(outfit)) slot->Unequip();
}

void Pinnet::Unequip(MakeUps makeUp) {
  if (SlotMakeUp* slot = GetSlot(makeUp)) slot->Unequip();
}

bool Pinnet::Contains(Outfits outfit, const ItemRef& itemBase) const {
  SlotOutfit* slot = GetSlot(outfit);
  // The empty test comes first so that a null item never matches an empty slot.
  return slot && !slot->IsEmpty() && slot->Item == itemBase;
}

bool Pinnet::Contains(MakeUps makeUp, const ItemRef& itemBase) const {
  SlotMakeUp* slot = GetSlot(makeUp);
  return slot && !slot->IsEmpty() && slot->Item == itemBase;
}

std::vector<ItemRef> Pinnet::GetOutfits() const {
  std::vector<ItemRef> items;
  // Items come out in the order of the indexed slots, with empty ones left out, so a position in
  // the result does not tell the type.
  for (auto& [type, slot] : OutfitSlots)
    if (!slot->IsEmpty()) items.push_back(slot->Item);
  return items;
}

std::vector<ItemRef> Pinnet::GetMakeUps() const {
  std::vector<ItemRef> items;
  for (auto& [type, slot] : MakeUpSlots)
    if (!slot->IsEmpty()) items.push_back(slot->Item);
  return items;
}

engine::Vector3 Pinnet::FacePosition() const {
  SlotMakeUp* eyes = GetSlot(MakeUps::Eyes);
  // A doll without an eyes slot answers with its own position.
  return eyes ? eyes->position() : transform().position();
}

engine::Vector3 Pinnet::BodyPosition() const {
  SlotOutfit* bottom = GetSlot(Outfits::Bottom);
  return bottom ? bottom->position() : transform().position();
}

}  // namespace pinnet

#pragma once
// The dressable doll: one slot per outfit and make-up type, each showing its worn item (or the
// slot's default look) as a pooled visual. A dress and a top-and-bottom exclude each other
// through the slots' override lists. The doll keeps no saved state: screens fill it.
#include <string>
#include <utility>
#include <vector>

#include "config/Enums.h"
#include "config/ItemConfig.h"
#include "engine/Object.h"

namespace engine {
class SortingGroup;
class PropertyReader;
}  // namespace engine

namespace pinnet {

class SlotBase : public engine::Component {
 public:
  ItemRef Item;                               // the worn row, or none
  engine::Ref<engine::GameObject> ItemObject;  // the visual shown now, or none

  bool IsEmpty() const { return !Item; }
  engine::Vector3 position() const { return transform().position(); }

  virtual std::string ItemName() const = 0;   // "Hair", "Lip", ...
  virtual std::string AssetName() const = 0;  // the asset list of the visuals
  virtual void Equip(ItemRef itemBase);
  virtual void Unequip();

 protected:
  // Shows the visual "{ItemName}_{n}" (n = the item's number, 0 when empty), if there is one.
  void LoadItem();
  void ClearItem();
};

class SlotOutfit : public SlotBase {
 public:
  Outfits outfit = Outfits::Hair;
  // The slots that exclude this one: wearing here empties them, and while any of them holds an
  // item this slot shows no default look.
  std::vector<SlotOutfit*> overrideSlots;

  std::string ItemName() const override;
  std::string AssetName() const override { return "Outfit"; }
  void Equip(ItemRef itemBase) override;
  void Unequip() override;
  void Deserialize(engine::PropertyReader& props) override;
};

class SlotDress : public SlotOutfit {
 public:
  // Taking the dress off brings back the default looks of the slots it excluded.
  void Unequip() override;
};

class SlotMakeUp : public SlotBase {
 public:
  MakeUps makeUp = MakeUps::Eyes;

  std::string ItemName() const override;
  std::string AssetName() const override { return "MakeUp"; }
  void Unequip() override;
  void Deserialize(engine::PropertyReader& props) override;
};

class Pinnet : public engine::Component {
 public:
  std::vector<SlotOutfit*> outfitSlots;  // editor order
  std::vector<SlotMakeUp*> makeUpSlots;

  // Built by Initialise, in the order of the lists above; a repeated type keeps its first slot.
  std::vector<std::pair<Outfits, SlotOutfit*>> OutfitSlots;
  std::vector<std::pair<MakeUps, SlotMakeUp*>> MakeUpSlots;
  engine::SortingGroup* sortingGroup = nullptr;
  int builtInOrder = 0;
  bool IsInitialized = false;

  void Initialise();
  void Clear();
  // Shoes, and a dress or both a top and a bottom.
  bool IsVerified() const;
  void SetOrder(int order);

  void Equip(Outfits outfit, ItemRef itemBase);
  void Equip(MakeUps makeUp, ItemRef itemBase);
  void Unequip(Outfits outfit);
  void Unequip(MakeUps makeUp);
  bool Contains(Outfits outfit, const ItemRef& itemBase) const;
  bool Contains(MakeUps makeUp, const ItemRef& itemBase) const;
  std::vector<ItemRef> GetOutfits() const;
  std::vector<ItemRef> GetMakeUps() const;

  SlotOutfit* GetSlot(Outfits outfit) const;
  SlotMakeUp* GetSlot(MakeUps makeUp) const;

  engine::Vector3 FacePosition() const;  // where the eyes are
  engine::Vector3 BodyPosition() const;  // where the hips are

  void Deserialize(engine::PropertyReader& props) override;
};

}  // namespace pinnet

#include "dressup/DressupSetup.h"

#include "dressup/Pinnet.h"
#include "engine/Template.h"

namespace pinnet {

void RegisterDressupComponents() {
  engine::ComponentRegistry::Register<Pinnet>("Pinnet");
  engine::ComponentRegistry::Register<SlotOutfit>("SlotOutfit");
  engine::ComponentRegistry::Register<SlotDress>("SlotDress");
  engine::ComponentRegistry::Register<SlotMakeUp>("SlotMakeUp");
}

}  // namespace pinnet

/*
 * Registers the doll, its three slot kinds and the dress-up widgets as components, so that
 * templates can name them. The names are matched as text, so renaming one here means changing the
 * templates that use it. Registration has to come before such a template is instantiated.
 */
#include "dressup/DressupSetup.h"

#include "dressup/Pinnet.h"
#include "dressup/UIButtonItem.h"
#include "dressup/UIButtonTab.h"
#include "dressup/UIButtonType.h"
#include "dressup/UIDropArea.h"
#include "dressup/UIPreview.h"
#include "engine/Template.h"

namespace pinnet {

void RegisterDressupComponents() {
  engine::ComponentRegistry::Register<Pinnet>("Pinnet");
  engine::ComponentRegistry::Register<SlotOutfit>("SlotOutfit");
  engine::ComponentRegistry::Register<SlotDress>("SlotDress");
  engine::ComponentRegistry::Register<SlotMakeUp>("SlotMakeUp");
  engine::ComponentRegistry::Register<UIButtonItem>("UIButtonItem");
  engine::ComponentRegistry::Register<UIDropArea>("UIDropArea");
  engine::ComponentRegistry::Register<UIPreview>("UIPreview");
  engine::ComponentRegistry::Register<UIButtonTab>("UIButtonTab");
  engine::ComponentRegistry::Register<UIButtonType>("UIButtonType");
}

}  // namespace pinnet

/*
 * Registers the two decoration components by name, so that templates can refer to them as "UIRoom"
 * and "UIButtonDecoration".
 */
#include "decoration/DecorationSetup.h"

#include "decoration/UIButtonDecoration.h"
#include "decoration/UIRoom.h"
#include "engine/Template.h"

namespace pinnet {

void RegisterDecorationComponents() {
  engine::ComponentRegistry::Register<UIRoom>("UIRoom");
  engine::ComponentRegistry::Register<UIButtonDecoration>("UIButtonDecoration");
}

}  // namespace pinnet
